// One level on the real world and in-game view: the entry gate, the pour, taps into the tray, the win and its one
// continue, the full tray, a time-up inside a hint, two details of one tile, and a level that isn't there.
#include <algorithm>
#include <map>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/connectivity/InternetGate.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "app/shell/sound/MixerController.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/texts/ClockText.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/boosters/BoosterButtons.h"
#include "games/tilematch/cheats/GameCheat.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/GameItemClick.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/rules/LevelRun.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/UITimer.h"
#include "games/tilematch/tutorial/TutorialController.h"
#include "games/tilematch/widgets/VibrateHandler.h"
#include "platform/device/Haptics.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/games/tilematch/LevelStage.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// What the play asked of its shell.
struct Asked {
    int outOfBox = 0;
    int timeUp = 0;
    int goHome = 0;
    int streakFlows = 0;
    int settings = 0;
    bool popupVisible = false;
    std::vector<bool> masks;
    std::vector<std::string> loseCauses;
    // The win's interstitial, held until the test lets it end.
    int winAds = 0;
    Callback<> winAdDone;
    std::optional<ShellServices::StreakRung> rung;
    int timeUpVoices = 0;
    std::vector<std::string> sounds;
};

class RecordingShell : public ShellServices {
public:
    explicit RecordingShell(std::shared_ptr<Asked> asked) : asked(std::move(asked)) {}
    void ShowOutOfBox() override { ++asked->outOfBox; }
    void ShowTimeUp() override { ++asked->timeUp; }
    void GoHome() override { ++asked->goHome; }
    void ShowSettings(bool inGame) override { asked->settings += inGame ? 1 : 0; }
    bool AnyPopupVisible() override { return asked->popupVisible; }
    void SetMask(bool on) override { asked->masks.push_back(on); }
    void SendLevelEnd(int, bool win, const std::string& loseCause) override {
        if (!win) asked->loseCauses.push_back(loseCause);
    }
    std::optional<StreakRung> StreakTier() override { return asked->rung; }
    void PlayTimeUp() override { ++asked->timeUpVoices; }
    Ref<Sound> PlaySoundSfxReturn(const std::string& name) override {
        asked->sounds.push_back(name);
        return ShellServices::PlaySoundSfxReturn(name);
    }
    void CheckWinInterstitial(Callback<> next) override {
        ++asked->winAds;
        asked->winAdDone = std::move(next);
    }
    void DoStreakFlow(Callback<> onContinue) override {
        ++asked->streakFlows;
        onContinue();
    }

private:
    std::shared_ptr<Asked> asked;
};

const char* const kLevel = kLevelStage;

class TileMatchPlay : public ::testing::Test {
protected:
    virtual std::string Scene() const { return kLevel; }
    void SetUp() override {
        ShellServices::Install(std::make_unique<RecordingShell>(asked));
        BuildStage();
    }
    void BuildStage() {
        if (root) root->Destroy();
        root = Build(Scene());
        RunFrames(2);
        manager = GameBroker::Ins()->GetGameManager();
        view = GameBroker::Ins()->GetInGameView();
        view->GetNode().SetActive(true);
        RunFrames(1);
    }
    void TearDown() override { ShellServices::Install(nullptr); }

    // The win's logo, past the interstitial that the ladder asks for.
    void WaitForTheWinsTap() {
        const int asks = asked->winAds;
        RunUntil([this, asks] { return view->winAnimation->TapReady() || asked->winAds > asks; }, 10);
        if (asked->winAdDone) std::exchange(asked->winAdDone, {})();
        RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    }
    void Enter(int level) {
        UserProperty::Match3Level.Set(level);
        GameBroker::EnterLevel(false, true);
        RunUntil([this] { return manager->IsInGame(); }, 20);
    }
    // The objects of each tile still on the pile.
    std::map<int, std::vector<Ref<ItemController>>> PileByTile() const {
        std::map<int, std::vector<Ref<ItemController>>> tiles;
        for (const Ref<ItemController>& item : manager->items) {
            if (!item->inBox) tiles[item->id].push_back(item);
        }
        return tiles;
    }
    int ActiveObjects() const {
        int count = 0;
        for (const Ref<ItemController>& item : root->GetAllInChildren<ItemController>()) count += item ? 1 : 0;
        return count;
    }

    std::shared_ptr<Asked> asked = std::make_shared<Asked>();
    Ref<Node> root;
    Ref<GameManager> manager;
    Ref<InGameView> view;
};

TEST_F(TileMatchPlay, TheRemoteLevelListsComeStraightFromTheService) {
    FetchRemoteValues({{"level_segment", "2 1 3"}, {"level_time", "90 x 45"}});
    // The mode's remote switch, off, holds back the values read through the mode, not these.
    RemoteConfigManager::Ins()->remoteConfigEnabled = false;
    BuildStage();
    ASSERT_FALSE(RemoteConfigManager::Ins()->remoteConfigEnabled);
    Enter(2);
    const auto* level = static_cast<const LevelConfig*>(manager->LevelConfig());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 1);
    EXPECT_EQ(manager->time, 90);
}

TEST_F(TileMatchPlay, PressesWhileAnEntryIsPendingPourOnce) {
    UserProperty::Match3Level.Set(3);
    const int objects = Match3GameConfig::Ins()->levelConfigs[2].GetTotalTile();
    manager->OnPlayButtonClick();
    manager->OnPlayButtonClick();
    RunSeconds(0.1f);
    manager->OnPlayButtonClick();
    GameBroker::EnterLevel(false, true);
    RunUntil([this] { return manager->IsInGame(); }, 20);
    RunSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(manager->items.size()), objects);
    EXPECT_EQ(ActiveObjects(), objects);
    // Once poured, the next entry may come.
    EXPECT_FALSE(GameBroker::isPendingEnterLevel.Pending());
}

TEST_F(TileMatchPlay, ALevelIsWonOnceAndItsContinueEntersTheNextOnce) {
    Enter(1);
    manager->actionNum = 0;
    InternetGate::LevelStarted();
    const int games = UserSaveData::Ins()->gameCount;
    RunSeconds(1.5f);
    EXPECT_GT(manager->PlayTime(), 1.0f);
    for (const auto& [tile, objects] : PileByTile()) {
        for (const Ref<ItemController>& item : objects) item->OnPointerClick(false);
        RunSeconds(0.2f);
    }
    EXPECT_EQ(manager->actionNum, 9);
    EXPECT_FALSE(manager->IsInGame());
    // The level's end is known at the last tap, while its triple still leaves; the win itself waits for it.
    EXPECT_FALSE(InternetGate::InLevel());
    EXPECT_EQ(UserSaveData::Ins()->gameCount, games);
    // No tap goes on while the interstitial after the logo runs.
    RunUntil([this] { return asked->winAds == 1; }, 10);
    RunSeconds(1);
    EXPECT_FALSE(view->winAnimation->TapReady());
    std::exchange(asked->winAdDone, {})();
    // Nor while "Tap for the next level" is still growing in.
    RunSeconds(0.3f);
    EXPECT_FALSE(view->winAnimation->TapReady());
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    EXPECT_EQ(UserProperty::Match3Level(), 2);
    EXPECT_EQ(UserSaveData::Ins()->gameCount, games + 1);
    view->winAnimation->OnProgressClick();
    view->winAnimation->OnProgressClick();
    EXPECT_EQ(asked->streakFlows, 1);
    RunUntil([this] { return manager->IsInGame(); }, 20);
    EXPECT_EQ(UserProperty::Match3Level(), 2);
    EXPECT_EQ(static_cast<int>(manager->items.size()), Match3GameConfig::Ins()->levelConfigs[1].GetTotalTile());
    // The new level counts its own seconds.
    EXPECT_LT(manager->PlayTime(), 1.0f);
}

TEST_F(TileMatchPlay, ATapGoesAfterItsTileAndATripleLeavesTheOrderAtOnceAndItsSlotsWhenItsMergeEnds) {
    Enter(4);
    const auto tiles = PileByTile();
    ASSERT_GE(tiles.size(), 2u);
    const std::vector<Ref<ItemController>>& a = tiles.begin()->second;
    const Ref<ItemController> b = std::next(tiles.begin())->second.front();
    a[0]->OnPointerClick(false);
    b->OnPointerClick(false);
    // A B, tap A: A A B.
    a[1]->OnPointerClick(false);
    EXPECT_EQ(a[1]->realIndexInBox, 1);
    EXPECT_EQ(b->realIndexInBox, 2);
    EXPECT_EQ(b->indexInBox, 2);
    RunSeconds(1);
    // A A B, tap A: the third A takes slot 2 and B moves on to 3; the three leave the order at once.
    a[2]->OnPointerClick(false);
    EXPECT_EQ(a[2]->indexInBox, 2);
    EXPECT_EQ(manager->itemBox, std::vector<Ref<ItemController>>{b});
    EXPECT_EQ(b->realIndexInBox, 0);
    EXPECT_EQ(b->indexInBox, 3);
    RunSeconds(3);
    // The merge over, B slides back to the first slot.
    EXPECT_EQ(b->indexInBox, 0);
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const Vec3 slot =
        manager->box->GetSlotPos(0) + Vec3(config.itemOffsetInBoxX, config.itemOffsetInBoxY, config.itemOffsetInBoxZ);
    EXPECT_LT(glm::distance(b->GetNode().Position(), slot), 0.01f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(a[static_cast<size_t>(i)]->GetNode().IsActive());
}

TEST_F(TileMatchPlay, TheAppGoingAwayPausesLivePlayAndItsReturnOffersTheSettingsButAPopupKeepsBoth) {
    Enter(4);
    asked->popupVisible = true;
    World::NotifyPause(true);
    EXPECT_TRUE(manager->IsInGame());
    World::NotifyPause(false);
    EXPECT_EQ(asked->settings, 0);
    asked->popupVisible = false;
    World::NotifyPause(true);
    EXPECT_FALSE(manager->IsInGame());
    EXPECT_TRUE(manager->IsGamePausing());
    World::NotifyPause(false);
    EXPECT_EQ(asked->settings, 1);
    // A popup over the paused level: its return opens nothing more.
    asked->popupVisible = true;
    World::NotifyPause(true);
    World::NotifyPause(false);
    EXPECT_EQ(asked->settings, 1);
}

TEST_F(TileMatchPlay, TheRungOfARunShowsInItsRowAndALevelOutsideARunShowsNone) {
    const Ref<::Feature::Streak::StreakMoneyTierView> row = view->streakMoneyTierView;
    ASSERT_TRUE(row);
    Enter(1);
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
    asked->rung = ShellServices::StreakRung{2500, true};
    manager->ForceWinGame();
    RunUntil([this] { return view->winAnimation->TapReady() || asked->winAds > 0; }, 10);
    if (asked->winAdDone) std::exchange(asked->winAdDone, {})();
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    view->winAnimation->OnProgressClick();
    RunUntil([this] { return manager->IsInGame(); }, 20);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_EQ(row->Money(), 2500);
    EXPECT_TRUE(row->IsSpecialTier());
}

// The last ten seconds: the warning and the voice line once, the last seconds' sound, the time-up at zero; a continue
// starts the clock again from the bonus, and a pause holds it.
TEST_F(TileMatchPlay, TheClockWarnsAtTenSecondsTimesOutAtZeroAndAContinueAddsTheBonus) {
    Enter(1);
    const Ref<UITimer> clock = view->timeControl;
    clock->ResumeTimerWith(12.5f);
    RunSeconds(1.2f);
    EXPECT_EQ(asked->timeUpVoices, 0);
    EXPECT_NE(clock->timeOutAnimator->CurrentState(), "TimeOut");
    RunSeconds(1);
    EXPECT_EQ(asked->timeUpVoices, 1);
    EXPECT_EQ(clock->timeOutAnimator->CurrentState(), "TimeOut");
    EXPECT_EQ(std::ranges::count(asked->sounds, "Countdown"), 0);
    // Zero shows a tick after 0.5 s were left, and the time-up comes a tick after that.
    RunSeconds(12);
    // Asked for below 2 s (and again each tick while no sound plays, as here).
    EXPECT_GE(std::ranges::count(asked->sounds, "Countdown"), 1);
    EXPECT_EQ(asked->timeUp, 1);
    EXPECT_EQ(asked->timeUpVoices, 1);
    // Nothing was left. The time-up popup holds the level paused; its continue gives the bonus and takes the level up
    // again, so that its gear still opens the settings.
    const Ref<TimeUpPopup> popup = TimeUpPopup::Show({{App, [this] { manager->AddBonusTime(); }}, {}, {}});
    RunSeconds(1);
    EXPECT_TRUE(manager->IsGamePausing());
    popup->ContinueNoAdsBtnClick();
    RunFrames(1);
    EXPECT_FALSE(manager->IsGamePausing());
    EXPECT_TRUE(manager->IsInGame());
    EXPECT_NEAR(clock->Seconds(), clock->bonusTime, 0.1f);
    GameBroker::PauseGame();
    const float paused = clock->Seconds();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(clock->Seconds(), paused);
    GameBroker::ResumeGame();
    RunSeconds(2);
    EXPECT_NEAR(clock->Seconds(), paused - 2, 1.1f);
}

// With the clock bonus the level's time counts up by the bonus on the label before play, and the clock then starts
// from the raised time.
TEST_F(TileMatchPlay, TheClockBonusCountsUpBeforePlayAndTheClockStartsFromIt) {
    manager->bonusTime = true;
    UserProperty::Match3Level.Set(2);
    GameBroker::EnterLevel(false, true);
    RunFrames(1);
    const float base = view->levelTime;
    ASSERT_GT(base, 0);
    const float bonus = view->timeControl->bonusTime;
    const Ref<Label> label = view->timeControl->timer->GetNode().Get<Label>();
    RunSeconds(0.5f);
    EXPECT_GT(manager->time, base + 1);
    EXPECT_LT(manager->time, base + bonus - 1);
    EXPECT_EQ(label->PlainText(), ToHourFormat(RoundHalfToEven(manager->time)));
    RunUntil([this] { return manager->IsInGame(); }, 20);
    EXPECT_FLOAT_EQ(view->levelTime, base + bonus);
    EXPECT_NEAR(view->timeControl->Seconds(), base + bonus, 1.1f);
}

// The toggles before a level: locked below their levels, a mark while there is stock, the booster shop without.
TEST(TileMatchToggles, AMarkWithStockAndTheShopWithoutAtItsOwnPrice) {
    struct Shop : ShellServices {
        void ShowShopBooster(int id, int amount, const std::string& desc, int cost) override {
            asked.push_back(fmt::format("{} {} {} {}", id, amount, desc, cost));
        }
        std::vector<std::string>& asked;
        explicit Shop(std::vector<std::string>& asked) : asked(asked) {}
    };
    std::vector<std::string> asked;
    ShellServices::Install(std::make_unique<Shop>(asked));
    UserProperty::Match3Level.Set(13);
    const Ref<Node> root = Build(R"(
children:
  - name: Clock
    Match3.UIClockButton: {button: "@Face", check: "@Check", lockMask: "@Lock"}
    children: &parts
      - {name: Face, Button: {}}
      - {name: Check, active: false}
      - {name: Lock, Match3.UILockBooster: {text: "@Text"}, children: [{name: Text, Label: {}}]}
  - name: Magnet
    Match3.UIMagnetButton: {button: "@Face", check: "@Check", lockMask: "@Lock"}
    children: *parts
)");
    RunFrames(1);
    const auto part = [&](const char* path) { return root->FindDescendant(path); };
    EXPECT_TRUE(part("Clock/Lock")->IsActiveSelf());
    EXPECT_EQ(part("Clock/Lock/Text")->Get<Label>()->PlainText(), "LV 14");
    EXPECT_FALSE(part("Magnet/Lock")->IsActiveSelf());
    Clock::SetValue(1);
    Magnet::SetValue(0);
    const Ref<UIClockButton> clock = part("Clock")->Get<UIClockButton>();
    const Ref<UIMagnetButton> magnet = part("Magnet")->Get<UIMagnetButton>();
    clock->OnClick();
    EXPECT_TRUE(part("Clock/Check")->IsActiveSelf());
    clock->OnClick();
    EXPECT_FALSE(part("Clock/Check")->IsActiveSelf());
    magnet->OnClick();
    Clock::SetValue(0);
    clock->OnClick();
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    EXPECT_THAT(asked,
                testing::ElementsAre(fmt::format("{} 3 Collect 5 triples {}", Magnet::Currency()->Id(),
                                                 RemoteConfigManager::GetInt("hint_cost", config.magnetShopCost)),
                                     fmt::format("{} 3 Add 60 seconds 1500", Clock::Currency()->Id())));
    EXPECT_FALSE(part("Magnet/Check")->IsActiveSelf());
    ShellServices::Install(nullptr);
}

struct TestPopups : zelto::BasePopup {
    static Ref<zelto::BasePopup> Open(std::string_view name) { return Show<zelto::BasePopup>(name); }
};

// Each level opens with its title, no stars and "x1"; the ad slot comes back half a second after the frames, hides
// under a popup and shows again when it closes, but stays away after the frames have gone out.
TEST_F(TileMatchPlay, TheViewOpensEachLevelAfreshAndTheAdSlotGivesWayToPopups) {
    // The shipped level has no room for a slot that can be read, so this one is the test's.
    view->ingameImmersiveAds = Node::Create("AdSlot", view->GetNode());
    Enter(3);
    EXPECT_EQ(view->levelText->PlainText(), "Level 3");
    EXPECT_EQ(view->starTMP->PlainText(), "0");
    EXPECT_EQ(view->starBoostTMP->PlainText(), "x1");
    const Ref<Node> ads = view->ingameImmersiveAds;
    EXPECT_TRUE(ads->IsActiveSelf());
    AddContent("test/Cover.popup.yaml", "{Popup: {}, UIAdsPopup: {adsNode: '@'}}");
    const Ref<zelto::BasePopup> cover = TestPopups::Open("Cover");
    RunFrames(2);
    EXPECT_FALSE(ads->IsActiveSelf());
    cover->Hide();
    RunSeconds(1);
    EXPECT_TRUE(ads->IsActiveSelf());
    view->ToggleInGameFrames(false);
    RunSeconds(1);
    EXPECT_FALSE(ads->IsActiveSelf());
    view->ToggleInGameFrames(true);
    RunFrames(2);
    EXPECT_FALSE(ads->IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_TRUE(ads->IsActiveSelf());
}

TEST_F(TileMatchPlay, TheDevelopersWinActsOnlyOnALevelInPlay) {
    Enter(1);
    manager->ForceWinGame();
    WaitForTheWinsTap();
    view->winAnimation->OnProgressClick();
    // The next level pours while the last win still stands: a win now would empty a level that can't end.
    RunFrames(1);
    ASSERT_FALSE(manager->IsGameStarted());
    manager->ForceWinGame();
    RunUntil([this] { return manager->IsInGame(); }, 20);
    const int objects = Match3GameConfig::Ins()->levelConfigs[1].GetTotalTile();
    EXPECT_EQ(static_cast<int>(manager->items.size()), objects);
    EXPECT_EQ(UserProperty::Match3Level(), 2);
    manager->ForceWinGame();
    WaitForTheWinsTap();
    EXPECT_EQ(UserProperty::Match3Level(), 3);
}

TEST_F(TileMatchPlay, TheDevelopersStoppedClockGoesOnOnceTheLevelHasEnded) {
    Enter(1);
    // The stop and the panel that watches the level, as the in-game view holds them.
    const Ref<Node> panel = Build("Match3.Cheat.GameCheat: {}");
    const Ref<Node> stop = Build("{Button: {}, Match3.Cheat.UITimeScaleCheatButton: {button: \"@\", timeScale: 1}}");
    RunFrames(1);
    stop->Get<Button>()->Click();
    EXPECT_EQ(Time::Scale(), 0);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);
    // A quit leaves the fail ladder to run; it waits in game time.
    manager->HandleQuitGame("quit");
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    stop->Get<Button>()->Click();
    stop->Get<Button>()->Click();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TileMatchPlay, AFullTrayAsksOnceAndTheThrowOutResumesPlay) {
    Enter(80);
    int tapped = 0;
    for (const auto& [tile, objects] : PileByTile()) {
        if (tapped == 6) break;
        objects.front()->OnPointerClick(false);
        ++tapped;
        RunSeconds(0.1f);
    }
    ASSERT_EQ(tapped, 6);
    EXPECT_EQ(asked->outOfBox, 1);
    EXPECT_EQ(asked->loseCauses, std::vector<std::string>{"out_of_box"});
    EXPECT_FALSE(manager->IsInGame());
    manager->CleanBox();
    EXPECT_TRUE(manager->itemBox.empty());
    EXPECT_TRUE(manager->IsInGame());
    EXPECT_TRUE(manager->continueFromLose || !view->starBoost.Draining());
    RunSeconds(1.5f);
    const int physical = static_cast<int>(std::ranges::count_if(
        manager->items, [](const Ref<ItemController>& item) { return !item->inBox && item->IsPhysical(); }));
    EXPECT_EQ(physical, static_cast<int>(manager->items.size()));
}

TEST_F(TileMatchPlay, AHintsTapsAfterATimeUpAreSkippedAndTheContinueLiftsTheMask) {
    Enter(5);
    const std::array<int, 2> hint = manager->CheckHint();
    ASSERT_NE(hint[0], -1);
    asked->masks.clear();
    ShellServices::Ins().SetMask(true);
    manager->AutoMatch(hint);
    manager->TimeUp();
    EXPECT_EQ(asked->timeUp, 1);
    RunSeconds(2);
    EXPECT_TRUE(manager->itemBox.empty());
    EXPECT_TRUE(std::ranges::none_of(manager->items,
                                     [](const Ref<ItemController>& item) { return item->inBox || item->Outline(); }));
    EXPECT_FALSE(manager->IsEndGame());
    manager->AddBonusTime();
    EXPECT_EQ(asked->masks.back(), false);
    EXPECT_TRUE(manager->IsInGame());
}

// The settings that the app's return opens under a hint's bolt hold its taps: they go on with the level, and a level
// given up meanwhile takes none.
TEST_F(TileMatchPlay, AHintsTapsWaitOutAPauseAndAreDroppedWithAGiveUp) {
    for (const bool giveUp : {false, true}) {
        Enter(5);
        const int before = manager->ObjectCount();
        const std::array<int, 2> hint = manager->CheckHint();
        ASSERT_NE(hint[0], -1);
        manager->AutoMatch(hint);
        RunSeconds(0.2f);
        GameBroker::PauseGame();
        RunSeconds(2);
        EXPECT_TRUE(manager->itemBox.empty());
        EXPECT_EQ(manager->ObjectCount(), before);
        if (giveUp) {
            manager->HandleQuitGame("quit");
        } else {
            GameBroker::ResumeGame();
        }
        RunSeconds(4);
        EXPECT_EQ(manager->ObjectCount(), giveUp ? before : before - hint[1]) << "given up: " << giveUp;
        EXPECT_TRUE(std::ranges::none_of(manager->items, [](const Ref<ItemController>& item) { return item->inBox; }));
    }
}

// The daily puzzle's play popup takes the last level's objects off the pile as it shows.
TEST_F(TileMatchPlay, TheDailyPuzzlesPlayPopupClearsThePile) {
    Enter(3);
    ASSERT_GT(manager->ObjectCount(), 0);
    Feature::DailyPuzzle::DailyPuzzlePlayPopup::Show(true, false);
    RunSeconds(0.5f);
    EXPECT_EQ(manager->ObjectCount(), 0);
}

TEST_F(TileMatchPlay, GivingUpEndsTheLevelAndTellsTheConnectionCheck) {
    Enter(4);
    InternetGate::LevelStarted();
    manager->HandleQuitGame("quit");
    EXPECT_FALSE(InternetGate::InLevel());
    EXPECT_TRUE(manager->IsEndGame());
    EXPECT_FALSE(manager->IsInGame());
    EXPECT_FALSE(manager->IsGameStarted());
}

TEST_F(TileMatchPlay, TwoDetailsOfOneTileLeaveByObject) {
    LevelConfig& first = Match3GameConfig::Ins()->levelConfigs[0];
    const int tile = first.levelDetails[0].tileID;
    first.levelDetails = {{tile, 3}, {tile, 3}};
    Enter(1);
    ASSERT_EQ(manager->items.size(), 6u);
    // The second detail's objects carry the first one's names.
    std::vector<Ref<ItemController>> taken(manager->items.end() - 3, manager->items.end());
    EXPECT_EQ(taken[0]->inGameId, manager->items[0]->inGameId);
    for (const Ref<ItemController>& item : taken) item->OnPointerClick(false);
    ASSERT_EQ(manager->items.size(), 3u);
    for (const Ref<ItemController>& item : manager->items) {
        EXPECT_FALSE(item->inBox);
        EXPECT_TRUE(std::ranges::find(taken, item) == taken.end());
    }
}

TEST_F(TileMatchPlay, ALevelThatIsNotThereSendsThePlayerHome) {
    Match3GameConfig::Ins()->levelConfigs.clear();
    UserProperty::Match3Level.Set(4);
    GameBroker::EnterLevel(false, true);
    RunSeconds(1);
    EXPECT_EQ(asked->goHome, 1);
    EXPECT_TRUE(manager->items.empty());
    EXPECT_FALSE(GameBroker::isPendingEnterLevel.Pending());
}

template <class T>
Ref<T> Booster(const Ref<Node>& root) {
    return root->GetInChildren<T>(Search::IncludeInactive);
}

TEST_F(TileMatchPlay, BoostersLockBelowTheirLevelAndAnAdRefillsAnEmptyStock) {
    Hint::SetValue(0);
    Enter(5);
    const Ref<UIHintButton> hint = Booster<UIHintButton>(root);
    const Ref<UIShuffleButton> shuffle = Booster<UIShuffleButton>(root);
    EXPECT_TRUE(hint->groupUnlock->IsActiveSelf());
    EXPECT_FALSE(shuffle->groupUnlock->IsActiveSelf());
    EXPECT_EQ(shuffle->txtLevel->PlainText(), "LV 6");
    EXPECT_TRUE(hint->adsNode->GetNode().IsActiveSelf());
    // Each ad is the mode's placement for its booster.
    EXPECT_EQ(hint->adsNode->adsPlacementName, "triples_booster_hint");
    EXPECT_EQ(hint->adsNode->action, "triples_booster_hint");
    EXPECT_EQ(Booster<UIThrowOutButton>(root)->adsNode->adsPlacementName, "triples_booster_undo");
    // No stock: the click does nothing.
    hint->OnClick();
    RunSeconds(1);
    EXPECT_TRUE(manager->itemBox.empty());
    hint->adsNode->onAdsRewarded();
    RunFrames(1);
    EXPECT_EQ(Hint::Value(), 5);
    EXPECT_FALSE(hint->adsNode->GetNode().IsActiveSelf());
    // A stock spent while the row was away shows when it comes back.
    hint->GetNode().SetActive(false);
    Hint::SetValue(0);
    hint->GetNode().SetActive(true);
    EXPECT_TRUE(hint->adsNode->GetNode().IsActiveSelf());
    Hint::SetValue(5);
    RunFrames(1);
    hint->OnClick();
    RunSeconds(3);
    EXPECT_EQ(Hint::Value(), 4);
    EXPECT_EQ(manager->useItemNum, 1);
    // The hint's triple came and went.
    EXPECT_TRUE(manager->itemBox.empty());
    EXPECT_EQ(static_cast<int>(manager->items.size()), Match3GameConfig::Ins()->levelConfigs[4].GetTotalTile() - 3);
}

// The throw-out waits behind its mask until the tray holds something; the freeze shows its unlock level below it.
TEST_F(TileMatchPlay, TheThrowOutWaitsForTheTrayAndTheFreezeForItsLevel) {
    Enter(9);
    const Ref<UIThrowOutButton> throwOut = Booster<UIThrowOutButton>(root);
    const Ref<UIFreezeButton> freeze = Booster<UIFreezeButton>(root);
    EXPECT_TRUE(throwOut->groupUnlock->IsActiveSelf());
    EXPECT_TRUE(throwOut->mask->IsActiveSelf());
    EXPECT_FALSE(throwOut->button->GetNode().IsActiveSelf());
    EXPECT_TRUE(freeze->groupLock->IsActiveSelf());
    EXPECT_EQ(freeze->txtLevel->PlainText(), "LV 10");
    PileByTile().begin()->second.front()->OnPointerClick(false);
    RunFrames(2);
    EXPECT_FALSE(throwOut->mask->IsActiveSelf());
    EXPECT_TRUE(throwOut->button->GetNode().IsActiveSelf());
}

TEST_F(TileMatchPlay, APauseDuringAFreezeLeavesItWhole) {
    Freeze::SetValue(1);
    Enter(12);
    const Ref<UIFreezeButton> freeze = Booster<UIFreezeButton>(root);
    const Ref<UITimer> clock = view->timeControl;
    freeze->OnClick();
    ASSERT_TRUE(clock->freezeTween);
    const float frozenAt = clock->Seconds();
    RunSeconds(4);
    GameBroker::PauseGame();
    RunSeconds(20);
    GameBroker::ResumeGame();
    // Four of the freeze's ten seconds went before the pause; six remain after it.
    RunSeconds(5);
    EXPECT_TRUE(clock->freezeTween);
    EXPECT_FLOAT_EQ(clock->Seconds(), frozenAt);
    RunSeconds(3);
    EXPECT_FALSE(clock->freezeTween);
    EXPECT_LT(clock->Seconds(), frozenAt);
}

// The frost's last 0.4 s: a pause in them holds the clock until the resume, and a win in them leaves it stopped.
TEST_F(TileMatchPlay, TheClockStaysStillWhenTheLevelStopsAsTheFrostFades) {
    Freeze::SetValue(2);
    Enter(12);
    const Ref<UIFreezeButton> freeze = Booster<UIFreezeButton>(root);
    const Ref<UITimer> clock = view->timeControl;
    freeze->OnClick();
    RunUntil([&] { return !clock->freezeTween; }, 15);
    GameBroker::PauseGame();
    const float pausedAt = clock->Seconds();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(clock->Seconds(), pausedAt);
    GameBroker::ResumeGame();
    RunSeconds(2);
    EXPECT_LT(clock->Seconds(), pausedAt);

    RunUntil([&] { return freeze->button->GetNode().IsActiveSelf(); }, 2);
    freeze->OnClick();
    RunUntil([&] { return !clock->freezeTween; }, 15);
    manager->ForceWinGame();
    const float wonAt = clock->Seconds();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(clock->Seconds(), wonAt);
}

// A freeze that thaws with five seconds or less left warns on the ice; the next level starts with clear ice.
TEST_F(TileMatchPlay, TheIceOfAFreezeIsGoneWhenTheNextLevelStarts) {
    Freeze::SetValue(1);
    Enter(12);
    const Ref<UIFreezeButton> freeze = Booster<UIFreezeButton>(root);
    const Ref<UITimer> clock = view->timeControl;
    clock->ResumeTimerWith(5);
    freeze->OnClick();
    RunUntil([&] { return freeze->button->GetNode().IsActiveSelf(); }, 15);
    RunSeconds(0.5f);
    EXPECT_EQ(freeze->animatorFreeze->CurrentState(), "TimeOut");
    manager->ForceWinGame();
    Enter(12);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(freeze->animatorFreeze->GetColor().a, 0);
}

TEST_F(TileMatchPlay, AShuffleHoldsThePileUntilEveryObjectLiesFlat) {
    Shuffle::SetValue(1);
    Enter(8);
    RunSeconds(0.5f);
    Booster<UIShuffleButton>(root)->OnClick();
    EXPECT_FALSE(manager->IsInGame());
    EXPECT_TRUE(view->interactMask->IsActiveSelf());
    RunUntil([this] { return manager->IsInGame(); }, 20);
    EXPECT_FALSE(view->interactMask->IsActiveSelf());
    // Lying on one another they lean a little, no more.
    const auto lean = [](float angle) {
        return std::min(std::fmod(angle + 720, 360.0f), 360 - std::fmod(angle + 720, 360.0f));
    };
    for (const Ref<ItemController>& item : manager->items) {
        const Vec3 angles = item->GetNode().LocalEulerAngles();
        EXPECT_LT(lean(angles.x), 12);
        EXPECT_LT(lean(angles.z), 12);
    }
}

// The app left and come back in a shuffle: the settings that its return opens hold the level after the shuffle ends.
TEST_F(TileMatchPlay, ASettingsPauseThatCameDuringAShuffleOutlastsIt) {
    Shuffle::SetValue(1);
    Enter(8);
    RunSeconds(0.5f);
    Booster<UIShuffleButton>(root)->OnClick();
    World::NotifyPause(true);
    World::NotifyPause(false);
    ASSERT_EQ(asked->settings, 1);
    // What the settings do as they show.
    asked->popupVisible = true;
    GameBroker::PauseGame();
    const float shownAt = view->timeControl->Seconds();
    RunSeconds(6);
    EXPECT_FALSE(manager->IsInGame());
    EXPECT_FLOAT_EQ(view->timeControl->Seconds(), shownAt);
    asked->popupVisible = false;
    GameBroker::ResumeGame();
    EXPECT_TRUE(manager->IsInGame());
}

// A handler on its own source, which lets every pulse through.
Ref<VibrateHandler> AddVibrateHandler(const Ref<Node>& parent, VibrateKey key) {
    const Ref<Node> node = Node::Create("Haptics");
    node->SetParent(parent);
    node->SetActive(false);
    node->Add<zelto::HapticSource>()->interval = 0;
    const Ref<VibrateHandler> handler = node->Add<VibrateHandler>();
    handler->listenKey = key;
    node->SetActive(true);
    return handler;
}

TEST_F(TileMatchPlay, HapticsPulseOnTapsAndClicksOrOnMatchesButNeverOnBackALongPressOrWhenSwitchedOff) {
    int pulses = 0;
    platform::Haptics::onPulse.Add(App, [&] { ++pulses; });
    zelto::UserData::SetHapticOn(true);
    Enter(1);
    const auto tapTriple = [this] {
        const auto tiles = PileByTile();
        for (const Ref<ItemController>& item : tiles.begin()->second) {
            item->OnPointerClick(false);
            RunSeconds(0.2f);
        }
        RunSeconds(1);
    };
    const Ref<Button> play = Node::Create("Play")->Add<Button>();
    const Ref<Button> back = Node::Create("Back")->Add<Button>();

    // Taps and clicks, not matches: three taps and one click.
    const Ref<VibrateHandler> ui = AddVibrateHandler(root, VibrateKey::UIVibrate);
    tapTriple();
    play->Click();
    back->Click();
    Button::AnyAction(*play, ButtonAction::LongClick);
    EXPECT_EQ(std::exchange(pulses, 0), 4);

    // Matches, not taps or clicks.
    ui->GetNode().SetActive(false);
    const Ref<VibrateHandler> match = AddVibrateHandler(root, VibrateKey::DoVibrate);
    tapTriple();
    play->Click();
    EXPECT_EQ(std::exchange(pulses, 0), 1);

    // Two handlers on taps answer one click each.
    ui->GetNode().SetActive(true);
    AddVibrateHandler(root, VibrateKey::UIVibrate);
    play->Click();
    EXPECT_EQ(std::exchange(pulses, 0), 2);

    zelto::UserData::SetHapticOn(false);
    play->Click();
    tapTriple();
    EXPECT_EQ(pulses, 0);
}

TEST_F(TileMatchPlay, AnObjectThatFallsOffTheBasketIsDroppedBackOntoThePile) {
    Enter(3);
    RunSeconds(1);
    const Ref<ItemController> lost = PileByTile().begin()->second.front();
    lost->GetNode().SetPosition({30, -40, 30});
    RunSeconds(1.5f);
    const Vec3 at = lost->GetNode().Position();
    EXPECT_GT(at.y, -0.5f);
    EXPECT_LT(std::abs(at.x), 5.0f);
    EXPECT_LT(std::abs(at.z - 1.8f), 5.0f);
    EXPECT_FALSE(lost->inBox);
    EXPECT_EQ(std::count(manager->items.begin(), manager->items.end(), lost), 1);
}

TEST_F(TileMatchPlay, AShortPourFadesTheMixersEffectsUnderItsEndAndGivesThemBackAfter) {
    const Ref<MixerController> mixer = Node::Create("Mixer")->Add<MixerController>();
    zelto::UserData::SetSfxOn(true);
    RunFrames(2);
    const float on = zelto::Soundy::GetVolume(zelto::Soundy::SfxParam());
    UserProperty::Match3Level.Set(2);
    ASSERT_TRUE(PourSoundFades(PourDuration(Match3GameConfig::Ins()->levelConfigs[1].GetTotalTile())));
    GameBroker::EnterLevel(false, true);
    float lowest = on;
    for (int frame = 0; frame < 600 && !manager->IsInGame(); ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, zelto::Soundy::GetVolume(zelto::Soundy::SfxParam()));
    }
    EXPECT_LT(lowest, on - 20);
    RunSeconds(4);
    EXPECT_FLOAT_EQ(zelto::Soundy::GetVolume(zelto::Soundy::SfxParam()), on);
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

// Level 1 with the mode's tutorials, their triggers and the step actions, as the mode's scene has them.
class TileMatchLesson : public TileMatchPlay {
protected:
    std::string Scene() const override {
        return std::string(kLevel) + R"(
  - name: Lessons
    Match3.Tutorial.TutorialController: {triggers: ["@Tile", "@Flip", "@Hint"]}
    zelto.TutorialHandler:
      stepHandlers:
        - {tutorialStep: {stepId: 3101}, onEnter: TutorialController.SetupTutorialMatching}
        - {tutorialStep: {stepId: 3161}, onEnter: TutorialController.SetupTutorialFlip}
    children:
      - {name: Tile, zelto.UITutorialTrigger: {tutorialId: 3100}}
      - {name: Flip, zelto.UITutorialTrigger: {tutorialId: 3160}}
      - {name: Hint, zelto.UITutorialTrigger: {tutorialId: 3110}}
)";
    }
    static bool AtStep(int step, int tutorial = 3100) {
        return zelto::TutorialManager::Ins()->IsPlayingStep(tutorial, step);
    }
    // Where the hand points, and where the first object still on the pile shows, on the tutorial's canvas.
    Vec2 Hand() const { return Tutorial::TutorialController::Ins()->hand->GetNode().AnchoredPosition(); }
    Vec2 FirstFree() const {
        for (const Ref<ItemController>& item : manager->gameItemClick->lsItem) {
            if (item->inBox) continue;
            const Vec3 screen = Camera::Main()->WorldToScreen(item->GetNode().Position());
            return Canvas::ScreenToLocal(zelto::TutorialManager::Ins()->GetNode(), Vec2(screen));
        }
        return Vec2(0);
    }
};

// The lesson starts with play on level 1; after each tap the hand moves to the first object still on the pile, and
// the first tap moves the lesson on; a pause closes the open step once, and the last step's close ends the lesson
// without resuming a paused level.
TEST_F(TileMatchLesson, TheHandFollowsTheFreeObjectsAndAPauseClosesTheOpenStep) {
    Enter(1);
    RunSeconds(0.5f);
    ASSERT_TRUE(AtStep(3101));
    const Ref<Tutorial::TutorialController> lesson = Tutorial::TutorialController::Ins();
    EXPECT_EQ(lesson->CurrentTutorialDetail()->name, "match3tile");
    // Level 1 is laid out on the lesson's points, one object each, none poured from the pipe.
    ASSERT_EQ(manager->gameItemClick->lsItem.size(), manager->lsTutorial1Points.size());
    for (const Ref<ItemController>& item : manager->gameItemClick->lsItem) {
        float nearest = 1e9f;
        for (const Ref<Node>& point : manager->lsTutorial1Points) {
            nearest = std::min(nearest, glm::length(point->Position() - item->GetNode().Position()));
        }
        EXPECT_LT(nearest, 1.5f) << item->GetNode().Name();
    }
    EXPECT_LT(glm::length(Hand() - FirstFree()), 2);
    const auto tapFirstFree = [this] {
        for (const Ref<ItemController>& item : manager->gameItemClick->lsItem) {
            if (!item->inBox) return item->OnPointerClick(false);
        }
    };
    const Vec2 first = Hand();
    tapFirstFree();
    RunSeconds(0.5f);
    EXPECT_TRUE(AtStep(3102));
    EXPECT_LT(glm::length(Hand() - FirstFree()), 2);
    EXPECT_GT(glm::length(Hand() - first), 20);
    tapFirstFree();
    RunSeconds(0.5f);
    EXPECT_TRUE(AtStep(3102));
    EXPECT_LT(glm::length(Hand() - FirstFree()), 2);
    // The pause closes the last step, and with it the lesson; the level stays paused.
    GameBroker::PauseGame();
    RunFrames(2);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_TRUE(zelto::UserTutorial::Ins()->IsTutorialPlayed(3100));
    EXPECT_TRUE(manager->IsGamePausing());
    EXPECT_FALSE(manager->IsInGame());
    GameBroker::ResumeGame();
    EXPECT_TRUE(manager->IsInGame());
}

// The press on an upside-down object is shown three times, the object outlined and held still each time; then the
// lesson waits, and the player's press on any object closes the step and takes the hand away.
TEST_F(TileMatchLesson, TheFlipIsShownThreeTimesThenThePlayersPressClosesIt) {
    Enter(2);
    RunSeconds(1);
    // One object lies face down.
    const Ref<ItemController> flipped = manager->items.front();
    flipped->GetNode().SetLocalEulerAngles({0, 0, 180});
    ASSERT_FALSE(flipped->Rigid()->IsKinematic());
    const Ref<Tutorial::TutorialController> lesson = Tutorial::TutorialController::Ins();
    ASSERT_TRUE(lesson->StartTutorialByName("match3flipmahjong"));
    RunUntil([] { return AtStep(3161, 3160); }, 2);
    RunFrames(2);
    ASSERT_TRUE(lesson->IsHandFlipPlaying());
    int held = 0;
    bool wasHeld = false;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        RunFrames(1);
        const bool now = flipped->Rigid()->IsKinematic();
        if (now && !wasHeld) {
            ++held;
            EXPECT_TRUE(flipped->Outline());
        }
        wasHeld = now;
    }
    EXPECT_EQ(held, 3);
    EXPECT_TRUE(AtStep(3161, 3160));
    EXPECT_TRUE(lesson->IsHandFlipPlaying());
    lesson->OnObjectHeld();
    RunFrames(2);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_FALSE(lesson->IsHandFlipPlaying());
    EXPECT_FALSE(lesson->hand->GetNode().IsActiveSelf());
}

// A full tray holds the level paused: the clock stands under the out-of-box popup, also when the lesson's step closes
// then, and the continue lets it run again.
TEST_F(TileMatchLesson, AFullTrayStopsTheClockThroughTheLessonsEndUntilTheContinue) {
    Enter(1);
    RunSeconds(0.5f);
    ASSERT_TRUE(AtStep(3101));
    for (const auto& [tile, objects] : PileByTile()) {
        for (size_t i = 0; i < 2; ++i) objects[i]->OnPointerClick(false);
        RunSeconds(0.2f);
    }
    ASSERT_FALSE(manager->IsInGame());
    const float left = view->timeControl->Seconds();
    RunSeconds(1.5f);
    EXPECT_EQ(view->timeControl->Seconds(), left);
    Tutorial::TutorialController::Ins()->CloseStep();
    RunSeconds(2.5f);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_EQ(view->timeControl->Seconds(), left);
    manager->CleanBox();
    EXPECT_TRUE(manager->IsInGame());
    RunSeconds(2.5f);
    EXPECT_LT(view->timeControl->Seconds(), left - 1);
}

// The first level's lesson sits low, clear of the pile; a booster's lesson later in the same scene sits high, clear
// of the booster row it points at, rather than keeping the first lesson's place.
TEST_F(TileMatchLesson, TheLineSitsLowOnlyForTheTileLesson) {
    const auto boxY = [] {
        const Ref<Tutorial::TutorialIntructionSetPos> box = World::Find<Tutorial::TutorialIntructionSetPos>();
        return box ? box->GetNode().AnchoredPosition().y : -1.0f;
    };
    Enter(1);
    RunSeconds(0.5f);
    ASSERT_TRUE(AtStep(3101));
    const Ref<Tutorial::TutorialController> lesson = Tutorial::TutorialController::Ins();
    EXPECT_TRUE(lesson->InstructionDownPointY());
    EXPECT_EQ(boxY(), 270);
    // A tap moves the lesson on and a pause closes its last step.
    manager->gameItemClick->lsItem.front()->OnPointerClick(false);
    RunSeconds(0.5f);
    GameBroker::PauseGame();
    RunFrames(2);
    GameBroker::ResumeGame();
    ASSERT_TRUE(zelto::UserTutorial::Ins()->IsTutorialPlayed(3100));
    ASSERT_TRUE(lesson->StartTutorialByName("match3hint"));
    RunUntil([] { return AtStep(3111, 3110); }, 2);
    RunFrames(2);
    EXPECT_FALSE(lesson->InstructionDownPointY());
    EXPECT_EQ(boxY(), 1480);
}

// Level 2 has no lesson of its own.
TEST_F(TileMatchLesson, NoOtherLevelStartsALesson) {
    Enter(2);
    RunSeconds(1);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_EQ(Tutorial::TutorialController::Ins()->GetTutorialDetailByLevel(2), nullptr);
}

} // namespace
} // namespace Match3
