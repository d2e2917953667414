/*
 * Asks the game service for a country in a coroutine, and gives an empty result when it cannot.
 */
#include "framework/core/device/ApplicationHelper.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void GeoCountry::Describe(Fields& f) {
    f.Optional("range", range);
    f.Optional("country", country);
}

Task<std::optional<GeoCountry>> ApplicationHelper::GetGeoCountry() {
    if (!askGameService) co_return std::nullopt;
    try {
        // An error from the request or from the conversion is caught below and logged, so callers
        // see only an empty result.
        co_return FromValue<std::optional<GeoCountry>>(co_await askGameService("/get/geo"));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    co_return std::nullopt;
}
