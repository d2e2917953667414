#include "framework/ui/widgets/UILanguageScroller.h"

#include "engine/content/Terms.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(UILanguageScroller);

void UILanguageScroller::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("scrollRect", scrollRect);
    f.Required("container", container);
    f.Action("Confirm", &UILanguageScroller::Confirm);
}

void UILanguageScroller::OnStart() {
    const std::vector<Language>& languages = GlobalConfig::Ins()->languages;
    // A player who has never chosen has no code stored.
    const bool hasChosen = FindBy(languages, &Language::code, UserData::Language());
    const std::string inUse = hasChosen ? UserData::Language() : Terms::Language();
    listContainer.SetList(container, languages, [&](UILanguageButton& button) {
        button.onClick = {this, &UILanguageScroller::Pick};
        button.SetSelected(false);
        if (button.GetLanguage().code == inUse) selectedButton = &button;
    });
    if (!selectedButton) return;
    Pick(*selectedButton);
    selectedButton->GetNode().SetSiblingIndex(0);
}

void UILanguageScroller::Pick(UILanguageButton& button) {
    if (newLanguageButton) newLanguageButton->SetSelected(false);
    newLanguageButton = &button;
    button.SetSelected(true);
}

void UILanguageScroller::Confirm() {
    if (newLanguageButton == selectedButton) return;
    // The confirmed language becomes the one in use: were the first kept, confirming a way back to it would do
    // nothing.
    selectedButton = newLanguageButton;
    const std::string code = selectedButton->GetLanguage().code;
    Terms::SetLanguage(code);
    UserData::SetLanguage(code);
}

} // namespace zelto
