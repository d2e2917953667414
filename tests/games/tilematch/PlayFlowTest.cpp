// One level on the real world and in-game view: the entry gate, the pour, taps into the tray, the win and its one
// continue, the full tray, a time-up inside a hint, two details of one tile, and a level that isn't there.
#include <algorithm>
#include <map>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/core/time/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/boosters/BoosterButtons.h"
#include "games/tilematch/cheats/GameCheat.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/UITimer.h"
#include "games/tilematch/widgets/VibrateHandler.h"
#include "platform/device/Haptics.h"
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
    std::vector<bool> masks;
    std::vector<std::string> loseCauses;
};

class RecordingShell : public ShellServices {
public:
    explicit RecordingShell(std::shared_ptr<Asked> asked) : asked(std::move(asked)) {}
    void ShowOutOfBox() override { ++asked->outOfBox; }
    void ShowTimeUp() override { ++asked->timeUp; }
    void GoHome() override { ++asked->goHome; }
    void SetMask(bool on) override { asked->masks.push_back(on); }
    void SendLevelEnd(int, bool win, const std::string& loseCause) override {
        if (!win) asked->loseCauses.push_back(loseCause);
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
    void SetUp() override {
        ShellServices::Install(std::make_unique<RecordingShell>(asked));
        root = Build(kLevel);
        RunFrames(2);
        manager = GameBroker::Ins()->GetGameManager();
        view = GameBroker::Ins()->GetInGameView();
        view->GetNode().SetActive(true);
        RunFrames(1);
    }
    void TearDown() override { ShellServices::Install(nullptr); }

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
    RunSeconds(1.5f);
    EXPECT_GT(manager->PlayTime(), 1.0f);
    for (const auto& [tile, objects] : PileByTile()) {
        for (const Ref<ItemController>& item : objects) item->OnPointerClick(false);
        RunSeconds(0.2f);
    }
    EXPECT_EQ(manager->actionNum, 9);
    EXPECT_FALSE(manager->IsInGame());
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    EXPECT_EQ(UserProperty::Match3Level(), 2);
    view->winAnimation->OnProgressClick();
    view->winAnimation->OnProgressClick();
    EXPECT_EQ(asked->streakFlows, 1);
    RunUntil([this] { return manager->IsInGame(); }, 20);
    EXPECT_EQ(UserProperty::Match3Level(), 2);
    EXPECT_EQ(static_cast<int>(manager->items.size()), Match3GameConfig::Ins()->levelConfigs[1].GetTotalTile());
    // The new level counts its own seconds.
    EXPECT_LT(manager->PlayTime(), 1.0f);
}

TEST_F(TileMatchPlay, TheDevelopersWinActsOnlyOnALevelInPlay) {
    Enter(1);
    manager->ForceWinGame();
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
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
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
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
    EXPECT_TRUE(hint->adsNode->IsActiveSelf());
    // No stock: the click does nothing.
    hint->OnClick();
    RunSeconds(1);
    EXPECT_TRUE(manager->itemBox.empty());
    hint->OnAdsRewarded();
    RunFrames(1);
    EXPECT_EQ(Hint::Value(), 5);
    EXPECT_FALSE(hint->adsNode->IsActiveSelf());
    hint->OnClick();
    RunSeconds(3);
    EXPECT_EQ(Hint::Value(), 4);
    EXPECT_EQ(manager->useItemNum, 1);
    // The hint's triple came and went.
    EXPECT_TRUE(manager->itemBox.empty());
    EXPECT_EQ(static_cast<int>(manager->items.size()), Match3GameConfig::Ins()->levelConfigs[4].GetTotalTile() - 3);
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
