/*
 * Hands requests for the local origin to a single backend, made in the data folder on first use,
 * and works out where a service is: its own setting wins over the shared server, which wins over
 * the authored address.
 */
#include "platform/backend/LocalBackend.h"

#include "platform/backend/Backend.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace platform {

void LocalBackend::Serve() {
    Http::ServeLocally(std::string(Origin), [](const HttpRequest& request) { return Instance().Handle(request); });
}

backend::Backend& LocalBackend::Instance() {
    static backend::Backend instance(DataFolder::Path());
    return instance;
}

std::string ServiceAddress(std::string_view name, std::string_view authored) {
    std::string address(authored);
    if (address.starts_with(LocalBackend::Origin)) {
        std::string server = Settings::Text("services.url", LocalBackend::Origin);
        // The rest of the authored address brings its own "/", so a closing one here would be
        // doubled.
        if (server.ends_with('/')) server.pop_back();
        address.replace(0, LocalBackend::Origin.size(), server);
    }
    return Settings::Text(fmt::format("services.{}", name), address);
}

} // namespace platform
