// Seeded chance. Rules, effects and the test monkey have a stream each, so a new spark changes no game.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

inline namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t NextBits();

    // From `min` up to but without `end`; `min` when there is nothing between them.
    int Range(int min, int end);
    int64_t Range(int64_t min, int64_t end);
    // Both ends included.
    float Range(float min, float max);
    // From 0 to 1, both included.
    float Unit();

    // A place in a collection of `size` items; 0 for an empty one.
    size_t Index(size_t size);

    template <class Items>
    void Shuffle(Items& items) {
        using std::swap;
        for (size_t count = std::size(items); count > 1; --count) swap(items[count - 1], items[Index(count)]);
    }

    // From the front: place i - 1 takes the item of a place from i - 1 to the end, for i from 1 up to the size.
    template <class Items>
    void ShuffleForward(Items& items) {
        using std::swap;
        const size_t size = std::size(items);
        for (size_t place = 0; place + 1 < size; ++place) swap(items[place], items[place + Index(size - place)]);
    }

private:
    uint64_t state;
};

namespace Random {

// Restarts every stream.
void Seed(uint64_t seed);

RandomStream& Rules();
RandomStream& Effects();
RandomStream& Monkey();

// Shorthands for the rules' stream.
int Range(int min, int end);
float Range(float min, float max);
float Unit();

} // namespace Random
} // namespace engine
