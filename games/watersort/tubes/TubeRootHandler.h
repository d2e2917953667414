// A tube's anchor set: the rest place of its model, the two turning points it pours about, the turning point of its
// shake, and the point above it where a tube pouring into it brings its turning point. Each anchor is the child
// named by its key.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace CoreKavo {

// What the tube's model hangs under: the tube itself, or an anchor of its working set.
enum class TubeModelParent { Default, Left, Right, Shake, TopPour };

class TubeRootHandler : public Component {
public:
    void Describe(Fields& f) override;
    // Fills the anchors left empty.
    void OnCreate() override;

    // Every anchor from its key.
    void AutoAssignChildren();
    // None for an empty key; else the direct child of that name, else the first node of that name below, this
    // node first, inactive ones included.
    Ref<Node> FindChild(const std::string& key) const;
    // The anchor of that kind; `root` for any other.
    Ref<Node> Anchor(TubeModelParent kind) const;

    std::string rootKey = "Default";
    std::string leftKey = "Left";
    std::string rightKey = "Right";
    std::string shakeKey = "Shake";
    std::string topPourKey = "Top Pour";
    Ref<Node> root;
    Ref<Node> left;
    Ref<Node> right;
    Ref<Node> shake;
    Ref<Node> topPour;
};

} // namespace CoreKavo
