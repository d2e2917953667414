// The mode's glue over the app's services: whatever stops an interstitial, the flow that waits on it goes on, and a
// bought run never sees one; the cash widget writes the full money text.
#include "app/shell/player/Currencies.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/screwpuzzle/ads/AdsController.h"
#include "games/screwpuzzle/ads/UICurrencyExt.h"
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
        AdsController::ShowSettingHomeInterstitial(c.requirement, [&] { ++done; });
        // No ad service runs here, so even an allowed free request finds no ad ready.
        EXPECT_EQ(done, 4) << static_cast<int>(c.requirement) << " " << c.switchOn;
    }
    if (!AdsController::IsShowAds()) AdsController::ToggleShowAds();
}

TEST(AdsController, TheCashWidgetWritesMoneyInFullAndARewardedButtonSoundsItsReward) {
    Finish(Scenes::Load("OrdoVantle"));
    Instantiate("app/shell/services");
    RunFrames(2);
    const Ref<Node> widget = Build(R"({Label: {}, HZ.UICurrencyExt: {currencyId: 1001, valueText: "@"}})");
    RunFrames(1);
    const Ref<Label> text = widget->Get<Label>();
    Cash::AddValue(1234567 - static_cast<int64_t>(Cash::Value()), "test");
    RunFrames(1);
    EXPECT_EQ(text->Text(), "$1,234,567");
    widget->Get<UICurrencyExt>()->UpdateUIManually(5000000000);
    EXPECT_EQ(text->Text(), "$5,000,000,000");

    // A rewarded-ad button of the mode sounds its reward once the ad has paid out, and is quiet once disabled.
    const Ref<Node> button = Build(R"({Button: {}, zelto.ads.UIRewardAdsButton: {}, HZ.UIRewardAdsBtnExt: {}})");
    const auto rewardsPlaying = [] {
        return std::ranges::count_if(Audio::Playing(), [](const Ref<Sound>& sound) {
            return sound && sound->Clip().Id().ends_with("/hz-reward");
        });
    };
    RunFrames(1);
    Audio::StopAll();
    button->Get<zelto::ads::UIRewardAdsButton>()->onAdsRewarded();
    EXPECT_EQ(rewardsPlaying(), 0) << "a frame after the reward's handlers";
    RunFrames(2);
    EXPECT_EQ(rewardsPlaying(), 1);
    Audio::StopAll();
    button->SetActive(false);
    button->Get<zelto::ads::UIRewardAdsButton>()->onAdsRewarded();
    RunFrames(2);
    EXPECT_EQ(rewardsPlaying(), 0);
}

} // namespace
} // namespace HZ
