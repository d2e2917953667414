// The stage flow on the mode's real scene: a saved run that no play mode holds, a fresh run's boosters, the
// payout of a run's end, the stage end taken once, and a pause that holds the clock.
#include <map>

#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "engine/core/text/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/ui/collecting/CollectHandler.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/screwpuzzle/ads/NativeAds.h"
#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/effects/HZParticleManagerUI.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/gameplay/InputManagerUI.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/screens/HZGameplayUI.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tracking/TrackingController.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

class Flow : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("OrdoVantle"));
        Instantiate("app/shell/services");
        RunFrames(2);
    }

    static HZGameplay& Game() { return *HZManager::Ins()->GameplayManager(); }
    static GameState State() { return HZManager::Ins()->State(); }

    // The app's cloud analytics, as the boot starts it, writing to the stand-in's file.
    static void StartAnalytics() {
        zelto::tracking::VendorConfig cloud;
        cloud.id = 1;
        cloud.className = "FirebaseTrackingVendor";
        zelto::tracking::TrackingConfig::Ins().vendors = {cloud};
        zelto::TrackingManager::Init();
        zelto::FirebaseManager::onInitialized();
    }

    static std::vector<Value> AnalyticsLines() {
        std::vector<Value> lines;
        for (const std::string& text :
             Split(ReadFile(platform::DataFolder::Path() / "analytics.jsonl").value_or(""), '\n'))
            lines.push_back(Value::ParseJson(text).value_or(Value()));
        return lines;
    }

    // Into the free ladder's first level, up to its first playable frame.
    static void EnterLevel() {
        RunUntil([] { return State() == GameState::MENU; });
        RunSeconds(4);
        HZManager::Ins()->GoToGameplay(0);
        RunSeconds(2);
        Game().LoadLevel();
        RunUntil([] { return State() == GameState::PLAYING; });
    }
};

TEST_F(Flow, ASavedRunOfAPlayModeThatIsGoneIsDroppedForTheMenu) {
    HZSaveData::Ins()->SetPlayingModeId(7);
    HZSaveData::Ins()->SetWinStreakStep(3);
    Finish(Scenes::Load("OrdoVantle"));
    RunSeconds(8);
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 0);
    EXPECT_EQ(State(), GameState::MENU);
}

TEST_F(Flow, AFreshRunStartsEachBoosterWithItsModesNumberAndLevelOneHasNoTimer) {
    HZSaveData::Ins()->SetBoosterQty(BoosterType::UNDO, 9);
    EnterLevel();
    EXPECT_EQ(BoosterManager::Ins().QuantityLeft(BoosterType::UNDO), 1);
    EXPECT_EQ(Game().Level(), 1);
    const float before = Game().TimeRemain();
    RunSeconds(3);
    EXPECT_EQ(Game().TimeRemain(), before);
}

TEST_F(Flow, TheLastStageWonOnceClimbsOneRungAndALaterCompleteDoesNothing) {
    EnterLevel();
    Game().CheatWin();
    Game().Complete();
    Game().CheatWin();
    EXPECT_EQ(Game().GetWinStreak().CurrentStep(), 1);
    EXPECT_EQ(HZSaveData::Ins()->WinStreakStep(), 1);
    EXPECT_EQ(State(), GameState::ENDING);
}

TEST_F(Flow, ARunsEndPaysItsRungIntoCashWithTheRunsEndAndOnlyOnce) {
    EnterLevel();
    Game().CheatWin();
    const double before = Cash::Value();
    // Lost on the next level, confirmed: rung 1 is the consolation.
    Game().Loss(false);
    EXPECT_EQ(Cash::Value(), before + 1000);
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), -1);
    EXPECT_FALSE(HZSaveData::Ins()->IsInWinStreak());
    Game().Loss(false);
    EXPECT_EQ(Cash::Value(), before + 1000);
}

TEST_F(Flow, APauseHoldsTheClockAndTheResumeFreesIt) {
    EnterLevel();
    Game().CheatWin();
    RunSeconds(8);
    // The complete flow has not been pressed on: the next level by hand.
    Game().LoadLevel();
    RunUntil([] { return State() == GameState::PLAYING; });
    ASSERT_GT(Game().Level(), 1);
    Game().PauseGame();
    const float held = Game().TimeRemain();
    RunSeconds(2);
    EXPECT_EQ(Game().TimeRemain(), held);
    Game().ResumeGame();
    RunSeconds(2);
    EXPECT_LT(Game().TimeRemain(), held - 1.5f);
}

TEST_F(Flow, PickingAScrewToRemoveHoldsTheClockAndATapTakesTheNearestScrewOnOneUnscrew) {
    EnterLevel();
    Game().CheatWin();
    RunSeconds(8);
    Game().LoadLevel();
    RunUntil([] { return State() == GameState::PLAYING; });
    InputManager& input = *HZManager::Ins()->GetInputManager();
    BoosterManager::Ins().AddFree(BoosterType::UNSCREW);
    const int unscrews = BoosterManager::Ins().QuantityLeft(BoosterType::UNSCREW);
    input.ToggleInputMode();
    EXPECT_FALSE(Game().IsTimeRunning());
    const float held = Game().TimeRemain();
    RunSeconds(1);
    EXPECT_EQ(Game().TimeRemain(), held);

    const StageBoard& board = *Game().Board();
    int hole = 0;
    while (board.ScrewIn(hole) < 0) ++hole;
    // A press far from every screw keeps the mode armed and spends nothing.
    input.HandleTouch(Vec2(50, 50));
    EXPECT_EQ(input.Mode(), InputMode::DESTROY_SCREW);
    input.HandleTouch(board.HolePosition(hole) + Vec2(0.1f, 0));
    EXPECT_EQ(board.ScrewIn(hole), -1);
    EXPECT_EQ(input.Mode(), InputMode::LOOSEN_SCREW);
    // The free use goes first; the stock stays.
    EXPECT_EQ(BoosterManager::Ins().QuantityLeft(BoosterType::UNSCREW), unscrews);
    EXPECT_EQ(BoosterManager::Ins().GetBooster(BoosterType::UNSCREW)->FreeQty(), 0);
    EXPECT_TRUE(Game().IsTimeRunning());
}

// A highlight lifts its element onto the highlight canvas where it stood, dims the rest under a cover that takes the
// touches, keeps the settings shut, and ends with everything as it was but the element, which its caller puts back.
TEST_F(Flow, AHighlightLiftsItsElementOverTheCoverAndKeepsTheSettingsShut) {
    EnterLevel();
    const Ref<Node> settings = World::Find<HZGameplayUI>()->GetNode().FindDescendant("settingBtn");
    ASSERT_TRUE(settings);
    const Vec3 at = settings->Position();
    Game().SetHighlight(true, settings);
    RunFrames(1);
    EXPECT_TRUE(Game().IsCameraHighlightOn());
    EXPECT_EQ(settings->Parent()->Name(), "HighlightCanvas");
    EXPECT_NEAR(glm::distance(settings->Position(), at), 0, 1e-3f);
    const Ref<Node> cover = World::FindNode("HighlightCover", Search::IncludeInactive);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->IsActive());
    const int popups = Popups::VisibleCount();
    World::Find<HZGameplayUI>()->OnClickSetting();
    RunFrames(2);
    EXPECT_EQ(Popups::VisibleCount(), popups);

    Game().SetHighlight(false);
    RunFrames(1);
    EXPECT_FALSE(Game().IsCameraHighlightOn());
    EXPECT_FALSE(cover->IsActive());
}

// The settings' switches are their off marks: set from what is stored as the popup shows, a press fades its mark
// and then applies all three from the marks; the back button raises its notice for the host's waiting line.
TEST_F(Flow, TheSettingsSwitchesFollowTheirOffMarks) {
    RunUntil([] { return State() == GameState::MENU; });
    UserProperty::SetMusicOn(true);
    UserProperty::SetHapticOn(false);
    const Ref<SettingPopup> popup = SettingPopup::Show();
    RunFrames(1);
    ASSERT_EQ(SettingPopup::Ins(), popup);
    const auto mark = [&](const char* name) {
        return popup->GetNode().FindDescendant(name)->Get<Image>()->GetColor().a;
    };
    EXPECT_EQ(mark("musicOff"), 0);
    EXPECT_EQ(mark("vibrationOff"), 1);
    popup->MusicButtonClick();
    EXPECT_TRUE(UserProperty::MusicOn());
    EXPECT_FALSE(popup->GetNode().FindDescendant("musicButton")->Get<Button>()->Interactable());
    RunSeconds(SettingPopup::k_animDuration + 0.1f);
    EXPECT_FALSE(UserProperty::MusicOn());
    EXPECT_FALSE(UserProperty::HapticOn());
    EXPECT_EQ(mark("musicOff"), 1);
    EXPECT_TRUE(popup->GetNode().FindDescendant("musicButton")->Get<Button>()->Interactable());
    popup->VibrationButtonClick();
    RunSeconds(SettingPopup::k_animDuration + 0.1f);
    EXPECT_TRUE(UserProperty::HapticOn());
    EXPECT_FALSE(UserProperty::MusicOn());

    int backs = 0;
    SettingPopup::OnBackBtnClickedEvent.Add(popup.Get(), [&] { ++backs; });
    popup->BackButtonClick();
    EXPECT_EQ(backs, 1);
    RunSeconds(1);
    EXPECT_FALSE(SettingPopup::Ins());
    UserProperty::SetMusicOn(true);
}

// A popup's native slot shows once the popup has come, goes while another of the mode's popups stands over it, and
// comes back when that one has hidden: the slots hear the popups' notices.
TEST_F(Flow, APopupsNativeSlotGivesWayToAPopupOverIt) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    ASSERT_EQ(Popups::VisibleCount(), 0);
    const Ref<CongratulationPopup> prize = CongratulationPopup::Show(1000, false);
    RunSeconds(1.5f);
    const Ref<NativeAds> slot = prize->GetNode().FindDescendant("NativeAds")->Get<NativeAds>();
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->IsShowing());
    const Ref<SettingPopup> settings = SettingPopup::Show();
    RunFrames(1);
    EXPECT_FALSE(slot->IsShowing());
    settings->BackButtonClick();
    RunSeconds(1.5f);
    EXPECT_TRUE(slot->IsShowing());
}

// The claimed prize flies as bank notes through the popup's collect handler: the handler hears every landing to its
// end, and the notes still end their flights in bursts on the wallet.
TEST_F(Flow, TheClaimedPrizesNotesReachTheWalletThroughTheCollectHandler) {
    EnterLevel();
    const Ref<CongratulationPopup> prize = CongratulationPopup::Show(2000, false);
    RunSeconds(1.5f);
    const Ref<zelto::CollectHandler> handler = prize->GetNode().Get<zelto::CollectHandler>();
    ASSERT_TRUE(handler);
    int landed = 0;
    bool ended = false;
    handler->onProcess.Add(handler, [&](int count, float) { landed = count; });
    handler->onEnd.Add(handler, [&] { ended = true; });
    Node& wallet = *prize->GetNode().FindDescendant("uiCurrency");
    const auto bursts = [&wallet] {
        int playing = 0;
        for (const Ref<Particles>& effect : wallet.GetAllInChildren<Particles>()) playing += effect->IsAlive() ? 1 : 0;
        return playing;
    };
    prize->OnClaimBtnClicked();
    int most = 0;
    for (int frame = 0; frame < 110; ++frame) {
        RunFrames(1);
        most = std::max(most, bursts());
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(landed, 9);
    EXPECT_GT(most, 0);
}

// The fall-out sparkle leaves the bottom edge upwards, leaning the way its angle says, with its sparks still facing
// the camera; the flight trail and the unscrew ring go back to their pool when handed back.
TEST_F(Flow, TheBoardsSparklesAimAndGoBackToTheirPools) {
    const auto fountain = [](float rotation) {
        HZParticleManager::PlayBlockFalloutSparkle(Vec2(0, -9.6f), rotation);
        RunFrames(2);
        Vec3 mean(0);
        int count = 0;
        for (const Ref<Particles>& effect : World::FindNode("Particles")->GetAllInChildren<Particles>()) {
            if (!effect->settings.worldSpace || effect->settings.looping) continue;
            // The fixed world turn is the node's own.
            EXPECT_NEAR(std::abs(glm::dot(effect->GetNode().Rotation(), FromEuler(Vec3(-78.713f, 90, -90)))), 1, 1e-4f);
            EXPECT_TRUE(effect->settings.faceCamera);
            for (const Particle& particle : effect->Live()) {
                mean += glm::normalize(particle.velocity);
                ++count;
            }
            effect->StopAndClear();
        }
        return count ? mean / static_cast<float>(count) : mean;
    };
    const Vec3 straight = fountain(0);
    EXPECT_GT(straight.y, 0.8f);
    EXPECT_LT(std::abs(straight.x), 0.35f);
    const Vec3 right = fountain(40);
    EXPECT_GT(right.y, 0.4f);
    EXPECT_GT(right.x, straight.x + 0.3f);
    EXPECT_LT(fountain(-40).x, straight.x - 0.3f);

    const Ref<Particles> trail = HZParticleManager::PlayScrewTrail();
    ASSERT_TRUE(trail);
    EXPECT_TRUE(trail->IsEmitting());
    HZParticleManager::StopScrewTrail(trail);
    EXPECT_FALSE(trail->IsEmitting());
    RunSeconds(1);
    EXPECT_FALSE(trail->GetNode().IsActive());
    const Ref<Particles> ring = HZParticleManager::PlayUnscrewParticle(Vec2(1, 1), 2);
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->GetNode().LocalScale().x, 2);
    HZParticleManager::StopParticle(ring);
    EXPECT_FALSE(ring->GetNode().IsActive());
}

// The analytics stand-in's file holds a run's first level, won, in the stated order with its parameters: the run and
// the first stage start before the level does, and the level's end comes before the run's and the last stage's.
TEST_F(Flow, TheAnalyticsFileHoldsAWonFirstLevelInOrder) {
    StartAnalytics();
    EnterLevel();
    Game().CheatWin();
    RunSeconds(3);
    const std::vector<std::string> ours = {"milestone_start", "start_stage",   "hz_level_start",
                                           "hz_level_end",    "milestone_end", "end_stage"};
    std::vector<std::string> names;
    std::map<std::string, Value> values;
    for (const Value& line : AnalyticsLines()) {
        const std::string name = line["name"].AsText();
        if (std::ranges::count(ours, name) == 0) continue;
        names.push_back(name);
        values[name] = line["values"];
    }
    EXPECT_EQ(names, ours);
    EXPECT_EQ(values["milestone_start"]["milestone_mode"].AsText(), "ordo_vantle_0");
    EXPECT_EQ(values["start_stage"]["stage"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_start"]["level"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_start"]["streak"].AsInt(), 0);
    EXPECT_EQ(values["hz_level_end"]["attempt_num"].AsInt(), 1);
    EXPECT_EQ(values["hz_level_end"]["streak"].AsInt(), 1);
    EXPECT_EQ(values["milestone_end"]["continue_num"].AsInt(), 0);
    EXPECT_EQ(values["end_stage"]["level"].AsInt(), 1);
}

// A level continued twice and then given up, with a freeze used once free and once from the stock: only the stock's
// use is reported, each continue counts the continues so far, the stage's attempts are its continues plus one, and the
// give-up ends the stage, the level and the run in that order. Each event is also written to the console, in the
// set colour, while that is switched on.
TEST_F(Flow, TheAnalyticsFileHoldsTheContinuesTheBoosterFromStockAndTheGiveUp) {
    StartAnalytics();
    // The first move already taught: its hold on the timer would keep the freeze running.
    zelto::TutorialManager::Ins()->DropTutorial(zelto::TutorialId(3710));
    EnterLevel();
    const LogCapture log;
    TrackingController::debugLogEnabled = true;
    TrackingController::debugLogColor = Color{1, 0.5f, 0, 1};

    auto& freeze = *BoosterManager::Ins().Get<FreezeBooster>(BoosterType::FREEZE);
    freeze.SetQuantityLeft(1);
    freeze.SetFreeQty(1);
    BoosterManager::Ins().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(freeze.FreeQty(), 0);
    EXPECT_EQ(freeze.QuantityLeft(), 1);
    RunSeconds(freeze.EffectTime() + 1);
    BoosterManager::Ins().OnClicked(BoosterType::FREEZE);
    EXPECT_EQ(freeze.QuantityLeft(), 0);
    RunSeconds(freeze.EffectTime() + 1);
    for (int i = 0; i < 2; ++i) {
        Game().LossTemp();
        RunFrames(2);
        Game().Continue();
        RunFrames(2);
    }
    Game().LossByExit();
    RunFrames(2);
    TrackingController::debugLogEnabled = false;
    TrackingController::SendBuyIAPSuccess("Grand Ladder");
    TrackingController::debugLogColor = Color{0, 1, 0, 1};

    std::vector<std::string> names;
    std::vector<Value> values;
    for (const Value& line : AnalyticsLines()) {
        const std::string name = line["name"].AsText();
        if (!name.starts_with("use_booster") && !name.starts_with("milestone_") && !name.ends_with("_stage") &&
            !name.starts_with("hz_level") && !name.starts_with("ordovantle_iap_"))
            continue;
        names.push_back(name);
        values.push_back(line["values"]);
    }
    const std::vector<std::string> expected = {"milestone_start",
                                               "start_stage",
                                               "hz_level_start",
                                               "use_booster",
                                               "use_booster_freeze",
                                               "milestone_continue",
                                               "milestone_continue",
                                               "end_stage",
                                               "hz_level_end",
                                               "milestone_end",
                                               "ordovantle_iap_grand ladder"};
    ASSERT_EQ(names, expected);
    EXPECT_EQ(values[3]["item_used"].AsText(), "freeze");
    EXPECT_EQ(values[4]["level"].AsInt(), 1);
    for (int i : {5, 6}) {
        EXPECT_EQ(values[static_cast<size_t>(i)]["continue_num"].AsInt(), i - 4);
        EXPECT_EQ(values[static_cast<size_t>(i)]["lose_cause"].AsText(), "Time's up");
        EXPECT_EQ(values[static_cast<size_t>(i)]["phase"].AsInt(), 1);
    }
    EXPECT_EQ(values[7]["attemp_num"].AsInt(), 3);
    EXPECT_FALSE(values[7]["win"].AsBool());
    EXPECT_FALSE(values[8]["win"].AsBool());
    EXPECT_EQ(values[9]["lose_cause"].AsText(), "exit game");
    EXPECT_EQ(values[9]["continue_num"].AsInt(), 2);
    EXPECT_EQ(values[9]["use_item_num"].AsInt(), 1);

    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] use_booster_freeze: level: 1, mode ordo_vantle</color>"));
    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] end_stage: 1 - 1, mode ordo_vantle, isWin: false, attempt_num: 3"));
    EXPECT_TRUE(log.Has("<color=#FF8000>[Tracking] hz_level_end: 1, mode ordo_vantle, status: lose, attempt_num: 1"));
    EXPECT_FALSE(log.Has("ordovantle_iap_"));
}

// The host speaks one line at a time, whichever channel the next one takes, and each of the mode's notices names its
// line; a reached rung outside the ladder says nothing, and once the mode is left no notice is heard.
TEST_F(Flow, TheHostsLinesCutEachOtherAndEachNoticeNamesItsLine) {
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    const auto voices = [] {
        std::vector<std::string> ids;
        for (const Ref<Sound>& sound : Audio::Playing()) {
            if (sound && sound->Clip().Id().starts_with(MC::kVoiceDatabase)) ids.push_back(sound->Clip().Id());
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    MC::PlayStreakVoice("Wait_01");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/Wait_01"}));
    MC::PlayHZVoice("hurry");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/hurry"}));
    MC::PlayGeneralVoice("hurry");
    EXPECT_EQ(voices(), (Ids{"HZ_Voice/hurry"}));

    const std::pair<std::function<void()>, std::string> notices[] = {
        {[] { UIEventManager::OnCongratulationPopupShow(true); }, "big_win"},
        {[] { UIEventManager::OnCongratulationPopupShow(false); }, "win"},
        {[] { UIEventManager::OnCompletePopupShow(); }, "complete"},
        {[] { UIEventManager::OnConfirmStopPlayModePopupShow(); }, "quit"},
        {[] { UIEventManager::OnSaveStreakPopupShow(); }, "save_streak"},
        {[] { UIEventManager::OnMenuReady(); }, "Open_02"},
    };
    for (const auto& [raise, line] : notices) {
        raise();
        EXPECT_EQ(MC::LastLine(), line);
        EXPECT_EQ(voices(), (Ids{"HZ_Voice/" + line}));
    }
    const int rungs = static_cast<int>(HZConfig::Ins()->GetPlayModeConfig(0)->winStreakConfig.steps.size());
    for (const int step : {0, rungs + 1}) {
        UIEventManager::OnReachWinStreakStep(0, step);
        EXPECT_EQ(MC::LastLine(), "Open_02") << step;
    }
    UIEventManager::OnReachWinStreakStep(0, rungs);
    EXPECT_EQ(MC::LastLine(), HZConfig::Ins()->GetPlayModeConfig(0)->winStreakConfig.steps.back().reachSfx);
    EXPECT_EQ(MC::LastChannel(), MC::Channel::General);

    HZManager::Ins()->ExitGame();
    EXPECT_TRUE(voices().empty());
    UIEventManager::OnCompletePopupShow();
    EXPECT_TRUE(voices().empty());
}

// The ladder popup is the running mode's: with the mode switched on, as the hub does, a first entry plays the intro
// and the host names the ladder, then the boosters, then invites the first level.
TEST_F(Flow, TheLadderIntroSpeaksTheLadderTheBoostersAndTheInvitationInOrder) {
    Build("GameModeController: {mode: HZ}");
    RunUntil([] { return State() == GameState::MENU; });
    RunSeconds(4);
    HZManager::Ins()->GoToGameplay(0);
    std::vector<std::string> lines;
    RunUntil(
        [&] {
            if (lines.empty() || lines.back() != MC::LastLine()) lines.push_back(MC::LastLine());
            return MC::LastLine() == "Open_03";
        },
        60);
    const std::vector<std::string> expected{"hz-ladder-free", "booster_tutorial", "Open_03"};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector(lines.end() - 3, lines.end()), expected);
}

// In play every press lights a touch particle under the finger, unless its view has them switched off.
TEST_F(Flow, APressLightsATouchParticleUnlessSwitchedOff) {
    EnterLevel();
    const Ref<InputManager> input = HZManager::Ins()->GetInputManager();
    const Ref<InputManagerUI> view = input->GetNode().Get<InputManagerUI>();
    ASSERT_TRUE(view);
    const auto busy = [] {
        int count = 0;
        for (const Ref<Particles>& effect : World::Find<HZParticleManagerUI>()->GetNode().GetAllInChildren<Particles>())
            count += effect->GetNode().IsActive() && (effect->IsEmitting() || !effect->Live().empty()) ? 1 : 0;
        return count;
    };
    RunSeconds(3);
    const int before = busy();
    view->enableTouchParticle = false;
    input->OnTouchEvent(Vec2(270, 480));
    RunFrames(2);
    EXPECT_EQ(busy(), before);
    view->enableTouchParticle = true;
    input->OnTouchEvent(Vec2(270, 480));
    RunFrames(2);
    EXPECT_EQ(busy(), before + 1);
}

} // namespace
} // namespace HZ
