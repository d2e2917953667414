// Keeps a backdrop behind the label on its node, a little larger than the text.
#pragma once

#include "engine/render/Image.h"

class LabelPill : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Sprite pillSprite;
    Color pillColor{0, 0, 0, 0.62f};
    Vec2 padding{14, 4};

    Ref<Node> backdrop;
};
