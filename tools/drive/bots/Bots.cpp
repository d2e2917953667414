#include <vector>

#include "tools/drive/bots/Bot.h"

// Each game's maker, in its own file beside this one.
namespace CoreKavo {
std::unique_ptr<Bots::Bot> MakeWaterBot();
} // namespace CoreKavo
namespace tevrinquass {
std::unique_ptr<Bots::Bot> MakeBlockBot();
} // namespace tevrinquass

namespace Bots {

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&tevrinquass::MakeBlockBot, &CoreKavo::MakeWaterBot};
    return makers;
}

} // namespace Bots
