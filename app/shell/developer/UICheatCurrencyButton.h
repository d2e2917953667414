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
    // The typed whole number, or `value` while the field is empty, set or added; false when the text is no number.
    virtual bool SetValue();

    void Describe(Fields& f) override;

    // What the last SetValue applied.
    int cheatValue = 0;

protected:
    // Sets or adds `amount` to the currency of `id`, as the button's `isOverride` says; an id of 0 changes nothing.
    void Apply(int id, int amount) const;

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
