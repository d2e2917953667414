// A native ad inside one of the mode's popups, or on a screen: shown while its owner wants it and nothing covers it.
// In a popup it shows only while that popup is the topmost one on screen; on a screen, only while no popup is shown
// or waiting in the queue. It looks again each time one of the mode's popups shows or has hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Popup.h"

namespace HZ {

class NativeAds : public Component {
public:
    void Describe(Fields& f) override;

    void SetActive(bool on) {
        requireShow = on;
        Show();
    }
    void Show();
    bool IsShowing() const { return nativeAds && nativeAds->IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Recompute();

    // The in-layout ad.
    Ref<Node> nativeAds;
    Ref<Popup> popup;
    bool canShow = true;
    bool requireShow = false;
};

} // namespace HZ
