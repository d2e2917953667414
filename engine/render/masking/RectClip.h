// Cuts everything at and below its node to the upright screen rectangle around the node's rect.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

class RectClip : public Component {};

} // namespace engine
