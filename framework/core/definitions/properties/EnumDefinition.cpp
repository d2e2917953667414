/*
 * Ties an enumeration property and the choice made on one item to a shared list of texts, found by
 * definitionId in the game definitions at each call. A detail keeps the chosen text itself, not
 * its position in the list.
 */
#include "framework/core/definitions/properties/EnumDefinition.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"

namespace zelto {

void EnumDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("stringList", stringList);
    f.Optional("colWidth", colWidth);
}

void EnumPropertyDefinition::Describe(Fields& f) {
    Property::Describe(f);
    f.Optional("definitionId", definitionId);
    f.Optional("savable", savable);
    f.Optional("distinct", distinct);
}

const EnumDefinition* EnumPropertyDefinition::Definition() const {
    return GameDefinitionAsset::Ins()->FindEnum(definitionId);
}

// With the choices Red and Blue, name becomes Red; the property's own name appears only in the
// error. An unknown definitionId and an empty list throw alike.
EnumDetail::EnumDetail(const EnumPropertyDefinition& property) : id(property.id), definitionId(property.definitionId) {
    const EnumDefinition* choices = property.Definition();
    if (!choices || choices->stringList.empty()) throw std::invalid_argument(property.name + " has no choices");
    name = choices->stringList.front();
}

void EnumDetail::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("definitionId", definitionId);
    f.Optional("distinct", distinct);
}

const EnumDefinition* EnumDetail::Definition() const {
    return GameDefinitionAsset::Ins()->FindEnum(definitionId);
}

} // namespace zelto
