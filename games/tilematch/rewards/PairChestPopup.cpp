/*
 * Draws a chest's rewards, credits them and then plays the popup that lays them out. The two
 * openers differ only in how they call `Draw`; both pass its list to `ShowCredited`, which pays it
 * inside one joint save and hands the same list to the popup. By the time the chest is on screen
 * the player has been paid, so closing it early loses nothing. While it shows, collecting flights
 * are held, and `OnHide` lets them go.
 */
#include "games/tilematch/rewards/PairChestPopup.h"

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace Ziriz2 {
REGISTER_CLASS(ChestPopup);

namespace {

constexpr std::string_view kSounds = "Sfx_Match";

// Carries only the currency's id; the amount travels beside it in the `ChestRewards` pair.
CurrencyReward CashEntry() {
    CurrencyReward cash;
    cash.contentId = Cash::Currency()->Id();
    return cash;
}

// Collecting is allowed before the notification goes out, so that whoever is notified finds it
// open again.
void ReleaseFlights() {
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(true);
        collecting->NotifyAll();
    }
}

} // namespace

// A bundle takes precedence over both the type and `coinEarn`. Since amounts may be ranged and the
// booster is random, a second draw could differ from the first, so one drawn list must serve both
// the credit and the display.
ChestRewards ChestPopup::Draw(ChestRewardType type, int coinEarn, const RewardDetail* bundle) {
    ChestRewards drawn;
    if (bundle) {
        for (const RewardObject& reward : bundle->Rewards()) drawn.emplace_back(reward, reward.Amount());
        return drawn;
    }
    const bool starOrLevel = type == ChestRewardType::STAR || type == ChestRewardType::LEVEL;
    if (!starOrLevel) {
        // A chest with no Cash to give, `coinEarn` being 0 or less, yields an empty list.
        if (coinEarn > 0) drawn.emplace_back(CashEntry(), coinEarn);
        return drawn;
    }
    const MatchGameConfig& config = *MatchGameConfig::Ins();
    // The remote value wins, with the mode's config as the fallback; `coinEarn` plays no part for
    // these two types.
    const int coins = type == ChestRewardType::STAR
                          ? RemoteConfigManager::GetInt("star_chest_gold", config.starChestCoin)
                          : RemoteConfigManager::GetInt("level_chest_gold", config.levelChestCoin);
    drawn.emplace_back(CashEntry(), coins);
    const auto booster =
        std::ranges::find(config.chestConfigs, RandomChestType::Booster, &ChestConfig::randomChestType);
    const std::vector<RewardObject> boosters =
        booster != config.chestConfigs.end() ? booster->rewardDetail.Rewards() : std::vector<RewardObject>{};
    if (boosters.empty()) {
        // Without a booster chest the coins come alone.
        Log::Error("[Chest] the pair mode has no booster chest with a reward");
        return drawn;
    }
    // One booster is picked and counted as 1, whatever amount its own reward carries.
    drawn.emplace_back(ListExt::Random(boosters), 1);
    return drawn;
}

// Sorts by the currency's defined name, and pays the amount from the pair instead of asking the
// reward again. A reward that is not a currency, or whose currency has no definition, gets an
// empty name and so falls through to the last branch, where its content id serves as the stat.
void ChestPopup::Credit(const ChestRewards& rewards) {
    const zelto::GameDefinitionAsset& definitions = *zelto::GameDefinitionAsset::Ins();
    for (const auto& [reward, amount] : rewards) {
        const BaseReward* origin = reward.OriginReward();
        if (!origin) continue;
        const zelto::CurrencyDefinition* currency =
            reward.Currency() ? definitions.FindCurrency(origin->contentId) : nullptr;
        const std::string name = currency ? currency->name : std::string();
        if (name == "Coin") {
            zelto::UserData::AddStat(UserProperty::UserCoin.id, amount);
        } else if (name == "Freeze") {
            zelto::UserData::AddStat(UserProperty::UserFreezy.id, amount);
        } else if (name == "Hint") {
            zelto::UserData::AddStat(UserProperty::UserHint.id, amount);
        } else if (name == "Decor") {
            zelto::UserData::AddStat(UserProperty::UserDecor.id, amount);
        } else if (name == "Cash") {
            // The coin entry is the app's Cash: a stat of Cash's id would take it nowhere.
            Cash::AddValue(amount, "chest", "velmire_pair");
        } else {
            zelto::UserData::AddStat(origin->contentId, amount);
        }
    }
    zelto::UserData::Ins()->dirty = true;
}

// Pays first and shows second: the credit stands even if no popup comes back. `rewards` is moved
// into the popup only after `Credit` has read it, as an earlier move would leave nothing to pay.
Ref<ChestPopup> ChestPopup::ShowCredited(ChestRewardType type, ChestRewards rewards,
                                         const std::function<void()>& record, const Tween& sequence) {
    {
        // The rewards and what paid for them land together: a kill keeps both or neither.
        const zelto::LocalData::Together together(
            {zelto::UserData::Ins(), zelto::UserCurrency::Ins(), MatchSaveData::Ins()});
        Credit(rewards);
        if (record) record();
    }
    const Ref<ChestPopup> popup =
        ShowWithParamsAndMethod<ChestPopup>("Chest", zelto::PopupShowMethod::NO_QUEUE, type, std::move(rewards));
    // Without a popup the caller's sequence is left running, as there would be nothing for it to
    // wait on.
    if (popup) popup->HoldCaller(sequence);
    return popup;
}

Ref<ChestPopup> ChestPopup::Open(ChestRewardType type, int coinEarn, const std::function<void()>& record,
                                 const Tween& sequence) {
    return ShowCredited(type, Draw(type, coinEarn), record, sequence);
}

Ref<ChestPopup> ChestPopup::OpenBundle(ChestRewardType type, const RewardDetail& bundle,
                                       const std::function<void()>& record, const Tween& sequence) {
    // The 0 is a filler, as `Draw` does not look at `coinEarn` when it has a bundle.
    return ShowCredited(type, Draw(type, 0, &bundle), record, sequence);
}

std::string ChestPopup::Trigger(ChestRewardType type) {
    switch (type) {
        case ChestRewardType::STAR:
            return "StarChest";
        case ChestRewardType::LEVEL:
            return "LevelChest";
        case ChestRewardType::STARDAIlY:
            return "StarDaily";
        case ChestRewardType::LEADERBOARD:
        case ChestRewardType::BONUS:
        case ChestRewardType::DAILYPUZZLE:
            break;
    }
    return "CenterChest";
}

void ChestPopup::Describe(Fields& f) {
    ChestPopupBase::Describe(f);
    f.Action("CollectReward", &ChestPopup::CollectReward);
}

void ChestPopup::SetParams(ChestRewardType type, ChestRewards rewards) {
    chestRewardType = type;
    currentRewards = std::move(rewards);
}

void ChestPopup::OnShow() {
    BasePopup::OnShow();
    // Held from the first moment of the popup and paired with the release in `OnHide`.
    HoldFlights();
    GameBroker::Notify("SetAlpha");
    StartRoutine(this, Opening());
}

// The chest flies in, its sound follows at 1 s and the opening at 2.3 s. The places are laid out
// for the full count before the rewards start, because `FlyToPlace` sends them there by index. The
// layout is started and not awaited: rewards set off 0.2 s apart, so a fifth one leaves at 0.8 s,
// after the button has begun to come in.
Routine ChestPopup::Opening() {
    FlyIn(Trigger(chestRewardType));
    co_await Seconds(1);
    tilematch::shell::PlayEffect(kSounds, "chestFlying");
    Nudge();
    co_await Seconds(1.3f);
    tilematch::shell::PlayEffect(kSounds, "openchest");
    ShowPlaces(Count(currentRewards));
    co_await Seconds(timeDelay);
    // The rewards come out on their own; the button follows 0.7 s after they begin, however many they are.
    StartRoutine(this, LayOutAll());
    BringInButton(kSounds);
}

Routine ChestPopup::LayOutAll() {
    int index = 0;
    // The loop keeps references into `currentRewards` across its waits, so the list must not
    // change while this routine runs.
    for (const auto& [reward, amount] : currentRewards) {
        const Ref<Node> copy = NewSlot(index);
        const Ref<Match3::UIChestRewardSlot> rewardSlot = copy->Get<Match3::UIChestRewardSlot>();
        if (rewardSlot) rewardSlot->SetData(reward, amount);
        // The slot is captured by value, as the callback runs on arrival, when the loop may have
        // moved on. A copy without the slot component still flies, just without its data or the
        // final move.
        FlyToPlace(copy, index++, 0.2f, [rewardSlot] {
            if (rewardSlot) rewardSlot->MoveToY(40, 1);
        });
        co_await Seconds(0.2f);
    }
}

void ChestPopup::CollectReward() {
    // A second press is ignored. Nothing is paid here, since `ShowCredited` has already done it.
    if (collected) return;
    collected = true;
    Hide();
}

void ChestPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // The same notification as in `OnShow`, sent as the popup starts to close and not once it is
    // gone.
    GameBroker::Notify("SetAlpha");
}

void ChestPopup::OnHide() {
    ChestPopupBase::OnHide();
    ReleaseFlights();
    // Only these two types refresh the user data, and only if the mode has an updater.
    if (chestRewardType == ChestRewardType::LEADERBOARD || chestRewardType == ChestRewardType::BONUS) {
        if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell)) {
            updater->UpdateUserData(true, 0);
        }
    }
}

} // namespace Ziriz2
