// Keeps the app's no-internet popup in front of the mode: its canvas sorts on its own above the mode's popups, and
// while the highlight camera is on (a tutorial step, the continue panel) the popup is lifted onto the highlight layer.
#pragma once

#include "engine/scene/Component.h"

class InternetPopup;

namespace HZ {

class InternetController : public Component {
public:
    void Describe(Fields& f) override;

    int highlightLayer = 20;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Handle(InternetPopup& popup);
};

} // namespace HZ
