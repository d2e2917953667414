/*
 * Shows the season pass popup with either the premium offer or what replaces it, and binds the
 * menu button that opens it. The popup reads the paid state from UserArena when it is created and
 * again on each notification, so a purchase made while it is open swaps the two nodes.
 */
#include "app/features/pass/SeasonPassPopup.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/arena/UserArena.h"

namespace Feature::Pass {

REGISTER_CLASS(SeasonPassPopup);
REGISTER_CLASS(UISeasonPassButton);

Ref<SeasonPassPopup> SeasonPassPopup::Show() {
    return BasePopup::Show<SeasonPassPopup>("SeasonPassPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void SeasonPassPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("premiumOffer", premiumOffer);
    f.Required("premiumOwned", premiumOwned);
}

void SeasonPassPopup::OnCreate() {
    BasePopup::OnCreate();
    zelto::UserArena::Ins()->Subscribe(this);
    // The subscription only reports later notifications, so the first state is drawn here.
    ShowPremium();
}

void SeasonPassPopup::ShowPremium() {
    const bool paid = zelto::UserArena::Ins()->PaidPremium();
    premiumOffer->SetActive(!paid);
    premiumOwned->SetActive(paid);
}

void UISeasonPassButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnClick", &UISeasonPassButton::OnClick);
}

} // namespace Feature::Pass
