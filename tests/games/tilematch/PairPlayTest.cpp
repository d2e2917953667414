// One pair level on the real garden and in-game view: a super match stopped by the time-up, the hint's pair and the
// next tap, two freezes and a pause in the thaw, a win continued twice, a pair cleared away mid-flight, and a poured
// tile fallen off the basket.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/flying/UIPoint.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/boosters/PairBoosterButtons.h"
#include "games/tilematch/cheats/LogConsole.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/effects/Butterfly.h"
#include "games/tilematch/effects/PairEffectPool.h"
#include "games/tilematch/effects/PairFlyingRewards.h"
#include "games/tilematch/effects/PairScreenButterflies.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/PairIngameBonus.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/screens/PairSegmentBar.h"
#include "games/tilematch/screens/PairTimer.h"
#include "games/tilematch/screens/PairWinLogo.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/tutorial/PairTutorial.h"
#include "games/tilematch/widgets/VibrateHandler.h"
#include "platform/device/Haptics.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace zelto::tracking {
// Keeps every event the hub routes to it.
class PairRecordingVendor : public TrackingVendor {
public:
    void OnEvent(const TrackingEvent& trackingEvent) override { events.push_back(trackingEvent); }
    static inline std::vector<TrackingEvent> events;
};
REGISTER_CLASS(PairRecordingVendor);
} // namespace zelto::tracking

namespace Ziriz2 {
namespace {

// The parameter "action" of each event of that name that reached the hub, as text.
std::vector<std::string> Actions(std::string_view name) {
    std::vector<std::string> found;
    for (const zelto::tracking::TrackingEvent& event : zelto::tracking::PairRecordingVendor::events) {
        if (event.name != name) continue;
        const Value* action = event.contents.Find("action");
        found.push_back(action ? action->ToString() : std::string{});
    }
    return found;
}

struct Asked {
    int timeUp = 0;
    int goHome = 0;
    int streakFlows = 0;
    int lives = 0;
    int gameCount = 0;
    int superMatchLines = 0;
    std::vector<std::string> boosterLines;
    bool dailyPuzzle = false;
    std::vector<bool> masks;
    std::optional<Match3::ShellServices::StreakRung> rung;
};

class RecordingShell : public Match3::ShellServices {
public:
    explicit RecordingShell(std::shared_ptr<Asked> asked) : asked(std::move(asked)) {}
    void ShowTimeUp() override { ++asked->timeUp; }
    void GoHome() override { ++asked->goHome; }
    void CheckLife() override { ++asked->lives; }
    void AddGameCount() override { ++asked->gameCount; }
    void PlaySuperMatch() override { ++asked->superMatchLines; }
    void PlayBooster(const std::string& currencyName) override { asked->boosterLines.push_back(currencyName); }
    bool DPMode() override { return asked->dailyPuzzle; }
    void SetMask(bool on) override { asked->masks.push_back(on); }
    std::optional<StreakRung> StreakTier() override { return asked->rung; }
    void DoStreakFlow(Callback<> onContinue) override {
        ++asked->streakFlows;
        onContinue();
    }

private:
    std::shared_ptr<Asked> asked;
};

const char* const kLevel = R"(
children:
  - {use: games/tilematch/pair/world}
  - {name: Root, Ziriz2.GameBroker: {}}
  - name: Screens
    Canvas: {mode: Camera, camera: "@Camera", planeDistance: 3}
    children:
      - {use: games/tilematch/pair/in-game}
)";

class PairPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Match3::ShellServices::Install(std::make_unique<RecordingShell>(asked));
        root = Build(Scene());
        RunFrames(2);
        manager = GameBroker::Ins()->GetGameManager();
        view = GameBroker::Ins()->GetInGameView();
        view->GetNode().SetActive(true);
        RunFrames(1);
    }
    void TearDown() override {
        Time::SetScale(1);
        Match3::ShellServices::Install(nullptr);
    }
    virtual std::string Scene() const { return kLevel; }

    void Enter(int level) {
        UserProperty::MatchLevel.Set(level);
        GameBroker::EnterLevel(false, false);
        RunUntil([this] { return manager->InGame(); }, 20);
    }
    // A tile and its partner among those still in play.
    std::pair<Ref<ItemController>, Ref<ItemController>> APair() const {
        for (const Ref<ItemController>& a : manager->items) {
            for (const Ref<ItemController>& b : manager->items) {
                if (a != b && a->Id == b->Id) return {a, b};
            }
        }
        return {};
    }
    // Matches every pair still in play, until the win logo waits for its tap.
    void WinByPairs() {
        while (manager->items.size() >= 2) {
            const auto [a, b] = APair();
            manager->SelectItem(a, false);
            manager->SelectItem(b, false);
            RunSeconds(0.1f);
        }
        RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    }
    Ref<ItemController> OtherThan(int id) const {
        for (const Ref<ItemController>& item : manager->items) {
            if (item->Id != id) return item;
        }
        return {};
    }
    const MatchGameConfig& Config() const { return *MatchGameConfig::Ins(); }
    // A button of the row under the level.
    Ref<Node> Booster(const std::string& name) const {
        return view->GetNode().FindChild("BottomFrame/Boosters/" + name);
    }
    void TapFreeze() const { Booster("freezeButton")->Get<UIFreezeButton>()->FreezeBtnClick(); }
    // A freeze's end, or its thaw, is still to come.
    bool Frozen() const { return static_cast<bool>(view->timeControl->freezeTween); }

    std::shared_ptr<Asked> asked = std::make_shared<Asked>();
    Ref<Node> root;
    Ref<GameManager> manager;
    Ref<InGameView> view;
};

TEST_F(PairPlay, ATimeUpDuringASuperMatchLiftsItsMaskAndTheContinuedTilesAnswer) {
    Enter(40);
    EXPECT_EQ(asked->lives, 1);
    manager->AddComboPoint(Config().comboMaxPoint);
    ASSERT_TRUE(manager->IsDoingMaxCombo());
    EXPECT_EQ(asked->superMatchLines, 1);
    ASSERT_FALSE(asked->masks.empty());
    EXPECT_TRUE(asked->masks.back());
    manager->TimeUp();
    EXPECT_EQ(asked->timeUp, 1);
    EXPECT_FALSE(manager->IsDoingMaxCombo());
    EXPECT_FALSE(asked->masks.back());
    const size_t left = manager->items.size();
    // The stopped routine matches nothing more.
    RunSeconds(Config().superMatchTime + 1.5f);
    EXPECT_EQ(manager->items.size(), left);
    manager->AddBonusTime();
    const Ref<ItemController> tile = manager->items.front();
    manager->SelectItem(tile, false);
    EXPECT_EQ(manager->CurItemSelected(), tile);
}

TEST_F(PairPlay, AHintsPairLeavesTheNextTapFreeToSelect) {
    Enter(40);
    const size_t before = manager->items.size();
    manager->Hint();
    RunSeconds(Config().lightningDuration + Config().lightningWaitDuration + 0.1f);
    EXPECT_EQ(manager->items.size(), before - 2);
    EXPECT_FALSE(manager->IsMatchHeld());
    EXPECT_FALSE(asked->masks.back());
    const Ref<ItemController> tile = manager->items.front();
    manager->SelectItem(tile, false);
    EXPECT_EQ(manager->CurItemSelected(), tile);
    // A pair by the player's taps adds to the meter as the hint's did.
    RunSeconds(Config().itemMatchMoveDuration + 0.1f);
    EXPECT_NEAR(manager->ComboPercent(), Config().comboPointPerMatch / Config().comboMaxPoint, 1e-5f);
}

// The steps between the tweens follow the game's clock as the tweens do: at four times the speed a pair lands, and
// the next placed segment's tiles play, in a quarter of their time.
TEST_F(PairPlay, AtAFasterClockThePairsStepsKeepPaceWithItsTweens) {
    // A poured segment, then a placed one.
    Enter(41);
    Time::SetScale(4);
    const auto [a, b] = APair();
    manager->SelectItem(a, false);
    manager->SelectItem(b, false);
    RunSeconds(Config().itemMatchMoveDuration / 4 + 0.05f);
    EXPECT_GT(manager->ComboPercent(), 0.0f);
    manager->ForceEndSegment();
    RunUntil([this] { return manager->SegmentIdx() == 1; }, 3);
    ASSERT_FALSE(manager->SegmentConfig()->isRandom);
    const float start = Config().waitPlayDuration + Config().itemSpawnHorizontalDuration +
                        Config().itemSpawnVerticalDuration + Config().itemSpawnSpeed;
    RunSeconds(start / 4 + 0.1f);
    EXPECT_TRUE(manager->InGame());
}

// Switching off a tile's outline that is already off leaves it off, with nothing to fade.
TEST_F(PairPlay, TheDevelopersStoppedClockGoesOnOnceTheLevelIsGivenUp) {
    Enter(40);
    // The stop and the panel that watches the level, as the in-game view holds them.
    Build("Ziriz2.Cheat.GameCheat: {}");
    const Ref<Node> stop = Build("{Button: {}, Ziriz2.UITimeScaleCheatButton: {button: \"@\", timeScale: 1}}");
    RunFrames(1);
    stop->Get<Button>()->Click();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);
    // The give-up leaves the fail ladder to run, and the ladder waits in game time.
    manager->HandleQuitGame("quit");
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PairPlay, ReleasingATileThatIsNotSelectedLeavesItsOutlineOff) {
    Enter(40);
    const Ref<ItemController> tile = manager->items.front();
    ASSERT_FALSE(tile->Outlined());
    tile->UnselectItem();
    EXPECT_FALSE(tile->Outlined());
    tile->SelectItem();
    EXPECT_TRUE(tile->Outlined());
}

// A scene that starts before the server's values are in plays the records' order; the fetch's end brings the remote
// order and times, logged once.
TEST_F(PairPlay, TheRemoteLevelOrderTakesEffectWhenItsFetchEndsAfterTheStart) {
    ASSERT_FALSE(zelto::FirebaseManager::IsRemoteConfigFetched());
    Enter(2);
    EXPECT_EQ(static_cast<const LevelConfig*>(manager->LevelConfig())->level, 2);
    manager->LeaveLevel();
    LogCapture log;
    FetchRemoteValues({{"level_segment", "3 1 2"}, {"level_time", "90 -1 x"}});
    EXPECT_TRUE(log.Has("RemoteConfigFetchedDone"));
    EXPECT_TRUE(log.Has("[GamePlay]: Init level RemoteConfig done times: 3, levelSequences: 3"));
    Enter(2);
    EXPECT_EQ(static_cast<const LevelConfig*>(manager->LevelConfig())->level, 1);
    EXPECT_EQ(manager->time, 90);
}

TEST_F(PairPlay, AWrongTileTakesTheSelectionAndEmptiesTheMeter) {
    Enter(40);
    const auto [a, b] = APair();
    ASSERT_TRUE(a && b);
    manager->SelectItem(a, false);
    manager->SelectItem(b, false);
    RunSeconds(Config().itemMatchMoveDuration + 0.1f);
    EXPECT_GT(manager->ComboPercent(), 0.0f);
    const auto [c, d] = APair();
    const Ref<ItemController> other = OtherThan(c->Id);
    manager->SelectItem(c, false);
    manager->SelectItem(other, false);
    EXPECT_EQ(manager->CurItemSelected(), other);
    EXPECT_EQ(manager->ComboPercent(), 0.0f);
    // The floor releases it.
    manager->SelectItem({}, false);
    EXPECT_FALSE(manager->CurItemSelected());
}

TEST_F(PairPlay, ASecondFreezeReplacesTheFirstsEndAndAPauseInTheThawHoldsTheClock) {
    Freeze::SetValue(2);
    Enter(12);
    TapFreeze();
    RunSeconds(3);
    TapFreeze();
    const float held = view->SecondsLeft();
    // The first freeze's end would come here.
    RunSeconds(Config().freezeDuration - 3 + 0.5f);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(view->SecondsLeft(), held);
    // Into the thaw's wait, then a pause: the clock stays still until the level resumes.
    RunSeconds(2.7f);
    manager->Pause();
    RunSeconds(1);
    EXPECT_EQ(view->SecondsLeft(), held);
    manager->Resume();
    RunSeconds(2);
    EXPECT_LT(view->SecondsLeft(), held);
}

// A new level starts with the combo bar empty at once, not drained from the last level's combo under it.
TEST_F(PairPlay, ANewLevelStartsWithTheComboBarEmpty) {
    const Ref<Node> fill = view->comboBar;
    ASSERT_TRUE(fill);
    Enter(1);
    manager->LeaveLevel();
    fill->SetAnchors({0, 0}, {0.7f, 1});
    UserProperty::MatchLevel.Set(2);
    GameBroker::EnterLevel(false, false);
    RunUntil([this] { return manager->SegmentConfig() != nullptr; }, 20);
    EXPECT_EQ(fill->AnchorMax().x, 0);
}

// The garden's clock counts whole seconds of real time on its ticks, whatever the game's time scale, and shows them
// halves to even; the 10 s warning comes on its tick, the warning sound once fewer than 10 s are left.
TEST_F(PairPlay, TheClockCountsWholeSecondsOfRealTimeAndWarnsOnItsTicks) {
    Enter(12);
    const Ref<UITimer> timer = view->timeControl;
    const Ref<Label> label = timer->timer->GetNode().Get<Label>();
    timer->ResumeTimerWith(20);
    for (const float scale : {0.25f, 4.0f}) {
        Time::SetScale(scale);
        const float before = timer->Seconds();
        RunSeconds(2.05f);
        EXPECT_NEAR(timer->Seconds(), before - 2, 0.1f) << scale;
    }
    Time::SetScale(1);
    for (const auto& [seconds, shown] :
         {std::pair{12.5f, "00:12"}, std::pair{13.5f, "00:14"}, std::pair{9.2f, "00:09"}}) {
        timer->ResumeTimerWith(seconds);
        EXPECT_EQ(label->Text(), shown) << seconds;
    }
    const auto warning = [] {
        return std::ranges::count_if(
            Audio::Playing(), [](const Ref<Sound>& sound) { return sound->Clip().Id().ends_with("/time_warning"); });
    };
    timer->ResumeTimerWith(11);
    RunSeconds(0.6f);
    EXPECT_EQ(label->Text(), "00:11");
    EXPECT_EQ(timer->timeOutAnimator->CurrentState(), "Hide");
    RunSeconds(0.5f);
    EXPECT_EQ(label->Text(), "00:10");
    EXPECT_EQ(timer->timeOutAnimator->CurrentState(), "TimeOut");
    EXPECT_EQ(warning(), 0);
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "00:09");
    EXPECT_EQ(warning(), 1);
}

// A freeze with little time left: the clock and the frost hold for the freeze's length, then the frost fades, the
// clock runs on from where it stood and the frost's warning look plays for the last seconds.
TEST_F(PairPlay, AFreezeWithLittleTimeLeftThawsIntoTheWarningAndRunsOnFromWhereItStood) {
    Freeze::SetValue(1);
    Enter(12);
    const Ref<UITimer> timer = view->timeControl;
    timer->ResumeTimerWith(4.5f);
    RunSeconds(0.2f);
    TapFreeze();
    EXPECT_EQ(Freeze::Value(), 0);
    const Ref<Node> frost = view->GetNode().FindChild("Frost");
    const Ref<Node> overlay = frost->FindChild("Overlay");
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(timer->Ticking());
    const float held = timer->Seconds();
    RunSeconds(Config().freezeDuration - 0.1f);
    EXPECT_EQ(timer->Seconds(), held);
    EXPECT_EQ(timer->timer->GetNode().Get<Animator>()->CurrentState(), "Freeze");
    RunSeconds(0.6f);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(overlay->IsActiveSelf());
    EXPECT_TRUE(timer->Ticking());
    // It runs on from where it stood, a whole tick to its next second.
    EXPECT_EQ(timer->Seconds(), held);
    RunSeconds(1.1f);
    EXPECT_LT(timer->Seconds(), held);
    EXPECT_GT(timer->Seconds(), held - 1.5f);
    EXPECT_EQ(frost->Get<Animator>()->CurrentState(), "TimeOut");
    EXPECT_EQ(timer->timer->GetNode().Get<Animator>()->CurrentState(), "Normal");
}

// The next level starts with clear ice, whether the last one was left under the frost or after its thaw warned.
TEST_F(PairPlay, TheIceOfAFreezeIsGoneWhenTheNextLevelStarts) {
    Freeze::SetValue(2);
    const Ref<Animator> ice = view->GetNode().FindChild("Frost")->Get<Animator>();
    for (const bool thawed : {false, true}) {
        SCOPED_TRACE(thawed ? "after the warning" : "under the frost");
        Enter(12);
        view->timeControl->ResumeTimerWith(4.5f);
        TapFreeze();
        RunSeconds(thawed ? Config().freezeDuration + 0.5f : 0.5f);
        EXPECT_EQ(ice->CurrentState(), thawed ? "TimeOut" : "Appear");
        // Given up: the run's ladder takes the player away from the level.
        manager->HandleQuitGame("quit");
        manager->LeaveLevel();
        Enter(12);
        RunSeconds(1);
        EXPECT_EQ(ice->CurrentState(), "Fade");
    }
}

// A pause that leaves the level in play (a lesson's) holds the clock and the freeze's end until the resume; a freeze
// still running as its segment ends goes with it, and the next segment's clock runs. The boosters answer only in play.
TEST_F(PairPlay, APauseHoldsAFreezesEndAndASegmentsEndTakesTheFreezeAway) {
    Freeze::SetValue(2);
    Enter(22);
    ASSERT_GE(manager->SegmentCount(), 2);
    const Ref<Button> button = Booster("freezeButton")->FindChild("Unlocked/Button")->Get<Button>();
    EXPECT_TRUE(button->Interactable());
    TapFreeze();
    ASSERT_TRUE(Frozen());
    GameBroker::Notify("Pause");
    ASSERT_TRUE(manager->InGame());
    const float held = view->SecondsLeft();
    RunSeconds(Config().freezeDuration + 1);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(view->SecondsLeft(), held);
    GameBroker::Notify("Resume");
    RunSeconds(Config().freezeDuration + 1.6f);
    EXPECT_FALSE(Frozen());
    EXPECT_LT(view->SecondsLeft(), held);

    TapFreeze();
    ASSERT_TRUE(Frozen());
    manager->ForceEndSegment();
    RunUntil([this] { return !manager->InGame(); }, 5);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(button->Interactable());
    RunUntil([this] { return manager->SegmentIdx() == 1 && manager->InGame(); }, 20);
    EXPECT_TRUE(button->Interactable());
    const float start = view->SecondsLeft();
    RunSeconds(1.2f);
    EXPECT_LT(view->SecondsLeft(), start);
}

// A second point's glow replaces the first's: it runs up to its own value, breathes down to 80 % of it and back,
// and never falls to the first one's lower values. The super match's glow holds, then fades and goes; a reset fades it
// away and clears the banner.
TEST_F(PairPlay, TheComboGlowRunsOneSequenceAndHoldsThroughASuperMatch) {
    Enter(12);
    const Ref<Image> glow = view->comboEffect->Get<Image>();
    view->DoComboEffect(0.5f, 0.2f, -1, 0.3f);
    RunSeconds(0.4f);
    const float from = glow->Alpha();
    view->DoComboEffect(0.9f, 0.2f, -1, 0.3f);
    float low = 1, high = 0;
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.05f);
        low = std::min(low, glow->Alpha());
        high = std::max(high, glow->Alpha());
    }
    EXPECT_GE(low, from - 0.01f);
    EXPECT_NEAR(high, 0.9f, 0.02f);
    EXPECT_TRUE(view->comboEffect->IsActiveSelf());

    view->DoComboEffect(1, 0.2f, 1, 0.3f);
    RunSeconds(0.9f);
    EXPECT_NEAR(glow->Alpha(), 1, 0.01f);
    RunSeconds(0.8f);
    EXPECT_FALSE(view->comboEffect->IsActiveSelf());

    view->DoComboEffect(0.6f, 0.2f, -1, 0.3f);
    view->PlaySuperMatchIn();
    view->ResetComboEffect();
    RunSeconds(0.7f);
    EXPECT_FALSE(view->comboEffect->IsActiveSelf());
    EXPECT_FALSE(view->superMatchAnimator->GetNode().IsActiveSelf());
}

TEST_F(PairPlay, BoostersShowTheirLevelBelowItAndAtStockZeroAnAdAddsFive) {
    Hint::SetValue(0);
    const Ref<Node> node = Booster("hintButton");
    const Ref<UIHintButton> hint = node->Get<UIHintButton>();
    ASSERT_TRUE(hint);
    Enter(3);
    EXPECT_EQ(hint->txtLevel->Text(), "LV 4");
    EXPECT_TRUE(node->FindChild("Locked")->IsActiveSelf());
    const size_t tiles = manager->items.size();
    hint->HintBtnClick();
    RunSeconds(1);
    EXPECT_EQ(manager->items.size(), tiles);
    GameBroker::ClearPlaySpace();
    Enter(4);
    EXPECT_FALSE(node->FindChild("Locked")->IsActiveSelf());
    EXPECT_TRUE(node->FindChild("Unlocked/Ads")->IsActiveSelf());
    EXPECT_EQ(node->FindChild("Unlocked/Stock")->Get<CanvasGroup>()->GetColor().a, 0);
    for (const auto& [button, placement] :
         {std::pair{node, "pairs_booster_hint"}, std::pair{Booster("freezeButton"), "pairs_booster_freeze"}}) {
        EXPECT_EQ(button->FindChild("Unlocked/Ads")->Get<zelto::ads::UIRewardAdsButton>()->adsPlacementName, placement);
    }
    hint->HintBtnClick();
    RunSeconds(1);
    EXPECT_EQ(manager->items.size(), manager->SegmentConfig()->GetTotalTile());
    hint->adsNode->onAdsRewarded();
    EXPECT_EQ(Hint::Value(), 5);
    EXPECT_FALSE(node->FindChild("Unlocked/Ads")->IsActiveSelf());
    EXPECT_EQ(node->FindChild("Unlocked/Stock")->Get<CanvasGroup>()->GetColor().a, 1);
    hint->button->onClick();
    RunSeconds(1);
    EXPECT_EQ(Hint::Value(), 4);
    EXPECT_EQ(manager->items.size(), manager->SegmentConfig()->GetTotalTile() - 2);
    // Play lets the button act and the segment's end takes it away again.
    GameBroker::Notify("PlayLevel");
    EXPECT_TRUE(hint->button->Interactable());
    GameBroker::Notify("EndGame");
    EXPECT_FALSE(hint->button->Interactable());
}

// A hint draws a bolt from its button to each of its two tiles, and the bolts go once they have flickered.
TEST_F(PairPlay, AHintDrawsABoltToEachOfItsTiles) {
    Hint::SetValue(1);
    Enter(4);
    const Ref<Node> bolts = view->GetNode().FindChild("Bolts");
    ASSERT_TRUE(bolts);
    const auto shown = [&bolts] {
        int count = 0;
        for (const Ref<Line>& bolt : bolts->GetAllInChildren<Line>(Search::IncludeInactive))
            count += bolt->GetNode().IsActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    const Ref<UIHintButton> button = Booster("hintButton")->Get<UIHintButton>();
    button->HintBtnClick();
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), 2);
    // It sounds once; a second press while it runs shows and spends nothing.
    EXPECT_EQ(std::ranges::count_if(Audio::Playing(),
                                    [](const Ref<Sound>& sound) { return sound->Clip().Id().ends_with("/hint"); }),
              1);
    const auto voiced = [this] { return std::ranges::count(asked->boosterLines, Hint::Currency()->Name()); };
    EXPECT_EQ(voiced(), 1);
    Hint::SetValue(3);
    button->HintBtnClick();
    EXPECT_EQ(Hint::Value(), 3);
    RunSeconds(3);
    EXPECT_EQ(shown(), 0);
    // Neither that press nor one on a floor with no pair left is voiced: the voice names only a hint that shows.
    manager->items.clear();
    button->HintBtnClick();
    EXPECT_EQ(voiced(), 1);
    EXPECT_EQ(Hint::Value(), 3);
}

// The garden's haptics, as its scene places them, tick for a tile picked, for its match and for a button's click.
TEST_F(PairPlay, HapticsTickForATapAMatchAndAClick) {
    int pulses = 0;
    platform::Haptics::onPulse.Add(App, [&] { ++pulses; });
    zelto::UserData::SetHapticOn(true);
    Build(
        "{name: TapHaptics, zelto.HapticSource: {type: LightImpact, interval: 0}, "
        "Ziriz2.VibrateHandler: {listenKey: UIVibrate}}");
    Enter(1);
    pulses = 0;
    const auto [a, b] = APair();
    manager->SelectItem(a, false);
    manager->SelectItem(b, false);
    RunSeconds(1);
    EXPECT_EQ(std::exchange(pulses, 0), 2) << "the first tile's pick and the pair's match";
    Node::Create("Play")->Add<Button>()->Click();
    EXPECT_EQ(pulses, 1);
}

// The shuffle has no stock and no action, so the garden keeps its button hidden at every level. Where a view shows
// it, below its level it shows the level, from it on just its button.
TEST_F(PairPlay, TheShuffleShowsOnlyWhetherItsLevelHasCome) {
    const int unlock = Config().shuffleUnlockLevel;
    ASSERT_GT(unlock, 1);
    const Ref<Node> node = Booster("shuffleButton");
    ASSERT_TRUE(node);
    Enter(unlock);
    EXPECT_FALSE(node->IsActive()) << "a Shuffle that does nothing is not offered";
    manager->LeaveLevel();
    node->SetActive(true);
    for (const int level : {unlock - 1, unlock}) {
        SCOPED_TRACE(level);
        Enter(level);
        const Ref<UIShuffleButton> shuffle = node->Get<UIShuffleButton>();
        ASSERT_TRUE(shuffle);
        const bool open = level >= unlock;
        EXPECT_EQ(node->FindChild("Locked")->IsActiveSelf(), !open);
        EXPECT_EQ(node->FindChild("Unlocked")->IsActiveSelf(), open);
        if (!open) EXPECT_EQ(shuffle->txtLevel->Text(), fmt::format("LV {}", unlock));
        for (const char* part : {"Unlocked/Mask", "Unlocked/Ads", "Unlocked/Stock"})
            EXPECT_FALSE(node->FindChild(part)->IsActiveSelf()) << part;
        EXPECT_TRUE(node->FindChild("Unlocked/Button")->IsActiveSelf());
        const size_t tiles = manager->items.size();
        node->FindChild("Unlocked/Button")->Get<Button>()->onClick();
        RunSeconds(0.5f);
        EXPECT_EQ(manager->items.size(), tiles);
        manager->LeaveLevel();
    }
}

// The group's play tells its listeners at once and lifts the view's mask a fifth of a second of real time later,
// even with the level's clock stopped.
TEST_F(PairPlay, TheGroupsPlayLiftsTheMaskOnRealTime) {
    Enter(1);
    const Ref<UIGroupButton> group = view->GetNode().Get<UIGroupButton>();
    ASSERT_TRUE(group);
    int told = 0;
    UIGroupButton::onStart.Add(root, [&told] { ++told; });
    view->SetInteractMask(true);
    Time::SetScale(0);
    group->PlayGame();
    EXPECT_EQ(told, 1);
    RunSeconds(0.1f);
    EXPECT_TRUE(view->interactMask->IsActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(view->interactMask->IsActiveSelf());
    UIGroupButton::onStart.Remove(root);
}

// The view's two bursts under the garden's own pools: a small flight takes two or three of its free ones and leaves
// the rest hidden; a sun spray with five free reuses them and makes fifteen more, all twenty within 50 pixels of the
// point and steering 1000 units away. Both are gone in time.
TEST_F(PairPlay, TheViewOffersBothScreenBursts) {
    using namespace Butterfly;
    const Ref<UIButterflyEffectPool> flight = UIButterflyEffectPool::Ins();
    const Ref<UISunButterflyEffectPool> spray = UISunButterflyEffectPool::Ins();
    ASSERT_TRUE(flight && spray);
    EXPECT_TRUE(flight->GetNode().IsWithin(view->GetNode()));
    EXPECT_TRUE(spray->GetNode().IsWithin(view->GetNode()));
    const auto flying = [](const Node& pool) {
        int n = 0;
        for (int i = 0; i < pool.ChildCount(); ++i) n += pool.Child(i).IsActiveSelf() ? 1 : 0;
        return n;
    };
    while (flight->lsButterfly.size() < 4) flight->CreateNewButterfly();
    while (spray->lsSunButterfly.size() < 5) spray->CreateNewSunButterfly();
    const std::vector<Ref<Match3::Butterfly::UISunButterflyEffect>> before = spray->lsSunButterfly;
    const float k = Canvas::RootOf(spray->GetNode())->ScaleFactor();
    const Vec2 point(270, 480);
    flight->Match(point);
    spray->Match(point);
    EXPECT_EQ(flight->lsButterfly.size(), 4u);
    const int small = flying(flight->GetNode());
    EXPECT_TRUE(small == 2 || small == 3) << small;
    ASSERT_EQ(spray->lsSunButterfly.size(), 20u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), spray->lsSunButterfly.begin()));
    for (const Ref<Match3::Butterfly::UISunButterflyEffect>& each : spray->lsSunButterfly) {
        EXPECT_TRUE(each->GetNode().IsActiveSelf());
        const Vec2 off = each->GetNode().AnchoredPosition() - point / k;
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), 50 / k + 0.01f);
        EXPECT_NEAR(glm::length(each->des), 1000, 0.5f);
    }
    RunSeconds(1.4f);
    EXPECT_EQ(flying(spray->GetNode()), 0);
    RunSeconds(1);
    EXPECT_EQ(flying(flight->GetNode()), 0);
}

// Each match counts the multiplier and raises it; the last segment's clearing reports the level's seconds and its
// average multiplier once. The bar has no drain, so nothing brings the multiplier down in the level.
TEST_F(PairPlay, TheMultiplierGrowsByMatchAndTheLevelsEndReportsItsAverage) {
    zelto::tracking::VendorConfig vendor;
    vendor.className = "PairRecordingVendor";
    zelto::tracking::TrackingConfig::Ins().vendors = {vendor};
    zelto::tracking::TrackingManager::Init();
    Enter(1);
    EXPECT_EQ(view->starBoostTMP->Text(), "x1");
    int pairs = 0;
    while (manager->items.size() >= 2) {
        const auto [a, b] = APair();
        manager->SelectItem(a, false);
        manager->SelectItem(b, false);
        RunSeconds(0.1f);
        ++pairs;
    }
    ASSERT_EQ(pairs, 4);
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    EXPECT_EQ(view->starBoostTMP->Text(), "x5");
    EXPECT_EQ(view->starBoost.Sum(), 1 + 2 + 3 + 4);
    EXPECT_FALSE(view->starBoost.Draining());
    EXPECT_EQ(Actions("level_1_combo"), std::vector<std::string>{"2.50"});
    ASSERT_EQ(Actions("time_1").size(), 1u);
    // The seconds go out as text, as the combo does.
    for (const zelto::tracking::TrackingEvent& event : zelto::tracking::PairRecordingVendor::events) {
        if (event.name == "time_1") EXPECT_TRUE(event.contents.Find("action")->IsText());
    }
    // A new level starts again from x1.
    view->winAnimation->OnProgressClick();
    RunUntil([this] { return manager->InGame(); }, 20);
    EXPECT_EQ(view->starBoostTMP->Text(), "x1");
    EXPECT_EQ(view->starBoost.Matches(), 0);
}

TEST_F(PairPlay, AStarBatchAddsExactlyItsWorthEvenWhenThePoolRunsShort) {
    Enter(40);
    manager->star = 0;
    manager->waitForAnim = 0;
    const Vec3 from = view->GetNode().Position();
    const Vec3 to = view->starIcon->Position();
    // 23 stars fly as 20 objects, more than the pool holds: the last carries the remainder, none is lost.
    view->flyingStars->AnimateStar(from, to, 23);
    RunSeconds(4);
    EXPECT_EQ(manager->star, 23);
    EXPECT_EQ(view->starTMP->Text(), "1,150");
    // A batch worth nothing flies nothing, and still lowers the wait once, as every batch does.
    view->flyingStars->AnimateStar(from, to, 0);
    RunSeconds(2);
    EXPECT_EQ(manager->star, 23);
    EXPECT_EQ(manager->waitForAnim, -2);
}

// A star with a point of its own plays its coming, punches its picture and pauses 0.6 s before it flies.
TEST_F(PairPlay, AStarWithItsOwnLookPausesBeforeItFlies) {
    Enter(40);
    manager->star = 0;
    Node& flyers = view->flyingStars->GetNode();
    for (int i = 0; i < flyers.ChildCount(); ++i) {
        const Ref<UIPoint> point = flyers.Child(i).GetOrAdd<UIPoint>();
        point->iconImage = flyers.Child(i).Get<Image>();
    }
    view->flyingStars->AnimateStar(view->GetNode().Position(), view->starIcon->Position(), 1);
    // Its punch ends 0.86 s in, then the pause, then the flight.
    RunSeconds(0.4f + Config().starAnimSpeed + 0.1f);
    EXPECT_EQ(manager->star, 0);
    RunSeconds(0.86f + 0.6f - 0.4f);
    EXPECT_EQ(manager->star, 1);
}

// The screen's pool: a bonus of 8 icons lands 8 times and calls its first arrival once; a bonus of 0 flies nothing
// and calls nothing; with every icon in flight a pair's face takes a new one, and the pool keeps it.
TEST_F(PairPlay, ThePoolsBonusLandsEachIconAndItsFirstOnceAndGrowsWhenAllFly) {
    Enter(12);
    const Ref<UIEffectPool> pool = view->GetNode().FindChild("EffectPool")->Get<UIEffectPool>();
    ASSERT_TRUE(pool);
    RunSeconds(3);
    int landed = 0, first = 0;
    const Vec3 to = view->starIcon->Position();
    GameEventController::OnMoveBonusRewardAnimation(8, to, Sprite{}, [&] { ++landed; }, [&] { ++first; });
    GameEventController::OnMoveBonusRewardAnimation(0, to, Sprite{}, [&] { ++landed; }, [&] { ++first; });
    const size_t flying = pool->Nodes().size();
    EXPECT_GE(flying, 8u);
    int done = 0;
    GameEventController::OnTileMatchingMove(Vec3(100, 100, 0), Vec3(300, 900, 0), Sprite{}, [&] { ++done; });
    EXPECT_EQ(pool->Nodes().size(), flying + 1);
    RunSeconds(2);
    EXPECT_EQ(landed, 8);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(done, 1);
    for (const Ref<UIEffectNode>& node : pool->Nodes()) EXPECT_FALSE(node->GetNode().IsActiveSelf());
    GameEventController::OnMoveBonusRewardAnimation(8, to, Sprite{}, {}, {});
    EXPECT_EQ(pool->Nodes().size(), flying + 1);
}

// The in-level bonus: the stars land as one sum, the score counts up to it and the level moves on; the time lands
// on the clock, waits for the next segment's play and moves the level on.
TEST_F(PairPlay, ABonusLandsOnItsMarkAndMovesTheLevelOn) {
    Enter(22);
    ASSERT_GE(manager->SegmentCount(), 3);
    manager->star = 3;
    view->AddStarBonus(28);
    RunSeconds(0.4f);
    EXPECT_EQ(manager->star, 3);
    RunUntil([this] { return manager->SegmentIdx() == 1 && manager->InGame(); }, 20);
    EXPECT_EQ(manager->star, 31);
    EXPECT_EQ(view->starTMP->Text(), "1,550");

    RunSeconds(1);
    const float left = view->SecondsLeft();
    view->AddTimeBonus(30);
    RunUntil([this] { return manager->SegmentIdx() == 2 && manager->InGame(); }, 20);
    EXPECT_GT(view->SecondsLeft(), left + 30 - 5);
    EXPECT_LE(view->SecondsLeft(), left + 30);
}

// The win's butterflies: three, the first 0.3 s after the logo shows and then one each 0.2 s, about a third of a
// turn apart around the floor's middle.
// The logo's figure plays its entry as the logo lands, then its loop for as long as the logo stands.
TEST_F(PairPlay, TheWinLogosFigurePlaysItsEntryThenItsLoop) {
    const Ref<SkeletonAnimation> figure = view->winAnimation->logoSkeleton;
    ASSERT_TRUE(figure);
    view->winAnimation->Show(Callback<>(root, [] {}));
    RunSeconds(0.2f);
    ASSERT_TRUE(figure->GetCurrent(0));
    EXPECT_EQ(figure->GetCurrent(0).Name(), "start");
    RunSeconds(0.5f);
    EXPECT_EQ(figure->GetCurrent(0).Name(), "loof");
    EXPECT_TRUE(figure->GetCurrent(0).Loop());
}

TEST_F(PairPlay, TheWinReleasesThreeButterfliesAThirdOfATurnApart) {
    std::vector<std::pair<float, Vec3>> ends;
    const float start = Time::Now();
    GameEventController::OnTileMatchingEnd.Add(root, [&](Vec3 at) { ends.emplace_back(Time::Now() - start, at); });
    view->winAnimation->PlayButterflyEffect(3, 0.3f, 0.2f);
    RunSeconds(1);
    GameEventController::OnTileMatchingEnd.Remove(root);
    ASSERT_EQ(ends.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(ends[i].first, 0.3f + 0.2f * static_cast<float>(i), 0.05f) << i;
        const float radius = std::hypot(ends[i].second.x, ends[i].second.z);
        EXPECT_GE(radius, 1 - 1e-4f);
        EXPECT_LE(radius, 2 + 1e-4f);
        EXPECT_FLOAT_EQ(ends[i].second.y, 1);
    }
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 a = ends[i].second, b = ends[(i + 1) % 3].second;
        float turn = std::atan2(b.z, b.x) - std::atan2(a.z, a.x);
        turn = std::remainder(turn, 2 * std::numbers::pi_v<float>) * 180 / std::numbers::pi_v<float>;
        if (turn < 0) turn += 360;
        EXPECT_NEAR(turn, 120, 30.01f) << i;
    }
}

// The segment bar: a node per segment at even steps to the bar's end and no more; half of the second segment fills
// the bar to its share; the last pair of a segment ticks its node; past the nodes the bar itself is the target.
TEST_F(PairPlay, TheSegmentBarPlacesItsNodesAndFillsBySegment) {
    Enter(22);
    const Ref<UIIngameSegment> bar = view->ingameSegment;
    const int n = manager->SegmentCount();
    ASSERT_GE(n, 3);
    const float width = bar->progressFrame->LocalRect().Width();
    const std::vector<Ref<Node>>& nodes = bar->ReachNodes();
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(nodes[static_cast<size_t>(i)]->IsActiveSelf()) << i;
        EXPECT_NEAR(nodes[static_cast<size_t>(i)]->AnchoredPosition().x, width / n * (i + 1), 0.01f) << i;
    }
    bar->UpdateCurrentSegment(1);
    bar->UpdateSegmentProgress(0.5f);
    RunSeconds(0.3f);
    EXPECT_NEAR(bar->FillAmount(), 1.5f / n, 1e-4f);
    // A node not reached shows its plain look with the tick empty.
    const auto ticked = [&nodes](size_t i) { return nodes[i]->FindChild("Done")->Get<Image>()->FillAmount(); };
    EXPECT_EQ(ticked(0), 1);
    EXPECT_EQ(ticked(1), 0);
    EXPECT_TRUE(nodes[1]->FindChild("Done")->IsActiveSelf());
    bar->UpdateSegmentProgress(1);
    RunSeconds(0.7f);
    EXPECT_EQ(ticked(1), 1);
    EXPECT_FLOAT_EQ(nodes[1]->LocalScale().x, 1);
    bar->UpdateCurrentSegment(static_cast<int>(nodes.size()));
    EXPECT_EQ(bar->CurrentNode(), Ref<Node>(&bar->GetNode()));
    // A shorter level hides the nodes it doesn't use.
    manager->LeaveLevel();
    bar->InitSegmentData(1);
    EXPECT_NEAR(nodes[0]->AnchoredPosition().x, width, 0.01f);
    for (size_t i = 1; i < nodes.size(); ++i) EXPECT_FALSE(nodes[i]->IsActiveSelf()) << i;
}

// While the pair's booster shop is open, the rewards' collect animation leaves out decor, hints and freezes.
TEST_F(PairPlay, TheBoosterShopHoldsTheCollectAnimationOfThePairsBoosters) {
    Node::Create("Collect", root)->Add<CheckIngameCollect>();
    RunFrames(1);
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    ASSERT_TRUE(collecting);
    const int hint = zelto::UserCurrency::Get("Hint")->Id();
    const int shuffle = zelto::UserCurrency::Get("Shuffle")->Id();
    GameBroker::Notify("AddIngoredCurrency");
    EXPECT_TRUE(collecting->IsIgnoredCurrency(hint));
    EXPECT_FALSE(collecting->IsIgnoredCurrency(shuffle));
    GameBroker::Notify("RemoveIngoredCurrency");
    EXPECT_FALSE(collecting->IsIgnoredCurrency(hint));
}

// Each segment's start draws the garden's camera in from a little further out, back to where it stood.
TEST_F(PairPlay, ASegmentsStartZoomsTheGardenIn) {
    const Ref<Camera> camera = Camera::Main();
    const float rest = camera->fieldOfView;
    GameBroker::Notify("CameraAnimation");
    RunSeconds(0.1f);
    EXPECT_GT(camera->fieldOfView, rest + 1);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, rest);
}

// A view shown again in a level takes up the level's segment at once, not the one it showed before.
TEST_F(PairPlay, AViewEnabledInALevelCatchesUpWithItsSegment) {
    Enter(22);
    const Ref<UIIngameSegment> bar = view->ingameSegment;
    view->GetNode().SetActive(false);
    bar->UpdateCurrentSegment(2);
    view->GetNode().SetActive(true);
    EXPECT_EQ(bar->CurrentNode(), bar->ReachNodes()[static_cast<size_t>(manager->SegmentIdx())]);
}

// The layout's in-level ad slot makes way for a popup during play and comes back as the last one closes; a slot
// hidden by any other step stays hidden.
TEST_F(PairPlay, TheAdSlotMakesWayForPopupsOnlyWhileItHidItself) {
    const Ref<Node> slot = view->ingameImmersiveAds;
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Name(), "NativeAds");
    Enter(12);
    RunSeconds(1);
    ASSERT_TRUE(slot->IsActiveSelf());
    IngameBonusPopup::Show(IngameBonusType::star);
    RunFrames(2);
    EXPECT_FALSE(slot->IsActiveSelf());
    Popups::HideAll(Pace::Instant);
    RunSeconds(1);
    EXPECT_TRUE(slot->IsActiveSelf());
    view->SetActiveImmersiveAds(false, 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(slot->IsActiveSelf());
}

TEST_F(PairPlay, AWinContinuedTwiceEntersOneLevelAndCountsItsOwnSeconds) {
    UserProperty::ProgressLevel.Set(0);
    const int played = UserSaveData::Ins()->gameCount;
    tilematch::popups::SkipLevelCounts& skip = tilematch::popups::RewardAdsSkipLevel::Counts(tilematch::kZiriz2Shell);
    Enter(1);
    skip.currentLevelFailed = 2;
    RunSeconds(1.5f);
    EXPECT_GT(manager->PlayTime(), 1.0f);
    WinByPairs();
    EXPECT_EQ(UserProperty::MatchLevel(), 2);
    EXPECT_EQ(asked->gameCount, 1);
    EXPECT_EQ(UserSaveData::Ins()->gameCount, played + 1);
    EXPECT_EQ(skip.currentLevelFailed, 2) << "the losses count until the logo is dismissed";
    view->winAnimation->OnProgressClick();
    view->winAnimation->OnProgressClick();
    EXPECT_EQ(asked->streakFlows, 1);
    EXPECT_EQ(skip.currentLevelFailed, 0);
    EXPECT_EQ(UserProperty::ProgressLevel(), 1);
    RunUntil([this] { return manager->InGame(); }, 20);
    EXPECT_EQ(UserProperty::MatchLevel(), 2);
    EXPECT_EQ(asked->lives, 2);
    EXPECT_EQ(static_cast<int>(manager->items.size()), Config().levelConfigs[1].GetTotalTile());
    EXPECT_LT(manager->PlayTime(), 1.0f);
}

// A day's puzzle is not the next level: its win leaves the level where it stood, and its own win counts.
TEST_F(PairPlay, ADailyPuzzleWonLeavesTheLevelWhereItStood) {
    asked->dailyPuzzle = true;
    Enter(7);
    // The day plays a normal level of its draw, segment after segment.
    for (int step = 0; step < 2000 && !manager->HasHandledLevelCompleted(); ++step) {
        if (manager->InGame() && manager->items.size() >= 2) {
            const auto [a, b] = APair();
            manager->SelectItem(a, false);
            manager->SelectItem(b, false);
        }
        RunSeconds(0.1f);
    }
    ASSERT_TRUE(manager->HasHandledLevelCompleted());
    EXPECT_EQ(UserProperty::MatchLevel(), 7);
    EXPECT_EQ(asked->gameCount, 1);
}

// The rung at stake shows in the ladder's own row, so that the tier resting over it is one with
// it; a level outside a run shows no row, and the win logo takes the row away.
TEST_F(PairPlay, TheRungOfARunShowsInTheLaddersRowAndALevelOutsideARunShowsNone) {
    const Ref<::Feature::Streak::StreakMoneyTierView> row = view->streakMoneyTierView;
    ASSERT_TRUE(row);
    Enter(1);
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
    asked->rung = Match3::ShellServices::StreakRung{2500, true};
    Enter(2);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_EQ(row->Money(), 2500);
    EXPECT_TRUE(row->IsSpecialTier());
    WinByPairs();
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
}

// The developer's segment end at every moment of a segment's life: before its tiles play, while they pour from the
// pipe, and in the second between an emptied floor and the next segment. Each time the next segment comes.
TEST_F(PairPlay, ASegmentEndedAtAnyMomentBringsTheNextSegment) {
    enum class Moment { StartWait, Pour, EndPause };
    // Level 22 opens with a poured segment.
    for (const Moment moment : {Moment::StartWait, Moment::Pour, Moment::EndPause}) {
        SCOPED_TRACE(static_cast<int>(moment));
        manager->LeaveLevel();
        UserProperty::MatchLevel.Set(22);
        GameBroker::EnterLevel(false, false);
        RunUntil([this] { return manager->SegmentConfig() != nullptr && !manager->items.empty(); }, 20);
        ASSERT_EQ(manager->SegmentIdx(), 0);
        if (moment == Moment::Pour) {
            // The pipe is down and pouring.
            RunUntil([this] { return !manager->InGame() && manager->pipe->Position().y < 4.5f; }, 20);
        } else if (moment == Moment::EndPause) {
            RunUntil([this] { return manager->InGame(); }, 20);
            manager->ForceEndSegment();
            RunSeconds(0.3f);
        }
        ASSERT_FALSE(manager->InGame());
        manager->ForceEndSegment();
        RunUntil([this] { return manager->SegmentIdx() == 1 && manager->InGame(); }, 20);
        EXPECT_EQ(static_cast<int>(manager->items.size()), manager->SegmentConfig()->GetTotalTile());
    }
}

// The first level's lesson on the app's step tutorials, with the garden's own steps and triggers.
class PairLesson : public PairPlay {
protected:
    std::string Scene() const override {
        return std::string(kLevel) + R"(
  - name: Lessons
    Ziriz2.Tutorial.TutorialController: {triggers: ["@Match", "@UseHint", "@UseFreeze"]}
    zelto.TutorialHandler:
      stepHandlers:
        - {tutorialStep: {stepId: 3201}, onEnter: TutorialController.TutorialMatchAllSetup}
        - {tutorialStep: {stepId: 3201}, onEnter: TutorialController.ClickOnRemuseGame}
    children:
      - {name: Match, zelto.UITutorialTrigger: {tutorialId: 3200}}
      - {name: UseHint, zelto.UITutorialTrigger: {tutorialId: 3210}}
      - {name: UseFreeze, zelto.UITutorialTrigger: {tutorialId: 3220}}
)";
    }
    static bool AtStep(int step) { return zelto::TutorialManager::Ins()->IsPlayingStep(3200, step); }
};

// Two seconds in, the hand is on a tile; the first tap and each pair move the lesson on; a pause hides its layer and
// the resume brings it back; the last pair ends it, and level 2 starts none.
TEST_F(PairLesson, TheFirstLevelsLessonFollowsTheTapsAndPairsToTheEnd) {
    Enter(1);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    RunSeconds(2.5f);
    ASSERT_TRUE(AtStep(3201));
    const Ref<Tutorial::TutorialController> lesson = Tutorial::TutorialController::Ins();
    manager->Pause();
    EXPECT_FALSE(lesson->tutorialNode->IsActiveSelf());
    manager->Resume();
    EXPECT_TRUE(lesson->tutorialNode->IsActiveSelf());
    const auto [a, b] = APair();
    manager->SelectItem(a, false);
    RunSeconds(0.2f);
    EXPECT_TRUE(AtStep(3202));
    // Tapping the selected tile again releases it and moves nothing.
    manager->SelectItem(a, false);
    manager->SelectItem(a, false);
    RunSeconds(0.2f);
    EXPECT_TRUE(AtStep(3202));
    manager->SelectItem(b, false);
    RunSeconds(0.3f);
    EXPECT_TRUE(AtStep(3203));
    int step = 3203;
    while (manager->items.size() > 2) {
        const auto [c, d] = APair();
        manager->SelectItem(c, false);
        manager->SelectItem(d, false);
        RunSeconds(0.3f);
        EXPECT_TRUE(AtStep(++step));
    }
    const auto [e, f] = APair();
    manager->SelectItem(e, false);
    manager->SelectItem(f, false);
    RunSeconds(0.5f);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_TRUE(zelto::UserTutorial::Ins()->IsTutorialPlayed(3200));
    RunUntil([this] { return view->winAnimation->TapReady(); }, 10);
    view->winAnimation->OnProgressClick();
    RunUntil([this] { return manager->InGame(); }, 20);
    RunSeconds(2.5f);
    EXPECT_FALSE(zelto::TutorialManager::Ins()->IsTutorialPlaying());
}

// The lesson's box stands at the height that the level's lessons give it, each time it shows, its x kept; a button's
// own hand takes the tutorial's hand to it when the garden's bus asks.
TEST_F(PairLesson, TheBoxStandsAtTheLessonsHeightAndAButtonsHandAnswersTheGardensBus) {
    Enter(1);
    RunSeconds(2.5f);
    ASSERT_TRUE(AtStep(3201));
    const Ref<Tutorial::TutorialController> lesson = Tutorial::TutorialController::Ins();
    EXPECT_EQ(lesson->instructionPosY, -250);
    const Ref<Tutorial::TutorialIntructionSetPos> box = World::Find<Tutorial::TutorialIntructionSetPos>();
    ASSERT_TRUE(box);
    Node& node = box->GetNode();
    EXPECT_EQ(node.AnchoredPosition().y, -250);
    node.SetAnchoredPosition({40, 300});
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(40, -250));

    const Ref<Node> freeze = Booster("freezeButton");
    freeze->Add<Tutorial::TutorialButtonHand>();
    Node& hand = lesson->hand->GetNode();
    const Vec3 onTile = hand.Position();
    lesson->HandToButton();
    const Vec3 onButton = hand.Position();
    EXPECT_NE(onButton, onTile);
    lesson->hand->Show(*freeze);
    EXPECT_EQ(hand.Position(), onButton) << "the hand stands where the button's own hand took it";
}

// While a lesson's hand points, a ripple spreads under it.
TEST_F(PairLesson, ARippleSpreadsUnderTheLessonsHand) {
    Enter(1);
    RunSeconds(2.5f);
    ASSERT_TRUE(AtStep(3201));
    const Ref<Node> wave = view->GetNode().FindChild("FocusWave/Wave");
    ASSERT_TRUE(wave);
    RunSeconds(1.5f);
    const Node& hand = Tutorial::TutorialController::Ins()->hand->GetNode();
    EXPECT_LT(glm::distance(wave->Position(), Canvas::MatchPosition(hand, *wave)), 0.01f);
}

// Each booster's lesson waits for its unlock level, starts on entering it once the first lesson is done and the tiles
// are in play, points at its button, and closes when that button is tapped; then the booster has been used and the
// lesson is not shown again.
TEST_F(PairLesson, TheHintsAndTheFreezesLessonsStartAsEachUnlocksAndCloseOnTheirButton) {
    zelto::UserTutorial::Ins()->OnTutorialEnd(3200);
    Hint::SetValue(2);
    Freeze::SetValue(2);
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    const struct {
        const char* name;
        int unlock;
        int tutorial;
        int step;
        Ref<Node> button;
        std::function<int()> stock;
    } cases[] = {
        {"hint", Config().hintUnlockLevel, 3210, 3211, Booster("hintButton"), [] { return Hint::Value(); }},
        {"freeze", Config().freezeUnlockLevel, 3220, 3221, Booster("freezeButton"), [] { return Freeze::Value(); }},
    };
    for (const auto& lesson : cases) {
        SCOPED_TRACE(lesson.name);
        Enter(lesson.unlock - 1);
        RunSeconds(0.5f);
        EXPECT_FALSE(tutorials->IsPlaying(lesson.tutorial)) << "below its level";
        GameBroker::ClearPlaySpace();

        // Not over a garden that the tiles have not reached yet.
        UserProperty::MatchLevel.Set(lesson.unlock);
        GameBroker::EnterLevel(false, false);
        RunSeconds(1);
        EXPECT_FALSE(tutorials->IsTutorialPlaying()) << "the tiles are still on their way";
        RunSeconds(6);
        ASSERT_TRUE(tutorials->IsPlayingStep(lesson.tutorial, lesson.step));
        const int before = lesson.stock();
        lesson.button->FindChild("Unlocked/Button")->Get<Button>()->Click();
        RunSeconds(0.5f);
        EXPECT_FALSE(tutorials->IsTutorialPlaying());
        EXPECT_TRUE(zelto::UserTutorial::Ins()->IsTutorialPlayed(lesson.tutorial));
        EXPECT_EQ(lesson.stock(), before - 1) << "the tap that closes the lesson also uses the booster";
        GameBroker::ClearPlaySpace();

        Enter(lesson.unlock);
        RunSeconds(0.5f);
        EXPECT_FALSE(tutorials->IsTutorialPlaying()) << "a lesson is shown once";
        GameBroker::ClearPlaySpace();
    }
}

TEST_F(PairPlay, APairClearedMidFlightReturnsToThePoolWhole) {
    Enter(40);
    const auto [a, b] = APair();
    const Node* home = a->GetNode().Parent();
    const Vec3 scale = a->GetNode().LocalScale();
    manager->SelectItem(a, false);
    manager->SelectItem(b, false);
    RunSeconds(Config().itemMatchMoveDuration * 0.7f);
    manager->ClearPlaySpace();
    for (const Ref<ItemController>& tile : {a, b}) {
        EXPECT_FALSE(tile->GetNode().IsActiveSelf());
        EXPECT_EQ(tile->GetNode().Parent(), home);
        EXPECT_EQ(tile->GetNode().LocalScale(), scale);
    }
    RunSeconds(1);
    EXPECT_TRUE(manager->items.empty());
}

// A poured tile that slipped through the floor would fall for ever, its partner left without a pair.
TEST_F(PairPlay, APouredTileFallenOffTheBasketIsDroppedBackOntoThePile) {
    Enter(2);
    ASSERT_TRUE(manager->SegmentConfig()->isRandom);
    RunSeconds(2);
    const Ref<ItemController> tile = manager->items.front();
    tile->GetNode().SetPosition({0, -4, 0});
    tile->Rigid()->SetVelocity({0, -20, 0});
    RunSeconds(3);
    const Vec3 at = tile->GetNode().Position();
    EXPECT_GT(at.y, -0.5f);
    EXPECT_LT(at.y, 1.0f) << "it lies on the pile again";
    EXPECT_LT(std::abs(at.x), 1.6f);
    EXPECT_LT(std::abs(at.z), 2.0f);
    const auto [a, b] = APair();
    manager->SelectItem(a, false);
    manager->SelectItem(b, false);
    EXPECT_EQ(std::ranges::count(manager->items, a), 0);
}

} // namespace
} // namespace Ziriz2

namespace Ziriz2 {
namespace {

// The log console's lines: kept to the newest, filtered in any letter case, coloured by level.
TEST(PairLogConsole, KeepsFiltersAndColoursItsLines) {
    std::deque<LogTextElement> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back({fmt::format("Pocket {}", i), LogLevel::Info, "10:00:0" + std::to_string(i)});
    lines.push_back({"other", LogLevel::Warning, "10:00:05"});
    lines.push_back({"", LogLevel::Info, "10:00:06"});
    EXPECT_EQ(VisibleLogs(lines, "", 100).size(), 7u);
    const std::vector<LogTextElement> pocket = VisibleLogs(lines, "POCKET", 3);
    ASSERT_EQ(pocket.size(), 3u);
    EXPECT_EQ(pocket.front().message, "Pocket 2");
    EXPECT_EQ(pocket.back().message, "Pocket 4");
    EXPECT_TRUE(VisibleLogs(lines, "nothing", 3).empty());
    const struct {
        LogLevel level;
        const char* text;
    } cases[] = {{LogLevel::Info, "[12:00:00] <color=white>m</color>"},
                 {LogLevel::Warning, "[12:00:00] <color=yellow>m</color>"},
                 {LogLevel::Error, "[12:00:00] <color=red>m</color>"},
                 {LogLevel::Exception, "[12:00:00] <color=red>m</color>"}};
    const Ref<Node> root = Build(R"(
children:
  - {name: Row, use: kit/body-text, text: "", UILogTextElement: {logText: "@"}}
)");
    const Ref<UILogTextElement> row = root->FindChild("Row")->Get<UILogTextElement>();
    for (const auto& each : cases) {
        row->SetData({"m", each.level, "12:00:00"});
        EXPECT_EQ(row->logText->Text(), each.text);
    }
}

// A line logged on a worker thread reaches the console once, on the main thread.
TEST(PairLogConsole, AWorkersLineShowsOnce) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Console, Ziriz2.UILogText: {startFilter: ""}}
)");
    RunFrames(1);
    const Ref<UILogText> console = root->FindChild("Console")->Get<UILogText>();
    ASSERT_TRUE(console);
    const size_t before = console->AllLogs().size();
    std::thread([] { Log::Warning("from the worker"); }).join();
    RunFrames(3);
    const auto lines = console->GetVisibleLogs();
    EXPECT_EQ(console->AllLogs().size(), before + 1);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const LogTextElement& line) { return line.message == "from the worker"; }), 1);
}

} // namespace
} // namespace Ziriz2
