/*
 * Plays the mode's effects, voice lines and music from clips assigned in the scene. Effects and
 * voices pass through PlaySfx and StopSfx, which share a map of running sounds by clip id; music
 * passes through StartMusic, which keeps one track at a time. The methods above these choose a
 * clip by streak, money mode or list index, and an index outside its list is silent. A
 * checkpoint's challenge line waits in pendingChallenge, so whatever silences the voices must
 * cancel that too.
 */
#include "games/blockpuzzle/board/SoundManager.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/rules/LadderVoice.h"

namespace tevrinquass {

REGISTER_CLASS(SoundManager);

// Every clip is optional: PlaySfx ignores an unassigned one and PlayAt an empty list, so a scene
// may leave out sounds.
void SoundManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("BGMusic", BGMusic);
    f.Optional("MMN", MMN);
    f.Optional("ingameTracks", ingameTracks);
    f.Optional("putTilesFx", putTilesFx);
    f.Optional("pickupTileFx", pickupTileFx);
    f.Optional("breakTile", breakTile);
    f.Optional("comboScoreFXs", comboScoreFXs);
    f.Optional("normalScoredFx", normalScoredFx);
    f.Optional("columns23", columns23);
    f.Optional("columns4", columns4);
    f.Optional("columns5", columns5);
    f.Optional("goodFX", goodFX);
    f.Optional("greatFX", greatFX);
    f.Optional("perfectFX", perfectFX);
    f.Optional("amazingFX", amazingFX);
    f.Optional("excellentFX", excellentFX);
    f.Optional("newScoreFx", newScoreFx);
    f.Optional("allClearFX", allClearFX);
    f.Optional("correct", correct);
    f.Optional("loseFX", loseFX);
    f.Optional("action1", action1);
    f.Optional("quitgame", quitgame);
    f.Optional("quit", quit);
    f.Optional("adsAppear", adsAppear);
    f.Optional("adsAppears", adsAppears);
    f.Optional("adsAfter", adsAfter);
    f.Optional("fail", fail);
    f.Optional("handClap", handClap);
    f.Optional("moneyBoardAppear", moneyBoardAppear);
    f.Optional("startGame", startGame);
    f.Optional("openGames", openGames);
    f.Optional("mode500k", mode500k);
    f.Optional("mode1M", mode1M);
    f.Optional("mode5M", mode5M);
    f.Optional("mode10M", mode10M);
    f.Optional("ruleMode", ruleMode);
    f.Optional("rule", rule);
    f.Optional("points", points);
    f.Optional("itemIntros", itemIntros);
    f.Optional("challenges", challenges);
    f.Optional("playRoundCheckpoint", playRoundCheckpoint);
    f.Optional("waits", waits);
    f.Optional("mode500kCompletes", mode500kCompletes);
    f.Optional("mode1MCompletes", mode1MCompletes);
    f.Optional("mode5MCompletes", mode5MCompletes);
    f.Optional("mode10MCompletes", mode10MCompletes);
    f.Optional("itemBomb", itemBomb);
    f.Optional("itemDelete", itemDelete);
    f.Optional("itemReroll", itemReroll);
    f.Optional("itemBlock", itemBlock);
    f.Optional("victoryNormal", victoryNormal);
    f.Optional("victoryCheckpoint", victoryCheckpoint);
    f.Optional("victoryFinal", victoryFinal);
}

void SoundManager::OnCreate() {
    // The newest manager wins. The old one is removed before the pointer moves, and its OnDestroy
    // clears the pointer only if it still holds it, so the new entry survives whenever that runs.
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = this;
    // The stored switches, as the mode opens.
    SetMusicEnabled(UserProperty::MusicOn());
    SetSfxEnabled(UserProperty::SfxOn());
}

void SoundManager::OnDestroy() {
    // The mode's music goes with its scene.
    StopInGameMusic();
    // The delayed line uses this component, so it must not fire after it is gone.
    pendingChallenge.Kill();
    if (instance.Get() == this) instance = nullptr;
}

// Callers name a slot, such as &SoundManager::correct, without holding the manager; with no
// instance nothing plays.
void SoundManager::Play(AudioClip SoundManager::* slot) {
    if (instance) instance->PlaySfx((*instance).*slot);
}

void SoundManager::Stop(AudioClip SoundManager::* slot) {
    if (instance) instance->StopSfx((*instance).*slot);
}

// A clip does not overlap itself. References to finished sounds have become null and are dropped
// first; if one is still running, the new request is ignored and the sound is not restarted.
void SoundManager::PlaySfx(const AudioClip& clip) {
    if (!clip) return;
    std::vector<Ref<Sound>>& list = playing[clip.Id()];
    std::erase_if(list, [](const Ref<Sound>& sound) { return !sound; });
    if (!list.empty()) return;
    list.push_back(Audio::Play(clip));
}

void SoundManager::StopSfx(const AudioClip& clip) {
    // Looked up with find, so that stopping a clip that was not played adds no entry to the map.
    const auto found = playing.find(clip.Id());
    if (found == playing.end()) return;
    for (const Ref<Sound>& sound : found->second) {
        if (sound) sound->Stop();
    }
    playing.erase(found);
}

// Callers rely on the range test: an index of -1 or one past a short list means silence.
void SoundManager::PlayAt(const std::vector<AudioClip>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size())) PlaySfx(list[static_cast<size_t>(index)]);
}

void SoundManager::StopAll(const std::vector<AudioClip>& list) {
    for (const AudioClip& clip : list) StopSfx(clip);
}

void SoundManager::PlayCombo(int index) {
    PlayAt(comboScoreFXs, index);
}

void SoundManager::StartMusic(const AudioClip& clip, float volume, bool loop) {
    // The old track stops before the clip is tested, so an unassigned clip gives silence and does
    // not leave the previous music running.
    StopInGameMusic();
    if (!clip) return;
    music = Audio::Play(clip, {.volume = volume, .loop = loop, .group = std::string(Mixer::MusicGroup)});
}

void SoundManager::PlayBGMusic() {
    // Well under the effects.
    StartMusic(BGMusic, 0.3f, true);
}

void SoundManager::PlayMainMenuMusic() {
    PlayMusicIndex(0, true, true);
}

void SoundManager::PlayIngameMusic() {
    // Without tracks the current music is stopped too, so the menu's does not play on into the
    // game.
    if (ingameTracks.empty()) return StopInGameMusic();
    PlayMusicIndex(Random::Effects().Range(0, static_cast<int>(ingameTracks.size())), true, false);
}

void SoundManager::PlayMusicIndex(int current, bool isLoop, bool isMMN) {
    StartMusic(GetAudioClip(current, isMMN), 1, isLoop);
}

AudioClip SoundManager::GetAudioClip(int current, bool isMMN) const {
    // The index does not matter here; PlayMainMenuMusic passes 0 only to fill the place.
    if (isMMN) return MMN;
    if (current < 0 || current >= static_cast<int>(ingameTracks.size())) return {};
    return ingameTracks[static_cast<size_t>(current)];
}

std::string SoundManager::GetAudioMixerGroup(int current, bool isMMN) const {
    const AudioClip clip = GetAudioClip(current, isMMN);
    if (!clip) return {};
    return std::string(clip.IsMusic() ? Mixer::MusicGroup : Mixer::SfxGroup);
}

void SoundManager::PlayWaitInGameplay() {
    PlaySfx(action1);
}

void SoundManager::PlayCorrect() {
    PlaySfx(correct);
}

void SoundManager::StopInGameMusic() {
    if (music) music->Stop();
    music = nullptr;
}

void SoundManager::SetMusicEnabled(bool enabled) {
    // Without a mixer controller the switch has no effect here.
    if (const auto mixer = MixerController::Ins()) mixer->SetMusicVolume(enabled);
}

void SoundManager::SetSfxEnabled(bool enabled) {
    if (const auto mixer = MixerController::Ins()) mixer->SetSfxVolume(enabled);
}

const AudioClip& SoundManager::WinGameClip(bool isCheckpoint, bool isBigWin) const {
    // A big win outranks a checkpoint: with both flags set the final clip plays.
    if (isBigWin) return victoryFinal;
    return isCheckpoint ? victoryCheckpoint : victoryNormal;
}

void SoundManager::PlayWinGame(bool isCheckpoint, bool isBigWin) {
    PlaySfx(WinGameClip(isCheckpoint, isBigWin));
}

void SoundManager::PlayAdsAppear() {
    PlaySfx(adsAppear);
    // The line is picked from the effects' stream: a voice changes no game.
    if (!adsAppears.empty()) PlayAt(adsAppears, Random::Effects().Range(0, static_cast<int>(adsAppears.size())));
}

// The line picked at random is not remembered, so all of them are stopped; those not playing are
// skipped.
void SoundManager::StopAdsAppear() {
    StopSfx(adsAppear);
    StopAll(adsAppears);
}

void SoundManager::PlayEnterMinigame() {
    PlaySfx(startGame);
    // openGames is read by fixed positions: 0 here, 1 when a mode is to be chosen, 2 for the
    // challenge intro. Reordering the list in the scene changes which line is spoken where.
    PlayAt(openGames, 0);
}

void SoundManager::PlayChooseGameModeToBegin() {
    // Not when the menu is about to resume or pay out a run.
    const Ref<TQSaveData> save = TQSaveData::Ins();
    const int streak = StreakProperty::CurrentStreak;
    // Saved progress in M500K with a streak of 0 still gets the line, while M1M with a streak of 0
    // does not. Without progress a streak of 2 is silent and a streak of 0 speaks.
    if (save->HasProgress && (save->MoneyModeEnum != MoneyModeEnum::M500K || streak >= 1)) return;
    if (!save->HasProgress && streak > 0) return;
    PlayAt(openGames, 1);
}

void SoundManager::StopEnterMinigame() {
    pendingChallenge.Kill();
    StopSfx(startGame);
    // Only the first two lines belong to the entry; the third is stopped by StopTalkRule.
    for (int i = 0; i < 2 && i < static_cast<int>(openGames.size()); ++i) StopSfx(openGames[static_cast<size_t>(i)]);
}

const AudioClip& SoundManager::RulesLine(MoneyModeEnum mode) const {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return mode500k;
        case MoneyModeEnum::M1M:
            return mode1M;
        case MoneyModeEnum::M5M:
            return mode5M;
        case MoneyModeEnum::M10M:
            return mode10M;
    }
    // A value outside the enum falls back to the lowest mode, so the returned reference is valid
    // in every case.
    return mode500k;
}

const std::vector<AudioClip>& SoundManager::Completes(MoneyModeEnum mode) const {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return mode500kCompletes;
        case MoneyModeEnum::M1M:
            return mode1MCompletes;
        case MoneyModeEnum::M5M:
            return mode5MCompletes;
        case MoneyModeEnum::M10M:
            return mode10MCompletes;
    }
    return mode500kCompletes;
}

void SoundManager::PlayRuleMode(MoneyModeEnum mode) {
    // The greeting and its lines are cut first, so that two voices do not talk at once.
    StopEnterMinigame();
    PlaySfx(RulesLine(mode));
}

void SoundManager::PlayIntroRule(MoneyModeEnum mode) {
    // M500K uses entry 0 and M1M entry 1; M5M and M10M share entry 2.
    PlayAt(ruleMode, mode == MoneyModeEnum::M500K ? 0 : mode == MoneyModeEnum::M1M ? 1 : 2);
}

void SoundManager::PlayBoosterRule() {
    PlaySfx(rule);
}

void SoundManager::PlayChallengeIntro() {
    PlayAt(openGames, 2);
}

namespace {

// Brings any index into the list, negative ones too: with 3 entries, 4 gives 1 and -1 gives 2. An
// empty list gives -1, which PlayAt ignores, and avoids a division by zero.
int Wrapped(int index, size_t count) {
    const int n = static_cast<int>(count);
    return n == 0 ? -1 : ((index % n) + n) % n;
}

} // namespace

void SoundManager::PlayItemIntro(int index) {
    PlayAt(itemIntros, Wrapped(index, itemIntros.size()));
}

void SoundManager::PlayPoint(int index) {
    PlayAt(points, Wrapped(index, points.size()));
}

// Has to cover what PlayRuleMode, PlayIntroRule, PlayBoosterRule and PlayChallengeIntro can start,
// whichever mode was chosen, as well as a challenge line still waiting.
void SoundManager::StopTalkRule() {
    pendingChallenge.Kill();
    for (MoneyModeEnum mode : {MoneyModeEnum::M500K, MoneyModeEnum::M1M, MoneyModeEnum::M5M, MoneyModeEnum::M10M})
        StopSfx(RulesLine(mode));
    StopAll(ruleMode);
    StopSfx(rule);
    if (openGames.size() > 2) StopSfx(openGames[2]);
}

void SoundManager::PlayChallenge() {
    StopTalkRule();
    const int index = StreakProperty::CurrentStreak;
    const int line =
        LadderVoice::ChallengeIndex(index, StreakProperty::GetMaxIndex(), static_cast<int>(challenges.size()));
    // A negative answer means that this rung has no line; the rule voices have been stopped all
    // the same.
    if (line < 0) return;
    const AudioClip challenge = challenges[static_cast<size_t>(line)];
    if (!StreakProperty::IsCheckPoint(index)) return PlaySfx(challenge);
    PlaySfx(playRoundCheckpoint);
    // At a checkpoint the two lines follow each other: if the first lasts 2 s, the challenge
    // starts 2 s later. The handle is kept so that leaving or a new challenge can cancel it.
    pendingChallenge = Tween::Delay(this, playRoundCheckpoint.Seconds(), [this, challenge] { PlaySfx(challenge); });
}

int SoundManager::GetCurrentPosOfMilestone() {
    return LadderVoice::GetCurrentPosOfMilestone(StreakProperty::MoneyModeEnum, StreakProperty::CurrentStreak);
}

void SoundManager::PlayWaitInMilestoneView() {
    // Positions count from 1 and the list from 0, so position 1 plays the first entry and position
    // 0 plays nothing.
    PlayAt(waits, GetCurrentPosOfMilestone() - 1);
}

void SoundManager::StopWaitInMilestoneView() {
    // The streak may have moved since the line began, so the position is not worked out again and
    // the whole list is stopped.
    StopAll(waits);
}

void SoundManager::PlayCompleteTier(MoneyModeEnum mode, int index) {
    PlaySfx(handClap);
    // Starts together with the clapping; an index outside the mode's list leaves the clapping
    // alone.
    PlayAt(Completes(mode), index);
}

void SoundManager::PlayFail() {
    PlaySfx(fail);
}

void SoundManager::PlayUseBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Bomb:
            return PlaySfx(itemBomb);
        case BoosterType::EraseShape:
            return PlaySfx(itemDelete);
        case BoosterType::Reroll:
            return PlaySfx(itemReroll);
        case BoosterType::OneTile:
            return PlaySfx(itemBlock);
        case BoosterType::None:
            return;
    }
}

} // namespace tevrinquass
