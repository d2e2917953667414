/*
 * Counts down, signals and starts again; disabling it keeps the time left for the next start,
 * unless the config asks for a reset.
 */
#include "app/shell/ads/immersive/ImmersiveAdsLoader.h"

#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(ImmersiveAdsLoader);

void ImmersiveAdsLoader::StartCountdown() {
    if (remainingTime <= 0) ResetCountdown();
    isCounting = true;
}

void ImmersiveAdsLoader::ResetCountdown() {
    remainingTime = ImmersiveAdsConfig::FetchInterval();
}

void ImmersiveAdsLoader::OnEnable() {
    if (ImmersiveAdsConfig::Ins()->resetWhenEnabledIA) ResetCountdown();
    if (ImmersiveAdsConfig::Ins()->startOnEnableIA) StartCountdown();
}

void ImmersiveAdsLoader::OnUpdate() {
    if (!isCounting) return;
    remainingTime -= Time::Delta();
    if (remainingTime > 0) return;

    remainingTime = 0;
    isCounting = false;
    // A listener may call HoldAtLeast here: after a hold of 30, StartCountdown finds time left and
    // keeps it instead of resetting.
    onCountdownFinished();
    StartCountdown();
}
