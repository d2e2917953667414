// The colour chain's challenge as the controller sees it: the ladder run, its popups, the booster stock and bars.
#pragma once

#include "engine/scene/Component.h"
#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR {

class ZMRChallenge : public ChallengeHooks {
public:
    int SelectedMode() const override;
    int CurrentStreak() const override;
    int ClaimedCount() const override;
    int PrizeCount() const override;
    bool PrizeHighlighted(int index) const override;
    int RecordMilestoneEntry() override;
    int GetMilestoneEntryCount() const override;
    void SendStartMilestone(int attempt) override;
    void SendEndMilestone(const LevelEndReport& report) override;
    void SendContinueMilestone(int attempt, int continueNum) override;
    void SendUseBooster(BoostType type) override;

    bool AdvanceLadder() override;
    bool ShowLadderFromWin(const Ref<Node>& winBridge) override;
    bool ShowLadderFromLose() override;
    void SaveContinuation() override;

    bool HasBooster(BoostType type) const override;
    bool UseBooster(BoostType type) override;
    void SetBoostersAmountPerMode(int mode) override;
    std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType type) override;
    void SetActiveBooster(std::optional<BoostType> type) override;
    void RefreshBoosterButtons() override;

    bool IsHintShowing() const override;
    void StopHint() override;
    // Play begins or a press ends: a level's tutorial not yet done starts first, then the idle count.
    void StartReplayTimer() override;
    void StopReplayTimer() override;
};

// Joins the challenge to the controller while the mode's scene lives; a level played alone keeps the defaults.
class ChallengeLink : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace ZMR
