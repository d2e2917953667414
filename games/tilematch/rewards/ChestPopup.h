// The chest of the triple mode: a chest flies in and opens, its rewards come out one by one, and the collect button
// closes it. Whoever opens a chest credits it first, in one save with what it was paid for; the popup only shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/rewards/ChestRewardType.h"

inline namespace engine {
class Label;
}
namespace zelto {
class Quest;
}

namespace Match3 {

using ChestRewards = OrderedMap<std::string, int>;

// One reward laid out by a chest: the currency's big icon, its amount, a light turning behind it, and the icon's bob.
class UIChestRewardSlot : public Component {
public:
    // `label` is a currency's name.
    void SetData(const std::string& label, int amount);
    void SetData(const RewardObject& rewardObject, int amount);
    // The reward with its own amount, or a stat reward's name.
    void SetData(const RewardObject& reward);
    // Bobs the icon by `anchorPosY` and back, each way over `durtation`, for as long as the slot lives.
    void MoveToY(float anchorPosY, float durtation);

    void Describe(Fields& f) override;

private:
    void StartLight();

    Ref<Node> icon;
    Ref<Label> amountText;
    Ref<Node> lightTf;
    Tween bob;
};

// What both modes' chests share: the layout they fill, the held reward flights, the chest flying in under its
// header, and the rewards flying out of it to their places. The modes' classes are not of one another's, so that each
// finds its own popup by name.
class ChestPopupBase : public zelto::BasePopup {
public:
    void Describe(Fields& f) override;

    // The opener's running sequence, held while the chest shows and let go as it closes.
    void HoldCaller(const Tween& sequence);

protected:
    void OnStart() override;
    void OnHide() override;
    // Holds the reward flights while the chest shows.
    static void HoldFlights();
    // The chest pops in under its growing header and plays the look of its kind (`trigger`) on its animator.
    void FlyIn(const std::string& trigger) const;
    // The chest's nudge as it lands.
    void Nudge() const;
    // Shows the first `count` reward places and hides the rest.
    void ShowPlaces(int count) const;
    // A copy of the slot at the chest, named after its place in the chest's order.
    Ref<Node> NewSlot(int index) const;
    // Grows the slot in as it flies to its place, then leaves it there in the reward row and calls `landed`.
    void FlyToPlace(const Ref<Node>& copy, int index, float seconds, std::function<void()> landed);
    // The collect button appears 0.7 s later (`appeared` then), and sparkles: its animator plays "Play", and its
    // sound from `sounds` follows 0.8 s later.
    void BringInButton(std::string_view sounds, std::function<void()> appeared = {});

    Ref<Node> header;
    Ref<Node> chest;
    Ref<Node> button;
    Ref<Node> rewardContainer;
    // Where the slots are made: at the chest.
    Ref<Node> groupChest;
    // One place a reward, in order.
    std::vector<Ref<Node>> rewardNodes;
    // A hidden reward slot, copied for each reward.
    Ref<Node> slot;
    float timeDelay = 0.3f;
    bool collected = false;

private:
    Tween caller;
};

class ChestPopup : public ChestPopupBase {
public:
    // Draws the chest's rewards, credits them together with `record` (the counter that paid for it) in one save, and
    // shows them. `coin` is the amount of a leaderboard or daily-puzzle chest, `day` a daily-puzzle chest's milestone.
    // A running `sequence` of the opener waits while the chest shows.
    static Ref<ChestPopup> Open(ChestRewardType type, int coin, int day = 0, const std::function<void()>& record = {},
                                const Tween& sequence = {});
    // A fixed bundle's currencies, each amount drawn once, credited and shown as above.
    static Ref<ChestPopup> OpenBundle(ChestRewardType type, const RewardDetail& bundle,
                                      const std::function<void()>& record = {}, const Tween& sequence = {});
    // Shows rewards already credited.
    static Ref<ChestPopup> Show(ChestRewardType type, ChestRewards rewards, int day, const Tween& sequence = {});
    // A daily-login chest: the quest's bundle, which its claim pays; the chest credits nothing, and collecting it moves
    // the currency bar on and closes every popup.
    static Ref<ChestPopup> Show(const zelto::Quest& quest);

    // The rewards of a chest, drawn on the rules' stream: coins first, then the booster draws.
    static ChestRewards Draw(ChestRewardType type, int coin);
    // Coins and boosters go to the pending stats, which the currency bar moves on; other currencies at once.
    static void Credit(const ChestRewards& rewards, ChestRewardType type);

    void SetParams(ChestRewardType type, ChestRewards rewards, int day);
    void SetParams(std::vector<RewardObject> questRewards);
    void CollectReward();
    // Lets the held reward flights go and moves the currency bar on, as a chest closes.
    static void ReleaseFlights();
    // A reward slot's "Icon" and "Amount" for one currency.
    static void FillSlot(const Ref<Node>& slot, const std::string& currency, int amount);
    // The type's member name, the source content of what it pays.
    static std::string_view TypeName(ChestRewardType type);
    // The chest animator's trigger for a type; a daily-puzzle chest's by its milestone day.
    static std::string Trigger(ChestRewardType type, int day);

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    Routine Opening();
    void LayOut(int index, const std::string& currency, int amount);

    Ref<Label> headerText;

    ChestRewardType chestRewardType = ChestRewardType::STAR;
    ChestRewards rewards;
    int dailyIdx = 0;
    // A daily-login chest's rewards, slot by slot.
    std::vector<RewardObject> questRewards;
};

} // namespace Match3
