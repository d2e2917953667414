// A game's bot in the driver: it reads the level in play from the game's own objects and answers with the touches of
// its next move, which the driver makes as a player's finger would. The level proofs' bots choose the moves; a bot
// here only looks at the screen's game and aims.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths/Vectors.h"

namespace Bots {

// In screen pixels, as Sight gives them: one point is a tap, more are a drag through them.
struct Touches {
    std::vector<Vec2> points;
};

class Bot {
public:
    virtual ~Bot() = default;

    // Whether the level's lesson lets only the taught move through: such a level is no bot's to play.
    virtual bool IsTaught() = 0;
    // Empty while the level goes on; then whether it was won. A level is lost once it can't go on without a continue,
    // a booster or a purchase, which a bot never takes.
    virtual std::optional<bool> Outcome() = 0;
    // The next move, or none while the level takes none (a clear, a pour or a fall still moving): the driver runs a
    // frame and asks again.
    virtual std::optional<Touches> NextMove() = 0;
};

// A game's maker answers a bot when a level of its game is in play on screen, even before it takes its first move, else
// null.
using Maker = std::unique_ptr<Bot> (*)();

// One maker for each game with a bot, tried in turn.
std::span<const Maker> Makers();

} // namespace Bots
