#include "engine/core/Random.h"

namespace engine {

namespace {
// xoshiro128** with a splitmix64 seeding: small, fast and the same on every platform.
struct State {
    std::uint32_t s[4];
};
State g_state;
bool g_seeded = false;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    g_state.s[0] = static_cast<std::uint32_t>(a);
    g_state.s[1] = static_cast<std::uint32_t>(a >> 32);
    g_state.s[2] = static_cast<std::uint32_t>(b);
    g_state.s[3] = static_cast<std::uint32_t>(b >> 32);
    g_seeded = true;
}

std::uint32_t Random::NextUInt() {
    if (!g_seeded) InitState(0);
    std::uint32_t* s = g_state.s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw uniform enough for game ranges without a division.
    std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
