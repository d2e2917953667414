/*
 * Keeps stat filters by name and enumeration filters by id, and tests a stat against one
 * condition. Lookups, throwing getters and removals all go through FindLast, so they agree on
 * which of two duplicates is meant. The pointers handed out lead into the vectors and last only
 * until a filter is added or removed.
 */
#include "framework/core/definitions/items/ItemFilter.h"

#include "engine/content/Fields.h"

namespace zelto {
namespace {

template <class Filter, class Member, class Key>
const Filter* FindLast(const std::vector<Filter>& filters, Member member, const Key& key) {
    // Searching from the back makes the later duplicate win; a miss becomes null.
    const auto found = std::ranges::find(filters.rbegin(), filters.rend(), key, member);
    return found == filters.rend() ? nullptr : &*found;
}

template <class Filter>
void Erase(std::vector<Filter>& filters, const Filter* filter) {
    // The distance from data() is the index, so the pointer must come from this same vector. With
    // A, B, A, removing A erases index 2, and the next lookup of A finds index 0. Null, from a
    // failed lookup, removes nothing.
    if (filter) filters.erase(filters.begin() + (filter - filters.data()));
}

template <class Filter>
const Filter& Existing(const Filter* filter) {
    if (!filter) throw std::out_of_range("There is no such filter");
    return *filter;
}

} // namespace

void StatFilter::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("type", type);
    f.Optional("value", value);
}

// The name isn't compared, so the caller must pass the stat that the filter is for.
bool StatFilter::Satify(const StatDetail& stat) const {
    switch (type) {
        case CompareFunc::None:
            return true;
        case CompareFunc::Equal:
            return stat.value == value;
        case CompareFunc::NotEqual:
            return stat.value != value;
        default:
            // Orderings are compared as ints, while the two equality cases compare the StatValue
            // itself.
            return ComparableValueInt{.compareType = type, .value = int(value)}.Compare(int(stat.value));
    }
}

void EnumFilter::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("definitionId", definitionId);
    f.Optional("value", value);
    f.Optional("matchType", matchType);
}

void ItemFilter::Describe(Fields& f) {
    f.Optional("statFilters", statFilters);
    f.Optional("enumFilters", enumFilters);
    f.Optional("searchName", searchName);
    f.Optional("itemDefininitionId", itemDefininitionId);
    f.Optional("show", show);
}

void ItemFilter::RemoveStatFilter(std::string_view name) {
    Erase(statFilters, TryGetStatFilter(name));
}

const StatFilter* ItemFilter::TryGetStatFilter(std::string_view name) const {
    return FindLast(statFilters, &StatFilter::name, name);
}

const StatFilter& ItemFilter::GetStatFilter(std::string_view name) const {
    return Existing(TryGetStatFilter(name));
}

void ItemFilter::RemoveEnumFilter(int id) {
    Erase(enumFilters, TryGetEnumFilter(id));
}

const EnumFilter* ItemFilter::TryGetEnumFilter(int enumId) const {
    return FindLast(enumFilters, &EnumFilter::id, enumId);
}

const EnumFilter& ItemFilter::GetEnumFilter(int enumId) const {
    return Existing(TryGetEnumFilter(enumId));
}

} // namespace zelto
