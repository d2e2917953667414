// The content check: every folder that gives content a meaning adds its own step.
#pragma once

#include <string_view>

#include "engine/core/Value.h"

inline namespace engine {

// Reports what is wrong with one place in the content, as an error line with its file and line. Repeats are dropped.
class Problems {
public:
    explicit Problems(const Value& where) : origin(where.origin) {}
    void Add(std::string_view what) const;

private:
    Origin origin;
};

// A step is a constant in a source file: `const ContentCheck checkTerms([] { ... });`
class ContentCheck {
public:
    explicit ContentCheck(void (*step)());

    // Says whether no step logged an error or an exception.
    static bool Run();
    static bool IsRunning();
};

} // namespace engine
