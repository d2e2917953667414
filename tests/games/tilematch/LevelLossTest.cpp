// The triple mode's time-up and full-tray popups: which continue a level offers, that each continue resumes the level
// once, and that a give-up settles the run through the fail ladder.
#include <algorithm>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/EndPopups.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/widgets/RewardAdsButton.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"
#include "tests/support/StandInAds.h"

namespace tilematch::popups {
namespace {

struct Level {
    int bonusTime = 0, cleaned = 0, adContinues = 0;
    std::vector<std::string> quits;

    LevelLossHooks Hooks() {
        return {{App, [this] { ++bonusTime; }},
                {App, [this] { ++cleaned; }},
                {App, [this](std::string cause) { quits.push_back(std::move(cause)); }},
                [this] { return ++adContinues; }};
    }
};

bool Shown(const char* name) {
    const Ref<Node> node = World::FindNode(name);
    return node && node->IsActive();
}

TEST(TileMatchLevelLoss, TheFirstLevelsContinueForFreeAndLaterOnesAfterAnAd) {
    FetchRemoteValues({{"rewarded_ads_show_level", "5"}});
    const std::tuple<int, bool> levels[] = {{1, true}, {40, false}};
    for (const auto& [level, free] : levels) {
        UserProperty::Match3Level.Set(level);
        Level play;
        const Ref<Match3::TimeUpPopup> popup = Match3::TimeUpPopup::Show(play.Hooks());
        RunSeconds(4);
        EXPECT_EQ(Shown("continueNoAds"), free) << level;
        EXPECT_EQ(Shown("continueAds"), !free) << level;
        EXPECT_EQ(Shown("giveupButton"), !free) << level;
        EXPECT_FALSE(Shown("continueCash"));
        if (free) {
            popup->ContinueNoAdsBtnClick();
        } else {
            popup->ContinueAdsBtnClick();
        }
        popup->ContinueAdsBtnClick();
        RunSeconds(1);
        EXPECT_EQ(play.bonusTime, 1) << level;
        EXPECT_EQ(play.cleaned, 0);
    }
    EXPECT_EQ(UserProperty::userContLose(), 2);
}

// Each answer of a lost triple level grows in over 0.2 s on its schedule: the time-up's ad continue at 0.5 s and its
// give-up 2 s after that continue has grown; the one popup's continue at once, its Cash 1 s after, home right after.
TEST(TileMatchLevelLoss, TheTripleLossAnswersGrowInOnTheirSchedule) {
    UserProperty::Match3Level.Set(40);
    using Schedule = std::vector<std::pair<const char*, float>>;
    const auto follows = [](const Schedule& schedule) {
        std::vector<std::tuple<float, const char*, float>> samples;
        for (const auto& [button, from] : schedule) {
            if (from > 0) samples.emplace_back(from - 0.05f, button, 0.0f);
            samples.emplace_back(from + 0.25f, button, 1.0f);
        }
        std::sort(samples.begin(), samples.end());
        float now = 0;
        for (const auto& [at, button, scale] : samples) {
            RunSeconds(at - now);
            now = at;
            const Ref<Node> node = World::FindNode(button);
            ASSERT_TRUE(node) << button;
            EXPECT_NEAR(node->LocalScale().x, scale, 0.01f) << button << " at " << at;
        }
    };
    Level play;
    const Ref<Match3::TimeUpPopup> timeUp = Match3::TimeUpPopup::Show(play.Hooks());
    follows({{"continueAds", 0.5f}, {"giveupButton", 2.7f}});
    timeUp->ContinueAdsBtnClick();
    RunSeconds(1);
    const Ref<Match3::LevelFailedPopup> failed = Match3::LevelFailedPopup::Show(false, play.Hooks());
    follows({{"continueAdsButton", 0}, {"continueCoinButton", 1.2f}, {"homeButton", 1.4f}});
    failed->ContinueAdsBtnClick();
    RunSeconds(1);
}

TEST(TileMatchLevelLoss, OnlyAContinueAfterAnAdCountsAsTheRunsContinue) {
    FetchRemoteValues({{"rewarded_ads_show_level", "5"}});
    const LogCapture log;
    Level play;
    // Free at level 1, then Cash and an ad at level 40: the level goes on three times, the count grows once.
    UserProperty::Match3Level.Set(1);
    Ref<Match3::TimeUpPopup> popup = Match3::TimeUpPopup::Show(play.Hooks());
    RunSeconds(4);
    popup->ContinueNoAdsBtnClick();
    UserProperty::Match3Level.Set(40);
    Cash::SetValue(Match3::Match3GameConfig::Ins()->timeUpCost);
    popup = Match3::TimeUpPopup::Show(play.Hooks());
    RunSeconds(4);
    popup->ContinueCoinBtnClick();
    EXPECT_EQ(Cash::Value(), 0);
    popup = Match3::TimeUpPopup::Show(play.Hooks());
    RunSeconds(4);
    popup->ContinueAdsBtnClick();
    RunSeconds(1);
    EXPECT_EQ(play.bonusTime, 3);
    EXPECT_EQ(play.adContinues, 1);
    EXPECT_EQ(log.Count("milestone_continue"), 1);
    EXPECT_TRUE(log.Has("continue_num: 1"));
}

TEST(TileMatchLevelLoss, ALossThatComesWhileAnotherIsAskedWaitsItsTurn) {
    UserProperty::Match3Level.Set(1);
    Level play;
    const Ref<Match3::OutOfBoxPopup> full = Match3::OutOfBoxPopup::Show(play.Hooks());
    RunSeconds(1);
    const Ref<Match3::TimeUpPopup> timeUp = Match3::TimeUpPopup::Show(play.Hooks());
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 1);
    EXPECT_EQ(Popups::LastShownName(), "Match3_OutOfBox");
    RunSeconds(3);
    full->ContinueNoAdsBtnClick();
    RunSeconds(2);
    EXPECT_EQ(play.cleaned, 1);
    EXPECT_EQ(Popups::LastShownName(), "Match3_TimeUp");
    EXPECT_TRUE(Popups::AnyVisible());
}

TEST(TileMatchLevelLoss, HoldingTheBackgroundFadesThePopupAtOneAlphaASecondAndLettingGoBringsItBack) {
    Level play;
    const Ref<Match3::TimeUpPopup> popup = Match3::TimeUpPopup::Show(play.Hooks());
    RunSeconds(1);
    PopupPeek& peek = popup->Peek();
    ASSERT_TRUE(peek.overlay && peek.canvasPopup);
    EXPECT_FLOAT_EQ(popup->PopupAlpha(), 1);
    // Two fingers down and one lifted keep the fade going.
    peek.overlay->onPointerDown();
    peek.overlay->onPointerDown();
    RunSeconds(0.3f);
    peek.overlay->onPointerUp();
    RunSeconds(0.3f);
    EXPECT_NEAR(popup->PopupAlpha(), 0.4f, 0.05f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(popup->PopupAlpha(), 0);
    peek.overlay->onPointerUp();
    RunSeconds(0.5f);
    EXPECT_NEAR(popup->PopupAlpha(), 0.5f, 0.05f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(popup->PopupAlpha(), 1);
    EXPECT_EQ(play.bonusTime, 0);
}

TEST(TileMatchLevelLoss, AFullTrayIsEmptiedByBoostersOnlyWhenTheyAreThere) {
    const int cost = Match3::Match3GameConfig::Ins()->throwOutCost;
    ASSERT_GT(cost, 0);
    Level play;
    Ref<Match3::OutOfBoxPopup> popup = Match3::OutOfBoxPopup::Show(play.Hooks());
    RunSeconds(1);
    // The booster continue names its price.
    EXPECT_EQ(popup->GetNode().FindDescendant("BoosterPrice")->Get<Label>()->Text(), std::to_string(cost));
    ThrowOut::SetValue(cost - 1);
    popup->ContinueBoosterClick();
    RunSeconds(1);
    EXPECT_EQ(play.cleaned, 0);
    EXPECT_EQ(ThrowOut::Value(), cost - 1);
    ThrowOut::SetValue(cost);
    popup->ContinueBoosterClick();
    RunSeconds(1);
    EXPECT_EQ(play.cleaned, 1);
    EXPECT_EQ(ThrowOut::Value(), 0);
}

TEST(TileMatchLevelLoss, AGiveUpMarksTheRunAndTheFailLadderPaysTheReachedRung) {
    Build("Match3.StreakManager: {}");
    Match3::StreakManager::Ins()->StartMode(0);
    Match3::StreakManager::Ins()->CompleteCurrentTier();
    UserProperty::Match3Level.Set(40);
    Level play;
    const int failed = RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed;
    const Ref<Match3::OutOfBoxPopup> popup = Match3::OutOfBoxPopup::Show(play.Hooks());
    RunSeconds(4);
    popup->GiveUpBtnClick();
    popup->GiveUpBtnClick();
    EXPECT_EQ(play.quits, (std::vector<std::string>{"out_of_box"}));
    // The loss counts once as it shows and once more for the give-up.
    EXPECT_EQ(RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed, failed + 2);
    EXPECT_TRUE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak);
    // With no interstitial to show the fail ladder follows at once.
    RunFrames(2);
    EXPECT_TRUE(World::Find<::Feature::Streak::StreakPopup>());
    RunUntil([] { return World::Find<ClaimRewardPopupBase>() != nullptr; }, 20);
    ASSERT_TRUE(World::Find<ClaimRewardPopupBase>());
    World::Find<ClaimRewardPopupBase>()->ClaimButtonClick();
    RunSeconds(2);
    EXPECT_EQ(Cash::Value(), 1000);
    EXPECT_FALSE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak);
}

TEST(TileMatchLevelLoss, QuittingALevelGivesTheRunUpOnceAndALossEndsItAsItHides) {
    Build("Match3.StreakManager: {}");
    Match3::StreakManager::Ins()->StartMode(0);
    Level play;
    const int failed = RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed;
    const Ref<Match3::LevelQuitPopup> popup = Match3::LevelQuitPopup::Show(true, false, play.Hooks());
    RunSeconds(1);
    EXPECT_TRUE(Shown("Heart"));
    EXPECT_FALSE(Shown("Shield"));
    popup->HomeBtnClick();
    popup->HomeBtnClick();
    EXPECT_EQ(play.quits, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed, failed + 1);
    EXPECT_TRUE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak);
    RunUntil([] { return World::Find<YouLosePopupBase>() != nullptr; }, 20);
    ASSERT_TRUE(World::Find<YouLosePopupBase>());
    World::Find<YouLosePopupBase>()->Close();
    RunSeconds(1);
    EXPECT_EQ(Match3::Match3StreakSaveData::Ins()->SelectedMode, -1);
    EXPECT_FALSE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak);
    EXPECT_EQ(Cash::Value(), 0);
}

// A triple level played with no run (a daily puzzle opened from the home) and given up, by the quit or at the time-up,
// ends with the quit's own bookkeeping and goes home: no run is marked, no ladder nor lost run is shown.
TEST(TileMatchLevelLoss, ATripleLevelGivenUpOutsideARunGoesHomeWithNoLadder) {
    Build("Match3.StreakManager: {}");
    UserProperty::Match3Level.Set(40);
    for (const bool quit : {true, false}) {
        Match3::StreakManager::Ins()->ResetStreak();
        Level play;
        const int failed = RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed;
        if (quit) {
            const Ref<Match3::LevelQuitPopup> popup = Match3::LevelQuitPopup::Show(true, false, play.Hooks());
            RunSeconds(1);
            popup->HomeBtnClick();
        } else {
            const Ref<Match3::TimeUpPopup> popup = Match3::TimeUpPopup::Show(play.Hooks());
            RunSeconds(4);
            popup->GiveUpBtnClick();
        }
        RunSeconds(2);
        EXPECT_EQ(play.quits, (std::vector<std::string>{quit ? "quit" : "times_up"}));
        EXPECT_EQ(RewardAdsSkipLevel::Counts(kMatch3Shell).currentLevelFailed, failed + (quit ? 1 : 2)) << quit;
        EXPECT_FALSE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak) << quit;
        EXPECT_FALSE(World::Find<::Feature::Streak::StreakPopup>()) << quit;
        EXPECT_FALSE(World::Find<YouLosePopupBase>()) << quit;
        EXPECT_TRUE(shell::MatchLoadingPopup::Ins(kMatch3Shell)) << quit;
        RunSeconds(5);
    }
}

TEST(TileMatchLevelLoss, TheOnePopupOffersBoostersForAFullTrayOnlyWhenTheyAreHeld) {
    const int cost = Match3::Match3GameConfig::Ins()->throwOutCost;
    UserProperty::Match3Level.Set(40);
    const std::tuple<bool, int, bool> cases[] = {{true, cost, true}, {true, cost - 1, false}, {false, cost, false}};
    for (const auto& [outBox, stock, boosters] : cases) {
        ThrowOut::SetValue(stock);
        Level play;
        const Ref<Match3::LevelFailedPopup> popup = Match3::LevelFailedPopup::Show(outBox, play.Hooks());
        RunSeconds(3);
        EXPECT_EQ(Shown("continueBoosterButton"), boosters) << outBox << stock;
        EXPECT_EQ(Shown("continueCoinButton"), !boosters) << outBox << stock;
        EXPECT_TRUE(Shown("continueAdsButton"));
        popup->ContinueBooster();
        popup->ContinueAdsBtnClick();
        RunSeconds(1);
        EXPECT_EQ(play.cleaned + play.bonusTime, 1);
        EXPECT_EQ(play.cleaned, outBox ? 1 : 0);
        EXPECT_EQ(ThrowOut::Value(), boosters ? 0 : stock);
    }
    // Short of Cash, its continue opens the coin shop and the popup waits.
    Cash::SetValue(0);
    Level play;
    const Ref<Match3::LevelFailedPopup> popup = Match3::LevelFailedPopup::Show(false, play.Hooks());
    RunSeconds(3);
    popup->ContinueCoinBtnClick();
    RunSeconds(1);
    EXPECT_TRUE(World::Find<Match3::ShopCoinPopup>());
    EXPECT_TRUE(popup->GetNode().IsActive());
    EXPECT_EQ(play.bonusTime, 0);
    // While it shows, a second show keeps it and only changes what the loss was.
    EXPECT_EQ(Match3::LevelFailedPopup::Show(true, play.Hooks()), popup);
    EXPECT_TRUE(popup->IsOutBox());
    popup->ContinueNoAdsBtnClick();
    popup->ContinueAdsBtnClick();
    RunSeconds(1);
    EXPECT_EQ(play.cleaned, 1);
    EXPECT_FALSE(Match3::LevelFailedPopup::Ins());
    EXPECT_NE(Match3::LevelFailedPopup::Show(false, play.Hooks()), popup);
}

// The pair mode's time-up: free with no way home at the first level; later the ad continue at 0.5 s and home 2 s after
// it; home runs its interstitial, then gives the level up by time and lets the fail ladder settle the run.
TEST(TileMatchLevelLoss, ThePairTimeUpGoesOnOnceOrGoesHomeAfterItsInterstitial) {
    Build("Ziriz2.StreakManager: {}");
    Ziriz2::StreakManager::Ins()->StartMode(0);
    const auto scale = [](const char* name) {
        const Ref<Node> node = World::FindNode(name);
        return node && node->IsActive() ? node->LocalScale().x : -1.0f;
    };
    const std::tuple<int, bool> levels[] = {{1, true}, {2, false}};
    for (const auto& [level, free] : levels) {
        UserProperty::MatchLevel.Set(level);
        Level play;
        const Ref<Ziriz2::LevelFailedPopup> popup = Ziriz2::LevelFailedPopup::Show(play.Hooks());
        RunSeconds(0.8f);
        EXPECT_FLOAT_EQ(scale(free ? "continueFreeButton" : "continueAdsButton"), 1) << level;
        EXPECT_LT(scale(free ? "continueAdsButton" : "continueFreeButton"), 0) << level;
        EXPECT_LE(scale("homeButton"), 0) << level;
        RunSeconds(2.5f);
        EXPECT_FLOAT_EQ(scale("homeButton"), free ? -1.0f : 1.0f) << level;
        EXPECT_LT(scale("tryAgainButton"), 0);
        if (free) {
            popup->OnContinueClick();
            popup->HomeBtnClick();
            RunSeconds(1);
            EXPECT_EQ(play.bonusTime, 1);
            EXPECT_TRUE(play.quits.empty());
            continue;
        }
        popup->HomeBtnClick();
        popup->OnContinueAdsClick();
        RunUntil([&] { return !play.quits.empty(); }, 10);
        EXPECT_EQ(play.quits, (std::vector<std::string>{"times_up"}));
        EXPECT_EQ(play.bonusTime, 0);
        EXPECT_TRUE(Ziriz2::MatchStreakSaveData::Ins()->CachedResetStreak);
        RunUntil([] { return World::Find<YouLosePopupBase>() != nullptr; }, 20);
        EXPECT_TRUE(World::Find<YouLosePopupBase>());
    }
    EXPECT_EQ(UserProperty::userContLose(), 2);
}

TEST(TileMatchLevelLoss, APairQuitWarnsOfTheFortunePathFirstAndTheQuitSettlesTheRun) {
    using Ziriz2::LevelEndPopup;
    using Ziriz2::LevelEndType;
    const std::tuple<bool, int, LevelEndType> forms[] = {
        {false, 0, LevelEndType::Quit}, {false, 1, LevelEndType::LoseFortune}, {true, 3, LevelEndType::Quit}};
    for (const auto& [dailyPuzzle, climb, form] : forms) EXPECT_EQ(LevelEndPopup::QuitForm(dailyPuzzle, climb), form);

    Build("Ziriz2.StreakManager: {}");
    Ziriz2::StreakManager::Ins()->StartMode(0);
    Ziriz2::MatchSaveData::Ins()->curFortuneStreak = 2;
    Level play;
    // Back on the warning only closes it.
    Ref<LevelEndPopup> popup =
        LevelEndPopup::Show(LevelEndType::LoseFortune, Ziriz2::LevelLoseType::None, play.Hooks());
    RunSeconds(1);
    EXPECT_TRUE(Shown("UILoseFortune"));
    EXPECT_FALSE(Shown("UILevelQuit"));
    popup->backButton->Click();
    RunSeconds(1);
    EXPECT_FALSE(Shown("UILoseFortune"));
    EXPECT_TRUE(play.quits.empty());
    EXPECT_FALSE(Ziriz2::MatchStreakSaveData::Ins()->CachedResetStreak);
    // Its home asks the plain quit next, and that one ends the level.
    popup = LevelEndPopup::Show(LevelEndType::LoseFortune, Ziriz2::LevelLoseType::None, play.Hooks());
    RunSeconds(1);
    popup->homeButton->Click();
    RunSeconds(1);
    EXPECT_TRUE(play.quits.empty());
    EXPECT_TRUE(Shown("UILevelQuit"));
    EXPECT_FALSE(Shown("UILoseFortune"));
    const Ref<LevelEndPopup> quit = World::Find<LevelEndPopup>();
    const int failed = RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed;
    quit->homeButton->Click();
    quit->homeButton->Click();
    EXPECT_EQ(play.quits, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(Ziriz2::MatchStreakSaveData::Ins()->CachedResetStreak);
    RunFrames(2);
    EXPECT_TRUE(World::Find<::Feature::Streak::StreakPopup>()) << "the fail ladder at once";
    RunUntil([] { return World::Find<YouLosePopupBase>() != nullptr; }, 20);
    ASSERT_TRUE(World::Find<YouLosePopupBase>());
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->curFortuneStreak, 0);
    // A plain quit counts one failure of the level toward its skip.
    EXPECT_EQ(RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed, failed + 1);
}

TEST(TileMatchLevelLoss, APairLevelLostByTimeAsksInTheFailFormAndGoesOnOnce) {
    using Ziriz2::LevelEndPopup;
    using Ziriz2::LevelEndType;
    using Ziriz2::LevelLoseType;
    Build("Ziriz2.StreakManager: {}");
    Ziriz2::StreakManager::Ins()->StartMode(0);
    const auto scale = [](const char* name) {
        const Ref<Node> node = World::FindNode(name);
        return node && node->IsActive() ? node->LocalScale().x : -1.0f;
    };
    // Free with VIP, after an ad without; the Cash continue belongs to an older path and stays hidden.
    const std::pair<int, const char*> players[] = {{0, "continueAdsButton"}, {1, "continueFreeButton"}};
    for (const auto& [vip, goOn] : players) {
        UserProperty::Vip.Set(vip);
        Level play;
        const Ref<LevelEndPopup> popup = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::TimeUp, play.Hooks());
        RunSeconds(0.3f);
        EXPECT_TRUE(Shown("UILevelFail"));
        EXPECT_FALSE(Shown("UILevelQuit"));
        EXPECT_TRUE(Shown("Close"));
        EXPECT_LT(scale(goOn), 0) << vip;
        RunSeconds(2);
        EXPECT_FLOAT_EQ(scale(goOn), 1) << vip;
        EXPECT_LT(scale(vip ? "continueAdsButton" : "continueFreeButton"), 0) << vip;
        EXPECT_LT(scale("continueCoinButton"), 0);
        EXPECT_LT(scale("homeButton"), 0);
        popup->ContinueClick();
        popup->ContinueClick();
        popup->backButton->Click();
        RunSeconds(1);
        EXPECT_EQ(play.bonusTime, 1) << vip;
        EXPECT_TRUE(play.quits.empty()) << vip;
    }
    UserProperty::Vip.Set(0);
    EXPECT_EQ(LevelEndPopup::CashContinueCost(), 50 * 900);

    // The warning of a level lost by time leads back to the fail form; there, back gives the level up.
    Ziriz2::MatchSaveData::Ins()->curFortuneStreak = 1;
    Level play;
    Ref<LevelEndPopup> popup = LevelEndPopup::Show(LevelEndType::LoseFortune, LevelLoseType::TimeUp, play.Hooks());
    RunSeconds(2);
    EXPECT_FLOAT_EQ(scale("continueAdsButton"), 1);
    popup->backButton->Click();
    RunSeconds(1);
    popup = World::Find<LevelEndPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown("UILevelFail"));
    EXPECT_TRUE(play.quits.empty());
    // With every handler dropped a press does nothing.
    popup->ResetButtonData();
    popup->backButton->Click();
    EXPECT_TRUE(play.quits.empty());
    popup->Hide();
    RunSeconds(1);
    popup = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::TimeUp, play.Hooks());
    RunSeconds(1);
    popup->backButton->Click();
    EXPECT_EQ(play.quits, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(Ziriz2::MatchStreakSaveData::Ins()->CachedResetStreak);
}

// A run-out clock asks in "Match_LevelFailed" whoever plays: with VIP or a fortune climb too, with its continue and
// its home, and the loss counts once toward the lose progress and once toward the skip's offer.
TEST(TileMatchLevelLoss, APairClockRunOutAsksInTheLevelFailedPopupForEveryPlayer) {
    Build("Ziriz2.StreakManager: {}");
    Build("Ziriz2.ShellLink: {}");
    Ziriz2::StreakManager::Ins()->StartMode(0);
    UserProperty::MatchLevel.Set(2);
    const std::tuple<int, int> players[] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}};
    for (const auto& [vip, climb] : players) {
        UserProperty::Vip.Set(vip);
        Ziriz2::MatchSaveData::Ins()->curFortuneStreak = climb;
        const int lost = UserProperty::userContLose();
        const int failed = RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed;
        Match3::ShellServices::Ins().ShowTimeUp();
        RunSeconds(3.5f);
        EXPECT_TRUE(World::Find<Ziriz2::LevelFailedPopup>()) << vip << climb;
        EXPECT_FALSE(World::Find<Ziriz2::LevelEndPopup>()) << vip << climb;
        EXPECT_TRUE(Shown("continueAdsButton")) << vip << climb;
        EXPECT_TRUE(Shown("homeButton")) << vip << climb;
        EXPECT_EQ(UserProperty::userContLose(), lost + 1);
        EXPECT_EQ(RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed, failed + 1);
        Popups::HideAll();
        RunSeconds(1);
    }
    UserProperty::Vip.Set(0);
}

// Outside a run (a daily puzzle played from the home) the quit keeps its bookkeeping, with no ladder to settle and no
// run to mark: the fortune climb ends, the level counts a failure toward its skip, and the player goes home.
TEST(TileMatchLevelLoss, APairQuitOutsideARunEndsTheClimbAndGoesHomeWithNoLadder) {
    Build("Ziriz2.StreakManager: {}");
    Ziriz2::StreakManager::Ins()->ResetStreak();
    Ziriz2::MatchSaveData::Ins()->curFortuneStreak = 2;
    const LogCapture log;
    Level play;
    const int failed = RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed;
    const Ref<Ziriz2::LevelEndPopup> popup =
        Ziriz2::LevelEndPopup::Show(Ziriz2::LevelEndType::Quit, Ziriz2::LevelLoseType::None, play.Hooks());
    RunSeconds(1);
    popup->homeButton->Click();
    RunSeconds(2);
    EXPECT_EQ(play.quits, (std::vector<std::string>{"quit"}));
    EXPECT_FALSE(Ziriz2::MatchStreakSaveData::Ins()->CachedResetStreak);
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->curFortuneStreak, 0);
    EXPECT_EQ(RewardAdsSkipLevel::Counts(kZiriz2Shell).currentLevelFailed, failed + 1);
    EXPECT_TRUE(log.Has("Show Loading Match"));
    EXPECT_FALSE(World::Find<YouLosePopupBase>());
    EXPECT_FALSE(World::Find<::Feature::Streak::StreakPopup>());
}

// The quit form shows the lives' standing, and promises no life lost: the life went as the level was entered, and a
// quit takes no other, with or without lives left.
TEST(TileMatchLevelLoss, ThePairQuitFormShowsNoLivesAndPromisesNoLifeLost) {
    // The pair mode has no lives: protected or not, its quit shows neither heart nor crown, nor speaks of a life.
    for (const int protectedFor : {0, 600}) {
        Ziriz2::MatchSaveData::Ins()->healthProtectTime.SetLocalTime(Calendar::Now().AddSeconds(protectedFor));
        Level play;
        const Ref<Ziriz2::LevelEndPopup> popup =
            Ziriz2::LevelEndPopup::Show(Ziriz2::LevelEndType::Quit, Ziriz2::LevelLoseType::None, play.Hooks());
        RunSeconds(1);
        EXPECT_FALSE(Shown("Heart")) << protectedFor;
        EXPECT_FALSE(Shown("HeartInfinite")) << protectedFor;
        bool speaksOfLife = false;
        for (const Ref<Label>& label : popup->GetNode().GetAllInChildren<Label>()) {
            const std::string_view text = label->Text();
            if (label->GetNode().IsActive() && (text.find("life") != text.npos || text.find("lives") != text.npos)) {
                speaksOfLife = true;
            }
        }
        EXPECT_FALSE(speaksOfLife) << protectedFor;
        popup->Hide();
        RunSeconds(1);
    }
}

// The one popup's home gives the level up with no cause and goes home under the loading screen at once, the end
// interstitial playing over it; no run is marked for its fail ladder.
TEST(TileMatchLevelLoss, TheOnePopupsHomeGoesHomeWithoutWaitingForItsInterstitial) {
    StartStandInAds({"INTERSTITIAL"});
    UserProperty::Match3Level.Set(40);
    Level play;
    const Ref<Match3::LevelFailedPopup> popup = Match3::LevelFailedPopup::Show(false, play.Hooks());
    RunSeconds(3);
    popup->HomeBtnClick();
    RunSeconds(1);
    const Ref<Node> close = World::FindNode("CloseAd");
    ASSERT_TRUE(close && close->IsActive());
    EXPECT_TRUE(shell::MatchLoadingPopup::Ins(kMatch3Shell));
    EXPECT_EQ(play.quits, (std::vector<std::string>{""}));
    EXPECT_FALSE(Match3::Match3StreakSaveData::Ins()->CachedResetStreak);
    close->Get<Button>()->Click();
    RunSeconds(1);
}

} // namespace
} // namespace tilematch::popups

namespace Match3 {
namespace {

TEST(TileMatchLevelLoss, AnAdButtonWithNoAdToShowCancelsSoThePausedLevelGoesOn) {
    const Ref<Node> node = Build("Match3.RewardAdsButton: {adsPlacementName: velmire_match_extra_slot}");
    RunFrames(2);
    const Ref<RewardAdsButton> button = node->Get<RewardAdsButton>();
    // With no rewarded ads to display, the button is away.
    EXPECT_FALSE(node->IsActiveSelf());
    int canceled = 0, rewarded = 0;
    button->onAdsCanceled.Add(App, [&] { ++canceled; });
    button->onAdsRewarded.Add(App, [&] { ++rewarded; });
    button->OnButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(rewarded, 0);
}

// The button's sprite shows only inside a mask while its ad runs: with none about, it is gone until the ad ends.
TEST(TileMatchLevelLoss, TheAdButtonsSpriteIsGoneWhileItsAdRunsAndBackOnceItEnds) {
    StartStandInAds({"REWARDED"});
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - name: Slot
    size: 100
    Image: {}
    Match3.RewardAdsButton: {readyNode: "@Ready", notAvailableNode: "@None"}
    children: [{name: Ready}, {name: None}]
)");
    const Ref<RewardAdsButton> button = canvas->FindChild("Slot")->Get<RewardAdsButton>();
    const auto seen = [&] {
        RunFrames(1);
        const DrawList& list = DrawList::Current();
        const auto drawn = std::ranges::find(list.Graphics(), button->spriteRenderer, &DrawnGraphic::graphic);
        return drawn != list.Graphics().end() && drawn->IsSeen();
    };
    ASSERT_TRUE(button->GetNode().IsActiveSelf());
    EXPECT_TRUE(canvas->FindChild("Slot/Ready")->IsActiveSelf());
    EXPECT_FALSE(canvas->FindChild("Slot/None")->IsActiveSelf());
    EXPECT_TRUE(seen());

    int canceled = 0, rewarded = 0;
    button->onAdsCanceled.Add(App, [&] { ++canceled; });
    button->onAdsRewarded.Add(App, [&] { ++rewarded; });
    button->OnButtonClicked();
    RunSeconds(1);
    EXPECT_FALSE(seen());
    World::FindNode("CloseAd")->Get<Button>()->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(seen());
}

} // namespace
} // namespace Match3
