/*
 * Turns pending protection grants into a later deadline in the mode's save record, and moves other
 * deadlines for each mode. A raised event leads to SetProtectTime, which starts Grant unless one
 * is already running. Grant awaits the deadline update, spends the grants, keeps the record and
 * tells the mode's broker to refresh the lives. The mode decides which record is used and whether
 * it is saved at once or marked dirty.
 */
#include "games/tilematch/shell/Lives.h"

#include <algorithm>
#include <cmath>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {

REGISTER_CLASS(SetInfinityLive);

namespace {
Task<> Kept(Task<> update) {
    Match3SaveData::Ins()->Save();
    return update;
}
// An id of 11 gives "kTime11", so each id has its own key.
std::string Key(int iD) {
    return std::string(GrowTimeHandler::kTime) + std::to_string(iD);
}
} // namespace

Task<> GrowTimeHandler::UpdateTimeBySecond(zelto::SynchronizableTime& synchronizableTime, int iD, int growTime) {
    return Kept(synchronizableTime.UpdateTimeBySecond(Key(iD), growTime));
}

Task<> GrowTimeHandler::UpdateTimeByDay(zelto::SynchronizableTime& synchronizableTime, int iD, int dayTime) {
    return Kept(synchronizableTime.UpdateTimeByDay(Key(iD), dayTime));
}

Task<> GrowTimeHandler::UpdateTimeByWeek(zelto::SynchronizableTime& synchronizableTime, int iD, int weekTime) {
    return Kept(synchronizableTime.UpdateTimeByWeek(Key(iD), weekTime));
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(SetInfinityLive);

namespace {
Task<> Kept(Task<> update) {
    MatchSaveData::Ins()->dirty = true;
    return update;
}
} // namespace

Task<> GrowTimeHelper::UpdateTimeBySecond(zelto::SynchronizableTime& synchronizableTime, int growTime) {
    return Kept(synchronizableTime.UpdateTimeBySecond(UserProperty::UserId(), growTime));
}

Task<> GrowTimeHelper::UpdateTimeByDay(zelto::SynchronizableTime& synchronizableTime, int dayTime) {
    return Kept(synchronizableTime.UpdateTimeByDay(UserProperty::UserId(), dayTime));
}

Task<> GrowTimeHelper::UpdateTimeByWeek(zelto::SynchronizableTime& synchronizableTime, int weekTime) {
    return Kept(synchronizableTime.UpdateTimeByWeek(UserProperty::UserId(), weekTime));
}

} // namespace Ziriz2

namespace tilematch::shell {

MatchSaveRecord& RecordOf(const ShellMode& mode) {
    if (mode.fork == streak::Fork::Triple) return *Match3::Match3SaveData::Ins();
    return *Ziriz2::MatchSaveData::Ins();
}

bool RecordStored(const ShellMode& mode) {
    if (mode.fork == streak::Fork::Triple) return !zelto::LocalData::Stored<Match3::Match3SaveData>().IsNull();
    return !zelto::LocalData::Stored<Ziriz2::MatchSaveData>().IsNull();
}

int RemainTime(const ShellMode& mode) {
    // A deadline in the past gives a negative difference, which is raised to 0; 89.7 seconds left
    // count as 89.
    const int left = static_cast<int>(std::trunc(std::max(RecordOf(mode).healthProtectTime.DiffSeconds(), 0.0)));
    Log::Info("Last {}", left);
    return left;
}

void SetInfinityLiveBase::Listen() {
    raised.Add(this, &SetInfinityLiveBase::SetProtectTime);
}

void SetInfinityLiveBase::StopListening() {
    raised.Remove(this);
}

void SetInfinityLiveBase::SetProtectTime() {
    // A raise during an awaited update only marks `again`, so two updates never work on the same
    // pending grants.
    if (granting) {
        again = true;
        return;
    }
    Grant();
}

Task<> SetInfinityLiveBase::Grant() {
    granting = true;
    do {
        // Cleared before the grants are read, so that a raise during the await below is still seen
        // by the loop's test.
        again = false;
        MatchSaveRecord& save = RecordOf(mode);
        const ProtectionGrant grant = TakeProtectionGrants(save.healthProtect);
        if (grant.seconds <= 0) break;
        // The new time includes what is left, so protection adds up: 100 seconds left and one
        // 15-minute grant make 1000.
        const int seconds = RemainTime(mode) + grant.seconds;
        try {
            // One update with the sum, so no answer overtakes another; the grants are spent once it holds.
            co_await save.healthProtectTime.UpdateTimeBySecond(save.TimeKey(11), seconds);
        } catch (const std::exception& error) {
            Log::Warning("The lives protection was not extended: {}", error.what());
            // The pending grants are untouched here, so a later raise can try them again. Leaving
            // the loop rather than the method still clears `granting`; if it stayed set, every
            // later raise would be turned away.
            break;
        }
        save.healthProtect = grant.left;
        if (mode.saveAtOnce) {
            save.Save();
        } else {
            save.dirty = true;
        }
    } while (again);
    granting = false;
    // Reached after a failure or with nothing to grant as well, so the display is refreshed either
    // way.
    UpdateUI();
    Log::Info("now {}", RemainTime(mode));
}

// The two brokers listen for different names, "UpdateLife" and "UpdateLive"; they aren't
// interchangeable.
void SetInfinityLiveBase::UpdateUI() {
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::Notify("UpdateLife");
    } else {
        Ziriz2::GameBroker::Notify("UpdateLive");
    }
}

} // namespace tilematch::shell
