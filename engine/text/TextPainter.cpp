/*
 * Builds a text's quads from back to front: glow, shadow, outline, letters, then pictures.
 * AddGlyphs places and trims the glyph quads, and each pass hands it a function that writes the
 * colour and the shader parameters of a corner. For the plain letter shader those are the field
 * value at the edge, the width of the soft ramp, the colour slot to use, and the field's change
 * across the texture. Later quads cover earlier ones, so the order of the passes matters.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/Texture.h"
#include "engine/render/meshes/Material.h"
#include "engine/text/glyphs/GlyphAtlas.h"
#include "engine/text/glyphs/GlyphFile.h"

inline namespace engine {
namespace {

constexpr std::string_view EffectsShader = "shaders/text-effects.frag";
// Goes round the quad from the bottom left by way of the top left. Glyphs and pictures both index
// it, for positions and for texture coordinates alike, so the two stay matched.
const std::array<Vec2, 4> Corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
// Room around a shape for its anti-aliased edge, as a fraction of the font size.
constexpr float EdgeRoom = 0.05f;
// The value of the distance field on a glyph's edge, and its change over the length of the font size.
constexpr float EdgeValue = 0.5f;
// The field falls from 0.5 on the edge to 0 at the spread's end: 0.5 / 0.25 = 2 for each font size
// of distance.
constexpr float ValuePerEm = 0.5f / GlyphFile::Spread;

// What the shaders read in vParams.z.
constexpr float UseTint = 0;
constexpr float UseAccent = 1;
// The effects shader gets these in the same slot, so 0 and 1 mean something else there.
constexpr float BackPass = 0;
constexpr float FacePass = 1;

// All plain text shares these, and so one batch.
const std::shared_ptr<Material>& LetterMaterial() {
    static const auto material = Material::Create("shaders/text.frag");
    return material;
}

const std::shared_ptr<Material>& PictureMaterial() {
    static const auto material = Material::Create("shaders/text-picture.frag");
    return material;
}

Color32 Faded(const Color& color, float alpha) {
    return Color32::From(color.WithAlpha(color.a * alpha));
}

} // namespace

void TextPainter::Paint(Mesh& mesh, const Material* own) const {
    mesh.Use(GlyphAtlas::Get().Page(), LetterMaterial());
    for (TextLayer layer : {look.glow, look.shadow}) {
        // Both lie behind the outline, which would hide them if they didn't grow with it: a glow
        // of 0.05 with an outline of 0.03 reaches 0.08. The loop works on copies, so the look
        // itself stays as it was.
        layer.width += look.outline.color.a > 0 ? look.outline.width : 0;
        PaintLayer(mesh, layer);
    }
    PaintLayer(mesh, look.outline);

    if (own && own->Shader() == EffectsShader) {
        mesh.Use(GlyphAtlas::Get().Page());
        PaintEffects(mesh);
    } else {
        PaintFaces(mesh);
    }
    PaintPictures(mesh);
}

template <class Shade>
void TextPainter::AddGlyphs(Mesh& mesh, float reach, Shade shade) const {
    // Pixels are what text costs, so the part of the field that this pass leaves empty is cut off.
    const float trim = std::max(GlyphFile::Spread - reach - EdgeRoom, 0.0f);
    for (const Font::ShapedGlyph& shaped : text.glyphs) {
        // Characters past visibleCount have an alpha of 0 too, so unseen ones cost no quad.
        if (AlphaOf(shaped.character) == 0) continue;
        const Glyph& glyph = *shaped.glyph;
        // With a reach of 0 the trim is 0.25 - 0.05 = 0.2, which leaves 0.05 around the shape.
        // From a reach of 0.2 upwards nothing is cut.
        const Rect shown{glyph.cell.min + trim, glyph.cell.max - trim};
        const Vec2 pen = layout.Pen(shaped.character) + shaped.offset * layout.FontSize();
        const float size = layout.FontSize() * text.rich.characters[shaped.character].scale;
        // Change of the field over one whole texture width. A cell 1 font size wide that takes up
        // 0.05 of the page gives 2 * 1 / 0.05 = 40.
        const float valuePerU = ValuePerEm * glyph.cell.Width() / (glyph.uvTopRight.x - glyph.uvBottomLeft.x);

        std::array<Vertex, Corners.size()> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            // The same trimmed point sets the position and the texture coordinate, so trimming
            // crops the glyph and doesn't squeeze it.
            const Vec2 point = shown.At(Corners[i]);
            // Only the last parameter is filled in here. A `shade` that replaces the parameters
            // must carry `w` over, as the passes below do.
            quad[i] = {.position = Vec3(pen + point * size, 0), .uv = glyph.Uv(point), .params = {0, 0, 0, valuePerU}};
            shade(quad[i], shaped.character);
        }
        mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
}

void TextPainter::PaintLayer(Mesh& mesh, const TextLayer& layer) const {
    if (layer.color.a == 0) return;
    // A soft edge must have faded out where the field ends.
    const float blur = std::min(layer.softness / 2, GlyphFile::Spread);
    // Width gives way to blur, so that the two together stay within the spread. Width 0.2 with
    // softness 0.2 gives a blur of 0.1, and a width of 0.25 - 0.1 = 0.15.
    const float width = std::min(layer.width, GlyphFile::Spread - std::max(blur, EdgeRoom));
    AddGlyphs(mesh, width + blur, [&](Vertex& vertex, size_t character) {
        vertex.position += Vec3(layer.offset * layout.FontSize(), 0);
        vertex.accent = Faded(layer.color, AlphaOf(character));
        // A lower threshold moves the edge outwards: width 0.1 puts it at 0.5 - 0.1 * 2 = 0.3. The
        // ramp runs `blur` to either side of that edge, hence the 2.
        vertex.params = {EdgeValue - width * ValuePerEm, 2 * blur * ValuePerEm, UseAccent, vertex.params.w};
    });
}

void TextPainter::PaintFaces(Mesh& mesh) const {
    AddGlyphs(mesh, 0, [&](Vertex& vertex, size_t character) {
        // A colour tag replaces the label's colour, so it goes where that does not multiply it.
        const std::optional<Color>& tagged = text.rich.characters[character].color;
        if (tagged)
            vertex.accent = Color32::From(tagged->WithAlpha(AlphaOf(character)));
        else
            vertex.color = Faded(GradientAt(vertex.position, character), AlphaOf(character));
        vertex.params = {EdgeValue, 0, tagged ? UseAccent : UseTint, vertex.params.w};
    });
}

void TextPainter::PaintEffects(Mesh& mesh) const {
    const Rect& box = layout.Box();
    // Each pass goes over the whole text, so the backs of all letters lie beneath all faces. With
    // the loops swapped, a letter's back could cover the face before it.
    for (const float pass : {BackPass, FacePass}) {
        // Asks for the full spread, so no glyph is trimmed and the shader has the whole field to
        // work with.
        AddGlyphs(mesh, GlyphFile::Spread, [&](Vertex& vertex, size_t character) {
            const Color face = text.rich.characters[character].color.value_or(GradientAt(vertex.position, character));
            // AlphaOf already includes the alpha of a colour tag, which would count twice if the
            // face kept it.
            vertex.color = Faded(face.WithAlpha(1), AlphaOf(character));
            // The first two parameters hold the corner's place in the text's box, from 0 to 1
            // inside it, where the other passes put threshold and ramp. The lower bound on the
            // size avoids a division by zero for an empty box.
            vertex.params = {(Vec2(vertex.position) - box.min) / glm::max(box.Size(), EdgeRoom), pass, vertex.params.w};
        });
    }
}

void TextPainter::PaintPictures(Mesh& mesh) const {
    for (const ShapedText::Picture& picture : text.pictures) {
        const float alpha = AlphaOf(picture.character);
        if (alpha == 0) continue;
        const auto corner = [&](size_t index) {
            const Vec2 position = layout.Pen(picture.character) + picture.box.At(Corners[index]) * layout.FontSize();
            return Vertex{.position = Vec3(position, 0),
                          .uv = picture.sprite.Uv(Corners[index]),
                          .accent = Faded(Color::White(), alpha)};
        };
        // Set again for each picture, as sprites can lie on different pages.
        mesh.Use(picture.sprite.Page(), PictureMaterial());
        mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
    }
}

Color TextPainter::GradientAt(Vec2 point, size_t character) const {
    const TextLayout::Line& line = layout.LineOf(character);
    const Vec2 extent(layout.Box().Width(), Font::CapHeight * line.scale * layout.FontSize());
    // Halfway up the capitals gives 0.5. Descenders fall below the baseline and would give a
    // negative share, so the clamp holds them at the bottom colour.
    const Vec2 fraction = (point - Vec2(layout.Box().min.x, line.baseline)) / glm::max(extent, EdgeRoom);
    return look.gradient.At(glm::clamp(fraction, 0.0f, 1.0f));
}

float TextPainter::AlphaOf(size_t character) const {
    if (character >= visibleCount) return 0;
    const RichText::Character& style = text.rich.characters[character];
    // The two multiply: an alpha tag of 0.5 around a colour with alpha 0.5 gives 0.25.
    return style.alpha * (style.color ? style.color->a : 1);
}

} // namespace engine
