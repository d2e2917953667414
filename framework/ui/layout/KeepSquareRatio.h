// Keeps a node that is stretched along the canvas's long side square.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class KeepSquareRatio : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override { OnResize(); }
    void OnResize() override;

    bool isHorizontalScreen = false;
    bool selfApply = false;
};

} // namespace zelto
