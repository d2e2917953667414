// The content check's look at a text: whether a label can show all of it.
#pragma once

#include <string_view>

inline namespace engine {

class Problems;

// Reports each character that the fonts lack and each sprite tag without a picture.
void CheckText(std::string_view text, const Problems& problems);

} // namespace engine
