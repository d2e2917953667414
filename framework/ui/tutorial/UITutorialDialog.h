// A tutorial's titled message box.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
class Label;
} // namespace engine

namespace zelto {

class UITutorialDialog : public Component {
public:
    // Each is a term's key or a plain text.
    void Show(std::string_view title, std::string_view body);
    // In unscaled seconds.
    void HideAfter(float seconds);
    void Hide();
    // The close clip ends by calling this.
    void CloseAnimationDone();

    void Describe(Fields& f) override;

    Event<> onHide;

private:
    void OnDisable() override { delayedHide.Kill(); }

    Ref<Label> header;
    Ref<Label> content;
    Ref<Animator> animator;
    std::string closeTrigger = "Close";
    Tween delayedHide;
};

} // namespace zelto
