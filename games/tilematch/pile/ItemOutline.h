// The highlight of a pile object: its outline grows to the settings' width, or shrinks away and switches off.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Outline.h"
#include "engine/scene/Component.h"

namespace tilematch {
struct MatchSettings;
}

namespace Match3 {

class ItemOutline : public Component {
public:
    bool Enabled() const { return outline && outline->IsEnabled(); }
    void SetEnabled(bool value) { SetOutline(value); }

    // Tweens the width from where it is to `outLineWidth`, or to 0 and then off, in `hideLineDuration`.
    void SetOutline(bool isActive);
    // At once: no width, off.
    void DisableOutline();
    void DisableOutlineWhenAddBox() { DisableOutline(); }

    // The mode's settings that give the width and the time; the triple mode's when unset.
    const tilematch::MatchSettings* (*settings)() = nullptr;

private:
    void OnCreate() override;

    Ref<Outline> outline;
    Tween outlineTween;
};

} // namespace Match3
