// The controls over the board while a game runs. It follows the phases, and decides what shows and what the host says.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BaseView.h"
#include "games/deal/GameManager.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine
class HintController;
class MC;
class PreviousOfferUI;
class UIToggleShowMoneyBar;

class InGameView : public zelto::BaseView {
public:
    static void Show();

    // DEAL or PLAY ON. Only the first answer to an offer counts.
    void DealAccept(bool accept);

    // While a case leaves the board, nothing may interrupt it.
    void HideBoardButtons();
    void HideExitButton();
    // The "YOUR CASE" label, hidden while the own case flies to its place, which it would cover.
    void SetOwnCaseLabelShown(bool shown);
    void HideHost();

    // For a peek at the money board during the offer.
    void SetBankScreenHidden(bool hidden);
    bool BankScreenHidden() const { return bankScreenHidden; }
    bool IsPeeking() const;

    void Describe(Fields& f) override;

    // Where the player's own case stands.
    Ref<Node> topCaseTrans;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;

    void OnChangePhase(Phase phase, Leaving leaving, const PhaseParams& params);
    void OnCaseTransitionPhase();
    void OnPickACasePhase();
    void OnCaseSelectionPhase(bool undoWindow);
    void OnBankOfferPhase();
    void OnPickCase(Ref<CaseInGame> own);
    // Opens the host's panel, and then lets `line` choose what she says.
    void HostSays(std::function<void(MC&)> line);

    void OnShowHelpPopup();
    void OnHelpUsed(HelpType help);
    void OnHelpDone(HelpType help);
    void OnBankerDecision(bool approve);

    void OnAskForVKRL();
    Routine VKRLAnim();
    void ShowAnswerButtons(bool shown);

    void OnReplay();
    // Closes a peeked money board, or else does what the door does while it is there.
    void OnBack();
    void OnClickSettingButton();
    void LeaveGame();
    void CashOutAndEnd(int amount);
    void ResetPeek();

    Ref<Node> selectCaseTopBar;
    Ref<Node> ownCaseLabel;
    // In that bar: how many cases are left to open in this round.
    Ref<Label> casesToOpen;
    Ref<MC> mc;
    Ref<Button> buttonDeal, buttonNoDeal;
    Ref<Button> buttonReplay, buttonSetting;
    Ref<UIToggleShowMoneyBar> uiToggleShowMoneyBar;
    Ref<PreviousOfferUI> previousOfferUI;
    Ref<HintController> hintController;
    Ref<Node> guideHintGroup;
    Ref<Node> supportButtonsGroup;

    // A deal or a cash-out has been taken.
    bool dealAccepted = false;
    bool hasPressDeal = false;
    bool bankScreenHidden = false;
};
