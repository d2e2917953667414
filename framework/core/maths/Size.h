// A width and a height.
#pragma once

#include "engine/content/Fields.h"

namespace zelto {

// Two lengths that content may give one by one. Scaling multiplies both by one factor, which keeps
// the proportions, and equality is exact.
struct Size {
    float width = 0;
    float height = 0;

    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;

    void Describe(Fields& f) {
        f.Optional("width", width);
        f.Optional("height", height);
    }
};

} // namespace zelto
