// Shows one backdrop while cases are being picked and another the rest of the time.
#pragma once

#include "engine/scene/Component.h"
#include "games/deal/rules/DealTypes.h"

class DealBackground : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeBackground(Phase phase);

    Ref<Node> pickCaseBackground;
    Ref<Node> normalBackground;
};
