// Reward display of both matching modes: a burst-then-fly whose units are sized from the screen, a reward list that
// shows the bundle of a named bonus, and a reward widget that shows a stat either by its name or by its amount.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/collecting/AnimExploseConfig.h"
#include "framework/ui/rewards/UIReward.h"

struct RewardDetail;

namespace zelto {
class UIRewardDetail;
}

namespace tilematch::rewards {

// A reward popup's button sparkles once it is in: its animator plays "Play", the sound from `sounds` follows 0.8 s
// later, and a second after that the animator rests again. The delays belong to `owner`.
void SparkleButton(Component& owner, const Ref<Node>& button, std::string_view sounds);

// Units burst out to a ring around this node, then fly to the target; each unit is this node's rect scaled by a third
// of the screen's pixels per axis.
class AnimExplose2D : public zelto::AnimExploseConfig {
public:
    void Collect(int64_t amount) override;
};

// Shows the bundle of the mode's bonus configuration named after its type, each time it is enabled; a type with no
// configuration leaves the list as it was.
class UIRewardBonus : public Component {
public:
    void Describe(Fields& f) override;

protected:
    using Lookup = const RewardDetail* (*)(std::string_view name);
    explicit UIRewardBonus(Lookup lookup) : lookup(lookup) {}
    void OnEnable() override;
    // The type's member name in lower case.
    virtual std::string Name() const = 0;

private:
    Lookup lookup;
    Ref<zelto::UIRewardDetail> uiRewardDetail;
};

// With `nameOrAmountStatOnly`, a stat reward shows its name when it has one and its amount otherwise, never both;
// other rewards show as the base shows them.
class UIRewardExt : public zelto::UIReward {
public:
    using zelto::UIReward::SetData;
    void SetData(const RewardObject& shown) override;
    void Describe(Fields& f) override;

    bool nameOrAmountStatOnly = false;
};

} // namespace tilematch::rewards

namespace Match3 {

enum class RewardBonusType { rating = 0, firstrename = 1, vip = 2, brightsdk = 3 };

class AnimExplose2D : public tilematch::rewards::AnimExplose2D {};
class UIRewardExt : public tilematch::rewards::UIRewardExt {};

class UIRewardBonus : public tilematch::rewards::UIRewardBonus {
public:
    UIRewardBonus();
    void Describe(Fields& f) override;

    RewardBonusType type = RewardBonusType::rating;

private:
    std::string Name() const override;
};

} // namespace Match3

namespace Ziriz2 {

enum class RewardBonusType { rating = 0, firstrename = 1, vip = 2 };

class AnimExplose2D : public tilematch::rewards::AnimExplose2D {};
class UIRewardExt : public tilematch::rewards::UIRewardExt {};

class UIRewardBonus : public tilematch::rewards::UIRewardBonus {
public:
    UIRewardBonus();
    void Describe(Fields& f) override;

    RewardBonusType type = RewardBonusType::rating;

private:
    std::string Name() const override;
};

} // namespace Ziriz2
