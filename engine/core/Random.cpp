#include "engine/core/Random.h"

namespace engine {

namespace {
// xoshiro128** with a splitmix64 seeding: small, fast and the same on every platform.
struct State {
    std::uint32_t s[4];
};
State g_state;
State g_cosmetic;  // looks only (particles): its draws never shift the game's own
bool g_seeded = false;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Seed(State& state, std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    state.s[0] = static_cast<std::uint32_t>(a);
    state.s[1] = static_cast<std::uint32_t>(a >> 32);
    state.s[2] = static_cast<std::uint32_t>(b);
    state.s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Next(State& state) {
    std::uint32_t* s = state.s;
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
}  // namespace

void Random::InitState(std::uint64_t seed) {
    Seed(g_state, seed);
    Seed(g_cosmetic, seed ^ 0x636f736d65746963ULL);
    g_seeded = true;
}

std::uint32_t Random::NextUInt() {
    if (!g_seeded) InitState(0);
    return Next(g_state);
}

float Random::CosmeticRange(float minInclusive, float maxInclusive) {
    if (!g_seeded) InitState(0);
    float v = static_cast<float>(Next(g_cosmetic) >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * v;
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
