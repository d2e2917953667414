// A choice among texts, the property that offers it, and the choice made on one item.
#pragma once

#include "framework/core/definitions/properties/Property.h"

namespace zelto {

struct EnumDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    std::vector<std::string> stringList;
    int colWidth = DefaultColWidth;
};

struct EnumPropertyDefinition : Property {
    using Property::Property;
    void Describe(Fields& f) override;
    const EnumDefinition* Definition() const;

    int definitionId = 0;
    bool savable = false;
    bool distinct = false;
};

struct EnumDetail {
    EnumDetail() = default;
    // Takes the first choice, and throws when there is none.
    explicit EnumDetail(const EnumPropertyDefinition& property);

    void Describe(Fields& f);
    const EnumDefinition* Definition() const;
    std::string ToString() const { return name; }

    int id = 0;
    std::string name; // the chosen text
    int definitionId = 0;
    bool distinct = false;
};

} // namespace zelto
