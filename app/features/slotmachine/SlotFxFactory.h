// The sprites, glows and embers that the multiplier reveals draw for themselves.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"

namespace Feature::SlotMachine::SlotFxFactory {

// White, and made once for the run.
const Sprite& Radial();
const Sprite& Ring();
const Sprite& Panel();
const Sprite& Sparkle();

// Centred on its parent, in front of its siblings.
Ref<Image> CreateImage(std::string name, const NodeRef& parent, const Sprite& sprite, Color color, Vec2 size);
// The same, with Panel's corners enlarged to suit a button or a bar.
Ref<Image> CreatePanel(std::string name, const NodeRef& parent, Color color, Vec2 size);

// The two lights behind a multiplier: a halo fades in and stays, a bloom swells and is gone.
Ref<Image> CreateHalo(const NodeRef& parent, Vec3 localPosition, Color color, float diameter);
Ref<Image> CreateBloom(const NodeRef& parent, Vec3 localPosition, Color color, float diameter, float fall);

// `unit` is the size of the thing that burns.
Ref<Particles> CreateEmbers(const NodeRef& parent, Vec3 localPosition, Vec2 area, float unit,
                            std::shared_ptr<Material> material, float rate);

} // namespace Feature::SlotMachine::SlotFxFactory
