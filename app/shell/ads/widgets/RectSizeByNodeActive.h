// Switches a rectangle between two sizes, by whether another node is active.
#pragma once

#include "engine/scene/Component.h"

class RectSizeByNodeActive : public Component {
public:
    void Apply(bool force);

    void Describe(Fields& f) override;

private:
    void OnEnable() override { Apply(true); }
    void OnUpdate() override { Apply(false); }

    Ref<Node> target;
    Ref<Node> watchedObject;
    Vec2 activeSizeDelta{0};
    Vec2 inactiveSizeDelta{0};
    bool useActiveInHierarchy = true;
    bool lastActive = false;
};
