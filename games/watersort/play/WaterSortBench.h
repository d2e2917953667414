// The workbench's stand-in for the mode's shell: starts a level, and on the streak hooks of a won or lost level says
// so and offers the next one after a moment.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class WaterSortBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnLevelWon(int level);
    void OnLevelLost(int level);

    int level = 1;
    float nextDelay = 1.5f;
};

} // namespace CoreKavo
