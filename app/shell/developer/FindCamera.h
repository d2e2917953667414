// Binds the canvas beside it to the camera of a given name, as soon as there is one.
#pragma once

#include "engine/scene/Component.h"

class FindCamera : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    std::string cameraName;
    // A canvas without a camera of its own answers with the main one, so it can't be asked.
    Ref<Component> bound;
};
