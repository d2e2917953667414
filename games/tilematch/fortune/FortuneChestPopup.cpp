/*
 * Shows a chest whose rewards are already credited, so this popup only plays their arrival and
 * pays nothing. Show passes the rewards in and holds the opener's sequence; OnShow then starts the
 * Opening routine, which times the chest, the reward slots and the collect button. CollectReward
 * hides the popup, and OnHide releases the flights that OnShow held.
 */
#include "games/tilematch/fortune/FortuneChestPopup.h"

#include "engine/core/maths/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"

namespace Match3::Feature::FortunePath {
REGISTER_CLASS(FortuneChestPopup);

namespace {

void Play(std::string_view sound) {
    tilematch::shell::PlayEffect(tilematch::kMatch3Shell.soundDatabase, std::string(sound));
}

} // namespace

Ref<FortuneChestPopup> FortuneChestPopup::Show(std::vector<FortuneReward> rewards, bool showReward1,
                                               const Tween& sequence) {
    const Ref<FortuneChestPopup> popup = ShowWithParamsAndMethod<FortuneChestPopup>(
        "FortuneChest", zelto::PopupShowMethod::NO_QUEUE, std::move(rewards), showReward1);
    // No popup may come back, and then the caller's sequence is left running.
    if (popup) popup->HoldCaller(sequence);
    return popup;
}

void FortuneChestPopup::Describe(Fields& f) {
    ChestPopupBase::Describe(f);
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

void FortuneChestPopup::OnShow() {
    BasePopup::OnShow();
    // Paired with ReleaseFlights in OnHide; the hold comes before the routine starts, so it covers
    // the whole opening.
    HoldFlights();
    StartRoutine(this, Opening());
}

Routine FortuneChestPopup::Opening() {
    if (header) {
        // This tween runs beside the routine, which does not wait for it. The chest appears at 0.5
        // seconds and has 0.8 left for its animation before the 1.3 second wait below ends.
        Tween::Scale(header, 1, 0.5f).OnComplete(this, [this] {
            if (!chest) return;
            chest->SetActive(true);
            // The first chest bounces open; the second shakes before it opens.
            if (const Ref<Animator> animator = chest->Get<Animator>()) {
                animator->SetTrigger(showReward1 ? "FortuneChest1" : "FortuneChest2");
            }
        });
    }
    co_await Seconds(1.3f);
    PlaySoundFlyingChest();
    // The places are laid out for the full count before any reward flies, as FlyOut addresses them
    // by index.
    ShowPlaces(Count(rewards));
    co_await Seconds(timeDelay);
    int index = 0;
    // All rewards leave in the same step, each with its own index, so two of one currency go to
    // different places.
    for (const FortuneReward& reward : rewards) FlyOut(index++, reward.currency, reward.amount);
    Tween::Scale(button, 1, 0).Delay(0.7f).OnStart(this, [] { Play("resource_reward"); }).OnComplete(this, [this] {
        StartRoutine(this, ButtonEffect());
    });
}

// The collect button's own animation plays once, with its sparkle, and then lets the button be.
Routine FortuneChestPopup::ButtonEffect() {
    const Ref<Animator> animator = button ? button->Get<Animator>() : Ref<Animator>{};
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("Play");
    }
    co_await Seconds(0.8f);
    Play("sparkleSound");
    co_await Seconds(1);
    if (animator) animator->SetEnabled(false);
}

void FortuneChestPopup::FlyOut(int index, const std::string& currency, int amount) {
    PlaySoundOpenChest();
    const Ref<Node> copy = NewSlot(index);
    ChestPopup::FillSlot(copy, currency, amount);
    // The third reward is drawn behind the first two.
    if (index == 2) copy->SetSiblingIndex(0);
    FlyToPlace(copy, index, 0.5f, [copy] {
        // The picture is the slot's second child; a slot with fewer children does not bob. The bob
        // starts on arrival and measures from the height read then: from 10 it rises to 70 and
        // returns.
        const auto parts = copy->Children();
        if (parts.size() < 2) return;
        // Its picture bobs 60 above where it stands in its slot and back.
        const Ref<Node> bob(parts[1]);
        Tween::AnchorMoveY(bob, bob->AnchoredPosition().y + 60, 1).Ease(Ease::Linear).Delay(0.1f).Yoyo();
    });
}

void FortuneChestPopup::CollectReward() {
    // A second press while the popup is closing does nothing.
    if (collected) return;
    collected = true;
    Play("button");
    Hide();
}

void FortuneChestPopup::OnHide() {
    ChestPopupBase::OnHide();
    ChestPopup::ReleaseFlights();
}

} // namespace Match3::Feature::FortunePath
