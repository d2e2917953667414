// The session manager on the workbench scene: the level end through the shell's hooks for both streaks, the
// tutorial chain, the boosters' spending, leaving midway, the play button, and the mode's broker and events.
#include <algorithm>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/time/Time.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/watersort/boosters/BoosterManager.h"
#include "games/watersort/boosters/ShopBoosterPopup.h"
#include "games/watersort/boosters/UIBoosterButton.h"
#include "games/watersort/combo/UICashWallet.h"
#include "games/watersort/config/DifficultyConfig.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/GameBroker.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/SettingPopup.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/tubes/PourAnimationConfig.h"
#include "games/watersort/tutorial/UIDialogueView.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Records every hook the manager calls; the win logo and the ladder hold their callbacks for the test to run.
class RecordingShell : public Object, public WaterSortShell {
public:
    // Hook names in the order of their calls, so one comparison checks both what ran and when.
    // Entering the level screen is counted in ingameEntries instead and doesn't show up in this
    // list.
    std::vector<std::string> calls;
    Callback<> winLogoDone;
    Callback<> ladderAction;
    int ingameEntries = 0;
    // Stays at -1 until a complete popup is asked for, which tells a missing call from a score of
    // 0.
    float completeScore = -1;

    // Records the call and then runs the real step, because the tests read the level it moves on
    // to. Most other hooks here just record, so the flow ends at them.
    void SetNextLevel() override {
        calls.push_back("next");
        WaterSortShell::SetNextLevel();
    }
    // Keeps the real behaviour so that the next level does start, and leaves the call out of the
    // list, where the tests compare exact sequences.
    void GoToIngame() override {
        ++ingameEntries;
        WaterSortShell::GoToIngame();
    }
    // Nothing goes on until the test runs the stored callback, which stands in for the player's
    // tap on the logo.
    void ShowWinLogo(Callback<> onComplete) override {
        calls.push_back("winlogo");
        winLogoDone = onComplete;
    }
    void SetCachedCompleteStreak() override { calls.push_back("cached"); }
    // The first callback is dropped, and the second is kept as the action that the test triggers
    // itself.
    void ShowCompleteStreak(Callback<>, Callback<> onAction) override {
        calls.push_back("ladder");
        ladderAction = onAction;
    }
    void CompleteCurrentTier() override { calls.push_back("tier"); }
    void AddWaterStreak(int amount) override { calls.push_back("streak+" + std::to_string(amount)); }
    void ShowCompleteLevelPopup(int level, float comboScore) override {
        calls.push_back("complete" + std::to_string(level));
        completeScore = comboScore;
    }
    void ShowFailedLevelPopup() override { calls.push_back("failed"); }
    void ShowFailedLevelWSPopup(Callback<>, Callback<>) override { calls.push_back("failedws"); }
    void PlayEncourage() override { calls.push_back("encourage"); }
    void OnTutorialCompleted() override { calls.push_back("tutorial done"); }
    void BackToLobby() override { calls.push_back("lobby"); }

    void SetLevel(int level) { userLevel = level; }
};

class WaterSortPlay : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("WaterSortBench"));
        RunFrames(2);
        shell = std::make_shared<RecordingShell>();
        // From here on the manager's hooks land in the recorder, until TearDown takes it out
        // again.
        WaterSortShell::Install(shell.get(), shell);
    }
    void TearDown() override { WaterSortShell::Uninstall(shell.get()); }

    // Dereferences without a check, so it may be used only while the bench scene of SetUp is
    // loaded.
    static WaterSortManager& Manager() { return *WaterSortManager::Ins(); }

    // Starts a level with the saved level set to the same number, as the win and the labels work
    // from both. The calls made by the start itself are cleared, so a test sees what happens
    // afterwards.
    void Play(int level) {
        shell->SetLevel(level);
        Manager().PlayGame(level, 0, false);
        shell->calls.clear();
    }

    std::shared_ptr<RecordingShell> shell;
};

TEST_F(WaterSortPlay, TutorialLevelsChainWithoutPopups) {
    std::vector<std::string> labels;
    WSEvent::OnUpdateLevel.Add(App, [&](const std::string& label) { labels.push_back(label); });
    Play(2);
    Manager().CheatCompleteLevel();
    EXPECT_TRUE(Manager().IsCompleteLevel());
    RunSeconds(0.3f);
    // The chain waits between 0.3 and 0.7 s after the win before it starts the next level.
    EXPECT_EQ(Manager().Level(), 2);
    RunSeconds(0.4f);
    EXPECT_EQ(Manager().Level(), 3);
    EXPECT_FALSE(Manager().IsCompleteLevel());
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"next"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"1.2", "1.3"})) << "each start tells the screens its label";
    // The listener writes to a local vector but is tied to App, which outlives the test, so it has
    // to be removed by hand.
    WSEvent::OnUpdateLevel.Remove(App);
    // A tutorial level left before the next one starts builds nothing behind the lobby.
    Manager().CheatCompleteLevel();
    // The win has already queued the start of the next level. Clearing has to cancel it, or tubes
    // would appear on an empty board a moment later.
    Manager().ClearLevel();
    RunSeconds(1);
    EXPECT_TRUE(Manager().Board().Tubes().empty());
    EXPECT_EQ(Manager().Level(), 3);
}

TEST_F(WaterSortPlay, MoneyStreakKeepsTheWinAndItsRungAsTheLevelIsWon) {
    Play(4);
    const int games = UserSaveData::Ins()->gameCount;
    Manager().CheatCompleteLevel();
    // The first press has completed the level, and a second completion would count another game
    // and move the saved level on twice.
    Manager().CheatCompleteLevel();
    EXPECT_EQ(UserSaveData::Ins()->gameCount, games + 1) << "one game counted, the second press ignored";
    // Saved before the logo shows: a restart while it stands finds the rung to tick, not the level to play again.
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"tutorial done", "next", "cached"}));
    // The saved level has gone from 4 to 5 before any time has passed, so the later steps have
    // nothing left to save.
    EXPECT_EQ(shell->UserLevel(), 5);
    RunSeconds(0.6f);
    EXPECT_EQ(shell->calls.back(), "winlogo");
    shell->winLogoDone();
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"tutorial done", "next", "cached", "winlogo", "ladder"}));
    EXPECT_EQ(shell->UserLevel(), 5) << "the tap moves the level on no further";
    // Runs the ladder's action by hand. The tier is completed first, and the level screen is then
    // entered once with the new level.
    shell->ladderAction();
    RunSeconds(0.2f);
    EXPECT_EQ(shell->calls.back(), "tier");
    EXPECT_EQ(shell->ingameEntries, 1);
    EXPECT_EQ(Manager().Level(), 5);
}

TEST_F(WaterSortPlay, ASavedLevelPastTheLoopsEndPlaysItselfAndTheLastPlaysAgain) {
    for (const int saved : {120, WaterSortConfig::Ins()->TotalLevels()}) {
        // The stored level and the recorder's level are set together, so the replay sees the same
        // number from either.
        WaterSortProperty::SetUserLevel(saved);
        shell->SetLevel(saved);
        WaterSortPhase::Replay();
        RunSeconds(0.2f);
        EXPECT_EQ(Manager().Level(), saved);
        EXPECT_EQ(Feature::Streak::StreakGameSession::level, saved) << "as the ladder's analytics read it";
    }
}

TEST_F(WaterSortPlay, WaterStreakAddsOneAndShowsTheRewardPopup) {
    Manager().useCustomWaterStreak = true;
    Play(9);
    Manager().CheatCompleteLevel();
    RunSeconds(0.3f);
    // The water streak holds everything back for a moment, while the money streak has saved its
    // win by the time the cheat returns.
    EXPECT_TRUE(shell->calls.empty());
    RunSeconds(0.3f);
    // The popup gets the level just won, 9, although the saved level has already moved to 10. The
    // order matters: the streak and the level are stored before the popup shows.
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"streak+1", "next", "complete9"}));
    EXPECT_EQ(shell->UserLevel(), 10);
    // The flag picks the fail popup at the moment of the loss, so switching it below gives the
    // other popup on the same level.
    Manager().CheatFailLevel();
    EXPECT_EQ(shell->calls.back(), "failedws");
    Manager().useCustomWaterStreak = false;
    Manager().CheatFailLevel();
    EXPECT_EQ(shell->calls.back(), "failed");
}

TEST_F(WaterSortPlay, BoostersEndCleanlyWhenTheLevelIsLeft) {
    Play(10);
    BoosterManager& boosters = *BoosterManager::Ins();
    std::vector<std::pair<BoosterType, bool>> ends;
    boosters.onBoosterEnd.Add(shell, [&](BoosterType type, bool success) { ends.emplace_back(type, success); });
    // Undo with an empty log is not even tried; the shuffle stays armed until the level is left.
    boosters.DoUndo();
    EXPECT_TRUE(ends.empty());
    boosters.DoShuffle();
    EXPECT_TRUE(Manager().IsChooseShuffle());
    EXPECT_FALSE(boosters.CheckTubeAvailable());
    // Starting a level while the shuffle is armed has to disarm it and report its end as a
    // failure, once. Without that report a listener would go on waiting for the booster.
    Manager().PlayGame(10, 0, false);
    EXPECT_FALSE(Manager().IsChooseShuffle());
    EXPECT_FALSE(boosters.IsDoingShuffle());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(BoosterType::Shuffle, false));
    // The extra tube works, and is refused once the board holds the cap.
    const size_t before = Manager().Board().Tubes().size();
    boosters.DoTube();
    EXPECT_EQ(ends.back(), std::make_pair(BoosterType::Tube, true));
    EXPECT_EQ(Manager().Board().Tubes().size(), before + 1);
    while (Manager().CanBoosterTube(true)) Manager().AddFullTubeEmpty();
    // The loop above stops as soon as the board refuses another booster tube, which here is at 15.
    // The refused booster after it still reports an end, with false, and leaves the count alone.
    EXPECT_EQ(Manager().Board().Tubes().size(), 15u);
    boosters.DoTube();
    EXPECT_EQ(ends.back(), std::make_pair(BoosterType::Tube, false));
    EXPECT_EQ(Manager().Board().Tubes().size(), 15u);
}

// The bench's button of that booster.
Ref<UIBoosterButton> ButtonOf(BoosterType type) {
    // Searches the whole scene and gives null when the bench has no button for the type, so
    // callers check the result before they use it.
    for (const Ref<UIBoosterButton>& button : World::FindAll<UIBoosterButton>()) {
        if (button->boosterType == type) return button;
    }
    return nullptr;
}

// A first pour that the board allows, as two taps.
void PourOnce(WaterSortManager& manager) {
    // Tries each ordered pair of tubes and taps the first one that works. It returns straight
    // after the second tap, because the pour changes the tubes that both loops are still walking
    // over.
    for (const TubeModel& from : manager.Board().Tubes()) {
        for (const TubeModel& to : manager.Board().Tubes()) {
            if (from.id != to.id && manager.Board().PourAmount(from.id, to.id) > 0) {
                manager.HandleTubeClick(from.id);
                manager.HandleTubeClick(to.id);
                return;
            }
        }
    }
    // A level without a first pour would make the caller's later checks meaningless, so this
    // reports a failure at once.
    ADD_FAILURE() << "no pour";
}

TEST_F(WaterSortPlay, ARaisedOrPouringTubeDrawsInFrontUntilItIsBackAtRest) {
    Play(10);
    const PourAnimationConfig& settings = *PourAnimationConfig::Ins();
    const auto order = [](int tube) {
        return Manager().FindTubeController(tube)->GetNode().Get<SortingGroup>()->sorting.order;
    };
    int from = -1, to = -1;
    for (const TubeModel& a : Manager().Board().Tubes()) {
        for (const TubeModel& b : Manager().Board().Tubes()) {
            // The test on from keeps the first pair found, as neither loop is left early.
            if (from < 0 && a.id != b.id && Manager().Board().PourAmount(a.id, b.id) > 0) from = a.id, to = b.id;
        }
    }
    ASSERT_GE(from, 0);
    // If both layers had the same order in the settings, the checks below would pass without
    // proving anything.
    ASSERT_NE(settings.orderLayerSelected, settings.orderLayerUnselect);
    Manager().HandleTubeClick(from);
    EXPECT_EQ(order(from), settings.orderLayerSelected);
    EXPECT_EQ(order(to), settings.orderLayerUnselect);
    Manager().HandleTubeClick(to);
    RunSeconds(0.3f);
    EXPECT_EQ(order(from), settings.orderLayerSelected) << "tilted over the target";
    RunSeconds(4);
    EXPECT_EQ(order(from), settings.orderLayerUnselect);
}

TEST_F(WaterSortPlay, ABoosterCostsOneOnlyWhenItWorks) {
    Play(10);
    RunFrames(1);
    for (const BoosterType type : {BoosterType::Undo, BoosterType::Shuffle, BoosterType::Tube}) {
        Booster::GetBooster(type)->SetAmount(3);
        ASSERT_TRUE(ButtonOf(type)) << static_cast<int>(type);
        EXPECT_TRUE(ButtonOf(type)->IsUnlocked());
    }
    const auto amount = [](BoosterType type) { return Booster::GetBooster(type)->Amount(); };
    // Raises the click event directly, so a tap needs neither a pointer nor a frame.
    const auto click = [](BoosterType type) { ButtonOf(type)->boosterButton->onClick(); };
    // Undo needs a pour behind it, and refuses one still in flight without a charge.
    EXPECT_FALSE(ButtonOf(BoosterType::Undo)->IsAvailable());
    PourOnce(Manager());
    // The pour has just begun, so this tap is refused and the amount stays at 3. The same tap
    // after the pour has ended takes one.
    click(BoosterType::Undo);
    EXPECT_EQ(amount(BoosterType::Undo), 3);
    RunSeconds(1.5f);
    EXPECT_TRUE(ButtonOf(BoosterType::Undo)->IsAvailable());
    click(BoosterType::Undo);
    EXPECT_EQ(amount(BoosterType::Undo), 2);
    EXPECT_TRUE(Manager().Board().logs.empty());
    // A cancelled shuffle is free; a made one costs one, whichever tubes refused on the way. A tube raised before
    // the shuffle is armed stays raised until the cancel.
    const auto raisable = std::ranges::find_if(Manager().Board().Tubes(), [](const TubeModel& tube) {
        // An empty, completed or locked tube wouldn't rise on a tap, and the raise is what this
        // part depends on.
        return !tube.IsEmpty() && !tube.IsTubeCompleted() && tube.CanBeSelectedAsSource();
    });
    ASSERT_NE(raisable, Manager().Board().Tubes().end());
    // The id is copied out because the iterator points into the board's own list, which later
    // steps may change.
    const int raised = raisable->id;
    Manager().HandleTubeClick(raised);
    ASSERT_EQ(Manager().Selected(), raised);
    click(BoosterType::Shuffle);
    EXPECT_EQ(Manager().Selected(), raised);
    // While the shuffle is armed the next tap belongs to it, so the extra tube can't be used until
    // then.
    EXPECT_FALSE(ButtonOf(BoosterType::Tube)->IsAvailable());
    Manager().ExitShuffle();
    EXPECT_EQ(Manager().Selected(), -1);
    EXPECT_EQ(amount(BoosterType::Shuffle), 3);
    // Walks a copy, as a shuffle that works changes the board's tubes. It tries one tube after
    // another until the amount drops, which shows that the refusing ones cost nothing.
    for (const TubeModel& tube : std::vector<TubeModel>(Manager().Board().Tubes())) {
        click(BoosterType::Shuffle);
        Manager().HandleTubeClick(tube.id);
        if (amount(BoosterType::Shuffle) < 3) break;
    }
    EXPECT_EQ(amount(BoosterType::Shuffle), 2);
    EXPECT_FALSE(Manager().IsChooseShuffle());
    click(BoosterType::Tube);
    EXPECT_EQ(amount(BoosterType::Tube), 2);
    // With none left a tap does nothing, and the ad offer shows; its reward adds five.
    Booster::GetBooster(BoosterType::Tube)->SetAmount(0);
    const size_t tubes = Manager().Board().Tubes().size();
    click(BoosterType::Tube);
    EXPECT_EQ(Manager().Board().Tubes().size(), tubes);
    // Raises the reward event without playing an ad. The amount goes from 0 to 5.
    ButtonOf(BoosterType::Tube)->rewardAdsButton->onAdsRewarded();
    EXPECT_EQ(amount(BoosterType::Tube), 5);
}

TEST_F(WaterSortPlay, AnUndoLeavesTheLostTestUntilTheNextPour) {
    Play(10);
    PourOnce(Manager());
    // Lets the pour and the lost test that follows it run out before the listener is added, so a
    // check counted later could come only from the undo.
    RunSeconds(4);
    int checks = 0;
    // The event also reports the end of a check with false, so just the starts are counted.
    WSEvent::OnGameCheckingLevelFail.Add(shell, [&checks](bool checking) { checks += checking ? 1 : 0; });
    ASSERT_TRUE(Manager().BoosterUndo());
    RunSeconds(2);
    EXPECT_EQ(checks, 0);
    WSEvent::OnGameCheckingLevelFail.Remove(shell);
}

TEST_F(WaterSortPlay, ALockedBoosterShowsItsUnlockLevel) {
    Play(2);
    RunFrames(1);
    const Ref<UIBoosterButton> shuffle = ButtonOf(BoosterType::Shuffle);
    EXPECT_FALSE(shuffle->IsUnlocked());
    EXPECT_TRUE(shuffle->lockedNode->IsActive());
    EXPECT_EQ(shuffle->levelUnlockText->Text(), "Lv4");
    EXPECT_FALSE(shuffle->boosterButton->Interactable());
    // The same button unlocks when a higher level starts; it isn't built anew, so it has to follow
    // the level by itself.
    Play(7);
    EXPECT_TRUE(shuffle->IsUnlocked());
    EXPECT_TRUE(shuffle->boosterButton->Interactable());
}

TEST_F(WaterSortPlay, TheShopSellsABundleAtTheExactBalanceAndRefusesLess) {
    Play(10);
    const Ref<Booster> tube = Booster::GetBooster(BoosterType::Tube);
    tube->SetAmount(0);
    RunFrames(1);
    ButtonOf(BoosterType::Tube)->shopNode->Get<Button>()->onClick();
    RunSeconds(0.5f);
    Ref<ShopBoosterPopup> shop = World::Find<ShopBoosterPopup>();
    ASSERT_TRUE(shop);
    const int cost = shop->CalculateCoinCost();
    EXPECT_EQ(cost, tube->TypedDetail().CoinPrice() * tube->TypedDetail().AmountByCoin());
    EXPECT_EQ(shop->coinCostText->Text(), std::to_string(cost));
    // One coin short is the edge case. The purchase must change neither the boosters nor the
    // balance, though the shop still closes.
    Cash::SetValue(cost - 1);
    shop->OnBuyWithCoin();
    RunSeconds(0.5f);
    EXPECT_EQ(tube->Amount(), 0);
    EXPECT_EQ(Cash::Value(), cost - 1);
    EXPECT_FALSE(Popups::AnyVisible());
    // The exact price is enough and leaves 0, so the comparison with the balance has to include
    // equality.
    Cash::SetValue(cost);
    shop = ShopBoosterPopup::Show(tube);
    shop->OnBuyWithCoin();
    EXPECT_EQ(tube->Amount(), tube->TypedDetail().AmountByCoin());
    EXPECT_EQ(Cash::Value(), 0);
    shop = ShopBoosterPopup::Show(tube);
    shop->OnBuyWithAds();
    // The ad adds its own bundle, whose size is separate from the one for coins, to what is
    // already held.
    EXPECT_EQ(tube->Amount(), tube->TypedDetail().AmountByCoin() + tube->TypedDetail().AmountByAds());
}

// The inventory only marks the boosters bought; they are written with the price that pays for them.
TEST(WaterSortShop, AKillInsideAPurchaseTakesTheCashOnlyWithTheBoosters) {
    // This part is a run of the game that ends in the middle of a purchase; the checks after it
    // work on what had reached the disk by then.
    EarlierRun([] {
        const Ref<Booster> tube = Booster::GetBooster(BoosterType::Tube);
        tube->SetAmount(0);
        const Ref<ShopBoosterPopup> shop = ShopBoosterPopup::Show(tube);
        Cash::SetValue(shop->CalculateCoinCost());
        zelto::UserCurrency::Ins()->Save();
        zelto::UserInventory::Ins()->Save();
        // The starting state has to be on disk first. Otherwise its own writes would be counted as
        // jobs of the purchase and the kill would strike too early.
        platform::DiskWriter::Drain();
        RunFrames(1);
        // The kill strikes before the second write that the purchase makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            // The first job goes through and the process ends before the second is written. _exit
            // leaves at once, without destructors or exit handlers that could still save
            // something.
            if (++jobs == 2) _exit(0);
        };
        shop->OnBuyWithCoin();
    });
    const Ref<Booster> tube = Booster::GetBooster(BoosterType::Tube);
    const int bought = tube->TypedDetail().AmountByCoin();
    const int cost = tube->TypedDetail().CoinPrice() * bought;
    // Two outcomes are right: the tubes with the cash gone, or no tubes with the cash untouched. A
    // price paid without its tubes, or tubes without the price, fails.
    EXPECT_EQ(Cash::Value(), tube->Amount() == bought ? 0 : cost) << tube->Amount() << " tubes";
}

TEST_F(WaterSortPlay, ALevelWithoutAConfigurationGoesBackToTheLobby) {
    Play(3);
    shell->SetLevel(600);
    Manager().PlayGame(600, 0, false);
    // The missing level sends the player back and does nothing else. The old board is cleared and
    // the preparing state has ended, so a later start isn't blocked, as the next call shows.
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"lobby"}));
    EXPECT_TRUE(Manager().Board().Tubes().empty());
    EXPECT_FALSE(Manager().IsPreparingLevel());
    // The numbers are clamped first: 0 plays level 1 and 1500 asks for level 1000.
    Manager().PlayGame(0, 0, false);
    EXPECT_EQ(Manager().Level(), 1);
    EXPECT_FALSE(Manager().Board().Tubes().empty());
    Manager().PlayGame(1500, 0, false);
    // Clamping comes before the lookup, so 1500 becomes a level that exists, while 600 lies in the
    // range and finds none.
    EXPECT_EQ(Manager().Level(), 1000);
}

TEST_F(WaterSortPlay, TheCombosCashIsShownAndNeverPaidAndItsScoreGoesToThePopup) {
    ComboSystem& combo = Manager().Combo();
    const auto twoHits = [&combo] {
        combo.AddHit(1, nullptr);
        combo.AddHit(1, nullptr);
    };
    Cash::SetValue(0);
    // Two hits of the first tier: 2 thousand over the tubes and a score of 20, in both streaks and the lessons.
    Play(8);
    twoHits();
    // The hits do add up cash, so the zero balance checked after the win means that it was not
    // paid, not that there was none.
    EXPECT_FLOAT_EQ(combo.TotalCash(), 2);
    Manager().CheatCompleteLevel();
    RunSeconds(0.6f);
    shell->winLogoDone();
    EXPECT_EQ(Cash::Value(), 0);
    // The keep-alive runs on after the win: the combo ends there and its totals stay.
    RunSeconds(7);
    EXPECT_EQ(combo.HitCount(), 0);
    // The end of a combo clears its hits and keeps its totals, as the score is still needed after
    // the win.
    EXPECT_FLOAT_EQ(combo.TotalScore(), 20);
    Manager().useCustomWaterStreak = true;
    Play(9);
    twoHits();
    Manager().CheatCompleteLevel();
    RunSeconds(0.6f);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"streak+1", "next", "complete9"}));
    // The score is 20 again and not 40, so starting a level has to reset the totals that the level
    // before left behind.
    EXPECT_FLOAT_EQ(shell->completeScore, 20);
    Manager().useCustomWaterStreak = false;
    Play(1);
    twoHits();
    Manager().CheatCompleteLevel();
    RunSeconds(1.2f);
    // A lesson moves on by itself without a popup, and its combo cash isn't paid out on that way
    // either.
    EXPECT_EQ(Manager().Level(), 2);
    EXPECT_EQ(Cash::Value(), 0);
}

TEST_F(WaterSortPlay, AnUndoneCompletionTakesTheCapOff) {
    Play(1);
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(2);
    // The first pour takes the top of tube 0 over to tube 2 and has to finish before tube 1 pours
    // into tube 0 and completes it.
    RunSeconds(1.5f);
    Manager().HandleTubeClick(1);
    Manager().HandleTubeClick(0);
    RunSeconds(1.2f);
    const Ref<TubeController> completed = Manager().FindTubeController(0);
    ASSERT_TRUE(completed && completed->ModelHandler() && completed->ModelHandler()->cap);
    const Ref<Node> cap = completed->ModelHandler()->cap;
    ASSERT_TRUE(Manager().Board().Find(0)->IsTubeCompleted());
    EXPECT_FALSE(cap->IsActiveSelf()) << "the cap waits for the completion's effects";
    // Those waits are game time: while it stands still the cap stays off.
    Time::SetScale(0);
    // The harness runs frames for 1.3 s while game time stands still. Effects that waited on real
    // time would put the cap on here.
    RunSeconds(1.3f);
    Time::SetScale(1);
    EXPECT_FALSE(cap->IsActiveSelf());
    // With game time moving again, the same 1.3 s is enough for the cap to appear.
    RunSeconds(1.3f);
    EXPECT_TRUE(cap->IsActiveSelf());
    // Undoing the completing pour has to undo its looks as well: the tube counts as open again and
    // the cap goes off at once.
    EXPECT_TRUE(Manager().BoosterUndo());
    EXPECT_FALSE(Manager().Board().Find(0)->IsTubeCompleted());
    EXPECT_FALSE(cap->IsActiveSelf());
    EXPECT_FALSE(Manager().IsCompleteLevel());
}

TEST_F(WaterSortPlay, ThePourFillsTheTargetAsItRunsAndAnUndoInTheCompletionWaitLeavesNoCap) {
    Play(1);
    const Ref<TubeModelHandler> source = Manager().FindTubeController(0)->ModelHandler();
    const Ref<TubeModelHandler> target = Manager().FindTubeController(2)->ModelHandler();
    ASSERT_TRUE(source && target);
    const auto fill = [](const Ref<TubeModelHandler>& tube) { return tube->MainMat()->GetFloat("_FillAmount"); };
    const float targetBefore = fill(target);
    const float sourceBefore = fill(source);
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(2);
    // The board takes the pour at the second tap, long before the animation ends, so the received
    // layers can already be read here.
    const TubeModel& received = *Manager().Board().Find(2);
    // The fill is the share of layers: a tube holding 2 of 4 ends at 0.5.
    const float targetAfter = static_cast<float>(received.CurrentCapacity()) / static_cast<float>(received.maxCapacity);
    ASSERT_GT(targetAfter, targetBefore);
    // Coloured at once, filled only as the pour runs.
    EXPECT_FLOAT_EQ(fill(target), targetBefore);
    // The number in the property's name is the layer counted from the bottom, so three layers in
    // the tube mean "_Color03", the one just received.
    EXPECT_NE(target->MainMat()->GetColor(fmt::format("_Color0{}", received.CurrentCapacity())), Color::Clear());
    RunSeconds(0.42f);
    // Partway through the pour, the fill has to lie strictly between its start and its end; a jump
    // at either end would fail one of the two checks.
    EXPECT_GT(fill(target), targetBefore);
    EXPECT_LT(fill(target), targetAfter);
    EXPECT_LT(fill(source), sourceBefore);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(fill(target), targetAfter);

    // The completing pour; undone while its effects play, the tube never gets its cap.
    Manager().HandleTubeClick(1);
    Manager().HandleTubeClick(0);
    RunSeconds(1.1f);
    ASSERT_TRUE(Manager().Board().Find(0)->IsTubeCompleted());
    // The undo comes while the completion still waits to put the cap on. That pending step has to
    // be dropped, or the cap would land on an open tube 1.5 s later.
    EXPECT_TRUE(Manager().BoosterUndo());
    RunSeconds(1.5f);
    EXPECT_FALSE(source->cap->IsActiveSelf());
    // The effects that were cut short must not leave the tube at a size they were passing through.
    EXPECT_EQ(Manager().FindTubeController(0)->GetNode().LocalScale(), Vec3(1, 1, 1));
}

// A level of its own, numbered after the shipped ones: tubes of colour ids, bottom first.
int AddLevel(std::vector<std::vector<int>> tubes) {
    // Adds to the live configuration and gives back the new id, one past the current total, so
    // repeated calls don't collide. The new level is the last in the list, where a test can still
    // change it before playing it.
    WaterSortConfig& config = *WaterSortConfig::Ins();
    auto level = std::make_shared<LevelDetailConfig>();
    level->id = config.TotalLevels() + 1;
    for (const std::vector<int>& colours : tubes) {
        TubeData& tube = level->tubes.emplace_back();
        for (const int colour : colours) tube.waterDatas.emplace_back(colour);
    }
    config.levelConfigs.push_back(level);
    // Levels are looked up by id through this dictionary, so without the rebuild the new one would
    // not be found.
    config.RebuildLevelDictionary();
    return level->id;
}

TEST_F(WaterSortPlay, ADeadBoardBesideACompleteTubeIsLost) {
    // Pouring the 1 on top of the second tube completes the first; the two full tubes left can't move.
    const int dead = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
    Play(dead);
    // After this pour tube 0 is 1, 1, 1, 1, tube 1 is 2, 3, 2 and tube 2 is 2, 3, 2, 3. The 3 on
    // top doesn't match the 2, and the 2 has no room in the full tube, so no move is left.
    Manager().HandleTubeClick(1);
    Manager().HandleTubeClick(0);
    RunSeconds(1.2f);
    EXPECT_TRUE(Manager().Board().Find(0)->IsTubeCompleted());
    // The loss isn't reported as soon as the pour ends; the test for it comes a little later, once
    // the completion has had its time.
    EXPECT_TRUE(shell->calls.empty());
    RunSeconds(1.2f);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(Manager().IsCompleteLevel());
    // The continue's extra tube opens it again.
    Manager().AddFullTubeEmpty();
    EXPECT_EQ(Manager().Board().Tubes().size(), 4u);

    // The same board with the last tube under a cover of the completed colour: the lift leaves it dead, and lost.
    const int covered = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
    // The level just added is the last one. The cover has to be set before Play, which builds the
    // board from this configuration.
    TubeData& cover = WaterSortConfig::Ins()->levelConfigs.back()->tubes.back();
    cover.isCovered = true;
    cover.uncoverColorId = 1;
    Play(covered);
    EXPECT_TRUE(Manager().Board().Find(2)->isCovered);
    Manager().HandleTubeClick(1);
    Manager().HandleTubeClick(0);
    // The lift takes 2 s from the pour's end; the lost test waits for it.
    RunSeconds(2.4f);
    // At this moment the uncovered board above was already lost. Here the cover is still lifting,
    // and a tube that is about to open could still bring a move.
    EXPECT_TRUE(Manager().Board().Find(2)->isDoingUncover);
    EXPECT_TRUE(shell->calls.empty());
    RunSeconds(2.4f);
    EXPECT_FALSE(Manager().Board().Find(2)->isCovered);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"failed"}));
}

TEST_F(WaterSortPlay, TheSettingsInALevelHoldItsLostTestUntilTheyClose) {
    const int dead = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
    Play(dead);
    Manager().HandleTubeClick(1);
    Manager().HandleTubeClick(0);
    // Opened straight after the taps, so the settings are up before the lost test is due.
    const Ref<SettingPopup> settings = SettingPopup::Show(true);
    // Twice as long as the loss took in the test above, so an empty list means that the pause held
    // it back and not that it was still to come.
    RunSeconds(5);
    EXPECT_TRUE(Manager().IsPaused());
    EXPECT_TRUE(shell->calls.empty()) << "the level is lost behind the settings";
    settings->BackButtonClick();
    RunSeconds(3);
    EXPECT_FALSE(Manager().IsPaused());
    // The held test isn't dropped: it runs after the settings close and reports the loss once.
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"failed"}));
}

TEST_F(WaterSortPlay, AContinueFromEitherFailPopupCountsOnceAndReopensTheLevel) {
    // The two popups have different types and different methods for their continue, so each case
    // hides both behind one function that shows the popup and returns the call to make.
    struct Case {
        const char* popup;
        // Shows the popup and gives its rewarded-ad continue.
        std::function<std::function<void()>()> open;
    };
    const Case cases[] = {
        {"money streak",
         [] {
             const Ref<FailedLevelPopup> popup = FailedLevelPopup::Show();
             return std::function<void()>([popup] { popup->OnContinueByAd(); });
         }},
        {"water streak",
         [] {
             const Ref<FailedLevelWSPopup> popup = FailedLevelWSPopup::Show({}, {});
             return std::function<void()>([popup] { popup->OnContinue(); });
         }},
    };
    for (const Case& c : cases) {
        // Each case plays a fresh level, since the continue count and the tubes would otherwise
        // carry over from the case before.
        const int dead = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
        Play(dead);
        std::vector<bool> ended;
        int continued = 0;
        WSEvent::OnEndGame.Add(shell, [&ended](bool value) { ended.push_back(value); });
        WSEvent::OnContinueGame.Add(shell, [&continued] { ++continued; });
        const std::function<void()> watchAd = c.open();
        RunSeconds(1);
        watchAd();
        // A second reward for the same loss must be ignored: one continue, one event and one extra
        // tube, 3 + 1 = 4.
        watchAd();
        RunSeconds(1);
        EXPECT_EQ(Manager().CountUseContinue(), 1) << c.popup;
        EXPECT_EQ(continued, 1) << c.popup;
        EXPECT_EQ(Manager().Board().Tubes().size(), 4u) << c.popup;
        EXPECT_EQ(ended, (std::vector<bool>{true, false})) << c.popup << ": the level is held ended while it shows";
        // Both listeners write to variables of this round, so they have to be gone before the
        // round ends.
        WSEvent::OnEndGame.Remove(shell);
        WSEvent::OnContinueGame.Remove(shell);
    }
}

TEST_F(WaterSortPlay, ACoinContinueAtTheBoostersCapStillGetsItsTubeForOnePriceAndASecondLossOffersItAgain) {
    const int dead = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
    Play(dead);
    while (Manager().CanBoosterTube(true)) Manager().AddFullTubeEmpty();
    // The board now stands at the limit where the booster refuses, and that is the case in
    // question: a paid continue must not meet the same refusal.
    ASSERT_EQ(Manager().Board().Tubes().size(), 15u);
    const Ref<zelto::Currency> coins = zelto::UserCurrency::Get(1002);
    coins->SetValue(250);
    const Ref<FailedLevelPopup> popup = FailedLevelPopup::Show();
    RunSeconds(1);
    popup->OnContinueByCoin();
    popup->OnContinueByCoin();
    RunSeconds(1);
    // Two presses take one price of 100 from the 250. The second loss takes another 100 and leaves
    // 50.
    EXPECT_EQ(coins->Value(), 150);
    // The continue goes past the booster's limit of 15, so code that relies on the number of tubes
    // can't take 15 as the highest.
    EXPECT_EQ(Manager().Board().Tubes().size(), 16u);
    EXPECT_EQ(Manager().CountUseContinue(), 1);
    EXPECT_FALSE(Popups::AnyVisible()) << "the level goes on, no popup comes back to charge again";
    // Lost again, the popup offers its continue again.
    const Ref<FailedLevelPopup> again = FailedLevelPopup::Show();
    // A second request during the same loss gives back the popup already there, so there aren't
    // two continues to pay for.
    EXPECT_EQ(FailedLevelPopup::Show(), again) << "one popup for one loss";
    RunSeconds(1);
    again->OnContinueByCoin();
    RunSeconds(1);
    EXPECT_EQ(coins->Value(), 50);
    EXPECT_EQ(Manager().Board().Tubes().size(), 17u);
    EXPECT_EQ(Manager().CountUseContinue(), 2);
}

TEST_F(WaterSortPlay, TheMoneyStreaksFailPopupRestsTheScenesRewardBurstsWhileItShows) {
    const int dead = AddLevel({{1, 1, 1}, {2, 3, 2, 1}, {2, 3, 2, 3}});
    Play(dead);
    const Ref<Node> burst = Build("zelto.AnimExploseConfig: {}");
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    // The bench may have no collecting manager, so each use is guarded. The setting is remembered,
    // because the popup changes it while it shows and has to put back the old value instead of a
    // fixed one.
    const bool allowedBefore = collecting && collecting->AllowPopupCollect();
    const Ref<FailedLevelPopup> popup = FailedLevelPopup::Show();
    RunSeconds(1);
    EXPECT_FALSE(burst->IsActiveSelf()) << "at rest while the popup shows";
    if (collecting) EXPECT_TRUE(collecting->AllowPopupCollect());
    popup->OnContinueByAd();
    RunSeconds(1);
    EXPECT_TRUE(burst->IsActiveSelf()) << "back once it hides";
    if (collecting) EXPECT_EQ(collecting->AllowPopupCollect(), allowedBefore);
    // The node was added to the scene by this test and has to go with it, or later searches of the
    // scene would still find it.
    burst->Destroy();
}

TEST_F(WaterSortPlay, TheWalletCountsTheComboCashAndHidesAtTheReset) {
    Play(8);
    // The wallet starts out hidden, and a plain search would miss it.
    const Ref<UICashWallet> wallet = World::Find<UICashWallet>(Search::IncludeInactive);
    ASSERT_TRUE(wallet);
    EXPECT_FALSE(wallet->GetNode().IsActiveSelf());
    ComboSystem& combo = Manager().Combo();
    combo.AddHit(1, nullptr);
    combo.AddHit(1, nullptr);
    RunSeconds(0.4f);
    EXPECT_TRUE(wallet->GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(wallet->CurrentCash(), combo.TotalCash());
    // Combo cash is held in thousands, so a total of 2 is shown as "2K"; the cast drops any
    // fraction.
    EXPECT_EQ(wallet->txtValue->Text(), std::to_string(static_cast<int>(combo.TotalCash())) + "K");
    combo.ResetCombo();
    // The reset takes effect at once, without a frame in between, and the text goes back to a
    // plain 0 for the next combo.
    EXPECT_FALSE(wallet->GetNode().IsActiveSelf());
    EXPECT_EQ(wallet->txtValue->Text(), "0");
}

TEST_F(WaterSortPlay, TheLevelScreenHidesItsFirstShowsExtrasOnceAndBadgesEachLevelsDifficulty) {
    const Ref<Node> screen = Build("use: games/watersort/screens/ingame");
    RunFrames(1);
    View& view = *screen->Get<View>();
    const Ref<Node> notice = screen->FindChild("Notice");
    const Ref<Node> dialogue = screen->FindChild("Dialogue");
    const Ref<Label> badge = screen->FindChild("TopBar/Difficulty/BadgeText")->Get<Label>();
    const auto expectedBadge = [](int level) {
        return DifficultyConfig::Ins()->Find(WaterSortConfig::Ins()->FindLevel(level)->difficulty)->name;
    };

    // A show asked for before the screen has shown waits for its first finished show, which hides the extras.
    int ran = 0;
    std::vector<bool> shownAtFinish;
    IngameView::Show({App, [&] { ++ran; }});
    // Both extras are switched on as the show starts, so finding them off at its finish proves
    // that the screen hid them and not that they were off before.
    view.onShowStart.Add(App, [&] {
        notice->SetActive(true);
        dialogue->SetActive(true);
    });
    // The state is read inside the finish event, so the screen's own hiding has to come before
    // this listener runs.
    view.onShowFinish.Add(App, [&] {
        shownAtFinish.push_back(notice->IsActiveSelf());
        shownAtFinish.push_back(dialogue->IsActiveSelf());
    });
    view.Show(Pace::Instant);
    RunFrames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(shownAtFinish, (std::vector<bool>{false, false}));
    // Once shown, a request runs at once, and a later finished show hides nothing.
    IngameView::Show({App, [&] { ++ran; }});
    EXPECT_EQ(ran, 2);
    shownAtFinish.clear();
    // A show without a hide before it isn't a first one, so the extras switched on at its start
    // stay on.
    view.ShowAgain();
    RunSeconds(1);
    EXPECT_EQ(shownAtFinish, (std::vector<bool>{true, true}));

    // The badge follows the level on the board, through the tutorial group and past it.
    const int firstAfterTutorial = WaterSortConfig::Ins()->levelTutGroup + 1;
    ASSERT_NE(expectedBadge(1), expectedBadge(firstAfterTutorial)) << "the shipped levels start easy, then harden";
    // Going back to level 1 shows that the badge also returns to the easier difficulty and doesn't
    // just move on once.
    for (const int level : {1, firstAfterTutorial, 1}) {
        Play(level);
        RunFrames(2);
        EXPECT_EQ(badge->Text(), expectedBadge(level)) << level;
    }

    // After a hide the next finished show is a first one again.
    view.Hide(Pace::Instant);
    RunFrames(2);
    shownAtFinish.clear();
    view.Show(Pace::Instant);
    RunFrames(2);
    EXPECT_EQ(shownAtFinish, (std::vector<bool>{false, false}));
    screen->Destroy();
}

TEST_F(WaterSortPlay, PlayButtonPressedTwiceEntersOnce) {
    Play(6);
    Manager().OnPlayButtonClick();
    Manager().OnPlayButtonClick();
    RunSeconds(0.05f);
    // The entry is delayed, so neither press has done anything yet. The second one has to notice
    // the entry that is waiting instead of adding its own.
    EXPECT_EQ(shell->ingameEntries, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(shell->ingameEntries, 1);
    Manager().OnPlayButtonClick();
    RunSeconds(0.2f);
    // Once the entry has happened the button works again; a guard that stayed set would leave the
    // player unable to start another level.
    EXPECT_EQ(shell->ingameEntries, 2);
}

TEST_F(WaterSortPlay, EncouragementAtMostOncePerInterval) {
    Play(6);
    WSEvent::OnCompleteColorId(1);
    RunSeconds(0.1f);
    // With the interval as configured, a colour completed just 0.1 s after the start gets no
    // praise.
    EXPECT_TRUE(shell->calls.empty());
    Manager().encourageInterval = 0.5f;
    Play(6);
    // Just past the interval of 0.5 s. Of the two completions that follow in a row, the first uses
    // it up and the second stays silent.
    RunSeconds(0.6f);
    WSEvent::OnCompleteColorId(1);
    WSEvent::OnCompleteColorId(2);
    EXPECT_EQ(shell->calls, (std::vector<std::string>{"encourage"}));
}

TEST_F(WaterSortPlay, BrokerTellsItsScopesAndASecondReplacesTheFirst) {
    struct Listener : Object {
        int heard = 0;
        void Hear(WaterSortManager&) { ++heard; }
    };
    const auto listener = std::make_shared<Listener>();
    GameBroker::Subscribe("PurchaseCompleted", listener.get(), &Listener::Hear, true);
    // The last argument asks for a call right at the subscription, so the listener has heard one
    // before any notify.
    EXPECT_EQ(listener->heard, 1);
    GameBroker::Subscribe("PurchaseCompleted", listener.get(), &Listener::Hear, false);
    GameBroker::Notify({"PurchaseCompleted"});
    // Subscribing the same method again has not doubled it: one notify adds one call, giving 2 and
    // not 3.
    EXPECT_EQ(listener->heard, 2);
    GameBroker::Notify();
    // A notify without a scope doesn't reach a listener that is subscribed to a named one.
    EXPECT_EQ(listener->heard, 2);
    GameBroker::Unsubscribe("PurchaseCompleted", listener.get());
    GameBroker::Notify({"PurchaseCompleted"});
    EXPECT_EQ(listener->heard, 2);
    const Ref<GameBroker> first = GameBroker::Ins();
    const Ref<GameBroker> second = Node::Create("Second broker")->Add<GameBroker>();
    RunFrames(1);
    // The newest broker takes over as the instance and the older one is destroyed, so its
    // reference turns empty. Code that keeps a reference has to check it or ask for the instance
    // again.
    EXPECT_EQ(GameBroker::Ins(), second);
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameBroker::WaterSortManager());
    // An event without listeners is raised harmlessly.
    WSEvent::OnContinueGame();
}

} // namespace
} // namespace CoreKavo
