#include "games/tilematch/play/PairShellLink.h"

#include <memory>

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "engine/views/Popups.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"

namespace Ziriz2 {

REGISTER_CLASS(ShellLink);

namespace {

using ::Feature::Streak::StreakGameSession;
using tilematch::kZiriz2Shell;

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

bool InRun() {
    return StreakGameSession::selectedMode != StreakGameSession::NoChallenge;
}

tilematch::streak::StreakAudio& Voice() {
    return tilematch::streak::AudioOf(kZiriz2Shell);
}

tilematch::shell::ModeSounds& Sounds() {
    return tilematch::shell::SoundsOf(kZiriz2Shell);
}

tilematch::popups::LevelLossHooks LossHooks() {
    return {
        .addBonusTime = {App,
                         [] {
                             if (const Ref<GameManager> manager = Manager()) {
                                 ++manager->continueNum;
                                 manager->AddBonusTime();
                             }
                         }},
        .cleanBox = {},
        .quitGame = {App,
                     [](std::string cause) {
                         if (const Ref<GameManager> manager = Manager()) manager->HandleQuitGame(cause);
                     }},
    };
}

class PairServices : public Match3::ShellServices {
public:
    std::vector<int> Pool(bool dpMode) override {
        const Ref<MatchSaveData> save = MatchSaveData::Ins();
        return save ? save->Pool(dpMode) : std::vector<int>{};
    }
    void ShufflePoolObjects(bool dpMode) override {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->ShufflePoolObjects(dpMode);
    }
    void EnterGame() override {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->EnterGame();
    }
    void EndGame() override {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->EndGame();
    }
    void AddSpecialOfferCount() override {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) {
            ++save->SpecialOfferCount;
            save->Save();
        }
    }
    void AddUserContProgress() override {
        if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) {
            ++save->userContProgress;
            save->Save();
        }
    }
    // One life a level, restarts too, while no protection runs.
    void CheckLife() override {
        const Ref<MatchSaveData> save = MatchSaveData::Ins();
        if (EntryTakesLife(save ? save->healthProtectTime.DiffSeconds() : 0)) Life::AddValue(-1, {}, {}, true);
    }

    bool DPMode() override { return dpMode; }
    void SetDPMode(bool on) override { dpMode = on; }
    int DPDay() override { return Calendar::Today().Day(); }
    std::string DPTitle() override { return Calendar::Today().Format("MMMM dd"); }

    void ShowTimeUp() override { LevelFailedPopup::Show(LossHooks()); }
    void ShowSettings(bool inGame) override {
        tilematch::popups::LevelPause level;
        if (inGame) {
            level.pause = {App, [] { GameBroker::PauseGame(); }};
            level.resume = {App, [] { GameBroker::ResumeGame(); }};
        }
        tilematch::popups::ShowSetting(kZiriz2Shell, inGame, std::move(level));
    }
    void HideAllPopups() override { Popups::HideAll(); }
    bool AnyPopupVisible() override { return Popups::AnyVisible(); }
    void GoHome() override { tilematch::shell::Home::BackToHome(kZiriz2Shell); }

    void PlayOneShot(const std::string& name) override { Sounds().PlayOneShot(name); }
    Ref<Sound> PlaySoundSfxReturn(const std::string& name) override { return Sounds().PlaySoundSfxReturn(name); }
    void PlayInGameMusic() override { tilematch::shell::Home::PlayMusic(kZiriz2Shell, "level"); }
    void StopAllSounds() override { Sounds().StopAllPoolClips(); }

    // The won level's rung: the ladder climbs one and its play enters the next level; the top rung's claim pays.
    void DoStreakFlow(Callback<> onContinue) override {
        const Ref<StreakManager> streak = StreakManager::Ins();
        if (!InRun() || !streak) return onContinue();
        streak->DoCompleteTier(onContinue);
    }
    void SetCachedCompleteStreak() override {
        if (!InRun()) return;
        if (const Ref<MatchStreakSaveData> record = MatchStreakSaveData::Ins()) record->SetCachedCompleteStreak(true);
    }
    int RecordMilestoneEntry() override {
        const Ref<MatchStreakSaveData> record = MatchStreakSaveData::Ins();
        return record ? record->RecordMilestoneEntry(StreakGameSession::selectedMode, StreakGameSession::currentStreak)
                      : 1;
    }
    int GetMilestoneEntryCount() override {
        const Ref<MatchStreakSaveData> record = MatchStreakSaveData::Ins();
        return record
                   ? record->GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak)
                   : 0;
    }
    void PlayEnterChallenge() override { Voice().PlayEnterChallenge(); }
    void PlayEncourage() override { Voice().PlayEncourage(); }
    void PlayTimeUp() override { Voice().PlayTimeUp(); }
    void PlayBooster(const std::string& currencyName) override { Voice().PlayBooster(currencyName); }
    void PlayHandClap() override { Voice().PlayHandClap(); }
    void PlayVictoryMusic() override { Voice().PlayVictoryMusic(); }

private:
    bool dpMode = false;
};

} // namespace

void ShellLink::OnCreate() {
    Match3::ShellServices::Install(std::make_unique<PairServices>());
}

void ShellLink::OnDestroy() {
    Match3::ShellServices::Install(nullptr);
}

} // namespace Ziriz2
