// The backend's route table. Each service adds its tables and routes as a constant in a file of routes/:
//
//     const Routes routes({"CREATE TABLE IF NOT EXISTS scores (...)"}, {{HttpMethod::Get, "/scores/{}", ReadScores}});
#pragma once

#include "platform/backend/Call.h"

namespace platform::backend {

struct Route {
    HttpMethod method;
    // "{}" matches any one piece, and loses to a route that spells the piece out. A closing "/" doesn't matter.
    std::string_view path;
    // Runs in a transaction.
    HttpResponse (*answer)(const Call& call);
};

class Routes {
public:
    Routes(std::initializer_list<Sql> tables, std::initializer_list<Route> routes);

    static const std::vector<Sql>& Tables();
    static const std::vector<Route>& All();
};

} // namespace platform::backend
