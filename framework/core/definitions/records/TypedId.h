// Ids that say which catalogue they belong to. They convert to and from int, but not into one another.
#pragma once

#include <string>

#include "engine/content/Codec.h"
#include "engine/content/Record.h"

namespace zelto {

template <class Catalogue>
struct TypedId {
    constexpr TypedId() = default;
    constexpr TypedId(int id) : id(id) {}
    constexpr operator int() const { return id; }

    std::string ToString() const { return std::to_string(id); }
    friend int format_as(TypedId typed) { return typed.id; }

    int id = 0;
};

using CurrencyId = TypedId<struct CurrencyIdTag>;
using ItemDefinitionId = TypedId<struct ItemDefinitionIdTag>;
using ItemRandomId = TypedId<struct ItemRandomIdTag>;
using ChestId = TypedId<struct ChestIdTag>;
using LocationId = TypedId<struct LocationIdTag>;
using NavigationId = TypedId<struct NavigationIdTag>;
using NavigationPathId = TypedId<struct NavigationPathIdTag>;
using UserStatId = TypedId<struct UserStatIdTag>;
using UserAttributeId = TypedId<struct UserAttributeIdTag>;
using FeatureId = TypedId<struct FeatureIdTag>;
using IAPGroupId = TypedId<struct IAPGroupIdTag>;

// Content writes it as a map of both ids.
struct ItemId {
    constexpr ItemId() = default;
    constexpr ItemId(int id) : definitionId(-1), id(id) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f);
    std::string ToString() const { return std::to_string(id); }

    int definitionId = 0;
    int id = 0;
};

// Content writes it as a map of both ids.
struct IAPPackageId {
    constexpr IAPPackageId() = default;
    constexpr IAPPackageId(int id) : groupId(-1), id(id) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f);
    std::string ToString() const { return std::to_string(id); }

    int groupId = 0;
    int id = 0;
};

} // namespace zelto

template <class Catalogue>
struct engine::Codec<zelto::TypedId<Catalogue>> {
    static void Read(zelto::TypedId<Catalogue>& field, const Value& value, Reader& reader) {
        if (reader.Expect(value.IsInteger(), value, "an id")) field = value.AsInt();
    }
    static Value Write(zelto::TypedId<Catalogue> field) { return field.id; }
};
