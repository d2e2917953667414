// A value that changes along straight lines between keys, over a time from 0 to 1.
#pragma once

#include <vector>

#include "engine/content/ScalarCodecs.h"
#include "engine/core/maths/Numbers.h"

inline namespace engine {

template <class T>
struct Ramp {
    struct Key {
        float time = 0;
        T value{};
    };

    // In order of time.
    std::vector<Key> keys;

    T At(float time, const T& withoutKeys) const {
        if (keys.empty()) return withoutKeys;
        const Key* before = &keys.front();
        if (time <= before->time) return before->value;
        for (const Key& after : keys) {
            if (time < after.time)
                return Lerp(before->value, after.value, (time - before->time) / (after.time - before->time));
            before = &after;
        }
        return before->value;
    }
};

// A list of [time, value] pairs, or of values alone, which are then spaced evenly.
template <class T>
struct Codec<Ramp<T>> {
    static void Read(Ramp<T>& field, const Value& value, Reader& reader) {
        if (!reader.Expect(value.IsList(), value, "a list")) return;
        field.keys.clear();
        const float spacing = 1.0f / static_cast<float>(std::max(1, Count(value.Items()) - 1));
        for (const Value& item : value.Items()) {
            const bool isPair = item.Items().size() == 2;
            const float time = isPair ? item.Items()[0].AsFloat() : spacing * static_cast<float>(field.keys.size());
            field.keys.push_back({time});
            Codec<T>::Read(field.keys.back().value, isPair ? item.Items()[1] : item, reader);
        }
    }
};

} // namespace engine
