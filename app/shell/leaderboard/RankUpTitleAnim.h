// Tells the rank-up popup that its title's clip has ended.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class RankUpTitleAnim : public Component {
public:
    Event<> onEndAnimAction;

    void Describe(Fields& f) override;

private:
    void OnEndAnim() { onEndAnimAction(); }
};
