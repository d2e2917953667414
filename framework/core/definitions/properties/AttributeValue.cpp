/*
 * Guards a value that keeps a slot for each of its three kinds and a tag telling which one counts.
 * Casts and SetValue call Require first, so a mismatch throws before anything is read or changed.
 */
#include "framework/core/definitions/properties/AttributeValue.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/properties/StatValue.h"

namespace zelto {

void AttributeValue::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("text", text);
    f.Optional("sprite", sprite);
    f.Optional("prefab", prefab);
}

AttributeValue::operator std::string() const {
    Require(AttributeType::String, "a string");
    return text;
}

AttributeValue::operator Sprite() const {
    Require(AttributeType::Sprite, "a sprite");
    return sprite;
}

AttributeValue::operator Template<>() const {
    Require(AttributeType::GameObject, "a prefab");
    return prefab;
}

// Replaces the text but never the type. On a value that holds a sprite this throws and leaves the
// sprite as it was.
void AttributeValue::SetValue(std::string newText) {
    Require(AttributeType::String, "a string");
    text = std::move(newText);
}

void AttributeValue::SetValue(Sprite newSprite) {
    Require(AttributeType::Sprite, "a Sprite");
    sprite = std::move(newSprite);
}

void AttributeValue::SetValue(Template<> newPrefab) {
    Require(AttributeType::GameObject, "a GameObject");
    prefab = std::move(newPrefab);
}

void AttributeValue::Require(AttributeType required, std::string_view wanted) const {
    if (type != required) throw InvalidCastError("AttributeValue", wanted, EnumName(type));
}

} // namespace zelto
