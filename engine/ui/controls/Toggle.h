// A button that each click switches on or off.
#pragma once

#include "engine/ui/controls/Button.h"

inline namespace engine {

class ToggleGroup;

class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnClicked() override;

private:
    Ref<ToggleGroup> Group() const;
    void ShowState();

    bool isOn = false;
    Ref<Node> onNode;
    Ref<Node> offNode;
};

} // namespace engine
