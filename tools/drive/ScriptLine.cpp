/*
 * Cuts a script line from left to right into words, numbers, points and targets, each take moving
 * rest past what it gave. As rest is kept trimmed, its first character tells what comes next: a
 * quote, an @, or a # that ends the line. It only views the caller's text, which must outlive the
 * ScriptLine.
 */
#include "tools/drive/ScriptLine.h"

#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "engine/render/Screen.h"

ScriptLine::ScriptLine(std::string_view text) : rest(Trim(text)) {}

std::string ScriptLine::TakeWord(std::string_view wanted) {
    if (AtEnd()) throw Failure(fmt::format("expected {}", wanted));
    if (rest.starts_with('"')) return TakeQuoted();
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest = Trim(rest.substr(word.size()));
    return word;
}

double ScriptLine::TakeNumber(std::string_view wanted) {
    const std::string word = TakeWord(wanted);
    const std::optional<double> number = ParseDouble(word);
    if (!number) throw Failure(fmt::format("expected {}, found '{}'", wanted, word));
    return *number;
}

double ScriptLine::TakeSeconds() {
    const double seconds = TakeNumber("a number of seconds");
    if (seconds < 0) throw Failure("seconds can't be negative");
    return seconds;
}

Vec2 ScriptLine::TakePoint() {
    const double x = TakeNumber("an x in pixels");
    const double y = TakeNumber("a y in pixels");
    return Screen::FromWindow({x, y});
}

Target ScriptLine::TakeTarget() {
    constexpr std::string_view Wanted = "\"visible text\" or @NodeName";
    if (!AtTarget()) throw Failure(fmt::format("expected {}", Wanted));
    const bool isNode = rest.starts_with('@');
    // Only the @ is dropped, so a node's name may be quoted too: @"Buy button" names the node Buy
    // button.
    if (isNode) rest.remove_prefix(1);
    return {TakeWord(Wanted), isNode};
}

void ScriptLine::End() const {
    if (!AtEnd()) throw Failure(fmt::format("unexpected '{}'", rest));
}

std::string ScriptLine::TakeQuoted() {
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest = Trim(rest.substr(i + 1));
            return text;
        }
        // The character after a backslash stands for itself: \" gives a quote, and \n a plain n.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        text += rest[i];
    }
    throw Failure("a closing quote is missing");
}
