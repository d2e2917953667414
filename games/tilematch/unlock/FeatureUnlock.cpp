/*
 * Reveals the home's feature buttons one at a time as the player's level reaches them. Buttons
 * register with their mode's manager on start, the badge has the manager queue those whose level
 * matches the progress now, and PlayUnlockFeatureAnimation takes the front of that queue, raises
 * the raycast mask and runs the button's pop-in. Finish lowers the mask, then either plays the
 * next unlock after a short pause or, when the unlock opened a feature, leaves that to
 * OnCloseFeature. The two mode namespaces at the end add a table of functions and the registered
 * classes.
 */
#include "games/tilematch/unlock/FeatureUnlock.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/widgets/UIKit.h"

namespace tilematch::unlock {

bool FeatureUnlockManager::IsFeatureUnlockAvailable() const {
    return HaveNewFeatureUnlock() && UserProperty::IsRating() == 1;
}

bool FeatureUnlockManager::HaveAnyFeatureIsOpen() const {
    return std::ranges::any_of(uiBaseFeatureButtons,
                               [](const Ref<FeatureButton>& b) { return b && b->isFeatureOpening; });
}

void FeatureUnlockManager::Register(FeatureButton& button) {
    uiBaseFeatureButtons.emplace_back(&button);
}

int FeatureUnlockManager::QueueUnlockedAt(int level) {
    int queued = 0;
    for (const Ref<FeatureButton>& button : uiBaseFeatureButtons) {
        // The match is exact: a jump from level 4 to 6 doesn't queue a button that unlocks at 5,
        // which simply shows at its next UpdateUI.
        if (!button || button->levelUnlock != level) continue;
        // Set before UpdateUI, so the button stays hidden until its pop-in although its level is
        // reached.
        button->isPlayAnimation = true;
        button->UpdateUI();
        FeatureUnlockQueue.push_back(button);
        ++queued;
    }
    return queued;
}

void FeatureUnlockManager::Drop(const FeatureButton& button) {
    const auto same = [&](const Ref<FeatureButton>& b) { return !b || b.Get() == &button; };
    std::erase_if(uiBaseFeatureButtons, same);
    std::erase_if(FeatureUnlockQueue, same);
}

void FeatureUnlockManager::PlayUnlockFeatureAnimation() {
    // A button destroyed while queued would otherwise stall every unlock behind it.
    std::erase_if(FeatureUnlockQueue, [](const Ref<FeatureButton>& b) { return !b; });
    if (playing || FeatureUnlockQueue.empty() || HaveAnyFeatureIsOpen()) return;
    const Ref<FeatureButton> current = FeatureUnlockQueue.front();
    // Both flag and mask go up before the call below, which completes at once for a button without
    // a node. In the other order Finish would lower them first and they would then stay up.
    playing = true;
    mode.setMask(true);
    current->UnlockFeatureAnimation([this, current] {
        if (current) Finish(*current);
    });
}

void FeatureUnlockManager::Finish(FeatureButton& button) {
    // Must be cleared before the UpdateUI below, which hides the button while it is set.
    button.isPlayAnimation = false;
    const auto first =
        std::ranges::find_if(FeatureUnlockQueue, [&](const Ref<FeatureButton>& b) { return b.Get() == &button; });
    if (first != FeatureUnlockQueue.end()) FeatureUnlockQueue.erase(first);
    playing = false;
    mode.setMask(false);
    button.UpdateUI();
    // The feature just opened holds the queue; OnCloseFeature sets it going again.
    if (button.openFeatureAfterUnlock && button.isFeatureOpening) return;
    Tween::Delay(this, 0.1f, [this] { PlayUnlockFeatureAnimation(); }).Unscaled();
}

void FeatureUnlockManager::OnDestroy() {
    // The mask is set through a static call and does not go away with the manager, so one
    // destroyed in mid-unlock has to lower it here.
    if (playing) mode.setMask(false);
    playing = false;
}

void FeatureButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("layoutElement", layoutElement);
    f.Optional("openFeatureAfterUnlock", openFeatureAfterUnlock);
    f.Action("ButtonHandler", &FeatureButton::ButtonHandler);
}

Ref<Node> FeatureButton::ButtonNode() {
    if (!button) {
        // Inactive children count, because UpdateUI may already have switched the button's node
        // off. The result is kept, so the search ends once it finds one.
        if (const Ref<Button> found = GetNode().GetInChildren<Button>(Search::IncludeInactive)) {
            button = &found->GetNode();
        }
    }
    return button;
}

void FeatureButton::OnEnable() {
    if (!initialized) {
        levelUnlock = mode.unlockLevel(featureUnlock);
        initialized = true;
    }
    zelto::UserData::Ins()->Subscribe(mode.levelScope(), this, &FeatureButton::OnLevelChanged);
}

void FeatureButton::OnStart() {
    if (FeatureUnlockManager* manager = Manager()) manager->Register(*this);
}

void FeatureButton::OnDisable() {
    zelto::UserData::Ins()->Unsubscribe(mode.levelScope(), this);
    // A button switched off with its flag still up would keep HaveAnyFeatureIsOpen true and stop
    // every later unlock.
    isFeatureOpening = false;
}

void FeatureButton::OnDestroy() {
    if (FeatureUnlockManager* manager = Manager()) manager->Drop(*this);
}

void FeatureButton::UpdateUI() {
    const int progress = UserProperty::ProgressLevel();
    isUnlock = !isPlayAnimation && progress >= levelUnlock;
    // The layout slot follows the level alone. For a button that unlocks at 10, level 9 gives no
    // slot and no button; level 10 with the animation pending gives an empty slot, with the button
    // still hidden.
    if (layoutElement) layoutElement->SetIgnoreLayout(progress < levelUnlock);
    // A button on this component's own node is left alone: switching that off would disable the
    // component and end its level subscription.
    if (const Ref<Node> node = ButtonNode(); node && node.Get() != &GetNode()) node->SetActive(isUnlock);
}

void FeatureButton::OnCloseFeature() {
    isFeatureOpening = false;
    FeatureUnlockManager* manager = Manager();
    if (manager && manager->IsFeatureUnlockAvailable()) manager->PlayUnlockFeatureAnimation();
}

void FeatureButton::Opened(zelto::BasePopup* popup) {
    isFeatureOpening = popup != nullptr;
    if (popup) popup->onHide = {this, [this] { OnCloseFeature(); }};
}

void FeatureButton::UnlockFeatureAnimation(std::function<void()> complete) {
    const Ref<Node> node = ButtonNode();
    // Completing without an animation lets the manager drop the mask and move on.
    if (!node) {
        if (complete) complete();
        return;
    }
    if (layoutElement) layoutElement->SetIgnoreLayout(false);
    node->SetActive(true);
    node->SetLocalScale(0);
    // The pop lasts one second: up to 2 in 0.5 s, back to 1 in 0.2 s, a bump to 1.3 in 0.1 s and
    // down to 1 in 0.2 s. The feature opens before `complete` runs, since Finish reads
    // isFeatureOpening to decide whether the queue goes on.
    Tween::Scale(node.Get(), 2.0f, 0.5f).OnComplete(this, [this, node, complete] {
        Tween::Scale(node.Get(), 1.0f, 0.2f).OnComplete(this, [this, node, complete] {
            Tween::Scale(node.Get(), Vec3(1.3f, 1.3f, 0), 0.1f).OnComplete(this, [this, node, complete] {
                Tween::Scale(node.Get(), Vec3(1, 1, 0), 0.2f).OnComplete(this, [this, complete] {
                    // Under a popup the feature stays shut, but the unlock still ends and lets go of the screen.
                    if (!Popups::AnyVisible()) ButtonHandler();
                    if (complete) complete();
                });
            });
        });
    });
}

void FeatureUnlockNoti::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("notiNode", notiNode);
}

void FeatureUnlockNoti::OnEnable() {
    // A popup that shows its parts in turn enables the badge again after the check: it stays while an unlock waits.
    CheckNoti();
}

void FeatureUnlockNoti::CheckFeatureUnlock() {
    // While held, the badge is left as it is too, since CheckNoti is skipped.
    if (mode.holdNotifier()) return;
    if (FeatureUnlockManager* manager = Manager()) manager->QueueUnlockedAt(UserProperty::ProgressLevel());
    CheckNoti();
}

void FeatureUnlockNoti::CheckNoti() {
    if (!notiNode) return;
    const FeatureUnlockManager* manager = Manager();
    if (!manager || !manager->HaveNewFeatureUnlock()) {
        notiNode->SetActive(false);
        return;
    }
    // Ends the pulse left by an earlier check, which would otherwise fight the new scale-in over
    // the same node.
    Tween::Kill(notiNode.Get());
    notiNode->SetLocalScale(0);
    notiNode->SetActive(true);
    Tween::Scale(notiNode.Get(), 1.0f, 0.5f).OnComplete(this, [this] {
        if (notiNode) Tween::Scale(notiNode.Get(), 1.2f, 0.5f).Ease(Ease::Linear).Yoyo();
    });
}

} // namespace tilematch::unlock

namespace Match3::Feature {

// Components keep a reference to this table, so it is a static built on first use and not a
// temporary.
const tilematch::unlock::UnlockMode& UnlockModeOf() {
    static const tilematch::unlock::UnlockMode mode{
        [] { return std::to_string(UserProperty::Match3Level.id); },
        [](int feature) { return RemoteConfigManager::GetFeatureLevelUnlock(static_cast<FeatureUnlock>(feature)); },
        [] { return false; },
        [](bool on) { MaskRaycastHandler::SetMask(on); },
    };
    return mode;
}

REGISTER_CLASS(FeatureUnlockManager);
REGISTER_CLASS(UIBaseFeatureButton);
REGISTER_CLASS(UIFeatureUnlockNoti);

} // namespace Match3::Feature

namespace Ziriz2::Feature {

const tilematch::unlock::UnlockMode& UnlockModeOf() {
    static const tilematch::unlock::UnlockMode mode{
        [] { return std::string("MatchLevel"); },
        [](int feature) { return RemoteConfigManager::GetFeatureLevelUnlock(static_cast<FeatureUnlock>(feature)); },
        [] { return Match3::ShellServices::Ins().DPMode(); },
        [](bool on) { MaskRaycastHandler::SetMask(on); },
    };
    return mode;
}

REGISTER_CLASS(FeatureUnlockManager);
REGISTER_CLASS(UIBaseFeatureButton);
REGISTER_CLASS(UIFeatureUnlockNoti);

} // namespace Ziriz2::Feature
