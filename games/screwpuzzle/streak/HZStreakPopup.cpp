#include "games/screwpuzzle/streak/HZStreakPopup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(HZStreakPopup);

using Feature::Streak::StreakMoneyTierView;

namespace {

int Narrow(int64_t cash) {
    return static_cast<int>(std::clamp<int64_t>(cash, INT32_MIN, INT32_MAX));
}

} // namespace

void HZStreakPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("playBtn", playBtn);
    f.Optional("continueBtn", continueBtn);
    f.Action("OnPlayBtnClicked", &HZStreakPopup::OnPlayBtnClicked);
}

void HZStreakPopup::OnShow() {
    StreakPopup::OnShow();
    const Ref<HZManager> manager = HZManager::Ins();
    winStreak = manager ? &manager->GameplayManager()->GetWinStreak() : nullptr;
    started = false;
    for (const Ref<Button>& button : {playBtn, continueBtn}) {
        if (!button) continue;
        button->GetNode().SetLocalScale(0.0f);
        button->SetInteractable(true);
    }
    SetCurrentMoneyText(winStreak ? winStreak->GetCash(-1) : 0);
    if (showIntroSequence) SoundManager::PlaySound("hz-ladder-show");
}

void HZStreakPopup::SetCurrentMoneyText(int64_t value) {
    if (currentMoneyText) currentMoneyText->SetText(ToCommaCash(value));
}

void HZStreakPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    if (!winStreak) return;
    const std::vector<WinStreakStep>& rungs = winStreak->Steps().Steps();
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    if (rungs.size() != tierViews.size()) RebuildTierViews(static_cast<int>(rungs.size()), tierContainer);
    const bool isIntro = !isCompleteTier && !isFailTier;
    const int mid = isIntro ? winStreak->MidStep() : winStreak->MidStep() - 1;
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        row->SetMoney(Narrow(rungs[static_cast<size_t>(i)].Cash), rungs[static_cast<size_t>(i)].IsCheckpoint);
        if (isIntro && showAllIdle) {
            row->SetIdle(true);
            continue;
        }
        row->UpdateCustomSprites();
        if (i < mid) {
            row->SetClaimed(false);
        } else if (i == mid) {
            currentTier = row;
            if (showCurrent) row->SetCurrent(true, false);
        } else {
            row->SetIdle(false);
        }
    }
}

Routine HZStreakPopup::PlayTierIntroOnce() {
    co_await Seconds(0.5f);
    if (!isCompleteTier && !isFailTier && playBtn) PopIn(*playBtn);
}

Routine HZStreakPopup::PlayCompleteTier() {
    if (!winStreak) co_return;
    const int m = winStreak->MidStep();
    const bool atTop = m >= static_cast<int>(tierViews.size());
    onAutoClaimThreshold = {this, [this, atTop] {
                                const int64_t prize = winStreak ? winStreak->GetCash(-1) : 0;
                                Tween::Delay(this, 5, [this, prize, atTop] {
                                    CongratulationPopup::Show(prize, atTop);
                                    Hide();
                                });
                            }};
    if (m < 1 || m > static_cast<int>(tierViews.size())) co_return;
    SetCurrentMoneyText(m >= 2 ? winStreak->GetCash(m - 1) : 0);
    SoundManager::PlaySound("hz-clap");
    UIEventManager::OnReachWinStreakStep(winStreak->PlayModeId(), m);
    for (int i = 0; i < m - 1; ++i) tierViews[static_cast<size_t>(i)]->SetClaimed(true);
    currentTier = tierViews[static_cast<size_t>(m - 1)];
    currentTier->SetIdle(true);
    if (!atTop) {
        if (continueBtn) PopIn(*continueBtn);
        co_await Seconds(tierShowInterval);
        currentTier->SetCurrent(false, true);
        co_await Tween::Scale(currentTier, 1.2f, 0.15f).Ease(Ease::OutBack).Then(Tween::Scale(currentTier, 1, 0.15f));
        co_await Seconds(0.15f);
        currentTier->SetClaimed(false);
        co_await Seconds(0.15f);
        tierViews[static_cast<size_t>(m)]->SetCurrent(true, false);
        SetCurrentMoneyText(winStreak->GetCash(m));
        currentTier = tierViews[static_cast<size_t>(m)];
        co_await Seconds(autoProgressDelay);
        winStreak->OnPopupShowAnimFinished();
        co_return;
    }
    onAutoClaimThreshold();
    co_await Seconds(tierShowInterval);
    currentTier->SetCurrent(false, true);
    co_await Tween::Scale(currentTier, 1.2f, 0.15f).Ease(Ease::OutBack).Then(Tween::Scale(currentTier, 1, 0.15f));
    currentTier->SetClaimed(false);
    co_await Seconds(0.15f);
    SetCurrentMoneyText(winStreak->GetCash(m));
    co_await Seconds(autoProgressDelay);
}

Routine HZStreakPopup::PlayFailTier() {
    if (!winStreak) co_return;
    onAutoClaimThreshold = {this, [this] {
                                const int64_t prize = winStreak ? winStreak->GetCash(-1) : 0;
                                const bool top = winStreak && winStreak->MidStep() == winStreak->Steps().Count();
                                if (prize < 1) {
                                    LosePopup::Show([] {
                                        if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
                                    });
                                } else {
                                    CongratulationPopup::Show(prize, top);
                                }
                                Hide();
                            }};
    const int m = winStreak->MidStep();
    const int count = static_cast<int>(tierViews.size());
    currentTier = m >= 1 && m <= count ? tierViews[static_cast<size_t>(m - 1)] : Ref<StreakMoneyTierView>();
    for (int i = 0; i < count && i < m; ++i) tierViews[static_cast<size_t>(i)]->SetClaimed(true);
    if (currentTier) {
        currentTier->SetCurrent(false, false);
        co_await Seconds(0.6f);
        SetCurrentMoneyText(winStreak->GetCash(-1));
    }
    co_await Seconds(2 + autoProgressDelay);
    onAutoClaimThreshold();
}

void HZStreakPopup::OnPlayBtnClicked() {
    if (std::exchange(started, true)) return;
    for (const Ref<Button>& button : {playBtn, continueBtn}) {
        if (button) button->SetInteractable(false);
    }
    onHide = {App, [] {
                  if (const Ref<HZManager> manager = HZManager::Ins()) manager->GameplayManager()->LoadLevel();
              }};
    StopRoutines(this);
    Hide();
}

} // namespace HZ
