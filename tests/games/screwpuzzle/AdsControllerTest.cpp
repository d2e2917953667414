// The mode's interstitials: whatever stops one, the flow that waits on it goes on, and a bought run never sees one.
#include "games/screwpuzzle/ads/AdsController.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(AdsController, EveryRequestThatShowsNothingStillEndsAtOnce) {
    using zelto::ads::AdsType;
    struct Case {
        PlayModeRequirement requirement;
        bool switchOn;
    };
    for (const Case c : {Case{PlayModeRequirement::IAP, true}, Case{PlayModeRequirement::FREE, false},
                         Case{PlayModeRequirement::ADS, false}, Case{PlayModeRequirement::FREE, true}}) {
        if (AdsController::IsShowAds() != c.switchOn) AdsController::ToggleShowAds();
        if (!c.switchOn) EXPECT_FALSE(AdsController::IsAdsReady(AdsType::INTERSTITIAL));
        int done = 0;
        // Step 3 is on the free list, 4 on the rewarded one.
        AdsController::ShowWinInterstitial(c.requirement, c.requirement == PlayModeRequirement::ADS ? 4 : 3,
                                           [&] { ++done; });
        AdsController::ShowLossInterstitial(c.requirement, [&] { ++done; });
        AdsController::ShowFailRetryInterstitial(c.requirement, [&] { ++done; });
        AdsController::ShowHomeInterstitial(c.requirement, [&] { ++done; });
        // No ad service runs here, so even an allowed free request finds no ad ready.
        EXPECT_EQ(done, 4) << static_cast<int>(c.requirement) << " " << c.switchOn;
    }
    if (!AdsController::IsShowAds()) AdsController::ToggleShowAds();
}

} // namespace
} // namespace HZ
