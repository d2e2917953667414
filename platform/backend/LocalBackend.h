// The backend inside the game's own process, and the addresses that lead to it or past it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

namespace backend {
class Backend;
}

namespace LocalBackend {

// No network has this name, so a request for it can never leave the machine.
inline constexpr std::string_view Origin = "https://backend.invalid";

// Has the HTTP client hand it every request for Origin.
void Serve();
// Opened in the data folder on first use.
backend::Backend& Instance();

} // namespace LocalBackend

// Where a service is: the setting "services.NAME", or else `authored`, in which the setting "services.url" takes the
// place of the local origin. ServiceAddress("tracking", "https://backend.invalid/tracking/")
std::string ServiceAddress(std::string_view name, std::string_view authored = LocalBackend::Origin);

} // namespace platform
