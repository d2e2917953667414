/*
 * Turns level configuration into live goals and budgets, and applies each move's result to them. A
 * released chain is first checked by LinkNodes, which takes a move from the caller's counter;
 * UpdateGoalCount then lowers `countRemaining`, and EvaluateGameState reads both, so it must come
 * after them. `countRemaining` is the true count that decides the wave, while `countRemainingUI`
 * trails behind it as tokens reach their slots. Apart from the key bar's counters, the state
 * belongs to the caller and is changed through references.
 */
#include "games/colourchain/play/GameRules.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "app/shell/common/GameUIManager.h"

namespace ZMR {

bool GameGoal::IsMatch(ChessType type, ChessColorEnum color, const SpriteId& sprite) const {
    if (type != chessType) return false;
    // A RAINBOW goal does not match a red pawn here, so UpdateGoalCount and SendsToken test for
    // RAINBOW on their own.
    return type == ChessType::PAWN ? color == chessColor : sprite == objectSprite;
}

std::vector<GameGoal> GoalsOfWave(const LevelGoalWaveConfig& wave, const SpriteId& moneyIcon,
                                  const std::map<ChessColorEnum, SpriteId>& pawnSprites) {
    std::vector<GameGoal> goals;
    for (const LevelGoalConfig& config : wave.levelGoalConfigs) {
        GameGoal goal;
        goal.goalType = config.goalType;
        goal.chessType = config.chessType;
        goal.chessColor = config.chessColor;
        if (config.chessType == ChessType::PAWN) {
            const auto found = pawnSprites.find(config.chessColor);
            // A colour missing from the map leaves the icon empty; counting still works, because
            // pawns match by colour.
            goal.objectSprite = found == pawnSprites.end() ? SpriteId{} : found->second;
        } else if (config.chessType == ChessType::BRIEFCASE) {
            // The configured sprite is passed over, so UpdateGoalCount has to look briefcases up
            // by this same icon.
            goal.objectSprite = moneyIcon;
        } else {
            goal.objectSprite = config.objectSprite;
        }
        goal.count = config.count;
        goal.targetMoneyAmount = config.targetMoneyAmount;
        // Both counters start equal. A CollectMoney goal counts money from here on, any other goal
        // counts pieces.
        goal.countRemaining = goal.countRemainingUI =
            config.goalType == GoalType::CollectMoney ? config.targetMoneyAmount : config.count;
        goals.push_back(std::move(goal));
    }
    return goals;
}

int MoveBudget(const std::vector<LevelConditionConfig>& conditions) {
    int turns = -1;
    for (const LevelConditionConfig& condition : conditions) {
        // The first MOVE condition replaces the -1 instead of adding to it: 10 and 5 give 15, not
        // 14.
        if (condition.condition == LevelCondition::MOVE) turns = condition.times + (turns == -1 ? 0 : turns);
    }
    return turns;
}

float TimeLimit(const std::vector<LevelConditionConfig>& conditions) {
    for (const LevelConditionConfig& condition : conditions) {
        if (condition.condition == LevelCondition::TIME) return static_cast<float>(condition.times);
    }
    return -1;
}

bool ShowsMoveCounter(const std::vector<LevelConditionConfig>& conditions) {
    // An empty list shows the counter too, and so does TIME together with MOVE.
    return !(conditions.size() == 1 && conditions.front().condition == LevelCondition::TIME);
}

SpawnBudget InitializeObjectSpawns(const LevelGoalWaveConfig& wave) {
    SpawnBudget budget;
    for (const LevelGoalConfig& goal : wave.levelGoalConfigs) {
        if (goal.chessType != ChessType::OBJECT && goal.chessType != ChessType::BRIEFCASE) continue;
        if (goal.objectSprite.empty()) continue;
        const int base = goal.goalType == GoalType::CollectMoney ? INT_MAX : goal.count;
        // Pieces counted in `startingCount` use up part of the budget: a count of 5 with 2 at the
        // start leaves 3 to drop. A money goal has no piece count to stop at, hence INT_MAX. Other
        // spawn methods get an explicit 0.
        budget[goal.objectSprite] = goal.spawnMethod == ObjectSpawnMethod::DynamicDrop ? base - goal.startingCount : 0;
    }
    return budget;
}

std::vector<ChessColorEnum> LevelColors(const LevelData& level) {
    std::vector<ChessColorEnum> colors = level.boardChessColors;
    for (const LevelGoalWaveConfig& wave : level.levelGoalWaveConfigs) {
        for (const LevelGoalConfig& goal : wave.levelGoalConfigs) {
            if (goal.chessColor == ChessColorEnum::NONE) continue;
            if (std::find(colors.begin(), colors.end(), goal.chessColor) == colors.end()) {
                colors.push_back(goal.chessColor);
            }
        }
    }
    return colors;
}

Outcome EvaluateGameState(const std::vector<GameGoal>& goals, int& currentWave, int waveCount, int turnRemaining) {
    // The test is below 1 rather than equal to 0 because a large chain can push a count negative.
    // An empty goal list counts as done.
    const bool done = std::all_of(goals.begin(), goals.end(), [](const GameGoal& g) { return g.countRemaining < 1; });
    // Goals come before moves, so a last move that completes the wave still wins.
    if (done) {
        ++currentWave;
        // Waves are counted from 1: finishing wave 3 of 3 makes `currentWave` 4, which is a win
        // and leaves it one past the last wave.
        return currentWave <= waveCount ? Outcome::WaveDone : Outcome::Won;
    }
    return turnRemaining > 0 ? Outcome::Playing : Outcome::Lost;
}

void UpdateGoalCount(std::vector<GameGoal>& goals, const std::vector<Piece>& collected, const SpriteId& moneyIcon) {
    struct Group {
        ChessColorEnum color;
        ChessType type;
        SpriteId sprite;
        int pieces = 0;
        int money = 0;
    };
    std::vector<Group> groups;
    for (const Piece& piece : collected) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.color == piece.color && g.type == piece.type && g.sprite == piece.sprite;
        });
        if (group == groups.end()) {
            groups.push_back({piece.color, piece.type, piece.sprite});
            group = groups.end() - 1;
        }
        ++group->pieces;
        group->money += piece.moneyValue;
    }
    for (const Group& group : groups) {
        // Briefcases may carry sprites of their own while their goal holds the money icon. Without
        // an icon the piece's sprite is used.
        const SpriteId& search = group.type == ChessType::BRIEFCASE && !moneyIcon.empty() ? moneyIcon : group.sprite;
        auto goal = std::find_if(goals.begin(), goals.end(),
                                 [&](const GameGoal& g) { return g.IsMatch(group.type, group.color, search); });
        // The whole group goes to one goal; a surplus takes the count below zero and does not pass
        // to a second matching goal.
        if (goal != goals.end())
            goal->countRemaining -= group.type == ChessType::BRIEFCASE ? group.money : group.pieces;
    }
    auto rainbow = std::find_if(goals.begin(), goals.end(),
                                [](const GameGoal& g) { return g.chessColor == ChessColorEnum::RAINBOW; });
    // This comes on top of the colour goals: four red pawns take 4 from a red goal and 4 from the
    // rainbow goal.
    if (rainbow != goals.end()) rainbow->countRemaining -= static_cast<int>(collected.size());
}

bool UpdateUISlot(std::vector<GameGoal>& goals, ChessColorEnum color, ChessType type, const SpriteId& sprite,
                  int worth) {
    auto goal =
        std::find_if(goals.begin(), goals.end(), [&](const GameGoal& g) { return g.IsMatch(type, color, sprite); });
    if (goal == goals.end()) return false;
    // The inner max keeps a negative worth from raising the number shown. With 3 left, a worth of
    // 5 shows 0.
    goal->countRemainingUI = std::max(0, goal->countRemainingUI - std::max(0, worth));
    if (goal->countRemainingUI == 0 && !goal->isCompletedSoundPlayed) {
        goal->isCompletedSoundPlayed = true;
        return true;
    }
    return false;
}

std::optional<size_t> DrawMatch(std::vector<GameGoal>& goals, ChessColorEnum color, ChessType type) {
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].chessColor == color && goals[i].chessType == type) {
            // The true count may drop to -1 when 1 was left, which EvaluateGameState takes as
            // done; the shown count stops at 0.
            goals[i].countRemaining -= 2;
            goals[i].countRemainingUI = std::max(0, goals[i].countRemainingUI - 2);
            return i;
        }
    }
    return std::nullopt;
}

std::optional<size_t> IceBroken(std::vector<GameGoal>& goals) {
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].chessType == ChessType::ICE && goals[i].countRemaining > 0) {
            // Only the true count falls here; the shown one is left for UpdateUISlot.
            --goals[i].countRemaining;
            return i;
        }
    }
    return std::nullopt;
}

bool SendsToken(const GameGoal& goal, int remainingBefore, const Piece& piece) {
    // The count from before the chain is passed in because the goal's own may already be lowered.
    // With 1 left, all four pieces of a matching chain send tokens.
    if (remainingBefore <= 0) return false;
    return goal.IsMatch(piece.type, piece.color, piece.sprite) ||
           (goal.chessColor == ChessColorEnum::RAINBOW && piece.type == ChessType::PAWN);
}

ChainStep StepChain(const std::vector<const Piece*>& selection, const Piece& hit) {
    if (selection.empty()) return ChainStep::Ignore;
    const Piece& last = *selection.back();
    // This must precede the membership test, since the previous piece is in the chain as well. In
    // a chain 7, 8, 9, touching 8 steps back, while 7 or 9 is ignored.
    if (selection.size() >= 2 && selection[selection.size() - 2]->id == hit.id) return ChainStep::BackTrack;
    if (std::any_of(selection.begin(), selection.end(), [&](const Piece* p) { return p->id == hit.id; })) {
        return ChainStep::Ignore;
    }
    if (hit.type != ChessType::PAWN || hit.color != last.color || !hit.IsNeighbour(last)) return ChainStep::Ignore;
    return ChainStep::Extend;
}

LinkResult LinkNodes(size_t chainLength, int& turnRemaining, int comboSoundCount) {
    LinkResult result;
    if (chainLength < 2) return result;
    result.linked = true;
    result.combo = static_cast<int>(chainLength) >= comboSoundCount;
    // A counter at 0 or -1 stays as it is. The warning comes only on the move that takes 2 down to
    // 1.
    if (turnRemaining > 0) {
        --turnRemaining;
        result.lowMoveWarning = turnRemaining == 1;
    }
    return result;
}

PopTimeline PlanPops(size_t pieces, float popInterval, const std::vector<float>& custom, float delayBeforeBoardUpdating,
                     float boosterDelay, float latestTokenArrival) {
    PopTimeline timeline;
    float lastPop = 0;
    for (size_t i = 0; i < pieces; ++i) {
        // Pieces beyond the end of a short custom list fall back to the regular interval.
        timeline.popTimes.push_back(i < custom.size() ? custom[i] : popInterval * static_cast<float>(i));
    }
    if (!custom.empty()) {
        for (float t : custom) lastPop = std::max(lastPop, t);
    } else {
        // This is one interval after the last pop. Four pieces at 0.15 pop from 0 to 0.45, giving
        // 0.6 here, a board update at 0.8 and an end at 1.0 with the default delays; a token
        // arriving at 1.5 moves the end to 1.6.
        lastPop = popInterval * static_cast<float>(pieces);
    }
    timeline.boardUpdate = lastPop + delayBeforeBoardUpdating + boosterDelay;
    timeline.end = latestTokenArrival >= 0 ? std::max(timeline.boardUpdate + 0.2f, latestTokenArrival + 0.1f)
                                           : std::max(timeline.boardUpdate + 0.2f, 0.1f);
    return timeline;
}

std::string LinkSoundName(size_t popIndex) {
    // The sounds wrap after fifteen: index 14 gives 15 and index 15 gives 01 again.
    return fmt::format("sfx_link-{:02}", popIndex % 15 + 1);
}

std::string GoalSoundName(int k) {
    return fmt::format("sfx_bubblecountgoal_single-{:02}", k);
}

BriefcaseLabel LabelOfBriefcase(int value) {
    return {"$" + GameUIManager::CommaFormat(value), value >= 500000};
}

std::string BurstEffectName(ChessColorEnum color) {
    std::string name = "water_burst_";
    for (char c : ColorName(color)) name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name;
}

float PulseScale(size_t chainLength) {
    // Two pieces give 1.14, and the cap is reached at twenty.
    return std::min(1.1f + 0.02f * static_cast<float>(chainLength), 1.5f);
}

bool KeyBar::TryAwardKey(int chainCount) {
    // A bar with one key missing still accepts an award of two.
    if (keyAwardedThisChain || collectedKeys >= totalKeysToCollect || chainCount < keyChain) return false;
    keyAwardedThisChain = true;
    landedOfAward = 0;
    return true;
}

bool KeyBar::KeyLanded() {
    if (!keyAwardedThisChain) return false;
    ++collectedKeys;
    if (++landedOfAward < 2) return false;
    // Cleared before the bar is tested, so a bar that is not yet full can take the next award.
    keyAwardedThisChain = false;
    if (collectedKeys < totalKeysToCollect) return false;
    // A surplus key is not carried over: with 2 of 3 collected, the next award reaches 4 and the
    // bar restarts at 0.
    ResetKeyProgress();
    return true;
}

void KeyBar::ResetKeyProgress() {
    collectedKeys = 0;
    landedOfAward = 0;
    keyAwardedThisChain = false;
}

std::string KeyBar::Text() const {
    return fmt::format("{}/{}", std::min(collectedKeys, totalKeysToCollect), totalKeysToCollect);
}

} // namespace ZMR
