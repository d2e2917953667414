// The combo badge: the tier's icon, its name over "X" and the hit count, and the keep-alive bar. A tier that hides its
// badge, a reset and the combo's end hide it all.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "games/watersort/combo/ComboSystem.h"

namespace CoreKavo {

class UIComboView : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateUI(const ComboRuntimeData& data);
    void ResetUI() { HideUIVisual(); }
    void HideUIVisual();
    // The icon hides this long after the last update, whatever the game's time scale.
    void AutoHideIcon();

    Ref<Label> txtCombo;
    Ref<Image> icon;
    Ref<ProgressBar> progressor;
    float autoHideIconDelay = 1.5f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween tweenHideIcon;
};

} // namespace CoreKavo
