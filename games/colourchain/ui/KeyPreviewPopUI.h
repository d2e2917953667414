// The key bar's call while a drawn chain is long enough to earn keys: it pulses and a shine sweeps it, until the
// chain falls short again or is let go.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class GlimmerUI;

namespace ZMR {

class KeyPreviewPopUI : public Component {
public:
    void Describe(Fields& f) override;
    bool IsPulsing() const { return loopTween.IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReached();
    void OnCancelled();

    Ref<Node> keysRect;
    // The shine's strip holder: shown and swept on the call, hidden after.
    Ref<GlimmerUI> shiny;
    Tween loopTween;
};

} // namespace ZMR
