// A designer's tool of the pair mode: when it starts, switched on, it puts the names of its list of nodes on the
// clipboard and in the log, one a line.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Ziriz2 {

class NameDump : public Component {
public:
    void Describe(Fields& f) override;

    bool enable = false;
    std::vector<Ref<Node>> objects;
    std::string copyBuffer;

private:
    void OnStart() override;
};

} // namespace Ziriz2
