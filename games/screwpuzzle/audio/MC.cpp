/*
 * Turns the mode's events and the player's hesitation into voice lines, all spoken through Speak,
 * which stops the line before. OnGameLoadComplete subscribes to the events and starts the idle
 * loop, OnGameplayLoadGame attaches the current ladder's events, and OnExitGame undoes both. One
 * static State is shared by all of it and outlives the scene, so handlers have to be removed and
 * references dropped by hand. Most entry points from outside do nothing until the load is
 * complete.
 */
#include "games/screwpuzzle/audio/MC.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/VoiceLines.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ::MC {

namespace {

// Lives as long as the program, so whatever OnExitGame and the unsubscribing don't reset carries
// over to the next scene.
struct State {
    Ref<Sound> generalVoice;
    Ref<Sound> hzVoice;
    Ref<Sound> streakVoice;
    std::string lastLine;
    Channel lastChannel = Channel::HZ;
    // Seconds of play since the last press; it's also zeroed at a stage's start and held at zero
    // while time is almost up or in dead time.
    float playerIngameIdlingTime = 0;
    // Seconds in front of the open ladder popup since it finished showing, the last press or the
    // last try at a line.
    float playerWinStreakPopupIdlingTime = 0;
    bool isWinStreakPopupShowing = false;
    int playerIdleSfxIdx = 1;
    int winStreakWaitCheckpointIdx = 1;
    // The gate for the idle loop and for the calls that come from play; set last in
    // OnGameLoadComplete and cleared in OnExitGame.
    bool isGameLoadComplete = false;
    // The ladder whose events are heard, held through the play that owns it (it goes with its scene), and the input
    // that reports presses.
    Ref<HZGameplay> ladderOwner;
    WinStreak* ladder = nullptr;
    Ref<InputManager> input;
};

State& S() {
    static State state;
    return state;
}

// UIEventManager is static and outlives the scene: its handlers belong to the scene's toolbox and go with it.
Owner Listener() {
    return Owner(Tool::Ins());
}

// Null without a manager or a gameplay, so callers check the result before use.
HZGameplay* Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager && manager->GameplayManager() ? manager->GameplayManager().Get() : nullptr;
}

void StopAll(State& s) {
    for (Ref<Sound>* playing : {&s.generalVoice, &s.hzVoice, &s.streakVoice}) {
        if (*playing) (*playing)->Stop();
        *playing = nullptr;
    }
}

// Each channel cuts the other two, and itself: a new line always cuts the one before.
void Speak(Channel channel, std::string_view name) {
    // An empty name, such as a line left blank in the config, neither cuts the current voice nor
    // changes the last line.
    if (name.empty()) return;
    State& s = S();
    StopAll(s);
    // Recorded before playing, so LastLine tells what was asked for even if Audio::Play returns no
    // sound.
    s.lastLine = std::string(name);
    s.lastChannel = channel;
    Ref<Sound>& voice = channel == Channel::General ? s.generalVoice
                        : channel == Channel::HZ    ? s.hzVoice
                                                    : s.streakVoice;
    voice = Audio::Play(kVoiceDatabase, name);
}

void TryIngameIdle() {
    // A long enough wait only earns a try: a fresh random roll can still refuse the line.
    if (!IdleLinePasses(HZConfig::Ins()->generalConfig->playerIngameIdleTimeToPlaySfx, Random::Effects().Range(0, 100)))
        return;
    PlayStreakVoice(NextIngameIdleLine(S().playerIdleSfxIdx));
}

void TryPopupIdle() {
    State& s = S();
    // The owner is tested along with `ladder`, a raw pointer into the gameplay that must not be
    // followed once the gameplay is gone.
    if (!s.ladderOwner || !s.ladder) return;
    if (!IdleLinePasses(HZConfig::Ins()->generalConfig->playerWinStreakPopupIdleTimeToPlaySfx,
                        Random::Effects().Range(0, 100)))
        return;
    const Ladder& steps = s.ladder->Steps();
    const int range = steps.GetCheckpointRangeIdx(steps.CurrentStep());
    PlayStreakVoice(NextWaitLine(s.winStreakWaitCheckpointIdx, range, static_cast<int>(steps.Checkpoints().size())));
}

void OnPress(bool onButton) {
    State& s = S();
    s.playerWinStreakPopupIdlingTime = 0;
    // In play, the line answers the press that ends a long wait, not the wait itself. With a
    // threshold of 10 seconds, a press after 12 tries a line, and one after 4 only restarts the
    // count.
    if (s.playerIngameIdlingTime >= HZConfig::Ins()->generalConfig->playerIngameIdleTimeToPlaySfx) {
        // A press on a button opens something; the line waits for the player to come back from the settings, tried
        // each time their back button is pressed (one such wait at a time).
        if (!onButton)
            TryIngameIdle();
        else
            Tool::Ins()->CooldownBySec(0.1f, [] {
                // The 0.1 seconds give the popup time to open; if it isn't there, the button was
                // another one and nothing is awaited.
                if (!SettingPopup::Ins()) return;
                SettingPopup::OnBackBtnClickedEvent.Remove(Listener());
                SettingPopup::OnBackBtnClickedEvent.Add(Listener(), [] { TryIngameIdle(); });
            });
    }
    s.playerIngameIdlingTime = 0;
}

void IdleStep() {
    State& s = S();
    if (!s.isGameLoadComplete) return;
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager) return;
    // The same value as the loop's period in OnGameLoadComplete, which is what makes the counters
    // add up to seconds. Change both together.
    const float dt = Time::FixedDelta;
    if (manager->State() == GameState::PLAYING) {
        const HZGameplay* game = Gameplay();
        if (game && (game->IsTimeAlmostUp() || game->IsInDeadTime())) {
            // Kept at zero, so these phases neither count as idling nor leave an old count behind
            // for the next press.
            s.playerIngameIdlingTime = 0;
        } else {
            s.playerIngameIdlingTime += dt;
        }
        // The popup's counter below advances only outside PLAYING.
        return;
    }
    if (!s.isWinStreakPopupShowing) return;
    s.playerWinStreakPopupIdlingTime += dt;
    if (s.playerWinStreakPopupIdlingTime >= HZConfig::Ins()->generalConfig->playerWinStreakPopupIdleTimeToPlaySfx) {
        TryPopupIdle();
        // Zeroed whether or not a line was spoken, so with a threshold of 8 seconds the tries come
        // after 8, 16 and 24.
        s.playerWinStreakPopupIdlingTime = 0;
    }
}

void UnsubscribeLadder() {
    State& s = S();
    // Once the gameplay is gone its ladder and events went with it, so the pointer is dropped
    // without being followed.
    if (!s.ladderOwner) s.ladder = nullptr;
    if (!s.ladder) return;
    const Owner owner = Listener();
    // The events carry different arguments; their common base lets one loop remove this owner from
    // each.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &s.ladder->OnPlayWinStreakTutorialEvent, &s.ladder->OnPlayBoosterTutorialEvent,
             &s.ladder->OnPlayIntroTutorialEvent, &s.ladder->OnPopupShowAnimFinishedEvent, &s.ladder->OnPopupHideEvent})
        event->Remove(owner);
    s.ladder = nullptr;
    s.ladderOwner = nullptr;
}

const PlayModeConfig* LadderMode() {
    const State& s = S();
    // The mode is looked up through the ladder at the moment of need, and is null once no ladder
    // is attached.
    return s.ladderOwner && s.ladder ? HZConfig::Ins()->GetPlayModeConfig(s.ladder->PlayModeId()) : nullptr;
}

void Unsubscribe() {
    const Owner owner = Listener();
    UnsubscribeLadder();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &UIEventManager::OnMenuReadyEvent, &UIEventManager::OnWinStreakStepStartEvent,
             &UIEventManager::OnCompletePopupShowEvent, &UIEventManager::OnCongratulationPopupShowEvent,
             &UIEventManager::OnConfirmStopPlayModePopupShowEvent, &UIEventManager::OnReachWinStreakStepEvent,
             &UIEventManager::OnSaveStreakPopupShowEvent})
        event->Remove(owner);
    State& s = S();
    // The gameplay may be gone by now, and its event with it.
    if (HZGameplay* game = Gameplay()) game->OnLoadGameEvent.Remove(owner);
    if (s.input) s.input->OnTouchButtonStatusEvent.Remove(owner);
    s.input = nullptr;
}

} // namespace

void PlayGeneralVoice(std::string_view soundName) {
    Speak(Channel::General, soundName);
}

void PlayHZVoice(std::string_view soundName) {
    Speak(Channel::HZ, soundName);
}

void PlayStreakVoice(std::string_view soundName) {
    Speak(Channel::Streak, soundName);
}

const std::string& LastLine() {
    return S().lastLine;
}

Channel LastChannel() {
    return S().lastChannel;
}

bool IsGameLoadComplete() {
    return S().isGameLoadComplete;
}

void OnLoadGame() {
    PlayHZVoice("load_game");
}

void OnGameLoadComplete() {
    const Ref<Tool> tool = Tool::Ins();
    if (!tool) return;
    // Clears handlers of an earlier call first, since adding them twice would start each line
    // twice.
    Unsubscribe();
    State& s = S();
    const Owner owner = Listener();
    UIEventManager::OnMenuReadyEvent.Add(owner, [] {
        // Back in the menu no ladder is in play, so its events are no longer heard.
        UnsubscribeLadder();
        PlayStreakVoice("Open_02");
    });
    UIEventManager::OnWinStreakStepStartEvent.Add(owner, [] {
        const State& state = S();
        // Without an attached ladder there is no current step to choose a line by.
        if (!state.ladder) return;
        PlayStreakVoice(StepStartLine(state.ladder->CurrentStep(), state.ladder->Steps().Count()));
    });
    UIEventManager::OnReachWinStreakStepEvent.Add(owner, [](int playModeId, int step) {
        const PlayModeConfig* mode = HZConfig::Ins()->GetPlayModeConfig(playModeId);
        if (!mode) return;
        const auto& rungs = mode->winStreakConfig.steps;
        const int rung = ReachLineRung(step, static_cast<int>(rungs.size()));
        // Rungs count from 1 and the list from 0: rung 3 reads `rungs[2]`. Anything below 1 means
        // this step has no line.
        if (rung < 1) return;
        PlayGeneralVoice(rungs[static_cast<size_t>(rung - 1)].reachSfx);
    });
    UIEventManager::OnCompletePopupShowEvent.Add(owner, [] { PlayHZVoice("complete"); });
    UIEventManager::OnConfirmStopPlayModePopupShowEvent.Add(owner, [] { PlayHZVoice("quit"); });
    UIEventManager::OnSaveStreakPopupShowEvent.Add(owner, [] { PlayHZVoice("save_streak"); });
    UIEventManager::OnCongratulationPopupShowEvent.Add(
        owner, [](bool isBigWin) { PlayHZVoice(isBigWin ? "big_win" : "win"); });
    if (const Ref<HZManager> manager = HZManager::Ins()) {
        if (HZGameplay* game = Gameplay()) game->OnLoadGameEvent.Add(owner, [] { OnGameplayLoadGame(); });
        s.input = manager->GetInputManager();
        if (s.input) s.input->OnTouchButtonStatusEvent.Add(owner, [](bool onButton) { OnPress(onButton); });
    }
    // The loop ends by itself once OnExitGame clears the flag.
    tool->Loop(Time::FixedDelta, [] { IdleStep(); }, [] { return !S().isGameLoadComplete; }, false);
    s.isGameLoadComplete = true;
}

void OnExitGame() {
    // Handlers go first, so no event can start a new line after the voices are stopped below.
    Unsubscribe();
    State& s = S();
    s.isGameLoadComplete = false;
    StopAll(s);
}

void OnGameplayLoadGame() {
    State& s = S();
    if (!s.isGameLoadComplete) return;
    // A further load in the same scene brings its own ladder, so the previous one's handlers are
    // removed before the fields are overwritten.
    UnsubscribeLadder();
    HZGameplay* game = Gameplay();
    if (!game) return;
    s.ladderOwner = game;
    s.ladder = &game->GetWinStreak();
    const Owner owner = Listener();
    s.ladder->OnPlayIntroTutorialEvent.Add(owner, [] { PlayStreakVoice("Open_03"); });
    s.ladder->OnPlayWinStreakTutorialEvent.Add(owner, [] {
        if (const PlayModeConfig* mode = LadderMode()) PlayStreakVoice(mode->winStreakSfx);
    });
    s.ladder->OnPlayBoosterTutorialEvent.Add(owner, [](std::function<void()> onComplete) {
        PlayHZVoice("booster_tutorial");
        // The tutorial goes on when the line is over: a clip of 2.5 seconds calls `onComplete` 2.5
        // seconds from now. Another line may cut the voice, but the delay stays the same.
        const float length = AudioClip::Find(kVoiceDatabase, "booster_tutorial").Seconds();
        if (onComplete) Tool::Ins()->CooldownBySec(length, std::move(onComplete));
    });
    s.ladder->OnPopupShowAnimFinishedEvent.Add(owner, [] {
        S().isWinStreakPopupShowing = true;
        // Counted from the end of the show animation, so the animation's own time isn't taken for
        // hesitation.
        S().playerWinStreakPopupIdlingTime = 0;
    });
    s.ladder->OnPopupHideEvent.Add(owner, [] {
        S().isWinStreakPopupShowing = false;
        S().playerWinStreakPopupIdlingTime = 0;
    });
}

void OnLoadGameplayFromMenu(int playModeId) {
    if (!S().isGameLoadComplete) return;
    const PlayModeConfig* mode = HZConfig::Ins()->GetPlayModeConfig(playModeId);
    if (!mode) return;
    // Copied, because the lambda runs a tick later. By then, lines asked for during this tick have
    // started, and this one cuts them.
    const std::string line = mode->selectedSfx;
    Tool::Ins()->CooldownByTick(1, [line] { PlayGeneralVoice(line); });
}

void OnPlayStage() {
    if (!S().isGameLoadComplete) return;
    // Time left over from the previous stage mustn't count towards an idle line in this one.
    S().playerIngameIdlingTime = 0;
}

void OnNextStage() {
    if (S().isGameLoadComplete) PlayHZVoice("next_stage");
}

void OnTimeAlmostUp() {
    if (S().isGameLoadComplete) PlayHZVoice("hurry");
}

void OnLossWithContinueAllowed() {
    if (S().isGameLoadComplete) PlayHZVoice("fail");
}

void OnBoosterTurnOnComplete(BoosterType type) {
    if (S().isGameLoadComplete) PlayHZVoice(BoosterLine(type));
}

} // namespace HZ::MC
