/*
 * Fills the time between phases with a full-screen interlude chosen by gameRound: 0 welcomes the
 * player and goes on to the dealing of the board, the closing round leads back to the menu, and
 * other numbers announce a round. Each routine starts what follows and then hides this phase
 * itself.
 */
#include "games/deal/phases/CaseTransitionPhase.h"

#include "app/shell/ads/AdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ads/Ads.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/MainView.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

constexpr float CaseIntroSeconds = 4.75f;
constexpr float BannerSeconds = 3.75f;

// A full-screen ad holds the sound.
Wait UntilAudible() {
    return While(Audio::IsPaused);
}

} // namespace

REGISTER_CLASS(CaseTransitionPhase);

void CaseTransitionPhase::Show() {
    caseAnim->SetActive(false);
    roundAnim->SetActive(false);
    GamePhase::Show();
    overlayCanvas->SetActive(true);
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::CaseTransition);
    Sounds().StopBgm();

    const int gameRound = Game().gameRound;
    Log::Info("Besk - {}", gameRound);
    StartRoutine(this, gameRound == 0 ? Welcome() : gameRound == GameManager::ClosingRound ? Close() : AnnounceRound());
}

void CaseTransitionPhase::Hide() {
    AdsManager::Ins()->HideAll();
    for (const Ref<Node>& part : {caseAnim, roundAnim, overlayCanvas}) part->SetActive(false);
    GamePhase::Hide();
}

void CaseTransitionPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("overlayCanvas", overlayCanvas);
    f.Required("caseAnim", caseAnim);
    f.Required("roundAnim", roundAnim);
    f.Required("txtLoading", txtLoading);
    f.Required("imgWelcome", imgWelcome);
    f.Required("roundTitle", roundTitle);
    f.Required("roundTask", roundTask);
}

Routine CaseTransitionPhase::Welcome() {
    imgWelcome->SetActive(true);
    Game().HidePhase(Phase::MainMenuPhase);
    // The welcome image is already up during this wait, so the sound and the case animation start
    // together once the sound is no longer held.
    co_await UntilAudible();
    Sounds().StopAndPlaySfx("Congratulation");
    caseAnim->SetActive(true);
    co_await Seconds(CaseIntroSeconds);

    // The next phase starts while this one still covers the screen, so the change isn't seen.
    Game().ChangePhase(Game().Is16Cases() ? Phase::CaseAnimationPhase : Phase::Case24AnimationPhase,
                       Leaving::StaysShown);
    // Not among the parts that Hide switches off, so it has to go here.
    imgWelcome->SetActive(false);
    Hide();
}

Routine CaseTransitionPhase::AnnounceRound() {
    Game().HidePhase(Phase::MainMenuPhase);
    co_await UntilAudible();
    Sounds().StopAndPlaySfx("Congratulation");
    txtLoading->SetActive(false);
    roundTitle->SetParameter("round", Game().gameRound);
    // Uses round and not gameRound: the two are separate counters, which start at 0 and 1 when the
    // own case has been picked.
    roundTask->SetParameter("count", Game().Board().CasesToNextBreak(Game().round));
    roundAnim->SetActive(true);
    co_await Seconds(BannerSeconds);

    Game().ChangePhase(Phase::CaseSelectionPhase, Leaving::StaysShown);
    Hide();
}

Routine CaseTransitionPhase::Close() {
    caseAnim->SetActive(true);
    Sounds().StopAndPlaySfx("Congratulation");
    co_await Seconds(CaseIntroSeconds);

    // This deactivates the phase. The routine still runs on, since it doesn't wait again.
    Game().ResetAllPhase();
    AdsManager::Ins()->HideAll();
    Game().ChangePhase(Phase::MainMenuPhase, Leaving::Hides);
    MainView::Show();
    // Asked for once the menu is up, so that the menu is what the player returns to after the ad.
    zelto::ads::Ads::ShowInterstitial();
    Hide();
}
