// The triple mode's chests, piggy bank and daily-puzzle milestones: what a chest or a bought safe pays and what paid
// for it are on disk together the moment it happens, and the chest popup lays out what was credited.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/fortune/FortuneChestPopup.h"
#include "games/tilematch/luckybox/LuckyBoxPopup.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/piggy/PiggyCollectPopup.h"
#include "games/tilematch/piggy/PiggyManager.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/rewards/RewardDisplay.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

int PendingBoosters() {
    return static_cast<int>(UserProperty::UserHint() + UserProperty::UserThrowOut() + UserProperty::UserFreezy() +
                            UserProperty::UserShuffle());
}

TEST(TileMatchChest, AKillRightAfterOpeningKeepsTheChestAndItsRewardsOnce) {
    EarlierRun([] {
        Match3SaveData::Ins()->star = 240;
        Match3SaveData::Ins()->Save();
        ChestPopup::Open(ChestRewardType::STAR, 0, 0, [] {
            Match3SaveData::Ins()->star = 0;
            Match3SaveData::Ins()->Save();
        });
        // Killed here, before a frame has run.
    });
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    EXPECT_EQ(Match3SaveData::Ins()->star, 0);
    EXPECT_EQ(UserProperty::UserCoin(), config.starChestCoin);
    EXPECT_EQ(PendingBoosters(), config.starChestBossterAmount);
}

TEST(TileMatchChest, TheRewardsComeOutAndTheButtonAfterThem) {
    ChestRewards rewards;
    rewards["Coin"] = 300;
    rewards["Hint"] = 3;
    ChestPopup::Show(ChestRewardType::DAILYPUZZLE, rewards, 7);
    RunSeconds(1);
    EXPECT_FALSE(World::FindNode("Reward0"));
    EXPECT_EQ(World::FindNode("Title")->Get<Label>()->Text(), "Daily puzzle chest");
    RunSeconds(3.5f);
    ASSERT_TRUE(World::FindNode("Reward1"));
    EXPECT_EQ(World::FindNode("Reward0")->FindChild("Amount")->Get<Label>()->Text(), "300");
    EXPECT_EQ(World::FindNode("Reward1")->FindChild("Amount")->Get<Label>()->Text(), "3");
    EXPECT_FALSE(World::FindNode("Reward2"));
    // Showing credits nothing: the opener did.
    EXPECT_EQ(UserProperty::UserCoin(), 0);
    Popups::HideAll();
    RunSeconds(1);

    // Each reward comes out at the chest and flies to its own place in order; the third comes out behind the others.
    rewards["Freeze"] = 2;
    ChestPopup::Show(ChestRewardType::DAILYPUZZLE, rewards, 7);
    RunSeconds(2.7f + 0.3f + 0.4f + 0.05f);
    const Ref<Node> third = World::FindNode("Reward2");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Parent()->Name(), "Out");
    EXPECT_EQ(third->SiblingIndex(), 0);
    RunSeconds(1);
    for (const char* name : {"Reward0", "Reward1", "Reward2"}) {
        const Ref<Node> reward = World::FindNode(name);
        const Ref<Node> place = World::FindNode(std::string("Place") + name[6]);
        EXPECT_EQ(reward->Parent()->Name(), "Rewards") << name;
        EXPECT_NEAR(reward->Position().x, place->Position().x, 0.5f) << name;
        EXPECT_NEAR(reward->Position().y, place->Position().y, 0.5f) << name;
    }
    EXPECT_LT(World::FindNode("Reward0")->Position().x, World::FindNode("Reward2")->Position().x);
    EXPECT_FALSE(World::FindNode("Place3", Search::IncludeInactive)->IsActiveSelf());
}

TEST(TileMatchChest, EachKindOpensWithItsOwnLookAndTheOpenersSequenceWaitsForIt) {
    const std::tuple<ChestRewardType, int, const char*> cases[] = {
        {ChestRewardType::STAR, 0, "StarChest"},           {ChestRewardType::STARDAIlY, 0, "StarDaily"},
        {ChestRewardType::LEVEL, 0, "LevelChest"},         {ChestRewardType::LEADERBOARD, 0, "RoomChest"},
        {ChestRewardType::DAILYPUZZLE, 3, "dailyChest1"},  {ChestRewardType::DAILYPUZZLE, 7, "dailyChest2"},
        {ChestRewardType::DAILYPUZZLE, 25, "dailyChest3"}, {ChestRewardType::DAILYLOGIN, 0, "DailyLoginChest"},
    };
    for (const auto& [type, day, trigger] : cases) {
        const Ref<ChestPopup> chest = ChestPopup::Show(type, {}, day);
        RunSeconds(0.2f);
        EXPECT_EQ(chest->GetNode().GetInChildren<Animator>()->CurrentState(), trigger) << trigger;
        Popups::HideAll();
        RunSeconds(1);
    }

    float moved = 0;
    const Tween sequence = Tween::Float(App, 0, 100, 100, [&moved](float x) { moved = x; }).Scaled();
    RunSeconds(1);
    const Ref<ChestPopup> popup = ChestPopup::Show(ChestRewardType::LEADERBOARD, {}, 0, sequence);
    const float held = moved;
    RunSeconds(3);
    EXPECT_EQ(moved, held);
    popup->Hide();
    RunSeconds(2);
    EXPECT_GT(moved, held);
}

TEST(TileMatchChest, EachRewardBobsOverItsTurningLight) {
    ChestRewards rewards;
    rewards["Coin"] = 50;
    ChestPopup::Show(ChestRewardType::LEADERBOARD, rewards, 0);
    RunSeconds(3.5f);
    const Ref<Node> slot = World::FindNode("Reward0");
    ASSERT_TRUE(slot);
    const Ref<Node> icon = slot->FindChild("Icon");
    const Ref<Node> light = slot->FindChild("Light");
    std::vector<float> heights;
    std::vector<float> turns;
    for (int step = 0; step < 4; ++step) {
        heights.push_back(icon->AnchoredPosition().y);
        turns.push_back(light->LocalEulerAngles().z);
        RunSeconds(0.5f);
    }
    // Up by 40 and back over a second each way, the light turning all the while.
    EXPECT_GT(*std::ranges::max_element(heights) - *std::ranges::min_element(heights), 10);
    EXPECT_LE(*std::ranges::max_element(heights) - *std::ranges::min_element(heights), 40.5f);
    EXPECT_NE(turns[0], turns[1]);
}

TEST(TileMatchChest, DrawsByType) {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const std::tuple<ChestRewardType, int, int, int> cases[] = {
        // type, coin given, coins in the chest, booster draws
        {ChestRewardType::STAR, 5, config.starChestCoin, config.starChestBossterAmount},
        {ChestRewardType::STARDAIlY, 5, config.starChestCoin, config.starChestBossterAmount},
        {ChestRewardType::LEVEL, 5, config.levelChestCoin, config.levelChestBossterAmount},
        {ChestRewardType::LEADERBOARD, 70, 70, 0},
        {ChestRewardType::DAILYPUZZLE, 300, 300, 0},
        {ChestRewardType::ROOM, 0, 20, 0},
    };
    for (const auto& [type, coin, coins, draws] : cases) {
        const ChestRewards drawn = ChestPopup::Draw(type, coin);
        EXPECT_EQ(drawn.GetOr("Coin"), coins) << ChestPopup::TypeName(type);
        int boosters = 0;
        for (const auto& [name, amount] : drawn) {
            if (name == "Coin") continue;
            EXPECT_TRUE(name == "Hint" || name == "ThrowOut" || name == "Freeze" || name == "Shuffle") << name;
            boosters += amount;
        }
        EXPECT_EQ(boosters, draws) << ChestPopup::TypeName(type);
    }
    LogCapture log;
    EXPECT_EQ(ChestPopup::Draw(ChestRewardType::FORTUNE, 9).size(), 0u);
    EXPECT_EQ(log.Count("Not call fortune chest here!"), 1);
}

} // namespace
} // namespace Match3

namespace Match3::Feature::Piggy {
namespace {

TEST(TileMatchPiggy, BuyingTheSafePaysItsCoinsAndMovesTheBankOnInOneSave) {
    EarlierRun([] {
        Match3SaveData::Ins()->PiggyValue = 350;
        Match3SaveData::Ins()->Save();
        // Another game's product is not the bank's.
        EXPECT_FALSE(PiggyManager::OnPurchase("com.zeltos.tarnowvale.16_10m"));
        EXPECT_FALSE(PiggyManager::OnPurchase(""));
        EXPECT_TRUE(PiggyManager::OnPurchase("com.zeltos.tarnowvale.piggy_1"));
        // Killed here.
    });
    EXPECT_EQ(Coin::Value(), 350);
    EXPECT_EQ(PiggyManager::GetPiggyConfig()->id, 2);
    EXPECT_FLOAT_EQ(Match3SaveData::Ins()->PiggyValue, 400);
    EXPECT_EQ(Match3SaveData::Ins()->piggyIDBoughts, std::vector<int>{1});
}

TEST(TileMatchPiggy, ANewBankWaitsADayAndMovesOnOnce) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    PiggyManager::CheckPiggyTime();
    EXPECT_EQ(PiggyManager::GetPiggyConfig()->id, 1);
    Calendar::SetUtcNow({2026, 12, 31, 1});
    PiggyManager::CheckPiggyTime();
    PiggyManager::CheckPiggyTime();
    EXPECT_EQ(PiggyManager::GetPiggyConfig()->id, 2);
    EXPECT_GT(Match3SaveData::Ins()->piggyTime.DiffSeconds(), 0);
}

TEST(TileMatchPiggy, ADeadlineWhoseMoveFailsIsMovedAgainWithoutAnotherLevel) {
    ASSERT_TRUE(zelto::GlobalConfig::Ins()->ChooseProfile("services"));
    zelto::GlobalConfig::Ins()->SelectProfile();
    zelto::CloudHooks::pushDeadline = [](std::string, int, zelto::PeriodConfig) { return CompletedTask(86400.0); };
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // The server's answers: none the first time, then the next day.
    std::vector<double> answers{0, 86400};
    int asked = 0;
    zelto::CloudHooks::pushDeadline = [&](std::string, int, zelto::PeriodConfig) {
        return CompletedTask(answers[std::min<size_t>(asked++, answers.size() - 1)]);
    };
    save->piggyTime = zelto::SynchronizableTime(KeyTimeDefine::kPiggy);
    PiggyManager::CheckPiggyTime();
    EXPECT_EQ(PiggyManager::GetPiggyConfig()->id, 2);
    EXPECT_LE(Match3SaveData::Ins()->piggyTime.DiffSeconds(), 0);
    PiggyManager::CheckPiggyTime();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(PiggyManager::GetPiggyConfig()->id, 2) << "one level for one deadline";
    EXPECT_GT(Match3SaveData::Ins()->piggyTime.DiffSeconds(), 0);
    PiggyManager::CheckPiggyTime();
    EXPECT_EQ(asked, 2);
}

// The collection adds its coins at once, up to the cap, and shows them fly: into the safe in the counting colour, or
// bouncing off a full bank in red. The caller's tween waits while it shows, and the popup closes itself.
TEST(TileMatchPiggy, ACollectionFillsTheBankUpToItsCapWhileTheCoinsFly) {
    const Color counting{0x6B / 255.0f, 0x34 / 255.0f, 0x2B / 255.0f, 1};
    const Color full{1, 0, 0, 1};
    struct Case {
        float start;
        int reward;
        float after;
        Color colour;
    };
    // The first level runs from 100 to 500.
    const Case cases[] = {{100, 120, 220, counting}, {480, 50, 500, full}, {500, 50, 500, full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Match3SaveData::Ins()->PiggyValue = c.start;
        Match3SaveData::Ins()->Save();
        float waited = 0;
        const Tween caller = Tween::Float(App, 0, 1, 4, [&](float t) { waited = t; });
        const Ref<PiggyCollectPopup> popup = PiggyCollectPopup::Show(c.reward, caller);
        EXPECT_EQ(PiggyCollectPopup::Show(c.reward, caller), popup) << "the open one";
        RunSeconds(1.2f);
        // In the bank and saved before the coins land.
        EXPECT_FLOAT_EQ(Match3SaveData::Ins()->PiggyValue, c.after);
        EXPECT_FLOAT_EQ(zelto::LocalData::Stored<Match3SaveData>()["PiggyValue"].AsFloat(), c.after);
        RunSeconds(2);
        const Ref<Node> value = popup->GetNode().FindDescendant("Value");
        ASSERT_TRUE(value);
        EXPECT_EQ(value->Get<Label>()->Text(), std::to_string(static_cast<int>(c.after)));
        const Color shown = value->Get<Label>()->GetColor();
        EXPECT_NEAR(shown.r, c.colour.r, 0.01f);
        EXPECT_NEAR(shown.g, c.colour.g, 0.01f);
        EXPECT_EQ(waited, 0) << "the caller's tween waits";
        RunSeconds(4);
        EXPECT_FALSE(World::Find<PiggyCollectPopup>()) << "it closes after its show";
        RunSeconds(0.5f);
        EXPECT_GT(waited, 0) << "and the caller's tween goes on";
        caller.Kill();
    }
    // Dismissed, the next show is a new popup.
    const Ref<PiggyCollectPopup> first = PiggyCollectPopup::Show(10);
    RunSeconds(1);
    PiggyCollectPopup::Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(World::Find<PiggyCollectPopup>());
    EXPECT_NE(PiggyCollectPopup::Show(10), first);
    RunSeconds(8);
}

// A won level's coins drop into the bank, from the level that puts the bank on the home on, while it has room.
TEST(TileMatchPiggy, AWonLevelDropsItsCoinsIntoTheBankFromItsUnlockWhileItHasRoom) {
    const int unlock = RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::Piggy);
    const int coins = RemoteConfigManager::GetInt("win_normal_gold", Match3GameConfig::Ins()->winCoinAmount);
    ASSERT_GT(coins, 0);
    struct Case {
        int reached;
        float start;
        float after;
    };
    // The first level runs from 100 to 500; the win counts the level it reaches before the bank looks.
    const Case cases[] = {
        {unlock - 1, 100, 100}, {unlock, 100, 100.0f + static_cast<float>(coins)}, {unlock + 3, 500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        UserProperty::ProgressLevel.Set(c.reached - 1);
        Match3SaveData::Ins()->PiggyValue = c.start;
        Match3SaveData::Ins()->Save();
        LevelCompletePopup::Show(c.reached + 1, 3, true, false);
        RunSeconds(1.2f);
        EXPECT_EQ(static_cast<bool>(World::Find<PiggyCollectPopup>()), c.after != c.start);
        EXPECT_FLOAT_EQ(Match3SaveData::Ins()->PiggyValue, c.after);
        EXPECT_FLOAT_EQ(zelto::LocalData::Stored<Match3SaveData>()["PiggyValue"].AsFloat(), c.after);
        RunSeconds(8);
        EXPECT_FALSE(World::Find<PiggyCollectPopup>()) << "it closes after its show";
        Popups::HideAll();
        RunSeconds(1);
    }
    // A win that also tops the fortune path opens its chest once the coins have landed, not over them.
    UserProperty::ProgressLevel.Set(unlock);
    Match3SaveData::Ins()->PiggyValue = 100;
    Match3SaveData::Ins()->maxFortuneStreak = 3;
    Match3SaveData::Ins()->curFortuneStreak = 2;
    Match3SaveData::Ins()->Save();
    LevelCompletePopup::Show(unlock + 1, 3, true, false);
    RunSeconds(3);
    EXPECT_TRUE(World::Find<PiggyCollectPopup>());
    EXPECT_FALSE(World::Find<FortunePath::FortuneChestPopup>());
    RunSeconds(6);
    EXPECT_FALSE(World::Find<PiggyCollectPopup>());
    EXPECT_TRUE(World::Find<FortunePath::FortuneChestPopup>());
    Popups::HideAll();
    RunSeconds(1);
}

} // namespace
} // namespace Match3::Feature::Piggy

namespace Match3::Feature::DailyPuzzle {
namespace {

TEST(TileMatchDailyPuzzle, EachMilestoneChestOpensOnceHoweverQuickTheTaps) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    for (const int day : {2, 9, 17}) save->DPCompleteDay({2026, 12, day}, day);
    const Ref<DailyPuzzlePopup> calendar = DailyPuzzlePopup::Show();
    RunSeconds(1);
    calendar->ClaimReward(3);
    calendar->ClaimReward(3);
    // Seven days are not done yet.
    calendar->ClaimReward(7);
    EXPECT_EQ(UserProperty::UserCoin(), Match3GameConfig::Ins()->dailyPuzzleWins3Coins);
    EXPECT_TRUE(save->DPIsReceiveReward({2026, 12, 1}, 3));
    EXPECT_FALSE(save->DPIsReceiveReward({2026, 12, 1}, 7));

    // A month before the calendar's first pays nothing, whatever its record says.
    for (const int day : {1, 2, 3}) save->DPCompleteDay({2022, 1, day}, day);
    for (int month = 0; month < 60; ++month) calendar->PrevMonth();
    calendar->ClaimReward(3);
    EXPECT_FALSE(save->DPIsReceiveReward({2022, 1, 1}, 3));
    EXPECT_EQ(UserProperty::UserCoin(), Match3GameConfig::Ins()->dailyPuzzleWins3Coins);
}

TEST(TileMatchDailyPuzzle, AWinMarksItsDayAndPaysOnce) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    DailyPuzzleDefine::day = {2026, 12, 4};
    EarlierRun([] { DailyPuzzleDefine::RecordWin(); });
    EXPECT_TRUE(Match3SaveData::Ins()->DPIsCompletedDay({2026, 12, 1}, 4));
    EXPECT_EQ(UserProperty::UserCoin(), Match3GameConfig::Ins()->dailyPuzzleWinCoins);
}

} // namespace
} // namespace Match3::Feature::DailyPuzzle

namespace Match3::Feature::FLuckyBox {
namespace {

int LitBoxes() {
    int lit = 0;
    for (const Ref<UILuckyBoxExt>& box : World::FindAll<UILuckyBoxExt>()) {
        const Ref<Node> glow = box->GetNode().FindDescendant("Received");
        lit += glow && glow->IsActive();
    }
    return lit;
}

// Only the prize the player took is lit among the revealed ones, and the home's button turns from its mark to the wait.
TEST(TileMatchLuckyBox, OnlyTheTakenPrizeIsLitAndTheButtonWaitsOnceTheBoardIsRevealed) {
    zelto::UserGatcha::Ins()->UpdateNewDayLogin();
    ASSERT_TRUE(zelto::UserGatcha::Ins()->LuckyBoxes());
    const Ref<Node> row = Build(R"(
name: Lucky
Match3.Feature.FLuckyBox.UILuckyBoxButton: {canClaimNode: "@Dot", timeNode: "@Wait"}
children: [{name: Dot, active: false}, {name: Wait, active: false}]
)");
    const Ref<Node> dot = row->FindChild("Dot");
    const Ref<Node> wait = row->FindChild("Wait");
    EXPECT_TRUE(dot->IsActiveSelf());
    EXPECT_FALSE(wait->IsActiveSelf());

    LuckyBoxPopup::Show();
    RunSeconds(1);
    const Ref<Node> first = World::FindNode("Box0");
    ASSERT_TRUE(first);
    first->Get<Button>()->onClick();
    RunSeconds(1);
    World::Find<LuckyBoxPopup>()->OnNoMore();
    RunSeconds(5);
    EXPECT_FALSE(World::Find<LuckyBoxPopup>()) << "it closes after the reveal";
    EXPECT_FALSE(dot->IsActiveSelf());
    EXPECT_TRUE(wait->IsActiveSelf());

    LuckyBoxPopup::Show();
    RunSeconds(1);
    EXPECT_EQ(LitBoxes(), 1);
    // A new day's reset of the taken prizes puts the light out.
    Match3SaveData::Ins()->luckyBoxRewardedLs.clear();
    for (const Ref<UILuckyBoxExt>& box : World::FindAll<UILuckyBoxExt>()) box->UpdateBoxOpened();
    RunSeconds(1);
    EXPECT_EQ(LitBoxes(), 0);
}

// After the free pick the choice grows in over half a second and its "no more" a second later; declining shrinks the
// choice away as the boxes open.
TEST(TileMatchLuckyBox, TheChoiceGrowsInAndItsNoMoreComesASecondLater) {
    zelto::UserGatcha::Ins()->UpdateNewDayLogin();
    LuckyBoxPopup::Show();
    RunSeconds(1);
    const Ref<Node> choice = World::Find<LuckyBoxPopup>()->GetNode().FindDescendant("Choice");
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->IsActiveSelf());
    World::FindNode("Box0")->Get<Button>()->onClick();
    RunSeconds(0.25f);
    EXPECT_TRUE(choice->IsActiveSelf());
    EXPECT_GT(choice->LocalScale().x, 0.05f);
    EXPECT_LT(choice->LocalScale().x, 0.95f);
    const Ref<Node> noMore = choice->FindChild("noMoreButton");
    EXPECT_FALSE(noMore->IsActive() && noMore->LocalScale().x > 0.05f) << "not before its second";
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(choice->LocalScale().x, 1);
    EXPECT_TRUE(noMore->IsActive());
    EXPECT_FLOAT_EQ(noMore->LocalScale().x, 1);
    const auto shownOpen = [] {
        int open = 0;
        for (int i = 0; i < 9; ++i) {
            const Ref<Node> box = World::FindNode("Box" + std::to_string(i));
            if (box && box->FindChild("Opened") && box->FindChild("Opened")->IsActiveSelf()) ++open;
        }
        return open;
    };
    const Ref<Node> back = World::Find<LuckyBoxPopup>()->GetNode().FindDescendant("Close");
    const Ref<Node> countdown = World::Find<LuckyBoxPopup>()->GetNode().FindDescendant("Tomorrow");
    EXPECT_FALSE(back->IsActive()) << "no way back once the box is picked";
    World::Find<LuckyBoxPopup>()->OnNoMore();
    RunSeconds(0.25f);
    EXPECT_LT(choice->LocalScale().x, 0.95f);
    EXPECT_EQ(shownOpen(), 1) << "the boxes wait for the choice to shrink away";
    RunSeconds(0.5f);
    EXPECT_FALSE(choice->IsActiveSelf());
    // The reveal, then two seconds on the opened board with neither the countdown nor the way back, then the popup
    // goes.
    RunSeconds(1.5f);
    EXPECT_GT(shownOpen(), 1);
    EXPECT_FALSE(countdown->IsActive());
    EXPECT_FALSE(back->IsActive());
    RunSeconds(1.5f);
    EXPECT_FALSE(World::Find<LuckyBoxPopup>());
}

// The ad's pick waits for the choice to shrink away: until then the boxes stay shut and the hint away.
TEST(TileMatchLuckyBox, ThePaidPickOpensOnceTheChoiceHasShrunkAway) {
    zelto::UserGatcha::Ins()->UpdateNewDayLogin();
    LuckyBoxPopup::Show();
    RunSeconds(1);
    World::FindNode("Box0")->Get<Button>()->onClick();
    RunSeconds(2);
    const Ref<LuckyBoxPopup> popup = World::Find<LuckyBoxPopup>();
    const Ref<Node> choice = popup->GetNode().FindDescendant("Choice");
    const Ref<Node> info = popup->GetNode().FindDescendant("Info");
    const Ref<Button> second = World::FindNode("Box4")->Get<Button>();
    ASSERT_TRUE(choice && info && second);
    popup->OnAdsRewarded();
    RunSeconds(0.25f);
    EXPECT_TRUE(choice->IsActiveSelf());
    EXPECT_LT(choice->LocalScale().x, 0.95f);
    EXPECT_FALSE(second->Interactable()) << "no pick while the choice shrinks";
    EXPECT_FALSE(info->IsActive());
    RunSeconds(0.5f);
    EXPECT_FALSE(choice->IsActiveSelf());
    EXPECT_TRUE(second->Interactable());
    EXPECT_TRUE(info->IsActive());
    second->onClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Match3SaveData::Ins()->luckyBoxRewardedLs.size(), 2u) << "the paid pick is granted";
}

// The pair's popup plays the same board and keeps what it gave in the pair's record.
TEST(TileMatchLuckyBox, ThePairsPickIsKeptInThePairsRecord) {
    zelto::UserGatcha::Ins()->UpdateNewDayLogin();
    Ziriz2::Feature::FLuckyBox::LuckyBoxPopup::Show();
    RunSeconds(1);
    World::FindNode("Box0")->Get<Button>()->onClick();
    RunSeconds(1);
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->luckyBoxRewardedLs.size(), 1u);
    EXPECT_TRUE(Match3SaveData::Ins()->luckyBoxRewardedLs.empty());
    EXPECT_TRUE(zelto::UserGatcha::Ins()->LuckyBoxes()->Boxes()[0]->Opened());
    // The prize shows in the pair's own reward widget.
    const Ref<Node> prize = World::FindNode("Box0")->FindDescendant("Prize");
    ASSERT_TRUE(prize);
    int shown = 0;
    for (Node* reward : prize->Children()) {
        EXPECT_FALSE(reward->Get<Match3::UIRewardExt>());
        if (reward->IsActive() && reward->Get<Ziriz2::UIRewardExt>()) ++shown;
    }
    EXPECT_GE(shown, 1);
}

} // namespace
} // namespace Match3::Feature::FLuckyBox
