/*
 * Edits one line of UTF-8 text at a caret kept in bytes, while callers count in characters.
 * Keystrokes enter through Type, which inserts text, runs a shortcut, or moves or erases at the
 * caret. Typed and pasted text pass the same filter, character by character. Selection is all or
 * nothing: a flag that makes the next insertion or erasure replace the whole text, and that a
 * caret move drops.
 */
#include "engine/ui/controls/TextEditor.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"

inline namespace engine {
namespace {

// Bytes whose top bits are 10 continue a character: é is C3 A9, so C3 starts one and A9 does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t EndOfCharacter(std::string_view text, size_t start) {
    size_t end = std::min(start + 1, text.size());
    while (end < text.size() && !StartsCharacter(text[end])) ++end;
    return end;
}

} // namespace

void TextEditor::SetText(std::string value) {
    text = std::move(value);
    MoveToEnd();
}

int TextEditor::Caret() const {
    return static_cast<int>(std::ranges::count_if(std::string_view(text).substr(0, caret), StartsCharacter));
}

void TextEditor::SetCaret(int characters) {
    MoveTo(0);
    // A count past the last character stops at the end of the text, as EndOfCharacter goes no
    // further; zero or less stays at the start.
    for (; characters > 0; --characters) caret = EndOfCharacter(text, caret);
}

void TextEditor::MoveToEnd() {
    MoveTo(text.size());
}

void TextEditor::Type(const Keystroke& stroke) {
    if (!stroke.text.empty()) return Insert(stroke.text);
    if (stroke.control) return Shortcut(stroke);
    switch (stroke.key) {
        case Key::Backspace:
            return Erase(Previous(), caret);
        case Key::Delete:
            return Erase(caret, EndOfCharacter(text, caret));
        case Key::Left:
            return MoveTo(Previous());
        case Key::Right:
            return MoveTo(EndOfCharacter(text, caret));
        case Key::Home:
            return MoveTo(0);
        case Key::End:
            return MoveToEnd();
        default:
            return;
    }
}

void TextEditor::Shortcut(const Keystroke& stroke) {
    if (stroke.key == Key::A) allSelected = true;
    // Copy and cut take the whole text, whether or not it is selected.
    if (stroke.key == Key::C || stroke.key == Key::X) Clipboard::SetText(text);
    if (stroke.key == Key::X) SetText({});
    if (stroke.key == Key::V) Insert(Clipboard::Text());
}

void TextEditor::Insert(std::string_view typed) {
    if (allSelected) SetText({});
    while (!typed.empty()) {
        const std::string_view character = typed.substr(0, EndOfCharacter(typed, 0));
        typed.remove_prefix(character.size());
        // A refused character is skipped and the rest still goes in: pasting "1a2" as Integer
        // gives "12".
        if (!Accepts(character)) continue;
        text.insert(caret, character);
        caret += character.size();
    }
}

bool TextEditor::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    if (std::iscntrl(first) || !StartsCharacter(character.front())) return false;
    if (characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) >= characterLimit) return false;
    if (content == TextContent::Standard) return true;
    // Nothing may go in front of a leading minus, neither a digit nor a second minus.
    if (caret == 0 && text.starts_with('-')) return false;
    if (first == '.') return content == TextContent::Decimal && text.find('.') == std::string::npos;
    return first == '-' ? caret == 0 : std::isdigit(first) != 0;
}

void TextEditor::Erase(size_t from, size_t to) {
    if (allSelected) return SetText({});
    text.erase(from, to - from);
    caret = from;
}

void TextEditor::MoveTo(size_t position) {
    caret = position;
    allSelected = false;
}

size_t TextEditor::Previous() const {
    // With "aé" and the caret at 3, byte 2 continues é, so the result is 1.
    size_t position = caret > 0 ? caret - 1 : 0;
    while (position > 0 && !StartsCharacter(text[position])) --position;
    return position;
}

} // namespace engine
