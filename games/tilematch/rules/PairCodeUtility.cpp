/*
 * Feeds the player's stored loss count and a remotely tunable limit to the shared shell rule,
 * which makes the actual classification.
 */
#include "games/tilematch/rules/PairCodeUtility.h"

#include "app/shell/player/UserProperty.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2::CodeUtility {

ProgressState GetCurrentLoseProgressState() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // With a null config the default passed to the lookup is 0.
    const int threshold =
        RemoteConfigManager::GetInt(RemoteDefine::kThresholdLose, config ? config->threshHoldLose : 0);
    return tilematch::shell::LoseProgressState(UserProperty::userContLose(), threshold);
}

} // namespace Ziriz2::CodeUtility
