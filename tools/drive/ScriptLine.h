// One line of a script, taken word by word. Whatever doesn't fit throws a Failure that says what was wanted.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/maths/Vectors.h"

// A line that can't be carried out.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// "visible text" or @NodeName.
struct Target {
    std::string name;
    bool isNode = false;

    std::string ToString() const { return isNode ? "@" + name : '"' + name + '"'; }
};

class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    // Only white space or a comment is left.
    bool AtEnd() const { return rest.empty() || rest.starts_with('#'); }
    bool AtTarget() const { return rest.starts_with('"') || rest.starts_with('@'); }

    // Up to the next space, or between double quotes, where a backslash escapes.
    std::string TakeWord(std::string_view wanted);
    double TakeNumber(std::string_view wanted);
    double TakeSeconds();
    // Given in window pixels, and returned as a screen point.
    Vec2 TakePoint();
    Target TakeTarget();
    void End() const;

private:
    std::string TakeQuoted();

    std::string_view rest;
};
