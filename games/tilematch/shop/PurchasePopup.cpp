/*
 * Tells a mode's widgets how a purchase goes and shows its outcome in a popup. The relay writes
 * the product or the failure reason into the shared state and then sends a notice by name through
 * the mode's broker; listeners subscribe to those names while they are enabled. The popup takes
 * its texts and flags first, applies them as it shows, and reports a good purchase only as it
 * hides.
 */
#include "games/tilematch/shop/PurchasePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace tilematch::shop {

// Each broker type gets its own static set, made at the first call, so the returned reference
// stays valid for relays and listeners that keep it.
template <class Broker>
const PurchaseNotices& NoticesOn() {
    static const PurchaseNotices notices{
        [](const std::string& scope) { Broker::Notify(scope); },
        [](const std::string& scope, Component* owner, std::function<void()> handler) {
            Broker::Subscribe(scope, owner, std::move(handler));
        },
        [](const std::string& scope, Component* owner) { Broker::Unsubscribe(scope, owner); },
    };
    return notices;
}

// Has to be called before the popup shows: OnShow reads these values once, and a later change is
// not drawn.
void PurchasePopupBase::SetParams(std::string title, std::string mess, bool isSuccess, bool collectAnim) {
    titleString = std::move(title);
    messString = std::move(mess);
    success = isSuccess;
    showCollectAnim = collectAnim;
}

void PurchasePopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("messText", messText);
    f.Optional("okButton", okButton);
}

void PurchasePopupBase::OnStart() {
    if (okButton) okButton->onClick.Add(this, [this] { Hide(); });
}

void PurchasePopupBase::OnShow() {
    BasePopup::OnShow();
    if (titleText) titleText->SetText(titleString);
    if (messText) messText->SetText(messString);
    ShowOutcome(success);
}

void PurchasePopupBase::OnHide() {
    // The close action first: a good purchase lets the flights go before the shop widgets redraw.
    BasePopup::OnHide();
    // The flag from SetParams decides here, not `success`: without it neither the purchase
    // callback nor the flights are set off.
    if (!showCollectAnim) return;
    state.onPurchaseSuccess();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) collecting->NotifyAll();
}

void PurchaseNoticeListener::OnEnable() {
    // The listener is the owner in both calls and both walk the same table, so a disable undoes
    // exactly what the enable subscribed.
    for (const auto& [scope, handler] : follows)
        notices.subscribe(scope, this, [this, handler] { (this->*handler)(); });
}

void PurchaseNoticeListener::OnDisable() {
    for (const auto& [scope, handler] : follows) notices.unsubscribe(scope, this);
}

void PurchaseRelay::OnCreate() {
    // The mode's root outlives its scene: the root of a later visit takes over, or each purchase would be told twice.
    if (state.relay && state.relay.Get() != this) state.relay->DestroyComponent();
    state.relay = Ref<Component>(this);
}

void PurchaseRelay::OnDestroy() {
    // A relay that was replaced finds its successor here and leaves it in place.
    if (state.relay.Get() == this) state.relay = nullptr;
}

void PurchaseRelay::OnPurchaseBegin() {
    // Emptied before the notice, so that listeners don't read the id of the purchase before.
    state.iapIdIsBuying.clear();
    notices.notify("OnPurchaseBegin");
}

void PurchaseRelay::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason reason) {
    // The notice carries only its name, so the reason must be in the state before it goes out.
    state.failure = reason;
    notices.notify("OnPurchaseFailed");
}

void PurchaseRelay::OnPurchaseCompleted(const zelto::Product& product) {
    // The id is stored first for the same reason: a listener can learn from the state alone which
    // product was bought.
    state.iapIdIsBuying = product.definition.storeSpecificId;
    notices.notify("OnPurchaseCompleted");
}

void PurchaseRelay::OnRestorePurchaseBegin() {
    notices.notify("OnRestorePurchaseBegin");
}

void PurchaseRelay::OnRestorePurchaseFailed() {
    notices.notify("OnRestorePurchaseFailed");
}

// The number handed in is not passed on; listeners only learn that the restore succeeded.
void PurchaseRelay::OnRestorePurchaseSuccess(int) {
    notices.notify("OnRestorePurchaseSuccess");
}

} // namespace tilematch::shop

namespace Match3 {

REGISTER_CLASS(PurchaseHandler);
REGISTER_CLASS(PurchasePopup);

const tilematch::shop::PurchaseNotices& PurchaseNoticesOf() {
    return tilematch::shop::NoticesOn<GameBroker>();
}

PurchaseHandler::PurchaseHandler() : PurchaseRelay(state, PurchaseNoticesOf()) {}

std::string PurchaseHandler::GetProductId(const zelto::IAPPackageId& packageId) {
    return tilematch::shop::WeeklyShop::GetProductId(packageId);
}

void PurchasePopup::Describe(Fields& f) {
    PurchasePopupOf::Describe(f);
    f.Optional("xIcon", xIcon);
}

// The icon marks a failure. It is set either way, so a popup shown again does not keep the last
// outcome's look.
void PurchasePopup::ShowOutcome(bool isSuccess) {
    if (xIcon) xIcon->SetActive(!isSuccess);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(PurchaseHandler);
REGISTER_CLASS(PurchasePopup);

const tilematch::shop::PurchaseNotices& PurchaseNoticesOf() {
    return tilematch::shop::NoticesOn<GameBroker>();
}

PurchaseHandler::PurchaseHandler() : PurchaseRelay(state, PurchaseNoticesOf()) {}

void PurchasePopup::Describe(Fields& f) {
    PurchasePopupOf::Describe(f);
    f.Optional("titleLabel", titleLabel);
    f.Optional("failGroup", failGroup);
    f.Optional("successLabel", successLabel);
    f.Optional("failedLabel", failedLabel);
}

// The pair popup swaps the title's sprite as well, and the fail group shows only after a failure.
void PurchasePopup::ShowOutcome(bool isSuccess) {
    if (failGroup) failGroup->SetActive(!isSuccess);
    if (titleLabel) titleLabel->SetSprite(isSuccess ? successLabel : failedLabel);
}

} // namespace Ziriz2
