#include "games/tilematch/shell/Lives.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {

REGISTER_CLASS(SetInfinityLive);

double SetInfinityLive::GetRemainTime() {
    return std::max(Match3SaveData::Ins()->healthProtectTime.DiffSeconds(), 0.0);
}

void SetInfinityLive::OnCreate() {
    onSetInfinityLive.Add(this, &SetInfinityLive::Raise);
}

void SetInfinityLive::Raise() {
    if (granting) {
        again = true;
        return;
    }
    SetProtectTime();
}

Task<> SetInfinityLive::SetProtectTime() {
    granting = true;
    do {
        again = false;
        const Ref<Match3SaveData> save = Match3SaveData::Ins();
        const tilematch::shell::ProtectionGrant grant = tilematch::shell::TakeProtectionGrants(save->healthProtect);
        if (grant.seconds <= 0) break;
        const int seconds = static_cast<int>(GetRemainTime()) + grant.seconds;
        try {
            // One update with the sum, so no answer overtakes another; the grants are spent once it holds.
            co_await save->healthProtectTime.UpdateTimeBySecond(save->TimeKey(11), seconds);
        } catch (const std::exception& error) {
            Log::Warning("The lives protection was not extended: {}", error.what());
            break;
        }
        save->healthProtect = grant.left;
        save->Save();
    } while (again);
    granting = false;
    GameEventBus::Send("UpdateLife");
    Log::Info("now {}", static_cast<int>(GetRemainTime()));
}

} // namespace Match3
