// Bursts of money or experience icons: into a counter for a gain, and out of it for a spend.
#pragma once

#include <map>
#include <vector>

#include "app/shell/flying/UICurrencyAnimationItem.h"
#include "engine/scene/Template.h"
#include "framework/core/singletons/SingletonMono.h"

struct BeginPosDetail {
    void Describe(Fields& f);

    int beginType = 0;
    Ref<Node> pos;
};

// Without a target of the type, or a start point of that number, nothing flies.
class UICurrencyMoveAnimation : public zelto::SingletonMono<UICurrencyMoveAnimation> {
public:
    void DoCurrencyExplodeAnimtion(UIAnimationTarget type, int amount, int beginPosType);
    void UsedCurrencyAnimation(UIAnimationTarget type, int amount);

    bool TargetSetuped(UIAnimationTarget type) const { return targets.contains(type) && targets.at(type); }
    // The first target of each type wins.
    void SetupTarget(const Ref<UICurrencyAnimationTarget>& target);

    void Describe(Fields& f) override;

private:
    Ref<UICurrencyAnimationItem> FindPoolCanUse();

    Ref<Node> poolParent;
    Template<UICurrencyAnimationItem> poolObjPrefab;
    std::vector<BeginPosDetail> begins;

    std::vector<Ref<UICurrencyAnimationItem>> poolList;
    std::map<UIAnimationTarget, Ref<UICurrencyAnimationTarget>> targets;
};
