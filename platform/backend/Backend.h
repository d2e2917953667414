// All of the game's services as one request handler over SQLite.
#pragma once

#include "platform/backend/Database.h"
#include "platform/http/HttpMessage.h"

namespace platform::backend {

class Backend {
public:
    // Keeps its database in `folder`.
    explicit Backend(const std::filesystem::path& folder);

    // The address may be whole or begin at its path. Never throws: a fault of the backend's own is logged, with a 500.
    HttpResponse Handle(const HttpRequest& request);

    Database& Data() { return database; }

private:
    HttpResponse Dispatch(const HttpRequest& request);

    Database database;
};

} // namespace platform::backend
