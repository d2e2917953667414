#include <vector>

#include "tools/drive/bots/Bot.h"

namespace HZ {
std::unique_ptr<Bots::Bot> MakeScrewBot();
}

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&HZ::MakeScrewBot};
    return makers;
}

} // namespace Bots
