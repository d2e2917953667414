/*
 * Shows and hides one ad node from two sources: broker messages, handled as they come, and the
 * popup count, polled on each update. The two share the node's active state, and isMulti remembers
 * a hide made by the polling.
 */
#include "games/colourchain/ui/MultiPopupNativeAds.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "games/colourchain/screens/GameBroker.h"

namespace ZMR {

REGISTER_CLASS(MultiPopupNativeAds);

void MultiPopupNativeAds::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("adsNode", adsNode);
    f.Optional("popupIndex", popupIndex);
}

bool MultiPopupNativeAds::IsVip() {
    return UserProperty::Vip() == 1;
}

void MultiPopupNativeAds::OnEnable() {
    if (IsVip()) return;
    GameBroker::Subscribe("HideNativeAds", this, [this] {
        if (adsNode) adsNode->SetActive(false);
    });
    GameBroker::Subscribe("ShowNativeAds", this, [this] {
        if (adsNode) adsNode->SetActive(true);
    });
}

void MultiPopupNativeAds::OnDisable() {
    GameBroker::Unsubscribe("HideNativeAds", this);
    GameBroker::Unsubscribe("ShowNativeAds", this);
}

void MultiPopupNativeAds::OnUpdate() {
    if (!adsNode || IsVip()) return;
    const int shown = Popups::VisibleCount();
    // With popupIndex at 1, a second popup hides the slot and a return to one shows it again.
    if (shown > popupIndex && adsNode->IsActiveSelf()) {
        adsNode->SetActive(false);
        // While this is false, a low popup count does not bring back a slot that HideNativeAds
        // switched off.
        isMulti = true;
    } else if (shown <= popupIndex && isMulti) {
        adsNode->SetActive(true);
        isMulti = false;
    }
}

} // namespace ZMR
