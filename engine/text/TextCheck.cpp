/*
 * Walks every translation in the "terms" documents through CheckText, which parses a text as rich
 * text and reports the letters and sprites that could not be drawn.
 */
#include "engine/text/TextCheck.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/text/Strings.h"
#include "engine/text/layout/ShapedText.h"

inline namespace engine {
namespace {

const ContentCheck checkTermTexts([] {
    for (const Document* document : Content::OfKind("terms")) {
        for (const auto& [key, translations] : document->Root().Members()) {
            for (const auto& [language, text] : translations.Members()) CheckText(text.AsText(), Problems(text));
        }
    }
});

} // namespace

void CheckText(std::string_view text, const Problems& problems) {
    // The font size only turns size tags into scales, which nothing below reads, so the default
    // one will do.
    const RichText rich = ParseRichText(text, TextFormat().fontSize);
    for (const RichText::Character& character : rich.characters) {
        if (!character.IsLetter() || Font::Get(Typeface::Black).CanShow(character.code)) continue;
        problems.Add(fmt::format("the fonts have no '{}'; use a <sprite> tag", EncodeUtf8({&character.code, 1})));
    }
    for (const std::string& sprite : rich.sprites) {
        // A name that opens with a brace, such as {icon}, is a parameter and not a picture's name,
        // so it isn't looked up.
        const bool isParameter = sprite.starts_with('{');
        if (!isParameter && !FindTextSprite(sprite)) problems.Add("unknown sprite '" + sprite + "' in a text");
    }
}

} // namespace engine
