/*
 * Loads the typefaces through HarfBuzz and turns characters into glyphs with offsets and advances.
 * Get hands out one shared Font for each face. Shape first swaps what CanShow refuses, then lets
 * HarfBuzz place the rest, and looks each glyph up in the atlas. Lengths leave here as fractions
 * of the font size, and the glyph pointers lead into the atlas, which outlives any one text.
 */
#include "engine/text/glyphs/Font.h"

#include <hb.h>

#include "engine/content/Content.h"
#include "engine/text/glyphs/GlyphAtlas.h"
#include "engine/text/glyphs/GlyphFile.h"

inline namespace engine {
namespace {

// A value of 0 switches the feature off, and the range covers the whole text.
constexpr hb_feature_t Off(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// The atlas holds each character's own glyph only, and tags and carets need letters that stay apart.
constexpr std::array Features{Off(HB_TAG('l', 'i', 'g', 'a')), Off(HB_TAG('c', 'l', 'i', 'g')),
                              Off(HB_TAG('c', 'a', 'l', 't')), Off(HB_TAG('c', 'c', 'm', 'p')),
                              Off(HB_TAG('l', 'o', 'c', 'l'))};

// Spaces, accents that combine with their letter, and joiners: none needs a glyph of its own.
bool MayBeBlank(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR ||
           category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

} // namespace

// Both faces load on the first call, whichever is asked for, so a font file that can't be read
// throws even if its face isn't wanted.
const Font& Font::Get(Typeface face) {
    static const Font black(Typeface::Black);
    static const Font bold(Typeface::Bold);
    return face == Typeface::Black ? black : bold;
}

Font::Font(Typeface face) : face(face) {
    // The enum's value is the index, so a new Typeface needs an entry in Fonts as well as a branch
    // in Get.
    const auto file = Content::Directory() / GlyphFile::Folder / GlyphFile::Fonts[static_cast<size_t>(face)];
    const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file_or_fail(file.c_str()), hb_blob_destroy);
    if (!bytes) throw std::runtime_error("Can't read the font " + file.string());
    const std::shared_ptr<hb_face_t> tables(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so the
    // local handles may go when the constructor ends.
    font.reset(hb_font_create(tables.get()), hb_font_destroy);
    // Turns font units into fractions: with 2000 units, an advance of 1000 is 0.5 of the font
    // size.
    unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
}

bool Font::CanShow(char32_t character) const {
    hb_codepoint_t index = 0;
    const bool inFont = hb_font_get_nominal_glyph(font.get(), character, &index);
    // Being in the font isn't enough: a glyph that was not baked counts as missing, unless the
    // character may be blank.
    return (inFont && GlyphAtlas::Get().Find(face, index)) || MayBeBlank(character);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string characters) const {
    // Replaces one for one in its own copy, so indices still match the caller's text.
    for (char32_t& character : characters) {
        if (!CanShow(character)) character = U'?';
    }

    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const int length = static_cast<int>(characters.size());
    // Numbers each character's cluster by its index, which is how a glyph finds its character
    // again below.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script. Direction and language are fixed above,
    // so the machine's locale has no say in the result.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> shaped;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds the glyph's index in the font and no longer a
        // character.
        shaped.push_back({.glyph = GlyphAtlas::Get().Find(face, infos[i].codepoint),
                          .character = infos[i].cluster,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm,
                          .advance = static_cast<float>(positions[i].x_advance) / unitsPerEm});
    }
    return shaped;
}

} // namespace engine
