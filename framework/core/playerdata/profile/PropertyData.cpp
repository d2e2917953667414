/*
 * Reads and writes the values of stats and attributes, and lets SetValue replace an attribute's
 * value only with one of the type it already holds.
 */
#include "framework/core/playerdata/profile/PropertyData.h"

#include <stdexcept>

#include "engine/content/Fields.h"

void StatData::Describe(Fields& f) {
    f.Optional("value", value);
}

void SafeStatData::Describe(Fields& f) {
    f.Optional("value", value);
}

namespace zelto {

AttributeData::AttributeData(AttributeValue initValue) : value(std::move(initValue)) {
    // Type() reads the member, which is already set here; initValue has been moved from.
    if (Type() == AttributeType::GameObject) throw std::invalid_argument("initValue only Sprite and String type");
}

void AttributeData::Describe(Fields& f) {
    value.Describe(f);
}

void AttributeData::SetValue(std::string text) {
    if (Type() != AttributeType::String) throw std::invalid_argument("SetValue for string type only");
    value.SetValue(std::move(text));
}

void AttributeData::SetValue(Sprite sprite) {
    if (Type() != AttributeType::Sprite) throw std::invalid_argument("SetValue for Sprite type only");
    value.SetValue(std::move(sprite));
}

} // namespace zelto
