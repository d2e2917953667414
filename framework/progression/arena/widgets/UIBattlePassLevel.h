// One level of the battle pass, with its free and premium rewards.
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/text/Label.h"
#include "framework/progression/arena/widgets/IBattlePassCell.h"
#include "framework/ui/rewards/UIBaseRewardNode.h"

namespace zelto {

class UIBattlePassReward : public UIBaseRewardNode {};

class UIBattlePassLevel : public Component, public IBattlePassCell {
public:
    void SetData(const BattlePassLevel& level) override;
    void PlayShowAnimation() override;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    virtual void OnClaimedReward() { Claim(false); }
    virtual void OnClaimedPremiumReward() { Claim(true); }

private:
    void Claim(bool premium);
    void UpdateUI();
    void ShowReward(UIBattlePassReward& node, bool premium, bool open) const;

    Ref<Label> levelText;
    Ref<UIBattlePassReward> reward;
    Ref<UIBattlePassReward> premiumReward;
    Ref<Node> unlockNode;
    // Marks the level that was passed last.
    Ref<Node> lastestUnlockNode;
    std::vector<Ref<TweenAnimation>> showAnimations;

    const BattlePassLevel* battlePassLevel = nullptr;
};

} // namespace zelto

// The same row, under the name that UIBattlePassScroller's screens use.
class UIBattlePassCell : public zelto::UIBattlePassLevel {};
