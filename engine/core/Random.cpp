/*
 * Draws numbers from seeded streams and keeps the three shared ones. Each step of a stream goes
 * through NextBits, so results depend on how many draws came before: an empty integer range takes
 * no step, while Index takes one even for size 0.
 */
#include "engine/core/Random.h"

#include <algorithm>

inline namespace engine {
namespace {

RandomStream rules(1);
RandomStream effects(2);
RandomStream monkey(3);

// The high half of the product maps the bits onto 0..count-1 without a division.
uint64_t Below(uint64_t bits, uint64_t count) {
    // With bits at 2^63, half of their range, and a count of 10, this gives 5.
    return static_cast<uint64_t>((static_cast<unsigned __int128>(bits) * count) >> 64);
}

} // namespace

// SplitMix64: one word of state, and the same numbers on every machine.
uint64_t RandomStream::NextBits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int end) {
    return static_cast<int>(Range(int64_t{min}, int64_t{end}));
}

int64_t RandomStream::Range(int64_t min, int64_t end) {
    if (end <= min) return min;
    const auto first = static_cast<uint64_t>(min);
    // Unsigned arithmetic wraps, so even the widest span doesn't overflow. From -3 to 4 the span
    // is 7, and offsets 0 to 6 give -3 to 3.
    return static_cast<int64_t>(first + Below(NextBits(), static_cast<uint64_t>(end) - first));
}

float RandomStream::Range(float min, float max) {
    // Rounding may carry the sum just past an end; min may also be the larger of the two.
    return std::clamp(min + (max - min) * Unit(), std::min(min, max), std::max(min, max));
}

float RandomStream::Unit() {
    constexpr int Bits = 24;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextBits() >> (64 - Bits)) / static_cast<float>((1 << Bits) - 1);
}

size_t RandomStream::Index(size_t size) {
    return Below(NextBits(), size);
}

void Random::Seed(uint64_t seed) {
    RandomStream seeds(seed);
    // The order of this list decides which seed each stream gets.
    for (RandomStream* stream : {&rules, &effects, &monkey}) *stream = RandomStream(seeds.NextBits());
}

RandomStream& Random::Rules() {
    return rules;
}

RandomStream& Random::Effects() {
    return effects;
}

RandomStream& Random::Monkey() {
    return monkey;
}

int Random::Range(int min, int end) {
    return rules.Range(min, end);
}

float Random::Range(float min, float max) {
    return rules.Range(min, max);
}

float Random::Unit() {
    return rules.Unit();
}

} // namespace engine
