// The offer to skip a pair level lost often: when it shows, its cool-down, that the last of its ads wins the level
// with the level's pay, and that a daily puzzle skipped pays its own coins and keeps the level.
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/widgets/RewardAdsButtonExt.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace tilematch::popups {
namespace {

constexpr const char* kWidget = R"(
name: Skip
Ziriz2.UIRewardAdsSkipLevel: {uiRewardAdsButton: "@Button", uiCustomCountDownTime: "@Clock",
                              countDownTimeGroup: "@Group"}
children:
  - {name: Button, Button: {}, Ziriz2.UIRewardAdsButtonExt: {textMeshProUGUI: "@Text"},
     children: [{name: Text, Label: {}}]}
  - {name: Group, children: [{name: Clock, Label: {}, zelto.UICountDownTime: {}}]}
)";

struct TileMatchSkipLevel : ::testing::Test {
    void SetUp() override {
        Counts(kZiriz2Shell) = {};
        Calendar::SetUtcNow({2026, 12, 29, 12});
    }
    static SkipLevelCounts& Counts(const ShellMode& mode) { return RewardAdsSkipLevel::Counts(mode); }

    struct Widget {
        Ref<Node> node;
        Ref<Ziriz2::UIRewardAdsSkipLevel> skip;
        bool ButtonShown() const { return node->FindChild("Button")->IsActive(); }
        bool CountDownShown() const { return node->FindChild("Group")->IsActive(); }
        std::string Text() const { return node->FindChild("Button/Text")->Get<Label>()->Text(); }
        float CountDown() const { return node->FindChild("Group/Clock")->Get<zelto::UICountDownTime>()->Seconds(); }
        bool Locked() const {
            const Ref<Node> button = node->FindChild("Button");
            return button->Get<Ziriz2::UIRewardAdsButtonExt>()->IsCountDownDuration() &&
                   !button->Get<Button>()->Interactable();
        }
    };
    static Widget Open() {
        Widget widget{Build(kWidget), {}};
        widget.skip = widget.node->Get<Ziriz2::UIRewardAdsSkipLevel>();
        RunFrames(2);
        return widget;
    }
    static void Lose(int times) {
        for (int i = 0; i < times; ++i) RewardAdsSkipLevel::AddLevelFailed(kZiriz2Shell);
    }
};

// Losses, trigger, total -> offered.
TEST(TileMatchSkipLevelRules, TheOfferNeedsTheLossesAndATotalAboveZeroAndTheCoolDownCountsWholeSeconds) {
    const std::tuple<int, int, int, bool> offers[] = {{2, 3, 1, false}, {3, 3, 1, true},   {7, 3, 2, true},
                                                      {9, 3, 0, false}, {3, 3, -1, false}, {0, 0, 1, true}};
    for (const auto& [failed, trigger, total, offered] : offers) {
        EXPECT_EQ(SkipOffered(failed, trigger, total), offered) << failed << " " << trigger << " " << total;
    }
    // Now, stamp, gap -> seconds left.
    const std::tuple<int64_t, int64_t, int, float> coolDowns[] = {
        {1000, 0, 30, 0}, {1010, 1000, 30, 20}, {1030, 1000, 30, 0}, {1100, 1000, 30, 0}, {990, 1000, 30, 30}};
    for (const auto& [now, stamp, gap, left] : coolDowns) {
        EXPECT_EQ(SkipCoolDownLeft(now, stamp, gap), left) << now << " " << stamp;
    }
}

TEST_F(TileMatchSkipLevel, TheThirdLossOffersTheSkipAndACompletedLevelWithdrawsIt) {
    Lose(2);
    EXPECT_FALSE(Open().ButtonShown());
    Lose(1);
    const Widget widget = Open();
    ASSERT_TRUE(widget.ButtonShown());
    EXPECT_EQ(widget.Text(), "Skip level\n0/1");
    EXPECT_FALSE(widget.CountDownShown());
    Ziriz2::UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
    EXPECT_EQ(Counts(kZiriz2Shell).currentLevelFailed, 0);
    EXPECT_FALSE(Open().ButtonShown());
    // The triple mode keeps its own counts.
    EXPECT_EQ(Counts(kMatch3Shell).currentLevelFailed, 0);

    FetchRemoteValues({{"total_ads_skip_level", "0"}});
    Lose(10);
    EXPECT_FALSE(Open().ButtonShown());
    FetchRemoteValues({});
}

TEST_F(TileMatchSkipLevel, WithTwoAdsTheFirstStartsTheCoolDownAndTheSecondWinsTheLevelWithItsPay) {
    FetchRemoteValues({{"total_ads_skip_level", "2"}});
    UserProperty::MatchLevel.Set(7);
    UserProperty::UserCoin.Set(0);
    UserProperty::UserDecor.Set(0);
    const std::vector<int> pool = Match3::ShellServices::Ins().Pool(false);
    Lose(3);
    Widget widget = Open();
    widget.skip->OnAdsRewarded();
    EXPECT_EQ(widget.Text(), "Skip level\n1/2");
    EXPECT_TRUE(widget.CountDownShown());
    EXPECT_EQ(widget.CountDown(), 30);
    // The button stays locked through the cool-down.
    EXPECT_TRUE(widget.Locked());
    EXPECT_EQ(UserProperty::MatchLevel(), 7);
    EXPECT_EQ(UserProperty::UserCoin(), 0);

    // Ten seconds on, a new popup's widget shows the twenty left; at thirty none.
    Calendar::SetUtcNow({2026, 12, 29, 12, 0, 10});
    widget = Open();
    EXPECT_TRUE(widget.CountDownShown());
    EXPECT_EQ(widget.CountDown(), 20);
    Calendar::SetUtcNow({2026, 12, 29, 12, 0, 30});
    widget = Open();
    EXPECT_FALSE(widget.CountDownShown());
    EXPECT_FALSE(widget.Locked());

    widget.skip->OnAdsRewarded();
    const Ziriz2::MatchGameConfig* config = Ziriz2::MatchGameConfig::Ins();
    ASSERT_TRUE(config);
    EXPECT_EQ(UserProperty::MatchLevel(), 8);
    EXPECT_EQ(UserProperty::UserCoin(), config->winCoinAmount);
    EXPECT_EQ(UserProperty::UserDecor(), config->winDecorAmount);
    EXPECT_EQ(Counts(kZiriz2Shell).currentAds, 0);
    EXPECT_EQ(widget.Text(), "Skip level\n0/2");
    EXPECT_TRUE(widget.CountDownShown());
    if (pool.size() > 1) EXPECT_NE(Match3::ShellServices::Ins().Pool(false), pool);
    FetchRemoteValues({});
}

class DailyShell : public Match3::ShellServices {
public:
    bool DPMode() override { return true; }
};

TEST_F(TileMatchSkipLevel, ASkippedDailyPuzzlePaysItsCoinsAndCompletesTheDayButKeepsTheLevel) {
    Match3::ShellServices::Install(std::make_unique<DailyShell>());
    FetchRemoteValues({{"win_puzzle_gold", "77"}});
    UserProperty::MatchLevel.Set(5);
    UserProperty::UserCoin.Set(0);
    Lose(3);
    Open().skip->OnAdsRewarded();
    EXPECT_EQ(UserProperty::MatchLevel(), 5);
    EXPECT_EQ(UserProperty::UserCoin(), 77);
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->DPIsCompletedDay({2026, 12, 29}, 29));
    Match3::ShellServices::Install(nullptr);
    FetchRemoteValues({});
}

TEST_F(TileMatchSkipLevel, ASkippedEarlierDayIsTheDayTicked) {
    Match3::ShellServices::Install(std::make_unique<DailyShell>());
    Match3::Feature::DailyPuzzle::DailyPuzzleDefine::day = {2026, 12, 4};
    Lose(3);
    Open().skip->OnAdsRewarded();
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    EXPECT_TRUE(save->DPIsCompletedDay({2026, 12, 1}, 4));
    EXPECT_FALSE(save->DPIsCompletedDay({2026, 12, 1}, 29));
    Match3::Feature::DailyPuzzle::DailyPuzzleDefine::day = {};
    Match3::ShellServices::Install(nullptr);
}

} // namespace
} // namespace tilematch::popups
