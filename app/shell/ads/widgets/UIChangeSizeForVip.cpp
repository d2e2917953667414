/*
 * Fits a rectangle and an optional banner background to the player's `Vip` level, listening for
 * changes only while enabled.
 */
#include "app/shell/ads/widgets/UIChangeSizeForVip.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIChangeSizeForVip);

void UIChangeSizeForVip::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("rt", rt);
    f.Optional("bannerBG", bannerBG);
    f.Optional("bannerHeight", bannerHeight);
    f.Optional("changeRtSize", changeRtSize);
}

void UIChangeSizeForVip::CheckVip() {
    // Only level 1 removes the banner's room.
    const bool hasBanner = UserProperty::Vip() != 1;
    if (bannerBG) bannerBG->SetActive(hasBanner);
    // Sets all the offsets: with a height of 120 the lower edge rises by 120, and the other three
    // sides go to 0.
    if (changeRtSize) rt->SetOffsets({0, hasBanner ? bannerHeight : 0}, Vec2(0));
}

void UIChangeSizeForVip::OnEnable() {
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &UIChangeSizeForVip::CheckVip);
}

// Pairs with OnEnable through the same scope and owner, so enabling again does not leave a second
// subscription.
void UIChangeSizeForVip::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}
