/*
 * Runs the fortune path for two modes, triple and pair, from one body of code; a PathMode supplies
 * each mode's save, level, chests and popups. Work on the path copies the save into a
 * FortuneState, lets the rule functions change the copy, and writes it back through Keep.
 * CheckFortuneReward opens a chest, RefreshFortunePath restarts the path when its daily deadline
 * has passed, and ResetWhenLose handles a loss. The handlers draw nodes and bar from the same
 * save, loading it again at each step because the step before may have changed it.
 */
#include "games/tilematch/fortune/FortunePath.h"

#include <algorithm>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/async/Task.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/fortune/FortuneChestPopup.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/ShowReward.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace tilematch::fortune {

using Match3::FortuneConfig;
using Match3::FortuneReward;

namespace {

// The state is a copy: changes to it reach the save only through KeepIn, and a path that returns
// early simply drops them.
FortuneState LoadFrom(const shell::MatchSaveRecord& save) {
    return {.curFortuneStreak = save.curFortuneStreak,
            .maxFortuneStreak = save.maxFortuneStreak,
            .customFortuneStreak = save.customFortuneStreak,
            .lastFortuneProgress = save.LastFortuneProgress,
            .preFortuneStreak = save.preFortuneStreak,
            .fortuneRewarded = save.fortuneRewarded,
            .preFortuneFirstReward = save.preFortuneFirstReward};
}

// All seven fields are overwritten, so the state must come from a load made after the last change
// to the record; an older copy would undo that change.
void KeepIn(shell::MatchSaveRecord& save, const FortuneState& state, bool saveNow) {
    save.curFortuneStreak = state.curFortuneStreak;
    save.maxFortuneStreak = state.maxFortuneStreak;
    save.customFortuneStreak = state.customFortuneStreak;
    save.LastFortuneProgress = state.lastFortuneProgress;
    save.preFortuneStreak = state.preFortuneStreak;
    save.fortuneRewarded = state.fortuneRewarded;
    save.preFortuneFirstReward = state.preFortuneFirstReward;
    if (saveNow) {
        save.Save();
    } else {
        save.dirty = true;
    }
}

} // namespace

// The mode must have a save here and in Keep. The functions that call them check for it first, or
// rely on OnEnable having done so.
FortuneState Load(const PathMode& mode) {
    return LoadFrom(*mode.save());
}

void Keep(const PathMode& mode, const FortuneState& state, bool saveNow) {
    KeepIn(*mode.save(), state, saveNow);
}

namespace {

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::vector<int> ChestIds(const PathMode& mode) {
    std::vector<int> ids;
    // The ids keep the list's order, so a place found among them is also the chest's index in the
    // list.
    for (const FortuneConfig& chest : mode.chests()) ids.push_back(chest.id);
    return ids;
}

// The triple mode saves every change at once; the pair mode marks its resets for the next save.
bool ResetsSaveNow(const PathMode& mode) {
    return mode.fork == Fork::Triple;
}

// Every reward goes into its currency at once, boosters too: the chest opens between two levels, and the next one
// plays with what it gave.
void Credit(const PathMode& mode, const std::vector<FortuneReward>& rewards) {
    const char* content = mode.fork == Fork::Triple ? "velmire_match" : "velmire_pair";
    for (const FortuneReward& reward : rewards) {
        // A reward whose currency is not found is skipped, and the others are still paid.
        if (const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(reward.currency)) {
            currency->AddValue(reward.amount, true, "fortune_path", content);
        }
    }
}

// A re-arm of the daily deadline on its way, and the deadline that the path last restarted for: a reply that is late
// or fails restarts nothing twice, and a failed one is sent again.
struct Rearm {
    bool pending = false;
    DateTime restartedFor;
};
// One slot for each mode, kept for the run of the program and not in the save. A re-arm pending
// for one mode does not hold up the other.
Rearm& RearmOf(const PathMode& mode) {
    static Rearm rearms[2];
    return rearms[mode.fork == Fork::Triple ? 1 : 0];
}

// The coroutine keeps both pointers across the wait, so the mode and the record have to live until
// the reply; PathModeOf returns a static mode for this to hold.
Task<> SendRearm(const PathMode* mode, shell::MatchSaveRecord* record) {
    Rearm& rearm = RearmOf(*mode);
    // While this is set RefreshFortunePath returns at once, so one mode never has two re-arms on
    // their way.
    rearm.pending = true;
    shell::MatchSaveRecord& save = *record;
    co_await save.fortunePathTime.UpdateTimeByDay(save.TimeKey(mode->timerId), 1);
    // The save is asked for again after the wait, as the mode may have none by then.
    if (mode->save()) mode->save()->dirty = true;
    rearm.pending = false;
}

} // namespace

// Gives what the chest would pay for this state, without changing the state or the configured
// chest. `first` comes out true only if the chest's id is not yet in fortuneRewarded and it has
// first rewards. Both the payout and the pair path's preview use it, so that they agree.
std::vector<FortuneReward> ChestRewards(const PathMode& mode, const FortuneConfig& chest, const FortuneState& state,
                                        bool& first) {
    first = !Holds(state.fortuneRewarded, chest.id) && !chest.firstRewards.empty();
    std::vector<FortuneReward> rewards = first ? chest.firstRewards : chest.rewards;
    if (rewards.empty()) return rewards;
    if (mode.fork == Fork::Triple) {
        if (!first) {
            // Every entry reads the same key with its own amount as the default: a remote value of
            // 50 turns amounts of 10 and 20 into 50 and 50. First rewards stay as configured.
            for (FortuneReward& reward : rewards) {
                reward.amount = Match3::RemoteConfigManager::GetInt("fortune_path_reward_normal", reward.amount);
            }
        }
        return rewards;
    }
    // The pair path rewrites its first entry only.
    FortuneReward& lead = rewards.front();
    if (first) {
        const std::optional<const char*> key = FirstRewardKey(chest.id);
        // A chest id without a key sets the lead amount to 0; the entries after it keep their
        // configured amounts.
        lead.amount = key ? Ziriz2::RemoteConfigManager::GetInt(*key, lead.amount) : 0;
    } else {
        lead.amount = Ziriz2::RemoteConfigManager::GetInt("fortune_path_reward_normal", lead.amount);
    }
    return rewards;
}

// Opens the chest that is due, if there is one. The order matters: the rewards are worked out
// first, then the chest is marked, then both are stored, and the popup comes last.
void CheckFortuneReward(const PathMode& mode, float barPercent) {
    const std::vector<FortuneConfig>& chests = mode.chests();
    if (chests.empty() || !mode.save()) return;
    FortuneState state = Load(mode);
    const int place = TakeChest(mode.fork, ChestIds(mode), state);
    // A chest id that is not a place of the list opens nothing.
    if (place < 0 || place >= static_cast<int>(chests.size())) return;
    const FortuneConfig& chest = chests[static_cast<size_t>(place)];
    bool first = false;
    // This has to come before the chest's id is added to fortuneRewarded, otherwise its first
    // rewards would never be chosen.
    const std::vector<FortuneReward> rewards = ChestRewards(mode, chest, state, first);
    // The pair path marks a chest on its first opening even if it has no first rewards, and also
    // notes it in preFortuneFirstReward, which PreviewNodes reads. The triple path marks only a
    // chest that paid first rewards.
    if (mode.fork == Fork::Pair) {
        if (!Holds(state.fortuneRewarded, chest.id)) {
            state.fortuneRewarded.push_back(chest.id);
            state.preFortuneFirstReward.push_back(chest.id);
        }
    } else if (first) {
        state.fortuneRewarded.push_back(chest.id);
    }
    // The next stretch ends three steps further on: a top of 3 becomes 6.
    state.maxFortuneStreak += 3;
    {
        // The chest's rewards and the path's next stretch land together: a kill keeps both or neither.
        const zelto::LocalData::Together together(
            {zelto::UserData::Ins(), zelto::UserCurrency::Ins(), Ref<zelto::BaseUserData>(mode.save())});
        Credit(mode, rewards);
        Keep(mode, state, true);
    }
    // The popup opens after the block above has closed, with rewards and path already stored, so
    // it needs no result from the player. The last argument tells whether the bar stood above
    // BigChestShare.
    mode.showChest(chest, rewards, first, barPercent > BigChestShare);
}

void RefreshFortunePath(const PathMode& mode) {
    if (shell::MatchSaveRecord* save = mode.save()) RefreshFortunePath(mode, *save);
}

void RefreshFortunePath(const PathMode& mode, shell::MatchSaveRecord& record) {
    shell::MatchSaveRecord* save = &record;
    Rearm& rearm = RearmOf(mode);
    if (rearm.pending) return;
    // A timer stored under another id is replaced by a new one before its time is read.
    if (save->fortunePathTime.Id() != mode.timerId) save->fortunePathTime = zelto::SynchronizableTime(mode.timerId);
    if (save->fortunePathTime.DiffSeconds() > 0) return;
    // One restart for each passed deadline, however often its re-arm has to be sent.
    if (rearm.restartedFor != save->fortunePathTime.LocalTime() || rearm.restartedFor == DateTime()) {
        // After a restart for deadline D, a failed re-arm leaves D in place: the next refresh
        // finds it equal, skips the restart and only sends again. A default DateTime does not
        // count as restarted for, so it restarts each time.
        rearm.restartedFor = save->fortunePathTime.LocalTime();
        FortuneState state = LoadFrom(*save);
        DailyRefresh(mode.fork, state);
        // This writes to the record passed in, which need not be the one that the mode's save
        // returns.
        KeepIn(*save, state, ResetsSaveNow(mode));
    }
    SendRearm(&mode, save);
}

void ResetWhenLose(const PathMode& mode) {
    shell::MatchSaveRecord* save = mode.save();
    if (!save) return;
    save->EndGame();
    // Loaded after EndGame, so that Keep does not write back values from before it.
    FortuneState state = Load(mode);
    LossReset(mode.fork, state);
    Keep(mode, state, ResetsSaveNow(mode));
}

void FortuneHandlerBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressDuration", progressDuration);
    f.Optional("customIndex", customIndex);
    f.Optional("showProgress", showProgress);
}

// The labels come first, because they may move customFortuneStreak, and the steps after them load
// the state again. Without a save nothing is drawn.
void FortuneHandlerBase::OnEnable() {
    if (!mode.save()) return;
    SetFortuneRewards();
    SetRewardDetail();
    if (showProgress) SetProgress();
}

// A handler that does not show progress only places the bar where it last stood; one that does has
// already started it in OnEnable.
void FortuneHandlerBase::OnStart() {
    if (mode.save() && !showProgress) SetLastProgress();
}

void FortuneHandlerBase::SetFortuneRewards() {
    // Only the short and the long path have computed labels; with another index the nodes keep
    // what they show.
    if (customIndex != ShortPath && customIndex != LongPath) return;
    FortuneState state = Load(mode);
    const int before = state.customFortuneStreak;
    // NodeLabels may change the state it is given, so the streak is compared with its earlier
    // value and written only when it has moved.
    const std::vector<int> labels = NodeLabels(customIndex, state, NodeCount());
    // The pair path saves its moved top at once; the triple path only sets it.
    if (state.customFortuneStreak != before) Keep(mode, state, mode.fork == Fork::Pair);
    for (int i = 0; i < NodeCount() && i < static_cast<int>(labels.size()); ++i) {
        LabelNode(i, labels[static_cast<size_t>(i)]);
        RefreshNode(i);
    }
}

void FortuneHandlerBase::SetRewardDetail() {
    if (!mode.chests().empty()) PreviewNodes();
}

// Looks at the coming chest without taking it: PeekChest works on a copy, and only
// preFortuneStreak goes back to the save. Callers need a save to be there.
int FortuneHandlerBase::PeekPlace() {
    FortuneState state = Load(mode);
    const int peek = PeekChest(mode.fork, ChestIds(mode), state);
    mode.save()->preFortuneStreak = state.preFortuneStreak;
    return peek;
}

void FortuneHandlerBase::SetProgress() {
    FortuneState state = Load(mode);
    const float progress = Progress(customIndex, state);
    // Only a bar that moves stores its progress; with a duration of 0 the last stored value stays
    // for SetLastProgress.
    if (progressDuration > 0) {
        state.lastFortuneProgress = progress;
        if (mode.fork == Fork::Triple) {
            Keep(mode, state, true);
        } else {
            mode.save()->LastFortuneProgress = progress;
        }
    }
    AnimateBar(progress, progressDuration);
    // The nodes' gifts open once the bar has got there.
    SetRewardStatus();
    // The triple path's chest opens at the top of each stretch; nothing moves the pair path on.
    if (mode.fork == Fork::Triple && progress >= 1) CheckFortuneReward(mode, BarPercent());
}

void FortuneHandlerBase::SetLastProgress() {
    shell::MatchSaveRecord& save = *mode.save();
    // A stretch that was finished starts over as an empty bar: a stored 1 is shown as 0, while 0.5
    // stays 0.5.
    if (save.LastFortuneProgress >= 1) {
        save.LastFortuneProgress = 0;
        if (mode.fork == Fork::Pair) save.Save();
    }
    ShowBar(save.LastFortuneProgress);
}

void FortuneHandlerBase::SetRewardStatus() {
    // The wait is 2 seconds whatever progressDuration is, so a change to that duration may need
    // one here too.
    Tween::Delay(this, 2, [this] {
        for (int i = 0; i < NodeCount(); ++i) RefreshNode(i);
    });
}

void FortunePathPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("levelText", levelText);
    f.Action("PlayBtnClick", &FortunePathPopupBase::PlayBtnClick);
}

void FortunePathPopupBase::OnShow() {
    BasePopup::OnShow();
    if (levelText) levelText->SetText("Level " + std::to_string(mode.level()));
}

void FortunePathPopupBase::PlayBtnClick() {
    Hide();
    mode.play();
}

void FortuneTimeBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uICustomCountDown", uICustomCountDown);
}

void FortuneTimeBase::OnEnable() {
    // The refresh comes first, so that a passed deadline restarts the path before the remaining
    // time is read. The re-arm may still be on its way then, and with no time left the countdown
    // is not started.
    RefreshFortunePath(mode);
    SetFortuneTime();
}

void FortuneTimeBase::SetFortuneTime() {
    shell::MatchSaveRecord* save = mode.save();
    if (!uICustomCountDown || !save) return;
    const double seconds = save->fortunePathTime.DiffSeconds();
    if (seconds > 0) uICustomCountDown->StartWithDuration(static_cast<float>(seconds));
}

} // namespace tilematch::fortune

namespace {

using tilematch::fortune::Fork;
using tilematch::fortune::PathMode;

// Zero lives still allow play while healthProtectTime runs: 0 lives with 30 seconds of protection
// is not out of lives. Without a save there is no protection.
bool NoLives(const tilematch::shell::MatchSaveRecord* save) {
    return Life::Value() == 0 && (!save || save->healthProtectTime.DiffSeconds() <= 0);
}

// A mode's play from the path: its life shop without lives, else its pre-level popup.
template <class Save, class LifeShop, class PlayPopup>
void PlayOrLifeShop() {
    if (NoLives(Save::Ins().Get())) {
        LifeShop::Show(true, false, true, false);
    } else {
        PlayPopup::Show(true, false);
    }
}

} // namespace

namespace Match3::Feature::FortunePath {
REGISTER_CLASS(FortuneHandler);
REGISTER_CLASS(FortunePathPopup);
REGISTER_CLASS(UIFortuneTime);
REGISTER_CLASS(UIFortuneButton);

// The mode is built once and never moves, which SendRearm relies on when it keeps its address. Its
// functions look up the save, level and chests at each call, so they follow the current instances.
const PathMode& PathModeOf() {
    static const PathMode mode{
        .fork = Fork::Triple,
        .save = []() -> tilematch::shell::MatchSaveRecord* { return Match3SaveData::Ins().Get(); },
        .level = [] { return UserProperty::Match3Level(); },
        .chests = []() -> const std::vector<FortuneConfig>& { return Match3GameConfig::Ins()->fortuneConfigs; },
        .timerId = 12,
        .play = PlayOrLifeShop<Match3SaveData, ShopLifePopup, LevelPlayPopup>,
        .showChest = [](const FortuneConfig&, const std::vector<FortuneReward>& paid, bool,
                        bool bigChest) { FortuneChestPopup::Show(paid, !bigChest); },
    };
    return mode;
}

void FortuneHandler::RefreshNode(int index) {
    // The index has to lie within `rewards`, which here holds the path's nodes and not amounts; an
    // empty entry is skipped.
    if (const Ref<UIFortuneReward>& node = rewards[static_cast<size_t>(index)]) node->SetGiftIcon();
}

void FortuneHandler::PreviewNodes() {
    const std::vector<FortuneConfig>& chests = mode.chests();
    std::vector<bool> panels;
    // One flag for each node, false for a missing node or one without a panel, so that the places
    // line up with `rewards`. The loop below relies on a place being given only where the flag is
    // true.
    for (const Ref<UIFortuneReward>& node : rewards) panels.push_back(node && node->fortuneRewardDetail);
    const int peek = PeekPlace();
    const std::vector<std::optional<int>> places =
        tilematch::fortune::PreviewPlaces(peek, panels, static_cast<int>(chests.size()));
    for (size_t i = 0; i < rewards.size() && i < places.size(); ++i) {
        if (places[i]) rewards[i]->fortuneRewardDetail->SetData(chests[static_cast<size_t>(*places[i])]);
    }
}

void UIFortuneButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIFortuneButton::ButtonHandler);
}

} // namespace Match3::Feature::FortunePath

namespace Ziriz2::Feature::FortunePath {
using Match3::FortuneConfig;
using Match3::FortuneReward;
REGISTER_CLASS(FortuneHandler);
REGISTER_CLASS(FortunePathPopup);
REGISTER_CLASS(UIFortuneTime);
REGISTER_CLASS(UIFortuneButton);

// The level is at least 1, so a stored 0 reads as Level 1. The timer id equals the triple mode's,
// but each mode keeps its timer in its own save and its re-arm in its own slot.
const PathMode& PathModeOf() {
    static const PathMode mode{
        .fork = Fork::Pair,
        .save = []() -> tilematch::shell::MatchSaveRecord* { return MatchSaveData::Ins().Get(); },
        .level = [] { return std::max(1, UserProperty::MatchLevel()); },
        .chests = []() -> const std::vector<FortuneConfig>& { return MatchGameConfig::Ins()->fortuneConfigs; },
        .timerId = 12,
        // The pair mode's life shop opens nothing: without lives the popup only closes.
        .play = PlayOrLifeShop<MatchSaveData, ShopLifePopup, LevelPlayPopup>,
        .showChest =
            [](const FortuneConfig&, const std::vector<FortuneReward>& paid, bool, bool bigChest) {
                // The reveal shows the chest's first reward; what it pays is credited already.
                std::vector<RewardObject> shown;
                for (const FortuneReward& reward : paid) {
                    const zelto::CurrencyDefinition* definition =
                        zelto::GameDefinitionAsset::Ins()->FindCurrencyByName(reward.currency);
                    if (!definition) continue;
                    CurrencyReward currency;
                    currency.contentId = definition->id;
                    currency.amount = {static_cast<float>(reward.amount), static_cast<float>(reward.amount)};
                    shown.emplace_back(std::move(currency));
                }
                // With no known currency among the rewards no popup opens, although the chest is
                // already taken and stored.
                if (shown.empty()) return;
                ShowRewardPopup::Show(RewardDetail::ForDisplay(std::move(shown)),
                                      bigChest ? ShowRewardTrigger::fortune2 : ShowRewardTrigger::fortune1);
            },
    };
    return mode;
}

void FortuneHandler::RefreshNode(int index) {
    if (const Ref<UIFortuneReward>& node = rewards[static_cast<size_t>(index)]) node->SetData();
}

void FortuneHandler::PreviewNodes() {
    const std::vector<FortuneConfig>& chests = mode.chests();
    // PeekPlace writes preFortuneStreak to the save, so the state is loaded after it.
    const int peek = PeekPlace();
    const tilematch::fortune::FortuneState state = tilematch::fortune::Load(mode);
    std::vector<Ref<UIFortuneReward>> shown;
    std::vector<bool> opened;
    for (const Ref<UIFortuneReward>& node : rewards) {
        // Nodes without a reward slot are left out, so the indexes below count shown nodes only:
        // if nodes 0 and 2 have slots, shown[1] is node 2.
        if (!node || !node->uiReward) continue;
        shown.push_back(node);
        opened.push_back(node->IsOpened());
    }
    const std::vector<int> places =
        tilematch::fortune::PairPreviewPlaces(customIndex, peek, opened, static_cast<int>(chests.size()));
    for (size_t i = 0; i < shown.size() && i < places.size(); ++i) {
        const int place = places[i];
        if (place < 0 || place >= static_cast<int>(chests.size())) continue;
        const FortuneConfig& chest = chests[static_cast<size_t>(place)];
        // An opened node of the long path shows the first reward it paid in this run as configured.
        bool first = false;
        // An opened chest is already in fortuneRewarded, so ChestRewards would answer with its
        // normal reward; preFortuneFirstReward tells that it paid its first one.
        std::vector<FortuneReward> reward =
            customIndex == tilematch::fortune::LongPath && opened[i] &&
                    std::ranges::find(state.preFortuneFirstReward, chest.id) != state.preFortuneFirstReward.end()
                ? chest.firstRewards
                : tilematch::fortune::ChestRewards(mode, chest, state, first);
        if (reward.empty()) continue;
        // A node has room for one reward, so only the chest's first entry is previewed.
        Match3::ChestPopup::FillSlot(shown[i]->uiReward, reward.front().currency, reward.front().amount);
    }
}

void UIFortuneButton::ButtonHandler() {
    UIBaseFeatureButton::ButtonHandler();
    Opened(FortunePathPopup::Show().Get());
}

void UIFortuneButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
}

} // namespace Ziriz2::Feature::FortunePath
