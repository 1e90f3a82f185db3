#pragma once
// Pursues the hero until close enough to strike. The agent does the travel; for walkers the
// behaviour handles a platform level's obstacles: gaps (jump, or wait at one out of reach),
// walls (climb over, or wait) and ladders (climb towards the hero's floor).
#include "game/enemies/EnemyState.h"

namespace game {

struct ChasePlayerStateData : EnemyStateData {
    engine::AnimationClipRef animationWalk, animationClimb, animationClimbLadder, animationFinishClimbLadder,
        animationFinishClimb, standBlock, animationIdle, animationJump;
    float maxDistance = 0.3f;
    float speed = 5;
    float climbSpeed = 3;
    engine::Vector2 jumpForce{};
    float jumpDuration = 4;
    float finishClimbDuration = 1;
    bool freezeX = false, freezeY = false;
    bool canJump = false, canClimb = false, canClimbLadders = false;
    bool jumping = false;  // the behaviour's jump flag, copied every frame for inspection
    engine::Vector2 chaseOffset{};
    // > 0: after this long without the hero in its vision the chase gives up and finishes.
    float giveUpOutOfSightTime = -1;

    static void Describe(engine::RecordBuilder<ChasePlayerStateData>& b);
};

class ChasePlayerState : public EnemyState {
public:
    static constexpr float CloseStartDistance = 0.4f;
    static constexpr float LadderEndSeconds = 0.1f;
    static constexpr float WallStandBySeconds = 1;
    static constexpr float OverTheTopJump = 2;
    static constexpr float MaxJumpDrop = 3;  // a landing further down than this is out of reach

    ChasePlayerStateData* chasePlayerStateData = nullptr;
    bool jumping = false, climbingWall = false, climbingLadder = false, finishClimb = false, waitingInBlock = false;
    bool waitingAtGap = false;  // at a gap wider than its jump
    bool gaveUp = false;

    bool CanExecuteState() override;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

    void CheckFinishState();
    // Whether the gap jump from here towards the hero's side lands on something.
    bool GapCanBeJumped(float side) const;

private:
    void StartPursuit();
    void UpdateObstacles();
    void CheckLadderEnd();
    bool HasAnyAbility() const;
    engine::Routine RestoreJump();
    engine::Routine FinishClimb();
    engine::Routine FinishClimbLadder();

    float outOfSightSeconds_ = 0;
    bool climbingDown_ = false;
    // A climb's end is under way. Each climb ends by itself, the second of a chase as the first.
    bool endingWall_ = false;
    bool endingLadder_ = false;
};

}  // namespace game
