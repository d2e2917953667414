// Gives its canvas a sorting layer, by the layer's name, and an order of its own.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Canvas;
}

namespace HZ {

class CanvasExt : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
    Ref<Canvas> canvas;
};

} // namespace HZ
