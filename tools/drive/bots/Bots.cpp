#include <vector>

#include "tools/drive/bots/Bot.h"

namespace ZMR {
std::unique_ptr<Bots::Bot> MakeChainBot();
} // namespace ZMR

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&ZMR::MakeChainBot};
    return makers;
}

} // namespace Bots
