/*
 * Moves an enemy's agent after the hero and deals with gaps, walls and ladders on the way.
 * StartPursuit sets speed, offset and target; OnStateUpdate counts the time out of sight and, for
 * enemies that are not Flying, goes on to UpdateObstacles. Each obstacle raises a flag, and while
 * one is up CheckFinishState will not end the chase. The routines that complete a jump or climb
 * must lower their flag before calling StartPursuit, since that may run the finish check itself.
 */
#include "game/enemies/behaviours/ChasePlayerState.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/enemies/behaviours/BehaviourSupport.h"

namespace game {

using engine::Vector2;

void ChasePlayerStateData::Describe(engine::RecordBuilder<ChasePlayerStateData>& b) {
    using D = ChasePlayerStateData;
    DescribeBase(b);
    b.Field("animationWalk", &D::animationWalk)
        .Field("animationClimb", &D::animationClimb)
        .Field("animationClimbLadder", &D::animationClimbLadder)
        .Field("animationFinishClimbLadder", &D::animationFinishClimbLadder)
        .Field("animationFinishClimb", &D::animationFinishClimb)
        .Field("standBlock", &D::standBlock)
        .Field("animationIdle", &D::animationIdle)
        .Field("animationJump", &D::animationJump)
        .Field("maxDistance", &D::maxDistance)
        .Field("speed", &D::speed)
        .Field("climbSpeed", &D::climbSpeed)
        .Field("jumpForce", &D::jumpForce)
        .Field("jumpDuration", &D::jumpDuration)
        .Field("finishClimbDuration", &D::finishClimbDuration)
        .Field("freezeX", &D::freezeX)
        .Field("freezeY", &D::freezeY)
        .Field("canJump", &D::canJump)
        .Field("canClimb", &D::canClimb)
        .Field("canClimbLadders", &D::canClimbLadders)
        .Field("jumping", &D::jumping)
        .Field("chaseOffset", &D::chaseOffset)
        .Field("giveUpOutOfSightTime", &D::giveUpOutOfSightTime);
}

bool ChasePlayerState::CanExecuteState() {
    // Fetched here as well as in OnStateStart, so this question can be answered before the state
    // has started.
    chasePlayerStateData = DataAs<ChasePlayerStateData>();
    EnemyGameObject* enemy = Enemy();
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !chasePlayerStateData) return true;
    // With a maxDistance of 2, a hero 1.5 away refuses the state and one exactly 2 away allows it.
    return agent->GetDistanceToPlayerPosition() >= chasePlayerStateData->maxDistance;
}

void ChasePlayerState::OnStateStart() {
    chasePlayerStateData = DataAs<ChasePlayerStateData>();
    StartPursuit();
}

// Also what the routines run to take up the pursuit again.
void ChasePlayerState::StartPursuit() {
    EnemyGameObject* enemy = Enemy();
    ChasePlayerStateData* data = chasePlayerStateData;
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !data) return;
    agent->agentSpeed = data->speed;
    MovementConfigurationData configuration{data->freezeX, data->freezeY};
    // Set on each pursuit because CheckFinishState may have replaced it with the one-unit offset.
    agent->SetTargetOffset(data->chaseOffset);
    engine::Transform* hero = behaviour::HeroTransform(*enemy);
    enemy->targetLookAt = hero;
    engine::Log::Trace(*enemy, "ChasePlayerState EXECUTE");
    // Within CloseStartDistance the finish check takes the place of the walk animation; if it ends
    // the chase, it plays the idle one.
    if (agent->GetDistanceToPlayerPosition() < CloseStartDistance)
        CheckFinishState();
    else
        enemy->PlayEnemyAnimation(data->animationWalk);
    if (hero) agent->MoveInDirection(hero, configuration);
}

void ChasePlayerState::OnStateUpdate() {
    EnemyGameObject* enemy = Enemy();
    ChasePlayerStateData* data = chasePlayerStateData;
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !data) return;
    data->jumping = jumping;
    // Once given up, later updates do nothing, so the finish is not reported again each frame and
    // UpdateObstacles cannot restart the pursuit.
    if (gaveUp) return;
    if (data->giveUpOutOfSightTime > 0) {
        // One frame of sight clears the count: with a limit of 3, two seconds hidden, a glimpse,
        // then hidden again needs three more seconds. A limit of 0 or less turns giving up off.
        outOfSightSeconds_ = enemy->playerIsInVisionRange ? 0 : outOfSightSeconds_ + engine::Time::deltaTime();
        if (outOfSightSeconds_ >= data->giveUpOutOfSightTime) {
            gaveUp = true;
            engine::Log::Trace(*enemy, "ChasePlayerState GIVE UP");
            agent->StopAgent();
            enemy->targetLookAt.Reset();
            enemy->PlayEnemyAnimation(data->animationIdle);
            enemy->StateFinishedSuccessfully();
            return;
        }
    }
    if (enemy->GetEnemyType() == EnemyType::Flying) return;
    UpdateObstacles();
}

// Relies on the null checks in OnStateUpdate. The order of the tests matters: a gap is handled
// first and returns, then a wait or move under way returns, and only an enemy free of those
// reaches the wall, ladder and finish checks.
void ChasePlayerState::UpdateObstacles() {
    EnemyGameObject* enemy = Enemy();
    ChasePlayerStateData* data = chasePlayerStateData;
    EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent();

    // A gap: jump it towards the hero's side, or wait at its edge when the jump falls short.
    if (data->canJump && !climbingLadder && !climbingWall && enemy->IsGoingToFall()) {
        // The ground can stay missing for many frames; without this the force would be applied
        // again on each of them.
        if (jumping || waitingAtGap) return CheckLadderEnd();
        Vector2 toHero = enemy->GetDirectionToPlayer().Normalized();
        // A hero straight above or below has x = 0 and counts as being to the right.
        const float side = toHero.x < 0 ? -1.0f : 1.0f;
        if (!GapCanBeJumped(side)) {
            waitingAtGap = true;
            engine::Log::Trace(*enemy, "StopAgent gap");
            agent->StopAgent();
            enemy->targetLookAt = behaviour::HeroTransform(*enemy);
            enemy->PlayEnemyAnimation(data->standBlock);
            return CheckLadderEnd();
        }
        // Raised before the routine starts, because RestoreJump is what lowers it. A jumpForce of
        // (4, 6) with the hero to the left is applied as (-4, 6).
        jumping = true;
        enemy->StartRoutine(RestoreJump());
        agent->StopAgent();
        agent->ApplyForce({side * data->jumpForce.x, data->jumpForce.y});
        return CheckLadderEnd();
    }
    if (waitingAtGap) {
        // The hero came round to this side of the gap: the edge is behind now.
        if (!enemy->IsGoingToFall()) {
            waitingAtGap = false;
            StartPursuit();
        }
        return;
    }
    // During a jump or ladder climb, walls and the finish are ignored; only the ladder's end is
    // watched.
    if (jumping || climbingLadder) return CheckLadderEnd();

    const bool wall = enemy->IsTouchingAWall();
    // Walkers that can neither jump nor climb wait at a wall.
    if (wall && !HasAnyAbility() && !waitingInBlock) {
        // The flag makes the stop and the block animation happen once, not on each frame at the
        // wall.
        waitingInBlock = true;
        engine::Log::Trace(*enemy, "StopAgent 1");
        agent->StopAgent();
        enemy->PlayEnemyAnimation(data->standBlock);
    }
    if (!wall && !HasAnyAbility() && waitingInBlock) {
        // waitingInBlock is still up here, so the finish check inside StartPursuit cannot end the
        // chase; the one at the end of this method can, once the flag is down.
        StartPursuit();
        waitingInBlock = false;
        enemy->PlayEnemyAnimation(data->animationWalk);
    }
    if (wall && data->canClimb && !climbingWall) {
        enemy->targetLookAt.Reset();
        climbingWall = true;
        engine::Log::Trace(*enemy, "StopAgent 2");
        agent->StopAgent();
        agent->agentSpeed = data->climbSpeed;
        enemy->PlayEnemyAnimation(data->animationClimb);
        agent->Climb(Vector2::up());
    }
    // climbingWall stays up until FinishClimb is done, so endingWall_ is what keeps a second
    // routine from starting on the next frame.
    if (!wall && climbingWall && !endingWall_) {
        finishClimb = true;
        endingWall_ = true;
        enemy->StartRoutine(FinishClimb());
    }
    if (enemy->enemyIsTouchingLadder && enemy->PlayerIsUpper() && data->canClimbLadders && !climbingLadder) {
        enemy->targetLookAt.Reset();
        climbingLadder = true;
        const Vector2 ladder = enemy->GetLadderPosition();
        const engine::Vector3 at = enemy->transform()->position();
        // Lines the body up with the ladder in x and keeps its height, so the climb is purely
        // vertical.
        enemy->transform()->SetPosition({ladder.x, at.y, 0});
        agent->StopAgent();
        agent->agentSpeed = data->climbSpeed;
        enemy->PlayEnemyAnimation(data->animationClimbLadder);
        engine::Transform* hero = behaviour::HeroTransform(*enemy);
        // The height difference picks the direction: hero at 2 and enemy at 5 gives -3, so down.
        // Level with the hero, or with no hero, it climbs up.
        const float dy = hero ? hero->position().y - at.y : 0;
        climbingDown_ = dy < 0;
        agent->Climb({0, dy < 0 ? -1.0f : 1.0f});
    }
    CheckFinishState();
}

// A climb down ends when the feet leave the ladder's foot, not the head: the head leaves it
// only once the body is deep in the floor below.
void ChasePlayerState::CheckLadderEnd() {
    EnemyGameObject* enemy = Enemy();
    // climbingLadder stays up through FinishClimbLadder's wait, so endingLadder_ is needed to
    // start that routine only once.
    if (!climbingLadder || endingLadder_) return;
    bool onLadder = enemy->enemyIsTouchingLadder;
    if (climbingDown_) {
        LayerChecker* feet = enemy->ladderCheckerDown.Get();
        onLadder = feet && feet->isTouching();
    }
    if (onLadder) return;
    endingLadder_ = true;
    enemy->StartRoutine(FinishClimbLadder());
}

void ChasePlayerState::CheckFinishState() {
    EnemyGameObject* enemy = Enemy();
    ChasePlayerStateData* data = chasePlayerStateData;
    EnemyAgentPlatformer2D* agent = enemy ? enemy->GetEnemyAgent() : nullptr;
    if (!agent || !data) return;
    // The flags come into it because a climb or jump can pass within maxDistance of the target;
    // finishing there would stop the agent halfway.
    if (agent->GetDistanceToTargetPosition() >= data->maxDistance || climbingLadder || jumping || climbingWall ||
        waitingInBlock || waitingAtGap)
        return;
    // Only enemies that can climb keep following here. One that can merely jump finishes below the
    // hero.
    if (enemy->GetEnemyType() == EnemyType::Terrestial && !enemy->enemyIsTouchingLadder && !climbingLadder &&
        enemy->PlayerIsUpper() && (data->canClimb || data->canClimbLadders)) {
        // The hero is on another floor: keep following a unit short of it instead of finishing.
        agent->SetTargetOffset({1, 0});
        return;
    }
    engine::Log::Trace(*enemy, "FINISH HERE");
    engine::Log::Trace(*enemy, "StopAgent 3");
    agent->StopAgent();
    enemy->StateFinishedSuccessfully();
    enemy->PlayEnemyAnimation(data->animationIdle);
}

// Works out the jump's landing point and looks for ground under it. With jumpForce (4, 10), mass 2
// and a gravity of 20 after scaling, vx is 2 and vy is 5: the apex is 25 / 40 = 0.625 and the
// reach 2 * 2 * 5 / 20 = 1. The ray then starts 1 unit to the side and 0.625 up.
bool ChasePlayerState::GapCanBeJumped(float side) const {
    EnemyGameObject* enemy = Enemy();
    ChasePlayerStateData* data = chasePlayerStateData;
    engine::Rigidbody2D* body = enemy ? enemy->GetRigidbody2D() : nullptr;
    LayerChecker* edge = enemy ? enemy->groundCheckerB.Get() : nullptr;
    // With nothing to calculate from, the jump is allowed.
    if (!body || !edge || body->mass <= 0) return true;
    const float g = std::fabs(engine::Physics2D::gravity().y * body->GetGravityScale());
    const float vx = std::fabs(data->jumpForce.x) / body->mass, vy = data->jumpForce.y / body->mass;
    // Keeps the divisions below from a zero g. Without gravity any upward push counts as enough;
    // without an upward push the answer is no.
    if (g <= 0 || vy <= 0) return vy > 0;
    // Where the arc comes back down to the take-off height, looked at from its apex.
    const float apex = vy * vy / (2 * g);
    const float reach = vx * 2 * vy / g;
    const Vector2 from = behaviour::PositionOf(*enemy) + Vector2{side * reach, apex};
    // The extra MaxJumpDrop accepts ground that far below the take-off height. The mask comes from
    // groundCheckerB, so the ray looks for the same layers as that checker.
    return engine::Physics2D::Raycast(from, Vector2::down(), apex + MaxJumpDrop, edge->GetTargetLayerMask()).collider;
}

bool ChasePlayerState::HasAnyAbility() const {
    return chasePlayerStateData->canJump || chasePlayerStateData->canClimb || chasePlayerStateData->canClimbLadders;
}

// Leaves neither a look target nor agent travel behind for the state that follows.
void ChasePlayerState::OnStateExit() {
    EnemyGameObject* enemy = Enemy();
    if (!enemy) return;
    enemy->targetLookAt.Reset();
    engine::Log::Trace(*enemy, "StopAgent6");
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->StopAgent();
}

engine::Routine ChasePlayerState::RestoreJump() {
    EnemyGameObject* enemy = Enemy();
    enemy->PlayEnemyAnimation(chasePlayerStateData->animationJump);
    co_await engine::WaitForSeconds(chasePlayerStateData->jumpDuration);
    // Lowered first, or the finish check inside StartPursuit would refuse a hero already within
    // reach.
    jumping = false;
    StartPursuit();
}

engine::Routine ChasePlayerState::FinishClimb() {
    ChasePlayerStateData* data = chasePlayerStateData;
    // The wall may be touched again after the frame that started this routine, so the climb is
    // renewed frame by frame until it is clear.
    while (Enemy()->IsTouchingAWall()) {
        if (EnemyAgentPlatformer2D* agent = Enemy()->GetEnemyAgent()) agent->Climb(Vector2::up());
        co_await engine::NextFrame{};
    }
    EnemyGameObject* enemy = Enemy();
    engine::Log::Trace(*enemy, "StopAgent 4");
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        agent->StopAgent();
        enemy->PlayEnemyAnimation(data->animationFinishClimb);
        // Now sideways along the facing, (1, 0) or (-1, 0), to bring the body over the ledge for
        // finishClimbDuration.
        agent->Climb(behaviour::RightOf(*enemy));
    }
    co_await engine::WaitForSeconds(data->finishClimbDuration);
    enemy = Enemy();
    // Asked for before climbingWall drops, because from then on a wall touch in UpdateObstacles
    // begins a new climb.
    enemy->PutCheckWallStandBy(WallStandBySeconds);
    engine::Log::Trace(*enemy, "StopAgent 5");
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) {
        agent->StopAgent();
        agent->Jump(OverTheTopJump);
    }
    climbingWall = false;
    finishClimb = true;
    endingWall_ = false;
    StartPursuit();
    enemy->PlayEnemyAnimation(data->animationWalk);
    // The finish check inside StartPursuit may have switched to the one-unit offset; this puts the
    // configured one back.
    if (EnemyAgentPlatformer2D* agent = enemy->GetEnemyAgent()) agent->SetTargetOffset(data->chaseOffset);
}

// Off the ladder the body is let fall to the floor it reached, then the pursuit goes on.
engine::Routine ChasePlayerState::FinishClimbLadder() {
    if (EnemyAgentPlatformer2D* agent = Enemy()->GetEnemyAgent()) agent->StopAgent();
    co_await engine::WaitForSeconds(LadderEndSeconds);
    finishClimb = true;
    // Held up through the wait, so that UpdateObstacles starts nothing new while the body settles;
    // both ladder flags fall before the pursuit resumes.
    climbingLadder = false;
    endingLadder_ = false;
    StartPursuit();
}

}  // namespace game
