// Searches, random picks, removals and groupings over any sequence. What finds nothing gives a default-made item.
//
// Getters and predicates may be member pointers. For the rest, see <algorithm>.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"

namespace ListExt {

template <class Items>
using ItemOf = std::ranges::range_value_t<Items>;
template <class Items, class Getter>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Getter&, const ItemOf<Items>&>>;

// Searching

// `wanted` is an item or a predicate. -1 when there is no match.
template <class Items, class Wanted>
int IndexOf(const Items& items, const Wanted& wanted) {
    int index = 0;
    for (const auto& item : items) {
        if constexpr (std::is_invocable_v<const Wanted&, decltype(item)>) {
            if (std::invoke(wanted, item)) return index;
        } else {
            if (item == wanted) return index;
        }
        ++index;
    }
    return -1;
}

// `wanted` is an item or a predicate.
template <class Items, class Wanted>
bool Contains(const Items& items, const Wanted& wanted) {
    return ListExt::IndexOf(items, wanted) >= 0;
}

template <class Items, class Predicate>
ItemOf<Items> Find(const Items& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::ranges::end(items) ? ItemOf<Items>{} : *found;
}

template <class Items, class Predicate>
std::vector<ItemOf<Items>> FindAll(const Items& items, Predicate matches,
                                   int maxAmount = std::numeric_limits<int>::max()) {
    std::vector<ItemOf<Items>> found;
    for (const auto& item : items) {
        if (Count(found) >= maxAmount) break;
        if (std::invoke(matches, item)) found.push_back(item);
    }
    return found;
}

namespace detail {

template <class Items, class Getter, class Key, class Beats>
ItemOf<Items> Best(const Items& items, Getter getter, Key bestKey, Beats beats) {
    ItemOf<Items> best{};
    for (const auto& item : items) {
        Key key = std::invoke(getter, item);
        if (!beats(key, bestKey)) continue;
        best = item;
        bestKey = std::move(key);
    }
    return best;
}

template <class T>
void RequireItems(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("List is empty!");
}

// The item goes by equality, so an equal one before it goes in its place.
template <class T>
T TakeEqual(std::vector<T>& list, size_t index) {
    T taken = list[index];
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(index);
    if constexpr (std::equality_comparable<T>) {
        list.erase(std::find(list.begin(), place, taken));
    } else {
        list.erase(place);
    }
    return taken;
}

} // namespace detail

// The first item with the largest key above `floor`. A key that is no number needs the floor given.
template <class Items, class Getter, class Key = KeyOf<Items, Getter>>
ItemOf<Items> MaxBy(const Items& items, Getter getter,
                    std::type_identity_t<Key> floor = std::numeric_limits<Key>::lowest()) {
    return detail::Best(items, getter, floor, std::greater{});
}

// The first item with the smallest key below `ceiling`.
template <class Items, class Getter, class Key = KeyOf<Items, Getter>>
ItemOf<Items> MinBy(const Items& items, Getter getter,
                    std::type_identity_t<Key> ceiling = std::numeric_limits<Key>::max()) {
    return detail::Best(items, getter, ceiling, std::less{});
}

// Changing

template <class T, std::invocable Creator>
void Fill(std::vector<T>& list, int amount, Creator creator) {
    list.clear();
    while (Count(list) < amount) list.push_back(creator());
}

// False, adding nothing, when the list has the item already.
template <class T>
bool AddUnique(std::vector<T>& list, std::type_identity_t<T> item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(std::move(item));
    return true;
}

// Does nothing for an index outside the list.
template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> item, int index) {
    if (index >= 0 && index < Count(list)) list[static_cast<size_t>(index)] = std::move(item);
}

// These three throw on an empty list. Pop and PopRandom remove the first item that equals the one they give.
template <class T>
T Shift(std::vector<T>& list) {
    detail::RequireItems(list);
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class T>
T Pop(std::vector<T>& list) {
    detail::RequireItems(list);
    return detail::TakeEqual(list, list.size() - 1);
}

template <class T>
T PopRandom(std::vector<T>& list) {
    if (list.size() <= 1) return Pop(list);
    return detail::TakeEqual(list, engine::Random::Rules().Index(list.size()));
}

// Pop, for a list that may be empty.
template <class T>
T RemoveLast(std::vector<T>& list) {
    return list.empty() ? T{} : Pop(list);
}

// Removes and gives the first match. `wanted` is an item or a predicate.
template <class T, class Wanted>
T Remove(std::vector<T>& list, const Wanted& wanted) {
    const int index = ListExt::IndexOf(list, wanted);
    if (index < 0) return T{};
    T removed = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return removed;
}

// Gives the removed items.
template <class T, std::predicate<const T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate matches) {
    const auto matching = std::ranges::stable_partition(list, std::not_fn(matches));
    std::vector<T> removed(std::move_iterator(matching.begin()), std::move_iterator(matching.end()));
    list.erase(matching.begin(), matching.end());
    return removed;
}

// Gives the number removed.
template <class T>
int RemoveAll(std::vector<T>& list, std::type_identity_t<std::vector<T>> subList) {
    return static_cast<int>(std::erase_if(list, [&](const T& item) { return ListExt::Contains(subList, item); }));
}

template <class T, class Getter>
void SortAsc(std::vector<T>& list, Getter getter) {
    std::ranges::stable_sort(list, std::less{}, getter);
}

template <class T, class Getter>
void SortDesc(std::vector<T>& list, Getter getter) {
    std::ranges::stable_sort(list, std::greater{}, getter);
}

// Random picks, from the rules' stream unless told otherwise

// From the front: each place in turn takes an item drawn from itself to the end.
template <class Items>
void Shuffle(Items& items, engine::RandomStream& random = engine::Random::Rules()) {
    random.ShuffleForward(items);
}

template <class Items>
ItemOf<Items> Random(const Items& items) {
    const size_t size = std::size(items);
    if (size == 0) return {};
    return *std::ranges::next(std::ranges::begin(items),
                              size == 1 ? 0 : static_cast<std::ptrdiff_t>(engine::Random::Rules().Index(size)));
}

template <class Items>
std::vector<ItemOf<Items>> Without(const Items& items, const std::vector<ItemOf<Items>>& excepts) {
    return ListExt::FindAll(items, [&](const auto& item) { return !ListExt::Contains(excepts, item); });
}

namespace detail {

// An item drawn over every place, and drawn again while it is one of the exceptions: a pick takes as many draws from
// the rules' stream as that takes. Nothing is drawn when no item is left to pick.
template <class Items>
ItemOf<Items> RandomBesides(const Items& items, const std::vector<ItemOf<Items>>& excepts) {
    const size_t size = std::size(items);
    if (size <= 1) return ListExt::Random(items);
    if (ListExt::Without(items, excepts).empty()) return {};
    for (;;) {
        const ItemOf<Items>& item = *std::ranges::next(
            std::ranges::begin(items), static_cast<std::ptrdiff_t>(engine::Random::Rules().Index(size)));
        if (!ListExt::Contains(excepts, item)) return item;
    }
}

} // namespace detail

// Nothing is picked when there are as many exceptions as items, whatever they are; but a lone item is when the first
// exception is a null pointer, as "anything but the last pick" passes before there is one.
template <class Items>
ItemOf<Items> Random(const Items& items, const std::vector<ItemOf<Items>>& excepts) {
    if constexpr (std::is_convertible_v<std::nullptr_t, ItemOf<Items>> &&
                  std::is_constructible_v<bool, ItemOf<Items>>) {
        if (std::size(items) == 1 && !excepts.empty() && !excepts.front()) return ListExt::Random(items);
    }
    if (excepts.size() >= std::size(items)) return {};
    return detail::RandomBesides(items, excepts);
}

// `amount` items in the order drawn; all of them, in their own order, when there are no more than that.
template <class Items>
std::vector<ItemOf<Items>> RandomMany(const Items& items, int amount) {
    std::vector<ItemOf<Items>> pool(std::ranges::begin(items), std::ranges::end(items));
    if (amount >= Count(pool)) return pool;
    std::vector<ItemOf<Items>> picks;
    Fill(picks, amount, [&] { return PopRandom(pool); });
    return picks;
}

template <class Items>
std::vector<ItemOf<Items>> RandomMany(const Items& items, int amount, const std::vector<ItemOf<Items>>& excepts) {
    return ListExt::RandomMany(ListExt::Without(items, excepts), amount);
}

// Neighbours and slices

// The first item follows one that isn't in the list.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const auto next = static_cast<size_t>(ListExt::IndexOf(list, from) + 1);
    if (next < list.size()) return list[next];
    return loop ? list.at(0) : T{};
}

// Throws when `from` isn't in the list.
template <class T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const int index = ListExt::IndexOf(list, from);
    if (index == 0) return loop ? list.back() : T{};
    return list.at(static_cast<size_t>(index - 1));
}

// The key of the item after the one whose key is `from`. Without `loop`, the last item follows itself.
template <class T, std::invocable<const T&> Getter, class Key = KeyOf<std::vector<T>, Getter>>
Key Next(const std::vector<T>& list, const std::type_identity_t<Key>& from, Getter getter, bool loop = true) {
    int next = ListExt::IndexOf(list, [&](const T& item) { return std::invoke(getter, item) == from; }) + 1;
    if (next == Count(list)) next = loop ? 0 : next - 1;
    return std::invoke(getter, list.at(static_cast<size_t>(next)));
}

// With `allowLoop` it goes on at the start, taking each item once at most.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
    std::vector<T> slice;
    if (fromIdx >= Count(list) || amount <= 0) return slice;
    if (fromIdx < 0) throw std::out_of_range("A slice can't start before its list");
    const int length = std::min(amount, allowLoop ? Count(list) : Count(list) - fromIdx);
    for (int i = 0; i < length; ++i) slice.push_back(list[static_cast<size_t>(fromIdx + i) % list.size()]);
    return slice;
}

// Transforms. The maps keep their keys in the order first seen.

// The getter takes an item, or an item and its position.
template <class Items, class Getter>
auto Map(const Items& items, Getter getter) {
    if constexpr (std::is_invocable_v<Getter&, const ItemOf<Items>&>) {
        std::vector<KeyOf<Items, Getter>> results;
        for (const auto& item : items) results.push_back(std::invoke(getter, item));
        return results;
    } else {
        int position = 0;
        return ListExt::Map(items, [&](const ItemOf<Items>& item) { return getter(item, position++); });
    }
}

// A repeated key holds the last of its items.
template <class Items, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const Items& items, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    OrderedMap<KeyOf<Items, KeyGetter>, KeyOf<Items, ValueGetter>> map;
    for (const auto& item : items) {
        auto& slot = map[std::invoke(keyGetter, item)];
        slot = std::invoke(valueGetter, item);
    }
    return map;
}

template <class Items, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const Items& items, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    OrderedMap<KeyOf<Items, KeyGetter>, std::vector<KeyOf<Items, ValueGetter>>> groups;
    for (const auto& item : items) groups[std::invoke(keyGetter, item)].push_back(std::invoke(valueGetter, item));
    return groups;
}

template <class Items, class KeyGetter>
auto ToMapCount(const Items& items, KeyGetter keyGetter) {
    OrderedMap<KeyOf<Items, KeyGetter>, int> counts;
    for (const auto& item : items) ++counts[std::invoke(keyGetter, item)];
    return counts;
}

} // namespace ListExt
