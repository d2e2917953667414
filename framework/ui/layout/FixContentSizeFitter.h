// A size fitter that loses no request made during a rebuild. The engine's watches revisions, so it needs nothing more.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/ui/layout/SizeFitter.h"

namespace zelto {

class FixContentSizeFitter : public SizeFitter {
public:
    // Each stores the new value and tells whether it differed: a colour channel by channel, a value by its equality,
    // a reference by what it refers to, two empty ones being equal.
    static bool SetColor(Color& currentValue, Color newValue) { return SetStruct(currentValue, newValue); }
    template <class T>
    static bool SetStruct(T& currentValue, T newValue) {
        if (currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }
    template <class T>
    static bool SetClass(T& currentValue, T newValue) {
        return SetStruct(currentValue, std::move(newValue));
    }
};

} // namespace zelto
