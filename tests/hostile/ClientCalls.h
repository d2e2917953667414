// One call of each client to each route of the backend whose reply it reads, and to one of the leaderboard's writes,
// which only log theirs, for trying them against replies that a server should never send.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/async/Task.h"
#include "platform/http/HttpMessage.h"

namespace ClientCalls {

struct Call {
    std::string_view name;
    // A piece of the address that only this call's route has. The backend answers every other request.
    std::string_view route;
    // What the client made of the reply, in a few words; "failed" when it gave up.
    Task<std::string> (*run)();
};

std::span<const Call> All();

// The local backend, signed in and holding a few records, in a data folder of its own. Call it once, first.
void Prepare();
// Until Answer is called again, the requests for `call`'s route get `reply`.
void Answer(const Call& call, platform::HttpResponse reply);
// Plays the call to its end, and gives its outcome. It counts as "failed" for an exception too.
std::string Play(const Call& call);
// What the last call threw, if it did.
const std::string& LastFailure();

} // namespace ClientCalls
