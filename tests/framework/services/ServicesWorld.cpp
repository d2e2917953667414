/*
 * Sets up the services for a test and stands between them and the local backend. Install registers
 * a handler that records each request and then replies with a matching entry of `answers` or
 * passes the request on. Boot adds the framework's loader steps and waits for the "GoToMain" event
 * that Install counts. Recorded reads analytics back from the file in the data folder.
 */
#include "tests/framework/services/ServicesWorld.h"

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/services/InstallServices.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/RealServer.h"

namespace zelto {

using namespace platform;

void ServicesWorld::Install(std::string_view profile) {
    ASSERT_TRUE(GlobalConfig::Ins()->ChooseProfile(profile));
    GlobalConfig::Ins()->SelectProfile();
    InstallServices();
    GameEventBus::On("GoToMain").Add(App, [this] { ++bootsCompleted; });
    Http::ServeLocally(std::string(LocalBackend::Origin), [this](const HttpRequest& request) {
        // Recorded before a reply is chosen, so tests can count forced and real answers alike.
        requests.push_back(request);
        // The map runs in key order: if two pieces both occur in the address, the alphabetically
        // first one answers, not the one set last.
        for (const auto& [piece, response] : answers) {
            if (Contains(request.url, piece)) return response;
        }
        return LocalBackend::Instance().Handle(request);
    });
}

void ServicesWorld::Boot(std::string_view profile) {
    Install(profile);
    StartLoader(R"([{zelto.SystemBoot: {}}, {zelto.AuthenticateUser: {}}, {zelto.SyncRemoteData: {}},
                    {zelto.UpdateUserLogin: {}}, {zelto.UpdatePostLogin: {}}])");
    // The count is not reset here, so the wait serves the first boot of a fixture object.
    Settle([this] { return bootsCompleted > 0; });
}

void ServicesWorld::StartLoader(const std::string& steps) {
    Build("{zelto.BootLoader: {}, children: " + steps + "}");
}

void ServicesWorld::Answer(const std::string& piece, HttpResponse response) {
    // A second answer for the same piece replaces the first.
    answers[piece] = std::move(response);
}

std::vector<HttpRequest> ServicesWorld::Requests(std::string_view piece) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return Contains(request.url, piece); });
    return found;
}

std::vector<Value> ServicesWorld::Recorded(std::string_view name, std::string_view service) {
    std::vector<Value> found;
    for (const std::string& text :
         Split(ReadFile(platform::DataFolder::Path() / "analytics.jsonl").value_or(""), '\n')) {
        // A missing file counts as empty text and a line that is not JSON as a null value, so
        // neither stops the search.
        const Value line = Value::ParseJson(text).value_or(Value());
        if (line["name"].AsText() == name && line["service"].AsText() == service) found.push_back(line["values"]);
    }
    return found;
}

} // namespace zelto
