// A text that fills its node's rect, on a canvas or in the world. docs/text-and-sound.md lists its fields and tags.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Terms.h"
#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

inline namespace engine {

struct ShapedText;
class TextLayout;

class Label : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    // With its tags, in the current language.
    const std::string& Text() const { return source.text; }
    // Shown as it stands: the label stops following its term.
    void SetText(std::string_view value);
    // What a player reads: the text without its tags.
    std::string PlainText();

    // The label shows this term in whatever language is current. A key that is no term is shown itself.
    const std::string& Term() const { return term; }
    void SetTerm(std::string_view key);
    // Fills "{name}" in the term, now and after a change of term or language.
    void SetParameter(std::string_view name, std::string value);
    void SetParameter(std::string_view name, int64_t value) { SetParameter(name, std::to_string(value)); }

    // A literal label reads no tags. Use it for whatever a player wrote.
    void SetLiteral(bool value);

    const TextFormat& Format() const { return source.format; }
    void SetFormat(const TextFormat& value);
    // The authored size; `FittedFontSize` is what shrinking has left of it.
    float FontSize() const { return source.format.fontSize; }
    void SetFontSize(float value) { SetInFormat(&TextFormat::fontSize, value); }
    void SetFont(Typeface value) { SetInFormat(&TextFormat::font, value); }
    void SetShrink(bool value) { SetInFormat(&TextFormat::shrink, value); }
    void SetWrap(bool value) { SetInFormat(&TextFormat::wrap, value); }
    void SetAlign(TextAlign value) { SetInFormat(&TextFormat::align, value); }

    const TextLook& Look() const { return look; }
    void SetOutline(const TextLayer& value) { Change(look.outline, value); }
    void SetShadow(const TextLayer& value) { Change(look.shadow, value); }
    void SetGlow(const TextLayer& value) { Change(look.glow, value); }
    void SetGradient(const TextGradient& value) { Change(look.gradient, value); }
    // Paints the outline grey, to go with a greyed-out button.
    void SetGreyed(bool value) { Change(greyed, value); }

    // At the authored size, without wrapping.
    float PreferredWidth();
    // At the authored size, wrapped to this width if the label wraps.
    float PreferredHeight(float width);
    float FittedFontSize();
    // The box around the lines as they are shown, in the node's space.
    Rect TextBounds();

    // Characters are counted without tags; an inline picture is one.
    int CharacterCount();
    // For typing a text out: the others keep their places but are not drawn.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { Change(visibleCharacters, count); }

    // The gap before a character, or after the last: a rect as high as the line, without width, in the node's space.
    Rect CaretRect(int character);
    int CaretAt(Vec2 localPoint);

    // Links are numbered in the order of their tags.
    std::optional<int> LinkAt(Vec2 localPoint);
    const std::string& LinkId(int link);
    // Colours one link, or none, in place of the one before. A new text ends it.
    void HighlightLink(std::optional<int> link, const Color& color = {});

    void Describe(Fields& f) override;
    void OnAfterLoad() override;
    void OnFieldsChanged() override;
    void Validate(Problems& problems) override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    // All that shaping and layout depend on, but for the rect.
    struct Source {
        std::string text;
        bool literal = false;
        TextFormat format;

        bool operator==(const Source&) const = default;
    };

    template <class T>
    void SetInFormat(T TextFormat::* field, T value) {
        TextFormat changed = source.format;
        changed.*field = value;
        SetFormat(changed);
    }

    void Translate();
    // Drops what was made from the source, if that has changed.
    void Refresh();
    const ShapedText& Shaped();
    const TextLayout& Layout();

    Source source;
    std::string term;
    TermParameters parameters;
    TextLook look;
    bool greyed = false;
    int visibleCharacters = AllCharacters;
    std::optional<int> highlightedLink;
    Color highlightColor;

    bool followsLanguage = false;
    Source shapedSource;
    std::shared_ptr<const ShapedText> shaped;
    std::shared_ptr<const TextLayout> layout;
    Rect laidOutRect;
};

} // namespace engine
