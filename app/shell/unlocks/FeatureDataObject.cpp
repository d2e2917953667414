/*
 * Moves a feature's run through its states by comparing two deadlines with the current time.
 * RefreshByTime opens a new run once refreshTime has passed, DoStart marks it started and sets
 * endTime, and DoEnd closes it. Nothing here runs on a timer: a due restart happens when IsActive
 * or RefreshByTime is called. The methods that use the feature's settings need Detail() to be
 * non-null.
 */
#include "app/shell/unlocks/FeatureDataObject.h"

#include "app/shell/unlocks/FeatureConfigs.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/profile/UserData.h"

using zelto::UserData;

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// It moves at once, so nothing restarts twice while the server is being told.
void MoveDeadline(zelto::SynchronizableTime& time, int seconds) {
    time.Advance(UserData::UserId(), {zelto::PeriodType::Second, seconds});
}

} // namespace

void FeatureDataObject::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("refreshTime", refreshTime);
    f.Optional("endTime", endTime);
    f.Optional("isActive", isActive);
    f.Optional("isStarted", isStarted);
}

bool FeatureDataObject::IsActive() {
    RefreshByTime();
    return isActive;
}

bool FeatureDataObject::IsUnlocked() const {
    const FeatureUnlockConfig& unlock = Detail()->unlockConfig;
    return !unlock.enabled || unlock.Satify(UserData::Stat(unlock.requireId).AsInt());
}

float FeatureDataObject::RefreshSeconds() const {
    return static_cast<float>(Detail()->timingConfig.GetSecondToRefresh());
}

// With 60 seconds to the end this gives 60; once the end has passed and the restart is 300 away,
// it gives 300.
float FeatureDataObject::RemainSeconds() const {
    const double toEnd = endTime.DiffSeconds();
    return static_cast<float>(toEnd > 0 ? toEnd : refreshTime.DiffSeconds());
}

void FeatureDataObject::Reset() {
    const BaseFeatureDetail& detail = *Detail();
    if (detail.resetRequireOnStart && UserData::Stat(detail.requireId) != 0) UserData::SetStat(detail.requireId, 0);
    isActive = true;
    isStarted = false;
}

bool FeatureDataObject::RefreshByTime() {
    const FeatureTimingConfig& timing = Detail()->timingConfig;
    if (!IsUnlocked() || !timing.refreshEnabled || refreshTime.DiffSeconds() > 0) return false;
    const int seconds = FeatureConfigs::Ins()->testEnabled ? SecondsPerDay : timing.GetRemainSecond();
    // Without a positive length the deadline couldn't move ahead, and every later call would
    // restart the run again.
    if (seconds <= 0) return false;

    Reset();
    MoveDeadline(refreshTime, seconds);
    return true;
}

void FeatureDataObject::DoStart() {
    // A locked feature leaves isStarted alone, and a second call leaves the end where it is.
    if (!IsUnlocked() || std::exchange(isStarted, true)) return;
    MoveDeadline(endTime, Detail()->timingConfig.GetRemainSecond());
}

void FeatureDataObject::DoEnd() {
    if (isStarted && IsActive()) isActive = isStarted = false;
}
