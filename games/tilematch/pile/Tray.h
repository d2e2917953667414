// The tray's nodes and the pile's walls. The rules of the tray are rules/Tray.h; here the slots are laid out, scaled
// to the basket and unlocked, and the walls stand where their reference points say.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/tilematch/pile/BasketWalls.h"

namespace Match3 {

class BoxManager;
class RewardAdsButton;

// One slot of the tray.
class SlotController : public Component {
public:
    void Describe(Fields& f) override;

    // The separator shows on every slot but the first; an ad slot shows its ad button while rewarded ads can play.
    void Init(bool isAds, bool isFirstSlot);
    void Unlock();
    // Asks the tray that holds this slot for one more playable slot.
    void UnlockASlot();
    void Bounce();
    // The extra slot's rewarded ad: play pauses while it shows; a reward opens the slot for this level.
    void OnAdsButtonClick();
    void OnAdsRewarded();
    void OnAdsCanceled();

    bool isUnlock = false;
    Ref<Node> line;
    Ref<Node> adsButton;
    Ref<Node> unlockParticle;

private:
    void OnStart() override;
    // The ad button's own component, through which the extra slot's ad runs.
    Ref<RewardAdsButton> RewardButton() const;

    Ref<Node> slotContainer;
};

class BoxManager : public Component {
public:
    void Describe(Fields& f) override;

    // At each level entry: the slots of "slot_mahjong_default", laid 1.5 apart and scaled to the basket's width.
    void Init();
    // Of the slot min(index, last); the tray's own position when it has no slot.
    Vec3 GetSlotPos(int index) const;
    // Null outside the slots.
    Ref<SlotController> GetSlot(int index) const;
    // The first active slot still locked opens for this level, and the tray changes.
    void OnUnlockSlot();
    int SlotAmount() const { return slotAmount; }
    int TotalAmount() const { return totalAmount; }

    Ref<Node> boxFrame;

private:
    void OnCreate() override;

    std::vector<Ref<SlotController>> slots;
    int slotAmount = 7;
    int totalAmount = 8;
    int adsSlotAmount = 1;
    float baseBoxFrameScaleX = 1;
};

// The pile's walls, set at start where their reference points stand.
class BasketSetEdge : public tilematch::BasketWalls {
public:
    // The world distance from the left wall to the right; 1 without walls in the scene.
    static float GetBasketWidth();
    // The last one started; empty without walls in the scene.
    static Ref<BasketSetEdge> Ins() { return instance; }

private:
    void OnStart() override;

    static inline Ref<BasketSetEdge> instance;
};

} // namespace Match3
