/*
 * Plays the mode's music, effects and host lines from one shared state. Most host lines pass
 * through PlayMC, where a priority decides between the new line and the current one; the greeting
 * and rule sounds are played directly and kept in slots of their own. Delayed steps carry the
 * announcement number they began with and give up once it has moved on, which is how a stop
 * reaches lines that haven't started. Music and the roll loop rise from a fade and stop at once.
 */
#include "games/colourchain/sound/SoundManager.h"

#include <array>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "framework/ads/Ads.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/sound/HostVoice.h"

namespace ZMR::SoundManager {

namespace {

// A set Ref is read throughout as a sound still playing. That test keeps the music from starting
// twice and tells PlayMC whether a line is in the way.
struct State {
    Ref<Sound> home;
    Ref<Sound> ingame;
    Ref<Sound> rollLoop;
    // The roll loop's volume carries from one roll to the next, as one source's would.
    float rollVolume = 0;
    // The roll whose fade writes that volume: an older one's, still running, leaves it alone.
    int rollFade = 0;
    Ref<Sound> currentLine;
    Ref<Sound> startGame;
    Ref<Sound> open01;
    Ref<Sound> open02;
    Ref<Sound> ruleMode;
    Ref<Sound> rule;
    HostVoice voice;
    int lastCombo = -1;
    int lastCorrect = -1;
    int point = 0;
    int item = 0;
    // One entry for each of the three milestones; -1 makes the first wait line of a pair come
    // first.
    std::array<int, 3> waits{-1, -1, -1};
    // Starting or stopping an announcement adds one, so an older pending step no longer matches.
    int announcement = 0;
    RandomStream random{11};
};

State& S() {
    static State state;
    return state;
}

Ref<Sound> Music(std::string_view name, float volume) {
    const Ref<Sound> sound = Audio::Play("Music_ZMR", name);
    if (!sound) return sound;
    sound->SetLoop(true);
    // Silent before the fade's first step, so the track doesn't burst in at full volume. The 2.5
    // seconds run on unscaled time.
    sound->SetVolume(0);
    Tween::Float(App, 0, volume, 2.5f, [sound](float v) {
        if (sound) sound->SetVolume(v);
    }).Unscaled();
    return sound;
}

// Takes the slot itself and empties it, so a later start sees it free.
void Stop(Ref<Sound>& sound) {
    if (sound) sound->Stop();
    sound = nullptr;
}

// Takes a copy, so the caller can fill its slot with a new sound while the old one fades from its
// present volume.
void FadeOutAndStop(Ref<Sound> sound, float duration) {
    if (!sound) return;
    const float from = sound->Volume();
    Tween::Float(App, from, 0, duration,
                 [sound](float v) {
                     if (sound) sound->SetVolume(v);
                 })
        .Ease(Ease::InQuad)
        .OnComplete(App,
                    [sound] {
                        if (sound) sound->Stop();
                    })
        .Unscaled();
}

} // namespace

std::string MilestoneLineName(int moneyMode, int milestoneValue) {
    // Modes count from 0 and the names from 1: mode 0 with value 500 gives "Mode_1_500".
    return fmt::format("Mode_{}_{}", moneyMode + 1, milestoneValue);
}

int NoRepeatPick(int count, int& last, float draw) {
    if (count <= 1) return last = 0;
    // As a draw again until it differs: every one but the last equally likely.
    const bool repeats = last >= 0 && last < count;
    // With three lines and the last one 1, two choices remain: a draw of 0.7 gives 1, moved up to
    // 2, while 0.4 gives 0 and stays. A last of -1 leaves all three open. The min keeps a draw of
    // 1 in range.
    const int choices = repeats ? count - 1 : count;
    int pick = std::min(choices - 1, static_cast<int>(draw * static_cast<float>(choices)));
    if (repeats && pick >= last) ++pick;
    return last = pick;
}

// A start while the music plays, or with music switched off, does nothing.
void PlayBGMusicHome() {
    if (S().home || !UserProperty::MusicOn()) return;
    S().home = Music("Home", 1);
}
void StopBGMusicHome() {
    Stop(S().home);
}
void PlayBGMusicIngame() {
    if (S().ingame || !UserProperty::MusicOn()) return;
    S().ingame = Music("Ingame", 0.5f);
}
void StopBGMusicIngame() {
    Stop(S().ingame);
}
void PlayInGameMusic() {
    // The menu track goes first, so the two don't play together. With music off this still stops
    // it.
    StopBGMusicHome();
    PlayBGMusicIngame();
}

void PlayLoopingSource() {
    if (S().rollLoop) return;
    const Ref<Sound> loop = Audio::Play("Sfx_ZMR", "sfx_roll_loop");
    S().rollLoop = loop;
    if (!loop) return;
    loop->SetLoop(true);
    // With effects off it is silent from its first frame, not faded out from the last roll's volume.
    if (!UserProperty::SfxOn()) S().rollVolume = 0;
    loop->SetVolume(S().rollVolume);
    // StopLoopingSource doesn't end this fade, so the carried volume goes on rising after a stop.
    // A new roll takes the next number and begins at the volume reached; from then on the older
    // fade no longer writes it.
    const int fade = ++S().rollFade;
    Tween::Float(App, S().rollVolume, UserProperty::SfxOn() ? 1.0f : 0.0f, 2.5f, [loop, fade](float v) {
        if (fade == S().rollFade) S().rollVolume = v;
        if (loop) loop->SetVolume(v);
    }).Unscaled();
}

void StopLoopingSource() {
    Stop(S().rollLoop);
}

void PlayOneShot(std::string_view sfxName) {
    Audio::Play("Sfx_ZMR", sfxName);
}

void PlayOneShot(std::string_view sfxName, float delay) {
    // The name is copied into a string, because the view's text may be gone when the delay ends.
    Tween::Delay(App, delay, [name = std::string(sfxName)] { PlayOneShot(name); });
}

// Returns false only for a line dropped by priority; true doesn't prove that a sound was found.
// While a line of priority 1 plays, a 0 is dropped, and a 1 or a 3 replaces it over half a second.
bool PlayMC(std::string_view database, std::string_view name, int priority) {
    State& s = S();
    const bool playing = static_cast<bool>(s.currentLine);
    switch (s.voice.Offer(priority, playing)) {
        case HostVoice::Decision::Dropped:
            return false;
        case HostVoice::Decision::PlayAndFadeCurrent:
            FadeOutAndStop(s.currentLine, 0.5f);
            break;
        case HostVoice::Decision::Play:
            break;
    }
    s.currentLine = Audio::Play(database, name);
    return true;
}

bool IsMCPlaying() {
    const State& s = S();
    // Counts the greeting and rule sounds too, which PlayMC knows nothing of, and a rewarded ad on
    // screen as well.
    return s.currentLine || s.startGame || s.open01 || s.open02 || s.ruleMode || s.rule ||
           zelto::ads::Ads::IsShowing(zelto::ads::AdsType::REWARDED);
}

void PlayEnterMinigame(bool continuationWaits) {
    S().startGame = Audio::Play("Sfx_Streak", "StartGame");
    S().open01 = Audio::Play("MC_ZMR", "Open_01");
    // The number is taken even when no second line follows, so steps pending from before are
    // cancelled either way.
    const int token = ++S().announcement;
    if (!continuationWaits) {
        Tween::Delay(App, 5, [token] {
            if (token == S().announcement) S().open02 = Audio::Play("Sfx_Streak", "Open_02");
        });
    }
}

void StopEnterMinigame() {
    // Clears the way for a second line still waiting out its 5 seconds; stopping the slots alone
    // would let it start later.
    ++S().announcement;
    Stop(S().startGame);
    Stop(S().open01);
    Stop(S().open02);
}

namespace {

using zelto::ads::Ads;
using zelto::ads::AdsType;

bool Current(int token) {
    return token == S().announcement;
}

// Runs `then` once no rewarded ad is on screen.
void WhenNoAd(int token, std::function<void()> then) {
    // Checked on each round, so a cancelled announcement also ends the polling. With no ad
    // showing, the step runs at once, within the caller's own call.
    if (!Current(token)) return;
    if (!Ads::IsShowing(AdsType::REWARDED)) {
        then();
        return;
    }
    Tween::Delay(App, 0.1f, [token, then] { WhenNoAd(token, then); }).Unscaled();
}

} // namespace

// The board's line, then once no rewarded ad shows the mode's line; 3 s on the rule of the mode, and the general rule
// after the mode's own delay.
void PlayEnterMilestone(int mode) {
    StopEnterMinigame();
    static constexpr std::array<const char*, 4> lines{"Mode_$500K", "Mode_$1M", "Mode_$5M", "Mode_$10M"};
    static constexpr std::array<const char*, 4> rules{"Rule_01", "Rule_02", "Rule_03", "Rule_03"};
    // Modes outside 0 to 3 are treated as 3, which keeps both table lookups in range.
    const size_t m = mode < 0 || mode > 3 ? 3 : static_cast<size_t>(mode);
    // Counted from the mode's line, mode 0 hears its rule at 3 s and the general rule at 10.75 s;
    // the others hear the latter at 11.5 s.
    const float delay = m == 0 ? 7.75f : 8.5f;
    const int token = ++S().announcement;
    PlayMC("Sfx_Streak", "MoneyBoard_appear", 1);
    WhenNoAd(token, [token, m, delay] {
        PlayMC("MoneyMode", lines[m], 1);
        Tween::Delay(App, 3, [token, m, delay] {
            if (!Current(token)) return;
            S().ruleMode = Audio::Play("Sfx_Streak", rules[m]);
            Tween::Delay(App, delay, [token] {
                if (Current(token)) S().rule = Audio::Play("MC_ZMR", "Rule");
            });
        });
    });
}

void StopRuleRoutine() {
    // The number is shared with the greeting, so this also cancels a second greeting line that is
    // still pending.
    ++S().announcement;
    Stop(S().ruleMode);
    Stop(S().rule);
}

void PlayOpen03() {
    PlayMC("Sfx_Streak", "Open_03", 1);
}

void PlayChallenge(int index, bool isFinal, bool isCheckPoint, bool isFirst) {
    if (isCheckPoint) PlayMC("Sfx_Streak", "Play_round_checkpoint", 1);
    // Final wins over first when both are set. Otherwise the index is shown from one: 4 gives
    // "Challenge_5".
    const std::string line = isFinal   ? "Final_Challenge"
                             : isFirst ? "First_Challenge"
                                       : fmt::format("Challenge_{}", index + 1);
    PlayMC("Sfx_Streak", line, 1);
}

void PlayUseBooster(BoostType type) {
    switch (type) {
        case BoostType::BOMB:
            PlayMC("MC_ZMR", "Item_Bomb", 1);
            break;
        case BoostType::ROCKET:
            PlayMC("MC_ZMR", "Item_Rocket", 1);
            break;
        case BoostType::COLOR_BLAST:
            PlayMC("MC_ZMR", "Item_ColorBlast", 1);
            break;
    }
}

void PlayWinGame(bool isCheckpoint, bool isBigWin) {
    Audio::Play("Sfx_Streak", isBigWin ? "Victory_finalchallenge" : isCheckpoint ? "Victory_checkpoint" : "Victory");
}

void PlayLoseGame() {
    PlayMC("MC_ZMR", "Lose", 3);
}

void PlayMilestoneComplete(int moneyMode, int milestoneValue) {
    Audio::Play("Sfx_Streak", "HandClap_Money");
    PlayMC("MoneyMode", MilestoneLineName(moneyMode, milestoneValue), 3);
}

void PlayAdsAppear() {
    PlayMC("Sfx_Streak", "Affer_adsplay", 2);
}

void PlayPoint() {
    // Cycles through 1, 2, 3 and back to 1. The counter moves on even if the line was dropped.
    PlayMC("Sfx_Streak", fmt::format("Point_0{}", S().point % 3 + 1), 1);
    ++S().point;
}
void ResetPointIndex() {
    S().point = 0;
}
void PlayItem() {
    PlayMC("Sfx_Streak", fmt::format("Item_0{}", S().item % 3 + 1), 1);
    ++S().item;
}
void ResetItemIndex() {
    S().item = 0;
}

void PlayCombo() {
    const float chance = ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->comboSoundPlayPercent : 0.5f;
    // The setting is compared with a unit draw, so it works as a fraction: 0.5 lets about half the
    // combos speak.
    if (S().random.Unit() > chance) return;
    const int pick = NoRepeatPick(3, S().lastCombo, S().random.Unit());
    PlayMC("MC_ZMR", fmt::format("Big_combo_0{}", pick + 1), 1);
}

void PlayWaitInMilestoneView(int milestone) {
    if (milestone < 1 || milestone > 3) return;
    int& index = S().waits[static_cast<size_t>(milestone - 1)];
    // Alternates within the milestone's pair: milestone 2 plays Wait_03, then Wait_04, then
    // Wait_03 again. At priority 0 it gives way to a playing line of higher priority.
    index = index == 0 ? 1 : 0;
    PlayMC("Sfx_Streak", fmt::format("Wait_0{}", (milestone - 1) * 2 + index + 1), 0);
}

void PlayIdlePrompt() {
    PlayMC("Sfx_Streak", fmt::format("Action_1_{}", S().random.Range(1, 4)), 0);
}

void PlayLowMoveWarning() {
    PlayMC("MC_ZMR", "Action_2", 2);
}

void PlayQuitPopup() {
    Audio::Play("Sfx_Streak", "PopUp_Quit_Failed");
    PlayMC("MC_ZMR", "Quit", 2);
}

void PlayCorrect() {
    const int pick = NoRepeatPick(4, S().lastCorrect, S().random.Unit());
    PlayMC("MC_ZMR", fmt::format("Correct_0{}", pick + 1), 2);
}

void PlayWin() {
    PlayMC("MC_ZMR", "Win", 3);
}
void PlayLose() {
    PlayMC("MC_ZMR", "Lose", 3);
}
void PlaySure() {
    PlayMC("MC_ZMR", S().random.Unit() < 0.5f ? "Sure_01" : "Sure_02", 2);
}

} // namespace ZMR::SoundManager
