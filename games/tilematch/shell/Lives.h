// The lives protection of the matching modes: pending grants of 15 minutes, 30 minutes, 6 hours and 8 hours turn into
// protection time, one of each kind per raise, in one update of the deadline that spends them only once it holds.
// Beside it, each mode's helper that moves a deadline of its record and then keeps the record.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

class MatchSaveRecord;
// The mode's save record.
MatchSaveRecord& RecordOf(const ShellMode& mode);
// Whether the mode's record has been written, so that reading it makes nothing new.
bool RecordStored(const ShellMode& mode);

// Whole seconds of the mode's protection left; 0 once it has run out.
int RemainTime(const ShellMode& mode);

class SetInfinityLiveBase : public Component {
public:
    void SetProtectTime();

protected:
    SetInfinityLiveBase(const ShellMode& mode, Event<>& raised) : mode(mode), raised(raised) {}
    void Listen();
    void StopListening();

private:
    Task<> Grant();
    void UpdateUI();

    const ShellMode& mode;
    Event<>& raised;
    bool granting = false;
    bool again = false;
};

} // namespace tilematch::shell

namespace Match3 {

// The triple mode's deadlines are kept under "kTime" and their id; the record is saved at once.
struct GrowTimeHandler {
    static constexpr std::string_view kTime = "kTime";
    static Task<> UpdateTimeBySecond(zelto::SynchronizableTime& synchronizableTime, int iD, int growTime);
    static Task<> UpdateTimeByDay(zelto::SynchronizableTime& synchronizableTime, int iD, int dayTime);
    static Task<> UpdateTimeByWeek(zelto::SynchronizableTime& synchronizableTime, int iD, int weekTime);
};

class SetInfinityLive : public tilematch::shell::SetInfinityLiveBase {
public:
    SetInfinityLive() : SetInfinityLiveBase(tilematch::kMatch3Shell, onSetInfinityLive) {}
    // Raised by every grant of infinite lives.
    static inline Event<> onSetInfinityLive;
    static int GetRemainTime() { return tilematch::shell::RemainTime(tilematch::kMatch3Shell); }

private:
    // From its start on, for the app's life.
    void OnStart() override { Listen(); }
};

} // namespace Match3

namespace Ziriz2 {

// The pair mode keeps all of its deadlines under the player's id; the record is saved at the next save.
struct GrowTimeHelper {
    static Task<> UpdateTimeBySecond(zelto::SynchronizableTime& synchronizableTime, int growTime);
    static Task<> UpdateTimeByDay(zelto::SynchronizableTime& synchronizableTime, int dayTime);
    static Task<> UpdateTimeByWeek(zelto::SynchronizableTime& synchronizableTime, int weekTime);
};

class SetInfinityLive : public tilematch::shell::SetInfinityLiveBase {
public:
    SetInfinityLive() : SetInfinityLiveBase(tilematch::kZiriz2Shell, onSetInfinityLive) {}
    static inline Event<> onSetInfinityLive;
    static int GetRemainTime() { return tilematch::shell::RemainTime(tilematch::kZiriz2Shell); }

private:
    // While it is enabled.
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }
};

} // namespace Ziriz2
