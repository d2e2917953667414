/*
 * Lays out the triple mode's tray and opens its extra slots. BoxManager reads the slot counts once
 * on creation, and its Init clones the missing slots, locks the ad slots and scales the tray to
 * the width that BasketSetEdge measures. A press on a locked slot's ad button pauses the game; a
 * reward resumes it and travels up from the slot to its BoxManager, which unlocks the first locked
 * slot and announces the change.
 */
#include "games/tilematch/pile/Tray.h"

#include "engine/content/Fields.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/ads/Ads.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/GameEventController.h"
#include "games/tilematch/rules/Tray.h"
#include "games/tilematch/widgets/RewardAdsButton.h"

namespace Match3 {

REGISTER_CLASS(SlotController);
REGISTER_CLASS(BoxManager);
REGISTER_CLASS(BasketSetEdge);

void SlotController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("line", line);
    f.Optional("adsButton", adsButton);
    f.Optional("unlockParticle", unlockParticle);
    f.Optional("slotContainer", slotContainer);
}

void SlotController::Init(bool isAds, bool isFirstSlot) {
    if (line) line->SetActive(!isFirstSlot);
    if (adsButton) adsButton->SetActive(isAds && zelto::ads::Ads::IsAdsEnabled(zelto::ads::AdsType::REWARDED));
    // Locked even when no ad can play and the button stays hidden.
    isUnlock = !isAds;
}

void SlotController::Unlock() {
    isUnlock = true;
    if (adsButton) adsButton->SetActive(false);
    if (unlockParticle) {
        if (const Ref<Particles> particles = unlockParticle->Get<Particles>()) particles->Play();
    }
}

void SlotController::UnlockASlot() {
    // The nearest BoxManager above the slot answers; with none, nothing happens.
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const Ref<BoxManager> tray = node->Get<BoxManager>()) return tray->OnUnlockSlot();
    }
}

void SlotController::Bounce() {
    if (!slotContainer) return;
    // A bounce still running is stopped and the container put back at 0, so quick repeats neither
    // add up nor start in mid-air.
    Tween::Kill(slotContainer);
    slotContainer->SetLocalPosition(Vec3(0));
    Tween::LocalMoveY(slotContainer, 4, 0.2f)
        .Ease(Ease::OutQuad)
        .Then(Tween::LocalMoveY(slotContainer, 0, 0.35f).Ease(Ease::OutBounce));
}

void SlotController::OnStart() {
    const Ref<RewardAdsButton> button = RewardButton();
    if (!button) return;
    button->onAdsRewarded.Add(this, &SlotController::OnAdsRewarded);
    button->onAdsCanceled.Add(this, &SlotController::OnAdsCanceled);
    button->adsPlacementName = button->action = "velmire_match_extra_slot";
}

Ref<RewardAdsButton> SlotController::RewardButton() const {
    return adsButton ? adsButton->Get<RewardAdsButton>() : nullptr;
}

void SlotController::OnAdsButtonClick() {
    const Ref<RewardAdsButton> button = RewardButton();
    // Checked before the pause, because without a button press no reward or cancel would come to
    // resume the game.
    if (isUnlock || !button) return;
    // The button ends every press in a reward or a cancel, and either resumes the level.
    GameBroker::PauseGame();
    button->OnButtonClicked();
}

void SlotController::OnAdsRewarded() {
    GameBroker::ResumeGame();
    UnlockASlot();
}

void SlotController::OnAdsCanceled() {
    GameBroker::ResumeGame();
}

void BoxManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("boxFrame", boxFrame);
}

void BoxManager::OnCreate() {
    // Kept from the scene so that Init stretches the original width each time, not the result of
    // the level before.
    if (boxFrame) baseBoxFrameScaleX = boxFrame->LocalScale().x;
    const TraySlots remote = ParseTraySlots(RemoteConfigManager::GetString("slot_mahjong_default", "7-1"));
    totalAmount = remote.totalAmount;
    adsSlotAmount = remote.adsSlotAmount;
    // The first slot in the scene, even an inactive one, is the model for the others.
    if (const Ref<SlotController> first = GetNode().GetInChildren<SlotController>(Search::IncludeInactive)) {
        slots.push_back(first);
    }
}

void BoxManager::Init() {
    if (slots.empty()) return;
    // Clones stay from level to level, so later entries make only what is still lacking.
    while (static_cast<int>(slots.size()) < totalAmount) {
        slots.push_back(Clone(slots.front(), slots.front()->GetNode().Parent()));
    }
    // With 8 in total and 1 ad slot, indices 0 to 6 are open and 7 is locked. Recounting here also
    // takes back the slots unlocked in the last level.
    slotAmount = totalAmount - adsSlotAmount;
    // Four open slots stay four, but any smaller count becomes three.
    if (slotAmount < 4) slotAmount = 3;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        Node& slot = slots[static_cast<size_t>(i)]->GetNode();
        if (i >= totalAmount) {
            slot.SetActive(false);
            continue;
        }
        slot.SetActive(true);
        slot.SetLocalPosition({SlotX(i, totalAmount), 0, 0});
        slots[static_cast<size_t>(i)]->Init(i >= slotAmount, i == 0);
    }
    const float scale = TrayScale(BasketSetEdge::GetBasketWidth(), totalAmount);
    GetNode().SetLocalScale(Vec3(scale));
    if (boxFrame) {
        const Vec3 frame = boxFrame->LocalScale();
        boxFrame->SetLocalScale({baseBoxFrameScaleX * FrameStretch(totalAmount), frame.y, frame.z});
    }
}

Vec3 BoxManager::GetSlotPos(int index) const {
    if (slots.empty()) return GetNode().Position();
    const int last = static_cast<int>(slots.size()) - 1;
    // The clamp also turns a negative index into the first slot.
    return slots[static_cast<size_t>(std::clamp(index, 0, last))]->GetNode().Position();
}

Ref<SlotController> BoxManager::GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) return {};
    return slots[static_cast<size_t>(index)];
}

void BoxManager::OnUnlockSlot() {
    for (const Ref<SlotController>& slot : slots) {
        if (slot->GetNode().IsActiveSelf() && !slot->isUnlock) {
            slot->Unlock();
            // Raised before the event, so that listeners reading SlotAmount see the new count.
            // With no locked slot left, neither happens.
            ++slotAmount;
            GameEventController::OnMahjongBoxChanged();
            return;
        }
    }
}

void BasketSetEdge::OnStart() {
    instance = Get<BasketSetEdge>();
    AlignWalls();
}

// Until a basket has started this gives 1, so BoxManager's Init must run after that start to fit
// the tray to the real walls.
float BasketSetEdge::GetBasketWidth() {
    if (!instance || !instance->leftEdge || !instance->rightEdge) return 1;
    return instance->rightEdge->Position().x - instance->leftEdge->Position().x;
}

} // namespace Match3
