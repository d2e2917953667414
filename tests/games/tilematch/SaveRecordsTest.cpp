// The matching modes' save records: a new record, pool repair at load, the first login of a day with its weekly cut,
// and the daily puzzle's calendar.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/widgets/CurrencyAdsReward.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

TEST(TileMatchSaveRecord, ANewRecordHoldsTwoSoundPoolsAndABadOneIsDrawnAgainAtLoad) {
    const int tiles = static_cast<int>(Match3GameConfig::Ins()->tileConfigs.size());
    ASSERT_GT(tiles, 3);
    EarlierRun([] {
        const Ref<Match3SaveData> save = Match3SaveData::Ins();
        EXPECT_EQ(save->nextLevelChest, Match3GameConfig::Ins()->levelChestStamp);
        // The pair's first level chest opens at its own configured stamp too.
        EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->nextLevelChest, Ziriz2::MatchGameConfig::Ins()->levelChestStamp);
        // An id past the tiles and a short pool, as a damaged or older save would hold them.
        save->poolObjectReferenceInDex.back() = 999;
        save->poolObjectReferenceDPInDex.pop_back();
        save->EnterGame();
    });
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    EXPECT_TRUE(save->inGameOnExit);
    EXPECT_TRUE(tilematch::shell::IsSoundPool(save->poolObjectReferenceInDex, tiles));
    EXPECT_TRUE(tilematch::shell::IsSoundPool(save->poolObjectReferenceDPInDex, tiles));
}

TEST(TileMatchSaveRecord, TheFirstLoginOfAWeekCutsTheLevel) {
    Calendar::SetUtcNow({2026, 12, 23, 12});
    EarlierRun([] {
        EXPECT_EQ(Match3SaveData::Ins()->CheckFirstLoginInDay(), 0);
        UserProperty::Match3Level.Set(Match3GameConfig::Ins()->levelReset + 30);
        Build("Match3.CheckNewDate: {}");
        Loop::Quit();
    });
    EXPECT_EQ(UserProperty::Match3Level(), Match3GameConfig::Ins()->levelReset + 30);
    Calendar::SetUtcNow({2026, 12, 28, 12});
    Build("Match3.CheckNewDate: {}");
    EXPECT_EQ(UserProperty::Match3Level(), Match3GameConfig::Ins()->levelReset);
    EXPECT_EQ(Match3SaveData::Ins()->CheckFirstLoginInDay(), 0);
}

TEST(TileMatchSaveRecord, DailyPuzzleDaysCountOnceAndStarsStopAtTheThreshold) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    save->DPCompleteDay({2025, 3, 14}, 14);
    save->DPCompleteDay({2025, 3, 14}, 14);
    save->DPReceiveReward({2025, 3, 1}, 3);
    EXPECT_EQ(save->DPGetDaysCompleted({2025, 3, 1}), 1);
    EXPECT_TRUE(save->DPIsCompletedDay({2025, 3, 30}, 14));
    EXPECT_FALSE(save->DPIsCompletedDay({2025, 4, 14}, 14));
    EXPECT_TRUE(save->DPIsReceiveReward({2025, 3, 2}, 3));
    save->star = 9;
    save->AddStar(3, 10);
    EXPECT_EQ(save->star, 10);
}

TEST(TileMatchSaveRecord, ProtectionGrantsAddUpInOneDeadlineAndAreSpentOnce) {
    EarlierRun([] {
        Build("Match3.SetInfinityLive: {}");
        RunFrames(1);
        Match3SaveData::Ins()->healthProtect = {1, 0, 0, 1};
        SetInfinityLive::onSetInfinityLive();
        RunFrames(2);
    });
    EXPECT_NEAR(SetInfinityLive::GetRemainTime(), 900 + 28800, 2);
    EXPECT_EQ(Match3SaveData::Ins()->healthProtect, (tilematch::shell::ProtectionGrants{0, 0, 0, 0}));

    Build("Match3.SetInfinityLive: {}");
    RunFrames(1);
    Match3SaveData::Ins()->healthProtect = {0, 2, 0, 0};
    SetInfinityLive::onSetInfinityLive();
    RunFrames(2);
    EXPECT_NEAR(SetInfinityLive::GetRemainTime(), 900 + 28800 + 1800, 3);
    EXPECT_EQ(Match3SaveData::Ins()->healthProtect, (tilematch::shell::ProtectionGrants{0, 1, 0, 0}));
}

// Each mode's protection answers its own raise.
TEST(TileMatchSaveRecord, EachModesProtectionAnswersItsOwnRaise) {
    Build("Match3.SetInfinityLive: {}");
    Build("Ziriz2.SetInfinityLive: {}");
    RunFrames(1);
    Ziriz2::MatchSaveData::Ins()->healthProtect = {1, 0, 0, 0};
    Match3SaveData::Ins()->healthProtect = {0, 0, 1, 0};
    Ziriz2::SetInfinityLive::onSetInfinityLive();
    RunFrames(2);
    EXPECT_NEAR(Ziriz2::SetInfinityLive::GetRemainTime(), 900, 2);
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->healthProtect, (tilematch::shell::ProtectionGrants{0, 0, 0, 0}));
    EXPECT_EQ(SetInfinityLive::GetRemainTime(), 0);
    EXPECT_EQ(Match3SaveData::Ins()->healthProtect, (tilematch::shell::ProtectionGrants{0, 0, 1, 0}));
}

// The helpers move a deadline under the mode's own server key and keep the record: the triple mode's key is "kTime"
// and the id, the pair mode's the player's id.
TEST(TileMatchSaveRecord, TheTimerHelpersKeepTheirModesKeys) {
    const Ref<Match3SaveData> triple = Match3SaveData::Ins();
    const Ref<Ziriz2::MatchSaveData> pair = Ziriz2::MatchSaveData::Ins();
    std::vector<std::string> keys;
    ASSERT_TRUE(zelto::GlobalConfig::Ins()->ChooseProfile("services"));
    zelto::GlobalConfig::Ins()->SelectProfile();
    zelto::CloudHooks::pushDeadline = [&keys](std::string key, int, zelto::PeriodConfig period) {
        keys.push_back(key);
        return CompletedTask(double(period.duration) * 86400);
    };
    Finish(GrowTimeHandler::UpdateTimeByDay(triple->piggyTime, 16, 2));
    pair->dirty = false;
    Finish(Ziriz2::GrowTimeHelper::UpdateTimeByDay(pair->luckyBoxTime, 1));
    EXPECT_EQ(keys, (std::vector<std::string>{"kTime16", UserProperty::UserId()}));
    EXPECT_GT(triple->piggyTime.DiffSeconds(), 86400);
    EXPECT_TRUE(pair->dirty);
}

// A player from before the progress level was kept gets the one below the mode's level when the record loads.
TEST(TileMatchSaveRecord, AMissingProgressLevelIsTakenFromTheLevel) {
    UserProperty::ProgressLevel.Set(0);
    UserProperty::Match3Level.Set(12);
    Match3SaveData::Ins();
    EXPECT_EQ(UserProperty::ProgressLevel(), 11);
    UserProperty::Match3Level.Set(20);
    Ziriz2::MatchSaveData::Ins();
    EXPECT_EQ(UserProperty::ProgressLevel(), 11);
}

TEST(TileMatchSaveRecord, PendingCoinsAndBoostersArePaidOnceAcrossAKill) {
    EarlierRun([] {
        Build("Match3.UserDataUpdateHandler: {}");
        UserProperty::UserCoin.Set(3);
        UserProperty::UserHint.Set(2);
        zelto::UserData::Ins()->Save();
        tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)->UpdateUserData(false, 0);
        RunFrames(2);
    });
    EXPECT_EQ(Coin::Value(), 3);
    EXPECT_EQ(Hint::Value(), 2);
    EXPECT_EQ(UserProperty::UserCoin(), 0);
    EXPECT_EQ(UserProperty::UserHint(), 0);

    // The pair mode pays its coins as Cash, 50 to a coin.
    Build("Ziriz2.UserDataUpdateHandler: {}");
    UserProperty::UserCoin.Set(2);
    tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell)->UpdateUserData(false, 0);
    RunFrames(2);
    EXPECT_EQ(Cash::Value(), 100);
    EXPECT_EQ(Coin::Value(), 3);
}

// Each mode's shell credits the pending stats when the next level is entered, as the mode's updater does.
TEST(TileMatchSaveRecord, EachModesShellCreditsThePendingStatsOnTheNextLevel) {
    Build("Match3.UserDataUpdateHandler: {}");
    Build("Ziriz2.UserDataUpdateHandler: {}");
    const Ref<Node> triple = Build("Match3.ShellLink: {}");
    UserProperty::UserHint.Set(2);
    Match3::ShellServices::Ins().UpdateUserData(false, 0);
    RunFrames(2);
    EXPECT_EQ(Hint::Value(), 2);
    EXPECT_EQ(UserProperty::UserHint(), 0);
    triple->Destroy();
    RunFrames(1);
    Build("Ziriz2.ShellLink: {}");
    UserProperty::UserCoin.Set(2);
    Match3::ShellServices::Ins().UpdateUserData(false, 0);
    RunFrames(2);
    EXPECT_EQ(Cash::Value(), 100);
    EXPECT_EQ(UserProperty::UserCoin(), 0);
}

// An animated update waits its start, then pays one kind after the other with the mode configuration's collect delay
// after each; the triple mode keeps touches off meanwhile. Only an animated one tells its end.
TEST(TileMatchSaveRecord, TheBarPaysEachKindInTurnAndTellsTheEndOfAnAnimatedUpdate) {
    const float d = Ziriz2::MatchGameConfig::Ins()->collectDelay;
    ASSERT_GT(d, 0.2f);
    Build("Ziriz2.UserDataUpdateHandler: {}");
    tilematch::shell::UserDataUpdater& pair = *tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell);
    int ended = 0;
    pair.onAnimDone.Add(App, [&ended] { ++ended; });
    UserProperty::UserCoin.Set(12);
    UserProperty::UserHint.Set(1);
    pair.UpdateUserData(true, 0.3f);
    RunSeconds(0.25f);
    EXPECT_EQ(Cash::Value(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Cash::Value(), 600);
    EXPECT_EQ(UserProperty::UserCoin(), 0);
    EXPECT_EQ(Hint::Value(), 0);
    RunSeconds(d);
    EXPECT_EQ(Hint::Value(), 1);
    EXPECT_EQ(ended, 0);
    RunSeconds(d);
    EXPECT_EQ(ended, 1);

    const Ref<Node> mask = Build("{Match3.MaskRaycastHandler: {maskRaycastImg: '@Mask'}, children: [{name: Mask}]}");
    Build("Match3.UserDataUpdateHandler: {}");
    tilematch::shell::UserDataUpdater& triple = *tilematch::shell::UpdaterOf(tilematch::kMatch3Shell);
    triple.onAnimDone.Add(App, [&ended] { ++ended; });
    UserProperty::UserHint.Set(2);
    UserProperty::UserShuffle.Set(1);
    triple.UpdateUserData(true, 0);
    RunFrames(2);
    EXPECT_TRUE(mask->FindChild("Mask")->IsActiveSelf());
    EXPECT_EQ(Hint::Value(), 3);
    EXPECT_EQ(Shuffle::Value(), 1);
    EXPECT_EQ(UserProperty::UserShuffle(), 0);
    RunSeconds(d + 0.1f);
    EXPECT_FALSE(mask->FindChild("Mask")->IsActiveSelf());
    EXPECT_EQ(ended, 2);
    // A quiet one: no mask, no pauses, no end told.
    UserProperty::UserHint.Set(1);
    triple.UpdateUserData(false, 0);
    RunFrames(2);
    EXPECT_FALSE(mask->FindChild("Mask")->IsActiveSelf());
    EXPECT_EQ(Hint::Value(), 4);
    RunSeconds(1);
    EXPECT_EQ(ended, 2);
}

TEST(TileMatchSaveRecord, ACoinForAnAdSpendsTheDaysBudgetOnceAcrossAKill) {
    EarlierRun([] {
        const Ref<Node> node = Build("Match3.UICurrencyAdsReward: {currencyId: 1002, value: 100}");
        RunFrames(2);
        EXPECT_EQ(UserProperty::CoinAdsReward(), 3);
        node->Get<tilematch::widgets::CurrencyAdsReward>()->CollectReward();
    });
    EXPECT_EQ(Coin::Value(), 100);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 2);
    const Ref<Node> node = Build("Match3.UICurrencyAdsReward: {currencyId: 1002, value: 100}");
    RunFrames(2);
    for (int i = 0; i < 4; ++i) node->Get<tilematch::widgets::CurrencyAdsReward>()->CollectReward();
    EXPECT_EQ(Coin::Value(), 300);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 0);
}

// Each mode keeps the budget's day in its own record: a passed deadline refills to 3 whatever is left, a running one
// keeps even an empty budget, and an empty budget takes the button with it.
TEST(TileMatchSaveRecord, EachModesAdsBudgetRefillsOnlyOnceItsOwnDeadlineHasPassed) {
    const auto widget = [](const std::string& name) {
        return Build("{" + name + R"(: {adsButton: "@Ad", AdsNotReadyNode: "@Tomorrow"},
 children: [{name: Ad, Button: {}, zelto.ads.UIRewardAdsButton: {}}, {name: Tomorrow}]})");
    };
    for (const auto& [name, record] : {std::pair<std::string, tilematch::shell::MatchSaveRecord*>{
                                           "Match3.UICurrencyAdsReward", Match3SaveData::Ins().Get()},
                                       {"Ziriz2.UICurrencyAdsReward", Ziriz2::MatchSaveData::Ins().Get()}}) {
        UserProperty::CoinAdsReward.Set(1);
        widget(name);
        EXPECT_EQ(UserProperty::CoinAdsReward(), 3) << name;
        EXPECT_GT(record->coinAdsRewardTime.DiffSeconds(), 0) << name;
        UserProperty::CoinAdsReward.Set(0);
        const Ref<Node> second = widget(name);
        EXPECT_EQ(UserProperty::CoinAdsReward(), 0) << name;
        EXPECT_FALSE(second->FindChild("Ad")->Get<Button>()->Interactable()) << name;
        EXPECT_TRUE(second->FindChild("Tomorrow")->IsActiveSelf()) << name;
    }
}

// Once the day's three are spent, the note counts down to the day's deadline, and its end brings them back: not a
// moment before, and only once.
TEST(TileMatchSaveRecord, ASpentAdsBudgetComesBackAsItsNotesCountdownEnds) {
    // 100 s before midnight: the refill's deadline is the coming midnight.
    Calendar::SetUtcNow({2026, 12, 29, 23, 58, 20});
    const Ref<Node> node = Build(R"({Match3.UICurrencyAdsReward: {currencyId: 1002, value: 100, adsButton: "@Ad",
 AdsNotReadyNode: "@Tomorrow"}, children: [{name: Ad, Button: {}, zelto.ads.UIRewardAdsButton: {}},
 {name: Tomorrow, Match3.UICountDownTimeExt: {}, Match3.UIGrowTime: {uICountDown: "@"}}]})");
    RunFrames(2);
    auto& widget = *node->Get<tilematch::widgets::CurrencyAdsReward>();
    for (int i = 0; i < 3; ++i) widget.CollectReward();
    EXPECT_EQ(UserProperty::CoinAdsReward(), 0);
    const Ref<Node> tomorrow = node->FindChild("Tomorrow");
    const auto wait = [](float seconds) {
        Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
        RunSeconds(seconds);
    };
    wait(95);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 0);
    EXPECT_TRUE(tomorrow->IsActiveSelf());
    EXPECT_FALSE(node->FindChild("Ad")->Get<Button>()->Interactable());
    wait(7);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 3);
    EXPECT_FALSE(tomorrow->IsActiveSelf());
    EXPECT_TRUE(node->FindChild("Ad")->Get<Button>()->Interactable());
    // The next deadline is a day on, and nothing more comes meanwhile.
    EXPECT_GT(Match3SaveData::Ins()->coinAdsRewardTime.DiffSeconds(), 86000);
    widget.CollectReward();
    wait(5);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 2);
    EXPECT_EQ(Coin::Value(), 400);
}

// The pair mode's pool: a permutation of its own tiles, kept as it is across runs, so a resumed level draws the tiles
// it drew before.
TEST(TileMatchSaveRecord, ThePairRecordKeepsAPoolOfItsOwnTilesAcrossRuns) {
    const int tiles = static_cast<int>(Ziriz2::MatchGameConfig::Ins()->tileConfigs.size());
    ASSERT_GT(tiles, 3);
    // The earlier run's pool, put in an order a fresh draw would not give.
    std::vector<int> kept(static_cast<size_t>(tiles));
    for (int i = 0; i < tiles; ++i) kept[static_cast<size_t>(i)] = tiles - 1 - i;
    EarlierRun([&kept, tiles] {
        const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
        EXPECT_TRUE(tilematch::shell::IsSoundPool(save->poolObjectReferenceInDex, tiles));
        EXPECT_TRUE(tilematch::shell::IsSoundPool(save->poolObjectReferenceDPInDex, tiles));
        save->poolObjectReferenceInDex = kept;
        save->Save();
    });
    EXPECT_EQ(Ziriz2::MatchSaveData::Ins()->poolObjectReferenceInDex, kept);
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

// A new player's boosters by the remote values, 3 each where none is set; the pair mode sets only its two.
TEST(TileMatchSaveRecord, TheStarterBoostersFollowTheRemoteValues) {
    Build("Match3.RemoteConfigManager: {}");
    Build("Ziriz2.RemoteConfigManager: {}");
    FetchRemoteValues({{"init_hint", 5}, {"init_shuffle", 1}});
    Match3SaveData::Ins()->SetBootersAmount();
    EXPECT_EQ(ThrowOut::Value(), 3);
    EXPECT_EQ(Hint::Value(), 5);
    EXPECT_EQ(Freeze::Value(), 3);
    EXPECT_EQ(Shuffle::Value(), 1);
    FetchRemoteValues({{"init_freeze", 7}});
    Ziriz2::MatchSaveData::Ins()->SetBootersAmount();
    EXPECT_EQ(Hint::Value(), 3);
    EXPECT_EQ(Freeze::Value(), 7);
    EXPECT_EQ(Shuffle::Value(), 1);
}

} // namespace
} // namespace Match3
