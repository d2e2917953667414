// The level flow and the chain rule apart from pictures: the goals of a wave and their counting, the move budget,
// the drop budget, the colours of a level, the decision after every move, the chain's extension and link test, the
// pop timeline, the key bar, and the sound names that the play builds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

struct GameGoal {
    GoalType goalType = GoalType::CollectObject;
    ChessType chessType = ChessType::PAWN;
    ChessColorEnum chessColor = ChessColorEnum::NONE;
    SpriteId objectSprite;
    int count = 0;
    int targetMoneyAmount = 0;
    int countRemaining = 0;
    int countRemainingUI = 0;
    bool isCompletedSoundPlayed = false;

    // The type and then, for a pawn, the colour, for anything else the sprite.
    bool IsMatch(ChessType type, ChessColorEnum color, const SpriteId& sprite) const;
};

// The live goals of a wave; a goal's icon is its colour's pawn sprite, the money icon or its own sprite.
std::vector<GameGoal> GoalsOfWave(const LevelGoalWaveConfig& wave, const SpriteId& moneyIcon,
                                  const std::map<ChessColorEnum, SpriteId>& pawnSprites = {});

// Several MOVE conditions add up; -1 without any.
int MoveBudget(const std::vector<LevelConditionConfig>& conditions);
// The first TIME condition's seconds; -1 without one.
float TimeLimit(const std::vector<LevelConditionConfig>& conditions);
// The move counter shows unless the only condition is TIME.
bool ShowsMoveCounter(const std::vector<LevelConditionConfig>& conditions);
// How many of each object the first wave may still drop.
SpawnBudget InitializeObjectSpawns(const LevelGoalWaveConfig& wave);
// The level's colours, then each goal colour of every wave that is neither NONE nor listed.
std::vector<ChessColorEnum> LevelColors(const LevelData& level);

enum class Outcome { Playing, WaveDone, Won, Lost };

// After every move: a finished wave moves `currentWave` on and is the level's win when it was the last; otherwise the
// level is lost when no move is left.
Outcome EvaluateGameState(const std::vector<GameGoal>& goals, int& currentWave, int waveCount, int turnRemaining);

// The goals lose what the collected pieces are worth: grouped by colour, type and sprite in order of first
// appearance, the first matching goal loses the group's count (a briefcase group its money), then the first
// RAINBOW goal the number of pieces.
void UpdateGoalCount(std::vector<GameGoal>& goals, const std::vector<Piece>& collected, const SpriteId& moneyIcon);

// A goal token reached its slot: the first matching goal shows `worth` less (a briefcase's money, one piece
// otherwise), never below 0. True when that took it to 0 for the first time, which plays the correct voice.
bool UpdateUISlot(std::vector<GameGoal>& goals, ChessColorEnum color, ChessType type, const SpriteId& sprite,
                  int worth = 1);
// A joined pair: the first goal of its colour and type loses 2, and shows 2 less. The goal's index, or none.
std::optional<size_t> DrawMatch(std::vector<GameGoal>& goals, ChessColorEnum color, ChessType type);
// Broken ice: the first ICE goal with something left loses 1. The goal's index, or none.
std::optional<size_t> IceBroken(std::vector<GameGoal>& goals);
// A piece pops into a token for each goal that still wanted something before the chain and that it matches.
bool SendsToken(const GameGoal& goalBefore, int remainingBefore, const Piece& piece);

// What touching a piece while drawing does to the chain.
enum class ChainStep { Ignore, Extend, BackTrack };
ChainStep StepChain(const std::vector<const Piece*>& selection, const Piece& hit);

// A released chain: fewer than two pieces cancel and cost nothing; otherwise one move goes while any is left.
struct LinkResult {
    bool linked = false;
    bool combo = false;
    bool lowMoveWarning = false;
};
LinkResult LinkNodes(size_t chainLength, int& turnRemaining, int comboSoundCount);

// The pop times of a chain, the board's update and the end of the resolution, in seconds from the release.
struct PopTimeline {
    std::vector<float> popTimes;
    float boardUpdate = 0;
    float end = 0;
};
PopTimeline PlanPops(size_t pieces, float popInterval = 0.15f, const std::vector<float>& customPopTimes = {},
                     float delayBeforeBoardUpdating = 0.2f, float boosterDelay = 0, float latestTokenArrival = -1);

// "sfx_link-01" .. "sfx_link-15" for pop index i; "sfx_bubblecountgoal_single-0k".
std::string LinkSoundName(size_t popIndex);
std::string GoalSoundName(int k);
// A briefcase's label: "$" and its value grouped with commas; from 500,000 up it takes the gold gradient.
struct BriefcaseLabel {
    std::string text;
    bool gradient = false;
};
BriefcaseLabel LabelOfBriefcase(int value);
// "water_burst_red".
std::string BurstEffectName(ChessColorEnum color);
// The pulse of a chain's pieces grows with the chain.
float PulseScale(size_t chainLength);

// The key bar: two keys for a linked chain of `keyChain` or more, one award in flight at a time; when both keys of
// an award have landed and the bar is full, the bonus case opens and the bar starts again.
struct KeyBar {
    // True when the chain has reached the key length (the preview).
    bool CheckKeyPreview(int chainCount) const { return chainCount >= keyChain; }
    // True when an award of two keys starts.
    bool TryAwardKey(int chainCount);
    // One key has landed; true when the second made the bar full, which opens the case and resets the bar. A key of
    // an award that a reset cut off counts nothing.
    bool KeyLanded();
    void ResetKeyProgress();
    // "2/3": never more than the total.
    std::string Text() const;

    int keyChain = 10;
    int totalKeysToCollect = 3;
    int collectedKeys = 0;
    // An award is in flight until both of its keys have landed.
    bool keyAwardedThisChain = false;
    int landedOfAward = 0;
};

} // namespace ZMR
