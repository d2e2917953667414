/*
 * Fetches the arena's season and the seconds until the next, and turns those seconds into a clock
 * time.
 */
#include "framework/services/functions/SyncArena.h"

#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "framework/services/functions/CloudFunctionHelper.h"

namespace zelto {

Task<std::optional<ArenaInfo>> SyncArena::GetArena() {
    CloudFunctionHelper::Trace("SyncArena - GetArena");
    const Value reply = co_await CloudFunctionHelper::Call("arena-get");
    const std::optional<double> seconds = CloudFunctionHelper::SecondsIn(reply);
    if (reply["season"].IsNull() || !seconds) co_return std::nullopt;

    const std::optional<int> season = ParseInt(reply["season"].ToString());
    if (!season) throw std::runtime_error("The season is no integer");
    // Counted from the moment the reply is handled: with 3600 seconds left, the next season starts
    // one hour from now.
    co_return ArenaInfo{*season, Calendar::Now().AddSeconds(*seconds)};
}

} // namespace zelto
