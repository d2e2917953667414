#include "games/screwpuzzle/ads/NativeAds.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {
namespace {

// The last shown popup that is neither hidden nor on its way out.
Ref<Popup> TopmostBlocking() {
    const std::vector<Ref<Popup>>& visible = Popups::Visible();
    for (auto at = visible.rbegin(); at != visible.rend(); ++at) {
        if (*at && !(*at)->IsHidden() && !(*at)->IsHiding()) return *at;
    }
    return {};
}

} // namespace

REGISTER_CLASS(NativeAds);

void NativeAds::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("nativeAds", nativeAds);
}

void NativeAds::OnCreate() {
    popup = GetNode().GetInParents<Popup>();
    UIEventManager::OnPopupShowEvent.Add(this, &NativeAds::Recompute);
    UIEventManager::OnPopupHideEvent.Add(this, &NativeAds::Recompute);
    // A tester sees the ad's place plainly.
    if (Tool::IsDebugMode()) {
        for (const Ref<Image>& image : nativeAds->GetAllInChildren<Image>(Search::IncludeInactive))
            image->SetColor(image->GetColor().WithAlpha(1));
    }
    Show();
}

// The notices are static and outlive the scene.
void NativeAds::OnDestroy() {
    UIEventManager::OnPopupShowEvent.Remove(this);
    UIEventManager::OnPopupHideEvent.Remove(this);
}

void NativeAds::Recompute() {
    const Ref<Popup> top = TopmostBlocking();
    canShow = popup ? top.Get() == popup.Get() : !top && Popups::QueueCount() == 0;
    Show();
}

void NativeAds::Show() {
    const bool on = canShow && requireShow;
    if (nativeAds && nativeAds->IsActiveSelf() != on) nativeAds->SetActive(on);
}

} // namespace HZ
