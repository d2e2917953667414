// Translate maps with text or integer keys to and from the text-keyed maps of the cloud's database.
#pragma once

#include "engine/core/Value.h"

namespace zelto::remotedata {

// A tolerant one skips a bad entry with a warning. A strict one throws, which makes the whole document unreadable.
enum class Leniency { Tolerant, Strict };

template <class Key, class Mapped, Leniency Reading>
struct MapConverter {
    static Value ToFirestore(const OrderedMap<Key, Mapped>& map);
    // Numbers may be stored as texts.
    static OrderedMap<Key, Mapped> FromFirestore(const Value& stored);
};

using IntDoubleMapConverter = MapConverter<int, double, Leniency::Tolerant>;
using IntMapConverter = MapConverter<int, int, Leniency::Tolerant>;
using IntStringMapConverter = MapConverter<int, std::string, Leniency::Tolerant>;
using StringIntMapConverter = MapConverter<std::string, int, Leniency::Tolerant>;
using StringDoubleMapConverter = MapConverter<std::string, double, Leniency::Strict>;
using StringStringMapConverter = MapConverter<std::string, std::string, Leniency::Strict>;

} // namespace zelto::remotedata
