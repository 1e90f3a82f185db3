#pragma once
// A zone that wakes its enemies when the hero comes in and puts them to sleep when it leaves.
// Until the game is running (a door still opening, say) it tries again every second.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"
#include "game/enemies/IEnemyActivator.h"

namespace game {

class EnemyGameObject;

class EnemyActivatorController : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<EnemyActivatorController>& b);
    static constexpr float RetrySeconds = 1;

    TagId tagActivator = TagId::Player;
    engine::Ref<IEnemyActivator> enemyActivator;  // set only through Initialize
    // The zone's enemies as placed on a floor; asleep from the start when sleepOnStart is set.
    std::vector<engine::Ref<EnemyGameObject>> enemies;
    bool sleepOnStart = true;

    void Initialize(IEnemyActivator* activator) { enemyActivator = activator; }

    void Start() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;

private:
    engine::Routine _Retry();
};

}  // namespace game
