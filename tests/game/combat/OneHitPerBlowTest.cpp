// One blow hurts one target once, however many of the target's colliders it touches: a weak
// point and the body it passes its damage to are one target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/DamageController.h"
#include "game/combat/WeakPointController.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

constexpr float FlameDamage = 2;  // the potion's flame, PowerUps/PotionFlame

struct Case {
    const char* enemy;      // template
    int ownWeakPoints;      // weak points the template has
    bool guard;             // its guard up through the whole blow
};

// Two weak spots on the enemy, registered with it as the enemy registers its own.
void AddWeakPoints(TestWorld& w, EnemyGameObject& enemy) {
    for (float dx : {-0.4f, 0.4f}) {
        GameObject* spot = w.Create("Spot", enemy.transform()->position() + Vector3{dx, 0.3f, 0});
        spot->tag = "Enemy";
        spot->layer = Layers::NameToLayer("Enemy");
        spot->transform()->SetParent(enemy.transform(), true);
        {
            World::ConstructionScope scope(w.world());
            auto* c = spot->AddComponent<CircleCollider2D>();
            c->isTrigger = true;
            c->radius = 0.3f;
        }
        spot->AddComponent<WeakPointController>()->weakPoint = static_cast<IWeakPoint*>(&enemy);
    }
}

// The weak points handing their damage to this enemy.
int WeakPointsOf(EnemyGameObject& enemy) {
    int n = 0;
    for (WeakPointController* wp : FindObjectsOfType<WeakPointController>())
        n += wp->weakPoint.Get() == static_cast<IWeakPoint*>(&enemy);
    return n;
}

}  // namespace

// A flame wide enough to cover the enemy's body and every weak point it has costs the flame's
// damage once; after the flame's re-arm it costs it once more, not once per collider.
TEST(OneHitPerBlow, AFlameOverABodyAndItsWeakPointsCostsItsDamageOncePerArming) {
    const std::vector<Case> cases = {
        {"Bosses/Medusa", 0, false},       {"Bosses/Spider", 0, false},
        {"Bosses/WizardDisciple", 2, false}, {"Bosses/DragoSkeleton", 3, false},
        {"Bosses/DragonFire", 3, false},   {"Enemies/SkeletonSoldierShield", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        Audio::SetBackend(nullptr);
        TestWorld w;
        ASSERT_TRUE(w.LoadScene("TestFloor")) << w.Log().Dump();
        GameManager::instance()->gameState = GameState::InGame;
        if (PlayerController* hero = PlayerController::instance()) hero->transform()->SetPosition({2, 1, 0});
        GameObject* go = w.Instantiate(c.enemy, {16, 4, 0});
        ASSERT_NE(go, nullptr) << w.Log().Dump();
        Ref<EnemyGameObject> enemy = go->GetComponent<EnemyGameObject>();
        ASSERT_TRUE(enemy.Get());
        enemy->ActivateEnemy();
        enemy->health = 20;
        if (c.ownWeakPoints < 2) AddWeakPoints(w, *enemy.Get());
        w.StepFrames(2);
        ASSERT_TRUE(enemy.Get());
        ASSERT_GE(WeakPointsOf(*enemy.Get()), 2) << "the flame meets the body and at least two weak points";
        if (c.guard) enemy->EnemyStartDeffense();

        // Where the enemy's parts are now, the flame burns over all of them.
        GameObject* flame = w.Instantiate("PowerUps/PotionFlame", enemy->transform()->position());
        ASSERT_NE(flame, nullptr);
        ASSERT_FLOAT_EQ(flame->GetComponent<DamageController>()->damagePoints, FlameDamage);
        auto* box = flame->GetComponent<BoxCollider2D>();
        box->SetOffset({0, 0});
        box->SetSize({24, 24});
        const float before = enemy->health;
        w.StepSeconds(0.1);
        ASSERT_TRUE(enemy.Get());
        EXPECT_FLOAT_EQ(before - enemy->health, FlameDamage) << "one hit in the first frame of contact";
        w.StepSeconds(0.2);  // re-armed once, still inside
        ASSERT_TRUE(enemy.Get());
        EXPECT_FLOAT_EQ(before - enemy->health, 2 * FlameDamage) << "one more hit after the re-arm";
    }
}
