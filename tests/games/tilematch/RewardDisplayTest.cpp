// Reward display of the matching modes: the burst sized from the screen and its arrivals, the bonus reward lists, and
// the widget that shows a stat by its name or its amount.
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "games/tilematch/rewards/RewardDisplay.h"
#include "tests/support/Harness.h"

namespace tilematch::rewards {
namespace {

// The configured limit of ten units gives way to the collected count, and that count also divides
// the size of each unit.
TEST(TileMatchRewardDisplay, ABurstLaunchesItsUnitsSizedFromTheScreenAndReportsEachArrival) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Target, at: [300, 300]}
  - {name: Burst, size: [0.5, 0.25], Ziriz2.AnimExplose2D: {target: "@Target", maxUnit: 10, radius: 150}}
)");
    RunFrames(1);
    const Ref<Ziriz2::AnimExplose2D> burst = root->FindChild("Burst")->Get<Ziriz2::AnimExplose2D>();
    std::vector<std::pair<int, float>> arrivals;
    burst->onAnimDone.Add(root, [&](int count, float share) { arrivals.emplace_back(count, share); });
    // Three is below the maxUnit of 10, so MaxUnit must drop to 3 and just three units may fly.
    burst->Collect(3);
    EXPECT_EQ(burst->MaxUnit(), 3);
    int flying = 0;
    for (const Node* unit : root->FindChild("Burst")->Children()) {
        // Children that are not active are not in flight, so they count for nothing here.
        if (!unit->IsActiveSelf()) continue;
        ++flying;
        // The burst's size is a fraction of the screen, split by the count: on a screen 1200 wide
        // each unit would be 0.5 * 1200 / 3 = 200.
        EXPECT_FLOAT_EQ(unit->Size().x, 0.5f * static_cast<float>(Screen::Width()) / 3);
        EXPECT_FLOAT_EQ(unit->Size().y, 0.25f * static_cast<float>(Screen::Height()) / 3);
        EXPECT_GE(unit->LocalScale().x, 0.5f);
        EXPECT_LE(unit->LocalScale().x, 0.7f);
    }
    EXPECT_EQ(flying, 3);
    RunSeconds(2);
    // An assert, since the indexing below needs all three arrivals.
    ASSERT_EQ(arrivals.size(), 3u);
    // The share is the running part of the units landed, not each one's own part: 1/3, then 2/3,
    // then 1 with the last.
    EXPECT_FLOAT_EQ(arrivals[0].second, 1.0f / 3);
    EXPECT_FLOAT_EQ(arrivals[1].second, 2.0f / 3);
    EXPECT_FLOAT_EQ(arrivals[2].second, 1);
}

TEST(TileMatchRewardDisplay, ABonusListShowsItsNamedBundleAndKeepsItsContentWithoutOne) {
    // Builds the same row for either mode by putting the mode's name before the component, then
    // reads the rewards back from the detail on the same node once a frame has run.
    const auto shown = [](const char* type, const char* mode) {
        const Ref<Node> node = Build(std::string("{name: List, use: framework/ui/reward-row, ") + mode +
                                     ".UIRewardBonus: {type: " + type + ", uiRewardDetail: \"@\"}}");
        RunFrames(1);
        return node->Get<zelto::UIRewardDetail>()->GetRewardDetail().Rewards();
    };
    // The triple mode's removal of ads pays 500 coins; the pair mode's first name pays Cash and two hints.
    const std::vector<RewardObject> vip = shown("vip", "Match3");
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0].Amount(), 500);
    EXPECT_EQ(shown("firstrename", "Ziriz2").size(), 2u);
    // No bonus of that name: the list stays empty.
    EXPECT_TRUE(shown("brightsdk", "Match3").empty());
}

TEST(TileMatchRewardDisplay, AStatShowsItsNameOrElseItsAmountAndOtherRewardsTheirAmount) {
    const Ref<Node> row = Build("{name: Row, use: games/tilematch/rewards/reward-row}");
    RunFrames(1);
    const Ref<Node> widget = row->FindChild("Reward");
    // All cases go through the one widget, so each call also checks that SetData hides the label
    // the previous reward had switched on. A hidden label reads as empty text, whatever it still
    // holds.
    const auto shows = [&](const RewardObject& reward) {
        widget->Get<Match3::UIRewardExt>()->SetData(reward);
        const Ref<Node> name = widget->FindChild("Name");
        const Ref<Node> amount = widget->FindChild("Amount");
        return std::pair(name->IsActiveSelf() ? name->Get<Label>()->Text() : "",
                         amount->IsActiveSelf() ? amount->Get<Label>()->Text() : "");
    };
    // Has both a name and a value, so the 12 must stay hidden: the name wins.
    StatReward named;
    named.displayName = "Stars";
    named.value = 12;
    // Without a display name the same kind of reward falls back to its value.
    StatReward plain;
    plain.value = 7;
    CurrencyReward coins;
    coins.contentId = 1002;
    coins.amount = {40, 40};
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(shows(named), Shown("Stars", ""));
    EXPECT_EQ(shows(plain), Shown("", "7"));
    EXPECT_EQ(shows(coins).first, "");
    EXPECT_EQ(shows(coins).second, "40");
}

} // namespace
} // namespace tilematch::rewards
