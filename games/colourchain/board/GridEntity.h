// One cell of the chain board, under its piece: its row, column and id, and the ice that lies on it. Ice belongs to
// the cell: pieces fall through it and new pieces land on it; each pop on it takes a layer, three break it.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
} // namespace engine

namespace ZMR {

class GridEntity : public Component {
public:
    void Describe(Fields& f) override;

    // A cell that starts with ice has 3 layers; one without shows none.
    void InitGrid(int gridId, int row, int col, bool startsWithIce);
    // One layer less; true when that broke the ice, which then hides. A cell without ice takes nothing.
    bool HitIce();
    void UpdateIceVisuals();

    bool IsIce() const { return iceLayers > 0; }
    int IceLayers() const { return iceLayers; }
    int Row() const { return row; }
    int Col() const { return col; }
    int GridId() const { return gridId; }

private:
    int row = 0;
    int col = 0;
    int gridId = 0;
    int iceLayers = 0;
    Ref<Image> gridIce;
    // Entry k - 1 shows with k layers left.
    std::vector<Sprite> iceStageSprites;
};

} // namespace ZMR
