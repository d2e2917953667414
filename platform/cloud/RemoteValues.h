// The remote configuration: what was last fetched, which is kept between runs, under the settings' "remote" map.
#pragma once

#include <optional>
#include <string>

#include "engine/core/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace platform::RemoteValues {

enum class FetchStatus { Pending, Success, Failure };
enum class FailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FailureReason lastFetchFailureReason = FailureReason::Invalid;
    // In UTC.
    DateTime throttledEndTime;
};

// A failure fails the task with a CloudError, and leaves the values as they were.
Task<> FetchAndActivate();
const FetchInfo& Info();

// From the settings, else from the server, else the app's own default.
std::optional<std::string> Find(std::string_view key);
void SetDefault(std::string_view key, std::string text);
// Whether a fetch of this run or an earlier one has succeeded.
bool HasActivatedValues();

} // namespace platform::RemoteValues
