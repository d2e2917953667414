// What a placement or a bomb is worth: line points, the line bonus, the combo and its window, cash from money tiles,
// the goal gems, the praise words and when they show, and the end test of a level. The score manager keeps a
// ScoreState, hands each drop to ScorePlacement before the cells empty, and plays what the outcome says.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/definitions/records/BaseData.h"
#include "games/blockpuzzle/rules/TargetData.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

struct BonusScore {
    void Describe(Fields& f);

    // Lines cleared at once.
    int Bonus = 0;
    // Both ends included.
    int MinScore = 0;
    int MaxScore = 0;
};

struct ComboScore {
    void Describe(Fields& f);

    int Combo = 0;
    int MinScore = 0;
    int MaxScore = 0;
};

struct ScoreConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // 0 below 2. Else a draw in [MinScore, MaxScore] of the first row with that count, or of the last row when none
    // matches; 0 for an empty list.
    int GetBonusScore(int lines, RandomStream& random) const;
    int GetComboScore(int combo, RandomStream& random) const;

    int ScorePerRowCol = 10;
    // The combo window, in placements.
    int IntervalCombo = 3;
    std::vector<BonusScore> BonusScores;
    std::vector<ComboScore> ComboScores;
};

// The game's score, combo and goals, from its start to its end.
struct ScoreState {
    // A new game or level. In Classic a New score praise is offered only when a best score existed.
    void StartGame(PlayMode mode, int bestScore);
    // The level's goal; Classic ignores it. Without one (a level file that is missing) there is no goal and no end
    // test; a type that is none of the three changes nothing and makes no end test either.
    void SetTarget(PlayMode mode, const TargetData* target);
    // A saved board: its score, cash and, in Adventure, its remaining gems when it has any.
    void LoadScore(PlayMode mode, int score, int cash, const GoalTable& savedGoals, int bestScore);

    // Equal is no new best, yet a restored board that matches the best shows none either.
    bool IsNewScore() const { return !canNotiNewScore; }
    // Of the progress bar, 0 to 1; 0 without a target score.
    float Progress() const;
    // The delay of an All clear praise, found 0.2 s after the placement: the running delay, which then grows by 1.5.
    float TakeAllClearDelay();

    int totalScore = 0;
    // 0 for a gems-only level.
    int targetScore = 0;
    // -1 broken, 0 armed, 1 or more a running combo.
    int comboCount = 0;
    int nowTurn = 0;
    int lastScoredTurn = -999;
    // Into the combo sounds; -1 none.
    int comboSoundIdx = -1;
    bool isCombo = false;
    float gapTimeToShowNewScoreEffect = 0;
    bool canNotiNewScore = true;
    int cashTemp = 0;
    GoalTable goalItemTargets;
    // Set with the target; none without a level.
    std::optional<int> targetType;
};

// One cell of the cleared lines (or under the bomb), in the order of the board's list of all scored cells.
struct ClearedCell {
    GoalItemType gem = GoalItemType::None;
    bool hasMoney = false;
};

struct Placement {
    // No held shape, or one without squares, scores nothing.
    bool held = true;
    int squares = 0;
    // Cells of the full rows and of the full columns.
    int rowCells = 0;
    int columnCells = 0;
    int rowCount = 8;
    int columnCount = 8;
    std::span<const ClearedCell> cleared;
    bool isHardTurn = false;
    // Before the placed shape leaves the offer.
    int currentShapeCount = 0;
    PlayMode mode = PlayMode::Classic;
    int bestScore = 0;
    // How many combo sounds there are.
    int comboSounds = 0;
    int moneyPerTile = 100;
    float initSeverity = 5;
    int comboCountShake = 3;
};

enum class PlacementSound { None, PutTiles, NormalScored, ComboStep, Columns23, Columns4, Columns5 };
enum class Praise { Combo, Good, Great, Excellent, Perfect, NewScore, Amazing };

struct PraiseAt {
    Praise praise = Praise::Combo;
    // Seconds of real time after the placement.
    float delay = 0;
    // The combo count, for `Combo`.
    int combo = 0;
};

struct ShakeRequest {
    float severity = 0;
    // A column was completed.
    bool vertical = false;
    // A row was completed.
    bool horizontal = false;
};

struct GemFlight {
    // Into the cleared cells.
    int cell = 0;
    GoalItemType gem = GoalItemType::None;
    // The goal's count after this gem.
    int newCount = 0;
    // One goal is complete while others remain.
    bool playsCorrect = false;
};

struct ScoreOutcome {
    // False when nothing was held: no other field means anything, and the state is unchanged.
    bool counted = false;
    bool scored = false;
    int rows = 0;
    int columns = 0;
    int bonusCount = 0;
    int comboCount = 0;
    int bonus = 0;
    int combo = 0;
    int points = 0;
    PlacementSound sound = PlacementSound::None;
    // Of `ComboStep`.
    int soundIndex = -1;
    // Combo 2 and up: the star and the board's glow.
    bool startCombo = false;
    // A placement without a line while no combo runs.
    bool endCombo = false;
    std::optional<ShakeRequest> shake;
    // The strong star burst of a combo shake, for twice the shake's duration.
    bool strongStar = false;
    bool highlightBoard = false;
    std::vector<PraiseAt> praises;
    bool newBest = false;
    int cash = 0;
    std::vector<GemFlight> gems;
};

// Scores one placement (before its cells empty) and moves the state.
ScoreOutcome ScorePlacement(ScoreState& state, const ScoreConfig& config, const Placement& placement,
                            RandomStream& random);

// Scores the bomb over its occupied cells: 5 a cell, a combo step of one line without a turn, gems and cash; no praise.
ScoreOutcome ScoreBomb(ScoreState& state, const ScoreConfig& config, const Placement& bomb, RandomStream& random);

// The combo update; gives the new count.
int CalculateComboCount(ScoreState& state, const ScoreConfig& config, bool scored, int bonusCount, int comboSounds);

enum class EndTest { Won, Playing, NoTest };
// Adventure only. A level without a target, or of a type that is none of the three, makes no test.
EndTest LevelEndTest(const ScoreState& state);

} // namespace tevrinquass
