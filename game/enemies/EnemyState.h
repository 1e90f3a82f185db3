#pragma once
// One execution of a behaviour: a fresh object each time its enemy runs it, bound to the
// enemy and to the behaviour's record. Its routines run on the enemy's object, so they
// outlive the state and stop with the enemy.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/EnemyStateData.h"

namespace game {

class EnemyGameObject;

class EnemyState : public engine::RoutineHost {
public:
    engine::Ref<EnemyGameObject> enemyGameObject;
    // Owned by the enemy component, which outlives every call into its states.
    EnemyStateData* enemyStateData = nullptr;

    EnemyStateData* GetEnemyStateData() const { return enemyStateData; }
    EnemyStateData* GetStateData() const { return enemyStateData; }
    void SetEnemyStateData(EnemyStateData* data) { enemyStateData = data; }
    void SetEnemyGameObject(EnemyGameObject* enemy);

    virtual bool CanExecuteState() { return true; }
    virtual void OnStateStart() = 0;
    virtual void OnStateUpdate() = 0;
    virtual void OnStateExit() = 0;

    // The class name the state machine knows it by.
    const std::string& ClassName() const;

protected:
    EnemyGameObject* Enemy() const;
    // The record narrowed to the behaviour's own type (null if the record is of another type).
    template <typename R>
    R* DataAs() const {
        return dynamic_cast<R*>(enemyStateData);
    }

private:
    mutable const std::string* className_ = nullptr;
};

}  // namespace game
