/*
 * Holds the app's settings and the profile in use. The profile is chosen in two steps:
 * selectedProfileId names one, then SelectProfile looks it up and stores a copy. The accessors for
 * logs, cheats and services read that copy, so a new id changes nothing for them until
 * SelectProfile runs.
 */
#include "framework/core/definitions/config/GlobalConfig.h"

#include <filesystem>

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/texts/StringExt.h"

namespace zelto {

REGISTER_CLASS(GlobalConfig);

void Language::Describe(Fields& f) {
    f.Optional("code", code);
    f.Optional("text", text);
}

void GlobalConfig::Describe(Fields& f) {
    f.Optional("selectedProfileId", selectedProfileId);
    f.Optional("adsEnabled", adsEnabled);
    f.Optional("autoUpdate", autoUpdate);
    f.Optional("updateType", updateType);
    f.Optional("stalenessDays", stalenessDays);
    f.Optional("simulateAutoUpdate", simulateAutoUpdate);
    f.Optional("screenSleepMode", screenSleepMode);
    f.Optional("fakeStoreMode", fakeStoreMode);
    f.Optional("unifyProductId", unifyProductId);
    f.Optional("gameId", gameId);
    f.Optional("iosAppId", iosAppId);
    f.Optional("useSignInWithApple", useSignInWithApple);
    f.Optional("resolutionScaling", resolutionScaling);
    f.Optional("targetDPI", targetDPI);
    f.Optional("googleWebClientId", googleWebClientId);
    f.Optional("languages", languages);
    f.Optional("mainMixer", mainMixer);
    f.Optional("musicParam", musicParam);
    f.Optional("sfxParam", sfxParam);
    f.Optional("ingameSfxParam", ingameSfxParam);
}

void GlobalConfig::Validate(Problems& problems) {
    // Relies on the Profiles asset, which is searched for the id.
    if (!FindById(Profiles::Ins()->profiles, selectedProfileId)) problems.Add("selectedProfileId names no profile");
}

void GlobalConfig::SetSelectedProfile(const ProfileConfig* profile) {
    // Keeps a copy, so later edits to the profile list don't reach the selection. Null clears it,
    // and the accessors go back to their values for no profile.
    selectedProfile = profile ? std::optional(*profile) : std::nullopt;
}

void GlobalConfig::SelectProfile() {
    // An id that isn't found clears any earlier selection instead of keeping it.
    SetSelectedProfile(FindById(Profiles::Ins()->profiles, selectedProfileId));
}

bool GlobalConfig::ChooseProfile(std::string_view name) {
    const ProfileConfig* profile = FindByName(Profiles::Ins()->profiles, name);
    // Changes the id only. The profile in use stays the same until SelectProfile is called.
    if (profile) selectedProfileId = profile->id;
    return profile != nullptr;
}

LaunchEnvironment GlobalConfig::Environment() const {
    // Local when no profile is selected.
    return selectedProfile ? selectedProfile->environment : LaunchEnvironment::Local;
}

std::string GlobalConfig::FindLanguageText(std::string_view currentLanguage) const {
    // The code must match an entry's code. A text that is found goes through ToLocalized, while
    // the fallback is returned as it stands.
    const Language* language = FindBy(languages, &Language::code, currentLanguage);
    return language ? StringExt::ToLocalized(language->text) : "English";
}

std::string GlobalConfig::GenPath(const std::string& projectFolder) {
    const std::string path = projectFolder + "/_Game/Scripts/_gen";
    // Creates missing parent folders too and accepts a folder that already exists. This overload
    // throws filesystem_error when it fails, so no path is returned then.
    std::filesystem::create_directories(path);
    return path;
}

} // namespace zelto
