/*
 * Drives a snake's head by hand and checks how its trailing segments respond: the spacing they
 * hold, the direction they remember, the box that limits one, the angle they take, and how the
 * body is built and removed. Chain links head and segments, each pointing at the part ahead. A
 * test then places or turns the head and steps the world, so whatever the segments do between two
 * readings is their own following. Tests of free segments call BuildSnakeBody before moving the
 * head.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bosses/snake/SnakeBodyController.h"
#include "game/bosses/snake/SnakeHeadController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Serves as both the starting gap between neighbours and each segment's movementRange, so a chain
// starts at its rest spacing. The tolerances below are fractions of it.
constexpr float Range = 0.9f;

// A head with its own segment component and a row of free segments trailing to its left,
// gathered into a body as a boss gathers its own.
struct Chain {
    TestWorld w;
    GameObject* head = nullptr;
    SnakeHeadController* snake = nullptr;
    std::vector<Ref<SnakeBodyController>> parts;  // [0] is the head's

    explicit Chain(int segments) {
        World::ConstructionScope scope(w.world());
        head = w.Create("Serpent", {0, 0, 0});
        // The head's part goes into parts but not into snakeBodyParts, so parts[i] is
        // snakeBodyParts[i - 1], and a chain of n segments holds n + 1 body controllers.
        parts.push_back(head->AddComponent<SnakeBodyController>());
        snake = head->AddComponent<SnakeHeadController>();
        for (int i = 1; i <= segments; ++i) {
            GameObject* s = w.Create("Segment", {-Range * static_cast<float>(i), 0, 0});
            s->transform()->SetParent(head->transform(), true);
            auto* part = s->AddComponent<SnakeBodyController>();
            part->movementRange = Range;
            // Must be read before the push_back below, or the segment would be told to follow
            // itself.
            part->nextBodyPart = parts.back();
            parts.push_back(part);
            snake->snakeBodyParts.push_back(part);
        }
    }
    Vector2 At(std::size_t i) const { return Vector2(parts[i].Get()->transform()->position()); }
};

}  // namespace

// The head driven along paths with sharp turns: once settled, every segment keeps close to
// its distance from the part ahead and none ever closes on it or overtakes it.
TEST(SnakeBody, SegmentsKeepTheirSpacingThroughSharpTurnsAndNeverPassThroughEachOther) {
    struct Case {
        const char* path;
        std::function<Vector2(float)> at;  // the head's position at a time
    };
    const float speed = 4;
    const Case cases[] = {
        {"straight", [=](float t) { return Vector2{speed * t, 0}; }},
        // Back the way it came round a turn no wider than a segment's spacing.
        {"hairpin", [=](float t) {
             // Half a circle of radius 0.8 at speed 4 takes about 0.63 s. The angle runs from 0 to
             // pi, so the arc starts at (8, 0) and ends at (8, 1.6), meeting both straight legs
             // without a jump.
             const float r = 0.8f, turn = 3.14159265f * r / speed;
             if (t < 2) return Vector2{speed * t, 0};
             if (t < 2 + turn) {
                 const float a = (t - 2) / turn * 3.14159265f;
                 return Vector2{speed * 2 + r * std::sin(a), r - r * std::cos(a)};
             }
             return Vector2{speed * 2 - speed * (t - 2 - turn), 2 * r};
         }},
        {"right angle", [=](float t) { return t < 2 ? Vector2{speed * t, 0} : Vector2{speed * 2, speed * (t - 2)}; }},
        {"zigzag", [=](float t) {
             // Each leg lasts one second: y climbs from 0 to 2.8 in even seconds and falls back in
             // odd ones. With 0.7 of the speed on each axis, the head still covers about 4 units a
             // second.
             const float leg = std::fmod(t, 1.0f);
             const bool up = static_cast<int>(t) % 2 == 0;
             return Vector2{speed * 0.7f * t, speed * 0.7f * (up ? leg : 1 - leg)};
         }},
        // The tightest circle six segments can trail round: each one runs a smaller circle inside the
        // one ahead, and a smaller one than this leaves none for the last.
        {"tight circle", [=](float t) { return Vector2{3 * std::sin(t * speed / 3), 3 - 3 * std::cos(t * speed / 3)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Chain chain(6);
        chain.snake->BuildSnakeBody();
        float closest = 1e9f, farthest = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const float t = static_cast<float>(frame) / 60.0f;
            const Vector2 p = c.at(t);
            chain.head->transform()->SetPosition({p.x, p.y, 0});
            chain.w.StepFrames(1);
            // The first half second is still stepped, only not measured.
            if (frame < 30) continue;  // settling from the straight start
            for (std::size_t i = 1; i < chain.parts.size(); ++i) {
                const float gap = Vector2::Distance(chain.At(i), chain.At(i - 1));
                closest = std::min(closest, gap);
                farthest = std::max(farthest, gap);
                // Leaves out the part directly ahead, whose distance goes into closest and
                // farthest instead. Segment 3, for example, is checked against parts 0 and 1.
                for (std::size_t j = 0; j + 1 < i; ++j)
                    ASSERT_GT(Vector2::Distance(chain.At(i), chain.At(j)), 0.25f * Range)
                        << "segment " << i << " ran into part " << j << " at frame " << frame;
            }
        }
        // These bounds, 0.495 and 1.35 units, judge the extremes over all segments and measured
        // frames of one path.
        EXPECT_GT(closest, 0.55f * Range) << "a segment closed on the part ahead";
        EXPECT_LT(farthest, 1.5f * Range) << "a segment fell behind";
    }
}

TEST(SnakeBody, AFreeSegmentWhosePartAheadSitsOnItKeepsToItsLastDirection) {
    Chain chain(1);
    chain.snake->BuildSnakeBody();
    for (int i = 0; i < 60; ++i) {
        // Climbs at 3 units a second while the segment starts out to the left, which swings the
        // segment's direction from rightward to mostly upward.
        chain.head->transform()->SetPosition({0, 3 * static_cast<float>(i) / 60.0f, 0});  // heading up
        chain.w.StepFrames(1);
    }
    SnakeBodyController* segment = chain.parts[1].Get();
    const Vector2 remembered = segment->directionNotZero;
    ASSERT_GT(remembered.y, 0.5f);
    // The head jumps exactly onto the segment.
    chain.head->transform()->SetPosition(segment->transform()->position());
    // With both parts at one point there is no offset to take a direction from, so the remembered
    // one has to survive this frame unchanged.
    chain.w.StepFrames(1);
    EXPECT_FLOAT_EQ(segment->directionNotZero.x, remembered.x);
    EXPECT_FLOAT_EQ(segment->directionNotZero.y, remembered.y);
    chain.w.StepSeconds(1);
    const Vector2 offset = chain.At(0) - chain.At(1);
    EXPECT_NEAR(offset.Magnitude(), Range, 0.05f) << "backs off along the remembered direction";
    // The distance alone would also pass with the segment on the wrong side. The dot product
    // demands that the head lies ahead of it along the remembered direction.
    EXPECT_GT(offset.x * remembered.x + offset.y * remembered.y, 0.85f * Range);
}

TEST(SnakeBody, ABoxedSegmentCopiesTheMovesWithItsOffsetButStaysInItsBox) {
    Chain chain(0);
    SnakeBodyController* fin = nullptr;
    {
        World::ConstructionScope scope(chain.w.world());
        GameObject* s = chain.w.Create("Fin", {0, -1, 0});
        fin = s->AddComponent<SnakeBodyController>();
        fin->canMoveFree = false;
        fin->moveOffset = {0, 1};
        fin->size = {1, 0.5f};
        fin->offsetSize = {0.5f, 0};
        fin->nextBodyPart = chain.parts[0];
    }
    struct Case {
        Vector2 head, expected;
    };
    // The fin aims at the head's position less moveOffset: (0.5, 0.2) gives (0.5, -0.8), inside
    // the box. The other two cases hit its limits, which lie 1.5 (size 1 plus offsetSize 0.5) to
    // either side of the starting x and 0.5 below the starting y.
    for (const Case c : {Case{{0.5f, 0.2f}, {0.5f, -0.8f}}, Case{{5, 0}, {1.5f, -1}}, Case{{-3, -6}, {-1.5f, -1.5f}}}) {
        chain.head->transform()->SetPosition({c.head.x, c.head.y, 0});
        chain.w.StepSeconds(1);
        const Vector2 at(fin->transform()->position());
        EXPECT_NEAR(at.x, c.expected.x, 0.02f) << c.head.x << ", " << c.head.y;
        EXPECT_NEAR(at.y, c.expected.y, 0.02f) << c.head.x << ", " << c.head.y;
    }
}

// A segment turns to the part ahead's angle, not towards it, and the short way round.
TEST(SnakeBody, ASegmentTakesTheAngleOfThePartAheadTheShortWayRound) {
    Chain chain(1);
    chain.snake->BuildSnakeBody();
    SnakeBodyController* segment = chain.parts[1].Get();
    chain.head->transform()->SetEulerAngles({0, 0, 350});
    chain.w.StepSeconds(1);
    EXPECT_NEAR(Mathf::Repeat360(segment->transform()->eulerAngles().z), 350, 0.5f);
    // From 350 to 10 is 20 degrees through zero, or 340 the other way. Both ends look alike, so
    // the loop checks every frame, with a degree to spare on each side.
    chain.head->transform()->SetEulerAngles({0, 0, 10});
    for (int i = 0; i < 60; ++i) {
        chain.w.StepFrames(1);
        const float z = Mathf::Repeat360(segment->transform()->eulerAngles().z);
        ASSERT_TRUE(z >= 349 || z <= 11) << "turned the long way round, through " << z;
    }
    EXPECT_NEAR(Mathf::Repeat360(segment->transform()->eulerAngles().z), 10, 0.5f);
}

TEST(SnakeHead, BuildingTwiceMakesOneBodyAndRemovingAnUnbuiltBodyBuildsAndRemovesIt) {
    {
        Chain chain(3);
        chain.snake->BuildSnakeBody();
        GameObject* body = chain.snake->snakeBody.Get();
        ASSERT_NE(body, nullptr);
        chain.snake->BuildSnakeBody();
        EXPECT_EQ(chain.snake->snakeBody.Get(), body);
        int bodies = 0;
        // The search also finds the head's own part, which does not hang under the body object and
        // so is not counted.
        for (SnakeBodyController* part : chain.w.world().FindObjectsOfType<SnakeBodyController>())
            if (Transform* parent = part->transform()->parent()) bodies += parent->gameObject() == body;
        EXPECT_EQ(bodies, 3) << "every segment under the one body";
        EXPECT_EQ(body->name, "SerpentBody");
        // The head's moves no longer carry the segments along.
        const Vector2 before = chain.At(3);
        chain.head->transform()->SetPosition({0, 0.001f, 0});
        chain.w.world().Frame();
        EXPECT_NEAR(chain.At(3).x, before.x, 0.05f);
    }
    {
        Chain chain(3);
        chain.snake->DestroySnakeBody();
        EXPECT_TRUE(chain.snake->destroyed);
        chain.w.StepFrames(1);
        EXPECT_EQ(chain.snake->snakeBody.Get(), nullptr);
        EXPECT_EQ(chain.w.world().FindObjectsOfType<SnakeBodyController>().size(), 1u) << "only the head's is left";
        chain.snake->BuildSnakeBody();
        EXPECT_EQ(chain.snake->snakeBody.Get(), nullptr) << "a removed body is not built again";
    }
}

// Once built, the segments hang under a separate body object, so destroying the head does not take
// them along as its children. The empty result covers the head's own part too.
TEST(SnakeHead, AHeadDestroyedAnyOtherWayTakesItsBodyWithIt) {
    Chain chain(4);
    chain.snake->BuildSnakeBody();
    Destroy(chain.head);
    chain.w.StepFrames(2);
    EXPECT_TRUE(chain.w.world().FindObjectsOfType<SnakeBodyController>().empty());
}
