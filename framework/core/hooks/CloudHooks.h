// The server's side of the cloud mirror and of the deadlines, which the services fill in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/async/Task.h"
#include "framework/core/definitions/records/PeriodConfig.h"

namespace zelto {

struct CloudHooks {
    // Sends the pending writes, once the document is open. Called every half second while the mirror is on.
    static inline Callback<> upload;

    // These three take the user id as `key`, and answer in seconds from now until the deadline.
    static inline std::function<Task<double>(std::string key, int id, PeriodConfig period)> pushDeadline;
    static inline std::function<Task<double>(std::string key, int id)> getDeadline;
    // By id. Absent when the call failed, as opposed to a player who has none.
    static inline std::function<Task<std::optional<std::map<int, double>>>(std::string key)> getDeadlines;
};

} // namespace zelto
