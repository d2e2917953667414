// The HTTP client. It never blocks a frame, verifies TLS, and speaks only http and https.
#pragma once

#include <functional>
#include <string>

#include "engine/core/async/Task.h"
#include "platform/http/HttpMessage.h"

namespace platform::Http {

// Ends on a later frame and never fails: the response says how it went.
Task<HttpResponse> Send(HttpRequest request);

// While the network is unreachable, every request ends in a connection error, the open and the local ones too.
bool IsReachable();
void SetReachable(bool reachable);

// How many requests are out on the real network. They run on the wall clock, which a driver's frames outrun.
int OpenRequests();

// Has `server` answer, inside this process, every address under `origin` ("https://backend.invalid"). What it throws
// is logged and answered with status 500. An empty server gives the origin back to the network.
using LocalServer = std::function<HttpResponse(const HttpRequest&)>;
void ServeLocally(const std::string& origin, LocalServer server);

} // namespace platform::Http
