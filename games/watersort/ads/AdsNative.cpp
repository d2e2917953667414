/*
 * Sizes and reveals native ads in their slots, and makes room on a screen for the banner. A slot
 * is prepared by Init, then Show collapses it, checks the player and starts Reveal, which opens
 * the space first and turns the ad on later; the Call setting picks the moment that triggers Show.
 * ModSizeScreenAdsLite follows the banner's visibility event and moves the view's bottom edge.
 * Both take their measures from AdsExtConfig.
 */
#include "games/watersort/ads/AdsNative.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/async/Waits.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ads/Ads.h"
#include "framework/ads/widgets/UINativeAds.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/screen/SafeArea.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(AdsExtConfig);
REGISTER_CLASS(AdsNativeHandler);
REGISTER_CLASS(ModSizeScreenAdsLite);

using zelto::ads::NativeAdsType;

void AdsExtConfig::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    f.Optional("BannerAdsHeight", BannerAdsHeight);
    f.Optional("MediumNativeAds", MediumNativeAds);
    f.Optional("SmallNativeAds", SmallNativeAds);
    f.Optional("LROffset", LROffset);
    f.Optional("TDOffset", TDOffset);
}

Vec2 AdsExtConfig::GetNativeSize(NativeAdsType adsType) const {
    switch (adsType) {
        case NativeAdsType::SMALL:
            return SmallNativeAds;
        case NativeAdsType::MEDIUM:
            return MediumNativeAds;
    }
    return Vec2(0);
}

namespace {

const AdsExtConfig& Config() {
    // The defaults in the class stand in when no configuration is loaded. The loaded one is looked
    // up on each call, so it is used as soon as it exists.
    static const AdsExtConfig fallback;
    const AdsExtConfig* loaded = AdsExtConfig::Ins();
    return loaded ? *loaded : fallback;
}

} // namespace

void AdsNativeHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("Call", Call);
    f.Optional("DelayShowAds", DelayShowAds);
    f.Optional("adsStatId", adsStatId);
    f.Optional("adsStatValue", adsStatValue);
    f.Optional("AdsType", AdsType);
    f.Optional("contentName", contentName);
    f.Optional("overrideOffset", overrideOffset);
    f.Optional("LROffsetOverride", LROffsetOverride);
    f.Optional("TDOffsetOverride", TDOffsetOverride);
    f.Action("Show", &AdsNativeHandler::Show);
    f.Action("Hide", &AdsNativeHandler::Hide);
}

bool AdsNativeHandler::IsUserVip() const {
    // Read afresh each time, unlike AdsExt::IsUserVip, which keeps its first answer.
    return UserProperty::Vip() == 1;
}

// One switch governs both pairs: with overrideOffset set, the left and right as well as the top
// and bottom insets come from this slot.
Vec2 AdsNativeHandler::LROffset() const {
    return overrideOffset ? LROffsetOverride : Config().LROffset;
}

Vec2 AdsNativeHandler::TDOffset() const {
    return overrideOffset ? TDOffsetOverride : Config().TDOffset;
}

bool AdsNativeHandler::IsAdRevealed() const {
    // Looks at the ad's own active flag, so it is still false while Reveal has opened the slot but
    // is waiting to turn the ad on.
    return mainNativeAds && mainNativeAds->GetNode().IsActiveSelf();
}

void AdsNativeHandler::Init() {
    layout = Get<LayoutElement>();
    // Inactive nodes have to be searched too, because Hide switches the ad's node off.
    mainNativeAds = GetNode().GetInChildren<zelto::ads::UINativeAds>(Search::IncludeInactive);
    // Without an ad widget the default size stays zero, and Show stops after collapsing the slot.
    if (!mainNativeAds) return;
    rectContent = mainNativeAds->GetNode().FindChild(contentName);
    mainNativeAds->adsType = AdsType;
    mainNativeAds->placementName.type = AdsType;
    rectSizeDefault = Config().GetNativeSize(AdsType);
    GetNode().SetSize(rectSizeDefault);
    mainNativeAds->GetNode().SetSize(rectSizeDefault);
    // The ad sits inside the slot by the left plus right and the top plus bottom insets.
    const Vec2 lr = LROffset();
    const Vec2 td = TDOffset();
    // The insets are added per axis and taken off: the default 15 and 15 give a size delta of
    // (-30, -30).
    if (rectContent) rectContent->SetSizeDelta({-(lr.x + lr.y), -(td.x + td.y)});
}

void AdsNativeHandler::OnCreate() {
    // The slot's sizes come with the layout, as it loads.
    Init();
    if (Call == Called::OnAwake) Show();
}

void AdsNativeHandler::OnEnable() {
    if (Call == Called::OnEnable) {
        Show();
    } else {
        // Slots that wait for another trigger start out collapsed.
        Hide();
    }
    zelto::ads::Ads::Subscribe(zelto::ads::AdsType::NATIVE, this, &AdsNativeHandler::OnNativeAdsUpdated, true);
}

void AdsNativeHandler::OnStart() {
    if (Call == Called::OnStart) Show();
}

void AdsNativeHandler::OnDisable() {
    zelto::ads::Ads::Unsubscribe(zelto::ads::AdsType::NATIVE, this);
    // Stopped so that a Reveal still waiting cannot turn the ad on after the slot has been
    // disabled.
    StopRoutines(this);
    Hide();
}

void AdsNativeHandler::OnNativeAdsUpdated() {
    GameLog::Info("Native ads updated: " + GetNode().Name());
}

void AdsNativeHandler::Show() {
    // Every call starts from the collapsed state, so a slot that fails a check below takes no
    // room.
    Hide();
    if (!mainNativeAds) return;
    // A stat the player does not have counts as 0. With the default threshold of 0 that passes, as
    // 0 < 0 is false; with a threshold of 5, a stat of 4 keeps the slot closed and 5 opens it.
    const int stat = zelto::UserData::HaveStat(adsStatId) ? zelto::UserData::Stat(adsStatId).AsInt() : 0;
    if (IsUserVip() || stat < adsStatValue) return;
    StartRoutine(this, Reveal());
}

Routine AdsNativeHandler::Reveal() {
    co_await NextFrame();
    co_await EndOfFrame();
    // Hide has set the slot to zero, so the full size is restored here, before the delay: the
    // layout makes room first and the ad then appears without moving its neighbours.
    GetNode().SetSize(rectSizeDefault);
    if (layout) layout->SetMinSize(rectSizeDefault);
    if (DelayShowAds > 0) {
        co_await UnscaledSeconds(DelayShowAds);
    } else {
        co_await EndOfFrame();
    }
    // Checked again because the widget may have gone during the waits.
    if (mainNativeAds) mainNativeAds->GetNode().SetActive(true);
}

void AdsNativeHandler::Hide() {
    if (mainNativeAds) mainNativeAds->GetNode().SetActive(false);
    GetNode().SetSize(Vec2(0));
    // In a layout it takes no room either.
    if (layout) layout->SetMinSize(Vec2(0));
}

void ModSizeScreenAdsLite::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isHideAdsBegin", isHideAdsBegin);
    f.Optional("viewRect", viewRect);
    f.Optional("adsRect", adsRect);
}

void ModSizeScreenAdsLite::OnCreate() {
    // Held from creation to destruction, not from enable to disable; OnDestroy takes it off again
    // by the same owner.
    zelto::ads::Ads::onBannerVisibilityChanged.Add(this, &ModSizeScreenAdsLite::ChangeViewRect);
    if (isHideAdsBegin) NoAdsView();
}

void ModSizeScreenAdsLite::OnDestroy() {
    zelto::ads::Ads::onBannerVisibilityChanged.Remove(this);
}

void ModSizeScreenAdsLite::StretchFull(Node& rt) {
    rt.SetAnchors(Vec2(0), Vec2(1));
    rt.SetPivot(Vec2(0.5f));
    rt.SetOffsets(Vec2(0), Vec2(0));
}

void ModSizeScreenAdsLite::SetupSafeArea(Node& rt) {
    rt.SetName("SafeArea");
    StretchFull(rt);
    // Added only if absent, so running the set-up twice on a node leaves one keeper.
    if (!rt.Get<zelto::SafeArea>()) rt.Add<zelto::SafeArea>();
}

void ModSizeScreenAdsLite::SetupAdsRect(Node& rt) {
    rt.SetName("Ads - Banner");
    // Anchored along the whole bottom edge, so a width delta of 0 means the parent's width, and
    // the pivot at the bottom makes the strip grow upwards.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition(Vec2(0));
    rt.SetSizeDelta({0, Config().BannerAdsHeight});
}

void ModSizeScreenAdsLite::SetupViewRect(Node& rt) {
    rt.SetName("View - Container");
    rt.SetAnchors(Vec2(0), Vec2(1));
    rt.SetPivot(Vec2(0.5f));
    // Only the lower-left offset is raised: with the default height of 160, a parent 1920 high
    // leaves the view 1760.
    rt.SetOffsets({0, Config().BannerAdsHeight}, Vec2(0));
}

void ModSizeScreenAdsLite::ChangeViewRect(bool show) {
    if (show) {
        AdsView();
    } else {
        NoAdsView();
    }
}

void ModSizeScreenAdsLite::AdsView() {
    // Both nodes are needed; with either missing the screen keeps its layout.
    if (!viewRect || !adsRect) return;
    const float height = Config().BannerAdsHeight;
    viewRect->SetOffsets({0, height}, Vec2(0));
    // The width is kept as it is and only the height follows the configuration.
    adsRect->SetSize({adsRect->Size().x, height});
    adsRect->SetActive(true);
}

void ModSizeScreenAdsLite::NoAdsView() {
    if (!viewRect || !adsRect) return;
    // Zero offsets give the view back the strip's room; the strip itself is switched off, not
    // resized.
    viewRect->SetOffsets(Vec2(0), Vec2(0));
    adsRect->SetActive(false);
}

} // namespace CoreKavo
