#include <vector>

#include "tools/drive/bots/Bot.h"

namespace Match3 {
std::unique_ptr<Bots::Bot> MakeTripleBot();
}

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{Match3::MakeTripleBot};
    return makers;
}

} // namespace Bots
