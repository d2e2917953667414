// The hub's shop: the day's deals and the boosters, sold for Cash, and Cash itself from the store.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace zelto {
class UITab;
}

namespace Feature::Shop {

// In the order of the shop's tabs.
enum class ShopPage { Deals, Boosters, Cash };

class ShopPopup : public zelto::BasePopup {
public:
    static Ref<ShopPopup> Show(ShopPage page);
    void SetParams(ShopPage page);
    void Describe(Fields& f) override;

private:
    Ref<zelto::UITab> pages;
};

// Opens the shop at its page.
class UIShopButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnClick() { ShopPopup::Show(page); }

    ShopPage page = ShopPage::Deals;
};

} // namespace Feature::Shop
