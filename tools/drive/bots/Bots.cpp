#include <vector>

#include "tools/drive/bots/Bot.h"

namespace tevrinquass {
std::unique_ptr<Bots::Bot> MakeBot();
} // namespace tevrinquass

namespace Bots {

// Each game's maker, in its own file beside this one.

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&tevrinquass::MakeBot};
    return makers;
}

} // namespace Bots
