/*
 * Publishes named actions, through which the level intro plays one-shot sounds, raises an event
 * and starts skeleton clips. Each class registers its methods by string in Describe, and each
 * action does its work in a single call with no state kept between them. The event callback works
 * without bound fields, while the two bridges drive an animator that the scene may leave unbound.
 */
#include "games/colourchain/ui/IntroAnimation.h"

#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(IntroAnimationEventCallback);
REGISTER_CLASS(StartKeyBridge);
REGISTER_CLASS(StartOverlayBridge);

void IntroAnimationEventCallback::Describe(Fields& f) {
    Component::Describe(f);
    // The string is the name the action is published under, separate from the C++ name, so
    // renaming the method alone leaves the action's name as it was.
    f.Action("TriggerRoulette", &IntroAnimationEventCallback::TriggerRoulette);
    f.Action("PlayPopAppearSFX", &IntroAnimationEventCallback::PlayPopAppearSFX);
    f.Action("PlayBannerArriveAppearSFX", &IntroAnimationEventCallback::PlayBannerArriveAppearSFX);
    f.Action("PlayBannerGoUpSFX", &IntroAnimationEventCallback::PlayBannerGoUpSFX);
}

// The event is static, so its listeners belong to no single component and stay registered when
// this one goes.
void IntroAnimationEventCallback::TriggerRoulette() {
    OnMoveUpAnimationComplete();
}

void IntroAnimationEventCallback::PlayPopAppearSFX() {
    SoundManager::PlayOneShot("sfx_popappear");
}

void IntroAnimationEventCallback::PlayBannerArriveAppearSFX() {
    SoundManager::PlayOneShot("sfx_levelroundstartbanner");
}

void IntroAnimationEventCallback::PlayBannerGoUpSFX() {
    SoundManager::PlayOneShot("sfx_bannergouptop");
}

void StartKeyBridge::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("keyAnimator", keyAnimator);
    f.Action("PlayKeyInit", &StartKeyBridge::PlayKeyInit);
    f.Action("PlayKeyAppear", &StartKeyBridge::PlayKeyAppear);
}

void StartKeyBridge::PlayKeyInit() {
    // The animator is bound as optional; without it the action does nothing.
    if (keyAnimator) keyAnimator->SetAnimation(0, "Key_Init", false);
}

void StartKeyBridge::PlayKeyAppear() {
    if (keyAnimator) keyAnimator->SetAnimation(0, "Key_Appear", false);
}

void StartOverlayBridge::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlayAnimator", overlayAnimator);
    f.Action("PlayOverlayInit", &StartOverlayBridge::PlayOverlayInit);
    f.Action("PlayOverlayExit", &StartOverlayBridge::PlayOverlayExit);
}

void StartOverlayBridge::PlayOverlayInit() {
    if (overlayAnimator) overlayAnimator->SetAnimation(0, "Overlay_Init", false);
}

void StartOverlayBridge::PlayOverlayExit() {
    // Uses the same track as Overlay_Init, so the exit clip takes its place instead of playing
    // over it.
    if (overlayAnimator) overlayAnimator->SetAnimation(0, "Overlay_Exit", false);
}

} // namespace ZMR
