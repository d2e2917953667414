#include <vector>

#include "tools/drive/bots/Bot.h"

namespace CoreKavo {
std::unique_ptr<Bots::Bot> MakeWaterBot();
} // namespace CoreKavo

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{CoreKavo::MakeWaterBot};
    return makers;
}

} // namespace Bots
