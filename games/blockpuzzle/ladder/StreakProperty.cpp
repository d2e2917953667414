/*
 * Keeps the state of the money-ladder run and works out which rung it stands on or pays. The
 * Ladder functions are pure rules over a list of rungs and two zero-based counters; StreakProperty
 * holds those counters and passes them in. StartMode or LoadFromSave has to run first, since they
 * fetch the ladder that the lookups use. Rungs are handed out as pointers into the settings' list,
 * so callers don't own them.
 */
#include "games/blockpuzzle/ladder/StreakProperty.h"

#include <algorithm>

#include "app/features/streak/StreakRungList.h"
#include "engine/core/Log.h"
#include "games/blockpuzzle/data/SaveData.h"

namespace tevrinquass {

namespace Ladder {

namespace {

// Rung 0 counts even when it isn't an anchor; `index` must lie within the list.
bool IsCheckPointRung(const std::vector<MilestoneData>& rungs, int index) {
    return index == 0 || rungs[static_cast<size_t>(index)].IsAnchorPoint;
}

} // namespace

// `limit` is exclusive, and the last match of the upward scan wins. With anchors at 4 and 9, limit
// 7 gives rung 4, limit 4 gives rung 0, and limit 0 or less gives null.
const MilestoneData* CheckPointBelow(const std::vector<MilestoneData>* rungs, int limit) {
    if (!rungs || rungs->empty()) return nullptr;
    const MilestoneData* found = nullptr;
    for (int i = 0; i < std::min(limit, static_cast<int>(rungs->size())); ++i) {
        if (IsCheckPointRung(*rungs, i)) found = &(*rungs)[static_cast<size_t>(i)];
    }
    return found;
}

ResultRung WalkResult(const std::vector<MilestoneData>* rungs, int prevStreak, bool win) {
    if (prevStreak < 0) return {};
    if (!rungs) {
        Log::Error("Don't gave");
        return {-1, nullptr};
    }
    const int count = static_cast<int>(rungs->size());
    if (win) {
        if (prevStreak >= count) return {-1, nullptr};
        return {prevStreak, &(*rungs)[static_cast<size_t>(prevStreak)]};
    }
    // A loss on the first rung pays nothing, but its index is 0, not the -1 of a bad list or
    // start.
    if (prevStreak == 0) return {};
    int i = prevStreak - 1;
    if (i >= count) {
        Log::Error("Invalid index: {}", i);
        return {-1, nullptr};
    }
    // Stops at 0 whether or not that rung is an anchor. With an anchor at 4, a loss at prevStreak
    // 7 walks 6, 5, 4 and pays rung 4; at 3 it walks down to rung 0.
    for (; i > 0; --i) {
        if ((*rungs)[static_cast<size_t>(i)].IsAnchorPoint) break;
    }
    Log::Info("IndexRes: {}", i);
    return {i, &(*rungs)[static_cast<size_t>(i)]};
}

// With ten rungs, winning the top one leaves prevStreak 9 and currentStreak 10, and either value
// is enough.
bool IsBigWin(const std::vector<MilestoneData>* rungs, int currentStreak, int prevStreak) {
    if (!rungs || rungs->empty()) return false;
    const int count = static_cast<int>(rungs->size());
    return prevStreak >= count - 1 || currentStreak >= count;
}

const MilestoneData* CurrentRung(const std::vector<MilestoneData>* rungs, int currentStreak, int prevStreak) {
    if (!rungs || rungs->empty()) return nullptr;
    const int count = static_cast<int>(rungs->size());
    if (currentStreak >= 0 && currentStreak < count) return &(*rungs)[static_cast<size_t>(currentStreak)];
    // After the top rung is won, currentStreak equals the count, so the rung just passed stands
    // in.
    if (prevStreak >= 0 && prevStreak < count) return &(*rungs)[static_cast<size_t>(prevStreak)];
    return nullptr;
}

int IndexOf(const std::vector<MilestoneData>* rungs, const MilestoneData* rung) {
    if (!rungs || !rung) return -1;
    for (size_t i = 0; i < rungs->size(); ++i) {
        // Compares addresses, not contents: a copy of a rung gives -1, and so does a rung from
        // another list.
        if (&(*rungs)[i] == rung) return static_cast<int>(i);
    }
    return -1;
}

std::string_view InterstitialKey(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return "minigame_interstitial_ads_streak_1";
        case MoneyModeEnum::M1M:
            return "minigame_interstitial_ads_streak_2";
        default:
            return {};
    }
}

std::string_view InterstitialDefault(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return "3 6 9";
        case MoneyModeEnum::M1M:
            return "4 8 10 12";
        default:
            return {};
    }
}

bool InterstitialAfterWin(MoneyModeEnum mode, int prevStreak, std::string_view remoteList, bool adsMayShow) {
    // An empty remote list turns the ad off for that mode.
    if (InterstitialKey(mode).empty() || remoteList.empty()) return false;
    const std::vector<int> rungs = Feature::Streak::ParseRungList(remoteList);
    return std::ranges::find(rungs, prevStreak) != rungs.end() && adsMayShow;
}

bool InterstitialAfterLoss(MoneyModeEnum mode, bool adsMayShow) {
    return mode != MoneyModeEnum::M5M && mode != MoneyModeEnum::M10M && adsMayShow;
}

} // namespace Ladder

// The parameter's type is qualified because the static member of the same name hides the enum
// inside the class.
void StreakProperty::StartMode(tevrinquass::MoneyModeEnum mode) {
    MoneyModeEnum = mode;
    CurrentStreak = 0;
    PrevStreak = 0;
    // Reads the member MoneyModeEnum, so the mode has to be set first.
    MilestoneDatas = GetMilestoneDatas();
    Save();
}

void StreakProperty::LoadFromSave() {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    MoneyModeEnum = save->MoneyModeEnum;
    CurrentStreak = save->CurrentStreak;
    // PrevStreak isn't saved and is derived here: a saved rung 5 gives 4, and rung 0 stays 0.
    PrevStreak = std::max(CurrentStreak - 1, 0);
    MilestoneDatas = GetMilestoneDatas();
}

void StreakProperty::ResetAll() {
    CurrentStreak = 0;
    PrevStreak = 0;
    Save();
}

void StreakProperty::OnWinStreak(PlayMode playMode, bool isInGame, const BoosterAmounts& boosters) {
    // Has to be taken before the increment: a win on rung 3 leaves PrevStreak 3 and CurrentStreak
    // 4.
    PrevStreak = CurrentStreak;
    ++CurrentStreak;
    Log::Info("Prev: {}", PrevStreak);
    Log::Info("Current: {}", CurrentStreak);
    TQSaveData::Ins()->SaveProgress(playMode, MoneyModeEnum, isInGame, boosters);
    Save();
}

void StreakProperty::Save() {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    save->MoneyModeEnum = MoneyModeEnum;
    save->CurrentStreak = CurrentStreak;
    save->Save();
}

const std::vector<MilestoneData>* StreakProperty::GetMilestoneDatas() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->MoneyAdventureConfig) return nullptr;
    return config->MoneyAdventureConfig->GetListMilestoneData(MoneyModeEnum);
}

// 0 also stands for an empty ladder and for one with a single rung, so it doesn't prove that a
// rung exists.
int StreakProperty::GetMaxIndex() {
    if (!MilestoneDatas) return 0;
    return std::max(static_cast<int>(MilestoneDatas->size()) - 1, 0);
}

const MilestoneData* StreakProperty::GetMilestoneDataByIndex(int index) {
    if (!MilestoneDatas || index < 0 || index >= static_cast<int>(MilestoneDatas->size())) return nullptr;
    return &(*MilestoneDatas)[static_cast<size_t>(index)];
}

int StreakProperty::GetCashByIndex(int index) {
    const MilestoneData* rung = GetMilestoneDataByIndex(index);
    return rung ? rung->Money : 0;
}

bool StreakProperty::IsCheckPoint(int index) {
    const MilestoneData* rung = GetMilestoneDataByIndex(index);
    // Unlike the payout rule in CheckPointBelow, rung 0 counts here only if it is marked as an
    // anchor.
    return rung && rung->IsAnchorPoint;
}

const MilestoneData* StreakProperty::GetCurrentMilestonData() {
    return Ladder::CurrentRung(MilestoneDatas, CurrentStreak, PrevStreak);
}

const MilestoneData* StreakProperty::GetPrevMilestonData() {
    return GetMilestoneDataByIndex(PrevStreak);
}

const MilestoneData* StreakProperty::GetCurrentCheckPointBelow(bool useCurrent) {
    // After a win on rung 4 the counters are 4 and 5: `useCurrent` lets rung 4 itself be paid,
    // otherwise the search ends at rung 3. A loss on rung 4 sets both to 4, so both choices end at
    // rung 3.
    return Ladder::CheckPointBelow(MilestoneDatas, useCurrent ? CurrentStreak : PrevStreak);
}

bool StreakProperty::CheckBigWin() {
    return Ladder::IsBigWin(MilestoneDatas, CurrentStreak, PrevStreak);
}

} // namespace tevrinquass
