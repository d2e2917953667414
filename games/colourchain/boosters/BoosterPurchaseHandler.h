// Tells who listens that a booster was bought. The in-game view listens while it is up; no purchase raises it yet.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR {

class BoosterPurchaseHandler : public Component {
public:
    static Ref<BoosterPurchaseHandler> Ins() { return instance; }

    void NotifyBoosterPurchased(BoostType type) { OnBoosterPurchased(type); }

    Event<BoostType> OnBoosterPurchased;

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = {};
    }

    static inline Ref<BoosterPurchaseHandler> instance;
};

} // namespace ZMR
