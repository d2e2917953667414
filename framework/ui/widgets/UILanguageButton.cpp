/*
 * Passes the inner button's click on as its own, with itself as the argument. Selection comes from
 * outside through SetSelected: a click alone doesn't highlight it.
 */
#include "framework/ui/widgets/UILanguageButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace zelto {

REGISTER_CLASS(UILanguageButton);

void UILanguageButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("button", button);
    f.Required("nameText", nameText);
    f.Required("highlightNode", highlightNode);
}

void UILanguageButton::OnStart() {
    button->onClick.Add(this, [this] { onClick(*this); });
}

void UILanguageButton::SetSelected(bool value) {
    selected = value;
    highlightNode->SetActive(selected);
}

void UILanguageButton::SetData(const Language& shown) {
    // Keeps its own copy, so the caller's record needn't outlive the call.
    language = shown;
    nameText->SetTerm(language.text);
}

} // namespace zelto
