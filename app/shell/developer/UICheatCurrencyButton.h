// Adds to a currency, or sets it, under a profile that allows cheats.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine

class UIMainMenuCurrencyAnimationController;

class UICheatCurrencyButton : public Component {
public:
    virtual void SetValue();

    void Describe(Fields& f) override;

private:
    void OnStart() override;

    int currencyId = 0;
    // Used while the field is empty.
    int value = 0;
    bool isOverride = false;
    Ref<TextField> inputField;
    Ref<Label> nameText;
    Ref<Button> button;
    Ref<UIMainMenuCurrencyAnimationController> mmCurrencyAnimCtl;
};
