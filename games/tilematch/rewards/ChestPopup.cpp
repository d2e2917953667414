/*
 * Works out what a chest pays, books it, and then plays the opening that shows it. Both Open
 * functions build a map of currency to amount, credit it along with the caller's callback inside
 * one save scope, and only then pass that same map on to be displayed, so closing the popup early
 * costs the player nothing. Once shown, the popup blocks reward flights and runs a timed routine
 * that lays out one slot per map entry and brings in the button last. Hiding it lifts both holds:
 * the opener's sequence resumes and the flights are released.
 */
#include "games/tilematch/rewards/ChestPopup.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/quests/Quest.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/rewards/RewardDisplay.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace Match3 {
REGISTER_CLASS(ChestPopup);
REGISTER_CLASS(UIChestRewardSlot);

namespace {

constexpr std::string_view sounds = "Sfx_Match3";

struct Look {
    const char* header;
    const char* trigger;
    float firstDelay;
    float flightDelay;
};

// The switch has no default, and the return after it covers a value without a case. The
// daily-puzzle trigger given here is not the one played, because Trigger answers for that type
// itself.
Look LookOf(ChestRewardType type) {
    switch (type) {
        case ChestRewardType::STAR:
            return {"Star chest", "StarChest", 1.0f, 1.7f};
        case ChestRewardType::LEVEL:
            return {"Level chest", "LevelChest", 1.0f, 1.7f};
        case ChestRewardType::ROOM:
            return {"Reward", "RoomChest", 0.5f, 1.3f};
        case ChestRewardType::FORTUNE:
            return {"Fortune chest", "FortuneChest", 1.0f, 1.7f};
        case ChestRewardType::DAILYPUZZLE:
            return {"Daily puzzle chest", "dailyChest3", 1.0f, 1.7f};
        case ChestRewardType::LEADERBOARD:
            return {"Leaderboard chest", "RoomChest", 0.5f, 1.3f};
        case ChestRewardType::DAILYLOGIN:
            return {"Daily login chest", "DailyLoginChest", 0.5f, 1.3f};
        case ChestRewardType::STARDAIlY:
            return {"Reward", "StarDaily", 1.0f, 1.7f};
        case ChestRewardType::BONUS:
            return {"Bonus chest", "RoomChest", 0.5f, 1.3f};
    }
    return {"Reward", "RoomChest", 1.0f, 1.7f};
}

// The pending stat of a currency that the currency bar moves on; 0 for one credited at once.
int PendingStat(std::string_view currency) {
    // The match is exact, case included, and the ids must not be 0, as callers read 0 as "no
    // pending stat". Draw filters with this list too, so a booster left out of it is never offered
    // by a chest of this mode, and Credit sends it to UserCurrency instead.
    if (currency == "Coin") return UserProperty::UserCoin.id;
    if (currency == "Hint") return UserProperty::UserHint.id;
    if (currency == "ThrowOut") return UserProperty::UserThrowOut.id;
    if (currency == "Freeze") return UserProperty::UserFreezy.id;
    if (currency == "Shuffle") return UserProperty::UserShuffle.id;
    return 0;
}

} // namespace

// Only a daily-puzzle chest looks at `day`: 3 gives dailyChest1, 7 gives dailyChest2, and every
// other day, 0 included, gives dailyChest3.
std::string ChestPopup::Trigger(ChestRewardType type, int day) {
    if (type != ChestRewardType::DAILYPUZZLE) return LookOf(type).trigger;
    return day == 3 ? "dailyChest1" : day == 7 ? "dailyChest2" : "dailyChest3";
}

// The enum's value is the index, so the array must keep the order and length of ChestRewardType,
// from STAR at 0 to BONUS at 8. A kind inserted in the enum needs its name inserted at the same
// position here.
std::string_view ChestPopup::TypeName(ChestRewardType type) {
    static constexpr std::string_view names[] = {"STAR",        "LEVEL",      "ROOM",      "FORTUNE", "DAILYPUZZLE",
                                                 "LEADERBOARD", "DAILYLOGIN", "STARDAIlY", "BONUS"};
    return names[static_cast<int>(type)];
}

// Only decides amounts and credits nothing. `coin` counts for daily-puzzle and leaderboard chests
// alone; a room chest pays a fixed 20, and the star and level kinds read their coins and number of
// booster draws from the configuration. Kinds with nothing to draw return an empty map.
ChestRewards ChestPopup::Draw(ChestRewardType type, int coin) {
    ChestRewards drawn;
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    switch (type) {
        case ChestRewardType::ROOM:
            drawn["Coin"] = 20;
            break;
        case ChestRewardType::FORTUNE:
            Log::Error("Not call fortune chest here! Check FortuneChestPopup!");
            break;
        case ChestRewardType::DAILYPUZZLE:
        case ChestRewardType::LEADERBOARD:
            drawn["Coin"] = coin;
            break;
        case ChestRewardType::STAR:
        case ChestRewardType::STARDAIlY:
        case ChestRewardType::LEVEL: {
            // STAR and STARDAIlY share the star chest's settings; LEVEL alone reads the level
            // keys.
            const bool level = type == ChestRewardType::LEVEL;
            drawn["Coin"] = level ? RemoteConfigManager::GetInt("level_chest_gold", config.levelChestCoin)
                                  : RemoteConfigManager::GetInt("star_chest_gold", config.starChestCoin);
            const int draws = level ? RemoteConfigManager::GetInt("level_chest_booster", config.levelChestBossterAmount)
                                    : RemoteConfigManager::GetInt("star_chest_booster", config.starChestBossterAmount);
            // The currency table is the whole app's: a chest of this mode draws among this mode's boosters only.
            std::vector<std::string> table;
            // PendingStat knows coins as well as boosters, so "Coin" passes this filter too if the
            // currency table holds it.
            for (const Ref<zelto::Currency>& currency : zelto::UserCurrency::Ins()->Currencies()) {
                if (PendingStat(currency->Name()) != 0) table.push_back(currency->Name());
            }
            tilematch::rewards::DrawBoosters(drawn, tilematch::rewards::BoosterCandidates(table), draws,
                                             Random::Rules());
            break;
        }
        case ChestRewardType::DAILYLOGIN:
        case ChestRewardType::BONUS:
            break;
    }
    return drawn;
}

// Expects to run inside the caller's save scope. An entry of {"Coin", 20} adds 20 to the pending
// coin stat; a name with no pending stat goes to its UserCurrency entry, and one found in neither
// place is skipped without a message.
void ChestPopup::Credit(const ChestRewards& rewards, ChestRewardType type) {
    // The quest's claim pays these rewards, so booking them here as well would pay them twice.
    if (type == ChestRewardType::DAILYLOGIN) return;
    for (const auto& [currency, amount] : rewards) {
        if (const int stat = PendingStat(currency)) {
            zelto::UserData::AddStat(stat, amount);
            zelto::UserData::Ins()->dirty = true;
        } else if (const Ref<zelto::Currency> other = zelto::UserCurrency::Get(currency)) {
            other->AddValue(amount, true, "chest", std::string(TypeName(type)));
        }
    }
}

Ref<ChestPopup> ChestPopup::Open(ChestRewardType type, int coin, int day, const std::function<void()>& record,
                                 const Tween& sequence) {
    // The map is drawn once, read by Credit and moved into Show afterwards, which keeps the
    // amounts on screen equal to the amounts paid. The move has to stay last.
    ChestRewards drawn = Draw(type, coin);
    {
        // The rewards and what paid for them land together: a kill keeps both or neither.
        const zelto::LocalData::Together together(
            {zelto::UserData::Ins(), zelto::UserCurrency::Ins(), Match3SaveData::Ins()});
        // The inner braces end the save scope before the popup is created. `record` must finish
        // its work before it returns, since anything it put off would fall outside the scope.
        Credit(drawn, type);
        if (record) record();
    }
    return Show(type, std::move(drawn), day, sequence);
}

Ref<ChestPopup> ChestPopup::OpenBundle(ChestRewardType type, const RewardDetail& bundle,
                                       const std::function<void()>& record, const Tween& sequence) {
    ChestRewards drawn;
    for (const CurrencyReward& reward : bundle.currencies) {
        const zelto::CurrencyDefinition* definition = zelto::GameDefinitionAsset::Ins()->FindCurrency(reward.contentId);
        // A currency the catalogue doesn't know is neither paid nor shown.
        if (!definition) continue;
        // Entries for the same currency add up: 10 and 15 coins become one slot of 25. Without a
        // range, `min` is the fixed amount, rounded to a whole number.
        drawn[definition->name] += reward.useRange ? reward.amount.RandomInt() : RoundToInt(reward.amount.min);
    }
    {
        const zelto::LocalData::Together together(
            {zelto::UserData::Ins(), zelto::UserCurrency::Ins(), Match3SaveData::Ins()});
        Credit(drawn, type);
        if (record) record();
    }
    return Show(type, std::move(drawn), 0, sequence);
}

Ref<ChestPopup> ChestPopup::Show(ChestRewardType type, ChestRewards rewards, int day, const Tween& sequence) {
    const Ref<ChestPopup> popup =
        ShowWithParamsAndMethod<ChestPopup>("Chest", zelto::PopupShowMethod::NO_QUEUE, type, std::move(rewards), day);
    // The sequence is paused only if there is a popup, because the popup's OnHide is what resumes
    // it. Pausing it without one would leave the opener waiting for good.
    if (popup) popup->HoldCaller(sequence);
    return popup;
}

// The rewards travel twice: the map sets how many slots come out and when, while the objects
// supply what each slot displays. A quest without a reward leaves both empty.
Ref<ChestPopup> ChestPopup::Show(const zelto::Quest& quest) {
    ChestRewards shown;
    std::vector<RewardObject> objects;
    if (const RewardDetail* bundle = quest.Reward()) objects = bundle->Rewards();
    for (const RewardObject& reward : objects) shown[reward.DisplayName()] = reward.Amount();
    const Ref<ChestPopup> popup = Show(ChestRewardType::DAILYLOGIN, std::move(shown), 0);
    // Handing the objects over after Show is soon enough: LayOut first reads them once the
    // routine's waits are over, at least 0.5 + 1.3 = 1.8 s in for this type.
    if (popup) popup->SetParams(std::move(objects));
    return popup;
}

void ChestPopup::SetParams(std::vector<RewardObject> objects) {
    questRewards = std::move(objects);
}

// Optional members are tested before each use, while the required nodes are used without a test. A
// new node that the code uses untested belongs under Required.
void ChestPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("header", header);
    f.Optional("chest", chest);
    f.Required("button", button);
    f.Required("rewardContainer", rewardContainer);
    f.Required("groupChest", groupChest);
    f.Optional("rewardNodes", rewardNodes);
    f.Required("slot", slot);
    f.Optional("timeDelay", timeDelay);
}

// Sets the state the opening starts from: scales of 0 for the tweens to grow, and a hidden chest
// for FlyIn to reveal. It has to come before FlyIn, or it would hide the chest again.
void ChestPopupBase::OnStart() {
    button->SetLocalScale(Vec3(0));
    // Its sparkle plays once the rewards are out.
    if (const Ref<Animator> animator = button->Get<Animator>()) animator->SetEnabled(false);
    if (header) header->SetLocalScale(Vec3(0));
    if (chest) chest->SetActive(false);
    slot->SetActive(false);
    // The children are copied to a list of their own first, so that destroying them cannot disturb
    // the iteration. Afterwards the row holds only slots that have landed.
    const std::vector<Node*> old(rewardContainer->Children().begin(), rewardContainer->Children().end());
    for (Node* child : old) child->Destroy();
}

// An empty Tween tests false, so an opener without a sequence can pass the default.
void ChestPopupBase::HoldCaller(const Tween& sequence) {
    caller = sequence;
    if (caller) caller.Pause();
}

void ChestPopupBase::OnHide() {
    BasePopup::OnHide();
    if (caller) caller.Play();
    // Dropping the handle keeps a second hide from starting the sequence again.
    caller = {};
}

// The base class's OnHide does not lift this hold. A chest that calls this must release the
// flights itself, as ChestPopup does in its own OnHide.
void ChestPopupBase::HoldFlights() {
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
}

void ChestPopupBase::FlyIn(const std::string& trigger) const {
    if (chest) {
        chest->SetActive(true);
        chest->SetLocalScale(Vec3(0.3f));
        // OutBack runs a little past full size before it settles at 1, which gives the pop.
        Tween::Scale(chest, 1, 0.5f).Ease(Ease::OutBack);
        if (const Ref<Animator> animator = chest->Get<Animator>()) animator->SetTrigger(trigger);
    }
    if (header) Tween::Scale(header, 1, 0.5f);
}

// With 3 rewards and 5 places, places 0 to 2 are shown and 3 and 4 hidden. A count above the
// number of places just shows them all.
void ChestPopupBase::ShowPlaces(int count) const {
    for (int i = 0; i < Count(rewardNodes); ++i) {
        if (const Ref<Node>& place = rewardNodes[static_cast<size_t>(i)]) place->SetActive(i < count);
    }
}

// The copy starts under `groupChest` and must be switched on, since OnStart hid the slot it is
// cloned from. Its contents are still the template's until LayOut fills them.
Ref<Node> ChestPopupBase::NewSlot(int index) const {
    const Ref<Node> copy = Clone(slot, groupChest);
    copy->SetActive(true);
    copy->SetName("Reward" + std::to_string(index));
    copy->SetLocalScale(Vec3(1));
    return copy;
}

// Growth and movement take the same time, so the slot reaches full size as it arrives. It joins
// the reward row only on landing; until then it stays a child of `groupChest`.
void ChestPopupBase::FlyToPlace(const Ref<Node>& copy, int index, float seconds, std::function<void()> landed) {
    copy->SetLocalScale(Vec3(0));
    Tween::Scale(copy, 1, seconds);
    const Ref<Node> place = index < Count(rewardNodes) ? rewardNodes[static_cast<size_t>(index)] : Ref<Node>{};
    // A chest of more rewards than places leaves the rest where they came out.
    const Vec3 to = place ? place->Position() : copy->Position();
    Tween::Move(copy, to, seconds).OnComplete(this, [this, copy, landed = std::move(landed)] {
        if (!copy) return;
        copy->SetParent(rewardContainer);
        if (landed) landed();
    });
}

void ChestPopupBase::BringInButton(std::string_view sounds, std::function<void()> appeared) {
    // A tween of zero length after a delay makes the button snap to full size instead of growing.
    // `sounds` is held as a view through that delay, so its characters must outlive the call; a
    // string literal does.
    Tween::Scale(button, 1, 0).Delay(0.7f).OnComplete(this, [this, sounds, appeared = std::move(appeared)] {
        if (appeared) appeared();
        tilematch::rewards::SparkleButton(*this, button, sounds);
    });
}

void ChestPopupBase::Nudge() const {
    if (chest) Tween::PunchScale(chest, Vec3(0.15f), 0.5f, {.vibrato = 5, .elasticity = 1});
}

void ChestPopup::Describe(Fields& f) {
    ChestPopupBase::Describe(f);
    f.Optional("headerText", headerText);
    f.Action("CollectReward", &ChestPopup::CollectReward);
}

// OnShow picks the header by type and Opening walks the rewards, so these values must be in place
// before the popup shows.
void ChestPopup::SetParams(ChestRewardType type, ChestRewards given, int day) {
    chestRewardType = type;
    rewards = std::move(given);
    dailyIdx = day;
}

void ChestPopup::OnShow() {
    BasePopup::OnShow();
    HoldFlights();
    if (headerText) headerText->SetText(LookOf(chestRewardType).header);
    StartRoutine(this, Opening());
}

// The timeline for a star chest with three rewards and a `timeDelay` of 0.3: nudge at 1.0 s,
// opening sound at 2.7, slots at 3.0, 3.2 and 3.4, and the button at 4.3, which is 0.7 after the
// last slot's 0.2 s wait.
Routine ChestPopup::Opening() {
    const Look look = LookOf(chestRewardType);
    FlyIn(Trigger(chestRewardType, dailyIdx));
    // FlyIn scales the chest for 0.5 s and Nudge punches the same scale. A `firstDelay` below 0.5
    // would have two tweens driving it at once.
    co_await Seconds(look.firstDelay);
    tilematch::shell::PlayEffect(sounds, "chestFlying");
    Nudge();
    co_await Seconds(look.flightDelay);
    tilematch::shell::PlayEffect(sounds, "openchest");
    ShowPlaces(Count(rewards));
    co_await Seconds(timeDelay);
    int index = 0;
    // The loop is suspended while holding references into `rewards`, so the map must not change as
    // long as this routine runs.
    for (const auto& [currency, amount] : rewards) {
        LayOut(index++, currency, amount);
        co_await Seconds(0.2f);
    }
    BringInButton(sounds, [] { tilematch::shell::PlayEffect(sounds, "resource_reward"); });
}

// A daily-login slot is filled from the quest's reward at the same index, which brings its own
// icon and text. Other chests, and slots without a reward object or slot component, are filled by
// currency name.
void ChestPopup::LayOut(int index, const std::string& currency, int amount) {
    const Ref<Node> copy = NewSlot(index);
    const Ref<UIChestRewardSlot> rewardSlot = copy->Get<UIChestRewardSlot>();
    if (chestRewardType == ChestRewardType::DAILYLOGIN && rewardSlot && index < Count(questRewards)) {
        rewardSlot->SetData(questRewards[index]);
    } else {
        FillSlot(copy, currency, amount);
    }
    // The third reward comes out behind the first two.
    if (index == 2) copy->SetSiblingIndex(0);
    // The bob waits for the landing. It moves the icon inside the slot by 40 units over 1 s, while
    // the flight moves the slot itself.
    FlyToPlace(copy, index, 0.2f, [rewardSlot] {
        tilematch::shell::PlayEffect(sounds, "resource_reward");
        if (rewardSlot) rewardSlot->MoveToY(40, 1);
    });
}

void UIChestRewardSlot::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("icon", icon);
    f.Optional("amountText", amountText);
    f.Optional("lightTf", lightTf);
}

void UIChestRewardSlot::SetData(const std::string& label, int amount) {
    // An unknown name keeps the sprite the slot already has, and the amount is still written.
    if (const zelto::CurrencyDefinition* definition = zelto::GameDefinitionAsset::Ins()->FindCurrencyByName(label)) {
        if (const Ref<Image> image = icon->Get<Image>()) image->SetSprite(definition->bigIcon);
    }
    if (amountText) amountText->SetText(std::to_string(amount));
    StartLight();
}

void UIChestRewardSlot::SetData(const RewardObject& reward) {
    if (const Ref<Image> image = icon->Get<Image>()) image->SetSprite(reward.Icon());
    // A stat reward reads its name; any other its own amount.
    if (amountText) amountText->SetText(reward.Stat() ? reward.DisplayName() : std::to_string(reward.Amount()));
    StartLight();
}

void UIChestRewardSlot::StartLight() {
    if (!lightTf) return;
    // A full turn every 5 s, for ever.
    lightTf->SetLocalRotation(Vec3(0));
    // Beyond360 makes the full turn count, as 360 degrees is otherwise the same angle as 0. Linear
    // easing holds 72 degrees a second, so there is no jolt where one loop meets the next.
    Tween::LocalRotate(lightTf, {0, 0, 360}, 5, Turn::Beyond360).Ease(Ease::Linear).Loops(Tween::Forever);
}

// Writes the caller's amount in place of the reward's own.
void UIChestRewardSlot::SetData(const RewardObject& rewardObject, int amount) {
    if (const Ref<Image> image = icon->Get<Image>()) image->SetSprite(rewardObject.Icon());
    if (amountText) amountText->SetText(std::to_string(amount));
    StartLight();
}

// `anchorPosY` is an offset from where the icon stands: from y = 10, a value of 40 bobs it between
// 10 and 50. The old bob is killed before the position is read, so that two tweens never move the
// icon together; x stays at its starting value.
void UIChestRewardSlot::MoveToY(float anchorPosY, float durtation) {
    if (bob) bob.Kill();
    const Vec2 from = icon->AnchoredPosition();
    bob = Tween::Float(this, from.y, from.y + anchorPosY, durtation,
                       [this, x = from.x](float y) { icon->SetAnchoredPosition({x, y}); })
              .Ease(Ease::Linear)
              .Delay(0.1f)
              .Yoyo();
}

// Prefers the slot component, which also starts the light. A plain layout is filled through its
// child nodes by name, and whatever part it lacks is left out.
void ChestPopup::FillSlot(const Ref<Node>& copy, const std::string& currency, int amount) {
    if (const Ref<UIChestRewardSlot> rewardSlot = copy->Get<UIChestRewardSlot>()) {
        rewardSlot->SetData(currency, amount);
        return;
    }
    if (const Ref<Node> icon = copy->FindChild("Icon")) {
        if (const Ref<Image> image = icon->Get<Image>()) {
            if (const zelto::CurrencyDefinition* definition =
                    zelto::GameDefinitionAsset::Ins()->FindCurrencyByName(currency)) {
                image->SetSprite(definition->bigIcon);
            }
        }
    }
    if (const Ref<Node> text = copy->FindChild("Amount")) {
        if (const Ref<Label> label = text->Get<Label>()) label->SetText(std::to_string(amount));
    }
}

void ChestPopup::CollectReward() {
    // Repeated taps on the button end here. The flag stays set, so one popup collects once.
    if (collected) return;
    collected = true;
    if (chestRewardType == ChestRewardType::DAILYLOGIN) {
        // Without an updater the bar is not moved on here, but the popups still close.
        if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
            updater->UpdateUserData(true, 0);
        }
        Popups::HideAll();
        return;
    }
    Hide();
}

void ChestPopup::OnHide() {
    ChestPopupBase::OnHide();
    ReleaseFlights();
}

void ChestPopup::ReleaseFlights() {
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        // Collecting is allowed before the notification goes out, so those notified find the hold
        // already lifted.
        collecting->SetAllowCollect(true);
        collecting->NotifyAll();
    }
    // The coins and boosters fly to the bar as the chest closes, not at the next loading screen.
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
        updater->UpdateUserData(true, 0);
    }
}

} // namespace Match3
