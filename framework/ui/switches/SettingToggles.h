// The buttons of the player's three switches.
#pragma once

#include "framework/ui/switches/UIBaseToggle.h"

namespace zelto {

// Its setting has no volume to fade, so storing the flag is the whole effect and OnStateChanged is
// empty.
class UIHapticToggle : public UIBaseToggle {
public:
    bool Value() const override;

protected:
    void SetValue(bool value) override;
    void OnStateChanged(bool) override {}
};

// SetValue stores the flag and OnStateChanged fades the music.
class UIMusicToggle : public UIBaseToggle {
public:
    bool Value() const override;

protected:
    void SetValue(bool value) override;
    void OnStateChanged(bool value) override;
};

// Has its own flag and volume parameter, apart from the music's.
class UISoundToggle : public UIBaseToggle {
public:
    bool Value() const override;

protected:
    void SetValue(bool value) override;
    void OnStateChanged(bool value) override;
};

} // namespace zelto
