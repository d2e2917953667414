/*
 * Keeps two forms of one property table in step: a typed list for each kind, which Describe
 * stores, and a single list of rows for editing. Loading fills the rows from the lists, and
 * storing fills the lists from the rows. The finders search the typed lists, so they don't see an
 * edited row until OnBeforeStore has run.
 */
#include "framework/core/definitions/properties/BaseObjectDefinition.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

template <class Visit>
void BaseObjectDefinition::ForEachList(Visit visit) {
    visit(stats);
    visit(attributes);
    visit(refs);
    visit(assetRefs);
    visit(enums);
    visit(times);
}

void BaseObjectDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("stats", stats);
    f.Optional("attributes", attributes);
    f.Optional("assetRefs", assetRefs);
    f.Optional("refs", refs);
    f.Optional("enums", enums);
    f.Optional("times", times);
}

// Each pass takes the rows of one kind, so order survives within a kind but not between kinds:
// rows of stat A, attribute B and stat C come back from DoDeserialize as A, C, B.
void BaseObjectDefinition::OnBeforeStore() {
    ForEachList([this]<class Kind>(std::vector<Kind>& properties) {
        properties.clear();
        for (const PropertyDefinition& row : propertyDefinitions) {
            if (const auto* property = std::get_if<Kind>(&row.definition)) properties.push_back(*property);
        }
    });
}

// Ids must be unique only within a kind: a stat 3 and an attribute 3 don't clash, as each list is
// checked by itself.
void BaseObjectDefinition::Validate(Problems& problems) {
    ForEachList([&](const auto& properties) { ReportDuplicateIds(properties, problems); });
}

void BaseObjectDefinition::DoDeserialize() {
    // Without this, a second call would double the rows.
    propertyDefinitions.clear();
    ForEachList([this](const auto& properties) {
        for (const auto& property : properties) propertyDefinitions.emplace_back(property);
    });
}

const StatDefinition* BaseObjectDefinition::FindStat(int statId) const {
    return FindById(stats, statId);
}

const StatDefinition* BaseObjectDefinition::FindStat(std::string_view statName) const {
    return FindByName(stats, statName);
}

const AttributeDefinition* BaseObjectDefinition::FindAttribute(int attributeId) const {
    return FindById(attributes, attributeId);
}

const AttributeDefinition* BaseObjectDefinition::FindAttribute(std::string_view attributeName) const {
    return FindByName(attributes, attributeName);
}

const ReferenceDefinition* BaseObjectDefinition::FindRef(int refId) const {
    return FindById(refs, refId);
}

const ReferenceDefinition* BaseObjectDefinition::FindRef(std::string_view refName) const {
    return FindByName(refs, refName);
}

const EnumPropertyDefinition* BaseObjectDefinition::FindEnum(int enumId) const {
    return FindById(enums, enumId);
}

const EnumPropertyDefinition* BaseObjectDefinition::FindEnum(std::string_view enumName) const {
    return FindByName(enums, enumName);
}

const SynchronizableTimeDefinition* BaseObjectDefinition::FindTime(int timeId) const {
    return FindById(times, timeId);
}

const SynchronizableTimeDefinition* BaseObjectDefinition::FindTime(std::string_view timeName) const {
    return FindByName(times, timeName);
}

} // namespace zelto
