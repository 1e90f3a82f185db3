#pragma once
// The tuning shared by every behaviour's record; each behaviour's record adds its own fields.
#include "engine/content/Assets.h"
#include "engine/content/Field.h"

namespace game {

struct EnemyStateData {
    virtual ~EnemyStateData() = default;

    engine::AnimationClipRef startAnimation;
    engine::AudioClipRef initialSfxState;
    float executionDelay = -1;     // > 0: the start waits this long
    float exitTime = -1;           // > 0: finished this long after the start
    float randomExitTimeMax = -1;  // > 0: the finish time is drawn between exitTime and this

    // Records derived from this one describe these fields first.
    template <typename R>
    static void DescribeBase(engine::RecordBuilder<R>& b) {
        b.Field("startAnimation", &EnemyStateData::startAnimation)
            .Field("initialSfxState", &EnemyStateData::initialSfxState)
            .Field("executionDelay", &EnemyStateData::executionDelay)
            .Field("exitTime", &EnemyStateData::exitTime)
            .Field("randomExitTimeMax", &EnemyStateData::randomExitTimeMax);
    }
    static void Describe(engine::RecordBuilder<EnemyStateData>& b) { DescribeBase(b); }
};

}  // namespace game
