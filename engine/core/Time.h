#pragma once
// Game time of the current world. Time is counted in whole ticks so that waits land
// on exact frames; seconds are derived from ticks.
#include <cstdint>

namespace engine {

inline constexpr std::int64_t TicksPerSecond = 60'000'000;  // one 1/60 s frame is exactly 1,000,000 ticks
inline constexpr std::int64_t TicksPerFixedStep = TicksPerSecond / 60;
inline constexpr float FixedDeltaTime = 1.0f / 60.0f;

inline std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond) + (seconds >= 0 ? 0.5 : -0.5));
}
inline double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

class Time {
public:
    static float time();          // seconds of game time at the start of this frame's work
    static float deltaTime();     // this frame's step (the fixed step inside physics hooks)
    static float fixedDeltaTime();  // the physics step (shorter while the game runs slower)
    static std::int64_t ticks();
    static std::uint64_t frameCount();
};

}  // namespace engine
