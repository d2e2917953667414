/*
 * Adapts the shared streak ladder to the two matching modes. The constructor fixes the base's
 * options by the mode's fork, and the overrides then route the ladder's music, clips and spoken
 * lines to that mode's sound manager and StreakAudio. The end of the intro clip is judged by a
 * stored time rather than by asking the sound itself.
 */
#include "games/tilematch/streak/MatchStreakPopup.h"

#include "app/features/streak/StreakConfig.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakViewController.h"

namespace Match3 {
REGISTER_CLASS(Match3StreakPopup);
}

namespace Ziriz2 {
REGISTER_CLASS(MatchStreakPopup);
}

namespace tilematch::streak {

using Feature::Streak::StreakTierData;

// The options read the constructor's parameter, since the base is built before the `mode` member
// is bound. With the triple fork boosterSeconds is 11, otherwise 9.
MatchLadderPopup::MatchLadderPopup(const ShellMode& mode)
    : StreakLadderPopup({.playButtonField = "matchPlayButton",
                         .game = mode.gameMode,
                         .readGrouped = true,
                         .unscaledCascadeFade = false,
                         .padIntroFromLayout = mode.fork == Fork::Triple,
                         .boosterSeconds = mode.fork == Fork::Triple ? 11.0f : 9.0f,
                         .roundCount = true,
                         .moneyOnlyFromSafeRow = true,
                         // The pair mode's tier stays where it flew to until the ladder hides.
                         .moveLevelTierOnClimb = mode.fork == Fork::Triple}),
      mode(mode) {}

void MatchLadderPopup::OnCloseClick() {
    // The early return keeps the base's own close from running as well when the home exists.
    if (const Ref<shell::MatchMainView> home = shell::MatchMainView::Ins(mode)) return home->BackBtnClick();
    StreakLadderPopup::OnCloseClick();
}

int64_t MatchLadderPopup::ReadBack(std::string_view text) {
    return ReadMoney(text, "$", true);
}

Feature::Streak::StreakTierView* MatchLadderPopup::LevelTier() const {
    return TierViewOf(mode);
}

void MatchLadderPopup::PlayLadderMusic() {
    shell::SoundsOf(mode).PlayStreakBGMusic();
}

void MatchLadderPopup::StartIntroClip(const StreakTierData* tier) {
    // Set to now first, so a null tier or one without a clip counts as done at once. A 2.5-second
    // clip started at 40.0 moves it to 42.5, and IntroClipDone holds from then on.
    clipEnds = Time::Now();
    if (tier && tier->introAudioClip) {
        shell::SoundsOf(mode).PlayAudioClipOneShot(tier->introAudioClip, "streak_intro");
        clipEnds += tier->introAudioClip.Seconds();
    }
}

bool MatchLadderPopup::IntroClipDone() const {
    return Time::Now() >= clipEnds;
}

void MatchLadderPopup::PlayCompleteClip(const AudioClip& clip) {
    shell::SoundsOf(mode).PlayAudioClipOneShot(clip, "streak");
}

// `n` matters just for Point and Item. There is no default, so a Line without a case here would
// pass in silence.
void MatchLadderPopup::Say(Line line, int n) {
    StreakAudio& voice = AudioOf(mode);
    switch (line) {
        case Line::WaitPlay:
            return voice.PlayWaitPlay();
        case Line::TierIntroMusic:
            return voice.PlayTierIntroMusic();
        case Line::IntroRule:
            return voice.PlayIntroRule();
        case Line::Point:
            return voice.PlayPoint(n);
        case Line::BoosterRule:
            return voice.PlayBoosterRule();
        case Line::Item:
            return voice.PlayItem(n);
        case Line::ChallengeIntro:
            return voice.PlayChallengeIntro();
        case Line::Fail:
            return voice.PlayFail();
    }
}

bool MatchLadderPopup::InMainView() const {
    return shell::Home::IsInMain(mode);
}

} // namespace tilematch::streak
