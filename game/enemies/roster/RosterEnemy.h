#pragma once
// What every enemy of the roster shares beyond the enemy base: a cry when hurt and one when it
// dies, and leaving the scene on death (its corpse and death effect stay behind).
#include "game/enemies/EnemyGameObject.h"

namespace game {

class RosterEnemy : public EnemyGameObject {
public:
    engine::AudioClipRef hurtSfx;
    engine::AudioClipRef deathSfx;

    // Concrete enemies describe these last, after their own fields.
    template <typename T>
    static void DescribeSounds(engine::ClassBuilder<T>& b) {
        b.Field("hurtSfx", &RosterEnemy::hurtSfx).Field("deathSfx", &RosterEnemy::deathSfx);
    }

    void OnTakeDamage() override;
    void OnDie() override;
    void OnEnemySleep() override {}
};

}  // namespace game
