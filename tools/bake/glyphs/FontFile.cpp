/*
 * Opens a font with FreeType and turns a character's outline into a distance field with its
 * placement. Draw loads the glyph in font units, works out a cell of whole pixels around it, and
 * has FreeType walk the outline through Tracer's callbacks. Tracer flattens the curves into edges
 * in the cell's pixels, which DistanceField then measures.
 */
#include "tools/bake/glyphs/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include "tools/bake/glyphs/DistanceField.h"

namespace bake {
namespace {

// How far, in pixels, a straight edge may stray from its curve.
constexpr float Flatness = 0.04f;

// Follows an outline in the font's units and gathers it as straight edges in the pixels of a cell.
struct Tracer {
    float scale = 1;
    Vec2 topLeft;
    Vec2 pen;
    std::vector<OutlineEdge> edges;

    Vec2 InCell(const FT_Vector* point) const {
        // Font coordinates grow upwards and the cell's rows downwards, so y is subtracted from the
        // top.
        return {static_cast<float>(point->x) * scale - topLeft.x, topLeft.y - static_cast<float>(point->y) * scale};
    }

    void LineTo(Vec2 point) {
        edges.push_back({pen, point});
        pen = point;
    }

    void CurveTo(Vec2 control, Vec2 end) {
        const Vec2 start = pen;
        // The distance between the middle of the curve and the middle of its chord, which is the
        // farthest that one straight edge would stray.
        const float bulge = glm::length(start - 2.0f * control + end) / 4;
        // Cutting a curve into n equal steps divides the stray by n squared: a bulge of 0.64 over
        // 0.04 is 16, so 4 steps do. A straight curve gives 0 steps, skips the loop and becomes a
        // single line.
        const float steps = std::ceil(std::sqrt(bulge / Flatness));
        for (float step = 1; step < steps; ++step) {
            const float t = step / steps;
            LineTo(glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t));
        }
        // Ends on the exact point rather than a computed one, so that the next piece joins without
        // a gap.
        LineTo(end);
    }

    static int Move(const FT_Vector* to, void* self) {
        Tracer& tracer = *static_cast<Tracer*>(self);
        tracer.pen = tracer.InCell(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* self) {
        Tracer& tracer = *static_cast<Tracer*>(self);
        tracer.LineTo(tracer.InCell(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        Tracer& tracer = *static_cast<Tracer*>(self);
        tracer.CurveTo(tracer.InCell(control), tracer.InCell(to));
        return 0;
    }

    // TrueType fonts have none.
    static int Cubic(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return FT_Err_Invalid_Outline; }
};

void Require(FT_Error error, std::string_view doing) {
    if (error) throw std::runtime_error(fmt::format("can't {} (FreeType error {})", doing, error));
}

} // namespace

FontFile::FontFile(const std::filesystem::path& file) {
    FT_Library newLibrary = nullptr;
    Require(FT_Init_FreeType(&newLibrary), "start FreeType");
    // The face has to be released before its library. Members are destroyed in reverse order of
    // declaration, so `library` must stay declared before `face`.
    library.reset(newLibrary, FT_Done_FreeType);
    FT_Face newFace = nullptr;
    Require(FT_New_Face(newLibrary, file.c_str(), 0, &newFace), "open " + file.string());
    face.reset(newFace, FT_Done_Face);
}

std::optional<DrawnGlyph> FontFile::Draw(char32_t character, int pixelsPerEm) const {
    const FT_UInt index = FT_Get_Char_Index(face.get(), character);
    // FreeType gives index 0 for a character that the font lacks.
    if (index == 0) return std::nullopt;
    // Loading overwrites the face's one glyph slot, although Draw is const, so threads must not
    // share a FontFile.
    Require(FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE), "load a glyph");
    FT_Outline& outline = face->glyph->outline;
    // A glyph without contours, such as a space, has nothing to draw.
    if (outline.n_contours == 0) return std::nullopt;

    FT_BBox box;
    FT_Outline_Get_BBox(&outline, &box);
    const float scale = static_cast<float>(pixelsPerEm) / face->units_per_EM;
    const float spread = GlyphFile::Spread * static_cast<float>(pixelsPerEm);
    // The box is widened by the spread and rounded outwards, so the field can fall to its lowest
    // value inside the cell. With 2000 units per em at 40 pixels, the scale is 0.02, and an xMin
    // of 100 becomes 2 before the spread is taken off.
    const Int2 low = glm::floor(Vec2(box.xMin, box.yMin) * scale - spread);
    const Int2 high = glm::ceil(Vec2(box.xMax, box.yMax) * scale + spread);
    const Int2 size = high - low;

    Tracer tracer{.scale = scale, .topLeft = Vec2(low.x, high.y)};
    // The shift and delta that follow the callbacks stay zero, so points arrive in plain font
    // units.
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
    Require(FT_Outline_Decompose(&outline, &steps, &tracer), "follow a glyph's outline");
    return DrawnGlyph{
        {.index = index, .width = size.x, .height = size.y, .left = low.x, .top = high.y, .pixelsPerEm = pixelsPerEm},
        DistanceField(tracer.edges, size.x, size.y, spread)};
}

} // namespace bake
