// An interval of real numbers, both ends included: the amount of a reward, a step of a progress track.
#pragma once

#include <string>

#include "engine/content/Codec.h"

namespace zelto {

struct Range {
    float min = 0;
    float max = 0;

    float Length() const { return max - min; }
    bool InRange(float value) const { return min <= value && value <= max; }
    // The length of the overlap.
    float IntersectValue(Range other) const;

    float Random() const;
    // A real draw, rounded: each end is half as likely as a number between them.
    int RandomInt() const;

    float Lerp(float t) const;
    float InverLerp(float value) const;

    // Puts the ends in order.
    void Validate();
    // "(1, 5)"
    std::string ToString() const;

    bool operator==(const Range&) const = default;
};

} // namespace zelto

// `[1, 5]`, `{min: 1, max: 5}`, or one number for both ends.
template <>
struct engine::Codec<zelto::Range> {
    static void Read(zelto::Range& field, const Value& value, Reader& reader);
    static Value Write(const zelto::Range& field);
};
