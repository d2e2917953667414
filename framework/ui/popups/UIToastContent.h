// One card of a toast.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class TweenAnimation;
} // namespace engine

namespace zelto {

class UIToastContent : public Component {
public:
    void Describe(Fields& f) override;

    // Plays when the card becomes active; the card is done when it completes.
    Ref<TweenAnimation> completeAnimation;
};

} // namespace zelto
