/*
 * Serves popup templates from a cache that is filled ahead of use. Install makes Resolve the popup
 * system's resolver and starts a load for each database entry that has a name but no document.
 * BeginLoad moves a name from inFlight to the cache, or counts it as failed. Resolve answers only
 * from the cache; on a miss it returns null and starts the load for a later request.
 */
#include "app/shell/loading/PopupTemplateResolver.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/async/Task.h"
#include "engine/core/time/Time.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace PopupTemplateResolver {
namespace {

struct State {
    // The documents are only pointed to; nothing here deletes them.
    std::map<std::string, const Document*> cache;
    std::set<std::string> inFlight;
    std::set<std::string> reported;
    int requested = 0;
    int loaded = 0;
    int failed = 0;
    bool summaryLogged = false;
};

State state;
double startedAt = 0;

bool IsVerbose() {
    return zelto::GlobalConfig::Ins()->VerboseLog();
}

void Report(const std::string& name, std::string_view reason) {
    // One warning per name at most. The name is noted even when verbose logging is off.
    if (!state.reported.insert(name).second || !IsVerbose()) return;
    Log::Warning("[LazyPopups] '{}' unavailable: {}. Run tarnowvale-check-content to check the popups.", name, reason);
}

void LogSummaryWhenDone() {
    // The exchange runs only once nothing is in flight, so the summary is spent on the first time
    // that all loads are done.
    if (!state.inFlight.empty() || std::exchange(state.summaryLogged, true) || !IsVerbose()) return;
    Log::Info("[LazyPopups] preload finished in {:.2f}s - {} loaded, {} failed, of {} requested.",
              Time::RealNow() - startedAt, state.loaded, state.failed, state.requested);
}

// Takes the name by value, because the task outlives the caller's string. A name that is cached or
// in flight is skipped; one that failed is neither, so it can be tried again.
Task<> BeginLoad(std::string name) {
    if (state.cache.contains(name) || !state.inFlight.insert(name).second) co_return;
    ++state.requested;
    // The wait lets StartPreload put all its names in flight before the first load ends, which
    // keeps the summary from coming early.
    co_await NextFrame();

    state.inFlight.erase(name);
    if (const Document* document = Popups::LoadTemplate(name)) {
        state.cache[name] = document;
        ++state.loaded;
    } else {
        ++state.failed;
        Report(name, "load did not succeed");
    }
    LogSummaryWhenDone();
}

void StartPreload() {
    startedAt = Time::RealNow();
    if (Popups::Database().empty()) {
        if (IsVerbose()) Log::Info("[LazyPopups] popup database unavailable - nothing preloaded.");
        return;
    }
    for (const Popups::Link& link : Popups::Database()) {
        if (!link.document && !link.name.empty()) BeginLoad(link.name);
    }
}

} // namespace

void Install() {
    Popups::resolver = Resolve;
    StartPreload();
}

const Document* Resolve(const std::string& popupName) {
    if (popupName.empty()) return nullptr;
    if (const auto cached = state.cache.find(popupName); cached != state.cache.end()) return cached->second;
    // Reported before BeginLoad, which would put the name in flight and so change the reason
    // given.
    Report(popupName, state.inFlight.contains(popupName) ? "still preloading - requested earlier than expected"
                                                         : "not preloaded (no Addressable entry with this address?)");
    BeginLoad(popupName);
    return nullptr;
}

// The resolver stays installed, so a name that is asked for afterwards loads anew.
void Clear() {
    state = {};
}

} // namespace PopupTemplateResolver
