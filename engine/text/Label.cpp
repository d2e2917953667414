/*
 * Shows a text, shaping and laying it out only when asked. Setters change `source` and call
 * Refresh, which drops the shaped text and the layout if anything differs; Shaped and Layout make
 * them anew for measuring, hit tests and painting. While a term is set, Translate overwrites the
 * source text whenever the language, the term or a parameter changes.
 */
#include "engine/text/Label.h"

#include "engine/content/Fields.h"
#include "engine/text/TextCheck.h"
#include "engine/text/TextPainter.h"

inline namespace engine {

REGISTER_CLASS(Label);

void Label::SetText(std::string_view value) {
    source.text = value;
    // The language handler stays added; without a term, Translate does nothing.
    term.clear();
    Refresh();
}

std::string Label::PlainText() {
    return Shaped().rich.Plain();
}

void Label::SetTerm(std::string_view key) {
    term = key;
    if (term.empty()) return SetText("");
    // The exchange gives false only the first time, so the handler is added once however often the
    // term changes.
    if (!std::exchange(followsLanguage, true)) Terms::OnLanguageChanged().Add(this, &Label::Translate);
    Translate();
}

void Label::SetParameter(std::string_view name, std::string value) {
    // Kept even while there is no term, for one set later.
    parameters[std::string(name)] = std::move(value);
    Translate();
}

void Label::SetLiteral(bool value) {
    source.literal = value;
    Refresh();
}

void Label::SetFormat(const TextFormat& value) {
    source.format = value;
    Refresh();
}

float Label::PreferredWidth() {
    // Measured from the shaped text and not from Layout(), so the label's present rect has no
    // influence. Width 0 means no wrapping.
    return TextLayout::NaturalSize(Shaped(), source.format, 0).x;
}

float Label::PreferredHeight(float width) {
    return TextLayout::NaturalSize(Shaped(), source.format, width).y;
}

float Label::FittedFontSize() {
    return Layout().FontSize();
}

Rect Label::TextBounds() {
    return Layout().Box();
}

int Label::CharacterCount() {
    return static_cast<int>(Shaped().rich.characters.size());
}

Rect Label::CaretRect(int character) {
    // A negative index counts as 0; cast as it is, it would become a huge one. The box then
    // shrinks to its left edge: x from 10 to 18 becomes 10 to 10.
    Rect box = Layout().CharacterBox(static_cast<size_t>(std::max(character, 0)));
    box.max.x = box.min.x;
    return box;
}

int Label::CaretAt(Vec2 localPoint) {
    return static_cast<int>(Layout().CaretAt(localPoint));
}

std::optional<int> Label::LinkAt(Vec2 localPoint) {
    const std::optional<size_t> character = Layout().CharacterAt(localPoint);
    const int link = character ? Shaped().rich.characters[*character].link : RichText::None;
    return link == RichText::None ? std::nullopt : std::optional(link);
}

const std::string& Label::LinkId(int link) {
    // at() throws for a number that is no link of the current text.
    return Shaped().rich.links.at(static_cast<size_t>(link));
}

void Label::HighlightLink(std::optional<int> link, const Color& color) {
    Change(highlightedLink, link);
    Change(highlightColor, color);
}

// Greying and the link highlight aren't listed, so a clone starts without them.
void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Optional("text", source.text);
    f.Optional("term", term);
    f.Optional("parameters", parameters);
    f.Optional("literal", source.literal);
    f.Optional("visibleCharacters", visibleCharacters);
    source.format.Describe(f);
    look.Describe(f);
}

void Label::OnAfterLoad() {
    Graphic::OnAfterLoad();
    // A term key written in `text` wins over the `term` field.
    if (const auto key = Terms::KeyIn(source.text)) term = *key;
    if (!term.empty()) SetTerm(term);
    Refresh();
}

void Label::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    OnAfterLoad();
}

void Label::Validate(Problems& problems) {
    Graphic::Validate(problems);
    if (term.empty()) {
        CheckText(source.text, problems);
    } else if (!Terms::Find(term)) {
        problems.Add("unknown term " + term);
    }
}

void Label::BuildMesh(Mesh& mesh) {
    const auto visibleCount = static_cast<size_t>(std::max(visibleCharacters, 0));
    TextLook shown = look;
    // Only the local copy turns grey, so the authored colour comes back afterwards. Keeping the
    // alpha leaves an invisible outline invisible.
    if (greyed) shown.outline.color = Color::Rgb(0x555555).WithAlpha(look.outline.color.a);
    if (!highlightedLink)
        return TextPainter(Shaped(), Layout(), shown, visibleCount).Paint(mesh, SharedMaterial().get());

    // Recolours a copy: the cached text keeps its own colours, and ending the highlight takes no
    // new shaping. The layout still fits, as the characters are the same.
    ShapedText highlighted = Shaped();
    for (RichText::Character& character : highlighted.rich.characters) {
        if (character.link == *highlightedLink) character.color = highlightColor;
    }
    TextPainter(highlighted, Layout(), shown, visibleCount).Paint(mesh, SharedMaterial().get());
}

void Label::Translate() {
    if (term.empty()) return;
    source.text = Terms::Get(term, parameters);
    Refresh();
}

void Label::Refresh() {
    if (source == shapedSource) return;
    // Link numbers belong to the old text. This must compare before shapedSource is overwritten; a
    // mere change of format keeps the highlight.
    if (source.text != shapedSource.text) highlightedLink.reset();
    shapedSource = source;
    shaped.reset();
    layout.reset();
    SetMeshDirty();
    if (IsActiveAndEnabled()) GetNode().TouchLayout();
}

const ShapedText& Label::Shaped() {
    if (!shaped) {
        RichText rich = source.literal ? ParseLiteralText(source.text) : ParseRichText(source.text, FontSize());
        shaped = std::make_shared<ShapedText>(ShapeText(std::move(rich), source.format));
    }
    return *shaped;
}

const TextLayout& Label::Layout() {
    const Rect rect = LocalRect();
    // A new rect costs only a new layout, not new shaping. The reference returned holds until the
    // source or the rect changes.
    if (!layout || rect != laidOutRect) layout = std::make_shared<TextLayout>(Shaped(), source.format, rect);
    laidOutRect = rect;
    return *layout;
}

} // namespace engine
