// The boot step that tells the partner-offer client whether the player has a user id. It doesn't hold the boot up.
#pragma once

#include "framework/services/boot/BootStep.h"
#include "framework/services/partner/PartnerLog.h"

namespace pocket_offer {

class PocketOfferInit : public zelto::BootStep {
public:
    static bool InitReady() { return initReady; }
    void Describe(Fields& f) override;

    // When the wait for a user id has ended, either way.
    static inline Event<> onInit;

private:
    void OnStep() override;
    static Task<> VerifyInitPocketOffer(PartnerLog log);

    static inline bool initReady = false;
    PartnerLog log;
};

} // namespace pocket_offer
