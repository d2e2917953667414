// The battle pass's last reward, which can be earned again and again: one widget that claims it, one that only shows
// it.
#pragma once

#include "framework/progression/arena/widgets/SeasonObserver.h"
#include "framework/progression/arena/widgets/UIBattlePassLevel.h"

// Both widgets can stand as the last row of a BattlePassList, which reaches them through
// IBattlePassCell, and both follow the season through SeasonObserver from OnEnable() to
// OnDisable().
class UIBattlePassFinalReward : public zelto::UIBaseRewardNode,
                                public zelto::IBattlePassCell,
                                public zelto::SeasonObserver {
public:
    bool CanClaimed() const { return canClaimed; }

    void SetData(const zelto::BattlePassLevel& level) override;
    // This widget has no show animation, but the list calls this on any cell it binds for the
    // first time.
    void PlayShowAnimation() override {}
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopObservingSeason(); }
    void OnClaimClicked() override;

    Ref<Node> highlightNode;
    // As of the last notification; UserArena decides anew when a claim is made.
    bool canClaimed = false;
};

class UIBattlePassFinalCell : public Component, public zelto::IBattlePassCell, public zelto::SeasonObserver {
public:
    bool CanClaimed() const { return canClaimed; }

    void SetData(const zelto::BattlePassLevel& level) override;
    void PlayShowAnimation() override;
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopObservingSeason(); }

    // Draws the reward only: no claim handler is attached to it here.
    Ref<zelto::UIBattlePassReward> reward;
    Ref<Node> highlightNode;
    std::vector<Ref<TweenAnimation>> showAnimations;
    bool canClaimed = false;
};
