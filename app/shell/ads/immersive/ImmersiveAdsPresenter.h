// Carries the ad holder, and fits it, its creatives, its badge and its AdChoices icon to a square.
#pragma once

#include "app/shell/ads/immersive/ImmersiveAdsInfor.h"
#include "platform/ads/immersive/NativeAdHolder.h"

class ImmersiveAdsPresenter : public Component {
public:
    static Ref<ImmersiveAdsPresenter> Current() { return current; }
    static float CalculateAdResizeScale(float contentWidth, float badgeSize);

    bool CanShowImmersiveAds(const ImmersiveAdsInfor& infor) const { return nativeAdHolder && infor.contentAds; }
    void ShowImmersiveAds(const ImmersiveAdsInfor& infor);
    // For when the square has moved.
    void Refit() { ShowImmersiveAds(covered); }
    Ref<Node> CurrentContent() const { return covered.contentAds; }

    bool HasCreative() const;
    Ref<Node> BadgeObject() const { return nativeAdHolder ? nativeAdHolder->adBadgeFrame : nullptr; }
    void ApplySizeForAllCurrentAds(float size);
    // Keeps the newest of each shape.
    void TrimOldCreatives();
    void DeleteCurrentIa();

    void Describe(Fields& f) override;

    Ref<platform::NativeAdHolder> nativeAdHolder;
    Event<> slotApplied;

private:
    void OnCreate() override { current = this; }
    void OnLateUpdate() override;

    std::vector<Node*> Creatives() const;
    void PlaceBadge(Node& badge) const;
    bool PlaceAdChoices(const Node& parent, bool parentIsIcon) const;

    static inline Ref<ImmersiveAdsPresenter> current;

    ImmersiveAdsInfor covered;
    float nextAdChoicesScan = 0;
    Ref<Node> loggedAdRoot;
};
