/*
 * Evaluates a curve that is either a named ease or a list of keys joined by cubic pieces, and
 * reads both forms from content. ReadKeys makes sure that times strictly increase, which the
 * divisions by time differences depend on.
 */
#include "engine/motion/Curve.h"

#include "engine/content/Fields.h"

inline namespace engine {
namespace {

// Level at the ends and at every turning point, so that the curve never swings past a key.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const Curve::Key &before = keys[index - 1], &key = keys[index], &after = keys[index + 1];
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // The harmonic mean leans towards the flatter side: slopes of 1 and 3 give 1.5. Opposite signs
    // or a level side give 0, which also keeps the divisor from being 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Curve ReadKeys(const Value& value, Reader& reader) {
    std::vector<Curve::Key> keys;
    for (const Value& item : value.Items()) {
        const Value::List& numbers = item.Items();
        const bool isKey = numbers.size() >= 2 && numbers.size() <= 4 && std::ranges::all_of(numbers, &Value::IsNumber);
        if (!reader.Expect(isKey, item, "[time, value] and up to two slopes")) return {};
        const float time = numbers[0].AsFloat();
        if (!reader.Expect(keys.empty() || time > keys.back().time, item, "a later time")) return {};
        keys.push_back({time, numbers[1].AsFloat()});
    }
    // A second pass, because a default slope needs the key after it. A single given slope serves
    // both sides: [1, 5, 2] arrives and leaves at 2.
    for (size_t index = 0; index < keys.size(); ++index) {
        keys[index].slopeIn = value[index][2].AsFloat(SmoothSlope(keys, index));
        keys[index].slopeOut = value[index][3].AsFloat(keys[index].slopeIn);
    }
    return Curve(std::move(keys));
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With both slopes equal to the line's own, the cubic in Evaluate is exactly that line. Equal
    // or reversed times give a slope of 0.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (ease) return Eased(*ease, time);
    if (keys.empty()) return 0;

    const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    // Times outside the keys hold the nearest end's value.
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end()) return from.value;

    // Never 0 here, as `from` is at or before the time and `to` is after it.
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are per unit of time, hence the span. From (0, 0) to (2, 4) with slopes of 2, time
    // 0.5 gives t = 0.25, a bend of 0.375 and a blend of 0.625: together 1, as on a straight line.
    const float bend = t * (1 - t) * span * ((1 - t) * from.slopeOut - t * to->slopeIn);
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

void Codec<Curve>::Read(Curve& field, const Value& value, Reader& reader) {
    if (value.IsList()) {
        field = ReadKeys(value, reader);
    } else if (value.IsNumber()) {
        // Constant at every time, since Evaluate holds the end values beyond 0 and 1.
        field = Curve::Linear(0, value.AsFloat(), 1, value.AsFloat());
    } else {
        Ease ease = Ease::Linear;
        Codec<Ease>::Read(ease, value, reader);
        field = Curve(ease);
    }
}

} // namespace engine
