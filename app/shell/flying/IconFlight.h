// One icon's flight, as every flying batch flies it: it grows from nothing where it starts, may scatter first, shows
// off a picture of its own (the point's coming, a punch and a pause), flies a curve or a straight line to its target,
// and on landing pulses the target's icon, plays the point's going and shrinks away.
#pragma once

#include <functional>
#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

struct IconFlight {
    Vec3 from{0};
    Vec3 to{0};
    // A scatter to here first, and then a straight flight; otherwise a curve.
    std::optional<Vec3> scatterTo;
    // The curve bends through here.
    Vec3 through{0};
    float seconds = 0.6f;
    // Pulses as the icon lands.
    Ref<Node> targetIcon;
};

// The icon is switched on and flown; `landed` runs as it arrives, before it shrinks away.
Tween FlyIcon(Component& owner, const Ref<Node>& icon, const IconFlight& flight, std::function<void()> landed);
