/*
 * Holds the reward display logic once and binds it to the two game modes at the end. The shared
 * classes do the work; each mode's UIRewardBonus adds its own `type` field and hands the shared
 * constructor a lookup into its own configuration. When a bonus list is enabled, its type becomes
 * a name, the name finds a bundle, and the bundle fills the list.
 */
#include "games/tilematch/rewards/RewardDisplay.h"

#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/SoundManager.h"

namespace tilematch::rewards {

// `sounds` is kept as a view until the first delay ends, so it must refer to text that outlives
// the call, such as a constant. Without an animator the sound still plays.
void SparkleButton(Component& owner, const Ref<Node>& button, std::string_view sounds) {
    const Ref<Animator> animator = button ? button->Get<Animator>() : nullptr;
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("Play");
    }
    Tween::Delay(&owner, 0.8f, [&owner, animator, sounds] {
        tilematch::shell::PlayEffect(sounds, "sparkleSound");
        Tween::Delay(&owner, 1, [animator] {
            if (animator) animator->SetEnabled(false);
        });
    });
}

// Calls AnimConfig directly, past the immediate base, because the burst is built here. It makes
// MaxUnit() units whatever the amount, and `points` needs an entry for each. A node of size 0.5 by
// 0.5 on a 1200 by 1800 screen gives units of 200 by 300.
void AnimExplose2D::Collect(int64_t amount) {
    zelto::AnimConfig::Collect(amount);
    const Vec2 size = GetNode().Size();
    const Vec2 unitSize{size.x * static_cast<float>(Screen::Width()) / 3,
                        size.y * static_cast<float>(Screen::Height()) / 3};
    for (int i = 0; i < MaxUnit(); ++i) {
        const float duration = Draw(exploseDuration);
        const Ref<Node> unit = CreateUnitHere(1);
        unit->SetSize(unitSize);
        unit->SetLocalScale(Vec3(Draw(scale)));
        Tween::LocalMove(unit, points[static_cast<size_t>(i)], duration)
            .Ease(exploseEase)
            .OnComplete(this, [this, unit] { FlyToTarget(unit, Draw(flyDuration)); });
    }
}

void UIRewardBonus::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uiRewardDetail", uiRewardDetail);
}

void UIRewardBonus::OnEnable() {
    const std::string name = Name();
    Log::Info("{}", name);
    if (const RewardDetail* bundle = lookup(name)) uiRewardDetail->SetData(*bundle);
}

void UIRewardExt::Describe(Fields& f) {
    UIReward::Describe(f);
    f.Optional("nameOrAmountStatOnly", nameOrAmountStatOnly);
}

void UIRewardExt::SetData(const RewardObject& shown) {
    // The base goes first so that the two switches below have the last word on what is visible.
    UIReward::SetData(shown);
    if (!nameText || !nameOrAmountStatOnly || Reward().Type() != RewardType::Stat) return;
    const bool named = !Reward().DisplayName().empty();
    nameText->SetActive(named);
    if (amountText) amountText->SetActive(!named);
}

} // namespace tilematch::rewards

namespace {

// Indexed by the value of either mode's RewardBonusType, so order matters and a new type needs its
// name at the same place. The spelling must equal the configuration's `name` exactly.
constexpr const char* kBonusNames[] = {"rating", "firstrename", "vip", "brightsdk"};

// The loop binds by reference because the result points into the configuration's own list; a copy
// would leave it dangling. Of equal names the first wins.
template <class Config>
const RewardDetail* BonusOf(std::string_view name) {
    for (const auto& bonus : Config::Ins()->bonusConfigs) {
        if (bonus.name == name) return &bonus.rewardDetail;
    }
    return nullptr;
}

} // namespace

namespace Match3 {
REGISTER_CLASS(AnimExplose2D);
REGISTER_CLASS(UIRewardBonus);
REGISTER_CLASS(UIRewardExt);

UIRewardBonus::UIRewardBonus() : tilematch::rewards::UIRewardBonus(&BonusOf<Match3GameConfig>) {}

void UIRewardBonus::Describe(Fields& f) {
    tilematch::rewards::UIRewardBonus::Describe(f);
    f.Optional("type", type);
}

std::string UIRewardBonus::Name() const {
    return kBonusNames[static_cast<int>(type)];
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(AnimExplose2D);
REGISTER_CLASS(UIRewardBonus);
REGISTER_CLASS(UIRewardExt);

UIRewardBonus::UIRewardBonus() : tilematch::rewards::UIRewardBonus(&BonusOf<MatchGameConfig>) {}

void UIRewardBonus::Describe(Fields& f) {
    tilematch::rewards::UIRewardBonus::Describe(f);
    f.Optional("type", type);
}

std::string UIRewardBonus::Name() const {
    return kBonusNames[static_cast<int>(type)];
}

} // namespace Ziriz2
