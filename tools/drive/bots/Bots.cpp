#include <vector>

#include "tools/drive/bots/Bot.h"

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{};
    return makers;
}

} // namespace Bots
