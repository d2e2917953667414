/*
 * Adds a count-down to the rewarded-ad button: while it runs, the button is kept in its
 * not-available look and can't be tapped, whatever the base class makes of the ads.
 */
#include "games/tilematch/widgets/RewardAdsButtonExt.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace Match3 {
REGISTER_CLASS(UIRewardAdsButtonExt);
}
namespace Ziriz2 {
REGISTER_CLASS(UIRewardAdsButtonExt);
}

namespace tilematch::widgets {

void RewardAdsButtonExt::Describe(Fields& f) {
    UIRewardAdsButton::Describe(f);
    f.Optional("textMeshProUGUI", textMeshProUGUI);
}

void RewardAdsButtonExt::SetStatusUIRewardAdsButton(bool status) {
    if (readyNode) readyNode->SetActive(status);
    if (notAvailableNode) notAvailableNode->SetActive(!status);
    if (button) button->SetInteractable(status);
}

void RewardAdsButtonExt::SetUIText(int currentAds, int maxAds) {
    // With 2 and 5 the second line reads "2/5".
    if (textMeshProUGUI) textMeshProUGUI->SetText(fmt::format("Skip level\n{}/{}", currentAds, maxAds));
}

void RewardAdsButtonExt::IsCountDownDuration(bool value) {
    isCountDownDuration = value;
    Hold(value);
}

void RewardAdsButtonExt::OnEnable() {
    UIRewardAdsButton::OnEnable();
    // Has to follow the base call, whose own refresh could otherwise leave the ready look on
    // during a count-down.
    if (isCountDownDuration) SetStatusUIRewardAdsButton(false);
}

void RewardAdsButtonExt::UpdateAvailabilityAds() {
    UIRewardAdsButton::UpdateAvailabilityAds();
    // Repeated at each refresh, as an ad may become available mid-count-down.
    if (isCountDownDuration) SetStatusUIRewardAdsButton(false);
}

} // namespace tilematch::widgets
