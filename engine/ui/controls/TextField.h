// One line of text that the player types after tapping it.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/TextEditor.h"

inline namespace engine {

class Image;
class Label;

class TextField : public Control {
public:
    Signal<const std::string&> onValueChanged;
    // Return was pressed; the end of editing follows.
    Signal<const std::string&> onSubmit;
    Signal<> onBeginEdit;
    Signal<const std::string&> onEndEdit;

    // Gives this frame's typing to the field that has the focus. The frame calls it before anyone reads the back
    // button.
    static void DispatchTyping();

    const std::string& Text() const { return editor.Text(); }
    void SetText(std::string text);
    void SetContent(TextContent content) { editor.content = content; }
    void SetCharacterLimit(int limit) { editor.characterLimit = limit; }

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPointerClick(PointerEvent& event) override;
    void ReadInput();
    void Type(const Keystroke& stroke);
    void CreateCaret();
    void ShowText();
    void ShowCaret(float x, float width);

    TextEditor editor;
    // Its parent is the window through which a long text scrolls.
    Ref<Label> label;
    Ref<Node> placeholder;

    Ref<Image> caret;
    float scrolled = 0;
    float blinkStart = 0;
};

} // namespace engine
