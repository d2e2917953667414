// The ids by which content points at a wheel and at one of its prizes.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using SpinId = TypedId<struct SpinIdTag>;

// Content writes it as a map of both ids.
struct SpinItemId {
    constexpr SpinItemId(int itemId = NoId) : id(itemId) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f) {
        f.Optional("spinId", spinId);
        f.Optional("id", id);
    }
    std::string ToString() const { return std::to_string(id); }

    int spinId = NoId;
    int id;
};

} // namespace zelto
