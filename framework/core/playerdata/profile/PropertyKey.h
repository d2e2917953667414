// Names one of the player's stats or attributes, by id or by name. For parameters only: it doesn't own the name.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>

namespace zelto {

struct PropertyKey {
    template <std::convertible_to<int> Id>
    PropertyKey(const Id& id) : id(static_cast<int>(id)) {}
    template <std::convertible_to<std::string_view> Name>
    PropertyKey(const Name& name) : name(name) {}

    template <class Property>
    bool Matches(const Property& property) const {
        return id ? property.id == *id : property.name == name;
    }

    std::optional<int> id;
    std::string_view name;
};

} // namespace zelto
