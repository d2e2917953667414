/*
 * Adds butterflies and a chain of closing steps to the shared win logo. Show starts the shared
 * logo and the butterflies side by side. Once the logo's entrance is complete, the streak
 * animation, the interstitial check and the progress step follow, each started from the callback
 * of the one before.
 */
#include "games/tilematch/screens/PairWinLogo.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/screens/PairInGameView.h"

namespace Ziriz2 {

REGISTER_CLASS(UIWinLogoAnimation);

void UIWinLogoAnimation::Describe(Fields& f) {
    Match3::UIWinLogoAnimation::Describe(f);
}

// With these values the butterflies come 0.3, 0.5 and 0.7 s after the call.
void UIWinLogoAnimation::Show(Callback<> onComplete) {
    Match3::UIWinLogoAnimation::Show(std::move(onComplete));
    PlayButterflyEffect(3, 0.3f, 0.2f);
}

void UIWinLogoAnimation::WinLogoIn() {
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "start", false);
}

void UIWinLogoAnimation::WinLogoLoop() {
    // The loop's name as the logo's animation data spells it.
    if (logoSkeleton) logoSkeleton->SetAnimation(0, "loof", true);
}

// The nesting keeps the order: ShowProgressToNextStep runs only when the interstitial check calls
// back, and that check waits for the streak tier animation. The streak node is switched off first,
// if the view exists.
void UIWinLogoAnimation::WinLogoShowComplete() {
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<InGameView> view = broker->GetInGameView()) view->ToggleStreakNode(false);
    }
    Match3::ShellServices::Ins().DoCompleteStreakTierAnimation(Callback<>(this, [this] {
        Match3::ShellServices::Ins().CheckWinInterstitial(Callback<>(this, [this] { ShowProgressToNextStep(); }));
    }));
}

// A count of 0 or less returns before the Kill, so a sequence already running goes on. Otherwise a
// new call replaces it.
void UIWinLogoAnimation::PlayButterflyEffect(int count, float delay, float interval) {
    if (count <= 0) return;
    RandomStream& random = Random::Effects();
    const float baseAngle = random.Range(0.0f, 360.0f);
    constexpr float maxRadius = 2;
    butterflies.Kill();
    butterflies = Tween::Sequence(this).ThenWait(delay);
    for (int i = 0; i < count; ++i) {
        // Even steps from a random start, each shifted by up to 15 degrees. For 3 the step is 120,
        // so neighbours end up 90 to 150 degrees apart.
        const float degrees =
            360.0f / static_cast<float>(count) * static_cast<float>(i) + baseAngle + random.Range(-15.0f, 15.0f);
        // Between 1 and 2 units out, so none appears right at the middle.
        const float radius = random.Range(maxRadius / 2, maxRadius);
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(angle), s = std::sin(angle);
        butterflies = butterflies.ThenCall(this, [radius, c, s] {
            const Vec3 flash(radius * c, 1, radius * s - 0.5f);
            // The camera is looked up when the butterfly is due, so the screen point fits the view
            // at that moment. The start event takes a screen point, the end event a world point.
            const Ref<Camera> camera = Camera::Main();
            GameEventController::OnTileMatchingStart(camera ? camera->WorldToScreen(flash) : flash, Sprite{});
            GameEventController::OnTileMatchingEnd(Vec3(radius * c, 1, radius * s));
        });
        // No wait after the last one, so the sequence ends with it.
        if (i + 1 < count) butterflies = butterflies.ThenWait(interval);
    }
}

} // namespace Ziriz2
