/*
 * Keeps the ice count of one cell and the picture that shows it: InitGrid sets the count, HitIce
 * lowers it, and both pass a count above zero to UpdateIceVisuals and hide the ice at zero.
 */
#include "games/colourchain/board/GridEntity.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace ZMR {

REGISTER_CLASS(GridEntity);

void GridEntity::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gridIce", gridIce);
    f.Optional("iceStageSprites", iceStageSprites);
}

void GridEntity::InitGrid(int id, int r, int c, bool startsWithIce) {
    gridId = id;
    row = r;
    col = c;
    iceLayers = startsWithIce ? 3 : 0;
    if (startsWithIce) {
        UpdateIceVisuals();
    } else if (gridIce) {
        gridIce->GetNode().SetActive(false);
    }
}

bool GridEntity::HitIce() {
    if (iceLayers <= 0) return false;
    --iceLayers;
    if (iceLayers == 0) {
        if (gridIce) gridIce->GetNode().SetActive(false);
        return true;
    }
    UpdateIceVisuals();
    return false;
}

void GridEntity::UpdateIceVisuals() {
    if (!gridIce) return;
    gridIce->GetNode().SetActive(true);
    if (iceLayers >= 1 && static_cast<int>(iceStageSprites.size()) >= iceLayers) {
        gridIce->SetSprite(iceStageSprites[static_cast<size_t>(iceLayers - 1)]);
    } else {
        // With too few stage sprites for the count the ice fades instead: 2 of 3 layers give an
        // alpha of about 0.67.
        gridIce->SetColor(gridIce->GetColor().WithAlpha(static_cast<float>(iceLayers) / 3));
    }
}

} // namespace ZMR
