// The fortune path's track: the bar with its reward nodes drawn along it, each node with its streak number and its
// reach mark, and the triple mode's panel of what a node's chest holds. The bar maps the path's equal steps onto the
// nodes' places, which the artwork sets freely.
#pragma once

#include <vector>

#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/widgets/UIProgressBar.h"
#include "games/tilematch/fortune/FortuneRules.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine
namespace Match3 {
struct FortuneConfig;
}

namespace tilematch::fortune {

// One node: its streak number is the integer of its label.
class FortuneNodeBase : public Component {
public:
    int FortuneIndex() const;
    void SetFortuneIndex(int streak);
    void Describe(Fields& f) override;

    Ref<Label> fortuneIndexText;
    Ref<Node> reachNote;

protected:
    // Reached: the mark scales in once, unless already shown.
    void PopReach();
};

// The bar of either mode: `Base` is the mode's progress bar, `NodeT` its node.
template <class Base, class NodeT>
class FortuneBarOf : public Base {
public:
    float AdjustPercent(float percent) const { return tilematch::fortune::AdjustPercent(percent, notePercents); }

    void SetPercent(float percent) {
        Base::SetPercent(AdjustPercent(std::clamp(percent, 0.0f, 1.0f)));
        Reach(false);
    }
    void SetPercent(float percent, float animDuration, float delay, Callback<> callback) {
        Base::SetPercent(AdjustPercent(std::clamp(percent, 0.0f, 1.0f)), animDuration, delay, {this, [this, callback] {
                                                                                                   if (callback)
                                                                                                       callback();
                                                                                                   Reach(true);
                                                                                               }});
    }
    void Describe(Fields& f) override {
        Base::Describe(f);
        f.Optional("noteRewards", noteRewards);
        f.Optional("notePercents", notePercents);
    }

    std::vector<Ref<NodeT>> noteRewards;
    std::vector<float> notePercents;

private:
    void Reach(bool animated) {
        for (size_t i = 0; i < noteRewards.size() && i < notePercents.size(); ++i) {
            if (noteRewards[i]) noteRewards[i]->SetReach(this->Percent() >= notePercents[i], animated);
        }
    }
};

} // namespace tilematch::fortune

namespace Match3::Feature::FortunePath {

// What a node's chest holds: its first reward while unpaid today, else its normal one at the remote amount.
class UIFortuneRewardDetail : public Component {
public:
    void SetData(const FortuneConfig& config);
    void Describe(Fields& f) override;

    bool isShow = false;
    Ref<Label> amountText;
    Ref<Image> icon;
};

class UIFortuneReward : public tilematch::fortune::FortuneNodeBase {
public:
    int GetFortuneIndex() const { return FortuneIndex(); }
    void SetReach(bool isReach);
    void SetReach(bool isReach, bool) { SetReach(isReach); }
    // The closed gift below the node's number, the opened one from it.
    void SetGiftIcon();
    // Opens or folds the node's panel.
    void ShowRewardDetail();
    void Describe(Fields& f) override;

    Ref<UIFortuneRewardDetail> fortuneRewardDetail;
    Ref<Node> giftIcon;
    Ref<Node> giftOpenedIcon;
    Ref<Label> indexText;
    Color notReachTextColor{0.55f, 0.5f, 0.75f, 1};
    Color reachTextColor{1, 1, 1, 1};
};

class UIFortunePathProgressBar : public tilematch::fortune::FortuneBarOf<UIProgressBar, UIFortuneReward> {};

} // namespace Match3::Feature::FortunePath

namespace Ziriz2::Feature::FortunePath {

class UIFortuneReward : public tilematch::fortune::FortuneNodeBase {
public:
    // The path's climb has reached the node's number.
    bool IsOpened() const;
    void SetReach(bool isReach, bool isAnim);
    // The check once the node is opened.
    void SetData();
    void Describe(Fields& f) override;

    // One reward: an "Icon" image and an "Amount" label.
    Ref<Node> uiReward;
    Ref<Node> checkIcon;
};

class UIFortunePathProgressBar : public tilematch::fortune::FortuneBarOf<UIOtherProgressBar, UIFortuneReward> {};

} // namespace Ziriz2::Feature::FortunePath
