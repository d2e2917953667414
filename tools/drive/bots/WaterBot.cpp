// The water sort's bot: it copies the live board, blockers and hidden layers included, asks the full search that
// proves the shipped levels for a way to the win, and pours by its first step as a player does, a tap on the source and
// then one on the target. It plays only on a settled board, so the live board and the search's board are the same
// rules at the same moment; when the live board is not the one the plan expected, it searches again from it.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/views/Popups.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/LevelSearch.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bots/Bot.h"
#include "tools/watersort/LevelMaker.h"

namespace CoreKavo {
namespace {

using Step = LevelDetailConfig::Step;

// Nothing moves on the board: no pour in flight, no cover lifting, no chain falling away.
bool IsSettled(const WaterSortBoard& board) {
    return board.PoursInFlight() == 0 && std::ranges::all_of(board.Tubes(), [](const TubeModel& tube) {
               return tube.state == TubeState::Idle && !tube.isDoingUncover && tube.incoming == 0;
           });
}

// Lost as the game's own lost test judges it, before its popup comes up.
bool IsLost(const WaterSortBoard& board) {
    return IsSettled(board) && board.CheckFail() == FailCheck::Lost;
}

bool IsInPlay(const WaterSortManager& manager) {
    const WaterSortBoard& board = manager.Board();
    return manager.LevelConfig() && !board.Tubes().empty() && !manager.IsTestingLevel() && !manager.IsCompleteLevel() &&
           !IsLost(board) && Sight::Find(Target{fmt::format("Tube_{}", board.Tubes().front().id), true});
}

// Where a tap on the tube goes, found as the driver's `tap @Tube_N` finds it.
Bots::Touches TapOn(int tubeId) {
    return {{Sight::AimAt(Target{fmt::format("Tube_{}", tubeId), true})}};
}

class WaterBot final : public Bots::Bot {
public:
    bool IsTaught() override {
        // The tutorial group's levels carry the lesson: its hand, its hints and its dialogue.
        const WaterSortConfig* config = WaterSortConfig::Ins();
        return Manager().Level() <= (config ? config->levelTutGroup : maker::kTutorialLevels);
    }

    std::optional<bool> Outcome() override {
        const WaterSortManager& manager = Manager();
        if (manager.IsCompleteLevel()) return true;
        if (hopeless || IsLost(manager.Board())) return false;
        return std::nullopt;
    }

    std::optional<Bots::Touches> NextMove() override {
        const WaterSortManager& manager = Manager();
        if (!TakesTaps(manager) || !IsSettled(manager.Board())) return std::nullopt;
        const std::optional<Step> picked = std::exchange(pouring, std::nullopt);
        if (picked && manager.Selected() == picked->from) return TapOn(picked->to);
        // A pick that is not the plan's is put down first, so that the next tap picks rather than pours.
        if (manager.Selected() >= 0) return TapOn(manager.Selected());
        pouring = NextPour(manager.Board());
        if (!pouring) return std::nullopt;
        return TapOn(pouring->from);
    }

private:
    static const WaterSortManager& Manager() {
        const WaterSortManager* manager = WaterSortManager::Ins();
        if (!manager) throw Failure("the water sort's level has gone before its end");
        return *manager;
    }

    static bool TakesTaps(const WaterSortManager& manager) {
        return !manager.IsPaused() && !manager.IsPreparingLevel() && !manager.IsLoading() &&
               !manager.IsChooseShuffle() && !Popups::AnyVisible();
    }

    // The plan's next pour, searched again when the board is not the one the plan expected.
    std::optional<Step> NextPour(const WaterSortBoard& board) {
        const std::string now = BoardKey(board);
        if (plan.empty() || now != expected) {
            const SearchResult found = SearchBoard(board, maker::kSearchNodes);
            plan.assign(found.steps.begin(), found.steps.end());
            expected = now;
            // No win within the proofs' budget: only a booster or a continue would go on.
            hopeless = !found.won;
        }
        if (plan.empty()) return std::nullopt;
        const Step step = plan.front();
        plan.pop_front();
        WaterSortBoard after = board;
        PourAndSettle(after, step.from, step.to);
        expected = BoardKey(after);
        return step;
    }

    std::deque<Step> plan;
    // The board that the plan's next pour is to be made on.
    std::string expected;
    // A pour whose source has been tapped: its target's tap comes next.
    std::optional<Step> pouring;
    bool hopeless = false;
};

} // namespace

std::unique_ptr<Bots::Bot> MakeWaterBot() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager || !IsInPlay(*manager)) return nullptr;
    return std::make_unique<WaterBot>();
}

} // namespace CoreKavo
