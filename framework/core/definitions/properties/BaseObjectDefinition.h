// A definition with a table of typed properties: a kind of item, or the player.
#pragma once

#include "framework/core/definitions/properties/PropertyDefinition.h"

namespace zelto {

struct BaseObjectDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    void Describe(Fields& f) override;
    void OnAfterLoad() override { DoDeserialize(); }
    // Rebuilds the typed lists from the rows.
    void OnBeforeStore() override;
    void Validate(Problems& problems) override;
    // Rebuilds the rows from the typed lists.
    void DoDeserialize();

    const StatDefinition* FindStat(int statId) const;
    const StatDefinition* FindStat(std::string_view statName) const;
    const AttributeDefinition* FindAttribute(int attributeId) const;
    const AttributeDefinition* FindAttribute(std::string_view attributeName) const;
    const ReferenceDefinition* FindRef(int refId) const;
    const ReferenceDefinition* FindRef(std::string_view refName) const;
    const EnumPropertyDefinition* FindEnum(int enumId) const;
    const EnumPropertyDefinition* FindEnum(std::string_view enumName) const;
    const SynchronizableTimeDefinition* FindTime(int timeId) const;
    const SynchronizableTimeDefinition* FindTime(std::string_view timeName) const;

    std::vector<StatDefinition> stats;
    std::vector<AttributeDefinition> attributes;
    std::vector<AssetReferenceDefinition> assetRefs;
    std::vector<ReferenceDefinition> refs;
    std::vector<EnumPropertyDefinition> enums;
    std::vector<SynchronizableTimeDefinition> times;
    // The authoring table's rows, which are not stored.
    std::vector<PropertyDefinition> propertyDefinitions;

private:
    // In the table's order.
    template <class Visit>
    void ForEachList(Visit visit);
};

} // namespace zelto
