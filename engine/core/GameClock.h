#pragma once
// Game time of one world, counted in whole ticks so waits land on the frame they name.
#include <cstdint>

#include "engine/core/Time.h"

namespace engine {

class GameClock {
public:
    std::int64_t ticks() const { return now_; }
    std::uint64_t frameCount() const { return frame_; }
    // Inside a physics step the step's own length, else the frame's.
    float deltaTime() const { return inFixedStep_ ? FixedDeltaTime : deltaTime_; }
    float time() const { return static_cast<float>(TicksToSeconds(now_)); }

    void Advance(std::int64_t frameTicks, float dt) {
        ++frame_;
        now_ += frameTicks;
        deltaTime_ = dt;
    }
    // Runs `step` once per physics step due by now, at most `maxSteps` (a long stall is not
    // made up for all at once).
    template <typename Step>
    void RunFixedSteps(int maxSteps, Step&& step) {
        const std::int64_t target = now_ / TicksPerFixedStep;
        if (target - fixedStepsDone_ > maxSteps) fixedStepsDone_ = target - maxSteps;
        while (fixedStepsDone_ < target) {
            inFixedStep_ = true;
            step();
            inFixedStep_ = false;
            ++fixedStepsDone_;
        }
    }

private:
    std::int64_t now_ = 0;
    std::uint64_t frame_ = 0;
    std::int64_t fixedStepsDone_ = 0;
    float deltaTime_ = FixedDeltaTime;
    bool inFixedStep_ = false;
};

}  // namespace engine
