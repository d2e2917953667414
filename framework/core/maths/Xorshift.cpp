/*
 * Each step moves the four words down one place and returns the new last one.
 */
#include "framework/core/maths/Xorshift.h"

#include <limits>

#include "engine/core/Random.h"

int32_t Xorshift::Next() {
    const int32_t t = x ^ (x << 11);
    *this = {y, z, w, w ^ (w >> 19) ^ t ^ (t >> 8)};
    return w;
}

int32_t GetARandomNumber() {
    const auto below = [](int end) { return Random::Range(std::numeric_limits<int>::min(), end); };
    // Braces evaluate from left to right, so the four seeds are drawn in a fixed order.
    static Xorshift generator{below(2147483647), below(213214454), below(131313212), below(65014874)};
    return generator.Next();
}
