// A panel that slides in from an edge, found by name. Its own node stays active; only its container is switched off.
// Opening and closing raise the show and hide notifications.
#pragma once

#include <string>
#include <string_view>

#include "engine/views/Presentable.h"

inline namespace engine {

class Drawer : public Presentable {
public:
    Drawer();

    // Among the active drawers. Empty when there is none.
    static Ref<Drawer> Find(std::string_view name);

    const std::string& Name() const { return name; }
    bool IsClosed() const { return IsHidden(); }

    void Open(Pace pace = Pace::Animated) { Present(pace); }
    void Close(Pace pace = Pace::Animated) { Dismiss(pace); }
    // Says whether the drawer took the press.
    bool PressBack();

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

private:
    void OnCreate() override { PutAwayAfterStart(); }
    Node& Body() const override { return Container(); }

    void OpenAnimated() { Open(); }
    void CloseAnimated() { Close(); }

    std::string name;
    bool closeOnBack = false;
};

} // namespace engine
