// Every client of the backend against replies that no sound server sends: each ends, says why in the log, and takes
// nothing from the reply that it would not have had with no network at all.
#include "engine/core/text/Strings.h"
#include "platform/http/Http.h"
#include "tests/hostile/ClientCalls.h"
#include "tests/support/Harness.h"

namespace {

using platform::HttpResponse;

struct Reply {
    const char* name;
    HttpResponse response;
};

const Reply Replies[] = {
    {"a server error", HttpResponse::Answer(500, R"({"error": "overloaded"})")},
    {"a gateway's page", HttpResponse::Answer(200, "<html><body><h1>502 Bad Gateway</h1></body></html>")},
    {"cut-off JSON", HttpResponse::Answer(200, R"({"result": "{\"seconds\": 12)")},
    {"a list", HttpResponse::Answer(200, "[1, 2, 3]")},
    {"a bare text", HttpResponse::Answer(200, R"("ok")")},
    {"numbers too large",
     HttpResponse::Answer(200, R"({"code": 1e400, "seconds": -1e999, "result": 99999999999999999999,
        "products": [{"productId": 1e30, "price": -1e308}], "scores": [{"rank": 1e300}], "entries": 1e19})")},
    {"wrong kinds everywhere", HttpResponse::Answer(200, R"({"code": "zero", "result": {"seconds": "soon"},
        "exists": "yes", "fields": 5, "sessionToken": 12, "products": "all", "grants": {"id": 1}, "entitlements": 7,
        "order": [], "status": {"paid": true}, "scores": "many", "entries": [], "games": "none"})")},
    {"an empty object", HttpResponse::Answer(200, "{}")},
    {"an empty body", HttpResponse::Answer(200)},
    {"a wrong address", HttpResponse::Answer(404, "<html>Not Found</html>")},
    {"a redirect", HttpResponse::Answer(302)},
    {"too many requests", HttpResponse::Answer(429, R"({"retryAfter": 60})")},
};

// Readers that may take these replies as an answer: only the status counts for an acknowledgement, and any result for
// a deletion; a country is whatever document the service sends, and a few lists read a reply without them as empty.
bool MayTake(std::string_view call, std::string_view reply) {
    if (call == "acknowledgement" || call == "deadlines deleted" || call == "country") return true;
    const bool holdsNoList =
        reply == "wrong kinds everywhere" || reply == "an empty object" || reply == "an empty body";
    for (const char* tolerant : {"top scores", "centre scores", "more scores", "scores", "scores in range",
                                 "board registration", "promoted games", "entitlements", "grants"}) {
        if (holdsNoList && call == tolerant) return true;
    }
    return false;
}

// These give nothing back without a word, and their callers carry on without what they asked for.
bool FailsQuietly(std::string_view call) {
    return call == "refresh token" || call == "promoted picture";
}

// A client that gives up and one that found nothing to take leave the game alike.
std::string Taken(const std::string& outcome) {
    return outcome == "none" ? "failed" : outcome;
}

int Complaints() {
    return Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error);
}

TEST(HostileReplies, EachClientEndsAndLogsAndTakesNothing) {
    ClientCalls::Prepare();
    platform::Http::SetReachable(false);
    std::vector<std::string> offline;
    for (const ClientCalls::Call& call : ClientCalls::All()) offline.push_back(ClientCalls::Play(call));
    platform::Http::SetReachable(true);
    EXPECT_EQ(offline.front(), "B") << "the remote values fetched at the start";

    for (const Reply& reply : Replies) {
        for (size_t index = 0; index < ClientCalls::All().size(); ++index) {
            const ClientCalls::Call& call = ClientCalls::All()[index];
            SCOPED_TRACE(fmt::format("{}, {}", call.name, reply.name));
            ClientCalls::Answer(call, reply.response);
            LogCapture log;
            const int complaints = Complaints();
            const std::string outcome = ClientCalls::Play(call);

            EXPECT_NE(outcome, "unfinished");
            if (!MayTake(call.name, reply.name)) EXPECT_EQ(Taken(outcome), Taken(offline[index]));
            // A client that gives up says why: in the log, or in what it throws to its caller.
            const bool threw = !ClientCalls::LastFailure().empty();
            if (outcome == "failed" && !threw && !FailsQuietly(call.name))
                EXPECT_GT(Complaints(), complaints) << "it failed without a word";
            EXPECT_EQ(Log::Count(LogLevel::Exception), 0);
        }
    }
}

} // namespace
