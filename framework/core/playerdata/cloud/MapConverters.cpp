/*
 * Converts ordered maps to text-keyed stored maps and back. Reading parses each name and each
 * value separately, and the Leniency parameter decides at compile time whether a bad entry is
 * skipped or ends the whole read.
 */
#include "framework/core/playerdata/cloud/MapConverters.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"

namespace zelto::remotedata {
namespace {

template <class T>
std::optional<T> Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else {
        // Text needs no parsing, so a text key or value never fails here.
        return text;
    }
}

template <class Key, class Mapped>
void WarnOfSkipped(const std::string& key, const Value& value) {
    // With text values only the key can be bad, so the message names just the key.
    if constexpr (std::is_same_v<Mapped, std::string>) {
        Log::Warning("[REMOTE DATA] Skip invalid int-string key: '{}'.", key);
    } else {
        const char* intKeyed = std::is_same_v<Mapped, double> ? "int-double" : "int";
        Log::Warning("[REMOTE DATA] Skip invalid {} entry: key='{}', value='{}'.",
                     std::is_same_v<Key, int> ? intKeyed : "string-int", key, value.ToString());
    }
}

} // namespace

template <class Key, class Mapped, Leniency Reading>
Value MapConverter<Key, Mapped, Reading>::ToFirestore(const OrderedMap<Key, Mapped>& map) {
    Value::Map stored;
    for (const auto& [key, value] : map) stored.AddNew(fmt::to_string(key), value);
    return stored;
}

template <class Key, class Mapped, Leniency Reading>
OrderedMap<Key, Mapped> MapConverter<Key, Mapped, Reading>::FromFirestore(const Value& stored) {
    constexpr bool IsStrict = Reading == Leniency::Strict;
    if (IsStrict && !stored.IsMap()) throw std::runtime_error("A stored map is missing");
    OrderedMap<Key, Mapped> map;
    for (const auto& [name, member] : stored.Members()) {
        const std::optional<Key> key = Parse<Key>(name);
        // Going through text lets the number 5 and the text "5" give the same result.
        const std::optional<Mapped> value = Parse<Mapped>(member.ToString());
        // Null is tested by itself because any text parses, so a null in a text map would
        // otherwise be taken for a value.
        if (IsStrict && (!value || member.IsNull())) throw std::runtime_error("The stored entry '" + name + "' is bad");
        if (key && value) {
            // When two names parse to the same key, the later entry wins.
            map[*key] = *value;
        } else {
            WarnOfSkipped<Key, Mapped>(name, member);
        }
    }
    return map;
}

// The template bodies are in this source, so a new combination needs its own line here or it won't
// link.
template struct MapConverter<int, double, Leniency::Tolerant>;
template struct MapConverter<int, int, Leniency::Tolerant>;
template struct MapConverter<int, std::string, Leniency::Tolerant>;
template struct MapConverter<std::string, int, Leniency::Tolerant>;
template struct MapConverter<std::string, double, Leniency::Strict>;
template struct MapConverter<std::string, std::string, Leniency::Strict>;

} // namespace zelto::remotedata
