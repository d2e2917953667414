// A cheap handle to a picture on a texture. Content names it by its path, such as "kit/button-green" or "icon/trophy".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/ScalarCodecs.h"
#include "engine/core/maths/Rect.h"

inline namespace engine {

class Bitmap;
class Texture;

class Sprite {
public:
    Sprite() = default;

    // Empty when no such picture was baked.
    static Sprite Find(std::string_view name);
    // Begins to read the pages of the pictures that a tree of nodes names, each on a thread of its own, for a frame
    // that is about to draw them (Texture::DecodeAhead). Any text in it that is a picture's name counts.
    static void DecodePagesAhead(const Value& nodes);
    // The whole texture. The border is in its pixels: left, bottom, right, top.
    static Sprite Create(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 1, Vec4 border = Vec4(0));

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for a sprite made in code.
    const std::string& Name() const;
    const std::shared_ptr<const Texture>& Page() const;
    // The texture coordinates of a point given from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 Uv(Vec2 point) const;
    // In canvas units.
    Vec2 Size() const;
    // In canvas units: left, bottom, right, top.
    Vec4 Border() const;
    bool Opaque() const;
    // Whether the part inside its border, and the ring of pixels that filtering draws it from, is wholly opaque.
    bool CentreOpaque() const;
    // Whether every pixel is opaque white: tinted, it paints its colour alone, as an image without a sprite does.
    bool White() const;
    // The largest part, from (0, 0) at its bottom left to (1, 1) at its top right, that draws only opaque pixels
    // where the picture itself is sampled: all of it for an opaque sprite, and empty when the bake found none.
    Rect OpaquePart() const;
    // Of a white picture whose alpha falls off from its middle alike in every direction, as a glow's does: the
    // distances, as shares of half its width, at which the fall turns, each with its alpha there, the first at the
    // middle and the last where the alpha has gone. The alpha runs straight between them. Empty for any other picture.
    std::span<const Vec2> Falloff() const;
    // A copy of its pixels, as the window's icon needs.
    Bitmap ToBitmap() const;
    // The same, cut from its page's pixels when they have been read already.
    Bitmap CutFrom(const Bitmap& page) const;

private:
    struct Data;

    explicit Sprite(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    const Data& Get() const;

    std::shared_ptr<const Data> data;
};

DECLARE_CODEC(Sprite);

} // namespace engine
