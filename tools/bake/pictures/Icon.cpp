/*
 * Turns an emoji into a square picture taken from the colour font. MakeIcon only records the name,
 * the digest and a bound call to Draw, so the font isn't opened until the picture is drawn. Draw
 * then shapes the text to a single glyph, decodes the PNG stored for that glyph and centres it on
 * a clear square.
 */
#include "tools/bake/pictures/Icon.h"

#include <memory>

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb.h>

#include "tools/bake/jobs/Cache.h"

namespace bake {

namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// HarfBuzz objects are released by C functions, so each owner must be given the matching destroy
// function when it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<hb_font_t> OpenFont() {
    const Owned<hb_blob_t> file(hb_blob_create_from_file_or_fail(FontFile), hb_blob_destroy);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", FontFile));
    const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    // The font keeps its own reference to the face, and the face to the blob, so both local owners
    // can let go on return.
    return {hb_font_create(face.get()), hb_font_destroy};
}

// Glyph 0, which has no picture, unless the text is exactly one glyph.
hb_codepoint_t FindGlyph(hb_font_t* font, const std::string& text) {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Drops invisible characters such as variation selectors, which could otherwise count as a
    // second glyph.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    return count == 1 ? glyphs->codepoint : 0;
}

Pixels Draw(const std::string& emoji, const std::filesystem::path& scratch) {
    const Owned<hb_font_t> font = OpenFont();
    const Owned<hb_blob_t> png(hb_ot_color_glyph_reference_png(font.get(), FindGlyph(font.get(), emoji)),
                               hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png.get(), &length);
    // Glyph 0 and a glyph without a PNG both end here, because HarfBuzz gives an empty blob for
    // them.
    if (length == 0) throw std::runtime_error(fmt::format("the emoji font has no single glyph for \"{}\"", emoji));

    const Pixels glyph = Pixels::DecodePng({bytes, length});
    const int side = std::max(glyph.Width(), glyph.Height());
    Pixels square(side, side);
    // A glyph of 136 by 128 gets a side of 136 and is pasted at (0, 4); an odd difference leaves
    // the extra row or column at the bottom or right.
    square.Paste(glyph, (side - glyph.Width()) / 2, (side - glyph.Height()) / 2);
    return square;
}

} // namespace

// The digest leaves out the source, so the same name and emoji declared in two files count as one
// picture, not a clash.
Picture MakeIcon(const std::string& source, const std::string& name, const std::string& emoji) {
    return {.name = "icon/" + name,
            .source = source,
            .digest = Digest({"icon", emoji}),
            .draw = std::bind_front(Draw, emoji)};
}

} // namespace bake
