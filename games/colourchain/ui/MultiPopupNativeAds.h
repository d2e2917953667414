// A native-ad slot that gives way while more than `popupIndex` popups are up, and to the broker's "HideNativeAds"
// and "ShowNativeAds" calls. A VIP player never sees it move.
#pragma once

#include "engine/scene/Component.h"

namespace ZMR {

class MultiPopupNativeAds : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    static bool IsVip();

    Ref<Node> adsNode;
    // The slot was hidden here because popups cover it.
    bool isMulti = false;
    int popupIndex = 1;
};

} // namespace ZMR
