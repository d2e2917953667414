// The scoring of the gameplay screen: each drop and bomb through the rules' ScorePlacement, the score, best and cash
// texts, the goal counters of a level, and 0.2 s later the end test of the turn.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "games/blockpuzzle/board/ScoreTextAnim.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/rules/Scoring.h"

inline namespace engine {
class Image;
class Label;
class ProgressBar;
} // namespace engine

namespace zelto {
class HapticSource;
}

namespace tevrinquass {

class StarScoreEffect;
class UIItemTarget;
class UIItemTargetManager;

class Tile;
class ScoreTextAnim;

class ScoreManager : public Component {
public:
    static Ref<ScoreManager> Ins() { return instance; }

    void Describe(Fields& f) override;

    // Adventure only; without a target (no level file) there is no goal.
    // A new game or level (`GameEvents::onStartGame`): no score, no cash, no goal, the mode's panel.
    void StartGame();
    void SetTarget(const TargetData* target);
    // Where the level's goal shows: the score bar, or the gems.
    Ref<Node> TargetPlace() const;
    // The counter of that kind, or none.
    Ref<UIItemTarget> GetItemTarget(GoalItemType goalItemType) const;
    Ref<UIItemTargetManager> ItemTargetManager() const { return itemTargetManager; }
    void LoadScore(const BoardData& data);
    // The drop that the board has just filled in, before its lines empty.
    void OnGetScore();
    // The occupied tiles that the bomb destroys, before they empty.
    void OnBombUsed(const std::vector<Ref<Tile>>& tiles);
    void CheatWin();
    void CheatAddScore(int score);

    bool IsNewScore() const { return state.IsNewScore(); }
    int TotalScore() const { return state.totalScore; }
    int CashTemp() const { return state.cashTemp; }
    const ScoreState& State() const { return state; }
    const TargetData* CurrentTargetData() const { return hasTarget ? &currentTarget : nullptr; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SwitchMode(PlayMode mode);
    void Play(const ScoreOutcome& outcome);
    void UpdateTexts();
    // After a drop that has emptied the board, the all-clear praise.
    void CheckAllClear();
    void CheckEndGame();
    Placement BasePlacement() const;

    static inline Ref<ScoreManager> instance;

    Ref<Node> classicPanel;
    Ref<Node> adventureScore;
    Ref<Node> goalGroup;
    Ref<ScoreTextAnim> scoreClassicText;
    Ref<ScoreTextAnim> bestScoreText;
    Ref<ScoreTextAnim> scoreAdventureText;
    Ref<Label> targetScoreText;
    Ref<ScoreTextAnim> cashText;
    Ref<zelto::HapticSource> hapticSource;
    Ref<StarScoreEffect> starScoreEffect;
    Ref<ProgressBar> scoreSlider;
    Ref<UIItemTargetManager> itemTargetManager;

    ScoreState state;
    TargetData currentTarget;
    bool hasTarget = false;
    std::vector<ClearedCell> cleared;
    // Where each cleared cell stood, for its gem's flight.
    std::vector<Vec3> clearedAt;
    // Seconds between two gems of one drop leaving for their counters.
    static constexpr float gemFlightGap = 0.1f;
};

} // namespace tevrinquass
