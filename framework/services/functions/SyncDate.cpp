/*
 * Sends deadlines to the server and reads back the seconds left. Pushes of seconds and days are
 * collected for a moment in pushRequests, grouped by function and key, and sent as one call per
 * group; each caller waits on a completion of its own that SendBatch fulfils or fails. The other
 * operations go out at once, one call each, and share the reply parsing of CloudFunctionHelper.
 */
#include "framework/services/functions/SyncDate.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "framework/services/functions/CloudFunctionHelper.h"
#include "platform/cloud/Cloud.h"

namespace zelto::SyncDate {
namespace {

using namespace CloudFunctionHelper;

constexpr float BatchSeconds = 0.05f;
constexpr double NoDeadline = -1;

struct PushRequest {
    int id = 0;
    int value = 0;
    CompletionSource<double> seconds;
};

struct RequestResponse {
    void Describe(Fields& f) {
        f.Optional("id", id);
        f.Optional("seconds", seconds);
    }

    int id = 0;
    double seconds = 0;
};

// By function and key.
OrderedMap<std::pair<std::string, std::string>, std::vector<PushRequest>> pushRequests;

// A reply that can't be read fails the whole batch: taking it as no entries would move every deadline to now.
std::vector<RequestResponse> ReadResponses(const Value& reply) {
    try {
        return FromValue<std::vector<RequestResponse>>(ReadReply(reply));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        throw;
    }
}

Task<> SendBatch(std::string function, std::string key, std::vector<PushRequest> requests) {
    Trace(function);
    Value::List ids;
    Value::List values;
    // Ids and values are parallel lists: the value at a position belongs to the id at the same
    // position.
    for (const PushRequest& request : requests) {
        ids.emplace_back(request.id);
        values.emplace_back(request.value);
    }
    const Value data = Value::Map{{"key", key}, {"ids", ids}, {"values", values}};
    try {
        const auto responses = ReadResponses(co_await platform::Cloud::CallFunction(function, data));
        for (const PushRequest& request : requests) {
            // Matched by id, so the order of the reply doesn't matter. If 1 and 2 were sent and
            // only 2 comes back with 60, request 1 gets 0 and request 2 gets 60.
            const auto response = std::ranges::find(responses, request.id, &RequestResponse::id);
            request.seconds.Complete(response == responses.end() ? 0 : response->seconds);
        }
    } catch (const std::exception&) {
        // The error goes to every waiting caller and not out of this task, which SendRequests
        // doesn't watch.
        for (const PushRequest& request : requests) request.seconds.Fail(std::current_exception());
    }
}

void SendRequests() {
    // The queue is emptied before anything is sent, so a push made meanwhile opens a new batch
    // with its own delay.
    for (auto& [batch, requests] : std::exchange(pushRequests, {})) {
        SendBatch(batch.first, batch.second, std::move(requests));
    }
}

Task<double> Queue(std::string function, std::string key, int id, int value) {
    // Must be tested before the request is added, as just the first push into an empty queue
    // starts the timer. Pushes at 0, 0.02 and 0.04 s all leave together at about 0.05 s.
    if (pushRequests.empty()) Tween::Delay(App, BatchSeconds, SendRequests);
    // The queued copy and this one must share their completion, or the returned task would never
    // end.
    const PushRequest request{id, value, {}};
    pushRequests[{std::move(function), std::move(key)}].push_back(request);
    return request.seconds.GetTask();
}

Task<double> AskSeconds(std::string function, Value::Map data) {
    // -1 keeps a missing deadline apart from 0, a deadline that has been reached.
    co_return SecondsIn(co_await Call(std::move(function), std::move(data))).value_or(NoDeadline);
}

} // namespace

Task<double> PushSeconds(std::string key, int id, int seconds) {
    return Queue("syncdate-pushseconds", std::move(key), id, seconds);
}

Task<double> PushDays(std::string key, int id, int day) {
    // The function is part of the batch key, so days and seconds pushed under the same key still
    // travel in separate calls.
    return Queue("syncdate-pushdays", std::move(key), id, day);
}

Task<double> PushWeek(std::string key, int id, int week) {
    Trace("SyncDate - PushWeek");
    return AskSeconds("syncdate-pushweek", {{"key", key}, {"id", id}, {"week", week}});
}

Task<double> PushMonth(std::string key, int id, int month) {
    Trace("SyncDate - PushMonth");
    return AskSeconds("syncdate-pushmonth", {{"key", key}, {"id", id}, {"month", month}});
}

Task<double> Get(std::string key, int id) {
    Trace("SyncDate - Get");
    return AskSeconds("syncdate-get", {{"key", key}, {"id", id}});
}

Task<std::optional<std::map<int, double>>> Gets(std::string key) {
    Trace("SyncDate - Gets");
    try {
        const Value reply = co_await Call("syncdate-gets", Value::Map{{"key", key}});
        // A list or a bare number is refused here and ends like a failed call, in the log and an
        // empty optional.
        if (!reply.IsMap()) throw std::runtime_error("The deadlines are no map");
        co_return FromValue<std::map<int, double>>(reply);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

Task<> Delete(std::string key) {
    Trace("SyncDate - Delete");
    // Goes straight to the cloud and not through Call, so the reply needn't be JSON; a failed call
    // still reaches the caller.
    co_await platform::Cloud::CallFunction("syncdate-delete", Value::Map{{"key", key}});
}

} // namespace zelto::SyncDate
