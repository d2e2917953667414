#include "games/tilematch/fortune/FortuneChestPopup.h"

#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/shell/ShellMode.h"

namespace Match3::Feature::FortunePath {
REGISTER_CLASS(FortuneChestPopup);

namespace {

void Play(std::string_view sound) {
    Audio::Play(tilematch::kMatch3Shell.soundDatabase, sound);
}

} // namespace

Ref<FortuneChestPopup> FortuneChestPopup::Show(std::vector<FortuneReward> rewards, bool showReward1) {
    return ShowWithParamsAndMethod<FortuneChestPopup>("FortuneChest", zelto::PopupShowMethod::NO_QUEUE,
                                                      std::move(rewards), showReward1);
}

void FortuneChestPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("timeDelay", timeDelay);
    f.Optional("animatorChest", animatorChest);
    f.Required("button", button);
    f.Optional("header", header);
    f.Required("rewardContainer", rewardContainer);
    f.Required("groupChest", groupChest);
    f.Optional("rewardNodes", rewardNodes);
    f.Required("slot", slot);
    f.Action("CollectReward", &FortuneChestPopup::CollectReward);
    f.Action("PlaySoundFlyingChest", &FortuneChestPopup::PlaySoundFlyingChest);
    f.Action("PlaySoundOpenChest", &FortuneChestPopup::PlaySoundOpenChest);
}

void FortuneChestPopup::SetParams(std::vector<FortuneReward> given, bool first) {
    rewards = std::move(given);
    showReward1 = first;
}

void FortuneChestPopup::PlaySoundFlyingChest() {
    Play("chestFlying");
}

void FortuneChestPopup::PlaySoundOpenChest() {
    Play("openchest");
}

void FortuneChestPopup::OnStart() {
    button->SetLocalScale(Vec3(0));
    if (header) header->SetLocalScale(Vec3(0));
    if (animatorChest) animatorChest->SetActive(false);
    const std::vector<Node*> old(rewardContainer->Children().begin(), rewardContainer->Children().end());
    for (Node* child : old) child->Destroy();
    slot->SetActive(false);
    for (const Ref<Node>& place : rewardNodes) {
        if (place) place->SetActive(false);
    }
}

void FortuneChestPopup::OnShow() {
    BasePopup::OnShow();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
    StartRoutine(this, Opening());
}

Routine FortuneChestPopup::Opening() {
    if (header) {
        Tween::Scale(header, 1, 0.5f).OnComplete(this, [this] {
            if (!animatorChest) return;
            animatorChest->SetActive(true);
            animatorChest->SetLocalScale(Vec3(0.3f));
            // The first chest bounces open; the second shakes before it opens.
            if (showReward1) {
                Tween::Scale(animatorChest, 1, 0.5f).Ease(Ease::OutBack);
            } else {
                Tween::Scale(animatorChest, 1, 0.3f).Ease(Ease::OutQuad);
                Tween::ShakeRotation(animatorChest, Vec3(0, 0, 14), 0.6f);
            }
        });
    }
    co_await Seconds(1.3f);
    PlaySoundFlyingChest();
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count && i < static_cast<int>(rewardNodes.size()); ++i) {
        if (rewardNodes[static_cast<size_t>(i)]) rewardNodes[static_cast<size_t>(i)]->SetActive(true);
    }
    co_await Seconds(timeDelay);
    int index = 0;
    for (const FortuneReward& reward : rewards) FlyOut(index++, reward.currency, reward.amount);
    Tween::Scale(button, 1, 0).Delay(0.7f).OnStart(this, [] { Play("resource_reward"); }).OnComplete(this, [this] {
        Tween::PunchScale(button, Vec3(0.1f), 0.8f);
        Tween::Delay(this, 0.8f, [] { Play("sparkleSound"); });
    });
}

void FortuneChestPopup::FlyOut(int index, const std::string& currency, int amount) {
    PlaySoundOpenChest();
    const Ref<Node> copy = Clone(slot, groupChest);
    copy->SetActive(true);
    copy->SetName("Reward" + std::to_string(index));
    ChestPopup::FillSlot(copy, currency, amount);
    // The third reward is drawn behind the first two.
    if (index == 2) copy->SetSiblingIndex(0);
    copy->SetLocalScale(Vec3(0));
    Tween::Scale(copy, 1, 0.5f);
    const Ref<Node> place =
        index < static_cast<int>(rewardNodes.size()) ? rewardNodes[static_cast<size_t>(index)] : Ref<Node>{};
    if (!place) {
        copy->SetParent(rewardContainer);
        return;
    }
    Tween::Move(copy, place->Position(), 0.5f).OnComplete(this, [this, copy] {
        if (!copy) return;
        copy->SetParent(rewardContainer);
        const auto parts = copy->Children();
        if (parts.size() < 2) return;
        const Ref<Node> bob(parts[1]);
        Tween::AnchorMoveY(bob, bob->AnchoredPosition().y + 12, 1).Ease(Ease::Linear).Delay(0.1f).Yoyo();
    });
}

void FortuneChestPopup::CollectReward() {
    if (collected) return;
    collected = true;
    Play("button");
    Hide();
}

void FortuneChestPopup::OnHide() {
    BasePopup::OnHide();
    ChestPopup::ReleaseFlights();
}

} // namespace Match3::Feature::FortunePath
