#include "games/blockpuzzle/ladder/StreakViewController.h"

#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"

namespace tevrinquass {

REGISTER_CLASS(StreakViewController);

void StreakViewController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("moneyTier", moneyTier);
    f.Optional("inGamePoint", inGamePoint);
}

void StreakViewController::OnCreate() {
    if (instance && instance.Get() != this) instance->GetNode().Destroy();
    instance = this;
    // Hidden until a ladder run's gameplay screen shows it: the menu's cash pill stands where it would.
    moneyTier->GetNode().SetActive(false);
    moneyTier->SetAlpha(0);
}

void StreakViewController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool StreakViewController::UpdateCurrentTierUI(bool useCurrentStep) {
    this->useCurrentStep = useCurrentStep;
    const MilestoneData* rung =
        useCurrentStep ? StreakProperty::GetCurrentMilestonData() : StreakProperty::GetPrevMilestonData();
    if (!rung) return false;
    moneyTier->SetMoney(rung->Money, rung->IsAnchorPoint);
    moneyTier->UpdateCustomSprites();
    moneyTier->SetCurrent(false, true);
    return true;
}

void StreakViewController::DoCompleteStreakTierAnimation(const Action& onComplete) {
    moneyTier->SetClaimed(true);
    if (onComplete) onComplete();
}

void StreakViewController::DoFailStreakTierAnimation(const Action& onComplete) {
    moneyTier->SetFail(true);
    if (onComplete) onComplete();
}

void StreakViewController::HideMoneyTier() {
    shown = false;
    moneyTier->DOFade(0, 1);
}

void StreakViewController::ShowMoneyTier() {
    shown = true;
    moneyTier->DOFade(1, 1);
}

void StreakViewController::EnableMoneyTier() {
    shown = true;
    const bool waking = !moneyTier->GetNode().IsActiveSelf();
    moneyTier->GetNode().SetActive(true);
    // The row sets its own idle look when it first wakes: the rung goes on it again after that.
    if (waking) UpdateCurrentTierUI(useCurrentStep);
    moneyTier->SetAlpha(1);
}

void StreakViewController::SetMoneyTierPosition(Vec3 position) {
    moneyTier->GetNode().SetPosition(position);
}

void StreakViewController::ResetMoneyTierPosition() {
    if (inGamePoint) moneyTier->GetNode().SetPosition(inGamePoint->Position());
}

} // namespace tevrinquass
