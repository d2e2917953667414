// Parts of a screen that have one layout beside an immersive square, and another without it.
#pragma once

#include "app/shell/ads/AdsManager.h"

inline namespace engine {
class GridLayout;
}

class ObjectImmersiveLayoutController : public Component {
public:
    ImmersiveAdsPlacementName AdsPlacement() const { return inGameAdsPlacementNames; }
    void SetupUI();

    void Describe(Fields& f) override;

protected:
    void OnCreate() override { SetupUI(); }
    virtual void SetupUIWithImmersiveAds() {}
    virtual void SetupUIWithoutImmersiveAds() {}

private:
    ImmersiveAdsPlacementName inGameAdsPlacementNames = ImmersiveAdsPlacementName::None;
    // Makes room only for a large square: one in the ad row is out of the way.
    bool ignoreImmersive = false;
};

class ObjectImmersivePositionController : public ObjectImmersiveLayoutController {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { SetupUI(); }
    void SetupUIWithImmersiveAds() override { MoveTo(localPosWithImmersiveAds); }
    void SetupUIWithoutImmersiveAds() override { MoveTo(localPosWithoutImmersiveAds); }
    void MoveTo(Vec3 position);

    Vec3 localPosWithImmersiveAds{0};
    Vec3 localPosWithoutImmersiveAds{0};
};

class ObjectImmersiveRectContrller : public ObjectImmersiveLayoutController {
public:
    // To both layouts.
    void AddHeight(float extra);

    void Describe(Fields& f) override;

private:
    void SetupUIWithImmersiveAds() override { rectTransform->SetSize(sizeWithImmersiveAds); }
    void SetupUIWithoutImmersiveAds() override { rectTransform->SetSize(sizeWithoutImmersiveAds); }

    Ref<Node> rectTransform;
    Vec2 sizeWithImmersiveAds{0};
    Vec2 sizeWithoutImmersiveAds{0};
};

class ObjectImmersiveGridLayoutController : public ObjectImmersiveLayoutController {
public:
    void Describe(Fields& f) override;

private:
    void SetupUIWithImmersiveAds() override;
    void SetupUIWithoutImmersiveAds() override;

    Ref<GridLayout> gridLayoutGroup;
};

// The base of those that lay out cases.
class ObecjtimmersiveCaseLayoutController : public ObjectImmersiveLayoutController {};
