#pragma once
// The patrol-stress floor both enemy benchmarks walk: segments 50 units wide with 4-unit gaps
// between them and a wall at a third of each, 16 walkers to a segment; and the same floor and
// walkers in bare Box2D, for the side of each benchmark that runs without the engine.
#include <box2d/box2d.h>

namespace patrol_floor {

constexpr float SegmentWidth = 50, SegmentGap = 4, WallHeight = 3;
constexpr int PerSegment = 16;

inline float SegmentStart(int s) { return s * (SegmentWidth + SegmentGap); }
inline float WallCentre(int s) { return SegmentStart(s) + SegmentWidth / 3; }
inline int Segments(int walkers) { return (walkers + PerSegment - 1) / PerSegment; }
// Walkers spread along the segment, clear of the wall.
inline float WalkerX(int i) {
    const int slot = i % PerSegment;
    const float start = SegmentStart(i / PerSegment);
    return slot < 5 ? start + 1.5f + slot * 3.0f : start + 19.0f + (slot - 5) * 2.8f;
}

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
