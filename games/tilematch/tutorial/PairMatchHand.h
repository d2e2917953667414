// The pair garden's first lesson: on the first level a hand points at a tile, at its partner once it is selected,
// and at the next tile after each match, until the floor is clear.
#pragma once

#include "engine/scene/Component.h"

namespace Ziriz2 {

class GameManager;

class MatchHand : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> hand;
    // The lesson's level.
    int level = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void PlayLevel(GameManager& manager);

    bool teaching = false;
};

} // namespace Ziriz2
