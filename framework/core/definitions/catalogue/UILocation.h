// Tells the game-action hub that the player is at a location while this is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

class UILocation : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    LocationId location;
};

} // namespace zelto
