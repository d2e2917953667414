// The player's name with a way to change it, and the switches for music, sound and vibration.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

class SettingDialog : public zelto::BasePopup {
public:
    static Ref<SettingDialog> Show();
    // Empty unless it is on screen.
    static Ref<SettingDialog> Ins() { return instance; }

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void ChangeName_Click();
    void ShowName();

    static inline Ref<SettingDialog> instance;

    Ref<Label> userNameText;
};
