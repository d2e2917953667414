// A number that the player or an item has, and its value on one item.
#pragma once

#include "framework/core/definitions/properties/Property.h"
#include "framework/core/definitions/properties/StatValue.h"

enum class StatProgressType { Passive, Active };
enum class StatProgressLoopType { Restart, Incremental };

struct StatDefinition : zelto::StoredProperty {
    using StoredProperty::StoredProperty;
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    StatValueType type = StatValueType::Int;
    zelto::StatValue initValue;
    bool safe = false; // kept in the profile's integer store
    bool layer = false;
    bool progress = false;
    StatProgressType progressType = StatProgressType::Passive; // of a new track over this stat
    bool lockContent = false;
    bool savable = false;  // stored in each of the player's items
    bool distinct = false; // tells items of one detail apart
};

struct StatDetail {
    StatDetail() = default;
    explicit StatDetail(std::string name) : name(std::move(name)) {}
    explicit StatDetail(const StatDefinition& definition);

    void Describe(Fields& f);
    std::string ToString() const { return name; }

    int id = 0;
    std::string name;
    zelto::StatValue value;
    bool distinct = false;
};
