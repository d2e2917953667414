// Keeps the "Internet" popup up for as long as the app is off line outside a level.
#pragma once

#include "engine/scene/Component.h"

class InternetHandler : public Component {
    void OnCreate() override;
    void OnUpdate() override;
    void Evaluate();

    double nextEvaluation = 0;
};
