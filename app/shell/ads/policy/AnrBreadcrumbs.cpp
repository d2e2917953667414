/*
 * Records the scene, phase, popup, immersive slot and full-screen ad as crash keys, about once a
 * second, from a node that outlives scene changes. OnUpdate gathers the values and Write passes on
 * only those that changed. Nothing is written before Firebase is initialised. Pausing the app
 * records the full-screen ad at once, outside the timer.
 */
#include "app/shell/ads/policy/AnrBreadcrumbs.h"

#include "app/shell/DealHooks.h"
#include "app/shell/ads/AdsManager.h"
#include "engine/core/Enum.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/cloud/CrashKeys.h"

using zelto::FirebaseManager;
using zelto::ads::Ads;
using zelto::ads::AdsType;

namespace {

constexpr float Interval = 1;
// Seconds between searches while no ads manager is held, so that the search does not run at every
// check.
constexpr float AdsManagerRescan = 10;
constexpr const char* FullScreenKey = "fullscreen_ad";

// Empty when ads are not initialised or none of the three types is showing. Write turns that into
// "none".
std::string_view FullScreenAd() {
    if (!Ads::Initialized()) return {};
    if (Ads::IsShowing(AdsType::REWARDED)) return "rewarded";
    if (Ads::IsShowing(AdsType::INTERSTITIAL)) return "interstitial";
    return Ads::IsShowing(AdsType::APP_OPEN) ? "app_open" : "";
}

} // namespace

void AnrBreadcrumbs::Create() {
    const Ref<Node> node = Node::Create("AnrBreadcrumbs");
    node->KeepAcrossScenes();
    node->Add<AnrBreadcrumbs>();
}

void AnrBreadcrumbs::OnUpdate() {
    if (Time::UnscaledNow() < nextCheck) return;
    // Set before the Firebase check, so waiting for Firebase is also limited to one look per
    // interval. The unscaled clock keeps this going when game time is stopped.
    nextCheck = Time::UnscaledNow() + Interval;
    if (!FirebaseManager::Initialized()) return;

    Write("scene", Scenes::CurrentName());
    Write("phase", DealHooks::phaseName());
    Write("popup", Popups::LastShownName());
    Write("immersive", ImmersiveSlot());
    Write(FullScreenKey, FullScreenAd());
}

void AnrBreadcrumbs::OnPause(bool paused) {
    if (paused && FirebaseManager::Initialized()) Write(FullScreenKey, FullScreenAd());
}

std::string AnrBreadcrumbs::ImmersiveSlot() {
    // A manager once found is reused. If the reference is empty, the search resumes when its time
    // has come.
    if (!adsManager && Time::UnscaledNow() >= nextAdsManagerScan) {
        nextAdsManagerScan = Time::UnscaledNow() + AdsManagerRescan;
        adsManager = AdsManager::Ins();
    }
    const AdsManager::Placement slot = adsManager ? adsManager->GetShowing().immersive : AdsManager::Placement::None;
    return slot == AdsManager::Placement::None ? "" : "Immersive" + std::string(EnumName(slot));
}

void AnrBreadcrumbs::Write(const std::string& key, std::string_view value) {
    const std::string text(value.empty() ? "none" : value);
    // The exchange stores the new text and yields the old one. An unseen key starts as an empty
    // string, and `text` is never empty, so a key's first value always gets through.
    if (std::exchange(written[key], text) == text) return;
    platform::CrashKeys::Set(key, text);
    platform::CrashKeys::AddLine(key + "=" + text);
}
