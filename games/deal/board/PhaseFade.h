// Fades its node's group in for some phases, and out for all the others.
#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "games/deal/rules/DealTypes.h"

class PhaseFade : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FadeFor(Phase phase);

    std::set<Phase> shownIn;
};
