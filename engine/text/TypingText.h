// Types a label's text out a character at a time, and takes it away again, as a typewriter does.
//
//     TypingText: {secondsPerCharacter: 0.05, onShown: DialogueView.OnTyped, onGone: DialogueView.InActive}
//
// The characters keep their places while they are unseen, so the text doesn't shift as it grows.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Signal.h"
#include "engine/text/Label.h"

inline namespace engine {

class TypingText : public Component {
public:
    // The typing tween alone: shows `from` characters at once, then over `seconds`, evenly, one more (or one fewer) at
    // a time until `to`. It is linear, belongs to the label and has it for its target; loop it back and forth for dots
    // that type in and out.
    static Tween Type(const Ref<Label>& label, int from, int to, float seconds);

    // Gives the label the text and types it out from none. onShown follows the last character, once.
    void ShowText(std::string_view text);
    // Types the label's own text out again.
    void StartShowing();
    // Takes the characters away from the last, then raises onGone.
    void StartDisappearing();
    // Ends the typing or the disappearing at once, with its event.
    void Skip();
    bool IsTyping() const { return showing.IsActive(); }
    bool IsDisappearing() const { return disappearing.IsActive(); }

    void Describe(Fields& f) override;

    // 0 or less shows the whole text at once.
    float secondsPerCharacter = 0.05f;
    bool unscaled = false;
    Signal<> onShown;
    Signal<> onGone;

private:
    void Run(Tween& tween, int from, int to, const std::function<void()>& done);
    Ref<Label> GetLabel() const;

    Tween showing;
    Tween disappearing;
};

} // namespace engine
