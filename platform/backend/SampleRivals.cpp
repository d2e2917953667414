#include "platform/backend/SampleRivals.h"

#include <numeric>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "platform/storage/Settings.h"

namespace platform::backend {
namespace {

// Of the entries whose `board` is a piece of this board's id, the one that says most.
Value SpreadOf(std::string_view board) {
    Value best;
    for (const Document* file : Content::OfKind("rivals")) {
        for (const Value& entry : file->Root().Items()) {
            const std::string& piece = entry["board"].AsText();
            if (Contains(board, piece) && piece.size() >= best["board"].AsText().size()) best = entry;
        }
    }
    return best;
}

uint64_t SeedOf(std::string_view text) {
    constexpr uint64_t Multiplier = 31;
    uint64_t seed = 0;
    for (const unsigned char letter : text) seed = seed * Multiplier + letter;
    return seed;
}

} // namespace

const Value::List& Nicknames() {
    const Document* file = Content::FindByName("nicknames", "names");
    if (!file) throw std::runtime_error("The nicknames are missing");
    return file->Root().Items();
}

std::vector<SampleRival> SampleRivals(std::string_view board, std::string_view period) {
    const Value::List& names = Nicknames();
    const Value spread = SpreadOf(board);
    const int count = Clamp(Settings::Int("backend.rivals", spread["count"].AsInt()), 0, Count(names));
    const double best = spread["best"].AsDouble(1);
    const double least = spread["least"].AsDouble(1);

    // A stream of its own: looking at a board must not change a game.
    RandomStream chance(SeedOf(fmt::format("{}/{}", board, period)));
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    chance.Shuffle(order);

    // Each is about the same share behind the one before, so a win climbs as far wherever the player stands.
    std::vector<SampleRival> rivals;
    for (int place = 0; place < count; ++place) {
        const double depth = (place + static_cast<double>(chance.Unit())) / count;
        const size_t name = order[static_cast<size_t>(place)];
        rivals.push_back({fmt::format("rival_{}", name), names[name].ToString(),
                          RoundToInt<int64_t>(best * std::pow(least / best, depth))});
    }
    return rivals;
}

} // namespace platform::backend
