/*
 * Runs one booster button: it binds itself to the booster of its type, shows the stock or an ad
 * offer, and passes clicks and ad rewards on to BoosterManager. Stock changes and locks come back
 * the other way, through the booster's reference to its button, as calls to SetQuantity and
 * SetInteract. A button inside a popup does not bind when enabled; it reads the saved stock once
 * instead. Click and reward handlers are attached on enable and taken off on disable, and the
 * binding to the booster is given up on destroy.
 */
#include "games/screwpuzzle/boosters/BoosterBtn.h"

#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/rules/BoosterRules.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(BoosterBtn);

void BoosterBtn::Describe(Fields& f) {
    HighlightableUI::Describe(f);
    f.Required("boosterType", boosterType);
    f.Required("consumeBtn", consumeBtn);
    f.Required("rewardAdsBtn", rewardAdsBtn);
    f.Required("main", main);
    f.Required("quantityTxt", quantityTxt);
    f.Optional("adsPlacementNameFormat", adsPlacementNameFormat);
    f.Optional("inPopup", inPopup);
    f.Action("OnBtnClicked", &BoosterBtn::OnBtnClicked);
}

// With the default format the result is "hz_rw_booster_" followed by the booster's name. OnStart
// uses it both as the ad placement and as the action.
std::string BoosterBtn::GetAdsText() const {
    return Replace(adsPlacementNameFormat, "@", std::string(BoosterName(boosterType)));
}

// The width found here counts as the full one that Active(true) and OnAdded return to, so it must
// be read before either of them changes the node's size.
void BoosterBtn::OnCreate() {
    EnsureCached();
    layoutElement = GetNode().Get<LayoutElement>();
    defaultWidth = GetNode().SizeDelta().x;
}

// Collapsing works on the button's parts, its width and its children, and leaves the node itself
// active. The height is kept: a button of 120 by 90 becomes 0 by 90, then 120 by 90 again.
void BoosterBtn::Active(bool value) {
    consumeBtn->SetEnabled(value);
    if (const Ref<Image> image = consumeBtn->GetNode().Get<Image>()) image->SetEnabled(value);
    Node& node = GetNode();
    node.SetSizeDelta({value ? defaultWidth : 0, node.SizeDelta().y});
    if (value) BoosterManager::Ins().Init(this, boosterType);
    for (int i = 0; i < node.ChildCount(); ++i) node.Child(i).SetActive(value);
}

// The growth starts from the present width, which is 0 after Active(false). Each step reads the
// height again, so a height changed meanwhile is not overwritten.
void BoosterBtn::OnAdded(std::function<void()> onComplete, Ease ease, float time) {
    if (layoutElement) layoutElement->SetMinSize({0, layoutElement->MinHeight().value_or(0)});
    Tween::Float(this, GetNode().SizeDelta().x, defaultWidth, time,
                 [this](float width) { GetNode().SetSizeDelta({width, GetNode().SizeDelta().y}); })
        .Ease(ease)
        .OnComplete(this, [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void BoosterBtn::OnStart() {
    rewardAdsBtn->adsPlacementName = GetAdsText();
    rewardAdsBtn->action = GetAdsText();
    BuildPulse();
}

// Built once, paused, and then played or rewound by SetWarn. One loop takes 2/3 to grow, four
// turns of 0.05, 2/3 to shrink and 2/3 of rest, 2.2 seconds in all.
void BoosterBtn::BuildPulse() {
    if (warnSeq.IsActive()) return;
    const float third = 2.0f / 3.0f;
    warnSeq = Tween::Sequence(this)
                  .Then(Tween::Scale(main, 1.1f, third))
                  .Then(Tween::LocalRotate(main, Vec3(0, 0, -22.5f), 0.05f))
                  .Then(Tween::LocalRotate(main, Vec3(0, 0, 0), 0.05f))
                  .Then(Tween::LocalRotate(main, Vec3(0, 0, -22.5f), 0.05f))
                  .Then(Tween::LocalRotate(main, Vec3(0, 0, 0), 0.05f))
                  .Then(Tween::Scale(main, 1, third))
                  .ThenWait(third)
                  .Loops(Tween::Forever)
                  .Kept()
                  .Pause();
    // A warning that came before the sequence existed was only noted in the flag, so it starts
    // here.
    if (warning) warnSeq.Play();
}

void BoosterBtn::OnEnable() {
    HighlightableUI::OnEnable();
    const Ref<HZManager> manager = HZManager::Ins();
    // A booster holds a single button, so a popup's button must not bind here: it would take the
    // place of the one in the row.
    if (!inPopup) {
        BoosterManager::Ins().Init(this, boosterType);
        SetWarn(false);
        main->SetLocalScale(0.0f);
        Tween::Scale(main, 1, 0.5f);
    } else if (manager && manager->State() != GameState::MENU) {
        SetQuantity(BoosterManager::Ins().QuantityLeft(boosterType));
    }
    // Removing first keeps repeated enabling from stacking handlers, which would make one click
    // count several times.
    consumeBtn->onClick.Remove(this);
    consumeBtn->onClick.Add(this, &BoosterBtn::OnBtnClicked);
    rewardAdsBtn->onAdsRewarded.Remove(this);
    rewardAdsBtn->onAdsRewarded.Add(this, &BoosterBtn::OnAdsRewarded);
}

void BoosterBtn::OnDisable() {
    HighlightableUI::OnDisable();
    consumeBtn->onClick.Remove(this);
    rewardAdsBtn->onAdsRewarded.Remove(this);
}

void BoosterBtn::OnDestroy() {
    // The pulse loops forever and so never ends by itself.
    if (warnSeq.IsActive()) warnSeq.Kill();
    if (Booster* booster = BoosterManager::Ins().GetBooster(boosterType)) booster->UnbindBtn(this);
}

// In the row, 3 shows "3" on the badge with the consume button, while 0 hides both and shows the
// ad button. In a popup 0 is still written as "0" and no ad is offered.
void BoosterBtn::SetQuantity(int quantity) {
    const bool offerAd = !inPopup && quantity < 1;
    quantityTxt->SetText(offerAd ? "" : fmt::format("{}", quantity));
    if (Node* badge = quantityTxt->GetNode().Parent()) badge->SetActive(!offerAd);
    consumeBtn->GetNode().SetActive(!offerAd);
    rewardAdsBtn->GetNode().SetActive(offerAd);
}

// The flag is set even without a sequence, for BuildPulse to pick up. Rewinding, unlike a mere
// pause, does not leave the icon tilted or enlarged.
void BoosterBtn::SetWarn(bool value) {
    warning = value;
    if (!warnSeq.IsActive()) return;
    if (value) {
        warnSeq.Play();
    } else {
        warnSeq.Rewind();
    }
}

// Both buttons are set, not just the visible one, because the stock can change during a lock and
// swap them.
void BoosterBtn::SetInteract(bool value) {
    consumeBtn->SetInteractable(value);
    if (const Ref<Button> adButton = rewardAdsBtn->button) adButton->SetInteractable(value);
}

void BoosterBtn::OnBtnClicked() {
    // While the board is dimmed only the lifted button answers, and no other while something else is lifted.
    const bool expected = HighlightCanvas::IsOn() ? !IsAtHome() : IsAtHome();
    if (!expected) return;
    BoosterManager::Ins().OnClicked(boosterType);
}

void BoosterBtn::OnAdsRewarded() {
    // The type is copied so that the delayed call does not touch this button, which may be
    // destroyed by then. The unit is added at once and stays in stock even if the click is
    // dropped.
    const BoosterType type = boosterType;
    BoosterManager::Ins().IncreaseQty(type);
    // The click follows a frame later, with the unit just gained; the stage may have ended meanwhile.
    Tool::Ins()->CooldownByTick(1, [type] {
        const Ref<HZManager> manager = HZManager::Ins();
        if (!manager || manager->State() != GameState::PLAYING) return;
        BoosterManager::Ins().OnIncreaseQtyByRewardAds(type);
    });
}

} // namespace HZ
