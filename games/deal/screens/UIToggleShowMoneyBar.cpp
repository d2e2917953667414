/*
 * Swaps the cases, or the banker's screen, for the money board while a toggle is on. A change of
 * the toggle runs ShowMoneyBar, which sees to the ad slots and then calls Peek; ForceOff changes
 * it silently and calls Peek itself. What Peek hides and brings back depends on where the peek
 * began.
 */
#include "games/deal/screens/UIToggleShowMoneyBar.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Toggle.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/boosters/CaseScreenLayout.h"
#include "games/deal/phases/ShowMoneyBarPhase.h"
#include "games/deal/screens/InGameView.h"
#include "games/deal/screens/MC.h"

REGISTER_CLASS(UIToggleShowMoneyBar);

Ref<ShowMoneyBarPhase> UIToggleShowMoneyBar::ShowMoneyBoard(bool isShow) {
    const Ref<ShowMoneyBarPhase> board = GameManager::Ins()->MoneyBoard();
    board->SetInstantVisible(isShow);
    return board;
}

void UIToggleShowMoneyBar::ForceOff() {
    if (!Get<Toggle>()->IsOn()) return;
    Get<Toggle>()->SetIsOnWithoutNotify(false);
    Peek(false);
}

bool UIToggleShowMoneyBar::IsPeeking() const {
    return Get<Toggle>()->IsOn();
}

void UIToggleShowMoneyBar::TurnOff() {
    Get<Toggle>()->SetIsOn(false);
}

void UIToggleShowMoneyBar::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("mc", mc);
}

void UIToggleShowMoneyBar::OnCreate() {
    Get<Toggle>()->onValueChanged.Add(this, &UIToggleShowMoneyBar::ShowMoneyBar);
    chooseCasePhase = World::FindNode("ChooseCase", Search::IncludeInactive);
}

void UIToggleShowMoneyBar::OnEnable() {
    Get<Toggle>()->SetIsOn(false);
}

void UIToggleShowMoneyBar::ShowMoneyBar(bool isShow) {
    if (isShow) {
        // Must be taken before ShowSlots changes what is showing, since Restore needs the earlier
        // state.
        adsBeforePeek = AdsManager::Ins()->GetShowing();
        AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::ShowMoneyBar);
        // Noted on opening, because the phase may have moved on when the peek ends.
        openedOnBank = GameManager::Ins()->currentPhase == Phase::BankOfferPhase;
    } else {
        AdsManager::Ins()->Restore(adsBeforePeek);
    }
    Peek(isShow);
}

void UIToggleShowMoneyBar::Peek(bool isShow) {
    if (openedOnBank) {
        GameBroker::IngameView()->SetBankScreenHidden(isShow);
    } else {
        mc->SetActive(!isShow);
        chooseCasePhase->SetActive(!isShow);
    }
    // Cleared only after the branch above has used it to bring back the right screen.
    if (!isShow) openedOnBank = false;
    CaseScreenLayout::Ins()->OnMoneyBoard(isShow, ShowMoneyBoard(isShow));
}
