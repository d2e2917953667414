/*
 * Picks one of two layouts for a part of the screen, by whether its placement shows an immersive
 * ad. SetupUI makes the choice and calls one of two virtual hooks, in which the subclasses move,
 * resize or switch their target. It runs on creation, and again whenever a subclass or a caller
 * asks, so the hooks must bear repeated calls.
 */
#include "app/shell/ads/layout/ObjectImmersiveLayoutController.h"

#include "app/shell/ads/UIInGameAdsPlacement.h"
#include "app/shell/ads/layout/AdsRowLayout.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/GridLayout.h"

REGISTER_CLASS(ObjectImmersivePositionController);
REGISTER_CLASS(ObjectImmersiveRectContrller);
REGISTER_CLASS(ObjectImmersiveGridLayoutController);

void ObjectImmersiveLayoutController::SetupUI() {
    // With `ignoreImmersive` set and a placement that is not a big screen, the ad check is skipped
    // and the layout without ads is used, even if an ad would show.
    const bool minds = !ignoreImmersive || AdsRowLayout::BigScreen(AdsPlacement());
    if (minds && UIInGameAdsPlacement::CheckShowImmersiveAds(AdsPlacement())) return SetupUIWithImmersiveAds();
    SetupUIWithoutImmersiveAds();
}

void ObjectImmersiveLayoutController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("inGameAdsPlacementNames", inGameAdsPlacementNames);
    f.Optional("ignoreImmersive", ignoreImmersive);
}

void ObjectImmersivePositionController::Describe(Fields& f) {
    ObjectImmersiveLayoutController::Describe(f);
    f.Required("localPosWithImmersiveAds", localPosWithImmersiveAds);
    f.Required("localPosWithoutImmersiveAds", localPosWithoutImmersiveAds);
}

// Reads the whole placement and changes only the anchored position, so its other values go back as
// they were.
void ObjectImmersivePositionController::MoveTo(Vec3 position) {
    Placement placement = GetNode().GetPlacement();
    placement.anchoredPosition = position;
    GetNode().SetPlacement(placement);
}

// Changes the stored sizes, so calls add up: two calls with 50 make both layouts 100 taller.
// SetupUI then applies the current one at once.
void ObjectImmersiveRectContrller::AddHeight(float extra) {
    sizeWithImmersiveAds.y += extra;
    sizeWithoutImmersiveAds.y += extra;
    SetupUI();
}

void ObjectImmersiveRectContrller::Describe(Fields& f) {
    ObjectImmersiveLayoutController::Describe(f);
    f.Required("rectTransform", rectTransform);
    f.Required("sizeWithImmersiveAds", sizeWithImmersiveAds);
    f.Required("sizeWithoutImmersiveAds", sizeWithoutImmersiveAds);
}

void ObjectImmersiveGridLayoutController::Describe(Fields& f) {
    ObjectImmersiveLayoutController::Describe(f);
    f.Required("gridLayoutGroup", gridLayoutGroup);
}

// Only the layout component is switched. Nothing here moves the grid's children.
void ObjectImmersiveGridLayoutController::SetupUIWithImmersiveAds() {
    gridLayoutGroup->SetEnabled(false);
}

void ObjectImmersiveGridLayoutController::SetupUIWithoutImmersiveAds() {
    gridLayoutGroup->SetEnabled(true);
}
