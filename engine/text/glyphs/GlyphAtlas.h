// The baked distance fields of every font's glyphs, on one texture.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/maths/Rect.h"
#include "engine/text/TextStyle.h"

inline namespace engine {

class Texture;

struct Glyph {
    // Its distance field, around the pen, in fractions of the font size.
    Rect cell;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;

    Vec2 Uv(Vec2 point) const { return glm::mix(uvBottomLeft, uvTopRight, (point - cell.min) / cell.Size()); }
};

class GlyphAtlas {
public:
    // Read on first use.
    static const GlyphAtlas& Get();

    // Null for a glyph that was not baked or has no shape.
    const Glyph* Find(Typeface font, uint32_t index) const;
    const std::shared_ptr<Texture>& Page() const { return page; }

private:
    GlyphAtlas();

    std::unordered_map<uint32_t, Glyph> glyphs;
    std::shared_ptr<Texture> page;
};

} // namespace engine
