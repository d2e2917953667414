// Reads the values of clips and authored tweens, whose type is known only once their target is.
#pragma once

#include "engine/content/ScalarCodecs.h"

inline namespace engine {

// Reports a value that doesn't fit, and then gives `field` as it came.
template <class T>
T ReadAuthored(const Value& value, T field = {}) {
    Reader reader(Reader::Source::Content);
    Codec<T>::Read(field, value, reader);
    return field;
}

// One number is a turn in the plane of the screen.
inline Vec3 ReadAuthoredAngles(const Value& value) {
    return value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : ReadAuthored<Vec3>(value);
}

} // namespace engine
