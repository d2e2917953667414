// What the player data needs of the UI framework, which fills these in.
#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace zelto {

struct UIHooks {
    static inline Callback<> initQuestProgressDrawer;
    static inline Callback<> initCollecting;
    // False while a screen holds back the animation of collected currency.
    static inline std::function<bool()> allowCollect = [] { return true; };
};

// A countdown component that a widget of this floor can start.
class ICountdown {
public:
    // Does nothing for 0 or less.
    virtual void StartWithDuration(float seconds) = 0;

protected:
    ~ICountdown() = default;
};

} // namespace zelto
