// The matching modes' watchers of the connection: the pair mode shows the "Internet" popup when the connection goes
// and hides it when it is back; the triple mode only hides it when the connection is back.
#pragma once

#include "engine/scene/Component.h"

namespace Ziriz2 {

class InternetHandler : public Component {
private:
    void OnCreate() override;
    void OnNoConnection();
    void OnHaveConnection();
};

} // namespace Ziriz2

namespace Match3 {

class InternetHandler : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHaveConnection();
};

} // namespace Match3
