/*
 * Fills the hook slots of progression, UI and boot with calls into the player's progression
 * records. InstallProgression is the way in, and a hook called before it has run cannot reach
 * these records. Installing loads none of them itself: the lambdas and Link call Ins() only when
 * their hook or event fires.
 */
#include "framework/progression/InstallProgression.h"

#include "framework/core/hooks/ProgressionHooks.h"
#include "framework/core/hooks/UIHooks.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/progression/quests/widgets/QuestProgressDrawer.h"
#include "framework/progression/tracks/UserProgress.h"
#include "framework/services/boot/BootHooks.h"

namespace zelto {
namespace {

// Exactly one of the two updates runs per call, so the new-day one must cover whatever a plain
// login needs.
void UpdateOnlineRewardLogin(bool newDay) {
    if (newDay) {
        UserOnlineReward::Ins()->UpdateNewDayLogin();
    } else {
        UserOnlineReward::Ins()->UpdateLogin();
    }
}

void FillLoginHooks() {
    ProgressionHooks::updateSeason = {App, [] { UserArena::Ins()->UpdateSeason(); }};
    ProgressionHooks::updateOnlineRewardLogin = {App, UpdateOnlineRewardLogin};
    ProgressionHooks::updateQuestLogin = {App, [] { UserQuest::Ins()->UpdateLogin(); }};
    // The callback is only passed on; nothing here calls it, so completion is up to UserQuest.
    ProgressionHooks::updateQuestNewDayLogin = {
        App, [](Callback<> onCompleted) { UserQuest::Ins()->UpdateNewDayLogin(onCompleted); }};
    ProgressionHooks::updateGatchaNewDayLogin = {App, [] { UserGatcha::Ins()->UpdateNewDayLogin(); }};
    // The season collects experience only while it is loaded, and a same-day login has no other need of it.
    CoreHandler::onLoginEvent.Add(App, [] { UserArena::Ins(); });
}

void FillProgressHooks() {
    ProgressionHooks::doQuestAction = {
        App, [](const ActionData& action, int64_t value) { UserQuest::DoAction(action, value); }};
    // The step goes on by address, so the pointer is good only as long as the caller's object
    // lives.
    ProgressionHooks::unlockProgress = {
        App, [](int trackId, const ProgressDetail& step) { UserProgress::Ins()->UnlockProgress(trackId, &step); }};
    ProgressionHooks::unlockPremiumProgresses = {
        App, [](int trackId, const auto& steps) { UserProgress::Ins()->UnlockProgresses(trackId, steps, true); }};
    // This hook hands a result back to its caller, and it is set from a bare lambda without App.
    ProgressionHooks::unlockPremium = [](int trackId) { return UserProgress::Ins()->UnlockPremium(trackId); };
}

// Gives one plain function per record type, which the boot hooks can hold. A type used here needs
// a static Ins() and a CreateRemoteUpdater().
template <class PlayerRecord>
void Link() {
    PlayerRecord::Ins()->CreateRemoteUpdater();
}

} // namespace

void InstallProgression() {
    FillLoginHooks();
    FillProgressHooks();
    UIHooks::initQuestProgressDrawer = {App, QuestProgressDrawer::Init};
    BootHooks::openQuestProgressDrawer = {App, [] { QuestProgressDrawer::Open(); }};
    BootHooks::linkUserProgress = {App, Link<UserProgress>};
    BootHooks::linkUserQuest = {App, Link<UserQuest>};
    BootHooks::linkUserOnlineReward = {App, Link<UserOnlineReward>};
    BootHooks::linkUserArena = {App, Link<UserArena>};
}

} // namespace zelto
