/*
 * Feeds typed text and key presses straight into a TextEditor, with no node or canvas, and checks
 * the text and caret that result.
 */
#include <gtest/gtest.h>

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/TextEditor.h"

TEST(TextEditor, KeepsOnlyWhatItsContentAndLimitAllow) {
    // A limit of 0 means no limit, and a limit counts characters, not bytes. A minus is kept at
    // the front only, and a second decimal point is dropped.
    const struct {
        TextContent content;
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {TextContent::Standard, 0, "two\nlines\t", "twolines"},
        {TextContent::Standard, 3, "Жанна", "Жан"},
        {TextContent::Integer, 0, "-1-2.x3", "-123"},
        {TextContent::Decimal, 0, "1.5.0", "1.50"},
    };
    for (const auto& each : cases) {
        TextEditor editor;
        editor.content = each.content;
        editor.characterLimit = each.limit;
        editor.Type({.text = each.typed});
        EXPECT_EQ(editor.Text(), each.kept);
    }
}

TEST(TextEditor, EditsWholeCharactersAndPastesOverASelection) {
    TextEditor editor;
    editor.SetText("даже");
    // The caret starts at the end, 4. Left and Backspace remove "ж", Backspace at the start does
    // nothing, Delete takes "д", and Right puts the caret at 1 in "ае".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right})
        editor.Type({.key = key});
    editor.Type({.text = "!"});
    EXPECT_EQ(editor.Text(), "а!е");
    EXPECT_EQ(editor.Caret(), 2);

    Clipboard::SetText("new");
    // The first paste replaces the selected text; the second finds no selection and adds to it.
    for (const Key key : {Key::A, Key::V, Key::V}) editor.Type({.key = key, .control = true});
    EXPECT_EQ(editor.Text(), "newnew");
}
