/*
 * Tells the content system the field names of the text styles, and blends, reads and writes
 * gradients. The painter asks TextGradient::At for the colour at each corner of a letter.
 */
#include "engine/text/TextStyle.h"

#include "engine/content/Fields.h"

inline namespace engine {

void TextLayer::Describe(Fields& f) {
    // Required because the default colour has an alpha of 0, and the painter skips such a layer.
    f.Required("color", color);
    f.Optional("width", width);
    f.Optional("softness", softness);
    f.Optional("offset", offset);
}

Color TextGradient::At(Vec2 point) const {
    const auto mix = [](const Color& from, const Color& to, float share) { return from + (to - from) * share; };
    // Blends along the bottom and top edges first, then between them: (0.5, 1) is the mean of the
    // two top colours. Nothing is clamped here, so the caller keeps the point within 0 to 1.
    return mix(mix(bottomLeft, bottomRight, point.x), mix(topLeft, topRight, point.x), point.y);
}

void Codec<TextGradient>::Read(TextGradient& field, const Value& value, Reader& reader) {
    // Null or a wrong count leaves this plain white, which changes nothing when multiplied.
    field = {};
    if (value.IsNull()) return;
    std::vector<Color> colors;
    Codec<std::vector<Color>>::Read(colors, value, reader);
    if (colors.size() == 2) {
        field = TextGradient::Vertical(colors[0], colors[1]);
    } else if (reader.Expect(colors.size() == 4, value, "two or four colours")) {
        field = {colors[0], colors[1], colors[2], colors[3]};
    }
}

Value Codec<TextGradient>::Write(const TextGradient& field) {
    // Writes four colours even if two were read: [a, b] comes back as [a, a, b, b], which Read
    // turns into the same gradient.
    return ToValue(std::array{field.topLeft, field.topRight, field.bottomLeft, field.bottomRight});
}

void TextFormat::Describe(Fields& f) {
    f.Optional("font", font);
    f.Optional("fontSize", fontSize);
    f.Optional("shrink", shrink);
    f.Optional("minFontSize", minFontSize);
    f.Optional("wrap", wrap);
    f.Optional("align", align);
    f.Optional("verticalAlign", verticalAlign);
    f.Optional("letterSpacing", letterSpacing);
    f.Optional("lineSpacing", lineSpacing);
}

void TextLook::Describe(Fields& f) {
    f.Optional("glow", glow);
    f.Optional("shadow", shadow);
    f.Optional("outline", outline);
    f.Optional("gradient", gradient);
}

} // namespace engine
