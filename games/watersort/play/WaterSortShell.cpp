/*
 * Keeps one pointer to the installed shell beside its owner, and picks between that shell and a
 * static default built on first use. In the default, the next and previous steps move the level in
 * memory, and entering the game hands it to the manager. Popups and ladders shrink to a log line,
 * an immediate callback or nothing.
 */
#include "games/watersort/play/WaterSortShell.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

namespace {

// Not owned: the pointer may outlive its shell, so the owner is tested before it is dereferenced.
WaterSortShell* installed = nullptr;
Owner installedOwner;

WaterSortShell& Default() {
    static WaterSortShell shell;
    return shell;
}

// At least 1 even without a configuration, which keeps the bounds of the clamp below in order.
int TotalLevels() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    return config ? std::max(1, config->TotalLevels()) : 1;
}

} // namespace

WaterSortShell& WaterSortShell::Current() {
    if (installed && installedOwner.IsAlive()) return *installed;
    return Default();
}

void WaterSortShell::Install(WaterSortShell* shell, Owner owner) {
    installed = shell;
    installedOwner = std::move(owner);
}

void WaterSortShell::Uninstall(const WaterSortShell* shell) {
    // A shell that was already replaced may uninstall late; this keeps it from removing its
    // successor.
    if (installed != shell) return;
    installed = nullptr;
    installedOwner = {};
}

std::string WaterSortShell::LevelLabel(int level, int tutorialGroup) {
    // With a group of 3, level 3 reads "1.3" and level 4 reads "2", since the whole group counts
    // as level 1.
    return level > tutorialGroup ? std::to_string(level - tutorialGroup + 1) : "1." + std::to_string(level);
}

int WaterSortShell::UserLevel() {
    return std::max(1, userLevel);
}

int WaterSortShell::UserTubeId() {
    return userTubeId;
}

void WaterSortShell::SetNextLevel() {
    userLevel = std::min(UserLevel() + 1, TotalLevels());
}

void WaterSortShell::SetPreviousLevel() {
    userLevel = std::clamp(UserLevel() - 1, 1, TotalLevels());
}

void WaterSortShell::GoToIngame() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->PlayGame(UserLevel(), UserTubeId(), false);
}

void WaterSortShell::LevelFailTryAgain() {
    GoToIngame();
}

void WaterSortShell::BackToLobby() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->ClearLevel();
}

void WaterSortShell::ShowCompleteStreak(Callback<>, Callback<> onAction) {
    // With no ladder to show, the action runs at once so the flow goes on; the automatic claim is
    // never called.
    onAction();
}

void WaterSortShell::ClaimCurrentThreshold(bool) {}

void WaterSortShell::AddWaterStreak(int) {}

void WaterSortShell::ShowCompleteLevelPopup(int level, float comboScore) {
    GameLog::Info(fmt::format("Level {} complete with a combo score of {}", level, comboScore), LogTag::Gameplay);
}

void WaterSortShell::ShowFailedLevelPopup() {}

void WaterSortShell::ShowFailedLevelWSPopup(Callback<>, Callback<>) {}

void WaterSortShell::ShowToast(std::string_view message) {
    GameLog::Info(message, LogTag::UI);
}

void WaterSortShell::PlaySfx(std::string_view key) {
    if (const AudioClip clip = AudioClip::Find("WaterSort", key)) Audio::Play(clip);
}

void WaterSortShell::PlayBooster(BoosterType) {}

void WaterSortShell::OnTutorialStepCompleted(int) {}

void WaterSortShell::OnButtonClick(std::string_view) {}

} // namespace CoreKavo
