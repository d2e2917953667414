// What decorates the matching modes' loading screens: a word whose dots type in and out, a booster tip with a hand
// on the booster it tells of, and tiles that fade in along the bar as it fills. Beside them the popup that waits out a
// purchase.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Animator;
class Image;
class Label;
} // namespace engine

namespace tilematch::shell {

// "Loading" and then "  . . ." typed in and out, for as long as it is shown.
class UITextLoading : public Component {
public:
    void Describe(Fields& f) override;
    void DoTextAnimation();

    Ref<Label> loadingText;
    std::string loadingString;
    float duration = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    Tween typing;
};

// Each time it shows: one booster at random, the hand on it and its tip in the text.
class LoadingTutorialBase : public Component {
public:
    void Describe(Fields& f) override;
    void ShowTip();

    Ref<Node> hand;
    Ref<Label> instText;
    std::vector<Ref<Node>> boosters;
    std::vector<std::string> instructions;

private:
    void OnEnable() override { ShowTip(); }
};

// A tile of the mode's that fades in when the bar reaches its place.
class LoadingFlowerBase : public Component {
public:
    void Describe(Fields& f) override;
    // Places it along a bar of `width` and starts its fade for the mode's loading time.
    void SetFlower(float width);
    // The delay of the fade for a loading time of `loading` seconds.
    static float FadeDelay(float xRatioPos, float loading) { return std::max(xRatioPos * loading + 0.5f - 1.5f, 0.f); }

    float xRatioPos = 0;

protected:
    explicit LoadingFlowerBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    const ShellMode& mode;
    Ref<Image> image;
};

// On every return to the main menu: a full-screen fade to opaque and back, the logo gone before it clears.
class LoadingFadeControl : public Component {
public:
    void Describe(Fields& f) override;
    // Runs the pending fade once.
    static void FadeOut();
    static inline std::function<void()> FadeHideHandle;
    void HideFade();

    Ref<Node> container;
    Ref<Node> logoNode;
    Ref<Image> fade;
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

private:
    void OnCreate() override;
    void OnGoToMain();
};

// Up while a purchase or a restore runs; one at a time.
class WaitingPopupBase : public zelto::BasePopup {
public:
    static Ref<WaitingPopupBase> Show(const ShellMode& mode);
    static void Dismiss(const ShellMode& mode);
    static Ref<WaitingPopupBase> Ins(const ShellMode& mode);

protected:
    explicit WaitingPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnHide() override;
    const ShellMode& mode;
};

} // namespace tilematch::shell

namespace Match3 {
class LoadingFadeControl : public tilematch::shell::LoadingFadeControl {};

// The boot's hand-over to the first screen: an overlay fades in and out, and a player who has not finished the first
// levels is taken into a level at once.
class FadeLoadingControl : public Component {
public:
    void Describe(Fields& f) override;
    // After the boot fade: a new player goes straight into the first level, without a loading screen.
    static void EnterNewPlayer();

    Template<> overlay;
    float fadeInDelay = 0.1f;
    float fadeInDuration = 2;
    float fadeOutDelay = 0.2f;
    float fadeOutDuration = 2;
    Ref<Node> container;

private:
    void OnStart() override;
    void OnChangeToMain();
    Ref<Animator> animator;
};

class UITextLoading : public tilematch::shell::UITextLoading {};
class UILoadingTutorial : public tilematch::shell::LoadingTutorialBase {};
class UILoadingFlower : public tilematch::shell::LoadingFlowerBase {
public:
    UILoadingFlower() : LoadingFlowerBase(tilematch::kMatch3Shell) {}
};
class WaitingPopup : public tilematch::shell::WaitingPopupBase {
public:
    WaitingPopup() : WaitingPopupBase(tilematch::kMatch3Shell) {}
    static Ref<tilematch::shell::WaitingPopupBase> Show() { return WaitingPopupBase::Show(tilematch::kMatch3Shell); }
    static void Dismiss() { WaitingPopupBase::Dismiss(tilematch::kMatch3Shell); }
};
} // namespace Match3

namespace Ziriz2 {
class LoadingFadeControl : public tilematch::shell::LoadingFadeControl {};
class UITextLoading : public tilematch::shell::UITextLoading {};
namespace Tutorial {
class UILoadingTutorial : public tilematch::shell::LoadingTutorialBase {};
} // namespace Tutorial
class UILoadingFlower : public tilematch::shell::LoadingFlowerBase {
public:
    UILoadingFlower() : LoadingFlowerBase(tilematch::kZiriz2Shell) {}
};
class WaitingPopup : public tilematch::shell::WaitingPopupBase {
public:
    WaitingPopup() : WaitingPopupBase(tilematch::kZiriz2Shell) {}
    static Ref<tilematch::shell::WaitingPopupBase> Show() { return WaitingPopupBase::Show(tilematch::kZiriz2Shell); }
    static void Dismiss() { WaitingPopupBase::Dismiss(tilematch::kZiriz2Shell); }
};
} // namespace Ziriz2
