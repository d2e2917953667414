// The value of an attribute: a text, a picture or a template.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace zelto {

enum class AttributeType { String, Sprite, GameObject };

class AttributeValue {
public:
    AttributeValue() = default;
    AttributeValue(std::string text) : text(std::move(text)) {}
    AttributeValue(const char* text) : text(text) {}
    AttributeValue(Sprite sprite) : type(AttributeType::Sprite), sprite(std::move(sprite)) {}
    AttributeValue(Template<> prefab) : type(AttributeType::GameObject), prefab(std::move(prefab)) {}

    void Describe(Fields& f);
    AttributeType Type() const { return type; }

    // Empty for a value of another type.
    const std::string& AsString() const { return text; }
    const Sprite& AsSprite() const { return sprite; }
    const Template<>& AsPrefab() const { return prefab; }

    // These throw InvalidCastError for a value of another type.
    explicit operator std::string() const;
    explicit operator Sprite() const;
    explicit operator Template<>() const;
    void SetValue(std::string newText);
    void SetValue(Sprite newSprite);
    void SetValue(Template<> newPrefab);

private:
    void Require(AttributeType required, std::string_view wanted) const;

    AttributeType type = AttributeType::String;
    std::string text;
    Sprite sprite;
    Template<> prefab;
};

} // namespace zelto
