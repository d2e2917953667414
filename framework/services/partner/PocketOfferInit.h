// The boot step that tells the partner-offer client whether the player has a user id. It doesn't hold the boot up.
#pragma once

#include "framework/services/boot/BootStep.h"
#include "framework/services/partner/PartnerLog.h"

namespace pocket_offer {

class PocketOfferInit : public zelto::BootStep {
public:
    static bool InitReady() { return initReady; }
    // Nothing here asks for leave to track, so it holds as soon as the wait has ended.
    static bool ATTAuthorized() { return attAuthorized; }
    void Describe(Fields& f) override;

    // When the wait for a user id has ended, either way.
    static inline Event<> onInit;

private:
    void OnStep() override;
    static Task<> VerifyInitPocketOffer(PartnerLog log);

    static inline bool initReady = false;
    static inline bool attAuthorized = false;
    PartnerLog log;
};

} // namespace pocket_offer
