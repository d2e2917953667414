// Lists the app's languages, the player's first. A pick takes effect when it is confirmed.
#pragma once

#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/widgets/UILanguageButton.h"

inline namespace engine {
class ScrollView;
} // namespace engine

namespace zelto {

class UILanguageScroller : public Component {
public:
    void Confirm();
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Pick(UILanguageButton& button);

    Ref<ScrollView> scrollRect;
    Ref<Node> container;
    UIListContainer<Language, UILanguageButton> listContainer;
    Ref<UILanguageButton> newLanguageButton;
    // That of the language in use.
    Ref<UILanguageButton> selectedButton;
};

} // namespace zelto
