// The challenge on its real scene: the ladder's climb, the top rung's claim, a loss at a checkpoint and at step 0, the
// purchases, and the loading popup.
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/DealHooks.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Navigation.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/colourchain/InstallColourChain.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/ChallengeHooks.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/screens/LoadingPopup_ZMR.h"
#include "games/colourchain/screens/PurchaseHandler.h"
#include "games/colourchain/screens/SettingPopup_ZMR.h"
#include "games/colourchain/screens/ZMRMainView.h"
#include "games/colourchain/streak/StreakCompletePopup.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakMoneyTierView.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/streak/StreakPopup.h"
#include "games/colourchain/streak/StreakSavePopup.h"
#include "games/colourchain/streak/ZMRStreakConfig.h"
#include "games/colourchain/tutorial/TutorialWidgets.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordedTracking.h"

namespace zelto::tracking {

REGISTER_CLASS(RecordingVendor);

} // namespace zelto::tracking

namespace ZMR {
namespace {

class ChallengeFlow : public testing::Test {
protected:
    void SetUp() override {
        // A new player: no record or popup of an earlier test in this process is left.
        Popups::HideAll(Pace::Instant);
        RunFrames(1);
        zelto::LocalData::DeleteAll();
        Start();
    }

public:
    // A fresh app start: what lives for one start only begins again, so that each test stands alone.
    static void Start() {
        StreakGameSession::SelectedMode = -1;
        StreakGameSession::CurrentStreak = 0;
        StreakGameSession::ClaimedCount = 0;
        StreakGameSession::LastCheckpointStep = -1;
        StreakGameSession::LastCheckpointMoney = 0;
        ZMRMainView::isFirstLoad = true;
        GameUIManager::isNoAds = false;
        GameUIManager::isPlayMode24_10Mil = false;
        InstallColourChain();
        // The shell names the mode that shared events resolve by.
        Navigation::currentMode = [] { return std::string("ZMR"); };
        Finish(Scenes::Load("ZantoMellRik"));
        Instantiate("app/shell/services");
        RunFrames(2);
        GameEventBus::Send("GoToZMRMainMenu");
        RunSeconds(1);
    }

    static void ChooseFree() {
        World::Find<ZMRMainView>()->OnFreeModeClick();
        RunSeconds(3);
    }

    static Ref<StreakCompletePopup> Complete() {
        RunUntil([] { return static_cast<bool>(World::Find<StreakCompletePopup>()); }, 10);
        return World::Find<StreakCompletePopup>();
    }

    static std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (const auto& row : StreakPopup::Ins()->TierViews()) looks.push_back(row->Look());
        return looks;
    }
};

TEST_F(ChallengeFlow, AWinLightsTheNextRungAndTheTopRungPaysOnce) {
    ChooseFree();
    ASSERT_TRUE(StreakPopup::Ins());
    EXPECT_EQ(StreakPopup::Ins()->TierViews().size(), 10u);
    EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData) << "the choice is saved at step 0";
    StreakPopup::Ins()->OnPlayBtnClick();
    StreakPopup::Ins()->OnPlayBtnClick();
    EXPECT_TRUE(StreakPopup::Ins()->IsStartingGame());
    // The rung waits a second, then flies for 0.9625 s, and the level is prepared.
    EXPECT_FLOAT_EQ(StreakPopup::FlightSeconds(0.55f), 0.9625f);
    RunSeconds(1.9f);
    ASSERT_TRUE(GameController::Ins());
    EXPECT_FALSE(GameController::Ins()->IsPrepared());
    RunSeconds(0.3f);
    EXPECT_TRUE(GameController::Ins()->IsPrepared());
    RunSeconds(0.5f);
    EXPECT_FALSE(StreakPopup::Ins());
    EXPECT_TRUE(View::Visible().front()->Id() == "ZMR/Ingame");

    // The rung that flew into play goes back through the win popup into its place, and the next one lights.
    const Ref<Node> popups(&Popups::PopupCanvas());
    const Ref<Node> rung = IngameView::Ins()->LiftMoneyTier(popups);
    ASSERT_TRUE(rung) << "the flown rung stands in the play screen's slot";
    ASSERT_TRUE(Hooks().AdvanceLadder());
    ASSERT_TRUE(Hooks().ShowLadderFromWin(rung));
    RunSeconds(2.5f);
    ASSERT_TRUE(rung);
    EXPECT_EQ(&StreakPopup::Ins()->TierViews()[0]->GetNode(), rung.Get()) << "the same row came back";
    EXPECT_EQ(Looks()[0], "Claimed");
    EXPECT_EQ(Looks()[1], "Active");
    EXPECT_EQ(Looks()[2], "Idle");

    // Up to the top from step 9.
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    StreakGameSession::CurrentStreak = StreakGameSession::ClaimedCount = 9;
    Hooks().AdvanceLadder();
    EXPECT_EQ(StreakGameSession::ClaimedCount, 10);
    EXPECT_EQ(StreakGameSession::CurrentStreak, 10);
    Hooks().ShowLadderFromWin(IngameView::Ins()->LiftMoneyTier(popups));
    const Ref<StreakCompletePopup> complete = Complete();
    EXPECT_EQ(complete->Money(), 500'000);
    EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData) << "the run stays saved until the credit";

    const double before = Cash::Value();
    complete->OnClaimClick();
    complete->OnClaimClick();
    EXPECT_EQ(Cash::Value() - before, 500'000);
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    EXPECT_EQ(StreakGameSession::SelectedMode, -1);
    // A quit right after the credit saves no finished run to be paid again.
    Hooks().SaveContinuation();
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    // Back to the mode's menu behind the loading popup.
    RunUntil(
        [] {
            return View::Visible().size() == 1 && View::Visible().front()->Id() == "ZMR/MainMenu" &&
                   !LoadingPopup_ZMR::Ins();
        },
        14);
}

// The first level's lesson stands between the goals and the board: the pawns to collect and the moves left stay in
// sight while it is read.
TEST_F(ChallengeFlow, TheFirstLessonLeavesTheGoalsAndTheMovesInSight) {
    ChooseFree();
    ASSERT_TRUE(StreakPopup::Ins());
    StreakPopup::Ins()->OnPlayBtnClick();
    const auto lesson = [] {
        const Ref<UITutorialInstructionExt> box = World::Find<UITutorialInstructionExt>();
        return box && box->Container() && box->Container()->IsActive() ? box : Ref<UITutorialInstructionExt>();
    };
    RunUntil([&] { return static_cast<bool>(lesson()); }, 20);
    ASSERT_TRUE(lesson()) << "no lesson on level 1";
    RunSeconds(1);
    const Rect box = Canvas::ScreenRect(*lesson()->Container());
    for (const char* name : {"GoalPanel", "Moves"}) {
        const Ref<Node> node = World::FindNode(name);
        ASSERT_TRUE(node) << name;
        const Rect other = Canvas::ScreenRect(*node);
        const bool apart = box.max.x <= other.min.x || other.max.x <= box.min.x || box.max.y <= other.min.y ||
                           other.max.y <= box.min.y;
        EXPECT_TRUE(apart) << "the lesson covers " << name;
    }
}

TEST_F(ChallengeFlow, ALossWalksDownAndKeepsTheCheckpointUntilItIsClaimed) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    // Lost at step 0: the bottom rung fails, nothing is paid, and the level's lose popup offers the retry.
    ASSERT_TRUE(Hooks().ShowLadderFromLose());
    RunUntil([] { return static_cast<bool>(World::Find<LevelLosePopup>()); }, 6);
    EXPECT_TRUE(World::Find<LevelLosePopup>());
    EXPECT_FALSE(World::Find<StreakCompletePopup>());
    EXPECT_EQ(StreakGameSession::SelectedMode, 0) << "a retry replays the same ladder";
    EXPECT_EQ(StreakPayout::Pending(), 0);
    Popups::HideAll(Pace::Instant);
    RunFrames(2);

    // Lost at step 5: rows 5, 4 and 3 fail in turn, and checkpoint rung 3 is paid.
    for (int won = 0; won < 5; ++won) Hooks().AdvanceLadder();
    ASSERT_TRUE(Hooks().ShowLadderFromLose());
    RunUntil([] { return StreakPopup::Ins() && StreakPopup::Ins()->TierViews().size() == 10; }, 3);
    EXPECT_EQ(StreakPayout::Pending(), 5'000) << "kept before the walk-down shows";
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    std::vector<int> failed;
    RunUntil(
        [&] {
            if (!StreakPopup::Ins()) return true;
            const std::vector<std::string> looks = Looks();
            for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
                if (looks[static_cast<size_t>(i)] == "Fail" && std::ranges::find(failed, i) == failed.end())
                    failed.push_back(i);
            }
            return looks[3] == "Gold";
        },
        5);
    EXPECT_EQ(failed, (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(Looks()[4], "Idle");
    EXPECT_EQ(Looks()[5], "Idle");
    const Ref<StreakCompletePopup> complete = Complete();
    EXPECT_EQ(complete->Money(), 5'000);
    const Ref<Node> claim = complete->GetNode().FindDescendant("OnHomeBtnClick");
    const Ref<Label> amount = complete->GetNode().FindDescendant("Price")->FindDescendant("Amount")->Get<Label>();
    RunFrames(2);
    EXPECT_FLOAT_EQ(claim->LocalScale().x, 0) << "the buttons wait for the count";
    RunSeconds(2.2f);
    // The money picture, a blank, then the grouped prize.
    const std::string money = "<sprite name=money> ";
    EXPECT_EQ(amount->Text(), money + "5,000");
    EXPECT_NEAR(claim->LocalScale().x, 1, 1e-3);
    const double before = Cash::Value();
    std::vector<std::string> sources;
    zelto::AnalyticsHooks::onEarnCurrency = {App, [&](int64_t, auto, std::string source, std::string content) {
                                                 sources.push_back(source + "/" + content);
                                             }};
    complete->OnWatchAdsClick();
    EXPECT_EQ(Cash::Value() - before, 10'000) << "paid at the press, before anything is shown";
    EXPECT_EQ(sources, std::vector<std::string>{"claim_streak/zanto_mell_rik"}) << "the doubled claim is a claim too";
    zelto::AnalyticsHooks::onEarnCurrency = {};
    EXPECT_EQ(StreakPayout::Pending(), 0);
    // The label counts on from the prize to the doubled prize.
    RunSeconds(0.1f);
    EXPECT_EQ(amount->Text().starts_with(money + "5,") || amount->Text().starts_with(money + "6,") ||
                  amount->Text().starts_with(money + "7,") || amount->Text().starts_with(money + "8,"),
              true)
        << amount->Text();
    RunSeconds(1.6f);
    EXPECT_EQ(amount->Text(), money + "10,000");
    EXPECT_EQ(Cash::Value() - before, 10'000) << "paid once";
}

TEST_F(ChallengeFlow, TheClaimFliesTenIconsIntoTheBalanceBeforeTheMenuComesBack) {
    Cash::AddValue(2'000, "test", "test", true);
    const Ref<StreakCompletePopup> complete = StreakCompletePopup::Show(1'005, false);
    const Ref<Label> balance = complete->GetNode().FindDescendant("Balance")->FindDescendant("Amount")->Get<Label>();
    RunSeconds(2.2f);
    EXPECT_EQ(balance->Text(), "$2,000");
    complete->OnClaimClick();
    EXPECT_EQ(Cash::Value(), 3'005) << "credited at the press";
    EXPECT_EQ(complete->CashShown(), 2'000) << "the balance waits for the icons";
    // Each landing adds its share; the last takes the remainder, and the popup stays until the batch is in.
    std::vector<double> shown{complete->CashShown()};
    RunUntil(
        [&] {
            if (!complete || complete->CashShown() == shown.back()) return complete && shown.back() == 3'005;
            EXPECT_TRUE(complete->GetNode().IsActive()) << "still up while icons land";
            shown.push_back(complete->CashShown());
            return shown.back() == 3'005;
        },
        5);
    ASSERT_EQ(shown.size(), 11u);
    for (size_t i = 1; i < 10; ++i) EXPECT_EQ(shown[i] - shown[i - 1], 100) << i;
    EXPECT_EQ(shown[10] - shown[9], 105);
    EXPECT_EQ(balance->Text(), "$3,005");
    EXPECT_EQ(Cash::Value(), 3'005) << "the flight pays nothing more";
}

TEST_F(ChallengeFlow, TheIntroPilesTheRowsRaisesThemAndCallsOutCheckpointsAndBoosters) {
    World::Find<ZMRMainView>()->OnFreeModeClick();
    RunUntil([] { return StreakPopup::Ins() && StreakPopup::Ins()->TierViews().size() == 10; }, 5);
    const auto rows = StreakPopup::Ins()->TierViews();
    const auto y = [&](int i) { return rows[static_cast<size_t>(i)]->GetNode().AnchoredPosition().y; };
    // All on the lowest row, small; the first and last bright, the rest faint; the lowest drawn on top.
    for (int i = 1; i < 10; ++i) EXPECT_FLOAT_EQ(y(i), y(0)) << i;
    EXPECT_FLOAT_EQ(rows[0]->Alpha(), 1);
    EXPECT_FLOAT_EQ(rows[9]->Alpha(), 1);
    EXPECT_FLOAT_EQ(rows[4]->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(rows[4]->GetNode().LocalScale().x, 0.8f);
    EXPECT_GT(rows[0]->GetNode().SiblingIndex(), rows[9]->GetNode().SiblingIndex());
    // The cascade ends 1.79 s in: each row on its rung, in order, full size and bright.
    RunSeconds(1.9f);
    for (int i = 1; i < 10; ++i) EXPECT_GT(y(i), y(i - 1) + 40) << i;
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(row->Alpha(), 1);
        EXPECT_NEAR(row->GetNode().LocalScale().x, 1, 1e-3);
    }
    EXPECT_EQ(rows[0]->GetNode().SiblingIndex(), 0);
    // The green sweep from 2.54 s, and the first checkpoint (rung 3) flashes gold 5.5 s after 3.09 s.
    RunSeconds(0.75f);
    EXPECT_GT(rows[0]->ActiveGroup->GetColor().a, 0.2f);
    EXPECT_EQ(rows[0]->Look(), "Idle") << "the sweep lights over the look the row keeps";
    RunSeconds(8.4f - 2.65f);
    EXPECT_FLOAT_EQ(rows[3]->GoldGroup->GetColor().a, 0);
    RunSeconds(0.35f);
    EXPECT_GT(rows[3]->GoldGroup->GetColor().a, 0.2f);
    // The last checkpoint at 10.29 s, then 2.5 s on the boosters are called out one by one.
    const Ref<BoosterViewController> bar = StreakPopup::Ins()->GetNode().GetInChildren<BoosterViewController>();
    ASSERT_TRUE(bar);
    const BoosterUI& first = bar->Entries().front();
    const Ref<Node> button = first.BoosterBtnTransform;
    ASSERT_TRUE(button);
    RunSeconds(12.95f - 8.75f);
    EXPECT_GT(button->LocalScale().x, 1.05f);
    EXPECT_EQ(rows[0]->Look(), "Idle");
    // At the end the rung to play lights and pulses.
    RunUntil([&] { return rows[0]->Look() == "Active"; }, 5);
    EXPECT_TRUE(rows[0]->IsPulsing());
    EXPECT_EQ(rows[1]->Look(), "Idle");
}

// As on the other games' ladders, a checkpoint's rung carries its stars, and no other rung does.
TEST_F(ChallengeFlow, TheLadderMarksEachCheckpointAndNoOtherRung) {
    ChooseFree();
    const auto rows = StreakPopup::Ins()->TierViews();
    const std::vector<StreakPrizeData>& prizes = ZMRStreakConfig::Ins()->GetTier(0)->Prizes;
    ASSERT_EQ(rows.size(), prizes.size());
    for (size_t rung = 0; rung < rows.size(); ++rung) {
        ASSERT_TRUE(rows[rung]->SafeMarks);
        EXPECT_EQ(rows[rung]->SafeMarks->IsActiveSelf(), prizes[rung].IsHighlighted) << rung;
    }
}

TEST_F(ChallengeFlow, HomeFromTheLosePopupPutsTheLevelAwayAndShowsTheModesMenu) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    ASSERT_TRUE(Hooks().ShowLadderFromLose());
    RunUntil([] { return static_cast<bool>(World::Find<LevelLosePopup>()); }, 6);
    World::Find<LevelLosePopup>()->OnHomeBtnClick();
    RunUntil([] { return View::Visible().size() == 1 && View::Visible().front()->Id() == "ZMR/MainMenu"; }, 3);
    EXPECT_FALSE(GameController::Ins()->IsPrepared());
    RunSeconds(1);
    EXPECT_FALSE(Popups::AnyVisible());
}

TEST_F(ChallengeFlow, AWinWithoutItsRungStillShowsTheLadderAtRestWithPlay) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    ASSERT_TRUE(Hooks().AdvanceLadder());
    ASSERT_TRUE(Hooks().ShowLadderFromWin(nullptr));
    RunSeconds(1.5f);
    ASSERT_TRUE(StreakPopup::Ins());
    EXPECT_EQ(StreakPopup::Ins()->TierViews().size(), 10u);
    EXPECT_EQ(Looks()[0], "Claimed");
    EXPECT_EQ(Looks()[1], "Active");
    EXPECT_TRUE(StreakPopup::Ins()->GetNode().FindDescendant("playButton")->IsActiveSelf());
}

TEST_F(ChallengeFlow, ReplayPreparesTheLevelAgainWithoutTheCleanup) {
    ChooseFree();
    StreakPopup::Ins()->OnReplayBtnClick();
    StreakPopup::Ins()->OnReplayBtnClick();
    EXPECT_TRUE(StreakPopup::Ins()->IsStartingGame());
    RunSeconds(2.2f);
    ASSERT_TRUE(GameController::Ins());
    EXPECT_TRUE(GameController::Ins()->IsPrepared());
    RunSeconds(0.5f);
    EXPECT_FALSE(StreakPopup::Ins());
}

// The app's analytics read the level in play from the shared session, and a quit keeps the run for the next start.
TEST_F(ChallengeFlow, ALevelInPlayIsTheSessionsAndAQuitSavesTheRun) {
    Feature::Streak::StreakGameSession::level = 99;
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    ASSERT_TRUE(GameController::Ins()->IsPrepared());
    EXPECT_EQ(Feature::Streak::StreakGameSession::level, ZMR_UserSaveData::Ins()->Level);
    Hooks().AdvanceLadder();
    Hooks().AdvanceLadder();
    ZMR_UserSaveData::Ins()->ClearStreakContinueData();
    World::NotifyQuit();
    EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueCurrentStreak, 2);
    EXPECT_EQ(StreakGameSession::SelectedMode, -1) << "the session starts afresh";
}

// A bought ladder left by the ladder's home waits on the menu as Continue, which opens the same run again.
TEST_F(ChallengeFlow, ALadderLeftByItsHomeStaysOnTheMenu) {
    GameUIManager::isPlayMode24_10Mil = false;
    UserProperty::PaidGames16_10M.Set(1);
    DealHooks::onPurchaseNews("PurchaseCompleted");
    RunSeconds(2);
    ASSERT_TRUE(StreakPopup::Ins());
    StreakPopup::Ins()->OnBackKey();
    RunSeconds(1);
    EXPECT_FALSE(StreakPopup::Ins());
    const Ref<Node> resume = World::Find<ZMRMainView>()->GetNode().FindDescendant("continueBtn");
    ASSERT_TRUE(resume);
    EXPECT_TRUE(resume->IsActive());
    StreakGameSession::ResetAll();
    World::Find<ZMRMainView>()->OnContinueBtnClick();
    RunSeconds(2);
    ASSERT_TRUE(StreakPopup::Ins());
    EXPECT_EQ(StreakGameSession::SelectedMode, 2);
    EXPECT_EQ(StreakPopup::Ins()->TierViews().size(), 14u);
}

// An order approved while another ladder is open starts nothing and keeps its paid game for later.
TEST_F(ChallengeFlow, APackApprovedOverAnOpenLadderKeepsItsGame) {
    ChooseFree();
    ASSERT_TRUE(StreakPopup::Ins());
    GameUIManager::isNoAds = false;
    GameUIManager::isPlayMode24_10Mil = false;
    UserProperty::PaidGames16_10M.Set(1);
    DealHooks::onPurchaseNews("PurchaseCompleted");
    RunSeconds(1);
    EXPECT_EQ(StreakGameSession::SelectedMode, 0) << "the open run goes on";
    EXPECT_EQ(PaidGames::Owed(zelto::ShippedProducts::TenMillion16.productId), 1);
}

TEST_F(ChallengeFlow, OnlyALadderPackStartsARunAndTheLargerOneMode3) {
    const auto purchase = [](bool noAds, bool large) {
        GameUIManager::isNoAds = noAds;
        GameUIManager::isPlayMode24_10Mil = large;
        // What the grant of a ladder pack counts.
        (large ? UserProperty::PaidGames24_10M : UserProperty::PaidGames16_10M).Set(1);
        DealHooks::onPurchaseNews("PurchaseCompleted");
        RunSeconds(1);
    };
    zelto::tracking::VendorConfig vendor;
    vendor.className = "RecordingVendor";
    zelto::tracking::TrackingConfig::Ins().vendors = {vendor};
    zelto::tracking::TrackingManager::Init();
    const auto sent = [](std::string_view name) {
        return std::ranges::count(zelto::tracking::RecordingVendor::events, name,
                                  &zelto::tracking::TrackingEvent::name);
    };
    purchase(true, true);
    EXPECT_FALSE(StreakPopup::Ins()) << "the no-ads offer starts nothing";
    EXPECT_EQ(StreakGameSession::SelectedMode, -1);
    EXPECT_EQ(sent("zantorik_iap_10m") + sent("zantorik_iap_5m"), 0);
    purchase(false, true);
    EXPECT_EQ(StreakGameSession::SelectedMode, 3);
    EXPECT_EQ(sent("zantorik_iap_10m"), 1) << "the larger pack's own event";
    EXPECT_EQ(sent("zantorik_iap_5m"), 0);
    ASSERT_TRUE(StreakPopup::Ins());
    EXPECT_EQ(StreakPopup::Ins()->TierViews().size(), 15u);
}

TEST_F(ChallengeFlow, APurchaseInTheModeShowsTheWaitAndTellsTheBroker) {
    const Ref<PurchaseHandler> handler = World::Find<PurchaseHandler>();
    ASSERT_TRUE(handler);
    std::vector<std::string> heard;
    for (const char* scope :
         {"OnPurchaseBegin", "OnPurchaseFailed", "OnRestorePurchaseBegin", "OnRestorePurchaseSuccess"}) {
        GameBroker::Subscribe(scope, App, [&heard, scope] { heard.emplace_back(scope); });
    }
    zelto::IPurchaseListener& listener = *handler;
    listener.OnPurchaseBegin();
    RunFrames(2);
    EXPECT_TRUE(World::Find<LoadingBuyPopup>());
    listener.OnPurchaseFailed(nullptr, zelto::PurchaseFailureReason::Unknown);
    RunSeconds(1);
    EXPECT_FALSE(World::Find<LoadingBuyPopup>());
    listener.OnRestorePurchaseBegin();
    listener.OnRestorePurchaseSuccess(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnPurchaseBegin", "OnPurchaseFailed", "OnRestorePurchaseBegin",
                                               "OnRestorePurchaseSuccess"}));
    for (const char* scope :
         {"OnPurchaseBegin", "OnPurchaseFailed", "OnRestorePurchaseBegin", "OnRestorePurchaseSuccess"}) {
        GameBroker::Unsubscribe(scope, App);
    }
}

TEST_F(ChallengeFlow, ALoadingShowWhileOneIsUpUpdatesThatOneAndKeepsBothCallbacks) {
    int first = 0;
    int second = 0;
    LoadingPopup_ZMR::Show(false, 5, {App, [&] { ++first; }});
    RunSeconds(1);
    const Ref<LoadingPopup_ZMR> live = LoadingPopup_ZMR::Ins();
    LoadingPopup_ZMR::Show(false, 1, {App, [&] { ++second; }});
    EXPECT_EQ(LoadingPopup_ZMR::Ins().Get(), live.Get());
    RunSeconds(2);
    EXPECT_FALSE(LoadingPopup_ZMR::Ins());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // No time: the callback at once, and nothing shows.
    EXPECT_FALSE(LoadingPopup_ZMR::Show(false, 0, {App, [&] { ++first; }}));
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(World::Find<LoadingPopup_ZMR>());
}

// Entering from the hub greets the player; the claim's way back to the menu does not.
TEST_F(ChallengeFlow, EnteringFromTheHubGreets) {
    const auto greets = [] {
        return std::ranges::count_if(Audio::Playing(),
                                     [](const Ref<Sound>& sound) { return sound->Clip().Id() == "MC_ZMR/Open_01"; });
    };
    Audio::StopAll();
    LoadingPopup_ZMR::Show(false, 1, {});
    RunFrames(3);
    EXPECT_EQ(greets(), 0);
    RunSeconds(1.5f);
    LoadingPopup_ZMR::Show(true, 1, {});
    RunFrames(3);
    EXPECT_EQ(greets(), 1);
}

TEST_F(ChallengeFlow, TheMenusSettingsOpenOnceWithoutHomeOrReplayAndCopyThePlayersId) {
    const Ref<SettingPopup_ZMR> settings = SettingPopup_ZMR::Show();
    EXPECT_EQ(SettingPopup_ZMR::Show().Get(), settings.Get()) << "a second show opens nothing";
    RunSeconds(1);
    EXPECT_FALSE(settings->GetNode().FindDescendant("homeButton")->IsActiveSelf());
    EXPECT_FALSE(settings->GetNode().FindDescendant("replayButton")->IsActiveSelf());
    EXPECT_FALSE(settings->GetNode().FindDescendant("menuButton")->IsActiveSelf());
    settings->CopyPlayerIdButton();
    EXPECT_EQ(Clipboard::Text(), UserProperty::UserId());
    settings->BackButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(SettingPopup_ZMR::Ins());
}

// The switches act at once: effects and music go silent on the mixer, and music switched back on in a level plays the
// level's music again.
TEST_F(ChallengeFlow, TheSoundAndMusicSwitchesSilenceAndRestoreAtOnce) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    const auto levelMusic = [] {
        return std::ranges::count_if(Audio::Playing(),
                                     [](const Ref<Sound>& sound) { return sound->Clip().Id() == "Music_ZMR/Ingame"; });
    };
    ASSERT_EQ(levelMusic(), 1);
    const Ref<SettingPopup_ZMR> settings = SettingPopup_ZMR::Show([] {});
    RunSeconds(1);
    settings->SoundButtonClick();
    settings->MusicButtonClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(UserProperty::SfxOn());
    EXPECT_FALSE(UserProperty::MusicOn());
    EXPECT_TRUE(UserProperty::HapticOn()) << "vibration stays as its mark shows";
    EXPECT_EQ(zelto::Soundy::GetVolume(zelto::Soundy::SfxParam()), MixerController::SoundOff);
    EXPECT_EQ(zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), MixerController::SoundOff);
    EXPECT_EQ(levelMusic(), 0);
    settings->MusicButtonClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(UserProperty::MusicOn());
    EXPECT_FALSE(UserProperty::SfxOn());
    EXPECT_NE(zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), MixerController::SoundOff);
    EXPECT_EQ(levelMusic(), 1);
    settings->SoundButtonClick();
    RunSeconds(0.5f);
    EXPECT_NE(zelto::Soundy::GetVolume(zelto::Soundy::SfxParam()), MixerController::SoundOff);
}

TEST_F(ChallengeFlow, HomeInALevelAsksFirstAndGivesUpOnlyWhenTold) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    for (int won = 0; won < 4; ++won) Hooks().AdvanceLadder();
    int gaveUp = 0;
    SettingPopup_ZMR::Show([&] { ++gaveUp; });
    RunSeconds(1);
    World::Find<SettingPopup_ZMR>()->HomeButtonClick();
    RunSeconds(1);
    Ref<StreakSavePopup> save = World::Find<StreakSavePopup>();
    ASSERT_TRUE(save);
    // The rung at step 4 is $10,000; a loss pays the checkpoint at rung 3.
    const auto texts = [&] {
        std::vector<std::string> all;
        for (const Ref<Label>& label : save->GetNode().GetAllInChildren<Label>()) all.emplace_back(label->Text());
        return all;
    };
    EXPECT_THAT(texts(), testing::IsSupersetOf({"$10,000", "$5,000"}));
    ASSERT_TRUE(SettingPopup_ZMR::Ins()) << "the save popup asks over the settings";
    save->OnContinueBtnClick();
    RunSeconds(1);
    EXPECT_EQ(gaveUp, 0);
    // Keep playing goes back to the settings, whose home asks again.
    ASSERT_TRUE(SettingPopup_ZMR::Ins());
    EXPECT_EQ(&Popups::Top()->GetNode(), &SettingPopup_ZMR::Ins()->GetNode());
    SettingPopup_ZMR::Ins()->HomeButtonClick();
    RunSeconds(1);
    zelto::tracking::VendorConfig vendor;
    vendor.className = "RecordingVendor";
    zelto::tracking::TrackingConfig::Ins().vendors = {vendor};
    zelto::tracking::TrackingManager::Init();
    zelto::tracking::RecordingVendor::events.clear();
    World::Find<StreakSavePopup>()->OnGiveUpClick();
    World::Find<StreakSavePopup>()->OnGiveUpClick();
    EXPECT_EQ(gaveUp, 1);
    // The level's end is reported as a quit, lost.
    const auto& events = zelto::tracking::RecordingVendor::events;
    const auto end = std::ranges::find(events, std::string("milestone_end"), &zelto::tracking::TrackingEvent::name);
    ASSERT_NE(end, events.end());
    ASSERT_TRUE(end->contents.Find("lose_cause") && end->contents.Find("win"));
    EXPECT_EQ(end->contents.Find("lose_cause")->AsText(), "quit");
    EXPECT_FALSE(end->contents.Find("win")->AsBool());
    RunSeconds(1);
    EXPECT_FALSE(SettingPopup_ZMR::Ins()) << "giving up takes the settings away too";
}

// The settings' menu leaves the level for the mode's menu with the run kept, as the ladder offers it again.
TEST_F(ChallengeFlow, TheSettingsMenuLeavesTheLevelAndKeepsTheRun) {
    ChooseFree();
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    for (int won = 0; won < 2; ++won) Hooks().AdvanceLadder();
    const Ref<SettingPopup_ZMR> settings = SettingPopup_ZMR::Show([] { ADD_FAILURE() << "given up"; });
    RunSeconds(1);
    const Ref<Node> menu = settings->GetNode().FindDescendant("menuButton");
    ASSERT_TRUE(menu && menu->IsActiveSelf());
    menu->Get<Button>()->Click();
    RunUntil([] { return View::Visible().size() == 1 && View::Visible().front()->Id() == "ZMR/MainMenu"; }, 3);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_FALSE(World::Find<StreakSavePopup>()) << "nothing is given up";
    EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData) << "the run is kept";
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueCurrentStreak, 2);
}

// A bomb fired in a level at the third rung, in an earlier run of the app; `ended`: and the level then replayed.
int BombsAfterAnEarlierRunThatFired(bool ended) {
    zelto::LocalData::DeleteAll();
    EarlierRun([ended] {
        ChallengeFlow::Start();
        World::Find<ZMRMainView>()->OnFreeModeClick();
        RunSeconds(3);
        StreakPopup::Ins()->OnPlayBtnClick();
        RunUntil([] { return GameController::Ins()->Gate().IsIngame; }, 15);
        // Above the first rung, whose level refills the ladder's stock as it starts.
        for (int won = 0; won < 2; ++won) Hooks().AdvanceLadder();
        EXPECT_EQ(BoosterSaveData::Ins()->GetAmount(BoostType::BOMB), 1);
        // As the bar's bomb does when it is fired.
        ASSERT_TRUE(Hooks().UseBooster(BoostType::BOMB));
        if (ended) {
            GameController& game = *GameController::Ins();
            game.ResetGame();
            game.HandleEndLevel();
            game.PrepareGame(ZMR_UserSaveData::Ins()->Level);
        }
        RunFrames(2);
    });
    ChallengeFlow::Start();
    EXPECT_TRUE(BoosterSaveData::Ins()->spentInLevel.empty());
    return BoosterSaveData::Ins()->GetAmount(BoostType::BOMB);
}

// A level that the app's end throws away starts afresh, and gives back the boosters it spent; a level that ended, or
// was replayed, keeps them spent.
TEST(ChallengeRestart, ABoosterSpentInALevelThatTheAppsEndThrowsAwayComesBack) {
    EXPECT_EQ(BombsAfterAnEarlierRunThatFired(false), 1);
}

TEST(ChallengeRestart, ABoosterSpentInALevelReplayedStaysSpent) {
    EXPECT_EQ(BombsAfterAnEarlierRunThatFired(true), 0);
}

// A bought ladder lost below its first checkpoint goes on at its first rung, which the lose popup's retry plays: a
// kill there brings the run back on the menu, not the modes that would ask for it to be bought again.
TEST(ChallengeRestart, ABoughtRunLostBelowItsCheckpointsComesBackAfterAKill) {
    zelto::LocalData::DeleteAll();
    EarlierRun([] {
        ChallengeFlow::Start();
        World::Find<ZMRMainView>()->PlayMode24_10Mil();
        RunSeconds(3);
        StreakPopup::Ins()->OnPlayBtnClick();
        RunSeconds(2.5f);
        ASSERT_TRUE(Hooks().ShowLadderFromLose());
        RunUntil([] { return static_cast<bool>(World::Find<LevelLosePopup>()); }, 6);
        ASSERT_EQ(StreakPayout::Pending(), 0) << "the loss pays no rung";
        EXPECT_EQ(StreakGameSession::SelectedMode, 3) << "a retry replays the bought ladder";
        RunFrames(2);
    });
    ASSERT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueMode, 3);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueCurrentStreak, 0) << "at the first rung, as the loss left it";
    ChallengeFlow::Start();
    RunUntil([] { return static_cast<bool>(StreakPopup::Ins()); }, 3);
    EXPECT_TRUE(StreakPopup::Ins()) << "the run resumes";
    EXPECT_EQ(StreakGameSession::SelectedMode, 3);
}

// Home from the lose popup leaves the lost run: its ladder is bought again, as a loss that was let go always was.
TEST(ChallengeRestart, HomeFromTheLosePopupEndsTheLostRun) {
    zelto::LocalData::DeleteAll();
    ChallengeFlow::Start();
    World::Find<ZMRMainView>()->PlayMode24_10Mil();
    RunSeconds(3);
    StreakPopup::Ins()->OnPlayBtnClick();
    RunSeconds(2.5f);
    ASSERT_TRUE(Hooks().ShowLadderFromLose());
    RunUntil([] { return static_cast<bool>(World::Find<LevelLosePopup>()); }, 6);
    ASSERT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    World::Find<LevelLosePopup>()->OnHomeBtnClick();
    RunSeconds(2);
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
}

TEST(ChallengeRestart, AQuitRunReopensInResumeModeOnce) {
    zelto::LocalData::DeleteAll();
    EarlierRun([] {
        ChallengeFlow::Start();
        World::Find<ZMRMainView>()->OnFreeModeClick();
        RunSeconds(3);
        StreakPopup::Ins()->OnPlayBtnClick();
        for (int won = 0; won < 3; ++won) Hooks().AdvanceLadder();
        EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
        EXPECT_EQ(StreakGameSession::CurrentStreak, 3);
        RunFrames(2);
    });
    ASSERT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    ChallengeFlow::Start();
    RunUntil([] { return StreakPopup::Ins() && StreakPopup::Ins()->TierViews().size() == 10; }, 3);
    ASSERT_TRUE(StreakPopup::Ins());
    EXPECT_EQ(StreakGameSession::CurrentStreak, 3);
    // The rows rise, then take their states one after another.
    RunUntil([] { return StreakPopup::Ins()->TierViews()[3]->Look() == "Gold"; }, 4);
    // Rung 3 is a checkpoint: the one to play shows gold.
    EXPECT_EQ(StreakPopup::Ins()->TierViews()[3]->Look(), "Gold");
    EXPECT_EQ(StreakPopup::Ins()->TierViews()[2]->Look(), "Claimed");
}

} // namespace
} // namespace ZMR
