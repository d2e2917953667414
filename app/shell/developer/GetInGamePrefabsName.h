// Copies the names of a list of nodes to the clipboard, one to a line.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GetInGamePrefabsName : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    bool enable = false;
    std::vector<Ref<Node>> objects;
};
