/*
 * Decides who answers a request: a refusal, a local server, a fixed failure for reserved names, or
 * else a real transfer. Each route waits for at least one frame before it returns. The reachable
 * flag is shared by all requests and is read again after a wait, so turning it off also ends
 * transfers under way.
 */
#include "platform/http/Http.h"

#include <algorithm>

#include "platform/http/Transfer.h"

namespace platform::Http {
namespace {

constexpr int InternalServerError = 500;

bool isReachable = true;
OrderedMap<std::string, LocalServer> localServers;

bool IsUnder(std::string_view url, std::string_view origin) {
    if (!url.starts_with(origin)) return false;
    const std::string_view rest = url.substr(origin.size());
    return rest.empty() || origin.ends_with('/') || rest.starts_with('/') || rest.starts_with('?');
}

LocalServer LocalServerOf(const std::string& url) {
    for (const auto& [origin, server] : localServers) {
        // An origin given back to the network keeps its entry with an empty server, which is
        // skipped here. Where origins overlap, the first in the map's order wins.
        if (server && IsUnder(url, origin)) return server;
    }
    return {};
}

// A line break in a header would start another.
bool HasBrokenHeader(const HttpRequest& request) {
    return std::ranges::any_of(request.headers, [](const auto& header) {
        using namespace std::string_view_literals;
        // The view literal keeps the zero byte in the set; a plain C string would end before it.
        return (header.first + header.second).find_first_of("\r\n\0"sv) != std::string::npos;
    });
}

HttpResponse Unreachable() {
    return HttpResponse::Failure("The network is unreachable");
}

// Such a name never resolves, so it is answered here and no lookup leaves the machine.
bool IsReservedUnresolvable(std::string_view url) {
    const std::string host = Url::Host(url);
    return host == "invalid" || host.ends_with(".invalid");
}

std::optional<HttpResponse> Refusal(const HttpRequest& request) {
    if (!Url::IsWeb(request.url)) return HttpResponse::Failure("The address is not http or https");
    if (HasBrokenHeader(request)) return HttpResponse::Failure("A header holds a control character");
    if (!isReachable) return Unreachable();
    return std::nullopt;
}

HttpResponse Ask(const LocalServer& server, const HttpRequest& request) {
    // The 500 is set beforehand and stands if the server throws before it gives a response.
    HttpResponse response = HttpResponse::Answer(InternalServerError);
    RunGuarded(App, [&] { response = server(request); });
    return response;
}

} // namespace

Task<HttpResponse> Send(HttpRequest request) {
    if (const std::optional<HttpResponse> refusal = Refusal(request)) {
        co_await NextFrame();
        co_return *refusal;
    }
    // This copy is held across the wait, so replacing the server meanwhile doesn't change who
    // answers.
    if (const LocalServer server = LocalServerOf(request.url)) {
        co_await NextFrame();
        co_return isReachable ? Ask(server, request) : Unreachable();
    }
    if (IsReservedUnresolvable(request.url)) {
        co_await NextFrame();
        co_return HttpResponse::Failure("There is no server for " + Url::Host(request.url));
    }

    Transfer transfer(request);
    // The transfer lives in this coroutine, so leaving early breaks it off. Each waiting request
    // advances all transfers, so this one may be finished by another's turn.
    do {
        co_await NextFrame();
        if (!isReachable) co_return Unreachable();
        Transfer::AdvanceAll();
    } while (!transfer.Response());
    co_return *transfer.Response();
}

bool IsReachable() {
    return isReachable;
}

void SetReachable(bool reachable) {
    isReachable = reachable;
}

int OpenRequests() {
    return Transfer::OpenCount();
}

void ServeLocally(const std::string& origin, LocalServer server) {
    localServers[origin] = std::move(server);
}

} // namespace platform::Http
