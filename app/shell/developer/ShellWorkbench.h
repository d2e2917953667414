// The buttons of the scene "ShellKit", which shows the shell's widgets that no screen places.
#pragma once

#include "engine/scene/Component.h"

class UIObjectFlyingAnimation;

class ShellWorkbench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Ask();
    void Reward();
    void Fly();
    void Burst();

    Ref<UIObjectFlyingAnimation> flying;
    int currencyId = 0;
    // Given when the player has none of the currency, so that the full and the short amount tell apart.
    int sampleAmount = 0;
};
