// The base of records without an id that are copied the way BaseData is.
#pragma once

#include <concepts>

namespace zelto {

struct Cloneable {
    template <std::derived_from<Cloneable> T>
    friend T Clone(const T& record) {
        return record;
    }
};

} // namespace zelto
