// The pair garden's bot in the driver: it reads the level from the garden's game manager and its tiles, lets the pair
// bot of the level proofs choose the pair, and taps its two tiles one after the other where a tap reaches them.
#include "tools/tilematch/PairBot.h"

#include <algorithm>
#include <map>

#include "engine/physics/Rigidbody3D.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bots/Bot.h"

namespace Ziriz2 {
namespace {

// A poured tile moving faster than this is still falling or sliding, and a tap might miss it.
constexpr float SettledSpeed = 0.2f;
// Frames of a still board without a pair to take before the level counts as lost: the last nudge has long ended.
constexpr int StuckFrames = 60;

using Aims = std::map<const Node*, Vec2>;
using Choice = std::pair<Ref<ItemController>, Ref<ItemController>>;

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

Ref<InGameView> View() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetInGameView() : Ref<InGameView>{};
}

bool Poured(const GameManager& manager) {
    return manager.SegmentConfig() && manager.SegmentConfig()->isRandom;
}

bool Falling(const ItemController& item) {
    const Ref<Rigidbody3D> body = item.Rigid();
    return item.randomMode && body && !body->IsKinematic() && glm::length(body->Velocity()) > SettledSpeed;
}

// Play is live and nothing moves that a tap could change or miss: no pair in flight, no super match, no falling tile.
bool Still(const GameManager& manager) {
    return manager.InGame() && !manager.IsDoingMaxCombo() && !manager.IsMatchHeld() && manager.waitForAnim <= 0 &&
           std::ranges::none_of(manager.items, [](const auto& item) { return Falling(*item); });
}

// The clock ran out with tiles left. Until a level's tiles are laid its clock may still show the last level's end.
bool TimedOut(const GameManager& manager, const InGameView& view) {
    return !manager.InGame() && !manager.items.empty() && view.SecondsLeft() <= 0;
}

// Where a tap reaches each tile that can be tapped, as the driver aims at a named body.
Aims AimsAtTiles() {
    Aims aims;
    for (const Sight::Thing& thing : Sight::Tappables()) {
        if (thing.node && thing.node->Get<ItemController>()) aims.emplace(thing.node.Get(), thing.point);
    }
    return aims;
}

// The pair bot's pick over the tiles in play by their places, or over only those that a tap reaches, each taken as
// free, as it takes a poured pile; none unless a tap reaches both.
std::optional<Choice> Choose(const GameManager& manager, const Aims& aims, bool reachedOnly) {
    std::vector<Ref<ItemController>> counted;
    std::vector<PairBot::Tile> tiles;
    for (const Ref<ItemController>& item : manager.items) {
        if (reachedOnly && !aims.contains(&item->GetNode())) continue;
        counted.push_back(item);
        tiles.push_back({item->Id, PairBot::GridPlace(item->GetNode().LocalPosition())});
    }
    const std::optional<std::pair<size_t, size_t>> pair = PairBot::ChoosePair(tiles, reachedOnly);
    if (!pair) return std::nullopt;
    Choice choice{counted[pair->first], counted[pair->second]};
    if (!aims.contains(&choice.first->GetNode()) || !aims.contains(&choice.second->GetNode())) return std::nullopt;
    return choice;
}

// The pair bot takes every poured tile as reachable: on a pour only the tiles that a tap reaches count. On placed
// tiles its cover rule goes first; where it leaves no pair, or one that a tap can't reach, a tile partly covered may
// still take a tap, so those that a tap reaches count.
std::optional<Choice> Pick(const GameManager& manager, const Aims& aims) {
    if (std::optional<Choice> choice = Choose(manager, aims, Poured(manager))) return choice;
    return Choose(manager, aims, true);
}

// A still board without a pair to take can't go on without a booster.
bool Stuck(const GameManager& manager) {
    return Still(manager) && !Pick(manager, AimsAtTiles());
}

// The level stands, the in-game view shows it, and it has neither been won nor lost.
bool LevelGoesOn(const GameManager& manager, const InGameView& view) {
    return manager.InLevel() && !manager.HasHandledLevelCompleted() && !TimedOut(manager, view) &&
           view.GetNode().IsActive() && !Stuck(manager);
}

class PairPlayer : public Bots::Bot {
public:
    bool IsTaught() override {
        // The garden's lessons show the way with a hand and let every touch through; a forced one would not.
        const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
        return tutorials && tutorials->IsTutorialPlaying() && !tutorials->NonForceTutorial();
    }

    std::optional<bool> Outcome() override {
        const Ref<GameManager> manager = Manager();
        const Ref<InGameView> view = View();
        if (!manager || !view) return false;
        if (manager->HasHandledLevelCompleted()) return true;
        if (!manager->InLevel() || TimedOut(*manager, *view) || stuckFrames >= StuckFrames) return false;
        return std::nullopt;
    }

    std::optional<Bots::Touches> NextMove() override {
        const Ref<GameManager> manager = Manager();
        if (!manager || !Still(*manager)) {
            stuckFrames = 0;
            return {};
        }
        const Aims aims = AimsAtTiles();
        // The second tile of the pair chosen before, while its first is still the one selected.
        const Ref<ItemController> second = std::exchange(partner, {});
        if (second && manager->CurItemSelected() == first &&
            std::ranges::find(manager->items, second) != manager->items.end()) {
            if (const auto aim = aims.find(&second->GetNode()); aim != aims.end()) return Bots::Touches{{aim->second}};
        }
        const std::optional<Choice> choice = Pick(*manager, aims);
        if (!choice) {
            ++stuckFrames;
            return {};
        }
        stuckFrames = 0;
        first = choice->first;
        // A first tap on the tile already selected would let it go.
        if (manager->CurItemSelected() == first) return Bots::Touches{{aims.at(&choice->second->GetNode())}};
        partner = choice->second;
        return Bots::Touches{{aims.at(&first->GetNode())}};
    }

private:
    Ref<ItemController> first;
    Ref<ItemController> partner;
    int stuckFrames = 0;
};

} // namespace

std::unique_ptr<Bots::Bot> MakePairBot() {
    const Ref<GameManager> manager = Manager();
    const Ref<InGameView> view = View();
    if (!manager || !view || !LevelGoesOn(*manager, *view)) return nullptr;
    return std::make_unique<PairPlayer>();
}

} // namespace Ziriz2
