#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/snake/DragoSkeletonController.h"
#include "game/bosses/snake/DragonFireController.h"
#include "game/bosses/snake/SnakeBodyController.h"
#include "game/bosses/snake/SnakeHeadController.h"
#include "game/combat/DamageController.h"
#include "game/core/GameManager.h"
#include "game/effects/AutoDestroy.h"
#include "game/effects/RemoveGroundEffect.h"
#include "game/enemies/WayPointManager.h"
#include "game/player/PlayerController.h"
#include "game/projectiles/BallProjectile.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;
using DragoState = DragoSkeletonController::DragoSkeletonState;
using FireState = DragonFireController::CarnivorousPlantState;

namespace {

// A boss made from its template over the test floor (ground top at y = -1, the hero at the
// far left), woken as the arena's activator wakes it.
template <typename Boss>
struct Arena {
    TestWorld w;
    PlayerController* hero = nullptr;
    Ref<Boss> boss;

    Arena(const char* path, Vector3 at) {
        Audio::SetBackend(nullptr);
        EXPECT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        hero = PlayerController::instance();
        GameManager::instance()->gameState = GameState::InGame;
        GameObject* go = w.Instantiate(path, at);
        EXPECT_NE(go, nullptr) << w.Log().Dump();
        boss = go ? go->GetComponent<Boss>() : nullptr;
        if (Boss* b = boss.Get()) b->ActivateEnemy();
    }
    Boss* B() { return boss.Get(); }
    Vector2 At() { return Vector2(B()->transform()->position()); }
    void PlaceHero(Vector2 p) { hero->transform()->SetPosition({p.x, p.y, 0}); }
    template <typename T>
    int Count(const std::string& name) {
        int n = 0;
        for (T* c : w.world().template FindObjectsOfType<T>()) n += c->gameObject()->name == name;
        return n;
    }
};

Vector2 PointOf(const Ref<WeakPointController>& weakPoint) {
    WeakPointController* w = weakPoint.Get();
    return w ? Vector2(w->transform()->position()) : Vector2{};
}

}  // namespace

// Pauses and trips alternate without end, each trip runs the whole route to its last point,
// and the skull spits only while it pauses, on its clip's cue.
TEST(DragoSkeleton, TravelsItsWholeRouteBetweenPausesAndSpitsOnlyWhileItPauses) {
    Arena<DragoSkeletonController> a("Bosses/DragoSkeleton", {16, 5, 0});
    ASSERT_NE(a.B(), nullptr);
    a.PlaceHero({4, -1});
    WayPointManager* route = a.B()->GetWayPointManager();
    ASSERT_NE(route, nullptr);
    const Vector2 last = route->GetPoint(route->PointCount() - 1);
    std::vector<DragoState> seen{a.B()->dragoSkeletonState};
    int spellsInTrips = 0, spellsInPauses = 0, known = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        a.w.StepFrames(1);
        const DragoState now = a.B()->dragoSkeletonState;
        if (now != seen.back()) {
            if (seen.back() == DragoState::FollowWayPointsState) {
                EXPECT_LT(Vector2::Distance(a.At(), last), 0.6f) << "a trip ended short of the route's end";
            }
            seen.push_back(now);
        }
        const int spells = a.template Count<BallProjectile>("DragoSpell");
        if (spells > known) (now == DragoState::IdleEnemyState ? spellsInPauses : spellsInTrips) += spells - known;
        known = spells;
    }
    ASSERT_GE(seen.size(), 5u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 == 0 ? DragoState::IdleEnemyState : DragoState::FollowWayPointsState) << i;
    EXPECT_GT(spellsInPauses, 2);
    EXPECT_EQ(spellsInTrips, 0);
    EXPECT_EQ(a.B()->GetTimesStateExecuted(DragoState::EnemyAttackState), 0) << "registered, never executed";
}

// Ground pieces on the route break as it passes through them, each once, and let go of what
// stood on them; one off the route stays whole.
TEST(DragoSkeleton, ATripThroughSeveralGroundPiecesBreaksEachOneItTouches) {
    Arena<DragoSkeletonController> a("Bosses/DragoSkeleton", {16, 5, 0});
    ASSERT_NE(a.B(), nullptr);
    a.PlaceHero({-8, -1});
    struct Piece {
        Vector3 at;
        bool onRoute;
        Ref<RemoveGroundEffect> effect;
    };
    // Where the route climbs out on the left, dives in on the right and climbs out in the middle.
    std::vector<Piece> pieces{{{7.3f, 0.5f, 0}, true}, {{24.7f, 0.5f, 0}, true}, {{17.6f, 0.5f, 0}, true},
                              {{12, 4, 0}, false}};
    for (Piece& p : pieces) {
        GameObject* go = a.w.Instantiate("Bosses/DragoGroundPiece", p.at);
        ASSERT_NE(go, nullptr) << a.w.Log().Dump();
        p.effect = go->GetComponent<RemoveGroundEffect>();
    }
    std::vector<int> breaks(pieces.size(), 0);
    std::vector<bool> wasRemoved(pieces.size(), false), letGo(pieces.size(), false), crumbled(pieces.size(), false);
    // One pause and one whole trip.
    for (int i = 0; i < 14 * 60; ++i) {
        a.w.StepFrames(1);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            RemoveGroundEffect* effect = pieces[k].effect.Get();
            breaks[k] += effect->removed && !wasRemoved[k];
            wasRemoved[k] = effect->removed;
            letGo[k] = letGo[k] || !effect->GetComponent<Collider2D>()->enabled();
            crumbled[k] = crumbled[k] || effect->GetComponent<Animator>()->currentState() == "Remove";
        }
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(breaks[k], pieces[k].onRoute ? 1 : 0);
        EXPECT_EQ(crumbled[k], pieces[k].onRoute);
        EXPECT_EQ(letGo[k], pieces[k].onRoute) << "a broken piece holds nobody up; a whole one does";
    }
    // Left alone, every piece is whole and solid again.
    a.B()->DesactivateEnemy();
    a.w.StepSeconds(8);
    for (Piece& p : pieces) {
        EXPECT_FALSE(p.effect.Get()->removed);
        EXPECT_TRUE(p.effect.Get()->GetComponent<Collider2D>()->enabled());
    }
}

// A slab that comes back while the hero is down in the trench under it stays open, and undrawn,
// until he has climbed out: he is never shut in beneath the floor.
TEST(DragoSkeleton, ASlabNeverClosesOverTheHeroBeneathItAndClosesOnceHeIsOut) {
    Arena<DragoSkeletonController> a("Bosses/DragoSkeleton", {16, 5, 0});
    ASSERT_NE(a.B(), nullptr);
    a.B()->DesactivateEnemy();
    GameObject* go = a.w.Instantiate("Bosses/DragoGroundPiece", {4, 0.5f, 0});
    ASSERT_NE(go, nullptr) << a.w.Log().Dump();
    auto* piece = go->GetComponent<RemoveGroundEffect>();
    auto* ground = go->GetComponent<Collider2D>();
    auto* picture = go->GetComponent<SpriteRenderer>();
    a.PlaceHero({4, -1});  // below the piece
    piece->RemoveGround();
    a.w.StepSeconds(piece->delayDisable + 1);  // broken, and past the moment it comes back
    EXPECT_FALSE(ground->enabled()) << "closed over the hero";
    EXPECT_FALSE(picture->enabled()) << "drawn whole over a hole";
    a.PlaceHero({-8, -1});  // out, and well away
    a.w.StepFrames(2);
    EXPECT_TRUE(ground->enabled());
    EXPECT_TRUE(picture->enabled());
}

// Both bosses die the same way: their hit boxes go quiet at once, one explosion rises from each
// weak point in turn half a second apart, and then head, body and route are gone, whatever the
// segments were doing. Without weak points they vanish at once.
TEST(SnakeBossDeath, OneExplosionPerWeakPointThenNothingIsLeft) {
    struct Case {
        const char* path;
        const char* explosion;
        bool keepWeakPoints;
    };
    const Case cases[] = {{"Bosses/DragoSkeleton", "DragoExplosion", true},
                          {"Bosses/DragoSkeleton", "DragoExplosion", false},
                          {"Bosses/DragonFire", "DragonFireExplosion", true},
                          {"Bosses/DragonFire", "DragonFireExplosion", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.keepWeakPoints ? "" : " without weak points"));
        Arena<EnemyGameObject> a(c.path, {16, 4, 0});
        ASSERT_NE(a.B(), nullptr);
        a.PlaceHero({11, -1});
        SnakeHeadController* head = a.B()->template GetComponent<SnakeHeadController>();
        ASSERT_NE(head, nullptr);
        a.w.StepSeconds(4.5);  // mid-trip, or mid-sway: the segments are moving
        ASSERT_NE(head->snakeBody.Get(), nullptr);
        std::vector<Ref<WeakPointController>> weakPoints = a.B()->weakPointControllers;
        ASSERT_GE(weakPoints.size(), 3u);
        // A weak link of the body carries the blow to the boss's health.
        const float before = a.B()->health;
        weakPoints.back().Get()->TakeDamage(2);
        EXPECT_FLOAT_EQ(a.B()->health, before - 2);
        if (!c.keepWeakPoints) a.B()->weakPointControllers.clear();
        const std::size_t n = a.B()->weakPointControllers.size();

        GameObject* bossObject = a.B()->gameObject();
        GameObject* bodyObject = head->snakeBody.Get();
        weakPoints.front().Get()->TakeDamage(a.B()->health);
        ASSERT_TRUE(a.B()->enemyIsDied);
        for (DamageController* hitBox : a.w.world().FindObjectsOfType<DamageController>(true)) {
            GameObject* root = hitBox->transform()->root()->gameObject();
            if (root == bossObject || root == bodyObject) {
                EXPECT_FALSE(hitBox->active) << hitBox->gameObject()->name << " still hurts";
            }
        }

        // The death check's own effect rises from the head; the chain from the weak points.
        std::vector<Ref<AutoDestroy>> known;
        int frame = 0, goneAt = -1;
        for (; frame < 4 * 60 && goneAt < 0; ++frame) {
            for (AutoDestroy* e : a.w.world().FindObjectsOfType<AutoDestroy>()) {
                if (e->gameObject()->name != c.explosion) continue;
                if (std::any_of(known.begin(), known.end(), [&](const Ref<AutoDestroy>& k) { return k.Get() == e; }))
                    continue;
                known.push_back(e);
                if (known.size() == 1) continue;
                const std::size_t k = known.size() - 2;
                ASSERT_LT(k, n) << "more explosions than weak points";
                const Vector2 expected = PointOf(weakPoints[k]) + Vector2{0, EnemyGameObject::DieEffectRaise};
                EXPECT_LT(Vector2::Distance(Vector2(e->transform()->position()), expected), 0.05f) << "weak point " << k;
                EXPECT_EQ(frame, static_cast<int>(k) * 30) << "half a second apart";
            }
            if (!a.B()) goneAt = frame;
            a.w.StepFrames(1);
        }
        EXPECT_EQ(known.size(), n + 1) << "one for the death, one per weak point";
        EXPECT_NEAR(goneAt, static_cast<int>(n) * 30, 1) << "gone after the last wait";
        a.w.StepFrames(2);
        EXPECT_TRUE(a.w.world().FindObjectsOfType<SnakeBodyController>(true).empty()) << "a segment was left behind";
        EXPECT_TRUE(a.w.world().FindObjectsOfType<SnakeHeadController>(true).empty());
        EXPECT_TRUE(a.w.world().FindObjectsOfType<WayPointManager>(true).empty()) << "the route was left behind";
    }
}

// Out of reach it only sways; once the hero steps into reach it breathes fire at him.
TEST(DragonFire, SwaysButNeverAttacksWhileTheHeroIsOutOfReachAndBreathesFireAtHimInReach) {
    Arena<DragonFireController> a("Bosses/DragonFire", {20, 3, 0});
    ASSERT_NE(a.B(), nullptr);
    a.PlaceHero({-8, -1});
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 10 * 60; ++i) {
        a.w.StepFrames(1);
        low = std::min(low, a.At().y);
        high = std::max(high, a.At().y);
        ASSERT_NEAR(a.At().x, 20, 0.01f) << "it sways in place";
    }
    EXPECT_GT(high - low, 0.6f) << "it sways";
    EXPECT_EQ(a.B()->GetTimesStateExecuted(FireState::EnemyAttackState), 0);
    EXPECT_EQ(a.template Count<BallProjectile>("DragonFireBall"), 0);

    a.PlaceHero({14, -1});
    int fired = 0, towardsHero = 0;
    std::vector<Ref<BallProjectile>> known;
    for (int i = 0; i < 6 * 60; ++i) {
        a.w.StepFrames(1);
        for (BallProjectile* p : a.w.world().FindObjectsOfType<BallProjectile>()) {
            if (p->gameObject()->name != "DragonFireBall") continue;
            if (std::any_of(known.begin(), known.end(), [&](const Ref<BallProjectile>& k) { return k.Get() == p; }))
                continue;
            known.push_back(p);
            ++fired;
            towardsHero += p->GetComponent<Rigidbody2D>()->velocity().x < 0;
        }
    }
    EXPECT_GE(a.B()->GetTimesStateExecuted(FireState::EnemyAttackState), 2);
    EXPECT_GE(fired, 2);
    EXPECT_EQ(towardsHero, fired) << "the fire goes the hero's way";
}

TEST(DragonFire, PutToSleepItStopsSwaying) {
    Arena<DragonFireController> a("Bosses/DragonFire", {20, 3, 0});
    ASSERT_NE(a.B(), nullptr);
    a.PlaceHero({-8, -1});
    a.w.StepSeconds(1.3);
    a.B()->DesactivateEnemy();
    a.w.StepFrames(2);
    const float y = a.At().y;
    a.w.StepSeconds(2);
    EXPECT_NEAR(a.At().y, y, 0.01f);
}
