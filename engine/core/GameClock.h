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
    float deltaTime() const { return inFixedStep_ ? stepSeconds_ : deltaTime_; }
    // The physics step: 1/60 s, or a share of it when the game runs slower.
    std::int64_t stepTicks() const { return stepTicks_; }
    float stepSeconds() const { return stepSeconds_; }
    // Steps already due keep their old length; the next ones take the new one.
    void SetStep(std::int64_t ticks, float seconds) {
        stepTicks_ = ticks > 0 ? ticks : TicksPerFixedStep;
        stepSeconds_ = ticks > 0 ? seconds : FixedDeltaTime;
    }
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
        std::int64_t due = (now_ - fixedTicksDone_) / stepTicks_;
        if (due > maxSteps) {
            fixedTicksDone_ += (due - maxSteps) * stepTicks_;
            due = maxSteps;
        }
        for (; due > 0; --due) {
            inFixedStep_ = true;
            step();
            inFixedStep_ = false;
            fixedTicksDone_ += stepTicks_;
        }
    }

private:
    std::int64_t now_ = 0;
    std::uint64_t frame_ = 0;
    std::int64_t fixedTicksDone_ = 0;  // game time the physics steps have covered
    std::int64_t stepTicks_ = TicksPerFixedStep;
    float stepSeconds_ = FixedDeltaTime;
    float deltaTime_ = FixedDeltaTime;
    bool inFixedStep_ = false;
};

}  // namespace engine
