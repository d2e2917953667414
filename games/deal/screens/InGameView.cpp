/*
 * Fits the game screen to each phase of the deal: which buttons, labels and host lines are shown.
 * Phase changes arrive from the game manager, whose events are subscribed to while the view is
 * enabled; OnChangePhase first hides the shared parts, then lets the phase's handler bring back
 * what it needs. Answers travel the other way, through DealAccept or CashOutAndEnd. `hasPressDeal`
 * admits one answer per offer, and `dealAccepted` turns the next case selection into the final
 * reveal.
 */
#include "games/deal/screens/InGameView.h"

#include "app/shell/popups/SettingDialog.h"
#include "engine/content/Terms.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/deal/DealPrize.h"
#include "games/deal/DealQuests.h"
#include "games/deal/DealTracking.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/boosters/HintController.h"
#include "games/deal/dialogs/ConfirmDialog.h"
#include "games/deal/dialogs/CountdownPopup.h"
#include "games/deal/helps/HelpInfoPopup.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/offers/PaidTables.h"
#include "games/deal/screens/MC.h"
#include "games/deal/screens/PreviousOfferUI.h"
#include "games/deal/screens/UIToggleShowMoneyBar.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

// After this many openings the host explains which values are good to find.
constexpr int OpeningsBeforeAdvice = 2;

GameManager& Game() {
    return *GameManager::Ins();
}

void Bounce(const Ref<Button>& button) {
    Tween::Scale(button, 1.2f, 0.2f).Then(Tween::Scale(button, 1.0f, 0.2f));
}

} // namespace

REGISTER_CLASS(InGameView);

void InGameView::Show() {
    GameEventBus::Send("GoToIngame");
}

void InGameView::DealAccept(bool accept) {
    // The first press wins. The flag is cleared again when the next offer's phase begins.
    if (std::exchange(hasPressDeal, true)) return;
    // Stops VKRLAnim, which could otherwise start bouncing a button that has already been
    // answered.
    StopRoutines(this);
    for (const Ref<Button>& button : {buttonDeal, buttonNoDeal}) {
        Tween::Kill(button);
        // A bounce killed halfway would leave the button swollen, so its scale is put back by
        // hand.
        button->GetNode().SetLocalScale(1);
        button->SetEnabled(false);
    }
    Game().onDealAccept(accept);
    dealAccepted = accept;
}

void InGameView::HideBoardButtons() {
    HideExitButton();
    buttonSetting->SetActive(false);
    uiToggleShowMoneyBar->SetActive(false);
}

void InGameView::HideExitButton() {
    buttonReplay->SetActive(false);
}

void InGameView::HideHost() {
    mc->Hide();
}

void InGameView::SetBankScreenHidden(bool hidden) {
    bankScreenHidden = hidden;
    Node* const parts[] = {&Game().GetPhase(Phase::BankOfferPhase)->GetNode(), buttonDeal->GetNode().Parent(),
                           &previousOfferUI->GetNode()};
    for (Node* part : parts) {
        // Faded instead of deactivated, so each part keeps its own active state. Being invisible
        // doesn't stop taps, so input is switched off along with the alpha.
        const Ref<CanvasGroup> group = part->GetOrAdd<CanvasGroup>();
        group->SetAlpha(hidden ? 0 : 1);
        group->interactable = group->blocksRaycasts = !hidden;
    }
}

bool InGameView::IsPeeking() const {
    return uiToggleShowMoneyBar->Get<Toggle>()->IsOn();
}

void InGameView::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Required("topCaseTrans", topCaseTrans);
    f.Required("selectCaseTopBar", selectCaseTopBar);
    f.Optional("ownCaseLabel", ownCaseLabel);
    f.Required("casesToOpen", casesToOpen);
    f.Required("mc", mc);
    f.Required("buttonDeal", buttonDeal);
    f.Required("buttonNoDeal", buttonNoDeal);
    f.Required("buttonReplay", buttonReplay);
    f.Required("buttonSetting", buttonSetting);
    f.Required("uiToggleShowMoneyBar", uiToggleShowMoneyBar);
    f.Required("previousOfferUI", previousOfferUI);
    f.Required("hintController", hintController);
    f.Required("guideHintGroup", guideHintGroup);
    f.Required("supportButtonsGroup", supportButtonsGroup);
    f.Action("OnShowHelpPopup", &InGameView::OnShowHelpPopup);
    f.Action("OnClickSettingButton", &InGameView::OnClickSettingButton);
    f.Action("DealAccept", &InGameView::DealAccept);
    f.Action("OnReplay", &InGameView::OnReplay);
    f.Action("OnBack", &InGameView::OnBack);
}

void InGameView::OnCreate() {
    BaseView::OnCreate();
    hintController->onHintClick.Add(this, [this] { guideHintGroup->SetActive(false); });
}

void InGameView::OnEnable() {
    // Each subscription made here needs its removal in OnDisable; otherwise a disabled view would
    // still react to the game.
    Game().onChangePhase.Add(this, &InGameView::OnChangePhase);
    Game().onPickMineCase.Add(this, &InGameView::OnPickCase);
    Game().on24PickMineCase.Add(this, &InGameView::OnPickCase);
    Game().onAskForVKRL.Add(this, &InGameView::OnAskForVKRL);
    Game().helpSystemManager->onHelpUsed.Add(this, &InGameView::OnHelpUsed);
    Game().helpSystemManager->onDeactiveHelp.Add(this, &InGameView::OnHelpDone);
    Game().helpSystemManager->onBankDecision.Add(this, &InGameView::OnBankerDecision);
}

void InGameView::OnDisable() {
    // The game manager, or its help system, may be gone before this view is disabled; then there
    // is nothing left to unsubscribe from.
    if (!GameManager::Ins()) return;
    Game().onChangePhase.Remove(this);
    Game().onPickMineCase.Remove(this);
    Game().on24PickMineCase.Remove(this);
    Game().onAskForVKRL.Remove(this);

    const Ref<HelpSystemManager> helps = Game().helpSystemManager;
    if (!helps) return;
    helps->onHelpUsed.Remove(this);
    helps->onDeactiveHelp.Remove(this);
    helps->onBankDecision.Remove(this);
}

void InGameView::OnShow() {
    BaseView::OnShow();
    selectCaseTopBar->SetActive(false);
    SetOwnCaseLabelShown(true);
    mc->SetActive(false);
    previousOfferUI->Hide();
    // This also enables the buttons again after DealAccept disabled them in an earlier game.
    ShowAnswerButtons(false);
    HideBoardButtons();
    // A game that ended in a deal or a cash-out leaves both flags set.
    hasPressDeal = dealAccepted = false;
    SoundPlayerManager::Ins()->PlayBgMusic(GameDefine::BGMusicPhase::InGame);
}

void InGameView::OnChangePhase(Phase phase, Leaving, const PhaseParams& params) {
    Log::Info("OnChangePhase: {}", EnumName(phase));
    // From here to the switch the shared parts are reset. A handler must show again what its phase
    // needs, as the picking phase does with the exit button.
    ResetPeek();
    guideHintGroup->SetActive(false);
    supportButtonsGroup->SetActive(false);
    HideExitButton();
    uiToggleShowMoneyBar->SetActive(false);

    switch (phase) {
        case Phase::CaseTransitionPhase:
            return OnCaseTransitionPhase();
        case Phase::FollowCasePhase:
            return HostSays(&MC::TalkShuffle);
        case Phase::PickACasePhase:
            return OnPickACasePhase();
        case Phase::CaseSelectionPhase:
            return OnCaseSelectionPhase(IsUndoWindow(params));
        case Phase::ShowACasePhase:
            ShowAnswerButtons(false);
            buttonSetting->SetActive(false);
            // After a deal she stays, since her line on the final case was begun only 1.5 seconds
            // earlier in OnCaseSelectionPhase.
            if (!dealAccepted) HideHost();
            return;
        case Phase::PhoneCallPhase:
            buttonSetting->SetActive(false);
            // Its count was the round's before the last opening: through the call and the offer it would read wrong.
            selectCaseTopBar->SetActive(false);
            return HostSays([](MC& host) { host.TalkOnboarding(MC::Onboarding::BankerCalls); });
        case Phase::BankOfferPhase:
            return OnBankOfferPhase();
        case Phase::EndGamePhase:
            // The final reveal runs on beneath the question, and leaving now would forfeit a prize already won.
            if (const Ref<ConfirmDialog> question = ConfirmDialog::Ins()) question->Close();
            return;
        default:
            // Depends on the order of the enum: a phase placed between these two also hides the
            // host and the settings button.
            if (phase < Phase::ShowMoneyBarPhase_500 || phase > Phase::TopUpPhase) return;
            buttonSetting->SetActive(false);
            HideHost();
    }
}

void InGameView::OnCaseTransitionPhase() {
    HideBoardButtons();
    ShowAnswerButtons(false);
    mc->SetActive(false);
    selectCaseTopBar->SetActive(false);
    previousOfferUI->Hide();
    // There is no own case until the player has picked one.
    if (Game().pickUPCase) Game().pickUPCase->SetActive(false);
    if (Game().gameRound == 1) HostSays([](MC& host) { host.TalkOnboarding(MC::Onboarding::OwnCaseChosen); });
}

void InGameView::OnPickACasePhase() {
    buttonReplay->SetActive(true);
    // The clip is named after the last value of the current table: 1000000 asks for
    // "MC_PickOneCase1000000".
    SoundPlayerManager::Ins()->PlayAndDuckSfx(fmt::format("MC_PickOneCase{}", Game().GetCurrentModeMoney().back()),
                                              SoundPlayerManager::Others::LeavePlaying);
    const bool adIsReady = zelto::ads::Ads::IsAvailable(zelto::ads::AdsType::REWARDED);
    // It points at the hint's button, which a remote switch can take away.
    guideHintGroup->SetActive(adIsReady && Game().CanUseHint());
    HostSays([](MC& host) { host.Talk(0); });
}

void InGameView::OnCaseSelectionPhase(bool undoWindow) {
    GameManager& game = Game();
    // Once a deal is made the game only plays out, so leaving, settings and peeking are all
    // withdrawn.
    buttonReplay->SetActive(!dealAccepted);
    buttonSetting->SetActive(!dealAccepted);
    uiToggleShowMoneyBar->SetActive(!dealAccepted);
    // `round` serves as the number of opened cases: with 4 opened and the next break at 6, the
    // label counts 2.
    casesToOpen->SetParameter("count", game.Board().CasesToNextBreak(game.round));
    const bool isDecided = dealAccepted || game.caseSwappedDone;
    // In the undo window and at the last break no case is to be opened, whatever the next round's count.
    selectCaseTopBar->SetActive(!isDecided && !undoWindow && !game.IsAtLastBreak());
    if (game.pickUPCase) game.pickUPCase->SetActive(true);
    ShowAnswerButtons(false);
    previousOfferUI->Hide();

    // The order of the branches matters. A decided game goes to the reveal even at the last break,
    // and an undo window there must not start the swap while the opening can still be taken back.
    if (isDecided) {
        SoundPlayerManager::Ins()->StopAndPlaySfx("FinalCase");
        HostSays(&MC::TalkFinalCase);
        // The pause leaves room for the sound and the host's line. The own case is looked up when
        // the delay fires, not when it is set.
        Tween::Delay(game.GameOwner(), 1.5f,
                     [] { Game().ChangePhase(Phase::ShowACasePhase, Leaving::Hides, Game().pickUPCase); });
    } else if (undoWindow) {
        // Her next line belongs to the round after the offer.
        HideHost();
    } else if (game.IsAtLastBreak()) {
        // Only the player's case and one other are still closed, so the choice to swap comes next.
        Tween::Delay(game.GameOwner(), 0.5f, [] { Game().ChangePhase(Phase::SwapCasePhase, Leaving::StaysShown); });
    } else if (game.round == OpeningsBeforeAdvice) {
        HostSays([](MC& host) { host.TalkOnboarding(MC::Onboarding::LowValuesAreGood); });
    } else {
        HostSays([](MC& host) { host.Talk(Game().round + 1); });
    }
    Log::Info("Game Round: {}", game.round);
}

void InGameView::OnBankOfferPhase() {
    HideHost();
    hasPressDeal = false;
    buttonSetting->SetActive(false);
    // The answer buttons stay hidden while the offer is revealed, until OnAskForVKRL shows them.
    ShowAnswerButtons(false);
    previousOfferUI->Show(Game().previousOffer);
}

void InGameView::OnPickCase(Ref<CaseInGame> own) {
    mc->TalkOwnCase(own->caseIndex);
    guideHintGroup->SetActive(false);
    // No case has been opened yet, so this is the whole count up to the banker's first call.
    casesToOpen->SetParameter("count", Game().Board().CasesToNextBreak(0));
    selectCaseTopBar->SetActive(true);
    SetOwnCaseLabelShown(false);
}

void InGameView::SetOwnCaseLabelShown(bool shown) {
    if (ownCaseLabel) ownCaseLabel->SetActive(shown);
}

void InGameView::HostSays(std::function<void(MC&)> line) {
    // The line is moved into the callback, so it remains valid after this call returns.
    mc->Show({this, [this, line = std::move(line)] { line(*mc); }});
}

void InGameView::OnShowHelpPopup() {
    HelpInfoPopup::Show(HelpType::RiskAssessment, false);
}

void InGameView::OnHelpUsed(HelpType help) {
    const HelpData* data = Game().helpSystemManager->GetHelpData(help);
    // A help without data passes in silence.
    if (data && help != HelpType::ProfitMaximization) mc->Interject(data->descriptionText);
}

// While the player peeks at the money board, her panel would stand over it.
void InGameView::OnHelpDone(HelpType help) {
    if (help != HelpType::ProfitMaximization && !IsPeeking()) HostSays([](MC& host) { host.Talk(Game().round + 1); });
}

// A raised offer is revealed afresh, and can't be answered until it is.
void InGameView::OnBankerDecision(bool approve) {
    if (approve) ShowAnswerButtons(false);
}

void InGameView::OnAskForVKRL() {
    Log::Info("Ask VKRL");
    ShowAnswerButtons(true);
    // Kept as a routine of this view, so that DealAccept can stop it at the first answer.
    StartRoutine(this, VKRLAnim());
}

Routine InGameView::VKRLAnim() {
    // The deal button bounces after 1.5 seconds and the other after 2.3. A bounce lasts 0.4, so
    // the two never overlap.
    co_await Seconds(1.5f);
    Bounce(buttonDeal);
    co_await Seconds(0.8f);
    Bounce(buttonNoDeal);
}

void InGameView::ShowAnswerButtons(bool shown) {
    for (const Ref<Button>& button : {buttonDeal, buttonNoDeal}) {
        // Enabled even when hidden, which undoes DealAccept's lock before the buttons are next
        // shown.
        button->SetEnabled(true);
        button->SetActive(shown);
    }
}

void InGameView::OnClickSettingButton() {
    SettingDialog::Show();
}

void InGameView::OnReplay() {
    // The question can end the game in two ways: LeaveGame gives up the prize, while CashOutAndEnd
    // takes an amount.
    ConfirmDialog::Show(Terms::Get("TXT_EXIT_DETAIL"), {this, &InGameView::LeaveGame}, {}, Game().GetCashOutOffer(),
                        {this, &InGameView::CashOutAndEnd});
}

void InGameView::OnBack() {
    // The first press only ends a peek at the money board; leaving takes another.
    if (uiToggleShowMoneyBar->IsPeeking()) return uiToggleShowMoneyBar->TurnOff();
    // Back works only while the exit button is visible and can be pressed, so phases that hide it
    // can't be left this way.
    if (buttonReplay->GetNode().IsActive() && buttonReplay->Interactable()) OnReplay();
}

void InGameView::LeaveGame() {
    if (const Ref<CountdownPopup> countdown = CountdownPopup::Ins()) countdown->CancelCountdown();
    UIToggleShowMoneyBar::ShowMoneyBoard(false);
    // Left by the player's choice, a paid table is spent as one played to its end, and nothing decided is owed.
    PaidTables::End(Game().currentMode);
    DealPrize::Forgo();
    Game().CloseGame();
    // Both flags mark a game as decided in OnCaseSelectionPhase; left set, they would send the
    // next game straight to its final case.
    dealAccepted = false;
    Game().caseSwappedDone = false;
}

void InGameView::CashOutAndEnd(int amount) {
    GameManager& game = Game();
    // Nothing happens without a positive amount and an own case, or once the game has been decided
    // or ended.
    if (amount < 1 || !game.pickUPCase || game.hasPressDealOrEndGame) return;
    game.cashOutOffer = amount;
    game.DecidePrize(amount);
    // Taking more than the own case holds is a win: 800 against 500 wins, and equal amounts don't.
    game.isWin = game.pickUPCase->money < amount;
    // Must be set before the phase change below, which reads `dealAccepted`. `hasPressDeal` makes
    // DealAccept ignore any later press.
    dealAccepted = hasPressDeal = true;
    UIToggleShowMoneyBar::ShowMoneyBoard(false);
    game.onDealAccept(true);

    DealQuests::RoundCompleted();
    zelto::TrackingManager::SendEvent("cash_out_end", {{"round", game.round}, {"amount", amount}});
    DealTracking::LevelEnd("CashOut", amount);
    // With the deal marked as accepted, this phase plays the final-case line and then opens the
    // player's case, with no separate ending for a cash-out.
    game.ChangePhase(Phase::CaseSelectionPhase, Leaving::StaysShown);
}

void InGameView::ResetPeek() {
    uiToggleShowMoneyBar->ForceOff();
    // Without this, a bank screen hidden during a peek would stay invisible and deaf to taps in
    // the next phase.
    if (bankScreenHidden) SetBankScreenHidden(false);
}
