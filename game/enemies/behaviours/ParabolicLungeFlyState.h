#pragma once
// A swoop down past the hero's height and up again, driving the body directly.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyState.h"

namespace game {

struct ParabolicLungeFlyStateData : EnemyStateData {
    float impulseForceX = 2;
    float impulseForceY = 2;
    float period = 2;  // kept for content; the swoop's shape comes from the climb check
    static void Describe(engine::RecordBuilder<ParabolicLungeFlyStateData>& b) {
        DescribeBase(b);
        b.Field("impulseForceX", &ParabolicLungeFlyStateData::impulseForceX)
            .Field("impulseForceY", &ParabolicLungeFlyStateData::impulseForceY)
            .Field("period", &ParabolicLungeFlyStateData::period);
    }
};

class ParabolicLungeFlyState : public EnemyState {
public:
    static constexpr float ClimbCheckDelay = 2;
    // A body resting on a floor settles a hair below where it started.
    static constexpr float ClimbCheckTolerance = 0.05f;

    ParabolicLungeFlyStateData* parabolicLungeFlyStateData = nullptr;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    float time_ = 0;
    float initialY = 0, targetY = 0;
    bool goUp = false;

    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override {}

private:
    engine::Routine _CheckClimb();
};

}  // namespace game
