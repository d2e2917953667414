// What the triple mode's play asks of its shell (save record, popups, sounds, analytics) and of the mode's features
// (daily puzzle, cash-streak tier, voice lines). The play core calls only this; the shell installs its own at scene
// load. Until it does, the stand-in below answers: empty pools, no popups (the loss hooks run at once), no sound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Callback.h"
#include "games/tilematch/rewards/ChestRewardType.h"

namespace Match3 {

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // The installed services, or the stand-in. The pointer stays valid until the next `Install`.
    static ShellServices& Ins();
    // Takes over; null puts the stand-in back.
    static void Install(std::unique_ptr<ShellServices> services);

    // --- The save record.
    // The shuffled pools of tile ids: normal levels and daily puzzles.
    // The stand-in keeps its own for the run, made from the tile records and shuffled.
    virtual std::vector<int> Pool(bool dpMode);
    // Shuffles the normal pool (or the daily one) again and saves.
    virtual void ShufflePoolObjects(bool dpMode);
    // Sets (or clears) the level-running flag and saves.
    virtual void EnterGame() {}
    virtual void EndGame() {}
    virtual void AddSpecialOfferCount() {}
    virtual void AddUserContProgress() {}
    // One more level won in the mode, counted in its record.
    virtual void AddGameCount() {}
    virtual void AddLevelCompleted(int level, int star) {}
    // The won level has been carried on: nothing of it is pending any more.
    virtual void RemoveLevelCompleted() {}
    // The pair mode's entry: one life, unless the protection timer still runs.
    virtual void CheckLife() {}

    // --- The daily puzzle that the play popup chose.
    virtual bool DPMode() { return false; }
    virtual void SetDPMode(bool on) {}
    // The day of the month of the chosen puzzle, and its date as the title shows it.
    virtual int DPDay() { return 1; }
    virtual std::string DPTitle() { return {}; }
    // The normal level that a random daily puzzle plays.
    virtual int DPLevel() { return 50; }

    // --- Popups. Each continue and give-up calls back into the game manager (`CleanBox`, `AddBonusTime`,
    // `HandleQuitGame`).
    virtual void ShowOutOfBox() {}
    virtual void ShowTimeUp() {}
    virtual void ShowSettings(bool inGame) {}
    virtual void HideAllPopups() {}
    // A booster at stock 0 with coins: the booster shop for `amount` units at `cost` coins.
    virtual void ShowShopBooster(int currencyId, int amount, const std::string& desc, int cost) {}
    virtual bool AnyPopupVisible() { return false; }
    // The screen's input mask, up while a hint or a shuffle plays itself out.
    virtual void SetMask(bool on) {}
    virtual bool MaskShown() { return false; }
    // The home screen after a level that could not be set up.
    virtual void GoHome() {}

    // --- Sounds of "Sfx_Match3" and the music.
    // The stand-in plays them from the mode's sound bank while sound is on.
    virtual void PlayOneShot(const std::string& name);
    // Stops the sound that the last call returned; empty while sound is off.
    virtual Ref<Sound> PlaySoundSfxReturn(const std::string& name);
    virtual void PlayInGameMusic() {}
    virtual void StopAllSounds() {}
    // The music goes down to `decibels` over `seconds`, while the player's music is on.
    virtual void DuckMusic(float decibels, float seconds) {}

    // --- Analytics of the mode; -1 is the current level.
    virtual void SendLevelStart(const std::string& mode, int overrideLevel) {}
    virtual void SendLevelRestart(const std::string& mode, int overrideLevel) {}
    virtual void SendLevelEnd(int overrideLevel, bool win, const std::string& loseCause) {}
    virtual void SendShowPopup(const std::string& name) {}
    virtual void SendButtonClick(const std::string& name) {}
    virtual void UpdateAndSendUseItem(const std::string& item) {}
    virtual void UpdateUserData(bool showAnim, float delayStart) {}

    // --- The cash-streak tier in the level, and its voice.
    // The tier's intro; runs `onComplete` at its end, or at once when there is no tier to show.
    virtual void DoShowStreakTierAnimation(Callback<> onComplete) { onComplete(); }
    virtual void DoCompleteStreakTierAnimation(Callback<> onComplete) { onComplete(); }
    // After a won level's tier animation: an interstitial when the ladder asks for one at this rung, then `next`,
    // which runs once either way.
    virtual void CheckWinInterstitial(Callback<> next) { next(); }
    // The won level's ladder flow: an automatic claim completes the tier and pays its rung at once; the player's
    // continue completes the tier and runs `onContinue`. The stand-in continues at once.
    virtual void DoStreakFlow(Callback<> onContinue) { onContinue(); }
    // After a won daily puzzle, which climbs no ladder: back to its calendar.
    virtual void DailyPuzzleWon() {}
    virtual void SetCachedCompleteStreak() {}
    virtual int RecordMilestoneEntry() { return 1; }
    virtual int GetMilestoneEntryCount() { return 0; }
    virtual void PlayEnterChallenge() {}
    virtual void PlayEncourage() {}
    virtual void PlaySuperMatch() {}
    virtual void PlayCompleteSegment() {}
    virtual void PlayTimeUp() {}
    virtual void PlayBooster(const std::string& currencyName) {}
    virtual void PlayHandClap() {}
    virtual void PlayVictoryMusic() {}
    // The running rung of a cash-streak run: its money and whether it is a safe rung; none outside a run.
    struct StreakRung {
        int money = 0;
        bool highlighted = false;
    };
    virtual std::optional<StreakRung> StreakTier() { return std::nullopt; }

private:
    std::vector<int> pools[2];
    Ref<Sound> lastReturned;
};

} // namespace Match3
