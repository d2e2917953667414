/*
 * Guards the start of each booster with one flag per type and wraps the session manager's work in
 * start and end events. Undo and tube begin and end within a single call. A shuffle that was
 * accepted stays open, its flag raised, until DoShuffleEnd closes it.
 */
#include "games/watersort/boosters/BoosterManager.h"

#include "games/watersort/play/WaterSortManager.h"

namespace CoreKavo {

REGISTER_CLASS(BoosterManager);

bool BoosterManager::IsBoosterDoingAny() const {
    const WaterSortManager* manager = WaterSortManager::Ins();
    // A pour or a won level gives false even while a flag is raised. That is why callers also test
    // their own flag: with isDoingShuffle set, CheckShuffleAvailable still refuses during a pour.
    if (manager && (manager->IsPouring() || manager->IsCompleteLevel())) return false;
    return isDoingUndo || isDoingShuffle || isDoingTube;
}

bool BoosterManager::CheckUndoAvailable() const {
    const WaterSortManager* manager = WaterSortManager::Ins();
    return !IsBoosterDoingAny() && !isDoingUndo && manager && !manager->Board().logs.empty();
}

bool BoosterManager::CheckShuffleAvailable() const {
    return !IsBoosterDoingAny() && !isDoingShuffle;
}

bool BoosterManager::CheckTubeAvailable() const {
    return !IsBoosterDoingAny() && !isDoingTube;
}

bool BoosterManager::IsBoosterAvailable(BoosterType type) const {
    switch (type) {
        case BoosterType::Undo:
            return CheckUndoAvailable();
        case BoosterType::Shuffle:
            return CheckShuffleAvailable();
        case BoosterType::Tube:
            return CheckTubeAvailable();
    }
    return false;
}

void BoosterManager::DoUndo() {
    if (!CheckUndoAvailable()) return;
    isDoingUndo = true;
    onBoosterStart(BoosterType::Undo, true);
    WaterSortManager* manager = WaterSortManager::Ins();
    const bool success = manager && manager->BoosterUndo();
    // Lowered before the end event, because listeners such as UIBoosterButton ask for availability
    // inside their handler and would otherwise find the booster still running.
    isDoingUndo = false;
    onBoosterEnd(BoosterType::Undo, success);
}

void BoosterManager::DoTube() {
    if (IsBoosterDoingAny() || isDoingTube) return;
    isDoingTube = true;
    onBoosterStart(BoosterType::Tube, true);
    WaterSortManager* manager = WaterSortManager::Ins();
    const bool success = manager && manager->BoosterFullTube();
    isDoingTube = false;
    onBoosterEnd(BoosterType::Tube, success);
}

void BoosterManager::DoShuffle() {
    if (IsBoosterDoingAny() || isDoingShuffle) return;
    isDoingShuffle = true;
    onBoosterStart(BoosterType::Shuffle, true);
    WaterSortManager* manager = WaterSortManager::Ins();
    // True means the shuffle goes on after this call, so the flag stays up and no end event is
    // sent yet. A refusal ends it here as unsuccessful.
    if (manager && manager->BoosterShuffle()) return;
    isDoingShuffle = false;
    onBoosterEnd(BoosterType::Shuffle, false);
}

void BoosterManager::DoShuffleEnd(bool success) {
    isDoingShuffle = false;
    onBoosterEnd(BoosterType::Shuffle, success);
}

} // namespace CoreKavo
