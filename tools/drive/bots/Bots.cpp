#include <vector>

#include "tools/drive/bots/Bot.h"

namespace Ziriz2 {
std::unique_ptr<Bots::Bot> MakePairBot();
} // namespace Ziriz2

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&Ziriz2::MakePairBot};
    return makers;
}

} // namespace Bots
