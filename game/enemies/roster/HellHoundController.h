#pragma once
// A hound of fire: waits, runs at the hero it sees, barks now and then at a wall, and breaks
// off its chase when hit. It idles while the game is not being played.
#include "game/enemies/behaviours/ChasePlayerState.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/roster/RosterEnemy.h"

namespace game {

class HellHoundController : public RosterEnemy {
public:
    NIGHTSPIRE_NESTED_ENUM(HellHoundState, int, Inactive = 0, IdleEnemyState = 1, ChasePlayerState = 2)
    static void Describe(engine::ClassBuilder<HellHoundController>& b);

    HellHoundState hellHoundState = HellHoundState::Inactive;
    IdleEnemyStateData idleEnemyStateData;
    ChasePlayerStateData chasePlayerStateData;
    engine::AudioClipRef barkSfx;
    bool playingBark = false;

    void OnEnemyAwake() override;
    void OnEnemyUpdate() override;
    void OnTakeDamage() override;

private:
    engine::Routine _Bark();
};

}  // namespace game
