/*
 * Holds back native ads by counting requests: one goes through, then a run of them is refused,
 * whose length is remote config's value or else the scene's.
 */
#include "games/tilematch/shell/AdsCustomManager.h"

#include "engine/scene/SceneFields.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(AdsCustomManager);

void AdsCustomManager::Describe(Fields& f) {
    SingletonMono::Describe(f);
    f.Optional("nativeAdDelayNumber", nativeAdDelayNumber);
}

void AdsCustomManager::OnCreate() {
    SingletonMono::OnCreate();
    nativeAdDelayNumber = zelto::RemoteConfig::GetInt("native_ad_delay_number", nativeAdDelayNumber);
}

bool AdsCustomManager::IsNativeAdDelaying(bool updateCallCount) {
    const bool delaying = currentNativeAdDelayCount != 0;
    if (updateCallCount) {
        // The answer was taken before this step, so with nativeAdDelayNumber 2 the counts 0, 2, 1,
        // 0 answer false, true, true, false.
        currentNativeAdDelayCount = currentNativeAdDelayCount > 0 ? currentNativeAdDelayCount - 1 : nativeAdDelayNumber;
    }
    return delaying;
}

} // namespace Ziriz2
