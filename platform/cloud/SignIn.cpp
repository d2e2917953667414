/*
 * Signs in a player made from the settings, provided that Activate has stored a client id before.
 */
#include "platform/cloud/SignIn.h"

#include "platform/http/Http.h"
#include "platform/storage/Settings.h"

namespace platform::SignIn {
namespace {

std::optional<std::string> activeClientId;

} // namespace

void Activate(std::string webClientId) {
    activeClientId = std::move(webClientId);
}

Task<std::optional<SocialUser>> Authenticate() {
    co_await NextFrame();
    // Checked after the wait, so the state on that later frame decides. An empty client id still
    // counts as activated.
    if (!activeClientId || !Http::IsReachable() || Settings::Bool("standIns.signIn.fail")) co_return std::nullopt;
    co_return SocialUser{Settings::Text("standIns.signIn.name", "Player"),
                         Settings::Text("standIns.signIn.id", "local-player")};
}

} // namespace platform::SignIn
