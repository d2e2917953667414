// The filters that the authoring tables keep with item definitions and random tables.
#pragma once

#include "framework/core/definitions/properties/EnumDefinition.h"
#include "framework/core/definitions/properties/StatDefinition.h"
#include "framework/core/definitions/records/Comparison.h"

namespace zelto {

struct ItemDetail;

struct StatFilter {
    StatFilter() = default;
    explicit StatFilter(std::string name) : name(std::move(name)) {}

    void Describe(Fields& f);
    // Only integers can be put in order: a float throws there.
    bool Satify(const StatDetail& stat) const;

    std::string name;
    CompareFunc type = CompareFunc::None;
    StatValue value;
};

enum class MatchType { Or, Must };

struct EnumFilter {
    EnumFilter() = default;
    explicit EnumFilter(const EnumPropertyDefinition& property)
        : id(property.id), definitionId(property.definitionId) {}

    void Describe(Fields& f);

    int id = 0;
    int definitionId = 0;
    std::string value;
    MatchType matchType = MatchType::Or;
};

// Of two filters with one name or id, the later is the one that is found.
struct ItemFilter {
    ItemFilter() = default;
    explicit ItemFilter(int itemDefininitionId) : itemDefininitionId(itemDefininitionId) {}

    void Describe(Fields& f);

    void AddStatFilter(StatFilter filter) { statFilters.push_back(std::move(filter)); }
    void RemoveStatFilter(std::string_view name);
    const StatFilter* TryGetStatFilter(std::string_view name) const;
    // Throws when there is none.
    const StatFilter& GetStatFilter(std::string_view name) const;

    void AddEnumFilter(EnumFilter filter) { enumFilters.push_back(std::move(filter)); }
    void RemoveEnumFilter(int id);
    const EnumFilter* TryGetEnumFilter(int enumId) const;
    // Throws when there is none.
    const EnumFilter& GetEnumFilter(int enumId) const;

    std::vector<StatFilter> statFilters;
    std::vector<EnumFilter> enumFilters;
    std::string searchName;
    int itemDefininitionId = NoId;
    bool show = false;
};

} // namespace zelto
