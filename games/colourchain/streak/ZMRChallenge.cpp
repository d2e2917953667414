/*
 * Answers the controller's hooks by passing them on to the ladder session, the save data, the
 * tracking, the popups, the booster bars or the tutorial manager; the class adds no fields of its
 * own. A single static object serves the calls, and the first ChallengeLink to be created installs
 * it and takes it out again when destroyed. The calls that advance or show the ladder return false
 * when the session has no prizes, which tells the caller that no ladder was moved or opened.
 */
#include "games/colourchain/streak/ZMRChallenge.h"

#include <algorithm>

#include "app/features/streak/StreakGameTracking.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "games/colourchain/boosters/BoosterAbility.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakPopup.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"

namespace ZMR {

int ZMRChallenge::SelectedMode() const {
    return StreakGameSession::SelectedMode;
}

int ZMRChallenge::CurrentStreak() const {
    return StreakGameSession::CurrentStreak;
}

int ZMRChallenge::ClaimedCount() const {
    return StreakGameSession::ClaimedCount;
}

int ZMRChallenge::PrizeCount() const {
    return static_cast<int>(StreakGameSession::Prizes().size());
}

bool ZMRChallenge::PrizeHighlighted(int index) const {
    const auto& prizes = StreakGameSession::Prizes();
    // An index outside the list counts as not highlighted, so callers may ask about the rung
    // before the first or after the last.
    return index >= 0 && index < static_cast<int>(prizes.size()) && prizes[static_cast<size_t>(index)].IsHighlighted;
}

int ZMRChallenge::RecordMilestoneEntry() {
    // A streak below 0 is counted on rung 0, here and in the getter alike, so both use the same
    // counter: mode 2 with streak -1 counts as mode 2, rung 0.
    return ZMR_UserSaveData::Ins()->RecordMilestoneEntry(StreakGameSession::SelectedMode,
                                                         std::max(StreakGameSession::CurrentStreak, 0));
}

int ZMRChallenge::GetMilestoneEntryCount() const {
    return ZMR_UserSaveData::Ins()->GetMilestoneEntryCount(StreakGameSession::SelectedMode,
                                                           std::max(StreakGameSession::CurrentStreak, 0));
}

void ZMRChallenge::SendStartMilestone(int attempt) {
    Feature::Streak::StreakGameTracking::SendStartMilestone(attempt);
}

void ZMRChallenge::SendEndMilestone(const LevelEndReport& report) {
    Feature::Streak::StreakGameTracking::SendEndMilestone(report.attempt, report.boosterUse, report.playSeconds,
                                                          report.actionCount, report.continueNum, report.reason,
                                                          report.won);
}

void ZMRChallenge::SendContinueMilestone(int attempt, int continueNum) {
    Feature::Streak::StreakGameTracking::SendContinueMilestone(-1, "", "out_of_moves", attempt, continueNum);
}

void ZMRChallenge::SendUseBooster(BoostType type) {
    Feature::Streak::StreakGameTracking::SendUseBooster(BoostTypeName(type));
}

bool ZMRChallenge::AdvanceLadder() {
    if (StreakGameSession::Prizes().empty()) return false;
    StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());
    return true;
}

bool ZMRChallenge::ShowLadderFromWin(const Ref<Node>& winBridge) {
    if (StreakGameSession::Prizes().empty()) return false;
    StreakPopup::ShowFromWin(winBridge);
    return true;
}

bool ZMRChallenge::ShowLadderFromLose() {
    // Without a ladder the controller's level-lose popup offers the retry at once.
    if (StreakGameSession::Prizes().empty()) {
        // The loss is settled here because no ladder popup will do it; with a ladder that is left
        // to the popup.
        StreakGameSession::LoseStreak();
        return false;
    }
    // Has to come first: after ShowFromLose it would hide the ladder too.
    Popups::HideAll();
    StreakPopup::ShowFromLose();
    return true;
}

void ZMRChallenge::SaveContinuation() {
    // The run has to be saved before the reset clears it.
    StreakGameSession::SaveContinuation();
    StreakGameSession::ResetAll();
}

bool ZMRChallenge::HasBooster(BoostType type) const {
    return BoosterSaveData::Ins()->HasBooster(type);
}

bool ZMRChallenge::UseBooster(BoostType type) {
    return BoosterSaveData::Ins()->Use(type);
}

void ZMRChallenge::SetBoostersAmountPerMode(int mode) {
    BoosterSaveData::Ins()->SetBoostersAmountPerMode(mode);
}

std::unique_ptr<IBoosterAbility> ZMRChallenge::CreateAbilityForType(BoostType type) {
    // The qualifier picks the free function; the bare name would find this method and call itself
    // without end.
    return ZMR::CreateAbilityForType(type);
}

void ZMRChallenge::SetActiveBooster(std::optional<BoostType> type) {
    for (const Ref<BoosterViewController>& bar : BoosterViewController::Live()) {
        // An empty type is handed on as it is, and every live bar gets the same value.
        if (bar) bar->SetActiveBooster(type);
    }
}

void ZMRChallenge::RefreshBoosterButtons() {
    for (const Ref<BoosterViewController>& bar : BoosterViewController::Live()) {
        if (bar) bar->UpdateAllBoosterStates();
    }
}

bool ZMRChallenge::IsHintShowing() const {
    const Ref<TutorialManagerExt> tutorials = TutorialManagerExt::Ins();
    return tutorials && tutorials->IsHintActive();
}

void ZMRChallenge::StopHint() {
    if (const Ref<TutorialManagerExt> tutorials = TutorialManagerExt::Ins()) {
        tutorials->SetHintActive(false);
        tutorials->StopHandAndHintLine();
    }
}

void ZMRChallenge::StartReplayTimer() {
    const Ref<TutorialManagerExt> tutorials = TutorialManagerExt::Ins();
    if (!tutorials) return;
    const int level = ZMR_UserSaveData::Ins()->Level;
    // This also runs when a press ends, so the first test keeps a tutorial in progress from being
    // started over. The idle timer below starts whether or not a tutorial did.
    if (!tutorials->IsTutorialPlaying() && CheckCanPlayTutorial(level)) {
        tutorials->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(level));
    }
    tutorials->StartReplayTimer();
}

void ZMRChallenge::StopReplayTimer() {
    if (const Ref<TutorialManagerExt> tutorials = TutorialManagerExt::Ins()) tutorials->StopReplayTimer();
}

REGISTER_CLASS(ChallengeLink);

namespace {
ZMRChallenge challenge;
Ref<ChallengeLink> installedLink;
} // namespace

void ChallengeLink::OnCreate() {
    if (installedLink) return;
    installedLink = this;
    SetChallengeHooks(&challenge);
}

void ChallengeLink::OnDestroy() {
    // Only the link that installed the hooks removes them. With links A and B created in that
    // order, B's end changes nothing, while A's sets the hooks back to null.
    if (installedLink.Get() != this) return;
    installedLink = {};
    SetChallengeHooks(nullptr);
}

} // namespace ZMR
