/*
 * Ties the screens' layout to the banner and to the player's Vip stat. The shared AdsBanner and
 * the triple mode's backdrop follow the banner's visibility event, while the pair mode's backdrop
 * and the ChangeSizeForVip classes follow Vip. The heights come from BannerAdsSize, which reads
 * the configuration of the mode it is given. HideAdsWhenMutiPopup stands apart: it compares the
 * number of visible popups on each update and also obeys two broker messages.
 */
#include "games/tilematch/shell/AdsLayout.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/core/screen/SafeArea.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/BootCompleteStep.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

namespace tilematch::shell {

// With no configuration the height is 0, which leaves a ChangeSizeForVip rect at its full size.
float BannerAdsSize(const ShellMode& mode) {
    if (mode.fork == streak::Fork::Triple) {
        const Match3::Match3GameConfig* config = Match3::Match3GameConfig::Ins();
        return config ? config->adsSize : 0;
    }
    const Ziriz2::MatchGameConfig* config = Ziriz2::MatchGameConfig::Ins();
    return config ? config->adsSize : 0;
}

void AdsBanner::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("safeArea", safeArea);
}

void AdsBanner::OnStart() {
    // The listener switches off this component's own node, so it is held from start to destruction
    // and not from enable to disable; dropped on disable, it would never hear the banner come
    // back.
    Ads::onBannerVisibilityChanged.Add(this, [this](bool visible) { GetNode().SetActive(visible); });
    FollowBanner();
    if (safeArea) safeArea->onApplied.Add(this, &AdsBanner::FollowBanner);
}

void AdsBanner::OnDestroy() {
    Ads::onBannerVisibilityChanged.Remove(this);
    if (safeArea) safeArea->onApplied.Remove(this);
}

void AdsBanner::FollowBanner() {
    GetNode().SetActive(Ads::IsShowing(AdsType::BANNER));
}

void ChangeSizeForVip::GetBannerAdsSize(float h) {
    // With h = 120 the rect moves 60 up and gets 120 shorter, so around a centred pivot its top
    // edge stays in place and its bottom edge rises by 120.
    containerAnchorePos = {0, h * 0.5f};
    adsSizeDelta = {0, -h};
}

void ChangeSizeForVip::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("rt", rt);
}

void ChangeSizeForVip::OnCreate() {
    // Without a node set in the scene, the component resizes its own.
    if (!rt) rt = &GetNode();
    // The height is read here once; CheckVip then only switches between these stored values and
    // zero.
    GetBannerAdsSize(BannerAdsSize(mode));
}

void ChangeSizeForVip::OnEnable() {
    // CheckVip is virtual, so this subscription also runs the override in ChangeMainViewForVip,
    // which resizes first and then sets `gray`.
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &ChangeSizeForVip::CheckVip);
}

void ChangeSizeForVip::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

void ChangeSizeForVip::CheckVip() {
    const bool noAds = UserProperty::Vip() == 1;
    rt->SetAnchoredPosition(noAds ? Vec2(0) : containerAnchorePos);
    rt->SetSizeDelta(noAds ? Vec2(0) : adsSizeDelta);
}

void ChangeMainViewForVip::Describe(Fields& f) {
    ChangeSizeForVip::Describe(f);
    f.Optional("gray", gray);
}

void ChangeMainViewForVip::CheckVip() {
    ChangeSizeForVip::CheckVip();
    if (gray) gray->SetActive(UserProperty::Vip() == 0);
}

} // namespace tilematch::shell

namespace Match3 {

REGISTER_CLASS(UIAdsBanner);
REGISTER_CLASS(ChangeSizeForVip);
REGISTER_CLASS(ChangeMainViewForVip);
REGISTER_CLASS(BannerAdHandler);

void BannerAdHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("bannerBGRectTransform", bannerBGRectTransform);
    f.Optional("bannerAdsHeight", bannerAdsHeight);
}

void BannerAdHandler::OnEnable() {
    Ads::onBannerVisibilityChanged.Add(this, &BannerAdHandler::UpdateAdsVisibility);
    // The event tells only of changes, so a banner that appeared or went while this was disabled
    // is caught up with here.
    UpdateAdsVisibility(Ads::IsShowing(AdsType::BANNER));
    UpdateBannerBackground();
}

void BannerAdHandler::OnDisable() {
    Ads::onBannerVisibilityChanged.Remove(this);
}

void BannerAdHandler::UpdateAdsVisibility(bool visible) {
    bannerBGRectTransform->SetActive(visible);
}

void BannerAdHandler::UpdateBannerBackground() {
    // The backdrop gets a height at once from the values at hand, and waits for the server's only
    // if they have not been fetched yet.
    ApplySize();
    if (!zelto::FirebaseManager::IsRemoteConfigFetched()) {
        zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Add(this, &BannerAdHandler::OnFetchCompleted);
    }
}

void BannerAdHandler::ApplySize() {
    bannerAdsHeight = tilematch::shell::BannerAdsSize(tilematch::kMatch3Shell);
    bannerBGRectTransform->SetSizeDelta({0, bannerAdsHeight});
}

void BannerAdHandler::OnFetchCompleted(bool done) {
    // A failed fetch keeps the height already applied. The listener goes either way, as it waits
    // for one result only.
    if (done) ApplySize();
    zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Remove(this);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(UIAdsBanner);
REGISTER_CLASS(ChangeSizeForVip);
REGISTER_CLASS(ChangeMainViewForVip);
REGISTER_CLASS(BannerAdHandler);
REGISTER_CLASS(HideAdsWhenMutiPopup);

void BannerAdHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("bannerAdRectt", bannerAdRectt);
}

void BannerAdHandler::OnCreate() {
    // The backdrop stays hidden until the mode has loaded, whatever the player's standing.
    Show(false);
    LoadGameController::onLoadComplete.Add(this, &BannerAdHandler::OnLoadComplete);
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &BannerAdHandler::OnVipChanged);
    // The mode loads once, at boot, before its scene is made: a backdrop made later starts as if it had heard it.
    if (LoadGameController::hasLoaded) OnLoadComplete();
}

void BannerAdHandler::OnDestroy() {
    LoadGameController::onLoadComplete.Remove(this);
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

void BannerAdHandler::OnLoadComplete() {
    // From here on OnVipChanged may show the backdrop. A change of Vip before this point is
    // ignored there but not lost, because the stat is read afresh below.
    canShowBannerBG = true;
    if (bannerAdRectt) bannerAdRectt->SetSizeDelta({0, tilematch::shell::BannerAdsSize(tilematch::kZiriz2Shell)});
    Show(UserProperty::Vip() == 0);
}

void BannerAdHandler::OnVipChanged() {
    if (canShowBannerBG) Show(UserProperty::Vip() == 0);
}

void BannerAdHandler::Show(bool show) {
    if (bannerAdRectt) bannerAdRectt->SetActive(show);
}

void HideAdsWhenMutiPopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("adsNode", adsNode);
    f.Optional("popupIndex", popupIndex);
}

void HideAdsWhenMutiPopup::OnCreate() {
    // The slot starts hidden with isMulti false, so OnUpdate alone never reveals it; the first
    // showing needs "ShowNativeAds".
    adsNode->SetActive(false);
}

void HideAdsWhenMutiPopup::OnEnable() {
    GameBroker::Subscribe("HideNativeAds", this, [this] { SetAds(false); });
    GameBroker::Subscribe("ShowNativeAds", this, [this] { SetAds(true); });
}

void HideAdsWhenMutiPopup::OnDisable() {
    GameBroker::Unsubscribe("HideNativeAds", this);
    GameBroker::Unsubscribe("ShowNativeAds", this);
}

void HideAdsWhenMutiPopup::SetAds(bool show) {
    if (UserProperty::Vip() != 1) adsNode->SetActive(show);
}

void HideAdsWhenMutiPopup::OnUpdate() {
    if (UserProperty::Vip() == 1) return;
    const int count = Popups::VisibleCount();
    // With popupIndex 1, a second popup makes the count 2 and hides the slot; back at 1, the other
    // branch shows it again. isMulti records that the hiding was done here: a slot hidden by
    // "HideNativeAds" while isMulti is false stays hidden when the popups close.
    if (popupIndex < count && adsNode->IsActiveSelf()) {
        adsNode->SetActive(false);
        isMulti = true;
    } else if (popupIndex >= count && !adsNode->IsActiveSelf() && isMulti) {
        adsNode->SetActive(true);
        isMulti = false;
    }
}

} // namespace Ziriz2
