// One line of text being typed: its caret, what may go into it, and the editing keys.
#pragma once

#include <string>
#include <string_view>

inline namespace engine {

struct Keystroke;

enum class TextContent { Standard, Integer, Decimal };

class TextEditor {
public:
    TextContent content = TextContent::Standard;
    int characterLimit = 0; // 0 for none

    const std::string& Text() const { return text; }
    // Takes the text as it is and puts the caret behind it.
    void SetText(std::string value);
    // In characters.
    int Caret() const;
    void SetCaret(int characters);
    void MoveToEnd();
    bool AllSelected() const { return allSelected; }

    void Type(const Keystroke& stroke);

private:
    void Shortcut(const Keystroke& stroke);
    void Insert(std::string_view typed);
    bool Accepts(std::string_view character) const;
    void Erase(size_t from, size_t to);
    void MoveTo(size_t position);
    size_t Previous() const;

    std::string text;
    size_t caret = 0; // in bytes, always between characters
    bool allSelected = false;
};

} // namespace engine
