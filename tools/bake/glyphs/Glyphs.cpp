#include "tools/bake/glyphs/Glyphs.h"

#include "engine/core/Files.h"
#include "engine/core/maths/Vectors.h"
#include "tools/bake/glyphs/FontFile.h"
#include "tools/bake/jobs/Parallel.h"

namespace bake {
namespace {

// Raise this when the same fonts and ranges should bake to something else.
constexpr std::string_view Version = "glyphs 1";
const std::filesystem::path FontFolder = "/usr/share/fonts/truetype/lato";
constexpr int AtlasWidth = 2048;

// What titles and amounts are made of gets more pixels, which keeps its corners sharp when it is large.
struct Range {
    char32_t first;
    char32_t last;
    std::array<int, GlyphFile::Fonts.size()> pixelsPerEm;
};

constexpr Range Ranges[] = {
    {U'!', U'~', {96, 56}},     // ASCII
    {0x00a1, 0x017f, {40, 32}}, // Latin with accents
    {0x01a0, 0x01a1, {40, 32}}, // Vietnamese O with a horn
    {0x01af, 0x01b0, {40, 32}}, // Vietnamese U with a horn
    {0x01cd, 0x01dc, {40, 32}}, // Pinyin vowels with a caron, and U with a diaeresis and a tone
    {0x0218, 0x021b, {40, 32}}, // Romanian
    {0x0300, 0x0309, {40, 32}}, // Combining accents
    {0x0400, 0x040f, {48, 32}}, // Cyrillic capitals beyond the basic alphabet
    {0x0410, 0x044f, {72, 48}}, // Cyrillic
    {0x0450, 0x045f, {48, 32}}, // Cyrillic small letters beyond the basic alphabet
    {0x0490, 0x0491, {40, 32}}, // Ukrainian Ghe
    {0x1ea0, 0x1ef9, {40, 32}}, // Vietnamese
    {0x2010, 0x2026, {48, 32}}, // Dashes, quotation marks, bullet, ellipsis
    {0x2039, 0x203a, {48, 32}}, // Single angle quotation marks
    {0x20a9, 0x20bd, {48, 32}}, // Currencies
    {0x2116, 0x2116, {48, 32}}, // Numero
    {0x2122, 0x2122, {40, 32}}, // Trade mark
    {0x2190, 0x2193, {48, 32}}, // Arrows
    {0x2212, 0x2212, {48, 32}}, // Minus
    {0x221e, 0x221e, {64, 32}}, // Infinity
    {0x2248, 0x2248, {48, 32}}, // Almost equal
    {0x2264, 0x2265, {48, 32}}, // At most, at least
};

template <class Record>
std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::vector<DrawnGlyph> DrawRange(size_t font, const Range& range) {
    const FontFile file(FontFolder / GlyphFile::Fonts[font]);
    std::vector<DrawnGlyph> glyphs;
    for (char32_t character = range.first; character <= range.last; ++character) {
        std::optional<DrawnGlyph> glyph = file.Draw(character, range.pixelsPerEm[font]);
        if (!glyph) continue;
        glyph->record.font = static_cast<int32_t>(font);
        glyphs.push_back(std::move(*glyph));
    }
    return glyphs;
}

std::vector<DrawnGlyph> DrawGlyphs() {
    constexpr size_t FontCount = GlyphFile::Fonts.size();
    std::vector<std::vector<DrawnGlyph>> jobs(std::size(Ranges) * FontCount);
    InParallel(jobs.size(), [&](size_t job) { jobs[job] = DrawRange(job % FontCount, Ranges[job / FontCount]); });

    std::vector<DrawnGlyph> glyphs;
    for (std::vector<DrawnGlyph>& job : jobs) std::ranges::move(job, std::back_inserter(glyphs));
    return glyphs;
}

// Cells need no margin, since their rims are empty. Returns the height of the one page that they fill.
int PlaceInRows(std::vector<DrawnGlyph>& glyphs) {
    std::ranges::stable_sort(glyphs, std::greater(), [](const DrawnGlyph& glyph) { return glyph.record.height; });
    Int2 next(0);
    int height = 0;
    for (auto& [record, field] : glyphs) {
        if (next.x + record.width > AtlasWidth) next = {0, height};
        record.x = next.x;
        record.y = next.y;
        next.x += record.width;
        height = std::max(height, record.y + record.height);
    }
    return height;
}

std::string MakeGlyphFile() {
    std::vector<DrawnGlyph> glyphs = DrawGlyphs();
    const GlyphFile::Header header{static_cast<int32_t>(glyphs.size()), AtlasWidth, PlaceInRows(glyphs)};
    std::string file(BytesOf(header));
    std::string pixels(static_cast<size_t>(header.width * header.height), '\0');
    for (const auto& [record, field] : glyphs) {
        file += BytesOf(record);
        for (int row = 0; row < record.height; ++row) {
            std::copy_n(field.begin() + row * record.width, record.width,
                        pixels.begin() + (record.y + row) * AtlasWidth + record.x);
        }
    }
    return file + pixels;
}

std::string DigestOfSources() {
    std::string digest = Digest({Version, BytesOf(Ranges), BytesOf(GlyphFile::Spread)});
    for (const std::string_view font : GlyphFile::Fonts) {
        const std::optional<std::string> bytes = ReadFile(FontFolder / font);
        if (!bytes) throw std::runtime_error((FontFolder / font).string() + " is missing: install fonts-lato");
        digest = Digest({digest, *bytes});
    }
    return digest;
}

} // namespace

void BakeGlyphs(const Cache& cache, const std::filesystem::path& baked) {
    const std::filesystem::path made = cache.Get(DigestOfSources(), [](const std::filesystem::path& folder) {
        ReplaceFile(folder / GlyphFile::Name, MakeGlyphFile());
    });
    Publish(made / GlyphFile::Name, baked / GlyphFile::Folder / GlyphFile::Name);
    for (const std::string_view font : GlyphFile::Fonts) Publish(FontFolder / font, baked / GlyphFile::Folder / font);
}

} // namespace bake
