/*
 * Draws one store package into whichever parts the node has and passes clicks on to the purchase
 * code. SetData, which OnStart calls for a fixed package, stores the package; Subscribe then
 * registers for the scope of its DetailId in UserStore, but only once IAPManager is initialized.
 * From there each notification reaches OnNotify, which hides the node or runs UpdateUI. A
 * promotion has a second path: a TickInterval on the node calls OnPromotionTick, which redraws
 * once when the promotion ends.
 */
#include "framework/store/widgets/UIIAPPackage.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/timing/TickInterval.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/purchases/IAPPackageProcess.h"
#include "framework/store/widgets/OptionalParts.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

using namespace OptionalParts;

namespace {

void ShowPrice(const Ref<Label>& label, const Product* product) {
    if (!product) return;
    Show(label, true);
    SetText(label, product->metadata.localizedPriceString);
}

} // namespace

REGISTER_CLASS(UIIAPPackage);

void UIIAPPackage::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("packageId", packageId);
    f.Optional("icon", icon);
    f.Optional("purchaseButton", purchaseButton);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("priceText", priceText);
    f.Optional("oldPriceText", oldPriceText);
    f.Optional("rewards", rewards);
    f.Optional("quantityText", quantityText);
    f.Optional("quantityParamName", quantityParamName);
    f.Optional("promotionNode", promotionNode);
    f.Optional("promotionIcon", promotionIcon);
    f.Optional("promotionTime", promotionTime);
    f.Optional("promotionDescriptionText", promotionDescriptionText);
    f.Optional("saleOffNode", saleOffNode);
    f.Optional("saleOffText", saleOffText);
    f.Optional("decorNode", decorNode);
    f.Optional("decorBackground", decorBackground);
    f.Optional("decorText", decorText);
    f.Optional("freeNode", freeNode);
    f.Optional("freeNotifyNode", freeNotifyNode);
    f.Optional("outStockNode", outStockNode);
    f.Optional("x2Node", x2Node);
    f.Optional("hideWhenUnavailable", hideWhenUnavailable);
    f.Optional("hideWhenOutStock", hideWhenOutStock);
    f.Optional("onPerformPurchase", onPerformPurchase);
}

void UIIAPPackage::OnStart() {
    if (purchaseButton) purchaseButton->onClick.Add(this, &UIIAPPackage::OnPurchaseClicked);
    if (packageId != NoId) SetData(UserStore::Ins()->Find(packageId));
}

void UIIAPPackage::OnEnable() {
    IAPManager& manager = *IAPManager::Ins();
    if (!manager.Initialized()) {
        // OnEnable can run several times before the manager is ready; removing first keeps a
        // single entry, so Subscribe is called once.
        manager.onInitialized.Remove(this, &UIIAPPackage::Subscribe);
        manager.onInitialized.Add(this, &UIIAPPackage::Subscribe);
    } else if (packageId == NoId) {
        // Makes up for the Unsubscribe in OnDisable. A fixed package keeps its subscription there,
        // so it needs none here.
        Subscribe();
    }
}

void UIIAPPackage::OnDisable() {
    // One with a fixed package goes on listening, so that it can show itself again.
    if (packageId == NoId) Unsubscribe();
}

void UIIAPPackage::SetData(const std::shared_ptr<zelto::InStorePackage>& shown) {
    // Has to come before the assignment: Unsubscribe does nothing without a package, so after
    // SetData(nullptr) the old subscription would remain and OnNotify would dereference null.
    Unsubscribe();
    package = shown;
    UpdatePromotion();
    if (IAPManager::Ins()->Initialized()) Subscribe();
}

std::shared_ptr<InStorePackageGroup> UIIAPPackage::Group() const {
    return package ? package->Group() : nullptr;
}

void UIIAPPackage::SetRewardId(int rewardId) {
    if (package) package->SetRewardId(rewardId);
}

void UIIAPPackage::Subscribe() {
    if (package) UserStore::Ins()->Subscribe(this, {std::to_string(package->DetailId())});
}

void UIIAPPackage::Unsubscribe() {
    if (!package) return;
    if (const Ref<UserStore> store = UserStore::Ins()) store->Unsubscribe(this);
}

void UIIAPPackage::OnNotify(IObservable&, const Scopes&) {
    // Relies on a package being held, which Subscribe ensures by registering only with one. With
    // the default flags a sold-out package that is still Available stays in sight, and an
    // unavailable one is hidden.
    const bool isHidden = (hideWhenUnavailable && !package->Available()) || (hideWhenOutStock && package->OutStock());
    SetActive(!isHidden);
    if (!isHidden) UpdateUI();
}

void UIIAPPackage::UpdateUI() {
    ShowContents();
    // A free package stops here: the steps below would look up its price and switch its free nodes
    // off again.
    if (package->Detail()->free) return ShowAsFree();
    ShowPrices();
    ShowMarkers();
    ShowPromotion();
}

void UIIAPPackage::ShowContents() {
    const IAPPackage& detail = *package->Detail();
    const bool isPromoted = !detail.free && package->InPromotion();
    // Even none: a widget that a list hands to another package must not keep the icon of the one before.
    if (icon) icon->SetSprite(detail.icon);
    SetTerm(titleText, isPromoted ? detail.promotionTitle : detail.displayName);
    SetTerm(descriptionText, isPromoted ? detail.promotionDescription : detail.description);
    if (rewards) rewards->SetData(package->RewardDetail());
    Show(outStockNode, package->OutStock());
    // A label with a term gets the number as the parameter named by quantityParamName, so the term
    // can place it within a sentence; a label without one shows the bare number, such as "5".
    if (quantityText && !quantityText->Term().empty()) {
        quantityText->SetParameter(quantityParamName, package->Quantity());
    } else {
        SetText(quantityText, std::to_string(package->Quantity()));
    }
}

void UIIAPPackage::ShowAsFree() {
    // A free package left in sight once taken (hideWhenUnavailable off) must not be handed out again.
    if (purchaseButton) purchaseButton->SetInteractable(package->Available());
    Show(freeNode, true);
    Show(freeNotifyNode, package->Available());
    for (const NodeRef& part : std::initializer_list<NodeRef>{decorNode, saleOffNode, priceText, oldPriceText}) {
        Show(part, false);
    }
}

void UIIAPPackage::ShowPrices() {
    const IAPManager& manager = *IAPManager::Ins();
    const Product* onSale = manager.GetProduct(package->AvailableProductId());
    if (purchaseButton) purchaseButton->SetInteractable(onSale != nullptr);
    ShowPrice(priceText, onSale);
    if (package->InPromotion()) ShowPrice(oldPriceText, manager.GetProduct(package->OriginProductId()));
}

void UIIAPPackage::ShowMarkers() {
    const IAPPackage& detail = *package->Detail();
    Show(x2Node, package->PaysDouble());
    // Undoes ShowAsFree when a reused widget passes from a free package to a paid one.
    Show(freeNode, false);
    Show(freeNotifyNode, false);
    Show(decorNode, !detail.decorContent.empty());
    SetSprite(decorBackground, detail.decorBackground);
    SetTerm(decorText, detail.decorContent);
    // The text counts as part of saleOffNode, so without the node it isn't touched. With it, a
    // saleOff of 30 shows "30%" and 0 hides both.
    if (!saleOffNode) return;
    Show(saleOffNode, detail.saleOff > 0);
    Show(saleOffText, detail.saleOff > 0);
    SetText(saleOffText, fmt::format("{}%", detail.saleOff));
}

void UIIAPPackage::ShowPromotion() {
    const bool isPromoted = package->InPromotion();
    for (const NodeRef& part :
         std::initializer_list<NodeRef>{promotionNode, promotionTime, promotionIcon, promotionDescriptionText}) {
        Show(part, isPromoted);
    }
    if (!isPromoted) return;
    if (promotionTime) promotionTime->StartWithDuration(static_cast<float>(package->PromotionLastSeconds()));
    if (promotionIcon) promotionIcon->SetSprite(package->Detail()->promotionIcon);
    SetTerm(promotionDescriptionText, package->Detail()->promotionDescription);
}

void UIIAPPackage::UpdatePromotion() {
    const bool isPromoted = package && package->InPromotion();
    // The ticker is added only for a running promotion. Otherwise an existing one is looked up
    // just to be switched off, and a node that never had one stays without.
    const Ref<TickInterval> watch = isPromoted ? GetNode().GetOrAdd<TickInterval>() : Get<TickInterval>();
    if (!watch) return;
    // UpdatePromotion runs on each SetData and again when a promotion ends, so the old handler
    // goes first; a second one would make OnPromotionTick run twice per tick.
    watch->onTick.Remove(this);
    watch->onTick.Add(this, &UIIAPPackage::OnPromotionTick);
    watch->SetEnabled(isPromoted);
}

void UIIAPPackage::OnPromotionTick() {
    if (package->InPromotion()) return;
    UpdatePromotion();
    if (IAPManager::Ins()->Initialized()) UpdateUI();
}

void UIIAPPackage::OnPurchaseClicked() {
    if (!package) return;
    if (!package->Detail()->free) {
        IAPManager::Ins()->DoPurchase(package);
    } else if (package->Available()) {
        // Taken or sold out, a free package pays nothing more, however often it is clicked.
        IAPPackageProcess::ConsumePackage(package->OriginProductId(), package);
    }
    // Tells that the button was clicked with a package, not that anything was bought: it also
    // fires for a free package that was no longer available.
    onPerformPurchase(*this);
}

} // namespace zelto
