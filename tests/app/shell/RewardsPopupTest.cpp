// The rewards popup shows rewards that were granted before it opened: its claim button only closes it, and the ad
// under it grants the same list once more, whatever factor its label shows.
#include "app/shell/player/Currencies.h"
#include "app/shell/popups/ShowRewardsPopup.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "tests/support/Harness.h"
#include "tests/support/StandInAds.h"

namespace {

constexpr int Gift = 50;

void ShowGift() {
    ConsumedRewards rewards;
    rewards.source = "gift";
    rewards.list.push_back(std::make_shared<CurrencyConsumedReward>(Cash::Currency(), Gift));
    ShowRewardsPopup::Show(rewards);
    // The chest, the reward's flight and the buttons' growth.
    RunSeconds(5);
}

void Press(std::string_view button) {
    World::FindNode(button)->Get<Button>()->Click();
}

TEST(RewardsPopup, TheClaimOnlyClosesAndTheAdGrantsTheListOnceMore) {
    StartStandInAds({"REWARDED"});
    std::vector<std::string> sources;
    zelto::AnalyticsHooks::onEarnCurrency = {
        App, [&](int64_t, auto, std::string source, auto) { sources.push_back(source); }};
    const double before = Cash::Value();

    ShowGift();
    Press("Claim");
    RunSeconds(1);
    EXPECT_EQ(Cash::Value(), before);
    EXPECT_FALSE(Popups::AnyVisible());

    ShowGift();
    Press("ClaimWithAd");
    RunSeconds(3.5f);
    Press("CloseAd");
    RunSeconds(1);
    EXPECT_EQ(Cash::Value(), before + Gift) << "the ad pays one more copy, not the label's factor";
    EXPECT_EQ(sources, (std::vector<std::string>{"gift_x2"}));
    EXPECT_FALSE(Popups::AnyVisible());
}

} // namespace
