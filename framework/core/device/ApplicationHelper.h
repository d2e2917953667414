// The player's country, as the game service sees it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Record.h"
#include "engine/core/Value.h"
#include "engine/core/async/Task.h"

struct GeoCountry {
    void Describe(Fields& f);

    std::vector<int> range;
    std::string country;
};

namespace ApplicationHelper {

// Empty when the request fails, which is logged, or the answer is empty. The task never fails.
Task<std::optional<GeoCountry>> GetGeoCountry();

// Filled by the services: a GET of that path from the game service, giving its JSON, or null for an empty answer.
inline std::function<Task<Value>(std::string path)> askGameService;

} // namespace ApplicationHelper
