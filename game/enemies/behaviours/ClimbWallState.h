#pragma once
// Climbs straight up a wall and steps over its top.
#include "game/enemies/EnemyState.h"

namespace game {

struct ClimbWallStateData : EnemyStateData {
    float climbSpeed = 0;
    engine::AnimationClipRef finishClimbAnimation;  // kept for content; the finish plays the shared clip
    float finishClimbDuration = 2;
    static void Describe(engine::RecordBuilder<ClimbWallStateData>& b) {
        DescribeBase(b);
        b.Field("climbSpeed", &ClimbWallStateData::climbSpeed)
            .Field("finishClimbAnimation", &ClimbWallStateData::finishClimbAnimation)
            .Field("finishClimbDuration", &ClimbWallStateData::finishClimbDuration);
    }
};

class ClimbWallState : public EnemyState {
public:
    ClimbWallStateData* climbWallStateData = nullptr;
    bool finishClimb = false;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}

private:
    engine::Routine _FinishClimb();
};

}  // namespace game
