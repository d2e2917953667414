/*
 * Puts the shipped defaults in place, then fetches the server's values once the cloud services are
 * up, and answers look-ups as text. A fetch runs in layers: TryFetch makes one attempt,
 * FetchWithRetry decides whether to go on, and RunFetch tells FirebaseManager how it ended.
 * Look-ups don't wait for the fetch, so a key may change its value during a run.
 */
#include "framework/services/remoteconfig/FirebaseConfigProvider.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/cloud/RemoteValues.h"

namespace zelto {
namespace {

using namespace platform;

constexpr int FetchAttempts = 3;
// One delay fewer than the attempts, as nothing follows the last: 2 seconds after the first
// failure, 5 after the second.
constexpr std::array<float, FetchAttempts - 1> RetryDelays{2, 5};
constexpr size_t MaxReasonLength = 100;

// What went wrong, or nothing.
Task<std::optional<std::string>> TryFetch() {
    try {
        co_await RemoteValues::FetchAndActivate();
        co_return std::nullopt;
    } catch (const std::exception& error) {
        co_return fmt::format("{}: {}", ShortClassName(typeid(error)), error.what());
    }
}

// Earlier values make a failure a warning; having none makes it an error. The event records which
// of the two it was.
void ReportFailure(const std::string& failure, int attempts, bool servesEarlierValues) {
    if (servesEarlierValues) {
        Log::Warning(
            "[RemoteConfig] fetch failed after {} attempt(s) ({}), but a config activated by an earlier "
            "session is still live; serving those values.",
            attempts, failure);
    } else {
        Log::Error(
            "[RemoteConfig] fetch FAILED after {} attempt(s) ({}) and no server config has ever been activated. "
            "This session runs entirely on built-in defaults and the user is enrolled in NO Firebase A/B "
            "experiment.",
            attempts, failure);
    }
    TrackingManager::SendEvent("remote_config_fetch_failed",
                               {{"reason", failure.substr(0, MaxReasonLength)},
                                {"attempts", attempts},
                                {"served", servesEarlierValues ? "cached_remote" : "defaults"}});
}

// Whether the server's values are in force afterwards.
Task<bool> FetchWithRetry() {
    // Has no end condition of its own: it ends by success, by throttling, or at the third failure.
    for (int attempt = 1;; ++attempt) {
        const std::optional<std::string> failure = co_await TryFetch();
        if (!failure) co_return true;

        const RemoteValues::FetchInfo& info = RemoteValues::Info();
        const bool isThrottled = info.lastFetchFailureReason == RemoteValues::FailureReason::Throttled;
        if (isThrottled) {
            Log::Warning("[RemoteConfig] fetch throttled until {}; not retrying",
                         info.throttledEndTime.Format("yyyy-MM-dd HH:mm:ssZ"));
        }
        // A throttled fetch gives up at once, even on the first attempt, since the service refuses
        // requests until the time logged above.
        if (isThrottled || attempt == FetchAttempts) {
            ReportFailure(*failure, attempt, RemoteValues::HasActivatedValues());
            // A failed fetch can still answer true, when values from an earlier session are in
            // force.
            co_return RemoteValues::HasActivatedValues();
        }
        Log::Warning("[RemoteConfig] fetch attempt {}/{} failed ({}); retrying", attempt, FetchAttempts, *failure);
        co_await UnscaledSeconds(RetryDelays[static_cast<size_t>(attempt - 1)]);
    }
}

Task<> RunFetch() {
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(co_await FetchWithRetry());
}

} // namespace

void FirebaseConfigProvider::Init() {
    // The shipped values stand until a fetch brings the server's.
    for (const Document* file : Content::OfKind("remote")) {
        for (const auto& [key, value] : file->Root().Members()) SetDefault(key, value);
    }
    // If the cloud services are already up, their event can't be relied on to start the fetch, so
    // it starts here.
    if (FirebaseManager::Initialized()) {
        RunFetch();
    } else {
        FirebaseManager::onInitialized.Add(App, RunFetch);
    }
}

void FirebaseConfigProvider::SetDefault(std::string_view key, const Value& defaultValue) {
    // Defaults are stored as text, the form in which Find gives every value; parsing is left to
    // the typed getters.
    RemoteValues::SetDefault(key, defaultValue.ToString());
}

std::optional<std::string> FirebaseConfigProvider::Find(std::string_view key, std::string_view getter,
                                                        std::optional<std::string_view> shownDefault) const {
    std::optional<std::string> text = RemoteValues::Find(key);
    // Some keys are read every frame: one line a key is enough.
    static std::set<std::string, std::less<>> reported;
    // emplace tells whether the key is new. The set is shared by all getters, so a key reported
    // for one of them isn't reported again for another.
    if (!text && reported.emplace(key).second) {
        Log::Warning("[RemoteConfig] {} key='{}' has no remote/local value, using default{}", getter, key,
                     shownDefault ? fmt::format("='{}'", *shownDefault) : "");
    }
    return text;
}

} // namespace zelto
