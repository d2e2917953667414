// The base of a button that flips one of the player's settings.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class ProgressBar;
} // namespace engine

namespace zelto {

class UISwitcher;

class UIBaseToggle : public Component {
public:
    virtual bool Value() const = 0;
    virtual void OnClicked();
    virtual void UpdateUI();

    void Describe(Fields& f) override;

protected:
    virtual void SetValue(bool value) = 0;
    virtual void OnStateChanged(bool value) = 0;
    void OnCreate() override;
    void OnStart() override { UpdateUI(); }

private:
    Ref<ProgressBar> progressor;
    Ref<UISwitcher> switcher;
};

} // namespace zelto
