/*
 * Answers a request by finding the route for its path and method and running it inside a database
 * transaction. Handle wraps Dispatch and turns what it throws into error answers. Dispatch splits
 * the address into pieces, compares them with each route and gives the chosen one a Call holding
 * the path's arguments.
 */
#include "platform/backend/Backend.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "platform/backend/Routes.h"

namespace platform::backend {
namespace {

using Pieces = std::vector<std::string>;

Pieces PathPieces(std::string_view address) {
    address = address.substr(0, address.find('?'));
    Pieces pieces = Split(address, '/');
    std::erase(pieces, "");
    // A whole address begins with its scheme and its host.
    if (Url::IsWeb(address)) pieces.erase(pieces.begin(), std::ranges::next(pieces.begin(), 2, pieces.end()));
    return pieces;
}

// The arguments, when the path is the route's.
std::optional<Pieces> Match(const Route& route, const Pieces& path) {
    const Pieces pattern = PathPieces(route.path);
    if (pattern.size() != path.size()) return std::nullopt;
    Pieces arguments;
    for (size_t i = 0; i < path.size(); ++i) {
        if (pattern[i] == "{}") {
            // Unescaped only after the split, so an escaped slash stays inside its argument:
            // "a%2Fb" arrives as "a/b". Fixed pieces are compared just as they were sent.
            arguments.push_back(Url::Unescape(path[i]));
        } else if (pattern[i] != path[i]) {
            return std::nullopt;
        }
    }
    return arguments;
}

HttpResponse ErrorAnswer(const std::string& reason, int status) {
    return JsonAnswer(Value::Map{{"error", reason}}, status);
}

} // namespace

Backend::Backend(const std::filesystem::path& folder) : database(folder / "backend.sqlite") {
    database.Transact([&] {
        // This runs at every start, also over an existing database, so the statements have to cope
        // with tables that are already there.
        for (const Sql table : Routes::Tables()) database.Execute(table);
    });
}

HttpResponse Backend::Handle(const HttpRequest& request) {
    try {
        HttpResponse response;
        database.Transact([&] { response = Dispatch(request); });
        return response;
    } catch (const Refusal& refusal) {
        // A refusal tells the caller its reason and is not logged. For other exceptions the reason
        // goes to the log alone.
        return ErrorAnswer(refusal.what(), refusal.status);
    } catch (const std::exception& error) {
        Log::Error("[Backend] {}", error.what());
        return ErrorAnswer("The backend failed", Status::ServerError);
    }
}

HttpResponse Backend::Dispatch(const HttpRequest& request) {
    const Pieces path = PathPieces(request.url);
    Call call{request, database, {}};
    const Route* best = nullptr;
    bool isKnownPath = false;
    for (const Route& route : Routes::All()) {
        const std::optional<Pieces> arguments = Match(route, path);
        if (!arguments) continue;
        isKnownPath = true;
        // The route with the fewest arguments wins, so for "/a/b" a route "/a/b" beats "/a/{}"; on
        // a tie the earlier one stays. The path is marked as known before the method is compared,
        // which separates the 405 from the 404 below.
        if (route.method != request.method || (best && arguments->size() >= call.arguments.size())) continue;
        best = &route;
        call.arguments = *arguments;
    }
    if (!isKnownPath) throw Refusal("There is no such route", Status::NotFound);
    if (!best) throw Refusal("The route takes another method", Status::MethodNotAllowed);
    return best->answer(call);
}

} // namespace platform::backend
