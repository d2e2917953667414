// The mode's native-ad slots and banner room: the sizes of both slot kinds and of the banner strip, a slot that
// collapses to nothing until its ad is due, and a screen that rises over the banner while one shows.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "framework/ads/config/AdsType.h"
#include "framework/core/singletons/SingletonScriptObject.h"

inline namespace engine {
class LayoutElement;
}

namespace zelto::ads {
class UINativeAds;
}

namespace CoreKavo {

class AdsExtConfig : public zelto::SingletonScriptObject<AdsExtConfig> {
public:
    void Describe(Fields& f) override;
    // (0, 0) for an unknown kind.
    Vec2 GetNativeSize(zelto::ads::NativeAdsType adsType) const;

    float BannerAdsHeight = 160;
    Vec2 MediumNativeAds{910, 820};
    Vec2 SmallNativeAds{966, 310};
    Vec2 LROffset{15, 15};
    Vec2 TDOffset{15, 15};
};

class AdsNativeHandler : public Component {
public:
    enum class Called : uint8_t { WaitCall, OnAwake, OnEnable, OnStart };

    // Sizes the slot, its ad widget and the widget's content from the configuration.
    void Init();
    // Collapsed for a VIP player or below the gating stat; otherwise sized, then the ad a moment later.
    void Show();
    void Hide();

    bool IsUserVip() const;
    Vec2 LROffset() const;
    Vec2 TDOffset() const;
    Vec2 RectSizeDefault() const { return rectSizeDefault; }
    bool IsAdRevealed() const;

    void Describe(Fields& f) override;

    Called Call = Called::WaitCall;
    float DelayShowAds = 0.5f;
    int adsStatId = -1;
    int adsStatValue = 0;
    zelto::ads::NativeAdsType AdsType = zelto::ads::NativeAdsType::MEDIUM;
    std::string contentName = "Content";
    bool overrideOffset = false;
    Vec2 LROffsetOverride{20, 20};
    Vec2 TDOffsetOverride{20, 20};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnNativeAdsUpdated();
    Routine Reveal();

    // The slot's own layout element, when it stands in a layout.
    Ref<LayoutElement> layout;
    Ref<zelto::ads::UINativeAds> mainNativeAds;
    Ref<Node> rectContent;
    Vec2 rectSizeDefault{0};
};

// Keeps a screen's view above the banner strip while a banner shows, and full height while none does.
class ModSizeScreenAdsLite : public Component {
public:
    void ChangeViewRect(bool show);
    void AdsView();
    void NoAdsView();

    void Describe(Fields& f) override;

    // Tools that build such a screen: the whole parent; named "SafeArea" with the safe-area keeper; named
    // "Ads - Banner" along the bottom edge, the banner's height; named "View - Container" above the banner.
    static void StretchFull(Node& rt);
    static void SetupSafeArea(Node& rt);
    static void SetupAdsRect(Node& rt);
    static void SetupViewRect(Node& rt);

    bool isHideAdsBegin = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Node> viewRect;
    Ref<Node> adsRect;
};

} // namespace CoreKavo
