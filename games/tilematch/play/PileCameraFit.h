// Keeps the camera above the pile at the screen's reference height, drawing back on a narrow screen until `width`
// units fit across, so the basket and the tray are whole on every shape of screen.
#pragma once

#include "engine/scene/Component.h"

namespace Match3 {

class PileCameraFit : public Component {
public:
    void Describe(Fields& f) override;

    float width = 10.4f;
    float height = 9.6f;

private:
    void OnLateUpdate() override;
};

} // namespace Match3
