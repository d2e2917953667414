// What the colour chain's controller asks of the challenge around it: the money ladder and its popup, the booster
// stock and bar, the idle hint and the run's analytics. The challenge installs one `ChallengeHooks` with
// `SetChallengeHooks`; until it does, the defaults below let a level be played alone (the workbench): no ladder, no
// stock limit, no hint.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

inline namespace engine {
class Node;
} // namespace engine

namespace ZMR {

class GameController;
struct Piece;

enum class BoostType : uint8_t { BOMB = 0, ROCKET = 1, COLOR_BLAST = 2 };

// "BOMB", "ROCKET", "COLOR_BLAST".
inline const char* BoostTypeName(BoostType type) {
    switch (type) {
        case BoostType::BOMB:
            return "BOMB";
        case BoostType::ROCKET:
            return "ROCKET";
        case BoostType::COLOR_BLAST:
            return "COLOR_BLAST";
    }
    return "BOMB";
}

// One use of a booster. The controller arms it (`GameController::ActivateBooster`); a targeted one waits for a tap
// on a piece, the others run at once with no target. `IsUsingBooster` stays set until the booster's effect ends and
// it calls `GameController::FinishBooster`.
class IBoosterAbility {
public:
    virtual ~IBoosterAbility() = default;
    virtual bool RequiresTarget() const = 0;
    virtual void Execute(GameController& game, const Piece* target) = 0;
    virtual void ShowPreview(GameController& game, const Piece* target) = 0;
    virtual void HidePreview(GameController& game) = 0;
    // The booster's type, for the stock, the bar and the sounds.
    virtual BoostType Type() const = 0;
};

// The base every booster derives from: no preview unless it draws one; hiding clears the board's area preview.
class BoosterAbility : public IBoosterAbility {
public:
    void ShowPreview(GameController&, const Piece*) override {}
    void HidePreview(GameController& game) override;
};

// The end of a level, as the ladder needs it.
struct LevelEndReport {
    int attempt = 0;
    int boosterUse = 0;
    int playSeconds = 0;
    int actionCount = 0;
    int continueNum = 0;
    std::string reason;
    bool won = false;
};

class ChallengeHooks {
public:
    virtual ~ChallengeHooks() = default;

    // The run: its play mode (0 free, 1 rewarded ad, 2 and up bought), rungs passed and claimed.
    virtual int SelectedMode() const { return 0; }
    virtual int CurrentStreak() const { return 0; }
    virtual int ClaimedCount() const { return 0; }
    // The prizes of the selected mode's ladder tier; 0 when there is no such tier.
    virtual int PrizeCount() const { return 0; }
    virtual bool PrizeHighlighted(int index) const { return index < 0; }
    // Milestone analytics of the run's current rung.
    virtual int RecordMilestoneEntry() { return 1; }
    virtual int GetMilestoneEntryCount() const { return 1; }
    virtual void SendStartMilestone(int attempt) { (void)attempt; }
    virtual void SendEndMilestone(const LevelEndReport& report) { (void)report; }
    virtual void SendContinueMilestone(int attempt, int continueNum) { (void)attempt, (void)continueNum; }
    virtual void SendUseBooster(BoostType type) { (void)type; }

    // The win popup's continue: the ladder passes the rung (`StreakGameSession::OnPassTier`) and its popup opens on
    // the win path. Returns false when no ladder takes over, and the controller plays the next level itself.
    virtual bool AdvanceLadder() { return false; }
    // `winBridge` is the rung the win popup holds, which the ladder flies back into its place.
    virtual bool ShowLadderFromWin(const Ref<Node>& winBridge) {
        (void)winBridge;
        return false;
    }
    // Giving up a lost level: the ladder popup's lose path, which then shows "LevelLose_ZMR". Returns false when no
    // ladder takes over, and the controller shows the lose popup itself.
    virtual bool ShowLadderFromLose() { return false; }
    // The app quits mid-run.
    virtual void SaveContinuation() {}

    // The booster stock and bar. Without a challenge every booster is in stock.
    virtual bool HasBooster(BoostType type) const { return (void)type, true; }
    virtual bool UseBooster(BoostType type) { return (void)type, true; }
    virtual void SetBoostersAmountPerMode(int mode) { (void)mode; }
    virtual std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType type) { return (void)type, nullptr; }
    virtual void SetActiveBooster(std::optional<BoostType> type) { (void)type; }
    virtual void RefreshBoosterButtons() {}

    // The idle hint.
    virtual bool IsHintShowing() const { return false; }
    virtual void StopHint() {}
    virtual void StartReplayTimer() {}
    virtual void StopReplayTimer() {}
};

// The hooks in force: the installed ones while they live, else the defaults. Not owned.
ChallengeHooks& Hooks();
void SetChallengeHooks(ChallengeHooks* hooks);

} // namespace ZMR
