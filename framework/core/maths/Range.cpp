/*
 * Arithmetic on an interval, and its form in content. Reading keeps the ends in the order given,
 * and Validate is the separate step that sorts them.
 */
#include "framework/core/maths/Range.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace zelto {

float Range::IntersectValue(Range other) const {
    // (1, 5) and (3, 9) share 5 - 3 = 2. Intervals that lie apart would come out negative, so they
    // are raised to 0.
    return std::max(0.0f, std::min(max, other.max) - std::max(min, other.min));
}

float Range::Random() const {
    return engine::Random::Range(min, max);
}

int Range::RandomInt() const {
    // Equal ends need no draw.
    return RoundToInt(min == max ? min : Random());
}

float Range::Lerp(float t) const {
    return engine::Lerp(min, max, t);
}

float Range::InverLerp(float value) const {
    return InverseLerp(min, max, value);
}

void Range::Validate() {
    if (min > max) std::swap(min, max);
}

std::string Range::ToString() const {
    return fmt::format("({}, {})", min, max);
}

} // namespace zelto

void engine::Codec<zelto::Range>::Read(zelto::Range& field, const Value& value, Reader& reader) {
    if (value.IsMap()) {
        reader.Expect(value["min"].IsNumber() && value["max"].IsNumber(), value, "a range's min and max");
        field = {value["min"].AsFloat(), value["max"].AsFloat()};
        return;
    }
    // Anything but a map goes through the vector's codec, which starts from the field's present
    // ends.
    Vec2 ends(field.min, field.max);
    Codec<Vec2>::Read(ends, value, reader);
    field = {ends.x, ends.y};
}

// Written as a map, one of the forms that Read takes.
Value engine::Codec<zelto::Range>::Write(const zelto::Range& field) {
    return Value::Map{{"min", field.min}, {"max", field.max}};
}
