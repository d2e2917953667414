// One button of a tab bar.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/ui/tabs/UITabContent.h"

inline namespace engine {
class Button;
class ProgressBar;
} // namespace engine

namespace zelto {

class UISwitcher;

class UITabItem : public Component {
public:
    // Its page's; empty without one.
    std::string Name() const { return tabContent ? tabContent->GetNode().Name() : ""; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    void InvokeClick() { OnClick(); }

    void Describe(Fields& f) override;

    Ref<UITabContent> tabContent;
    Event<const Ref<UITabItem>&> onClick;

protected:
    void OnStart() override;
    virtual void OnClick() { onClick(this); }
    virtual void OnSelectionChanged(bool isSelected) {}

    // Its own node's unless given.
    Ref<Button> button;
    Ref<ProgressBar> progressor;
    Ref<UISwitcher> switcher;

private:
    Ref<Button> GetButton() const;

    bool selected = false;
};

} // namespace zelto
