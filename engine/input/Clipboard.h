// The desktop's clipboard; without a window, a private one.
#pragma once

#include <string>

inline namespace engine {

class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

} // namespace engine
