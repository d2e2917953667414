/*
 * Draws four small sprites from formulas and builds the images and particles around them. A shape
 * function turns a point into an opacity, Build samples it into a bitmap, and a getter keeps the
 * sprite for later calls. Glows start fully transparent and are brought up by tweens. A bloom
 * destroys its own node, while halos, panels and embers stay until their owner removes them.
 */
#include "app/features/slotmachine/SlotFxFactory.h"

#include "engine/motion/Tween.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace Feature::SlotMachine::SlotFxFactory {
namespace {

constexpr float BloomRise = 0.05f;

// Also clamps to the range 0 to 1, so the shapes may pass in values beyond it.
float Smooth(float x) {
    return glm::smoothstep(0.0f, 1.0f, x);
}

// The shape gives the opacity at a point from (-1, -1) to (1, 1).
Sprite Build(int side, float (*shape)(Vec2), float border = 0) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres, which keeps the shape symmetrical: with 64 pixels the
            // first lies at -0.984 and the last at 0.984.
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(side) * 2.0f - 1.0f;
            bitmap.At(x, y) = {.a = RoundToInt<uint8_t>(Clamp01(shape(point)) * 255)};
        }
    }
    return Sprite::Create(Texture::Create(bitmap), 1, Vec4(border));
}

float RadialShape(Vec2 point) {
    return Smooth(1 - glm::length(point));
}

float RingShape(Vec2 point) {
    // Brightest at radius 0.86 and gone at 0.79 and 0.93, so the ring fades out before it reaches
    // the sprite's edge.
    return Smooth(1 - std::abs(glm::length(point) - 0.86f) / 0.07f);
}

// In pixels: a square of half-size 8, grown by 6, with an edge 2 wide.
float PanelShape(Vec2 point) {
    // The factor 16 is half the side that Panel passes to Build, so the two must change together.
    // Along a straight side the panel is solid up to 14 pixels from the centre and clear at 16.
    const Vec2 outside = glm::max(glm::abs(point * 16.0f) - 8.0f, 0.0f);
    return 1 - (glm::length(outside) - 6) / 2;
}

float RayOfLight(float along, float across) {
    const float strength = 1 - std::abs(along);
    // Dividing by the strength narrows the ray towards its tip. The floor of 0.15 keeps the
    // divisor from reaching 0 there.
    return strength * std::exp(-22 * std::abs(across) / std::max(strength, 0.15f));
}

float SparkleShape(Vec2 point) {
    // Takes the strongest of the core and the two crossed rays; a sum would go past 1 in the
    // middle and flatten it.
    return std::max({RadialShape(point / 0.3f), RayOfLight(point.x, point.y), RayOfLight(point.y, point.x)});
}

Ref<Image> CreateUnlitGlow(const NodeRef& parent, Vec3 localPosition, Color color, float diameter) {
    // The colour's own alpha is left out here; the callers fade up to it.
    const Ref<Image> glow = CreateImage("StampGlow", parent, Radial(), color.WithAlpha(0), Vec2(diameter));
    glow->GetNode().SetLocalPosition(localPosition);
    return glow;
}

} // namespace

const Sprite& Radial() {
    static const Sprite sprite = Build(64, RadialShape);
    return sprite;
}

const Sprite& Ring() {
    static const Sprite sprite = Build(128, RingShape);
    return sprite;
}

const Sprite& Panel() {
    // The corners curve within the outer 8 pixels, so a border of 10 holds them whole and only
    // straight parts are stretched.
    static const Sprite sprite = Build(32, PanelShape, 10);
    return sprite;
}

const Sprite& Sparkle() {
    static const Sprite sprite = Build(64, SparkleShape);
    return sprite;
}

Ref<Image> CreateImage(std::string name, const NodeRef& parent, const Sprite& sprite, Color color, Vec2 size) {
    const Ref<Image> image = Node::Create(std::move(name), parent)->Add<Image>();
    image->GetNode().SetSize(size);
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

Ref<Image> CreatePanel(std::string name, const NodeRef& parent, Color color, Vec2 size) {
    const Ref<Image> panel = CreateImage(std::move(name), parent, Panel(), color, size);
    // At 0.4 pixels to a unit the 10-pixel border covers 25 units.
    panel->SetPixelsPerUnit(0.4f);
    return panel;
}

Ref<Image> CreateHalo(const NodeRef& parent, Vec3 localPosition, Color color, float diameter) {
    const Ref<Image> halo = CreateUnlitGlow(parent, localPosition, color, diameter);
    Tween::Fade(halo, color.a, 0.2f);
    return halo;
}

Ref<Image> CreateBloom(const NodeRef& parent, Vec3 localPosition, Color color, float diameter, float fall) {
    const Ref<Image> bloom = CreateUnlitGlow(parent, localPosition, color, diameter);
    bloom->GetNode().SetLocalScale(0.7f);
    Tween::Scale(bloom, 1.1f, BloomRise + fall);
    Tween::Fade(bloom, color.a, BloomRise).Then(Tween::Fade(bloom, 0, fall).Ease(Ease::InQuad));
    // Timed to the end of both tweens: with a fall of 0.3 the node is gone after 0.35 s, so a
    // caller must not count on the returned image for longer.
    bloom->GetNode().Destroy(BloomRise + fall);
    return bloom;
}

Ref<Particles> CreateEmbers(const NodeRef& parent, Vec3 localPosition, Vec2 area, float unit,
                            std::shared_ptr<Material> material, float rate) {
    const Ref<Particles> embers = Node::Create("Embers", parent)->Add<Particles>();
    embers->GetNode().SetLocalPosition(localPosition);
    embers->SetSharedMaterial(std::move(material));

    ParticleSettings& settings = embers->settings;
    settings.looping = true;
    // With lives of up to 1.6 s, a rate of 40 a second just fits.
    settings.maxParticles = 64;
    settings.rate = rate;
    settings.shape = ParticleSettings::Shape::Rectangle;
    settings.shapeSize = area;
    settings.lifetime = {1, 1.6f};
    settings.size = {unit * 0.02f, unit * 0.035f};
    settings.velocityX = {-unit * 0.12f, unit * 0.12f};
    settings.velocityY = {unit * 0.35f, unit * 0.8f};
    settings.noiseStrength = unit * 0.06f;
    // Divided by the unit where the other measures are multiplied, so the noise pattern grows in
    // proportion to what burns.
    settings.noiseFrequency = 1.2f / unit;
    settings.noiseScroll = 0.4f;
    settings.colorOverLife.keys = {{0, {1, 0.97f, 0.8f}}, {0.45f, {1, 0.75f, 0.3f}}, {1, {0.95f, 0.35f, 0.08f}}};
    settings.alphaOverLife.keys = {{0, 0}, {0.12f, 1}, {0.6f, 0.85f}, {1, 0}};
    // Comes last, once the settings are complete.
    embers->Restart();
    return embers;
}

} // namespace Feature::SlotMachine::SlotFxFactory
