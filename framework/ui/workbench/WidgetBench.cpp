/*
 * Fills whichever sample widgets a scene has set, and offers actions that try out popups, toasts,
 * tooltips, a currency gain and a stat. OnStart prepares the collecting manager and the language
 * before it feeds the widgets. The widget fields are optional, so one component can serve scenes
 * with different sets of them.
 */
#include "framework/ui/workbench/WidgetBench.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/popups/BaseToast.h"
#include "framework/ui/popups/BaseTooltip.h"
#include "framework/ui/popups/InfoPopup.h"
#include "framework/ui/rewards/UIBaseRewardNode.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "framework/ui/widgets/UIProgress.h"

namespace zelto {

namespace {

constexpr int SampleGain = 250;
constexpr int SampleWins = 5;
constexpr int SampleRows = 500;
// Just over an hour, so a UICountDownTimeV2 with its default patterns starts at 01:01 and soon
// changes form, reading 59:59 at 3599 seconds.
constexpr float SampleSeconds = 3700;

RewardObject SampleReward(int currencyId, float amount) {
    CurrencyReward reward;
    reward.contentId = currencyId;
    reward.amount = {amount, amount};
    return reward;
}

// Inherits from BasePopup to call its ShowWithParams, with InfoPopup as the type to show.
struct QueuedInfo : BasePopup {
    static void Show(std::string_view text) { ShowWithParams<InfoPopup>("Info", text); }
};

} // namespace

// The using declaration makes Show public in this struct, so that WidgetBench can call it.
struct SampleToast : BaseToast {
    using BaseToast::Show;
};

// Does the same for the tooltip's Show.
struct SampleTooltip : BaseTooltip {
    using BaseTooltip::Show;
};

REGISTER_CLASS(SampleToast);
REGISTER_CLASS(SampleTooltip);
REGISTER_CLASS(WidgetBench);

void WidgetBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("rewards", rewards);
    f.Optional("claimable", claimable);
    f.Optional("progress", progress);
    f.Optional("countdowns", countdowns);
    f.Optional("list", list);
    f.Action("GainBehindPopup", &WidgetBench::GainBehindPopup);
    f.Action("GainStat", &WidgetBench::GainStat);
    f.Action("ShowInfo", &WidgetBench::ShowInfo);
    f.Action("ShowToast", &WidgetBench::ShowToast);
    f.Action("ShowTooltip", &WidgetBench::ShowTooltip);
}

void WidgetBench::OnStart() {
    // As the boot does for the real screens.
    CollectingManager::Ins()->Init();
    Terms::SetLanguage(UserData::Language());

    const RewardDetail bundle = RewardDetail::Of(
        {SampleReward(CurrencyDefinition::kCash, 25000), SampleReward(CurrencyDefinition::kCoin, SampleGain)});
    if (rewards) rewards->SetData(bundle);
    if (claimable) {
        claimable->SetReward(bundle);
        // A claim just moves the widget from claimable to claimed; this handler adds nothing to
        // the player's data.
        claimable->onClaimClicked.Add(this, [this] {
            claimable->SetCanClaim(false);
            claimable->SetClaimed(true);
        });
    }
    // The text reads 3 / 4 at once, while the bar is given a share of 0.75 to move to.
    if (progress) progress->SetProgress(3, 4, 0.5f);
    for (const Ref<UICountDownTime>& countdown : countdowns) countdown->StartWithDuration(SampleSeconds);
    // The list comes last, so a scene without one can leave here with its other widgets already
    // fed.
    if (!list) return;
    // Added before ResetItems, so that rows bound during that call get their text. Indexes start
    // at 0 and the labels at 1: index 0 reads Recycled 1.
    list->onBindRow.Add(
        this, [](Node& row, int index) { row.GetInChildren<Label>()->SetText(fmt::format("Recycled {}", index + 1)); });
    list->ResetItems(SampleRows);
}

void WidgetBench::GainBehindPopup() {
    // The popup is requested before the coins are added, so that the gain comes with it already
    // asked for.
    QueuedInfo::Show("Your coins fly in when this closes.");
    UserCurrency::Get(CurrencyDefinition::kCoin)->AddValue(SampleGain);
}

void WidgetBench::GainStat() {
    UserData::AddStat("MatchCount", SampleWins);
}

void WidgetBench::ShowInfo(const std::string& text) {
    InfoPopup::Show(text);
}

void WidgetBench::ShowToast() {
    SampleToast::Show("SampleToast");
}

void WidgetBench::ShowTooltip(const std::string& nodeName) {
    // The name is looked up among this node's descendants, so the tooltip's target has to be below
    // the bench.
    SampleTooltip::Show("SampleTooltip", GetNode().FindDescendant(nodeName));
}

} // namespace zelto
