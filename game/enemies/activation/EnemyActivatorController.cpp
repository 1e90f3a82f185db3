/*
 * Turns entry and exit of the chosen tag into waking and putting to sleep a list of enemies and
 * one further activator. An entry outside play is not lost: _Retry switches the collider off and
 * on so that the entry is reported and tested again, and this repeats until the game is running.
 * An exit outside play is ignored.
 */
#include "game/enemies/activation/EnemyActivatorController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void EnemyActivatorController::Describe(engine::ClassBuilder<EnemyActivatorController>& b) {
    b.Field("tagActivator", &EnemyActivatorController::tagActivator)
        .Field("enemies", &EnemyActivatorController::enemies)
        .Field("sleepOnStart", &EnemyActivatorController::sleepOnStart);
}

namespace {
// A missing manager counts as not running, so an entry that comes before one exists goes to the
// retry as well.
bool GameIsRunning() {
    GameManager* manager = GameManager::instance();
    return manager && manager->gameState == GameState::InGame;
}
}  // namespace

void EnemyActivatorController::Start() {
    // Without the flag the enemies keep the state they began in until the first matching entry or
    // exit. The sleep at start covers the listed enemies but not enemyActivator.
    if (!sleepOnStart) return;
    for (auto& ref : enemies)
        if (EnemyGameObject* enemy = ref.Get()) enemy->DesactivateEnemy();
}

void EnemyActivatorController::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagActivator)) return;
    if (!GameIsRunning()) {
        StartRoutine(_Retry());
        return;
    }
    engine::Log::Trace(*this, "ActivateEnemy");
    if (IEnemyActivator* activator = enemyActivator.Get()) activator->ActivateEnemy();
    for (auto& ref : enemies)
        if (EnemyGameObject* enemy = ref.Get()) enemy->ActivateEnemy();
}

void EnemyActivatorController::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagActivator) || !GameIsRunning()) return;
    if (IEnemyActivator* activator = enemyActivator.Get()) activator->DesactivateEnemy();
    for (auto& ref : enemies)
        if (EnemyGameObject* enemy = ref.Get()) enemy->DesactivateEnemy();
}

// Off and on again, so an object still inside is reported afresh.
engine::Routine EnemyActivatorController::_Retry() {
    engine::Collider2D* own = GetComponent<engine::Collider2D>();
    if (own) own->SetEnabled(false);
    co_await engine::WaitForSeconds(RetrySeconds);
    // Fetched again after the wait, because the component may have gone in the meantime and the
    // earlier pointer would then dangle.
    if (engine::Collider2D* again = GetComponent<engine::Collider2D>()) again->SetEnabled(true);
}

}  // namespace game
