#include "main/Startup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/boot/BootLoader.h"
#include "main/Wiring.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace {

constexpr int BootScene = 0;

// The level editor plays its designs through the game's real flows, which save: without --data it works in a folder
// of its own, so that no player's save is touched.
constexpr std::array<std::string_view, 1> ScenesWithOwnData{"BlockEditor"};

std::filesystem::path FolderOfItsOwn() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnowvale-editor-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a data folder for the editor in " + pattern);
    return pattern;
}

void OverrideSettings(const Options& options) {
    Value::Map remote = platform::Settings::Section("remote");
    for (const std::string& assignment : options.remote) {
        const size_t equals = assignment.find('=');
        remote[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    platform::Settings::Override("remote", remote);
    if (!options.link.empty()) platform::Settings::Override("link", options.link);
}

void ChooseProfile(const Options& options) {
    const std::string name = options.profile.empty() ? platform::Settings::Text("profile") : options.profile;
    if (!name.empty() && !zelto::GlobalConfig::Ins()->ChooseProfile(name)) {
        throw std::runtime_error("There is no profile \"" + name + "\". Choose default, services or developer.");
    }
    zelto::GlobalConfig::Ins()->SelectProfile();
}

} // namespace

void StartApp(const Options& options) {
    Memory::GiveLargeBlocksPagesOfTheirOwn();
    if (!options.data.empty()) {
        platform::DataFolder::Use(options.data);
    } else if (std::ranges::find(ScenesWithOwnData, options.scene) != ScenesWithOwnData.end()) {
        platform::DataFolder::Use(FolderOfItsOwn());
    }
    platform::DataFolder::Lock();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    OverrideSettings(options);
    ChooseProfile(options);
    // The first record that the boot scene reads would wait for the key otherwise.
    platform::Crypto::DeriveKeyAhead(zelto::LocalData::Password());
    InstallFloors();
    if (Scenes::Exists("Boot")) Scenes::Load(BootScene);
}

void DecodeBootPicturesAhead() {
    if (const Document* boot = Content::FindByName("Boot", "scene")) Sprite::DecodePagesAhead(Blueprint::Of(*boot));
}

Task<> OpenSceneAfterBoot(std::string name) {
    if (!Scenes::Exists(name)) throw std::runtime_error("There is no scene \"" + name + "\"");
    co_await Until([] { return zelto::BootLoader::Ins() && zelto::BootLoader::Ins()->HasBooted(); });
    // What the last scene left open would cover the next one.
    Popups::HideAll(Pace::Instant);
    co_await Scenes::Load(name);
    zelto::ads::Ads::HideBanner(); // A workbench uses the whole screen.
}
