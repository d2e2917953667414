/*
 * Turns the text of an SVG into pictures that can be drawn later. ReadSvg looks for a palette on
 * the root element; without one the text makes a single picture, and with one it is painted once
 * for each row. MakePicture checks the finished text and reads its scale and border straight away,
 * so mistakes there surface before any drawing. The rendering itself waits in the bound Draw,
 * which runs rsvg-convert in a scratch folder.
 */
#include "tools/bake/pictures/Svg.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Program.h"

namespace bake {

namespace {

// Searches the text of the opening tag without parsing XML. The tag ends at the first '>', and the
// attribute must be written with no space before its '='.
std::optional<std::string> RootAttribute(std::string_view text, std::string_view name) {
    const size_t start = text.find("<svg");
    if (start == text.npos) throw std::runtime_error("there is no <svg> element");
    const std::string_view root = text.substr(start, text.find('>', start) - start);
    const size_t found = root.find(fmt::format("{}=", name));
    if (found == root.npos) return std::nullopt;
    const std::string_view quoted = root.substr(found + name.size() + 1);
    // The first character is the quote mark, single or double, and the value runs to the next one
    // like it: for "2" in quotes the closing mark is at 2, so one character is taken from position
    // 1.
    return std::string(quoted.substr(1, quoted.find(quoted.substr(0, 1), 1) - 1));
}

float ReadScale(std::string_view text) {
    // A missing attribute means 1, while text that isn't a number becomes 0 and is refused below.
    const float scale = ParseFloat(RootAttribute(text, "data-scale").value_or("1")).value_or(0);
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) throw std::runtime_error("data-scale must be a number above 0");
    return scale;
}

std::array<float, 4> ReadBorder(std::string_view text) {
    const Arguments words = Words(RootAttribute(text, "data-border").value_or("0 0 0 0"));
    std::array<float, 4> border{};
    for (size_t side = 0; side < border.size(); ++side) {
        // With any other count of words every side reads as missing, so a wrong count and a bad
        // number give the same error.
        const std::optional<float> width = words.size() == border.size() ? ParseFloat(words[side]) : std::nullopt;
        if (!width || *width < 0) throw std::runtime_error("data-border must be four numbers: left bottom right top");
        border[side] = *width;
    }
    return border;
}

// The zoom multiplies the size in pixels, and MakePicture stores the same scale as pixelsPerUnit,
// so a larger scale gives a sharper sprite of the same size in units.
Pixels Draw(const std::string& text, float scale, const std::filesystem::path& scratch) {
    ReplaceFile(scratch / "source.svg", text);
    RunProgram(scratch, {"rsvg-convert", "--zoom", fmt::to_string(scale), "--output", "drawn.png", "source.svg"});
    Pixels pixels = Pixels::DecodePng(ReadFile(scratch / "drawn.png").value_or(""));
    if (pixels.IsBlank()) throw std::runtime_error("it draws nothing");
    return pixels;
}

Picture MakePicture(std::string name, const std::string& source, const std::string& text) {
    // Paint has already run for a file with a palette, so a placeholder still here has no colour
    // in that row, or the file names no palette at all.
    if (const size_t at = text.find("${"); at != text.npos) {
        throw std::runtime_error(fmt::format("no palette gives {}}}", text.substr(at, text.find('}', at) - at)));
    }
    const float scale = ReadScale(text);
    // The digest covers the painted text, which holds the scale and border attributes as well, so
    // changing any of them changes it.
    return {.name = std::move(name),
            .source = source,
            .digest = Digest({"svg", text}),
            .pixelsPerUnit = scale,
            .border = ReadBorder(text),
            .draw = std::bind_front(Draw, text, scale)};
}

std::string Paint(std::string text, const Value& colours) {
    for (const auto& [key, colour] : colours.Members()) text = Replace(text, "${" + key + "}", colour.ToString());
    return text;
}

} // namespace

std::vector<Picture> ReadSvg(const std::string& source, const std::string& text, const FindPalette& findPalette) {
    if (Contains(text, "<feDropShadow")) {
        throw std::runtime_error("an element with feDropShadow would not be drawn: use blur, offset and merge");
    }
    const std::string name = std::filesystem::path(source).replace_extension();
    const std::optional<std::string> paletteName = RootAttribute(text, "data-palette");
    if (!paletteName) return {MakePicture(name, source, text)};

    const Value palette = findPalette(*paletteName);
    std::vector<Picture> pictures;
    for (const auto& [variant, colours] : palette.Members()) {
        // Row "red" of "ui/button.svg" becomes "ui/button-red"; all rows keep the same source and
        // so share a folder's pages.
        pictures.push_back(MakePicture(name + "-" + variant, source, Paint(text, colours)));
    }
    return pictures;
}

} // namespace bake
