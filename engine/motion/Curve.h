// An authored function of time. As a field it is the name of an ease, a constant, or a list of keys, each
// [time, value], [time, value, slope] or [time, value, slopeIn, slopeOut]; a slope left out is made smooth.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/motion/tweens/Ease.h"

inline namespace engine {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(Ease ease) : ease(ease) {}
    // In order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    // Holds its first and last value beyond its ends. An empty curve is 0.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 1 : keys.back().time; }
    bool IsEmpty() const { return !ease && keys.empty(); }

private:
    std::optional<Ease> ease;
    std::vector<Key> keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& field, const Value& value, Reader& reader);
};

} // namespace engine
