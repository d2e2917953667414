// The matching modes' side of a cash-streak run: the saved run, kept in step with the app's StreakGameSession, the
// boosters a run starts with, the rung a won level takes, the interstitials of a run, and the settlement that pays
// the reached rung into `Cash`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/features/streak/StreakRunRecord.h"
#include "engine/core/Callback.h"
#include "framework/core/singletons/SingletonMono.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::streak {

// The saved run. Every change is written at once.
class StreakSaveRecord : public Feature::Streak::StreakRunRecord {
public:
    // Each of these saves.
    void StartMode(int mode);
    // No run; the milestone counts and the complete flag stay.
    void ClearRun();
    void ResetStreak();
};

// One mode's manager; the popups of the settlement are its mode's.
class StreakManagerBase : public Component {
public:
    explicit StreakManagerBase(const ShellMode& mode) : mode(mode) {}

    void LoadStreakData();
    void StartMode(int tier);
    std::string GetStreakName(int tier) const;
    void ResetStreak();
    // Takes the rung of the level just won; past the top it takes none.
    void CompleteCurrentTier();
    // Pays the reached rung through the claim popup, or shows the loss.
    void ClaimCurrentThreshold(bool autoAddMoney);
    void BackToHome();
    bool CheckShowAds();
    void DoCompleteTier(Callback<> onContinue);

    // The claim: `Cash` credited and the run ended, written together, so a kill pays it once or not at all.
    void PayAndEndRun(int64_t money, std::string_view source);

    StreakSaveRecord& Record() const;
    const ShellMode& Mode() const { return mode; }

protected:
    void OnCreate() override;

private:
    const ShellMode& mode;
    std::vector<int> freeStreakAds;
    std::vector<int> rewardedAdStreakAds;
};

// The mode's registered manager, null while its scene holds none.
StreakManagerBase* ManagerOf(const ShellMode& mode);

} // namespace tilematch::streak

namespace Ziriz2 {

class MatchStreakSaveData : public tilematch::streak::StreakSaveRecord {
public:
    static Ref<MatchStreakSaveData> Ins();
};

class StreakManager : public tilematch::streak::StreakManagerBase {
public:
    StreakManager() : StreakManagerBase(tilematch::kZiriz2Shell) {}
    static Ref<StreakManager> Ins() { return instance; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    static inline Ref<StreakManager> instance;
};

} // namespace Ziriz2

namespace Match3 {

class Match3StreakSaveData : public tilematch::streak::StreakSaveRecord {
public:
    static Ref<Match3StreakSaveData> Ins();
};

class StreakManager : public tilematch::streak::StreakManagerBase {
public:
    StreakManager() : StreakManagerBase(tilematch::kMatch3Shell) {}
    static Ref<StreakManager> Ins() { return instance; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    static inline Ref<StreakManager> instance;
};

} // namespace Match3
