// Turns a laid-out text into quads: its glow, shadow and outline first, so that none of them covers a neighbouring
// letter.
#pragma once

#include <cstddef>

#include "engine/render/meshes/Mesh.h"
#include "engine/text/layout/ShapedText.h"
#include "engine/text/layout/TextLayout.h"

inline namespace engine {

class TextPainter {
public:
    // Only the first `visibleCount` characters are painted.
    TextPainter(const ShapedText& text, const TextLayout& layout, const TextLook& look, size_t visibleCount)
        : text(text), layout(layout), look(look), visibleCount(visibleCount) {}

    // The graphic's own material paints the letters if it has the text effects shader; no other can read glyphs.
    void Paint(Mesh& mesh, const Material* own) const;

private:
    void PaintLayer(Mesh& mesh, const TextLayer& layer) const;
    void PaintFaces(Mesh& mesh) const;
    void PaintEffects(Mesh& mesh) const;
    void PaintPictures(Mesh& mesh) const;

    // Adds each visible glyph's quad, which reaches `reach` beyond its shape, and has `shade` finish the corners.
    template <class Shade>
    void AddGlyphs(Mesh& mesh, float reach, Shade shade) const;
    // The gradient spans the whole text across, and the capitals of the character's line upwards.
    Color GradientAt(Vec2 point, size_t character) const;
    float AlphaOf(size_t character) const;

    const ShapedText& text;
    const TextLayout& layout;
    const TextLook& look;
    size_t visibleCount;
};

} // namespace engine
