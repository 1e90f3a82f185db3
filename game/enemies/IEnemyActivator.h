#pragma once

namespace game {

// What activators and arenas wake up and put to sleep.
class IEnemyActivator {
public:
    virtual ~IEnemyActivator() = default;
    virtual void ActivateEnemy() = 0;
    virtual void DesactivateEnemy() = 0;
};

}  // namespace game
