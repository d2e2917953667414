// Once a Monday has begun since the last login, the mode's level above its reset level falls back to it.
#pragma once

#include "engine/scene/Component.h"

namespace Match3 {

class CheckNewDate : public Component {
private:
    void OnCreate() override;
};

} // namespace Match3

namespace Ziriz2 {

class CheckNewDate : public Component {
private:
    void OnCreate() override;
};

} // namespace Ziriz2
