// The lives protection of the triple mode: pending grants of 15 minutes, 30 minutes, 6 hours and 8 hours turn into
// protection time, one of each kind per raise, in one update of the deadline that spends them only once it holds.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

namespace Match3 {

class SetInfinityLive : public Component {
public:
    static inline Event<> onSetInfinityLive;
    // Seconds of protection left; 0 once it has run out.
    static double GetRemainTime();

private:
    void OnCreate() override;
    void Raise();
    Task<> SetProtectTime();

    bool granting = false;
    bool again = false;
};

} // namespace Match3
