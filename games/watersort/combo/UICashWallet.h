// The level's combo cash: shown while the combo is alive, counting up to the new total after each hit ("12K").
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "games/watersort/combo/ComboSystem.h"

namespace CoreKavo {

class UICashWallet : public Component {
public:
    void Describe(Fields& f) override;

    // In thousands; 0 or less hides the wallet.
    void SetCash(float value);
    void OnComboUpdated(const ComboRuntimeData& data);
    void OnComboReset();
    float CurrentCash() const { return currentCash; }

    Ref<Label> txtValue;
    float tweenDuration = 0.25f;
    // The wallet hides this long after the last update; 0 or less never by time.
    float visibleDuration = 5;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Write();

    Tween cashTween;
    Tween hideTween;
    float currentCash = 0;
    float targetCash = 0;
};

} // namespace CoreKavo
