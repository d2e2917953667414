/*
 * Shows a toast as a growing set of cards cloned from one template. The first request creates the
 * popup and presents it, and its OnShow adds the first card. While `current` is set, a further
 * request goes straight to HandleClick for one more card. A card leaves when its animation
 * completes, and the last one to leave hides the popup, whose OnHide clears `current`.
 */
#include "framework/ui/popups/BaseToast.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/UIToastContent.h"

namespace zelto {

namespace {

constexpr float AutoHideSeconds = 3;

} // namespace

void BaseToast::Describe(Fields& f) {
    BaseNotice::Describe(f);
    f.Required("toastContent", toastContent);
    f.Optional("hideContentAfter", hideContentAfter);
    f.Optional("maxContent", maxContent);
}

void BaseToast::Show(std::string_view name) {
    if (current) return current->HandleClick();
    Present(*Create<BaseToast>("Toast", name));
}

void BaseToast::Present(BaseToast& toast) {
    // OnShow comes a frame later, too late for a second request in this one.
    current = &toast;
    toast.GetPopup().Show(Queueing::AtOnce);
}

void BaseToast::OnCreate() {
    // The template itself stays hidden; HandleClick activates its clones.
    toastContent->SetActive(false);
    BaseNotice::OnCreate();
}

void BaseToast::OnShow() {
    BaseNotice::OnShow();
    current = this;
    HandleClick();
}

void BaseToast::OnHide() {
    if (current == this) current = nullptr;
    BaseNotice::OnHide();
}

void BaseToast::HandleClick() {
    // With the default maxContent of 10, a request made while ten cards are up is dropped.
    if (count >= maxContent) return;
    ++count;
    const Ref<UIToastContent> card = Clone(toastContent, GetPopup().Container());
    if (!card->completeAnimation) return GetPopup().SetAutoHide(AutoHideSeconds);
    // Subscribed before SetActive, because activating the card starts the animation.
    card->completeAnimation->onComplete.Add(this, [this, card] { HandleCompleteAnimation(*card); });
    card->SetActive(true);
}

void BaseToast::HandleCompleteAnimation(UIToastContent& card) {
    card.SetActive(false);
    card.GetNode().Destroy();
    if (--count == 0) GetPopup().Hide();
}

} // namespace zelto
