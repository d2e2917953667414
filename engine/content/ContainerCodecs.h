// The codecs of lists, sets, maps and optional values.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/core/text/Strings.h"

// Each codec here handles only the shape of its container and hands every item to the item type's
// own codec, so containers nest freely. Reading replaces the old contents, except that an array of
// the wrong length is left alone. Where a codec has a Copy, it copies item by item through
// CopyField, so that the cloner reaches whatever the items hold.
inline namespace engine {

// Absent or null, as distinct from empty.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Reader& reader) {
        // Emptied even when a value follows, so that the value is read over a fresh T and keeps
        // nothing of the old one.
        field.reset();
        if (!value.IsNull()) Codec<T>::Read(field.emplace(), value, reader);
    }
    static Value Write(std::optional<T>& field) { return field ? ToValue(*field) : Value(); }
    static void Copy(std::optional<T>& to, std::optional<T>& from, const Cloner& cloner) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, cloner);
    }
};

namespace detail {

template <class Items>
Value WriteItems(const Items& field) {
    Value::List items;
    for (const typename Items::value_type& item : field) items.push_back(ToValue(item));
    return items;
}

template <class Map, class Key, class Mapped>
struct MapCodec {
    static void Read(Map& field, const Value& value, Reader& reader) {
        field.clear();
        reader.Expect(value.IsMap(), value, "a map");
        for (const auto& [text, member] : value.Members()) {
            // Keys are always stored as text.
            const std::optional<int64_t> number = ParseInt64(text);
            // The text "12" becomes the number 12 for a map keyed by an int, but stays text for
            // one keyed by std::string, whose codec would otherwise be handed a number. A text
            // that is no number, such as "red", is passed on as it is.
            Value keyValue = number && !std::is_same_v<Key, std::string> ? Value(*number) : Value(text);
            // The key's value is made here and has no place in the content, so it borrows its
            // member's for problem reports.
            keyValue.origin = member.origin;
            Key key{};
            Codec<Key>::Read(key, keyValue, reader);
            // Texts that read to equal keys share one entry, the later read over the earlier.
            Codec<Mapped>::Read(field[key], member, reader);
        }
    }
    static Value Write(Map& field) {
        Value::Map members;
        for (auto& [key, mapped] : field) members.AddNew(ToValue(key).ToString(), ToValue(mapped));
        return members;
    }
    static void Copy(Map& to, Map& from, const Cloner& cloner) {
        to.clear();
        for (auto& [key, mapped] : from) CopyField(to[key], mapped, cloner);
    }
};

} // namespace detail

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Reader& reader) {
        reader.Expect(value.IsList(), value, "a list");
        // A new vector of the full size gives each item a default T to be read over, and needs no
        // copying of T, so items may be move-only.
        field = std::vector<T>(value.Items().size());
        for (size_t i = 0; i < field.size(); ++i) Codec<T>::Read(field[i], value[i], reader);
    }
    static Value Write(std::vector<T>& field) { return detail::WriteItems(field); }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const Cloner& cloner) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i) CopyField(to[i], from[i], cloner);
    }
};

// Its items have no addresses.
template <>
struct Codec<std::vector<bool>> {
    static void Read(std::vector<bool>& field, const Value& value, Reader& reader) {
        reader.Expect(value.IsList(), value, "a list");
        field.clear();
        for (const Value& item : value.Items()) {
            // An item that isn't a bool still takes its place as false when the reader doesn't
            // throw, so the items after it keep their positions.
            field.push_back(reader.Expect(item.IsBool(), item, "true or false") && item.AsBool());
        }
    }
    static Value Write(std::vector<bool>& field) { return Value::List(field.cbegin(), field.cend()); }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& field, const Value& value, Reader& reader) {
        // Three items for an array of two are reported, and neither element changes. Null also
        // leaves the array as it is, but without a report.
        if (!reader.Expect(value.Items().size() == Size, value, "a list of " + std::to_string(Size))) return;
        for (size_t i = 0; i < Size; ++i) Codec<T>::Read(field[i], value[i], reader);
    }
    static Value Write(std::array<T, Size>& field) { return detail::WriteItems(field); }
    static void Copy(std::array<T, Size>& to, std::array<T, Size>& from, const Cloner& cloner) {
        for (size_t i = 0; i < Size; ++i) CopyField(to[i], from[i], cloner);
    }
};

template <class T>
struct Codec<std::set<T>> {
    static void Read(std::set<T>& field, const Value& value, Reader& reader) {
        // Items can't be changed once they are in a set, so they are read into a list first.
        // Duplicates then fall together: 3, 1, 3 gives a set of 1 and 3.
        std::vector<T> items;
        Codec<std::vector<T>>::Read(items, value, reader);
        field = {items.begin(), items.end()};
    }
    static Value Write(std::set<T>& field) { return detail::WriteItems(field); }
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> : detail::MapCodec<OrderedMap<Key, Mapped>, Key, Mapped> {};

template <class Key, class Mapped>
struct Codec<std::map<Key, Mapped>> : detail::MapCodec<std::map<Key, Mapped>, Key, Mapped> {};

} // namespace engine
