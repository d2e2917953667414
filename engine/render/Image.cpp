#include "engine/render/Image.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/meshes/ImageShape.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Image);

namespace {

constexpr float FullTurn = 360;

Rect FitInside(const Rect& rect, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y);
    return Rect::FromCorner(rect.min + (rect.Size() - size) * pivot, size);
}

Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Right:
            return {rect.At({1 - amount, 0}), rect.max};
        case Image::Fill::Bottom:
            return {rect.min, rect.At({1, amount})};
        case Image::Fill::Top:
            return {rect.At({0, 1 - amount}), rect.max};
        default:
            return {rect.min, rect.At({amount, 1})};
    }
}

// Around the middle of a falloff: each ring's sides lie within half a hundredth of its radius of the circle, where
// the alpha changes by a level or so. Software OpenGL sets up and bins each triangle on one thread, so a picture
// becomes no more of them than that.
constexpr int FalloffSides = 32;

// Rings of plain colour, their alpha at each of the falloff's turns, the picture's own alpha running straight between
// them as it does across each of their triangles: the same pixels with nothing to sample.
void AddFalloff(Mesh& mesh, const Rect& area, std::span<const Vec2> turns) {
    const Vec2 middle = area.Centre();
    const Vec2 half = area.Size() / 2.0f;
    const auto vertex = [&](std::size_t turn, int side) {
        const float angle = 2 * Pi * static_cast<float>(side) / FalloffSides;
        const Vec2 point = middle + Vec2(std::cos(angle), std::sin(angle)) * half * turns[turn].x;
        return Vertex{.position = Vec3(point, 0), .color = Color32::From(Color(1, 1, 1, turns[turn].y))};
    };
    // Two slices of the middle to a quad.
    for (int side = 0; side < FalloffSides; side += 2)
        mesh.AddQuad(vertex(0, 0), vertex(1, side), vertex(1, side + 1), vertex(1, side + 2));
    for (std::size_t turn = 2; turn < turns.size(); ++turn) {
        for (int side = 0; side < FalloffSides; ++side)
            mesh.AddQuad(vertex(turn - 1, side), vertex(turn, side), vertex(turn, side + 1),
                         vertex(turn - 1, side + 1));
    }
}

} // namespace

void Image::SetFillAmount(float value) {
    Change(fillAmount, Clamp01(value));
}

Vec2 Image::NativeSize() const {
    return sprite ? sprite.Size() / pixelsPerUnit : Vec2(0);
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(NativeSize());
}

Rect Image::LocalRect() const {
    const Rect rect = Graphic::LocalRect();
    if (OnCanvas() || rect.min != rect.max) return rect;
    return Rect::FromCorner(-NativeSize() * GetNode().Pivot(), NativeSize());
}

Rect Image::SpriteArea() const {
    const Rect rect = LocalRect();
    return sprite && keepAspect ? FitInside(rect, sprite.Size(), GetNode().Pivot()) : rect;
}

// A sliced sprite's centre is opaque when the bake found it so; a tiled one counts only when its whole sprite is,
// since its seams are filtered from both sides. A sprite drawn whole, unsliced, shows its opaque part where it falls.
Rect Image::OpaqueRect() const {
    if (fillAmount < 1) return {};
    const Rect area = SpriteArea();
    if (!sprite || sprite.Opaque()) return area.IsEmpty() ? Rect{} : area;
    if (type == Type::Tiled) return {};
    if (type == Type::Plain || sprite.Border() == Vec4(0)) {
        const Rect part = sprite.OpaquePart();
        if (part.IsEmpty()) return {};
        const Vec2 low(flipX ? 1 - part.max.x : part.min.x, flipY ? 1 - part.max.y : part.min.y);
        const Vec2 high(flipX ? 1 - part.min.x : part.max.x, flipY ? 1 - part.min.y : part.max.y);
        return {area.At(low), area.At(high)};
    }
    if (!sprite.CentreOpaque()) return {};
    const Vec4 border = sprite.Border() / pixelsPerUnit;
    const bool flips[] = {flipX, flipY};
    Rect centre = area;
    for (int axis = 0; axis < 2; ++axis) {
        // As the mesh cuts it: borders that do not fit shrink together and leave no centre.
        const float length = area.max[axis] - area.min[axis];
        if (border[axis] + border[axis + 2] >= length) return {};
        const bool flipped = flips[axis];
        centre.min[axis] += flipped ? border[axis + 2] : border[axis];
        centre.max[axis] -= flipped ? border[axis] : border[axis + 2];
    }
    return centre;
}

void Image::BuildMesh(Mesh& mesh) {
    // A sprite of opaque white is drawn as plain colour, its pixels the same without a texture to sample: the dims
    // spread over whole screens are. A material's own shader may read the sprite's texture coordinates.
    const bool plain = !sprite || (sprite.White() && !SharedMaterial());
    // So is a glow's falloff, whole and in the built-in shader: in 2D the sampling, not the blending, is the cost.
    if (!plain && sprite.Falloff().size() > 1 && !SharedMaterial() && fillAmount >= 1 && type != Type::Tiled &&
        sprite.Border() == Vec4(0)) {
        mesh.Use(nullptr);
        if (const Rect area = SpriteArea(); !area.IsEmpty()) AddFalloff(mesh, area, sprite.Falloff());
        return;
    }
    ImageShape shape{.sprite = plain ? Sprite() : sprite, .area = LocalRect(), .flip = {flipX, flipY}};
    if (shape.area.IsEmpty() || fillAmount <= 0) return;
    if (plain) {
        shape.area = SpriteArea();
        mesh.Use(nullptr, nullptr, true);
    } else {
        mesh.Use(sprite.Page(), nullptr, sprite.Opaque());
        shape.nativeSize = NativeSize();
        shape.tiled = type == Type::Tiled;
        if (type != Type::Plain) shape.border = sprite.Border() / pixelsPerUnit;
        shape.area = SpriteArea();
    }

    const float sweep = FullTurn * Clamp01(fillAmount);
    if (fill == Fill::Clockwise)
        shape.AddWedge(mesh, fillStart, fillStart + sweep);
    else if (fill == Fill::CounterClockwise)
        shape.AddWedge(mesh, fillStart - sweep, fillStart);
    else
        shape.AddRect(mesh, FilledPart(shape.area, fill, fillAmount));
}

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Optional("sprite", sprite);
    f.Optional("type", type);
    f.Optional("fill", fill);
    f.Optional("fillAmount", fillAmount);
    f.Optional("fillStart", fillStart);
    f.Optional("flipX", flipX);
    f.Optional("flipY", flipY);
    f.Optional("keepAspect", keepAspect);
    f.Optional("pixelsPerUnit", pixelsPerUnit);
}

} // namespace engine
