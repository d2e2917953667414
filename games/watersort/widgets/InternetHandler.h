// The mode's answer to the connection going and coming back: away from the lobby a lost connection ends the level and
// returns there; either way the popups go.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class InternetHandler : public Component {
public:
    // Null while there is none.
    static Ref<InternetHandler> Ins() { return instance; }

    bool IsOnline() const { return isOnline; }
    // Online again; the shell calls it when it makes the game at the first loading.
    void Init() { isOnline = true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNoConnection();
    void OnHaveConnection();

    static inline Ref<InternetHandler> instance;
    bool isOnline = true;
};

} // namespace CoreKavo
