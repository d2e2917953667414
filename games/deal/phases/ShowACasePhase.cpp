/*
 * Opens one case in close-up and decides how the game goes on. ShowWithParams takes the case from
 * the switch, settles endGame and starts OpenAndClose, which leads either to the money board or,
 * by way of BringOwnCase, to FinishGame. dealAccepted is set by the deal event, possibly long
 * before this phase is shown, and lasts until ResetPhase.
 */
#include "games/deal/phases/ShowACasePhase.h"

#include "app/shell/ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "games/deal/DealQuests.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/screens/EndGameView.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(ShowACasePhase);

void ShowACasePhase::OnRegistered() {
    Game().onDealAccept.Add(this, &ShowACasePhase::OnDealAccept);
}

void ShowACasePhase::ShowWithParams(const PhaseParams& params) {
    // The params must hold a case that is not null; std::get throws on any other alternative.
    const CaseInGame& opened = *std::get<Ref<CaseInGame>>(params);
    Log::Info("ShowACasePhase: ShowWithParams called with parameters: {}", opened.GetNode().Name());
    // A delayed deactivation left from the last Hide would otherwise switch the phase off in the
    // middle of this showing.
    deactivateTween.Kill();
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::ShowACase);
    ShowPresenter();

    // Must be settled before OpenAndClose starts, because the routine branches on it three times.
    endGame = dealAccepted || Game().cashOutOffer >= 1 || Game().IsAtLastBreak();
    Game().hasPressDealOrEndGame = endGame;
    caseOpen->DoFadeIn();
    caseOpen->SetMoney(opened.money, true);
    // The tables list their values in ascending order, so the last one is the largest.
    caseOpen->SetSpecialMoney(opened.money == Game().GetCurrentModeMoney().back());
    caseOpen->SetIndex(opened.caseIndex);
    caseOpen->SetOwnLook(endGame);
    StartRoutine(this, OpenAndClose());
}

// The node stays active for 1.1 seconds, just longer than the one-second fades. The round counter
// goes up at once, without waiting for them.
void ShowACasePhase::Hide() {
    Log::Info("ShowACasePhase: Hide called, transitioning to next phase");
    Tween::Fade(girl, 0, 1);
    Tween::Fade(bgHue, 0, 1);
    caseOpen->DoFadeOut();
    ++Game().round;
    deactivateTween = Tween::Delay(this, 1.1f, [this] { GamePhase::Hide(); }).Scaled();
}

void ShowACasePhase::ResetPhase() {
    bgHue->SetAlpha(0);
    girl->SetAlpha(0);
    // Without this, a deal accepted in one game would end the next game at its first opened case.
    dealAccepted = false;
}

void ShowACasePhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("girlSprites", girlSprites);
    f.Required("localPos", localPos);
    f.Required("girl", girl);
    f.Required("bgHue", bgHue);
    f.Required("caseOpen", caseOpen);
}

void ShowACasePhase::ShowPresenter() {
    // One index picks both the picture and the place of the case, so localPos needs an entry for
    // each sprite; at() throws if it is shorter.
    const size_t pose = Random::Effects().Index(girlSprites.size());
    girl->SetSprite(girlSprites.at(pose));
    caseOpen->GetNode().SetAnchoredPosition(localPos.at(pose));
    for (const Ref<Image>& image : {bgHue, girl}) {
        image->SetAlpha(0);
        Tween::Fade(image, 1, 1);
    }
}

void ShowACasePhase::OnDisable() {
    Log::Info("ShowACasePhase: disabled");
}

Routine ShowACasePhase::OpenAndClose() {
    Log::Info("ShowACasePhase: the case opens");
    Sounds().PlaySfx("OpenCase");
    if (endGame) {
        co_await BringOwnCase();
    } else {
        co_await Seconds(2);
    }

    caseOpen->DoOpen();
    DealQuests::CaseOpened();
    // The clip's name carries the value, so 5000 asks for MC_OpenCase5000. The case closes once
    // the line has been awaited; at the end of a game there is no line.
    if (!endGame) co_await Sounds().Say(fmt::format("MC_OpenCase{}", caseOpen->money));
    caseOpen->DoClose();
    co_await Seconds(1);

    if (endGame) {
        FinishGame();
    } else {
        Log::Info("ShowACasePhase: Not end game, transitioning to ShowMoneyBarPhase");
        // The value travels as the int that ShowMoneyBarPhase::ShowWithParams reads from its
        // params.
        Game().ChangePhase(GameDefine::MoneyBoardPhaseOf(Game().currentMode), Leaving::Hides, caseOpen->money);
    }
}

// Flies the player's case to the close-up's position and scale, then fades it out there so that
// the close-up takes its place. The close-up's number stays hidden until the two overlap, and
// OpenAndClose opens it when this routine is done.
Routine ShowACasePhase::BringOwnCase() {
    Sounds().PlaySfx("HandClap");
    Log::Info("ShowACasePhase: End game reached, showing end game case");
    const Ref<CaseInGame> own = Game().pickUPCase;
    const Vec3 fullScale = caseOpen->GetNode().LocalScale();
    caseOpen->SetIndexShown(false);
    Tween::Move(own, caseOpen->GetNode().Position(), 1);
    Tween::Scale(own, fullScale, 1);
    co_await Seconds(1);

    own->DoFadeOut();
    Tween::Scale(own, fullScale + 0.2f, 0.5f).Then(Tween::Scale(own, fullScale, 0.5f));
    co_await Seconds(0.2f);
    caseOpen->SetIndexShown(true);
    co_await Seconds(2);

    Sounds().StopAndPlaySfx("SelectionCase");
    own->SetActive(false);
}

void ShowACasePhase::FinishGame() {
    // gameRound starts at 0, so the last round is RoundCount() - 1.
    if (Game().gameRound >= Game().Board().RoundCount() - 1) DealQuests::FullStreak();
    zelto::ads::Ads::ShowInterstitial();
    Sounds().PlayBgMusic(GameDefine::BGMusicPhase::FirstOfBeginning);
    Log::Info("ShowACasePhase: End game reached, transitioning to EndGamePhase");
    // Copied before ResetAllPhase, so that the end screen gets the result of the game just
    // finished, whatever the reset clears.
    const bool isWin = Game().isWin;
    Game().ResetAllPhase();
    Game().ChangePhase(Phase::EndGamePhase, Leaving::Hides);
    EndGameView::Show(isWin);
}
