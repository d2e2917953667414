// Keeps its object shown only to VIP players, or only to players who are not VIP. A VIP level other than 1 counts as
// not VIP.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class CheckActiveVipObject : public Component {
public:
    void Describe(Fields& f) override;

    bool showWhenVip = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
};

} // namespace CoreKavo
