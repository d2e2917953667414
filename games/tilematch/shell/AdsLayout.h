// The matching modes' screens beside the banner: the backdrop behind it, the room kept for it at the foot of a screen
// for a player who sees ads, and a popup's native ad that steps aside while a second popup covers it.
#pragma once

#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

namespace zelto {
class SafeArea;
}

namespace tilematch::shell {

// The mode configuration's banner height.
float BannerAdsSize(const ShellMode& mode);

// A backdrop that is there exactly while a banner shows.
class AdsBanner : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void FollowBanner();

    Ref<zelto::SafeArea> safeArea;
};

// Keeps `rt` clear of the banner: for a player who sees ads it is the mode's banner height shorter and half of it
// higher, leaving a strip at the foot; for one who bought no ads (`Vip` 1) it fills its parent.
class ChangeSizeForVip : public Component {
public:
    // The layout for the mode's banner height `h`: (0, h / 2) and (0, -h).
    void GetBannerAdsSize(float h);

    void Describe(Fields& f) override;

    Vec2 containerAnchorePos{0};
    Vec2 adsSizeDelta{0};

protected:
    explicit ChangeSizeForVip(const ShellMode& mode) : mode(mode) {}
    virtual void CheckVip();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const ShellMode& mode;
    Ref<Node> rt;
};

// The same, and `gray` is there only for a player who sees ads.
class ChangeMainViewForVip : public ChangeSizeForVip {
public:
    void Describe(Fields& f) override;

protected:
    using ChangeSizeForVip::ChangeSizeForVip;
    void CheckVip() override;

private:
    Ref<Node> gray;
};

} // namespace tilematch::shell

namespace Match3 {

class UIAdsBanner : public tilematch::shell::AdsBanner {};

class ChangeSizeForVip : public tilematch::shell::ChangeSizeForVip {
public:
    ChangeSizeForVip() : tilematch::shell::ChangeSizeForVip(tilematch::kMatch3Shell) {}
};
class ChangeMainViewForVip : public tilematch::shell::ChangeMainViewForVip {
public:
    ChangeMainViewForVip() : tilematch::shell::ChangeMainViewForVip(tilematch::kMatch3Shell) {}
};

// The backdrop behind the banner follows it on and off screen, at the mode's banner height, read again once the
// server's values are in.
class BannerAdHandler : public Component {
public:
    static bool IsAdsAvailable() { return true; }
    void UpdateAdsVisibility(bool visible);
    void UpdateBannerBackground();

    void Describe(Fields& f) override;

    float bannerAdsHeight = 120;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplySize();
    void OnFetchCompleted(bool done);

    Ref<Node> bannerBGRectTransform;
};

} // namespace Match3

namespace Ziriz2 {

class UIAdsBanner : public tilematch::shell::AdsBanner {};

class ChangeSizeForVip : public tilematch::shell::ChangeSizeForVip {
public:
    ChangeSizeForVip() : tilematch::shell::ChangeSizeForVip(tilematch::kZiriz2Shell) {}
};
class ChangeMainViewForVip : public tilematch::shell::ChangeMainViewForVip {
public:
    ChangeMainViewForVip() : tilematch::shell::ChangeMainViewForVip(tilematch::kZiriz2Shell) {}
};

// The backdrop kept for the banner: there, at the mode's banner height, for a player who sees ads once the mode has
// loaded, and following `Vip` after that.
class BannerAdHandler : public Component {
public:
    void Describe(Fields& f) override;

    bool canShowBannerBG = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLoadComplete();
    void OnVipChanged();
    void Show(bool show);

    Ref<Node> bannerAdRectt;
};

// A popup's native-ad slot steps aside while more than `popupIndex` popups show, and comes back when they have gone,
// unless something else hid it. "HideNativeAds" and "ShowNativeAds" on the mode's broker hide and show it.
class HideAdsWhenMutiPopup : public Component {
public:
    void Describe(Fields& f) override;

    bool isMulti = false;
    int popupIndex = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SetAds(bool show);

    Ref<Node> adsNode;
};

} // namespace Ziriz2
