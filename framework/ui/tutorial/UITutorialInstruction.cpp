/*
 * Types a text by raising the label's count of visible characters in a routine. Finishing, being
 * cut short by a tap and having no writing speed all pass through DisplayImmediately, which shows
 * the whole text and raises onWritingEnded.
 */
#include "framework/ui/tutorial/UITutorialInstruction.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace zelto {

REGISTER_CLASS(UITutorialInstruction);

void UITutorialInstruction::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("instructionText", instructionText);
    f.Required("continueText", continueText);
    f.Optional("overlay", overlay);
    f.Optional("writingSpeed", writingSpeed);
}

void UITutorialInstruction::OnCreate() {
    Get<Button>()->onClick.Add(this, &UITutorialInstruction::OnTapped);
}

void UITutorialInstruction::Show(std::string_view text, bool showOverlay) {
    if (showOverlay && !overlay) Log::Error("Require show overlay Instruction but Overlay reference is not set!");
    if (overlay) overlay->SetActive(showOverlay);
    SetActive(true);
    // Set before the text is displayed, since without a writing speed the hint is decided within
    // that call.
    showContinueText = true;
    EnableClick(true);
    DisplayInstruction(text);
}

void UITutorialInstruction::DisplayInstruction(std::string_view content) {
    writer.Stop();
    writing = true;
    instructionText->SetTerm(content);
    continueText->SetActive(false);
    if (writingSpeed <= 0) return DisplayImmediately();
    writer = StartRoutine(this, Write());
}

Routine UITutorialInstruction::Write() {
    // At 0.05 seconds a character, a text of 40 takes about 2 seconds.
    for (int shown = 1; shown <= instructionText->CharacterCount(); ++shown) {
        instructionText->SetVisibleCharacters(shown);
        co_await Seconds(writingSpeed);
    }
    DisplayImmediately();
}

void UITutorialInstruction::DisplayImmediately() {
    // Otherwise the routine would go on after a tap and cut the full text short again.
    writer.Stop();
    writing = false;
    instructionText->SetVisibleCharacters(Label::AllCharacters);
    continueText->SetActive(showContinueText);
    // Raised after the hint is set, so a listener can still turn it off, as the tutorial manager
    // does.
    onWritingEnded();
}

void UITutorialInstruction::OnTapped() {
    if (writing) return DisplayImmediately();
    onClicked();
}

void UITutorialInstruction::EnableClick(bool enabled) {
    Get<Button>()->SetInteractable(enabled);
    if (const Ref<Graphic> graphic = Get<Graphic>()) graphic->raycastTarget = enabled;
}

void UITutorialInstruction::ShowContinueText(bool show) {
    // Remembered too, so that a call made during the writing still holds when it ends.
    showContinueText = show;
    continueText->SetActive(show);
}

} // namespace zelto
