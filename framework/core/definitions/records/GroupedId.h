// Ids of a record inside a group, such as a quest of a quest group. They convert to and from the id.
#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

// Content writes it as a map of both ids.
template <class Catalogue>
struct GroupedId {
    constexpr GroupedId() = default;
    constexpr GroupedId(int id) : id(id) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f) {
        f.Optional("groupId", groupId);
        f.Optional("id", id);
    }
    std::string ToString() const { return std::to_string(id); }

    int groupId = NoId;
    int id = NoId;
};

} // namespace zelto
