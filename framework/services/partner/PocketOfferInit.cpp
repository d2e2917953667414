/*
 * Waits up to twenty seconds for a user id, records whether one came, and raises onInit. The boot
 * step completes without awaiting this, so a false InitReady means little until onInit has been
 * raised.
 */
#include "framework/services/partner/PocketOfferInit.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Time.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace pocket_offer {
namespace {

constexpr double UserIdTimeoutSeconds = 20;
constexpr float PollSeconds = 0.1f;

} // namespace

REGISTER_CLASS(PocketOfferInit);

void PocketOfferInit::Describe(Fields& f) {
    BootStep::Describe(f);
    f.Optional("enableDebugLogs", log.enableDebugLogs);
}

void PocketOfferInit::OnStep() {
    VerifyInitPocketOffer(log);
    Complete();
}

// Takes the log by value: the wait can go on after OnStep has returned, and its copy doesn't
// depend on the step.
Task<> PocketOfferInit::VerifyInitPocketOffer(PartnerLog log) {
    using zelto::UserData;
    try {
        // The loop tests before it sleeps, so a user id that is already there costs no wait.
        const double deadline = Time::RealNow() + UserIdTimeoutSeconds;
        while (UserData::UserId().empty() && Time::RealNow() < deadline) co_await UnscaledSeconds(PollSeconds);

        attAuthorized = true;
        // Settled before onInit is raised, because the client's handler reads InitReady at once.
        initReady = !UserData::UserId().empty();
        if (initReady) {
            log.Success("verify UserData success userId: {}", UserData::UserId());
        } else {
            log.Warning("verify UserData is time out! ");
        }
        log.Info("init ready: {}", initReady ? "True" : "False");
        if (!initReady) {
            log.Warning("User ID: {}", UserData::UserId());
            log.Warning("ATTAuthorized: True");
        }
    } catch (const std::exception& failure) {
        log.Error("VerifyInitPocketOffer failed: {}", failure.what());
    }
    // In every case: the client waits for it to begin its session.
    onInit();
}

} // namespace pocket_offer
