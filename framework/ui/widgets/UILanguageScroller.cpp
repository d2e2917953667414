#include "framework/ui/widgets/UILanguageScroller.h"

#include "engine/content/Terms.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/scrolling/ScrollView.h"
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
    listContainer.SetList(container, GlobalConfig::Ins()->languages, [this](UILanguageButton& button) {
        button.onClick = {this, &UILanguageScroller::Pick};
        button.SetSelected(false);
        if (button.GetLanguage().code == UserData::Language()) selectedButton = &button;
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
    selectedButton = newLanguageButton;
    const std::string code = selectedButton->GetLanguage().code;
    Terms::SetLanguage(code);
    UserData::SetLanguage(code);
}

} // namespace zelto
