/*
 * Fits the shared ladder popup to water sort by overriding the steps its flows call: music, clips,
 * spoken lines, the level's money row and the buttons. InModeScene decides which base runs the
 * intro, complete and fail flows: StreakLadderPopup inside the mode's scene, StreakPopup outside
 * it. The intro clip reports its end through introClipDone, which the base reads by IntroClipDone.
 */
#include "games/watersort/streak/WaterSortStreakPopup.h"

#include <limits>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakViewController.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortStreakPopup);

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;
using Feature::Streak::StreakTierData;

namespace {

constexpr std::string_view MoneyPrefix = "<sprite name=money> $";

// Outside the mode's own scene (the app's ladder workbench opens this popup too) there is no board to play: the
// app's own flows run instead.
bool InModeScene() {
    return WaterSortManager::Ins() != nullptr;
}

} // namespace

WaterSortStreakPopup::WaterSortStreakPopup()
    : StreakLadderPopup({.playButtonField = "customPlayButton",
                         .game = GameModeEnum::WaterSort,
                         .moneyPrefix = MoneyPrefix,
                         .padIntroFromLayout = true}) {}

void WaterSortStreakPopup::Describe(Fields& f) {
    StreakLadderPopup::Describe(f);
    f.Action("OnPlayClick", &WaterSortStreakPopup::OnPlayClick);
}

// With a board present its manager handles the play click; without one the click counts as the
// base popup's continue.
void WaterSortStreakPopup::OnPlayClick() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) return manager->OnPlayButtonClick();
    OnContinueClick();
}

// Without a MainView there is no home to go back through, so the base's own close runs.
void WaterSortStreakPopup::OnCloseClick() {
    if (const Ref<MainView> home = MainView::Ins()) return home->BackBtnClick();
    StreakLadderPopup::OnCloseClick();
}

// The amount is read as 64 bits and checked before narrowing, so one beyond the int range, such as
// 3000000000, gives 0 and not a wrapped number.
int WaterSortStreakPopup::ReadBack(std::string_view text) {
    const int64_t value = ReadMoney(text, MoneyPrefix, false);
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : 0;
}

void WaterSortStreakPopup::PlayLadderMusic() {
    WaterSortSound::PlayStreakBGMusic();
}

void WaterSortStreakPopup::StartIntroClip(const StreakTierData* tier) {
    // Cleared before the clip starts, so that an end left over from an earlier intro doesn't count
    // for this one. A tier without a clip sets the flag at once, or a wait for the clip's end
    // would never finish.
    introClipDone = false;
    if (tier && tier->introAudioClip) {
        WaterSortSound::PlayAudioClipOneShot(tier->introAudioClip, {this, [this] { introClipDone = true; }});
    } else {
        introClipDone = true;
    }
}

void WaterSortStreakPopup::PlayCompleteClip(const AudioClip& clip) {
    // The empty callback is spelled out because a bare {} would fit both the callback and the
    // string key overload.
    WaterSortSound::PlayAudioClipOneShot(clip, Callback<>{});
}

// Only Point and Item use n; the other lines ignore it.
void WaterSortStreakPopup::Say(Line line, int n) {
    switch (line) {
        case Line::WaitPlay:
            return StreakAudioController::PlayWaitPlay();
        case Line::TierIntroMusic:
            return StreakAudioController::PlayTierIntroMusic();
        case Line::IntroRule:
            return StreakAudioController::PlayIntroRule();
        case Line::Point:
            return StreakAudioController::PlayPoint(n);
        case Line::BoosterRule:
            return StreakAudioController::PlayBoosterRule();
        case Line::Item:
            return StreakAudioController::PlayItem(n);
        case Line::ChallengeIntro:
            return StreakAudioController::PlayChallengeIntro();
        case Line::Fail:
            return StreakAudioController::PlayFail();
    }
}

// Null when no money row is alive, since the row clears the shared instance as it is destroyed.
Feature::Streak::StreakTierView* WaterSortStreakPopup::LevelTier() const {
    return StreakViewController::Ins().Get();
}

bool WaterSortStreakPopup::InMainView() const {
    return MainView::IsInMain();
}

Routine WaterSortStreakPopup::PlayTierIntroOnce() {
    if (InModeScene()) {
        // A run that has climbed (one reopened after the app's end, or after home) shows its rungs at once: the
        // intro's bare rows would say for half a minute that the rungs won were lost, while Play resumes the next.
        if (StreakGameSession::currentStreak > 0) {
            // The intro is skipped here, so the play button has to be brought in by hand.
            if (ladderPlayButton) PopIn(*ladderPlayButton);
            co_return;
        }
        co_await StreakLadderPopup::PlayTierIntroOnce();
        co_return;
    }
    // The button is popped in here because the qualified call below goes to StreakPopup directly,
    // past StreakLadderPopup's version of the intro.
    if (ladderPlayButton) PopIn(*ladderPlayButton);
    co_await StreakPopup::PlayTierIntroOnce();
}

// The base is named in each call, as an unqualified one would come back to this override.
Routine WaterSortStreakPopup::PlayCompleteTier() {
    if (InModeScene()) {
        co_await StreakLadderPopup::PlayCompleteTier();
    } else {
        co_await StreakPopup::PlayCompleteTier();
    }
}

Routine WaterSortStreakPopup::PlayFailTier() {
    if (InModeScene()) {
        co_await StreakLadderPopup::PlayFailTier();
    } else {
        co_await StreakPopup::PlayFailTier();
    }
}

} // namespace CoreKavo
