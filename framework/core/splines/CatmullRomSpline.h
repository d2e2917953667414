// A smooth path through the Points at and below its node.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace zelto {

class CatmullRomSpline : public Component {
public:
    // Read once, on first use.
    const std::vector<Ref<Node>>& ControlPoints();
    // How many steps a segment is walked in.
    int MaxStep() const;
    // -1 after the last point of an open path.
    int GetNextIdx(int idx);
    // Between point `idx` and the next. Empty on an open path's segments that lack a neighbour.
    std::optional<Vec3> GetPosition(int idx, float t);

    void Describe(Fields& f) override;

private:
    std::optional<std::vector<Ref<Node>>> controlPoints;
    bool isLooping = true;
    float resolution = 0.2f;
};

} // namespace zelto
