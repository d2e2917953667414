// The settings of the whole app.
#pragma once

#include <optional>

#include "framework/core/definitions/config/Profiles.h"

namespace zelto {

enum class AppUpdateType { Flexible, Immediate };

struct Language {
    void Describe(Fields& f);

    std::string code;
    std::string text; // its name, or a term
};

class GlobalConfig : public SingletonScriptObject<GlobalConfig> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // Null until start-up selects one.
    const ProfileConfig* SelectedProfile() const { return selectedProfile ? &*selectedProfile : nullptr; }
    void SetSelectedProfile(const ProfileConfig* profile);
    // Selects the profile that `selectedProfileId` names, or none.
    void SelectProfile();
    // Sets `selectedProfileId`. False, changing nothing, when no profile has that name.
    [[nodiscard]] bool ChooseProfile(std::string_view name);

    // Without a profile, logs and cheats are on and the services are off.
    bool VerboseLog() const { return !selectedProfile || selectedProfile->verboseLog; }
    bool DebugLog() const { return !selectedProfile || selectedProfile->debugLog; }
    bool CheatEnabled() const { return !selectedProfile || selectedProfile->cheatEnabled; }
    bool CheatNewDay() const { return !selectedProfile || selectedProfile->cheatNewDay; }
    bool AuthenticateUser() const { return selectedProfile && selectedProfile->authenticateUser; }
    bool StoreRemoteData() const { return AuthenticateUser() && selectedProfile->storeRemoteData; }
    bool SyncDate() const { return selectedProfile && selectedProfile->syncDate; }
    bool SyncArena() const { return selectedProfile && selectedProfile->syncArena; }
    bool LogRestApi() const { return selectedProfile && selectedProfile->logRestApi; }
    bool UsePhoton() const { return selectedProfile && selectedProfile->usePhoton; }
    std::string FakeUserId() const { return selectedProfile ? selectedProfile->fakeUserId : ""; }
    std::string LeaderboardURL() const { return selectedProfile ? selectedProfile->leaderboardUrl : ""; }
    std::string GameServiceURL() const { return LeaderboardURL(); }
    LaunchEnvironment Environment() const;

    // The translated name of a language; "English" for an unknown code.
    std::string FindLanguageText(std::string_view currentLanguage) const;
    // The folder for the authoring tools' generated sources, which is created when missing.
    static std::string GenPath(const std::string& projectFolder);

    int selectedProfileId = 0;
    bool adsEnabled = true;
    bool autoUpdate = false;
    AppUpdateType updateType = AppUpdateType::Flexible;
    int stalenessDays = 1; // the age of the installed version from which an update is offered
    bool simulateAutoUpdate = false;
    int screenSleepMode = -1; // -1 keeps the screen on
    int fakeStoreMode = 0;
    bool unifyProductId = true;
    std::string gameId;
    std::string iosAppId;
    bool useSignInWithApple = false;
    bool resolutionScaling = false;
    int targetDPI = 360;
    std::string googleWebClientId = "WEB_CLIENTID";
    std::vector<Language> languages;
    std::string mainMixer; // the mixer that has the three volume parameters below
    std::string musicParam = "music";
    std::string sfxParam = "sfx";
    std::string ingameSfxParam = "ingame-sfx";

private:
    std::optional<ProfileConfig> selectedProfile;
};

} // namespace zelto
