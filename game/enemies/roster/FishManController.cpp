/*
 * Runs an enemy that waits hidden, leaps, and then walks, chases and strikes. Awake registers the
 * records, takes away weight and collision, and picks the first state. Update tests the leap, the
 * landing and the sight of the hero in that order, then passes the state to soldier_rule for the
 * rest. Each step works on the state left by the one before, so a single update can make more than
 * one change.
 */
#include "game/enemies/roster/FishManController.h"

#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/roster/SoldierRule.h"
#include "game/spells/SpellHolderController.h"

namespace game {

void FishManController::Describe(engine::ClassBuilder<FishManController>& b) {
    using C = FishManController;
    EnemyGameObject::DescribeBase(b);
    b.Field("playerVisionJump", &C::playerVisionJump)
        .Field("fishManState", &C::fishManState)
        .Field("walkOnGroundStateData", &C::walkOnGroundStateData)
        .Field("idleEnemyStateData", &C::idleEnemyStateData)
        .Field("fishJumpStateData", &C::fishJumpStateData)
        .Field("chasePlayerStateData", &C::chasePlayerStateData)
        .Field("enemyAttackStateData", &C::enemyAttackStateData);
    DescribeSounds(b);
}

void FishManController::OnEnemyAwake() {
    using S = FishManState;
    AddStateData(S::WalkOnGroundState, &walkOnGroundStateData);
    AddStateData(S::IdleEnemyState, &idleEnemyStateData);
    AddStateData(S::FishJumpState, &fishJumpStateData);
    AddStateData(S::ChasePlayerState, &chasePlayerStateData);
    AddStateData(S::EnemyAttackState, &enemyAttackStateData);
    // Puts the strike on stand-by from the start; the landing below does so again when it leads to
    // a walk.
    PutEnemyStateInStanBy(S::EnemyAttackState, soldier_rule::AttackStandBySeconds);
    // Under water: no weight and nothing to bump into until it leaps.
    if (EnemyAgentPlatformer2D* agent = GetEnemyAgent()) agent->PutZeroGravity();
    DisableCollision();
    // Inactive means no state was chosen beforehand: the fish hides and idles. Another value, such
    // as one set through the described field, is entered as it stands and skips the hiding.
    if (fishManState == S::Inactive) {
        if (BlinkEffect* blink = GetBlinkEffect()) blink->Dissapear();
        fishManState = ExecuteState(S::IdleEnemyState);
    } else {
        fishManState = ExecuteState(fishManState);
    }
}

void FishManController::OnEnemyUpdate() {
    using S = FishManState;
    // May be unset, and then the idle is not left for a leap.
    LayerChecker* jumpProbe = playerVisionJump.Get();
    if (jumpProbe && jumpProbe->isTouching() && stateFinished && fishManState == S::IdleEnemyState) {
        if (BlinkEffect* blink = GetBlinkEffect()) blink->PlayBlinkEffect(LeapBlinkSeconds);
        fishManState = ExecuteState(S::FishJumpState);
    }
    // Tested again after the leap began: while that is under way stateFinished is down, and the
    // choice waits for its end.
    if (stateFinished && fishManState == S::FishJumpState) {
        if (!playerIsInVisionRange) {
            PutEnemyStateInStanBy(S::EnemyAttackState, soldier_rule::AttackStandBySeconds);
            fishManState = ExecuteState(S::WalkOnGroundState);
        } else {
            fishManState = ExecuteState(S::ChasePlayerState);
        }
    }
    // Does not wait for stateFinished, so the hero's coming into sight breaks off a walk at once,
    // including one begun just above.
    if (playerIsInVisionRange && fishManState == S::WalkOnGroundState) fishManState = ExecuteState(S::ChasePlayerState);
    const bool walked = soldier_rule::WalkAtAFall(*this, fishManState);
    // Needs the result of the walk test above, so these two calls cannot trade places.
    soldier_rule::StrikeInReach(*this, fishManState, walked);
    soldier_rule::AfterTheStrike(*this, fishManState);
}

void FishManController::OnAnimationAttack() {
    if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
}

}  // namespace game
