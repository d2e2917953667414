// How far one purchase-offer trigger has counted in this run, and what it would offer.
#pragma once

#include <optional>

#include "framework/core/definitions/shop/IAPTrigger.h"

namespace zelto {

struct IAPTriggerData {
    bool Activable() const { return progress >= trigger->frequences && eventCount < trigger->sessionEvent; }
    // Absent while the conditions fail, or no package suits the player.
    std::optional<IAPPackageId> DrawOffer() const;
    std::string ToString() const { return trigger->name; }

    const IAPTrigger* trigger;
    int progress = 0;   // counted actions since the last offer
    int eventCount = 0; // offers made
};

} // namespace zelto
