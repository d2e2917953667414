/*
 * Puts one dialogue line on screen: fills name, avatar and text, activates the node and starts the
 * voice. With a TypingText, isWriting stays true until onShown, OnTyped or InActive clears it;
 * without one the whole text appears at once. Hide and the animator's onGone both end in InActive,
 * which blanks the text and deactivates the node.
 */
#include "games/watersort/tutorial/UIDialogueView.h"

#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/text/TypingText.h"

namespace CoreKavo {

namespace Dialogue {

REGISTER_CLASS(UIDialogueView);
REGISTER_CLASS(DialogueData);

void DialogueData::Describe(Fields& f) {
    f.Optional("lines", lines);
}

void UIDialogueView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("txtName", txtName);
    f.Required("txtContent", txtContent);
    f.Optional("iconAvt", iconAvt);
    f.Optional("textAnimator", textAnimator);
    f.Action("OnTyped", &UIDialogueView::OnTyped);
    f.Action("InActive", &UIDialogueView::InActive);
}

void UIDialogueView::OnCreate() {
    // When the scene binds no animator, one on the content label's node serves instead.
    if (!textAnimator) textAnimator = txtContent->Get<TypingText>();
    if (textAnimator) {
        textAnimator->onShown.Add(this, [this] { isWriting = false; });
        textAnimator->onGone.Add(this, [this] { InActive(); });
    }
}

void UIDialogueView::Show(const DialogueLine* line) {
    if (!line) return;
    txtContent->SetText("");
    GetNode().SetActive(true);
    if (txtName) txtName->SetText(line->speakerName);
    if (iconAvt) {
        iconAvt->SetSprite(line->avatar);
        iconAvt->SetEnabled(static_cast<bool>(line->avatar));
    }
    if (textAnimator) {
        // Set before ShowText, so that an onShown raised during the call isn't overwritten with
        // true.
        isWriting = true;
        textAnimator->ShowText(line->content);
    } else {
        txtContent->SetText(line->content);
        isWriting = false;
    }
    // "database/name" of the line's spoken clip, when it has one.
    if (!line->voice.empty()) Audio::Play(AudioClip::Find(line->voice));
}

void UIDialogueView::Hide() {
    InActive();
}

void UIDialogueView::InActive() {
    isWriting = false;
    txtContent->SetText("");
    GetNode().SetActive(false);
}

} // namespace Dialogue

} // namespace CoreKavo
