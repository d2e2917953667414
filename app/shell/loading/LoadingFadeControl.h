// Keeps the boot's logo over the menu, then hands over to it through a fade.
#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

class LoadingFadeControl : public Component {
public:
    // For the menu's first show. Does nothing unless the logo is up.
    static void FadeOut();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnGoToMain();
    Routine HandOver();

    static inline Callback<> fadeHideHandle;
    static inline bool hasCoveredBoot = false;

    Ref<Node> container;
    Ref<Node> fade;
};
