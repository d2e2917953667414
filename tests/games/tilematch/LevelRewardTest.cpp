// The triple mode's level reward: the needle's multiplier pays the stars, the level's own rewards and a life in one
// claim, milestone levels are reported, a daily puzzle keeps its own progress, and the summary after it pays the
// stars the level earned. Both modes' summaries pay one claim only.
#include "app/shell/common/MoneyText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/EndPopups.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/rewards/PairLevelCompletePopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace zelto::tracking {
class MatchRecordingVendor : public TrackingVendor {
public:
    void OnEvent(const TrackingEvent& trackingEvent) override { events.push_back(trackingEvent.name); }
    static inline std::vector<std::string> events;
};
REGISTER_CLASS(MatchRecordingVendor);
} // namespace zelto::tracking

namespace Match3 {
namespace {

using zelto::tracking::MatchRecordingVendor;

// A shell in the daily puzzle.
class DailyShell : public ShellServices {
public:
    bool DPMode() override { return true; }
};

Ref<LevelRewardPopup> Open(int level, int stars) {
    UserProperty::Match3Level.Set(level);
    const Ref<LevelRewardPopup> popup = LevelRewardPopup::Show(stars, false, true);
    RunSeconds(0.2f);
    return popup;
}

TEST(TileMatchLevelReward, AClaimPaysTheMultipliedStarsAndTheLevelOnceThenTheSummaryPaysTheStarsEarned) {
    // The stars stop at the star chest's remote threshold, not at the configured default.
    FetchRemoteValues({{"star_chest_threshold", 5}});
    ASSERT_GT(Match3GameConfig::Ins()->starChestAmount, 5);
    Life::SetValue(0);
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const Ref<LevelRewardPopup> popup = Open(4, 3);
    // Below the ad level only the plain multiplier claim is offered, at x2 from the opening.
    EXPECT_EQ(popup->Coeff(), 2);
    RunSeconds(1.5f);
    // Hidden nodes are not found.
    ASSERT_TRUE(World::FindNode("claimNoAdsButton"));
    EXPECT_FALSE(World::FindNode("claimAdsButton"));
    EXPECT_FALSE(World::FindNode("claimButton"));
    const int coeff = popup->Coeff();
    ASSERT_GE(coeff, 2);
    ASSERT_LE(coeff, 5);
    EXPECT_EQ(World::FindNode("claimNoAdsButton")->FindChild("Face/Content/Text")->Get<Label>()->Text(),
              "Claim X" + std::to_string(coeff));
    popup->OnClaimNoAdButton();
    popup->OnClaimNoAdButton();
    popup->OnClaimAds();
    EXPECT_EQ(Match3SaveData::Ins()->star, 5) << 3 * coeff << " stars claimed";
    EXPECT_EQ(UserProperty::Match3Level(), 5);
    EXPECT_EQ(UserProperty::UserCoin(), config.winCoinAmount);
    EXPECT_EQ(UserProperty::UserDecor(), config.winDecorAmount);
    EXPECT_EQ(Life::Value(), 1);
    // The stars count up, then the summary follows with the level's stars as its Cash.
    RunSeconds(0.5f);
    ASSERT_TRUE(World::FindNode("Stars"));
    const int shown = std::stoi(World::FindNode("Stars")->FindChild("Amount")->Get<Label>()->Text());
    EXPECT_GT(shown, 3);
    EXPECT_LT(shown, 3 * coeff);
    RunSeconds(2);
    ASSERT_EQ(Popups::VisibleCount(), 1);
    const Ref<LevelCompletePopup> complete = Popups::Top()->Get<LevelCompletePopup>();
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->WinCoinAmount(), 3);
}

TEST(TileMatchLevelReward, MilestoneLevelsAreReportedAndADailyPuzzleKeepsItsOwnProgress) {
    zelto::tracking::VendorConfig vendor;
    vendor.className = "MatchRecordingVendor";
    zelto::tracking::TrackingConfig::Ins().vendors = {vendor};
    zelto::tracking::TrackingManager::Init();
    const std::pair<int, const char*> cases[] = {{10, "level_10"}, {11, nullptr}, {30, "level_30"}, {9, nullptr}};
    for (const auto& [level, event] : cases) {
        MatchRecordingVendor::events.clear();
        LevelRewardPopup::CheckSendEventsToAppsflyer(level);
        RunFrames(2);
        const auto sent = std::ranges::count_if(MatchRecordingVendor::events,
                                                [](const std::string& name) { return name.starts_with("level_"); });
        EXPECT_EQ(sent, event ? 1 : 0) << level;
        if (event)
            EXPECT_NE(std::ranges::find(MatchRecordingVendor::events, event), MatchRecordingVendor::events.end());
    }

    ShellServices::Install(std::make_unique<DailyShell>());
    Feature::DailyPuzzle::DailyPuzzleDefine::day = {2026, 12, 3};
    const int full = Life::Currency()->GrowMaxValue();
    Life::SetValue(full);
    const Ref<LevelRewardPopup> popup = Open(12, 2);
    popup->ClaimButtonClick();
    popup->ClaimButtonClick();
    EXPECT_EQ(UserProperty::Match3Level(), 12);
    EXPECT_EQ(UserProperty::UserDecor(), 0);
    EXPECT_EQ(Life::Value(), full) << "full lives take no more";
    EXPECT_EQ(UserProperty::UserCoin(), Match3GameConfig::Ins()->dailyPuzzleWinCoins);
    EXPECT_EQ(Match3SaveData::Ins()->star, 2);
    EXPECT_EQ(Match3SaveData::Ins()->DPGetDaysCompleted({2026, 12, 3}), 1);
    EXPECT_TRUE(Match3SaveData::Ins()->DPIsCompletedDay({2026, 12, 3}, 3));

    // The pair mode's copy marks its own day the same way, and leaves its level and pool alone.
    UserProperty::MatchLevel.Set(7);
    UserProperty::UserCoin.Set(0);
    const std::vector<int> pool = Ziriz2::MatchSaveData::Ins()->Pool(false);
    const Ref<Ziriz2::LevelRewardPopup> pair = Ziriz2::LevelRewardPopup::Show(2, true);
    RunSeconds(0.2f);
    pair->ClaimButtonClick();
    EXPECT_EQ(UserProperty::MatchLevel(), 7);
    EXPECT_EQ(UserProperty::UserCoin(), Ziriz2::MatchGameConfig::Ins()->dailyPuzzleWinCoins);
    EXPECT_TRUE(Ziriz2::MatchSaveData::Ins()->DPIsCompletedDay({2026, 12, 3}, 3));
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->Pool(false), pool);
    ShellServices::Install(nullptr);
}

bool Interactable(const std::string& name) {
    const Ref<Node> node = World::FindNode(name);
    return node && node->Get<Button>()->Interactable();
}

TEST(TileMatchLevelComplete, EitherClaimDisablesBothAndALateAdPaysNothing) {
    // The triple summary pays at once and enters the next level; the ad's reward, late, pays nothing more.
    Cash::SetValue(0);
    const Ref<LevelCompletePopup> triple = LevelCompletePopup::ShowDebug();
    RunSeconds(3);
    ASSERT_EQ(triple->WinCoinAmount(), 5);
    triple->ClaimButtonClick();
    EXPECT_FALSE(Interactable("claimAdsButton"));
    triple->ClaimAdsButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Cash::Value(), 5);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    // The pair summary pays once its coins have flown, the ad claim twice the level's Cash; then the way on shows.
    const Ref<Ziriz2::LevelCompletePopup> pair = Ziriz2::LevelCompletePopup::Show(12, 3, true, false);
    RunSeconds(2);
    ASSERT_EQ(Popups::VisibleCount(), 1);
    const int win = pair->WinCoinAmount();
    ASSERT_GT(win, 0);
    EXPECT_TRUE(Interactable("claimButton"));
    EXPECT_FALSE(World::FindNode("continueButton"));
    pair->ClaimAdsButtonClick();
    EXPECT_FALSE(Interactable("claimButton"));
    pair->ClaimButtonClick();
    pair->ClaimAdsButtonClick();
    EXPECT_EQ(World::FindNode("Cash")->FindChild("Amount")->Get<Label>()->Text(), MoneyText(2 * win));
    RunSeconds(pair->PayoutDelay() - 0.2f);
    EXPECT_EQ(Cash::Value(), 5);
    RunSeconds(1);
    EXPECT_EQ(Cash::Value(), 5 + 2 * win);
    EXPECT_FALSE(World::FindNode("claimButton"));
    EXPECT_TRUE(Interactable("continueButton"));
    EXPECT_TRUE(Interactable("homeButton"));
    pair->ContinueButtonClick();
    pair->HomeButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Popups::Top() && Popups::Top()->Get<Ziriz2::LevelCompletePopup>());
    EXPECT_EQ(Cash::Value(), 5 + 2 * win);
}

// Each popup that pays a won level starts that mode's loss count again, so the skip offer waits for new losses.
TEST(TileMatchLevelComplete, PayingAWonLevelRestartsItsModesLossCount) {
    using tilematch::popups::RewardAdsSkipLevel;
    const std::pair<const tilematch::ShellMode*, std::function<void()>> openers[] = {
        {&tilematch::kMatch3Shell, [] { LevelRewardPopup::Show(3, false, true); }},
        {&tilematch::kMatch3Shell, [] { LevelCompletePopup::Show(4, 3, false, false); }},
        {&tilematch::kZiriz2Shell, [] { Ziriz2::LevelRewardPopup::Show(3, true); }},
        {&tilematch::kZiriz2Shell, [] { Ziriz2::LevelCompletePopup::Show(4, 3, true, false); }},
    };
    for (const auto& [mode, open] : openers) {
        const tilematch::ShellMode& other =
            mode == &tilematch::kMatch3Shell ? tilematch::kZiriz2Shell : tilematch::kMatch3Shell;
        RewardAdsSkipLevel::AddLevelFailed(*mode);
        RewardAdsSkipLevel::AddLevelFailed(other);
        const int othersCount = RewardAdsSkipLevel::Counts(other).currentLevelFailed;
        open();
        RunSeconds(0.5f);
        EXPECT_EQ(RewardAdsSkipLevel::Counts(*mode).currentLevelFailed, 0) << mode->word;
        // The other mode's count is its own.
        EXPECT_EQ(RewardAdsSkipLevel::Counts(other).currentLevelFailed, othersCount) << mode->word;
        Popups::HideAll();
        RunSeconds(0.5f);
    }
}

// The coins of a won level and of a claim fly at their mode's pace, the one the payout waits for.
TEST(TileMatchLevelComplete, TheCoinsFlyAtTheirModesPace) {
    const std::pair<float, std::function<void()>> openers[] = {
        {Ziriz2::MatchGameConfig::Ins()->starAnimSpeed, [] { Ziriz2::LevelCompletePopup::Show(4, 3, true, false); }},
        {Ziriz2::MatchGameConfig::Ins()->starAnimSpeed,
         [] { tilematch::popups::ClaimRewardPopupBase::Show(tilematch::kZiriz2Shell, 500, "streak", {}, {}); }},
        {Match3GameConfig::Ins()->starAnimSpeed,
         [] { tilematch::popups::ClaimRewardPopupBase::Show(tilematch::kMatch3Shell, 500, "streak", {}, {}); }},
    };
    for (const auto& [speed, open] : openers) {
        open();
        RunSeconds(0.5f);
        const Ref<::UIObjectFlyingAnimation> coins = World::Find<::UIObjectFlyingAnimation>();
        ASSERT_TRUE(coins);
        EXPECT_FLOAT_EQ(coins->StarAnimSpeed(), speed);
        Popups::HideAll();
        RunSeconds(0.5f);
    }
}

} // namespace
} // namespace Match3
