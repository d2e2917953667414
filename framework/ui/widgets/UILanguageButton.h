// One choice of the language picker.
#pragma once

#include "engine/core/Callback.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/records/BaseUIData.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto {

// A button tied to one Language by SetData. Its owner sets onClick to hear of a pick and answers
// with SetSelected.
class UILanguageButton : public BaseUIData<Language> {
public:
    const Language& GetLanguage() const { return language; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);

    void SetData(const Language& shown) override;
    void Describe(Fields& f) override;

    // UILanguageScroller assigns this when it fills the list; the argument tells it which button
    // was clicked.
    Callback<UILanguageButton&> onClick;

private:
    void OnStart() override;

    Ref<Button> button;
    Ref<Label> nameText;
    Ref<Node> highlightNode;
    Language language;
    // Only SetSelected changes this, together with the highlight node.
    bool selected = false;
};

} // namespace zelto
