// What both matching modes' shells answer alike behind their play: the save record's pools and counters, the daily
// puzzle's choice, the popups' stack, the way home, the mode's sounds and music, the cash-streak record and the voice.
// Each mode's link adds what is its own: its popups, its ladder's flow, its analytics.
#pragma once

#include "games/tilematch/mode/ShellServices.h"

namespace tilematch {

struct ShellMode;

namespace shell {
class MatchSaveRecord;
}
namespace streak {
class StreakSaveRecord;
}

class ModeServices : public Match3::ShellServices {
public:
    using SaveOf = shell::MatchSaveRecord* (*)();
    using StreakSaveOf = streak::StreakSaveRecord* (*)();

    ModeServices(const ShellMode& mode, SaveOf save, StreakSaveOf streakSave)
        : mode(mode), save(save), streakSave(streakSave) {}

    std::vector<int> Pool(bool dpMode) override;
    void ShufflePoolObjects(bool dpMode) override;
    void EnterGame() override;
    void EndGame() override;
    void AddSpecialOfferCount() override;
    void AddUserContProgress() override;
    void AddGameCount() override;

    bool DPMode() override { return dpMode; }
    void SetDPMode(bool on) override { dpMode = on; }
    int DPDay() override;
    std::string DPTitle() override;

    void HideAllPopups() override;
    bool AnyPopupVisible() override;
    void GoHome() override;

    void PlayOneShot(const std::string& name) override;
    Ref<Sound> PlaySoundSfxReturn(const std::string& name) override;
    void PlayInGameMusic() override;
    void StopAllSounds() override;

    void SetCachedCompleteStreak() override;
    int RecordMilestoneEntry() override;
    int GetMilestoneEntryCount() override;
    void PlayEnterChallenge() override;
    void PlayEncourage() override;
    void PlaySuperMatch() override;
    void PlayCompleteSegment() override;
    void PlayTimeUp() override;
    void PlayBooster(const std::string& currencyName) override;
    void PlayHandClap() override;
    void PlayVictoryMusic() override;
    // The level and button events, to the mode's own analytics.
    void SendLevelStart(const std::string& levelMode, int overrideLevel) override;
    void SendLevelRestart(const std::string& levelMode, int overrideLevel) override;
    void SendLevelEnd(int overrideLevel, bool win, const std::string& loseCause) override;
    void SendShowPopup(const std::string& name) override;
    void SendButtonClick(const std::string& name) override;
    void UpdateAndSendUseItem(const std::string& item) override;
    // Credits what the level left pending to the currency bar, through the mode's updater.
    void UpdateUserData(bool showAnim, float delayStart) override;
    void DuckMusic(float decibels, float seconds) override;

    // The running rung's money, while a cash-streak run is on its ladder.
    std::optional<StreakRung> StreakTier() override;
    // The rung at stake presented by the mode's tier view, while a run is under way.
    void DoShowStreakTierAnimation(Callback<> onComplete) override;
    void DoCompleteStreakTierAnimation(Callback<> onComplete) override;

protected:
    // Whether a cash-streak run is under way.
    static bool InRun();

    const ShellMode& mode;

private:
    SaveOf save;
    StreakSaveOf streakSave;
    bool dpMode = false;
};

} // namespace tilematch
