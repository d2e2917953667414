// The colour chain's workbench: plays any level on the real controllers, from its reveal to its win or loss and the
// popups after. N and P go to the next and the previous level, R plays the level again.
#pragma once

#include "engine/scene/Component.h"

namespace ZMR {

class ColourChainBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Play(int number);

    int level = 1;
};

} // namespace ZMR
