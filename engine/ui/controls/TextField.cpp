/*
 * Connects a text editor to a label, a placeholder and a caret image, and sends the frame's
 * keystrokes to the one field that has the focus. That field is held in a variable shared by all
 * fields, so focusing one first ends the editing of another. Changes to the text or the caret are
 * followed by ShowText, which redraws the label, scrolls it and places the caret. The caret image
 * is made at the first focus and doubles as the selection highlight.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/HitTest.h"

inline namespace engine {
namespace {

constexpr float CaretWidth = 4;
constexpr float CaretHeightPerFontSize = 1.15f;
constexpr float BlinkSeconds = 1;
constexpr float SelectionAlpha = 0.3f;
constexpr const char* CaretName = "Caret";

Ref<TextField> focused;

} // namespace

REGISTER_CLASS(TextField);

void TextField::Describe(Fields& f) {
    Control::Describe(f);
    f.Required("label", label);
    f.Optional("placeholder", placeholder);
    f.Optional("content", editor.content);
    f.Optional("characterLimit", editor.characterLimit);
    f.Optional("onValueChanged", onValueChanged);
    f.Optional("onSubmit", onSubmit);
    f.Optional("onBeginEdit", onBeginEdit);
    f.Optional("onEndEdit", onEndEdit);
    f.Action("Focus", &TextField::Focus);
}

void TextField::DispatchTyping() {
    // The local copy keeps naming this field when Unfocus clears the shared one during ReadInput.
    if (const Ref<TextField> field = focused) RunGuarded(field, [&] { field->ReadInput(); });
}

void TextField::SetText(std::string text) {
    if (text == Text()) return;
    editor.SetText(std::move(text));
    ShowText();
    onValueChanged(Text());
}

bool TextField::IsFocused() const {
    return focused == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsUsable()) return;
    // The other field's onEndEdit runs here, before this field takes the focus.
    if (focused) focused->Unfocus();
    focused = this;
    if (!caret) CreateCaret();
    editor.MoveToEnd();
    ShowText();
    onBeginEdit();
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the rest, so that ShowText hides the caret and scrolls back to the start, and
    // an onEndEdit handler already finds the field without focus.
    focused = nullptr;
    ShowText();
    onEndEdit(Text());
}

void TextField::OnCreate() {
    Control::OnCreate();
    // ShowText scrolls a long text, which needs it on one line at its full size.
    label->SetLiteral(true);
    label->SetWrap(false);
    label->SetShrink(false);
    ShowText();
}

void TextField::OnDisable() {
    Unfocus();
}

void TextField::OnPointerClick(PointerEvent& event) {
    const bool wasFocused = IsFocused();
    Focus();
    // The click that gives the focus leaves the caret at the end; a later one puts it where the
    // pointer is.
    if (!wasFocused) return;
    editor.SetCaret(label->CaretAt(Canvas::ScreenToLocal(label->GetNode(), event.position)));
    ShowText();
}

void TextField::ReadInput() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked again for each stroke, because Return or Escape ends the editing and the strokes
        // after it must not change the text.
        if (IsFocused()) Type(stroke);
    }
    const bool pressedElsewhere = Input::PointerDown() && HitTest::TapTarget(Input::PointerPosition()) != &GetNode();
    if (pressedElsewhere || !IsUsable()) Unfocus();

    // Lit for the first half of each second: 0.3 s after blinkStart gives alpha 1, 0.7 s gives 0.
    const bool lit = Repeat(Time::UnscaledNow() - blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    caret->SetAlpha(editor.AllSelected() ? SelectionAlpha : static_cast<float>(lit));
}

void TextField::Type(const Keystroke& stroke) {
    if (stroke.key == Key::Escape) {
        // Uses up the back press, so that the key that ends the editing does not also count as
        // going back. The typed text stays.
        Input::ConsumeBack();
        return Unfocus();
    }
    if (stroke.key == Key::Return) {
        onSubmit(Text());
        return Unfocus();
    }
    // A copy, because Text() refers to the string that the editor is about to change.
    const std::string before = Text();
    editor.Type(stroke);
    ShowText();
    if (Text() != before) onValueChanged(Text());
}

void TextField::CreateCaret() {
    // The copy of a field that has been used comes with one.
    Ref<Node> node = label->GetNode().FindChild(CaretName);
    if (!node) node = Node::Create(CaretName, &label->GetNode());
    // Anchored and pivoted at the left middle, so ShowCaret's x is the distance from the label's
    // left edge to the caret's. As a child of the label it scrolls along.
    node->SetAnchors({0, 0.5f}, {0, 0.5f});
    node->SetPivot({0, 0.5f});
    caret = node->GetOrAdd<Image>();
    caret->SetColor(label->GetColor());
}

void TextField::ShowText() {
    label->SetText(Text());
    if (placeholder) placeholder->SetActive(Text().empty());
    if (!caret) return;
    caret->GetNode().SetActive(IsFocused());
    blinkStart = Time::UnscaledNow();

    Node& text = label->GetNode();
    const float room = text.Size().x - CaretWidth;
    const float textWidth = label->PreferredWidth();
    const float caretX = IsFocused() ? label->CaretRect(editor.Caret()).min.x - text.LocalRect().min.x : 0;
    // Scrolls no further than needed to keep the caret in view, and not past the end of the text.
    // With room 96 and both the caret and the text's end at 150, a scroll of 0 becomes 54.
    const float wanted = Clamp(Clamp(scrolled, caretX - room, caretX), 0, std::max(textWidth - room, 0.0f));
    // Moves the label by the difference from the last scroll, which leaves its authored position
    // as the base.
    text.SetAnchoredPosition(text.AnchoredPosition() + Vec2(std::exchange(scrolled, wanted) - wanted, 0));

    if (editor.AllSelected()) {
        ShowCaret(label->TextBounds().min.x - text.LocalRect().min.x, textWidth);
    } else {
        ShowCaret(caretX, CaretWidth);
    }
}

void TextField::ShowCaret(float x, float width) {
    caret->GetNode().SetAnchoredPosition({x, 0});
    caret->GetNode().SetSize({width, label->FontSize() * CaretHeightPerFontSize});
}

} // namespace engine
