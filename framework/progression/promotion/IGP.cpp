/*
 * Holds the promoted games and their pictures in memory for the rest of the program. Init starts
 * the fetch at once or leaves it to Firebase's initialization. Fetch replaces the list, starts
 * storing pictures in the background, and then reports that it is done. Pictures asked for later
 * come from memory first, and otherwise through IGPResourceManager.
 */
#include "framework/progression/promotion/IGP.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/progression/promotion/IGPResourceManager.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/net/GameServiceAPI.h"
#include "platform/device/Browser.h"
#include "platform/http/Url.h"

namespace zelto::IGP {
namespace {

using IGPResourceManager::Kind;
using IGPResourceManager::LoadTextureAsync;

std::vector<IGPGameInfo> games;
std::map<std::pair<std::string, Kind>, std::shared_ptr<Texture>> pictures;
bool fetching = false;
bool awaitsCloud = false;

Task<> GetGameSelectionAsync() {
    try {
        const std::optional<IGPGameInfos> answer = co_await GameServiceAPI::Get<IGPGameInfos>("/igp/game-selections");
        // An empty answer makes value() throw, so it ends in the log like any other failure, and
        // the earlier list stays.
        games = answer.value().data;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Takes its own copy of the list, since it runs on after Fetch has moved on and a later fetch may
// replace games.
Task<> PrecacheResources(std::vector<IGPGameInfo> fetched) {
    for (const IGPGameInfo& game : fetched) {
        if (IGPResourceManager::IsAvailableCached(game, Kind::Image)) continue;
        // Both loads start before either is awaited, so a game's two pictures come side by side,
        // while the games follow one another.
        const auto image = LoadTextureAsync(game, Kind::Image);
        const auto icon = LoadTextureAsync(game, Kind::Icon);
        co_await image;
        co_await icon;
    }
}

Task<> Fetch() {
    co_await GetGameSelectionAsync();
    PrecacheResources(games);
    // Cleared before the event, because listeners such as UIGameSelection ask Fetching() again in
    // their handler.
    fetching = false;
    OnFetchDone();
}

// The game is passed by value, so the caller's reference needn't outlive the wait.
Task<std::shared_ptr<Texture>> GetPictureAsync(IGPGameInfo game, Kind kind) {
    if (const auto known = pictures.find({game.id, kind}); known != pictures.end()) co_return known->second;
    const std::shared_ptr<Texture> texture = co_await LoadTextureAsync(game, kind);
    // A failure isn't remembered, so the next request tries again.
    if (texture) pictures[{game.id, kind}] = texture;
    co_return texture;
}

} // namespace

void Init() {
    fetching = true;
    if (FirebaseManager::Initialized()) {
        // Not awaited: Init returns while the fetch is still under way.
        Fetch();
    } else if (!std::exchange(awaitsCloud, true)) {
        FirebaseManager::onInitialized.Add(App, [] {
            if (std::exchange(awaitsCloud, false)) Fetch();
        });
    }
}

bool Fetching() {
    return fetching;
}

const std::vector<IGPGameInfo>& GameSelectionInfos() {
    return games;
}

bool HaveGameSelection() {
    return games.size() > 1;
}

void OpenStore(const IGPGameInfo& game) {
    if (!game.identifier.empty())
        platform::Browser::Open("market://details?id=" + platform::Url::Escape(game.identifier));
}

// The link comes from the remote list: only a web page is opened, never another scheme that it might name.
void OpenPolicy(const IGPGameInfo& game) {
    if (platform::Url::IsWeb(game.policyLink)) platform::Browser::Open(game.policyLink);
}

Task<std::shared_ptr<Texture>> GetGameImageAsync(const IGPGameInfo& game) {
    return GetPictureAsync(game, Kind::Image);
}

Task<std::shared_ptr<Texture>> GetGameIconAsync(const IGPGameInfo& game) {
    return GetPictureAsync(game, Kind::Icon);
}

} // namespace zelto::IGP
