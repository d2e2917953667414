// Keeps its panel, which fills the screen, clear of notches and system bars.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class SafeArea : public Component {
public:
    // Notched phones to preview a layout on.
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    // In screen pixels.
    Rect GetSafeArea() const;
    // Whether the area that was last applied leaves out some of the screen's height.
    bool ApplyingSafeArea() const { return applyingSafeArea; }
    // The area with the axes that it doesn't follow widened to the whole screen.
    Rect UpdateConform(Rect area) const;
    void ForceRefresh();

    // The top goes with the right edge, and the bottom with the left.
    bool ApplyTop() const { return applyTop; }
    void SetApplyTop(bool value);
    bool ApplyBottom() const { return applyBottom; }
    void SetApplyBottom(bool value);

    void Describe(Fields& f) override;

    Event<> onApplied;

private:
    void OnCreate() override;
    void OnUpdate() override;

    SimDevice sim = SimDevice::None;
    bool conformX = true;
    bool conformY = true;
    bool applyTop = true;
    bool applyBottom = true;

    bool applyingSafeArea = false;
    Rect lastSafeArea{};
};

} // namespace zelto
