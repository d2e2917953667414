/*
 * Turns a placement or a bomb into points, combo state, cash, collected gems and a timed list of
 * praises, and tests whether the level's target is met. ScoreState carries the run between calls:
 * StartGame resets it, SetTarget then sets the goals, and LoadScore may put saved values over
 * both. ScorePlacement advances the turn, updates the combo, draws the bonuses, adds the points
 * and then passes the new total to UpdateScores. The praises share one running delay in the state,
 * so the order in which they are scheduled is the order in which they appear.
 */
#include "games/blockpuzzle/rules/Scoring.h"

#include <algorithm>
#include <array>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace tevrinquass {

REGISTER_CLASS(ScoreConfig);

void BonusScore::Describe(Fields& f) {
    f.Optional("Bonus", Bonus);
    f.Optional("MinScore", MinScore);
    f.Optional("MaxScore", MaxScore);
}

void ComboScore::Describe(Fields& f) {
    f.Optional("Combo", Combo);
    f.Optional("MinScore", MinScore);
    f.Optional("MaxScore", MaxScore);
}

void ScoreConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("ScorePerRowCol", ScorePerRowCol);
    f.Optional("IntervalCombo", IntervalCombo);
    f.Optional("BonusScores", BonusScores);
    f.Optional("ComboScores", ComboScores);
}

namespace {

// Looks for the row whose key equals the count and otherwise takes the last row, so with rows for
// 2, 3 and 4 a count of 7 draws from row 4. A count below 2 or an empty table returns 0 without
// advancing the random stream.
template <class Row>
int DrawFromRows(const std::vector<Row>& rows, int count, int Row::* key, RandomStream& random) {
    if (count < 2 || rows.empty()) return 0;
    const auto found = std::ranges::find(rows, count, key);
    const Row& row = found == rows.end() ? rows.back() : *found;
    // The top of the range is a possible draw.
    return random.Range(row.MinScore, row.MaxScore + 1);
}

} // namespace

int ScoreConfig::GetBonusScore(int lines, RandomStream& random) const {
    Log::Info("Bonus count {}", lines);
    return DrawFromRows(BonusScores, lines, &BonusScore::Bonus, random);
}

int ScoreConfig::GetComboScore(int combo, RandomStream& random) const {
    Log::Info("Streak Count{}", combo);
    return DrawFromRows(ComboScores, combo, &ComboScore::Combo, random);
}

// Clears the goal counts but leaves targetType and targetScore alone, so SetTarget belongs after
// it. With a best score of 0 there is nothing to beat, and no new-best notice is armed.
void ScoreState::StartGame(PlayMode mode, int bestScore) {
    totalScore = 0;
    cashTemp = 0;
    comboCount = 0;
    nowTurn = 0;
    // Far enough back that the turns before a first score lie outside the usual combo window.
    lastScoredTurn = -999;
    comboSoundIdx = -1;
    gapTimeToShowNewScoreEffect = 0;
    isCombo = false;
    goalItemTargets.clear();
    canNotiNewScore = mode == PlayMode::Classic && bestScore > 0;
}

void ScoreState::SetTarget(PlayMode mode, const TargetData* target) {
    // Classic returns before touching anything, so a target set earlier stays as it was.
    if (mode == PlayMode::Classic) return;
    if (!target) {
        targetType.reset();
        targetScore = 0;
        goalItemTargets.clear();
        return;
    }
    targetType = target->TargetType;
    static constexpr std::array<const char*, 3> kTypeNames{"Score", "GoalIem", "Both"};
    const auto type = static_cast<size_t>(target->TargetType);
    Log::Info("Target Type: {}", type < kTypeNames.size() ? kTypeNames[type] : "");
    switch (static_cast<TargetType>(target->TargetType)) {
        case TargetType::Both:
            targetScore = target->score;
            goalItemTargets = GoalItemListToDict(target->goalItems);
            break;
        case TargetType::GoalIem:
            targetScore = 0;
            goalItemTargets = GoalItemListToDict(target->goalItems);
            break;
        case TargetType::Score:
            targetScore = target->score;
            break;
    }
}

void ScoreState::LoadScore(PlayMode mode, int score, int cash, const GoalTable& savedGoals, int bestScore) {
    totalScore = score;
    cashTemp = cash;
    if (mode == PlayMode::Adventure) {
        // Saved counts replace the full goals from SetTarget, so loading has to come second; an
        // empty table keeps those goals.
        if (!savedGoals.empty()) goalItemTargets = savedGoals;
    } else if (totalScore >= bestScore) {
        // A resumed score already at or over the best should not be announced again.
        canNotiNewScore = false;
    }
}

float ScoreState::Progress() const {
    // Avoids dividing by zero. A target of gems alone has targetScore 0, so its progress stays 0.
    if (targetScore < 1) return 0;
    return std::clamp(static_cast<float>(totalScore) / static_cast<float>(targetScore), 0.0f, 1.0f);
}

// Hands out the current delay and moves it on by 1.5, so whatever is scheduled next starts later.
// ScorePlacement sets the delay anew, so this belongs after it.
float ScoreState::TakeAllClearDelay() {
    const float delay = gapTimeToShowNewScoreEffect;
    gapTimeToShowNewScoreEffect += 1.5f;
    return delay;
}

// A comboCount of -1 is a lapsed combo, 0 is ready, and 1 or more is running. With IntervalCombo 3
// the window is 2: a score on turn 5 takes 0 to 1, two lines on turn 6 make it 3, turns 7 and 8
// without a score keep it, and turn 9 drops it to -1. The next score then brings it to 0, and the
// one after that to 1.
int CalculateComboCount(ScoreState& state, const ScoreConfig& config, bool scored, int bonusCount, int comboSounds) {
    const int window = config.IntervalCombo - 1;
    const bool within = state.nowTurn - state.lastScoredTurn <= window;
    if (scored && within) {
        if (state.comboCount < 0) {
            state.comboCount = 0;
        } else if (state.comboCount == 0) {
            state.comboCount = 1;
            state.comboSoundIdx = 0;
        } else {
            state.comboCount += bonusCount;
            // Stays on the last sound once the list runs out; with no sounds it becomes -1, which
            // PlayEffect turns into silence.
            state.comboSoundIdx = std::min(state.comboSoundIdx + 1, comboSounds - 1);
        }
    } else if (scored) {
        state.comboCount = 0;
        state.comboSoundIdx = -1;
    } else if (!within) {
        state.comboCount = -1;
        state.comboSoundIdx = -1;
    }
    return state.comboCount;
}

namespace {

// Queues the praise at the current delay, then lengthens the delay by the time it takes. From 0.1,
// a combo starts at 0.1, Good at 0.8 and a following praise at 1.8.
void Schedule(ScoreState& state, ScoreOutcome& outcome, Praise praise, float grows, int combo = 0) {
    outcome.praises.push_back({praise, state.gapTimeToShowNewScoreEffect, combo});
    state.gapTimeToShowNewScoreEffect += grows;
}

PlacementSound LineSound(int lines) {
    if (lines >= 5) return PlacementSound::Columns5;
    if (lines == 4) return PlacementSound::Columns4;
    return PlacementSound::Columns23;
}

// The feedback of a scoring placement.
void PlayEffect(ScoreState& state, ScoreOutcome& outcome, const Placement& placement) {
    const int lines = outcome.bonusCount;
    const int combo = outcome.comboCount;
    if (lines == 1 && combo <= 0) {
        outcome.sound = PlacementSound::NormalScored;
    } else if (lines == 1) {
        const bool known = state.comboSoundIdx >= 0 && state.comboSoundIdx < placement.comboSounds;
        outcome.sound = known ? PlacementSound::ComboStep : PlacementSound::None;
        outcome.soundIndex = known ? state.comboSoundIdx : -1;
    } else if (lines >= 2) {
        outcome.sound = LineSound(lines);
    }

    if (combo >= 2) {
        state.isCombo = true;
        outcome.startCombo = true;
    }
    const bool vertical = placement.columnCells > 0;
    const bool horizontal = placement.rowCells > 0;
    // The combo shake takes precedence over the line shake. With comboCountShake 3, a combo of 5
    // gives k = 3 and three times initSeverity; without it, 3 lines give twice.
    if (combo >= placement.comboCountShake) {
        const int k = combo - placement.comboCountShake + 1;
        Log::Info("ShakeCam param: {}", k);
        outcome.shake = ShakeRequest{placement.initSeverity * static_cast<float>(k), vertical, horizontal};
        outcome.strongStar = true;
        outcome.highlightBoard = true;
    } else if (lines >= 2) {
        outcome.shake = ShakeRequest{placement.initSeverity * static_cast<float>(lines - 1), vertical, horizontal};
        outcome.highlightBoard = true;
    }

    if (combo >= 1) Schedule(state, outcome, Praise::Combo, 0.7f, combo);
    if (lines >= 2) {
        const Praise praise = lines == 2   ? Praise::Good
                              : lines == 3 ? Praise::Great
                              : lines == 4 ? Praise::Excellent
                                           : Praise::Perfect;
        Schedule(state, outcome, praise, 1.0f);
    }
}

void CollectGems(ScoreState& state, ScoreOutcome& outcome, std::span<const ClearedCell> cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const GoalItemType gem = cells[i].gem;
        if (gem == GoalItemType::None) continue;
        int* count = state.goalItemTargets.Find(gem);
        // A gem that is none of the goals has no counter to fly to.
        if (!count) continue;
        bool correct = false;
        if (*count > 0) {
            --*count;
            int sum = 0;
            for (const auto& [type, left] : state.goalItemTargets) sum += left;
            // True when this gem's goal has just been met while another is still open. With goals
            // of 1 and 2, taking the first leaves a sum of 2 and gives true; the very last gem
            // leaves 0 and gives false.
            correct = sum > 0 && *count <= 0;
        }
        outcome.gems.push_back({static_cast<int>(i), gem, *count, correct});
    }
}

// Compares the total with the best score, so the new points must be added before the call.
void UpdateScores(ScoreState& state, ScoreOutcome& outcome, const Placement& placement) {
    if (placement.mode == PlayMode::Adventure) {
        if (state.targetType != static_cast<int>(TargetType::Score)) CollectGems(state, outcome, placement.cleared);
    } else if (state.totalScore > placement.bestScore) {
        outcome.newBest = true;
        if (state.canNotiNewScore) {
            // Disarmed on first use, so the notice comes once per game while newBest stays true
            // for later placements.
            state.canNotiNewScore = false;
            Schedule(state, outcome, Praise::NewScore, 0);
        }
    }
    for (const ClearedCell& cell : placement.cleared) {
        // A cell with both money and a gem pays no cash.
        if (cell.hasMoney && cell.gem == GoalItemType::None) outcome.cash += placement.moneyPerTile;
    }
    state.cashTemp += outcome.cash;
}

} // namespace

ScoreOutcome ScorePlacement(ScoreState& state, const ScoreConfig& config, const Placement& placement,
                            RandomStream& random) {
    ScoreOutcome outcome;
    if (!placement.held) return outcome;
    outcome.counted = true;
    ++state.nowTurn;
    // rowCount acts as the length of a row: 16 cells over 8 are 2 rows. Zero gives no rows instead
    // of a division by zero.
    outcome.rows = placement.rowCount > 0 ? placement.rowCells / placement.rowCount : 0;
    outcome.columns = placement.columnCount > 0 ? placement.columnCells / placement.columnCount : 0;
    const int rowScore = outcome.rows * config.ScorePerRowCol;
    const int colScore = outcome.columns * config.ScorePerRowCol;
    outcome.scored = rowScore > 0 || colScore > 0;
    // Has to precede the combo count, which would otherwise measure the distance to the previous
    // score.
    if (outcome.scored) state.lastScoredTurn = state.nowTurn;
    outcome.bonusCount = outcome.rows + outcome.columns;
    outcome.comboCount = CalculateComboCount(state, config, outcome.scored, outcome.bonusCount, placement.comboSounds);

    // Restarts the shared delay for this placement, so it must stand before PlayEffect schedules
    // the first praise.
    if (outcome.bonusCount >= 2 && outcome.comboCount < 1) {
        state.gapTimeToShowNewScoreEffect = 0.6f;
    } else if (outcome.scored && placement.isHardTurn && placement.currentShapeCount < 2) {
        state.gapTimeToShowNewScoreEffect = 0.2f;
    } else {
        state.gapTimeToShowNewScoreEffect = 0.1f;
    }

    if (outcome.scored) {
        PlayEffect(state, outcome, placement);
        // The bonus is drawn before the combo; swapping them would change the results for the same
        // random stream.
        outcome.bonus = config.GetBonusScore(outcome.bonusCount, random);
        outcome.combo = config.GetComboScore(outcome.comboCount, random);
    } else {
        if (outcome.comboCount < 1) {
            // A combo still inside its window survives a placement that clears nothing.
            state.isCombo = false;
            outcome.endCombo = true;
        }
        outcome.sound = PlacementSound::PutTiles;
    }
    // The squares placed count even when no line is cleared: 2 rows at 10 each and 5 squares make
    // 25 before bonus and combo.
    outcome.points = rowScore + colScore + outcome.bonus + outcome.combo + placement.squares;
    state.totalScore += outcome.points;

    UpdateScores(state, outcome, placement);
    // Scheduled last so that it follows the combo, line and new-best praises.
    if (placement.isHardTurn && placement.currentShapeCount <= 1) Schedule(state, outcome, Praise::Amazing, 1.3f);
    return outcome;
}

// Pays 5 points for a cleared cell, so 9 cells give 45. It can raise or lapse the combo like a
// single line, but leaves nowTurn, lastScoredTurn and the praise delay as they were.
ScoreOutcome ScoreBomb(ScoreState& state, const ScoreConfig& config, const Placement& bomb, RandomStream& random) {
    ScoreOutcome outcome;
    if (!bomb.held) return outcome;
    outcome.counted = true;
    outcome.comboCount = CalculateComboCount(state, config, true, 1, bomb.comboSounds);
    // Both lookups are of one line, and so 0; they still draw nothing.
    outcome.bonus = config.GetBonusScore(1, random);
    outcome.combo = config.GetComboScore(1, random);
    outcome.points = 5 * static_cast<int>(bomb.cleared.size()) + outcome.bonus + outcome.combo;
    state.totalScore += outcome.points;
    UpdateScores(state, outcome, bomb);
    return outcome;
}

// Reports a win or play going on, not a loss. A missing target gives NoTest, and an empty goal
// table counts as gems done.
EndTest LevelEndTest(const ScoreState& state) {
    if (!state.targetType) return EndTest::NoTest;
    int left = 0;
    for (const auto& [gem, count] : state.goalItemTargets) left += count;
    const bool gemsDone = state.goalItemTargets.empty() || left <= 0;
    const bool scoreDone = state.totalScore >= state.targetScore;
    switch (static_cast<TargetType>(*state.targetType)) {
        case TargetType::Score:
            return scoreDone ? EndTest::Won : EndTest::Playing;
        case TargetType::GoalIem:
            return gemsDone ? EndTest::Won : EndTest::Playing;
        case TargetType::Both:
            return scoreDone && gemsDone ? EndTest::Won : EndTest::Playing;
    }
    return EndTest::NoTest;
}

GoalTable GoalItemListToDict(const std::vector<GoalItemEntry>& entries) {
    GoalTable goals;
    // A gem listed twice keeps its last count: entries of 3 and 5 leave 5, not 8.
    for (const GoalItemEntry& entry : entries) goals[static_cast<GoalItemType>(entry.goalItem)] = entry.count;
    return goals;
}

std::vector<GoalItemEntry> GoalItemDictToList(const GoalTable& goals) {
    std::vector<GoalItemEntry> entries;
    for (const auto& [gem, count] : goals) entries.push_back({static_cast<int>(gem), count});
    return entries;
}

} // namespace tevrinquass
