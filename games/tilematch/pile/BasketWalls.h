// The four walls of a basket in both matching modes' scenes, each brought onto its marker once the scene has fitted
// the markers to the screen: the top and bottom walls along z, the left and right along x.
#pragma once

#include "engine/scene/Component.h"

namespace tilematch {

class BasketWalls : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> topEdge, leftEdge, rightEdge, botEdge;
    Ref<Node> topPoint, leftPoint, rightPoint, botPoint;

protected:
    // A wall without its marker stays where it is.
    void AlignWalls() const;
};

} // namespace tilematch
