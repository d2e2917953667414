// Deadlines that the server keeps, under a key and an id. Each answer is the seconds that are left.
#pragma once

#include <map>

#include "engine/core/async/Task.h"

// A failed call fails its task.
namespace zelto::SyncDate {

// The pushes of one moment travel as one call for each key. One that the reply leaves out gives 0.
Task<double> PushSeconds(std::string key, int id, int seconds);
Task<double> PushDays(std::string key, int id, int day);

// These give -1 when the server has no such deadline.
Task<double> PushWeek(std::string key, int id, int week);
Task<double> PushMonth(std::string key, int id, int month);
Task<double> Get(std::string key, int id);

// By id. This one logs a failure and gives nothing, as opposed to the empty map of a key without deadlines.
Task<std::optional<std::map<int, double>>> Gets(std::string key);
Task<> Delete(std::string key);

} // namespace zelto::SyncDate
