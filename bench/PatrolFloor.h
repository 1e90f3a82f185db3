#pragma once
// The patrol-stress scene, in world units of 32 pixels: floor segments 50 wide and 1 thick, top
// at y = 0, 4-unit gaps between them, and on each a wall 1 wide and 3 tall centred at a third
// of it; 16 walkers to a segment, boxes of 0.75 that pass through each other, walking at 2.5
// units/s under a gravity of 37.5, 2 s of patrol and 1 s of idle. Each frame a walker casts an
// edge probe straight down from just ahead of its front edge and a wall probe forward from its
// centre, and turns when it stands on ground and the edge probe finds nothing or the wall
// probe hits. Also the floor and walkers in bare Box2D, for the side that runs without the
// engine.
#include <box2d/box2d.h>

#include <cmath>

namespace patrol_floor {

constexpr float SegmentWidth = 50, SegmentGap = 4, WallHeight = 3;
constexpr int PerSegment = 16;
constexpr float Half = 0.375f, Speed = 2.5f, Gravity = 37.5f;
constexpr float PatrolSeconds = 2, IdleSeconds = 1;
constexpr float EdgeProbeAhead = Half + 0.01f;  // from the centre, just past the front edge
constexpr float EdgeProbeLength = 0.75f;        // from the centre's height
constexpr float WallProbeLength = 0.5f;         // from the centre
constexpr float Dt = 1.0f / 60.0f;

inline float SegmentStart(int s) { return s * (SegmentWidth + SegmentGap); }
inline float WallCentre(int s) { return SegmentStart(s) + SegmentWidth / 3; }
inline int Segments(int walkers) { return (walkers + PerSegment - 1) / PerSegment; }
// Walkers spread along the segment, clear of the wall.
inline float WalkerX(int i) {
    const int slot = i % PerSegment;
    const float start = SegmentStart(i / PerSegment);
    return slot < 5 ? start + 1.5f + slot * 3.0f : start + 19.0f + (slot - 5) * 2.8f;
}
// Even walkers start facing right.
inline float StartFacing(int i) { return i % 2 == 0 ? 1.0f : -1.0f; }
// The first patrol's length.
inline float FirstTimer(int i) { return 0.1f + std::fmod(i * 0.37f, 2.0f); }

// The floor and walls for `walkers` walkers, as static ground of category 1.
inline void BuildBareFloor(b2World& world, int walkers) {
    for (int s = 0; s < Segments(walkers); ++s) {
        b2BodyDef def;
        b2Body* ground = world.CreateBody(&def);
        b2PolygonShape floor;
        floor.SetAsBox(SegmentWidth / 2, 0.5f, {SegmentStart(s) + SegmentWidth / 2, -0.5f}, 0);
        ground->CreateFixture(&floor, 0);
        b2PolygonShape wall;
        wall.SetAsBox(0.5f, WallHeight / 2, {WallCentre(s), WallHeight / 2}, 0);
        ground->CreateFixture(&wall, 0);
    }
}

// Walker i standing on the floor: a box of category 2 that touches only the ground.
inline b2Body* BuildBareWalker(b2World& world, int i, float halfWidth, float halfHeight) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position = {WalkerX(i), halfHeight};
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    fd.friction = 0;
    fd.filter.categoryBits = 2;
    fd.filter.maskBits = 1;
    body->CreateFixture(&fd);
    return body;
}

}  // namespace patrol_floor
