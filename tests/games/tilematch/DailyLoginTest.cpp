// The triple mode's daily login: each login day opens one more day of the calendar, a day pays its bundle once, the
// claim closes every popup, and the home badge follows what is left to claim.
#include <functional>

#include "engine/core/time/Calendar.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/rewards/RewardObject.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/progression/InstallProgression.h"
#include "framework/progression/quests/UserQuest.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/DailyLogin.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

constexpr double Day = 24 * 60 * 60;

void LogIn() {
    // As the app wires it at its start.
    static const bool installed = (zelto::InstallProgression(), true);
    (void)installed;
    zelto::CoreHandler::Ins()->Init();
    Finish(zelto::CoreHandler::Ins()->DoLogin());
    RunSeconds(1);
}

void NextDay() {
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(Day));
    LogIn();
}

double Coins() {
    return zelto::UserCurrency::Get("Coin")->Value();
}

Ref<Node> Find(const std::string& path) {
    const Ref<Node> node = World::FindNode(path);
    EXPECT_TRUE(node) << path;
    return node;
}

std::string Qty(const std::string& day, int reward) {
    return Find(day)->FindDescendant("R" + std::to_string(reward) + "/Qty")->Get<Label>()->Text();
}

bool Active(const std::string& day, const std::string& child) {
    return Find(day)->FindDescendant(child)->IsActiveSelf();
}

TEST(TileMatchDailyLogin, EachLoginDayOpensADayAndItsClaimPaysOnce) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    LogIn();
    ASSERT_TRUE(zelto::UserQuest::Ins()->HaveReward(kDailyLoginGroupId));

    DailyLoginPopup::Show();
    RunSeconds(1);
    // The first day is open and glows; the second waits; the seventh keeps its chest shut.
    EXPECT_TRUE(Active("Day1", "Highlight"));
    EXPECT_TRUE(Find("Day1")->FindDescendant("R0/Glow")->IsActiveSelf());
    EXPECT_EQ(Qty("Day1", 0), "x50");
    EXPECT_FALSE(Active("Day2", "Highlight"));
    EXPECT_FALSE(Find("Day2")->FindDescendant("R0/Glow")->IsActiveSelf());
    // A single reward reads as its name.
    EXPECT_NE(Qty("Day2", 0), "x1");
    EXPECT_FALSE(Qty("Day2", 0).empty());
    EXPECT_TRUE(Active("Day7", "Chest"));

    const double before = Coins();
    Find("Day1")->Get<Button>()->Click();
    Find("Day1")->Get<Button>()->Click();
    EXPECT_EQ(Coins(), before + 50);
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    // The same day again opens nothing new; the next day opens day two, and the claimed day shows its tick.
    LogIn();
    EXPECT_FALSE(zelto::UserQuest::Ins()->HaveReward(kDailyLoginGroupId));
    NextDay();
    EXPECT_TRUE(zelto::UserQuest::Ins()->HaveReward(kDailyLoginGroupId));
    DailyLoginPopup::Show();
    RunSeconds(1);
    EXPECT_TRUE(Active("Day1", "Claimed"));
    EXPECT_FALSE(Find("Day1")->FindDescendant("R0/Glow")->IsActiveSelf());
    EXPECT_TRUE(Active("Day2", "Highlight"));
    EXPECT_FALSE(Active("Day3", "Highlight"));
}

// Each mode's badge: a day to claim (the pair's first before its calendar has ever opened), then the wait.
TEST(TileMatchDailyLogin, TheBadgeShowsTheTimeOnceNoDayIsLeftToClaim) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    LogIn();
    const std::pair<int, std::function<void()>> modes[] = {
        {kDailyLoginGroupId, [] { DailyLoginPopup::Show(); }},
        {Ziriz2::kDailyLoginGroupId, [] { Ziriz2::DailyLoginPopup::Show(); }}};
    for (const auto& [group, show] : modes) {
        SCOPED_TRACE(group);
        const Ref<Node> badge = Build(fmt::format(R"(
name: Badge
Match3.UIDailyLoginStatus: {{questGroupId: {}, canRewardImage: "@Can", timeNode: "@Time"}}
children: [{{name: Can}}, {{name: Time}}])",
                                                  group));
        RunFrames();
        EXPECT_TRUE(badge->FindChild("Can")->IsActiveSelf());
        EXPECT_FALSE(badge->FindChild("Time")->IsActiveSelf());

        show();
        RunSeconds(1);
        Find("Day1")->Get<Button>()->Click();
        RunSeconds(1);
        EXPECT_FALSE(badge->FindChild("Can")->IsActiveSelf());
        EXPECT_TRUE(badge->FindChild("Time")->IsActiveSelf());
        badge->Destroy();
    }
}

// The pair's calendar has the same days on its own quests, which pay what the pair mode pays: Cash.
TEST(TileMatchDailyLogin, ThePairModeOpensItsOwnCalendarWhichPaysCash) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    LogIn();
    // Nothing of the pair's calendar exists before it first opens.
    EXPECT_FALSE(zelto::UserQuest::Ins()->FindGroup(Ziriz2::kDailyLoginGroupId));
    const Ref<Ziriz2::DailyLoginPopup> popup = Ziriz2::DailyLoginPopup::Show();
    RunSeconds(1);
    ASSERT_TRUE(Popups::Top()->Get<Ziriz2::DailyLoginPopup>());
    EXPECT_FALSE(Popups::Top()->Get<DailyLoginPopup>());
    EXPECT_EQ(Qty("Day1", 0), "x2500");
    EXPECT_EQ(Find("Day1")->FindDescendant("R0/Icon")->Get<Image>()->GetSprite().Name(), "icon/cash");
    EXPECT_EQ(Find("Day3")->FindDescendant("R0/Icon")->Get<Image>()->GetSprite().Name(), "icon/cash");
    const double coins = Coins();
    const double cash = zelto::UserCurrency::Get("Cash")->Value();
    Find("Day1")->Get<Button>()->Click();
    Find("Day1")->Get<Button>()->Click();
    EXPECT_EQ(zelto::UserCurrency::Get("Cash")->Value(), cash + 2500);
    EXPECT_EQ(Coins(), coins);
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);
    // The triple mode's first day still waits for its own claim; the pair's second waits for the next login day.
    EXPECT_TRUE(zelto::UserQuest::Ins()->HaveReward(kDailyLoginGroupId));
    EXPECT_FALSE(zelto::UserQuest::Ins()->HaveReward(Ziriz2::kDailyLoginGroupId));
    NextDay();
    EXPECT_TRUE(zelto::UserQuest::Ins()->HaveReward(Ziriz2::kDailyLoginGroupId));
}

// A chest's slot reads a reward's amount as a plain number, and a stat reward by its name.
TEST(TileMatchDailyLogin, AChestSlotReadsAnAmountOrAStatRewardsName) {
    const Ref<Node> slot = Build(R"({Match3.UIChestRewardSlot: {icon: "@Icon", amountText: "@Amount"},
                                     children: [{name: Icon, Image: {}}, {name: Amount, Label: {}}]})");
    const Ref<UIChestRewardSlot> reward = slot->Get<UIChestRewardSlot>();
    const Ref<Label> text = slot->FindChild("Amount")->Get<Label>();
    StatReward stat;
    stat.displayName = "Infinite lives";
    stat.value = 30;
    reward->SetData(RewardObject(stat));
    EXPECT_EQ(text->Text(), "Infinite lives");
    reward->SetData("Coin", 300);
    EXPECT_EQ(text->Text(), "300");
}

// The daily-login chest only shows a day's bundle, whose claim pays it; collecting it closes every popup.
TEST(TileMatchDailyLogin, ADayShownAsAChestCreditsNothingAndItsCollectClosesEverything) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    LogIn();
    const auto seventh = zelto::UserQuest::Ins()->Find(3307);
    ASSERT_TRUE(seventh);
    DailyLoginPopup::Show();
    RunSeconds(1);
    const double before = Coins();
    const Ref<ChestPopup> chest = ChestPopup::Show(*seventh);
    RunSeconds(5);
    for (const char* slot : {"Reward0", "Reward1", "Reward2"}) EXPECT_TRUE(World::FindNode(slot)) << slot;
    EXPECT_EQ(World::FindNode("Reward0")->FindChild("Amount")->Get<Label>()->Text(), "300");
    EXPECT_EQ(Coins(), before);
    chest->CollectReward();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);
    EXPECT_EQ(Coins(), before);
}

} // namespace
} // namespace Match3
