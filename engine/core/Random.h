#pragma once
// One seedable source of randomness for the whole game, so a seed replays a run.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Uniform over [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform over [minInclusive, maxInclusive]: both bounds can come out.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform over [0, 1], both bounds included.
    static float value();
    static std::uint32_t NextUInt();
    // A second stream, seeded with the first, for what only changes the look (particles):
    // drawing from it leaves the game's own draws, and so a recorded run, as they were.
    static float CosmeticRange(float minInclusive, float maxInclusive);
};

}  // namespace engine
