/*
 * Holds the steps a serpent boss takes at waking and at death, as free functions given the boss
 * and its head. DragonFireController builds the body and faces the hero on waking; on dying it
 * calls SwitchOffHitBoxes first, ExplosionPoint for each weak point, and Vanish last.
 */
#include "game/bosses/snake/SnakeBossSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/DamageController.h"
#include "game/player/PlayerController.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game::snake_boss {

void TakeAndBuildBody(EnemyGameObject& boss, engine::Ref<SnakeHeadController>& head) {
    if (!head.Get()) head = boss.GetComponent<SnakeHeadController>();
    if (SnakeHeadController* h = head.Get()) h->BuildSnakeBody();
}

void FaceTheHero(EnemyGameObject& boss) {
    if (PlayerController* hero = boss.Player()) boss.SetLookAt(hero->transform());
}

void SwitchOffHitBoxes(EnemyGameObject& boss, SnakeHeadController* head) {
    for (DamageController* hitBox : boss.gameObject()->GetComponentsInChildren<DamageController>(true))
        hitBox->Desactive();
    // Skipped when there is no head or its body object is absent.
    if (engine::GameObject* body = head ? head->snakeBody.Get() : nullptr)
        for (DamageController* hitBox : body->GetComponentsInChildren<DamageController>(true)) hitBox->Desactive();
}

bool ExplosionPoint(const engine::Ref<WeakPointController>& weakPoint, engine::Vector3& at) {
    WeakPointController* w = weakPoint.Get();
    // On false `at` is left as it was, so a caller must test the result before using it.
    if (!w) return false;
    at = w->transform()->position() + engine::Vector3{0, EnemyGameObject::DieEffectRaise, 0};
    return true;
}

void Vanish(EnemyGameObject& boss, SnakeHeadController* head) {
    if (head) head->DestroySnakeBody();
    // A route taken out of the boss to stay put goes with it.
    if (WayPointManager* route = boss.GetWayPointManager()) engine::Destroy(route->gameObject());
    engine::Log::Info(boss.gameObject()->name, " is destroyed");
    for (IFinalBossStateReporter* reporter : boss.world().FindObjectsOfType<IFinalBossStateReporter>())
        reporter->FinalBossWasDestroyed();
    // The boss goes last because its route, name and world are all read from it above.
    engine::Destroy(boss.gameObject());
}

}  // namespace game::snake_boss
