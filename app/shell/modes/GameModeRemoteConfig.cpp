/*
 * Looks up a mode's remote status under its key, with a default for each mode.
 */
#include "app/shell/modes/GameModeRemoteConfig.h"

#include "framework/services/remoteconfig/RemoteConfig.h"

namespace {

constexpr int Hidden = -1;

struct StatusKey {
    const char* key;
    int defaultStatus;
};

// Rows follow GameModeEnum's order, as RowOfMode finds them by index: HZ is 2, so it reads the
// third row, whose default is 4.
constexpr std::array GameModeKeys{
    StatusKey{"p_deal", 0},         StatusKey{"p_tevrin_quass", Hidden},
    StatusKey{"p_ordo_vantle", 4},  StatusKey{"p_velmire_match", Hidden},
    StatusKey{"p_velmire_pair", 2}, StatusKey{"p_zanto_mell_rik", 0},
    StatusKey{"p_brisa_nulve", 2},
};

} // namespace

int GameModeRemoteConfig::GetStatus(GameModeEnum mode) {
    const StatusKey* status = RowOfMode(GameModeKeys, mode);
    return status ? zelto::RemoteConfig::GetInt(status->key, status->defaultStatus) : Hidden;
}
