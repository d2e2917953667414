// A text with its tags read: the characters to show, each with the style that the tags before it gave it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths/Color.h"

inline namespace engine {

struct RichText {
    static constexpr int None = -1;
    // The character that stands for an inline picture.
    static constexpr char32_t Picture = U'\uFFFC';

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        float alpha = 1;
        // Relative to the label's font size.
        float scale = 1;
        bool bold = false;
        int sprite = None;
        int link = None;

        // As against a picture or a line feed.
        bool IsLetter() const { return sprite == None && code != U'\n'; }
    };

    std::vector<Character> characters;
    // What each sprite tag gave as its name or index.
    std::vector<std::string> sprites;
    std::vector<std::string> links;

    // The characters as UTF-8, without the pictures.
    std::string Plain() const;
};

// Reads color, alpha, size, b, sprite and link tags. Anything else, a malformed tag too, is text.
// A size in units is taken relative to `fontSize`.
RichText ParseRichText(std::string_view source, float fontSize);
// Reads no tags: each code point of the source is one character.
RichText ParseLiteralText(std::string_view source);

} // namespace engine
