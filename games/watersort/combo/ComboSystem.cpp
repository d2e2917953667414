/*
 * Counts hits, pays score and cash by tier, and ends the combo when its time runs out. AddHit
 * raises the count, picks the tier and restarts the timer; Tick runs the timer down and calls
 * ClearCombo at 0. Listeners hear of both through the same update event, but only a hit can carry
 * a point to fly from.
 */
#include "games/watersort/combo/ComboSystem.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(ComboTierConfig);
REGISTER_CLASS(ComboConfig);

void ComboTierConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("icon", icon);
    f.Optional("hitRequired", hitRequired);
    f.Optional("keepTime", keepTime);
    f.Optional("scorePerHit", scorePerHit);
    f.Optional("cashPerHit", cashPerHit);
    f.Optional("showUI", showUI);
}

const ComboTierConfig* ComboConfig::First() const {
    return Configs().empty() ? nullptr : &Configs().front();
}

// The last matching row wins, so the table must be sorted by rising hitRequired. With rows at 0, 3
// and 6, 4 hits give the second.
const ComboTierConfig* ComboConfig::GetTierByHit(int hits) const {
    const ComboTierConfig* tier = nullptr;
    for (const ComboTierConfig& config : Configs()) {
        if (config.hitRequired <= hits) tier = &config;
    }
    return tier;
}

ComboSystem::ComboSystem(const ComboConfig* table) : config(table ? table : ComboConfig::Ins()) {
    ResetCombo();
}

// Falls back to the first row, so null means there is no table or it is empty.
const ComboTierConfig* ComboSystem::CurrentTierSafe() const {
    if (currentTier) return currentTier;
    return config ? config->First() : nullptr;
}

const ComboTierConfig* ComboSystem::AddHit(int hitAmount, Node* flyFrom) {
    // Taken before the count rises: a hit that reaches a new tier is still paid by the old one,
    // once whatever hitAmount is.
    const ComboTierConfig* paid = CurrentTierSafe();
    hitCount += hitAmount;
    if (paid) {
        totalScore += paid->scorePerHit;
        totalCash += static_cast<float>(paid->cashPerHit);
    }
    currentTier = config ? config->GetTierByHit(hitCount) : nullptr;
    const ComboTierConfig* tier = CurrentTierSafe();
    RestartComboTimer(tier ? tier->keepTime : 0);
    OnComboUpdated(ComboRuntimeData{hitCount, timeLeft, tier ? tier->keepTime : 0, flyFrom, tier});
    WriteLog();
    return paid;
}

void ComboSystem::RestartComboTimer(float duration) {
    timerRunning = false;
    timeLeft = duration;
    // A negative keepTime stops the countdown, and the combo then holds until another hit or a
    // clear. A duration of 0 keeps the timer running, so the next Tick ends the combo.
    if (duration < 0) {
        GameLog::Info("Freeze Combo Tier", LogTag::Common);
        return;
    }
    timerRunning = true;
}

void ComboSystem::Tick(float deltaTime) {
    if (!timerRunning) return;
    timeLeft = std::max(timeLeft - deltaTime, 0.0f);
    const ComboTierConfig* tier = CurrentTierSafe();
    OnComboUpdated(ComboRuntimeData{hitCount, timeLeft, tier ? tier->keepTime : 0, nullptr, tier});
    // A handler may have restarted or ended the timer.
    if (timerRunning && timeLeft <= 0) ClearCombo();
}

// Leaves the score and cash totals alone; only ResetCombo zeroes them. The state is cleared before
// the event, so handlers already see an ended combo.
void ComboSystem::ClearCombo() {
    timerRunning = false;
    currentTier = nullptr;
    timeLeft = 0;
    hitCount = 0;
    OnComboReset();
    WriteLog();
}

void ComboSystem::ResetCombo() {
    totalScore = 0;
    totalCash = 0;
    ClearCombo();
}

void ComboSystem::WriteLog() const {
    const ComboTierConfig* tier = CurrentTierSafe();
    if (!tier) return;
    GameLog::Info(fmt::format("Combo | Tier: {} | Hit: {} | Score: {} | Cash: {} | TimeLeft: {:.2f}s", tier->name,
                              hitCount, totalScore, totalCash, timeLeft),
                  LogTag::Gameplay);
}

} // namespace CoreKavo
