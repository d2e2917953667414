/*
 * Opens the shop popup on a chosen page, and binds the button that does so with its own page.
 */
#include "app/features/shop/ShopPopup.h"

#include "engine/scene/SceneFields.h"
#include "framework/ui/tabs/UITab.h"

namespace Feature::Shop {

REGISTER_CLASS(ShopPopup);
REGISTER_CLASS(UIShopButton);

Ref<ShopPopup> ShopPopup::Show(ShopPage page) {
    return ShowWithParamsAndMethod<ShopPopup>("Shop", zelto::PopupShowMethod::NO_QUEUE, page);
}

void ShopPopup::SetParams(ShopPage page) {
    // The enum's value is used as the tab's index, so Boosters focuses tab 1; reordering either
    // side alone would open the wrong page.
    pages->FocusTab(static_cast<int>(page));
}

void ShopPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("pages", pages);
}

void UIShopButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("page", page);
    f.Action("OnClick", &UIShopButton::OnClick);
}

} // namespace Feature::Shop
