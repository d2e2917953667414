/*
 * Builds reward bundles and reveals one in a popup. Show keeps a single popup in `ins` and hands
 * it the bundle, the animation trigger and an optional running sequence. OnShow pauses that
 * sequence and fills in the first reward, OnShowDone plays the timed reveal and finally enables
 * the tap, and OnHide resumes the sequence and frees `ins`. The popup credits nothing itself.
 */
#include "games/tilematch/rewards/ShowReward.h"

#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/rewards/RewardDisplay.h"
#include "games/tilematch/shell/SoundManager.h"

namespace Ziriz2 {
REGISTER_CLASS(ShowRewardPopup);

namespace {

constexpr std::string_view kSounds = "Sfx_Match";

// Takes the reward by value, so the caller's stays as it was. Both amounts are set alike and the
// range is switched off, which fixes the amount; an empty icon keeps the old one.
template <class T>
T Changed(T reward, int amount, const Sprite& icon) {
    reward.amount = {static_cast<float>(amount), static_cast<float>(amount)};
    reward.useRange = false;
    if (icon) reward.icon = icon;
    return reward;
}

// Indexed by the trigger's value, so the names must stay in the enum's order.
std::string TriggerOf(ShowRewardTrigger trigger) {
    static constexpr const char* names[] = {"fortune1", "fortune2", "dailypuzzle1", "dailypuzzle2", "dailypuzzle3"};
    return names[static_cast<int>(trigger)];
}

void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> control = node->Get<Button>()) control->SetInteractable(on);
}

} // namespace

// AddRewardOj returns a reference to the local `detail`; returning by value copies it before the
// local goes away.
RewardDetail RewardHelper::CreateNewRewardDetail(const RewardObject& rewardObject) {
    RewardDetail detail;
    return AddRewardOj(detail, rewardObject);
}

RewardDetail RewardHelper::CreateNewRewardDetail(std::span<const RewardObject> rewardObjects) {
    RewardDetail detail;
    for (const RewardObject& reward : rewardObjects) AddRewardOj(detail, reward);
    return detail;
}

// Appends to the list of the reward's kind and returns the same bundle for chaining. Equal rewards
// are not merged; they become separate entries.
RewardDetail& RewardHelper::AddRewardOj(RewardDetail& rewardDetail, const RewardObject& rewardObject) {
    if (const CurrencyReward* currency = rewardObject.Currency()) rewardDetail.currencies.push_back(*currency);
    if (const ItemReward* item = rewardObject.Item()) rewardDetail.items.push_back(*item);
    if (const ChestReward* chest = rewardObject.Chest()) rewardDetail.chests.push_back(*chest);
    if (const StatReward* stat = rewardObject.Stat()) rewardDetail.stats.push_back(*stat);
    return rewardDetail;
}

RewardObject RewardHelper::ChangeData(const RewardObject& rewardObject, int amount, const Sprite& icon) {
    if (const CurrencyReward* currency = rewardObject.Currency()) return Changed(*currency, amount, icon);
    if (const ItemReward* item = rewardObject.Item()) return Changed(*item, amount, icon);
    if (const ChestReward* chest = rewardObject.Chest()) return Changed(*chest, amount, icon);
    if (const StatReward* stat = rewardObject.Stat()) {
        // A stat keeps its number in `value` instead of an amount pair, so the shared helper does
        // not fit it.
        StatReward changed = *stat;
        changed.value = amount;
        if (icon) changed.icon = icon;
        return changed;
    }
    return rewardObject;
}

Ref<ShowRewardPopup> ShowRewardPopup::Show(const RewardDetail& bundle, ShowRewardTrigger trigger, Tween sequence) {
    // While a popup is open, a further call reuses it and replaces its bundle, trigger and
    // sequence.
    if (!ins) ins = ShowWithParamsAndMethod<ShowRewardPopup>("ShowReward", zelto::PopupShowMethod::NO_QUEUE);
    if (!ins) return nullptr;
    ins->chestRewardType = trigger;
    ins->rewarDetail = bundle;
    ins->sequence = sequence;
    return ins;
}

void ShowRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("rewardIcon", rewardIcon);
    f.Optional("rewardText", rewardText);
    f.Optional("rewardcAnimator", rewardcAnimator);
    f.Required("containerButton", containerButton);
    f.Required("button", button);
    f.Optional("header", header);
    f.Action("Claim", &ShowRewardPopup::Claim);
}

void ShowRewardPopup::OnStart() {
    rewardIcon->SetActive(false);
    button->SetLocalScale(Vec3(0));
    if (header) header->SetLocalScale(Vec3(0));
    // Taps stay off until the reveal ends, or an early one would close the popup before the reward
    // is seen.
    Interactable(containerButton, false);
    if (const Ref<Button> control = containerButton->Get<Button>()) control->onClick.Add(this, &ShowRewardPopup::Claim);
}

void ShowRewardPopup::OnShow() {
    BasePopup::OnShow();
    if (sequence) sequence.Pause();
    // Just the first reward gets the icon and text, whatever the bundle's size. An empty bundle
    // leaves both as the scene has them.
    const std::vector<RewardObject> rewards = rewarDetail.Rewards();
    if (rewards.empty()) return;
    if (const Ref<Image> image = rewardIcon->Get<Image>()) image->SetSprite(rewards.front().Icon());
    if (rewardText) rewardText->SetText("x" + rewards.front().AmountString());
}

// With a header, taps open about 2 s after the popup is in: a 1 s wait, 0.2 s and 0.1 s for the
// header's bounce, then 0.7 s before the button appears. Without one it takes 1.7 s. The sparkle's
// sound follows 0.8 s later.
void ShowRewardPopup::OnShowDone() {
    BasePopup::OnShowDone();
    rewardIcon->SetActive(true);
    if (rewardcAnimator) {
        if (const Ref<Animator> animator = rewardcAnimator->Get<Animator>())
            animator->SetTrigger(TriggerOf(chestRewardType));
    }
    tilematch::shell::PlayEffect(kSounds, "sparkleSound");
    Tween::Delay(this, 1, [this] {
        // Copied into the header's callbacks, because this local is gone by the time they run.
        const auto pop = [this] {
            Tween::Scale(button, 1, 0).Delay(0.7f).OnComplete(this, [this] {
                Interactable(containerButton, true);
                tilematch::rewards::SparkleButton(*this, button, kSounds);
            });
        };
        if (!header) return pop();
        Tween::Scale(header, 1.1f, 0.2f).OnComplete(this, [this, pop] {
            Tween::Scale(header, 1, 0.1f).OnComplete(this, pop);
        });
    }).Unscaled();
}

void ShowRewardPopup::Claim() {
    // The opener credited the reward with its claim: the tap only closes.
    Interactable(containerButton, false);
    Hide();
}

void ShowRewardPopup::OnHide() {
    BasePopup::OnHide();
    if (sequence) sequence.Play();
    // Clears the shared reference just when it is this popup's, so hiding an old popup cannot drop
    // a newer one.
    if (ins.Get() == this) ins = nullptr;
}

} // namespace Ziriz2
