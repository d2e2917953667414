// Binds the canvas beside it to the camera of a given name while the canvas has no camera of its own.
#pragma once

#include "engine/scene/Component.h"

class FindCamera : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    std::string cameraName;
};
