#include "games/screwpuzzle/ads/UIRewardAdsBtnExt.h"

#include "engine/scene/SceneFields.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/screwpuzzle/audio/SoundManager.h"

namespace HZ {

REGISTER_CLASS(UIRewardAdsBtnExt);

void UIRewardAdsBtnExt::OnCreate() {
    btn = GetNode().Get<zelto::ads::UIRewardAdsButton>();
}

void UIRewardAdsBtnExt::OnEnable() {
    // The sound waits a frame of its own, after the reward's handlers.
    if (btn) btn->onAdsRewarded.Add(this, [] { SoundManager::PlayShowRewardAdsFinishVfx(); });
}

void UIRewardAdsBtnExt::OnDisable() {
    if (btn) btn->onAdsRewarded.Remove(this);
}

} // namespace HZ
