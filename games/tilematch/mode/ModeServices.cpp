/*
 * Carries out what the shared play code asks of its shell, for whichever mode `mode` describes.
 * Calls fan out by that field to the mode's analytics facade, sounds, streak audio, streak view
 * and home, while the streak run itself is read from the static StreakGameSession, which both
 * modes share. Save records are looked up on each call and may be absent, in which case a method
 * falls back to its base version, returns a default or does nothing. Animation calls report
 * completion even when there is nothing to show.
 */
#include "games/tilematch/mode/ModeServices.h"

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/tracking/MatchTracking.h"
#include "engine/core/time/Calendar.h"
#include "engine/views/Popups.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/streak/StreakViewController.h"

namespace tilematch {

using ::Feature::Streak::StreakGameSession;

bool ModeServices::InRun() {
    return StreakGameSession::selectedMode != StreakGameSession::NoChallenge;
}

namespace {

// Runs `send` with the mode's analytics facade as its type.
template <class Send>
void Tracked(const ShellMode& mode, Send send) {
    // The facades are used through static calls, so only a type is passed: type_identity carries
    // it as an empty value and no facade object is made. `send` is compiled for both types, so a
    // call used here must exist in both facades with matching arguments. A fork other than Triple
    // goes to the pair mode's.
    if (mode.fork == streak::Fork::Triple) {
        send(std::type_identity<Match3::GameTrackingManager>{});
    } else {
        send(std::type_identity<Ziriz2::Tracking::GameTrackingManager>{});
    }
}

} // namespace

void ModeServices::SendLevelStart(const std::string& levelMode, int overrideLevel) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::SendLevelStart(levelMode, overrideLevel); });
}

void ModeServices::SendLevelRestart(const std::string& levelMode, int overrideLevel) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::SendLevelRestart(levelMode, overrideLevel); });
}

void ModeServices::SendLevelEnd(int overrideLevel, bool win, const std::string& loseCause) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::SendLevelEnd(overrideLevel, win, loseCause); });
}

void ModeServices::SendShowPopup(const std::string& name) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::SendShowPopup(name); });
}

void ModeServices::SendButtonClick(const std::string& name) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::SendButtonClick(name); });
}

void ModeServices::UpdateAndSendUseItem(const std::string& item) {
    Tracked(mode, [&]<class T>(std::type_identity<T>) { T::UpdateAndSendUseItem(item); });
}

void ModeServices::DuckMusic(float decibels, float seconds) {
    shell::SoundsOf(mode).DuckMusic(decibels, seconds);
}

void ModeServices::UpdateUserData(bool showAnim, float delayStart) {
    // The mode may have no updater at the moment; the request is then dropped, not kept for later.
    if (shell::UserDataUpdater* updater = shell::UpdaterOf(mode)) updater->UpdateUserData(showAnim, delayStart);
}

// The current streak is the index into the selected challenge's prizes. With three prizes, a
// streak of 2 gives the last one, and a streak of 3 is past the end and gives nothing.
std::optional<Match3::ShellServices::StreakRung> ModeServices::StreakTier() {
    const auto* config = ::Feature::Streak::StreakConfig::Ins();
    if (!InRun() || !config) return std::nullopt;
    const auto prizes = config->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    // A negative streak turns into a huge unsigned number here, so the one bound check below
    // rejects it too.
    const auto rung = static_cast<size_t>(StreakGameSession::currentStreak);
    if (rung >= prizes.size()) return std::nullopt;
    return StreakRung{prizes[rung].money, prizes[rung].isHighlighted};
}

std::vector<int> ModeServices::Pool(bool dpMode) {
    shell::MatchSaveRecord* record = save();
    // Without a save record the base class supplies the pool, and ShufflePoolObjects makes the
    // same choice, so reading and shuffling work on the same source as long as the record's
    // presence does not change.
    return record ? record->Pool(dpMode) : ShellServices::Pool(dpMode);
}

void ModeServices::ShufflePoolObjects(bool dpMode) {
    if (shell::MatchSaveRecord* record = save()) {
        record->ShufflePoolObjects(dpMode);
    } else {
        ShellServices::ShufflePoolObjects(dpMode);
    }
}

void ModeServices::EnterGame() {
    if (shell::MatchSaveRecord* record = save()) record->EnterGame();
}

void ModeServices::EndGame() {
    if (shell::MatchSaveRecord* record = save()) record->EndGame();
}

void ModeServices::AddSpecialOfferCount() {
    if (shell::MatchSaveRecord* record = save()) {
        // Counted and saved in one step, so the count does not depend on a later save.
        ++record->SpecialOfferCount;
        record->Save();
    }
}

void ModeServices::AddUserContProgress() {
    if (shell::MatchSaveRecord* record = save()) {
        ++record->userContProgress;
        record->Save();
    }
}

void ModeServices::AddGameCount() {
    if (shell::MatchSaveRecord* record = save()) {
        ++record->gameCount;
        // Unlike the two counters above, this one only marks the record dirty and leaves the
        // writing to a later save.
        record->dirty = true;
    }
}

int ModeServices::DPDay() {
    // Today's date is read anew on each call, here and in DPTitle, so neither keeps yesterday's
    // value after midnight.
    return Calendar::Today().Day();
}

std::string ModeServices::DPTitle() {
    return Calendar::Today().Format("MMMM dd");
}

void ModeServices::HideAllPopups() {
    Popups::HideAll();
}

bool ModeServices::AnyPopupVisible() {
    return Popups::AnyVisible();
}

void ModeServices::GoHome() {
    shell::Home::BackToHome(mode);
}

void ModeServices::PlayOneShot(const std::string& name) {
    shell::SoundsOf(mode).PlayOneShot(name);
}

Ref<Sound> ModeServices::PlaySoundSfxReturn(const std::string& name) {
    return shell::SoundsOf(mode).PlaySoundSfxReturn(name);
}

void ModeServices::PlayInGameMusic() {
    shell::Home::PlayMusic(mode, "level");
}

void ModeServices::StopAllSounds() {
    shell::SoundsOf(mode).StopAllPoolClips();
}

void ModeServices::SetCachedCompleteStreak() {
    // Outside a run there is no streak to complete, so the save stays untouched.
    if (!InRun()) return;
    if (streak::StreakSaveRecord* record = streakSave()) record->SetCachedCompleteStreak(true);
}

int ModeServices::RecordMilestoneEntry() {
    streak::StreakSaveRecord* record = streakSave();
    // Entries are kept per challenge and streak. Without a record this answers 1, as if the entry
    // just made were the first, while GetMilestoneEntryCount answers 0 because nothing has been
    // stored.
    return record ? record->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak) : 1;
}

int ModeServices::GetMilestoneEntryCount() {
    streak::StreakSaveRecord* record = streakSave();
    return record ? record->GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak)
                  : 0;
}

void ModeServices::PlayEnterChallenge() {
    streak::AudioOf(mode).PlayEnterChallenge();
}

void ModeServices::PlayEncourage() {
    streak::AudioOf(mode).PlayEncourage();
}

void ModeServices::PlaySuperMatch() {
    streak::AudioOf(mode).PlaySuperMatch();
}

void ModeServices::PlayCompleteSegment() {
    streak::AudioOf(mode).PlayCompleteSegment();
}

void ModeServices::PlayTimeUp() {
    streak::AudioOf(mode).PlayTimeUp();
}

void ModeServices::PlayBooster(const std::string& currencyName) {
    streak::AudioOf(mode).PlayBooster(currencyName);
}

void ModeServices::PlayHandClap() {
    streak::AudioOf(mode).PlayHandClap();
}

void ModeServices::PlayVictoryMusic() {
    streak::AudioOf(mode).PlayVictoryMusic();
}

void ModeServices::DoShowStreakTierAnimation(Callback<> onComplete) {
    streak::StreakTierView* view = streak::TierViewOf(mode);
    // The callback runs at once when there is no run or no view, so a caller that waits for the
    // animation still moves on. Otherwise it is handed to the view, and must not be used here
    // after the move.
    if (!InRun() || !view) return onComplete();
    view->DoShowStreakTierAnimation(std::move(onComplete));
}

void ModeServices::DoCompleteStreakTierAnimation(Callback<> onComplete) {
    streak::StreakTierView* view = streak::TierViewOf(mode);
    // Same rule as for showing the tier: with nothing to animate, completion is reported
    // immediately, before this method returns.
    if (!InRun() || !view) return onComplete();
    view->DoCompleteStreakTierAnimation(std::move(onComplete));
}

} // namespace tilematch
