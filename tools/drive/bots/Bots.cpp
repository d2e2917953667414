#include <vector>

#include "tools/drive/bots/Bot.h"

// Each game's maker, in its own file beside this one.
namespace CoreKavo {
std::unique_ptr<Bots::Bot> MakeWaterBot();
} // namespace CoreKavo
namespace HZ {
std::unique_ptr<Bots::Bot> MakeScrewBot();
} // namespace HZ
namespace Match3 {
std::unique_ptr<Bots::Bot> MakeTripleBot();
} // namespace Match3
namespace tevrinquass {
std::unique_ptr<Bots::Bot> MakeBlockBot();
} // namespace tevrinquass
namespace Ziriz2 {
std::unique_ptr<Bots::Bot> MakePairBot();
} // namespace Ziriz2
namespace ZMR {
std::unique_ptr<Bots::Bot> MakeChainBot();
} // namespace ZMR

namespace Bots {

std::span<const Maker> Makers() {
    static const std::vector<Maker> makers{&tevrinquass::MakeBlockBot, &HZ::MakeScrewBot,       &Match3::MakeTripleBot,
                                           &Ziriz2::MakePairBot,       &CoreKavo::MakeWaterBot, &ZMR::MakeChainBot};
    return makers;
}

} // namespace Bots
