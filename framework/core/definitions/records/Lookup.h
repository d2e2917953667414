// Scans of a catalogue's lists, which hold records or pointers to them. A miss is null.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentCheck.h"

namespace zelto {

namespace lookup {

template <class Entry>
const auto* Address(const Entry& entry) {
    // An entry that can be dereferenced, such as a raw or shared pointer, gives the address of its
    // target, and a plain record gives its own. Lists of pointers must hold no nulls, because the
    // entry is dereferenced without a check.
    if constexpr (requires { *entry; }) {
        return &*entry;
    } else {
        return &entry;
    }
}

// `const T*` for a list of T and for a list of shared_ptr<T> alike.
template <class Entry>
using Pointer = decltype(Address(std::declval<const Entry&>()));

} // namespace lookup

// The first record whose field has that value: FindBy(levels, &BattlePassLevel::level, 7).
template <class Entry, class Member, class Wanted>
lookup::Pointer<Entry> FindBy(const std::vector<Entry>& records, Member member, const Wanted& wanted) {
    // The entry is taken by reference because its address is returned; the address of a copy would
    // dangle.
    for (const Entry& entry : records) {
        if (lookup::Address(entry)->*member == wanted) return lookup::Address(entry);
    }
    return nullptr;
}

template <class Entry>
lookup::Pointer<Entry> FindById(const std::vector<Entry>& records, int id) {
    // The first match wins, so with ids 3, 5, 5 the third record can't be reached by id.
    return FindBy(records, &std::remove_pointer_t<lookup::Pointer<Entry>>::id, id);
}

template <class Entry>
lookup::Pointer<Entry> FindByName(const std::vector<Entry>& records, std::string_view name) {
    // The match is exact, letter case included.
    return FindBy(records, &std::remove_pointer_t<lookup::Pointer<Entry>>::name, name);
}

// The last record in list order whose `requireValue` is at most `value`.
template <class Entry>
lookup::Pointer<Entry> FindLastReached(const std::vector<Entry>& records, int value) {
    // Scanning from the back gives the highest step reached only if the list ascends by
    // `requireValue`. With steps 0, 100 and 300, a value of 250 skips 300 and returns 100; a value
    // of -1 returns null.
    for (auto entry = records.rbegin(); entry != records.rend(); ++entry) {
        if (lookup::Address(*entry)->requireValue <= value) return lookup::Address(*entry);
    }
    return nullptr;
}

template <class Entry, class Predicate>
std::vector<lookup::Pointer<Entry>> PointersWhere(const std::vector<Entry>& records, Predicate matches) {
    std::vector<lookup::Pointer<Entry>> found;
    for (const Entry& entry : records) {
        // For lists of plain records the pointers lead into `records`, so they last only until
        // that list is changed or destroyed.
        if (matches(*lookup::Address(entry))) found.push_back(lookup::Address(entry));
    }
    return found;
}

template <class Entry>
std::vector<lookup::Pointer<Entry>> PointersTo(const std::vector<Entry>& records) {
    return PointersWhere(records, [](const auto&) { return true; });
}

template <class Entry>
void ReportDuplicateIds(const std::vector<Entry>& records, Problems& problems) {
    std::set<int> seen;
    for (const auto* record : PointersTo(records)) {
        // `second` is true the first time an id is seen, so the first holder isn't reported: ids
        // 4, 4, 4 give two problems.
        if (seen.insert(record->id).second) continue;
        problems.Add("'" + record->name + "' repeats the id " + std::to_string(record->id));
    }
}

} // namespace zelto
