// The one button: it sinks under the finger, clicks, and reports what was done to it.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Signal.h"
#include "engine/ui/controls/Control.h"

inline namespace engine {

enum class ButtonAction { Click, LongClick, PointerDown, PointerUp };

class Button : public Control {
public:
    // Raised for every button, after its own handlers.
    static inline Event<Button&, ButtonAction> AnyAction;

    Signal<> onClick;
    // While this has a handler, a long press is no click.
    Signal<> onLongClick;
    Signal<> onPointerDown;
    Signal<> onPointerUp;

    // What reports call it; the name is its node's unless one is given.
    const std::string& Category() const { return category; }
    const std::string& ButtonName() const;

    // Acts as a click does, without sound or sinking, and whether or not it is interactable.
    void Click();

    void Describe(Fields& f) override;

protected:
    // A subclass's own part of a click, done before the handlers hear of it.
    virtual void OnClicked() {}

    void OnDisable() override;

private:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerLongClick(PointerEvent& event) override;

    void Report(const Signal<>& signal, ButtonAction action);
    void Sink();
    void Rise();

    std::string category = "General";
    std::string buttonName;
    AudioClip sound = AudioClip::Find("Kit/Click");
    // The part that sinks onto the lip. A button without one shrinks as a whole.
    Ref<Node> face;
    float sink = 8;
    float pressedScale = 0.95f;

    std::optional<int> finger;
    Vec3 restScale{1};
};

} // namespace engine
