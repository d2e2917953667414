#include "engine/core/Fingerprint.h"

#include <cstring>

inline namespace engine {

void Fingerprint::Mix(std::uint64_t word) {
    state = (state ^ word) * 0xff51afd7ed558ccd;
    state ^= state >> 29;
}

// Eight bytes at a time; the last few, and the count of them, make a word of their own.
void Fingerprint::AddBytes(std::span<const std::byte> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    std::uint64_t rest = bytes.size() - at;
    if (rest > 0) {
        std::memcpy(reinterpret_cast<std::byte*>(&rest) + 1, bytes.data() + at, bytes.size() - at);
        Mix(rest);
    }
}

} // namespace engine

inline namespace engine {

std::int64_t NewStamp() {
    static std::int64_t last = 0;
    return ++last;
}

} // namespace engine
