// Lazily filled tables, and new maps made from old ones.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/OrderedMap.h"

namespace DictionaryExt {

// The creator takes the key or nothing, and runs only for a missing key. Without a creator, write `map[key]`.
template <class K, class V, class Creator>
V& GetOrCreate(OrderedMap<K, V>& map, const std::type_identity_t<K>& key, Creator creator) {
    if (V* stored = map.Find(key)) return *stored;
    // The creator runs before the entry is made, so that it may throw or add entries of its own.
    if constexpr (std::is_invocable_v<Creator&, const K&>) {
        return map[key] = creator(key);
    } else {
        return map[key] = creator();
    }
}

template <class K, class V, class Selector>
OrderedMap<K, V> Filter(const OrderedMap<K, V>& map, Selector keepsKey) {
    OrderedMap<K, V> kept;
    for (const auto& [key, value] : map) {
        if (std::invoke(keepsKey, key)) kept.AddNew(key, value);
    }
    return kept;
}

// Of keys that convert to one, the last wins.
template <class K, class V, class KeyConverter, class ValueConverter>
auto Convert(const OrderedMap<K, V>& map, KeyConverter keyConverter, ValueConverter valueConverter) {
    using NewKey = std::remove_cvref_t<std::invoke_result_t<KeyConverter&, const K&>>;
    using NewValue = std::remove_cvref_t<std::invoke_result_t<ValueConverter&, const V&>>;
    OrderedMap<NewKey, NewValue> converted;
    for (const auto& [key, value] : map) {
        NewValue& slot = converted[std::invoke(keyConverter, key)];
        slot = std::invoke(valueConverter, value);
    }
    return converted;
}

template <class K, class V, class Converter>
auto ConvertValue(const OrderedMap<K, V>& map, Converter converter) {
    return Convert(map, std::identity{}, converter);
}

} // namespace DictionaryExt
