/*
 * Drives the one sprite of a falling stream: its visibility, its colour from the palette and its
 * width. Without a sprite, each of these calls does nothing.
 */
#include "games/watersort/tubes/WaterPourLine.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/config/WaterSortConfig.h"

namespace CoreKavo {

REGISTER_CLASS(WaterPourLine);

void WaterPourLine::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("sprite", sprite);
}

// Only stored: a stream already coloured keeps its colour until the next SetColor. The config is
// not owned and must outlive its use here.
void WaterPourLine::SetPalette(const WaterSortConfig* settings, int palette) {
    config = settings;
    paletteId = palette;
}

void WaterPourLine::Show(bool shown) {
    if (sprite) sprite->GetNode().SetActive(shown);
}

void WaterPourLine::SetColor(int colorId) {
    if (!sprite) return;
    const ColorLiquidConfig* liquid = config ? config->FindColor(paletteId, colorId) : nullptr;
    sprite->SetColor(liquid ? liquid->color : Color::Clear());
}

void WaterPourLine::SetScale(float scale) {
    if (!sprite) return;
    Node& node = sprite->GetNode();
    const Vec3 current = node.LocalScale();
    node.SetLocalScale({scale, current.y, current.z});
}

} // namespace CoreKavo
