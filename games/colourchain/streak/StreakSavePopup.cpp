/*
 * Fills and answers two popups about a ladder run: one reads the live session, the other the run
 * kept in the save data. In both, Show opens the popup and then stores the caller's callbacks,
 * OnStart fills the rungs, and a button runs its callback and hides the popup. The two buttons of
 * a popup share one flag, so that at most one answer gets through.
 */
#include "games/colourchain/streak/StreakSavePopup.h"

#include "app/shell/common/GameUIManager.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakMoneyTierView.h"

namespace ZMR {

REGISTER_CLASS(StreakSavePopup);
REGISTER_CLASS(StreakContinuePopup);

Ref<StreakSavePopup> StreakSavePopup::Show(std::function<void()> onContinue, std::function<void()> onGiveUp) {
    const Ref<StreakSavePopup> popup = BasePopup::Show<StreakSavePopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    // The callbacks are set only once the popup exists, while OnStart reads them to decide which
    // buttons to show. OnStart must therefore run after these two assignments, or both buttons
    // would be hidden.
    popup->onContinue = std::move(onContinue);
    popup->onGiveUp = std::move(onGiveUp);
    return popup;
}

void StreakSavePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("thresholdTier", thresholdTier);
    f.Required("currentValue", currentValue);
    f.Optional("continueBtn", continueBtn);
    f.Optional("giveUpBtn", giveUpBtn);
    f.Action("OnContinueBtnClick", &StreakSavePopup::OnContinueBtnClick);
    f.Action("OnGiveUpClick", &StreakSavePopup::OnGiveUpClick);
}

void StreakSavePopup::OnStart() {
    if (continueBtn) continueBtn->SetActive(static_cast<bool>(onContinue));
    if (giveUpBtn) giveUpBtn->SetActive(static_cast<bool>(onGiveUp));
    const auto& prizes = StreakGameSession::Prizes();
    // At or past the top, or without a ladder, the texts stay as authored.
    if (StreakGameSession::CurrentStreak >= static_cast<int>(prizes.size())) return;
    const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold();
    // Without a threshold the row shows 0 and no highlight. The label below takes the rung at
    // CurrentStreak, counted from 0: at 2 it reads prizes[2].
    thresholdTier->SetMoney(threshold ? threshold->Money : 0, threshold && threshold->IsHighlighted);
    thresholdTier->SetCurrent(false, true);
    currentValue->SetText(
        "$" + GameUIManager::CommaFormat(prizes[static_cast<size_t>(StreakGameSession::CurrentStreak)].Money));
}

void StreakSavePopup::OnWillHide() {
    BasePopupExt::OnWillHide();
    onContinue = {};
    onGiveUp = {};
}

void StreakSavePopup::OnContinueBtnClick() {
    // The first click on either button sets the flag; a second one, or the other button during the
    // hiding, returns here.
    if (std::exchange(answered, true)) return;
    // A copy is called, since the callback may itself hide the popup, and OnWillHide would then
    // empty the member while the function still runs.
    const std::function<void()> call = onContinue;
    if (call) call();
    Hide();
}

void StreakSavePopup::OnGiveUpClick() {
    if (std::exchange(answered, true)) return;
    const std::function<void()> call = onGiveUp;
    if (call) call();
    Hide();
}

Ref<StreakContinuePopup> StreakContinuePopup::Show(std::function<void()> onContinue, std::function<void()> onStop) {
    const Ref<StreakContinuePopup> popup = BasePopup::Show<StreakContinuePopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->onContinue = std::move(onContinue);
    popup->onStop = std::move(onStop);
    return popup;
}

void StreakContinuePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("checkpointTier", checkpointTier);
    f.Required("currentTier", currentTier);
    f.Action("OnContinueBtnClick", &StreakContinuePopup::OnContinueBtnClick);
    f.Action("OnStopBtnClick", &StreakContinuePopup::OnStopBtnClick);
}

void StreakContinuePopup::OnStart() {
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    const ZMRStreakConfig* config = ZMRStreakConfig::Ins();
    const std::vector<StreakPrizeData>* found = config ? config->GetPrizes(save->StreakContinueMode) : nullptr;
    // A mode without a ladder gives an empty list, so every step below is out of range and both
    // rows are hidden.
    const std::vector<StreakPrizeData> prizes = found ? *found : std::vector<StreakPrizeData>{};
    const auto show = [&](const Ref<StreakMoneyTierView>& row, int step, bool checkpoint) {
        if (!row) return;
        // A saved checkpoint step of -1, the default, hides that row; with 5 prizes, steps 0 to 4
        // are shown.
        if (step < 0 || step >= static_cast<int>(prizes.size())) {
            row->GetNode().SetActive(false);
            return;
        }
        const StreakPrizeData& prize = prizes[static_cast<size_t>(step)];
        row->GetNode().SetActive(true);
        row->SetMoney(prize.Money, prize.IsHighlighted);
        row->StopScale();
        // The checkpoint row is gold whatever its prize says; the current row only when its rung
        // is highlighted.
        if (checkpoint || prize.IsHighlighted) {
            row->SetGold(false, true);
        } else {
            row->SetCurrent(false, true);
        }
    };
    show(checkpointTier, save->StreakContinueLastCheckpointStep, true);
    show(currentTier, save->StreakContinueCurrentStreak, false);
}

void StreakContinuePopup::OnHide() {
    BasePopupExt::OnHide();
    onContinue = {};
}

void StreakContinuePopup::OnContinueBtnClick() {
    if (std::exchange(answered, true)) return;
    const std::function<void()> call = onContinue;
    if (call) call();
    Hide();
}

void StreakContinuePopup::OnStopBtnClick() {
    if (std::exchange(answered, true)) return;
    const std::function<void()> call = onStop;
    if (call) call();
    Hide();
}

} // namespace ZMR
