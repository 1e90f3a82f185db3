#pragma once
// What every enemy of the roster shares beyond the enemy base: a cry when hurt and one when it
// dies, and leaving the scene on death (its corpse and death effect stay behind).
#include "game/enemies/EnemyGameObject.h"

namespace game {

class RosterEnemy : public EnemyGameObject {
public:
    RosterEnemy() { foldsProbes_ = true; }

    engine::AudioClipRef hurtSfx;
    engine::AudioClipRef deathSfx;
    // The corpse's template, built where the enemy dies (its pose is its place under the
    // enemy): a living enemy carries no corpse. `spriteDead`, when set, is used instead.
    engine::TemplateRef corpse;

    // Concrete enemies describe these last, after their own fields.
    template <typename T>
    static void DescribeSounds(engine::ClassBuilder<T>& b) {
        b.Field("hurtSfx", &RosterEnemy::hurtSfx).Field("deathSfx", &RosterEnemy::deathSfx).Field("corpse", &RosterEnemy::corpse);
    }

    void OnTakeDamage() override;
    void OnDie() override;
    engine::GameObject* MakeCorpse() override;
    void OnEnemySleep() override {}

protected:
    // The game manager says the game is being played (not loading, not over).
    static bool GameIsInPlay();
    // A whole number of seconds drawn from 2 and 3, the wait of idle sounds and barks.
    static int IdleSoundWait();
};

}  // namespace game
