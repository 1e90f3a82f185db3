#pragma once
// A mage placed for its looks and its hit boxes: an enemy with no behaviour of its own.
#include "game/enemies/EnemyGameObject.h"

namespace game {

class EvilMageController : public EnemyGameObject {
public:
    static void Describe(engine::ClassBuilder<EvilMageController>& b) { EnemyGameObject::DescribeBase(b); }

    void OnEnemyAwake() override {}
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override {}
    void OnDie() override {}
    void OnEnemySleep() override {}
};

}  // namespace game
