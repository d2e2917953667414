/*
 * Plays the streak ladder through its popup and checks the run behind it, then the ladder prizes,
 * audio entries, step lists, saved runs and entry counts on their own. The fixture supplies a
 * small ladder and starts a mode; its tests write the position straight into the session's static
 * fields, show a popup and run simulated time until a callback or a button answers. As that state
 * is shared by the session and the popup, it has to be set before the popup is shown.
 */
#include "app/features/streak/MilestoneEntries.h"
#include "app/features/streak/StreakAudioConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakRunRecord.h"
#include "app/features/streak/StreakRungList.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "framework/ads/Ads.h"
#include "tests/support/Harness.h"

namespace Feature::Streak {
namespace {

using Session = StreakGameSession;

// A row's look as a letter: idle, current, claimed ("+") or failed ("x").
char LookOf(const Node& row) {
    // Each look is an image of its own, and it counts as shown once its alpha is above one half.
    const std::pair<const char*, char> looks[] = {{"Idle", '.'}, {"Current", 'C'}, {"Claimed", '+'}, {"Failed", 'x'}};
    std::string seen;
    for (const auto& [name, letter] : looks) {
        if (row.FindDescendant(name)->Get<Image>()->Alpha() > 0.5f) seen += letter;
    }
    // Exactly one look may be visible. None, or two at once in the middle of a fade, gives "?",
    // which matches no expected ladder.
    return seen.size() == 1 ? seen[0] : '?';
}

// Five rungs, of which the third and the fifth are safe.
struct Streak : testing::Test {
    // The ladder and the game mode are put in place before StartMode, so that the session starts
    // on the test's own five rungs.
    Streak() {
        AddContent("test/StreakConfig.asset.yaml", R"(
class: Feature.Streak.StreakConfig
gameModeStreaks:
  - gameMode: WaterSort
    streakTiers:
      - prizes: [{money: 1}, {money: 2}, {money: 3, isHighlighted: true}, {money: 4}, {money: 5, isHighlighted: true}]
)");
        Build("GameModeController: {mode: WaterSort}");
        Session::StartMode(0);
    }

    Ref<Node> Find(std::string_view name) const { return popup->GetNode().FindDescendant(name); }

    std::string Looks() const {
        std::string looks;
        // The letters follow the order of the rows, so the leftmost stands for the first rung.
        for (const Node* row : Find("Rows")->Children()) looks += LookOf(*row);
        return looks;
    }

    // Turns empty once the popup is gone, which is what the waits on !popup rely on.
    Ref<StreakPopup> popup;
    int actions = 0;
    int claims = 0;
    Callback<> action{App, [this] { ++actions; }};
    Callback<> claim{App, [this] { ++claims; }};
};

TEST_F(Streak, AnEndedRunPaysTheLastSafeRungAndGivingUpTheLastClimbed) {
    const auto paid = [](bool isGiveUp) {
        std::vector<int> amounts;
        // The loop runs on the session's own static streak, since that is what the threshold is
        // read from. 6 goes one past the top rung.
        for (Session::currentStreak = 0; Session::currentStreak <= 6; ++Session::currentStreak) {
            const StreakPrizeData* threshold = Session::GetCurrentThreshold(isGiveUp);
            amounts.push_back(threshold ? threshold->money : 0);
        }
        return amounts;
    };
    // With a streak of 4 an ended run falls back to the third rung and pays 3. Below the first
    // safe rung it still pays the first prize, so a streak of 2 pays 1. Past the top the prize
    // stays at 5.
    EXPECT_THAT(paid(false), testing::ElementsAre(0, 1, 1, 3, 3, 5, 5));
    EXPECT_THAT(paid(true), testing::ElementsAre(0, 1, 2, 3, 4, 5, 5));
    // After a reset no mode is selected, so no streak finds a prize, however high it is.
    Session::ResetAll();
    EXPECT_THAT(paid(true), testing::Each(0));
}

TEST_F(Streak, WinsStopAtTheTopRungWhileTheCashGoesOn) {
    // Six wins on five rungs: the position stays at 4, the index of the top rung, and the claims
    // stay at 5, but the sixth win still adds its cash. The total of 6,000,000,000 needs more than
    // 32 bits.
    for (int win = 0; win < 6; ++win) Session::OnWinLevel(1'000'000'000);
    EXPECT_EQ(Session::currentStreak, 4);
    EXPECT_EQ(Session::claimedCount, 5);
    EXPECT_EQ(Session::totalClaimedCash, 6'000'000'000);
}

TEST_F(Streak, TheIntroDropsEachRowWhereTheLadderThenHasIt) {
    Session::currentStreak = 2;
    popup = StreakPopup::Show(action);
    // The Play button turns active when the intro is over, so the rows are compared at rest.
    RunUntil([&] { return Find("Play")->IsActive(); });
    EXPECT_EQ(Looks(), "++C..");
    for (int rung = 0; rung < 5; ++rung) {
        // Intro row and ladder row must share a height, or the rungs would jump when one list
        // gives way to the other.
        EXPECT_NEAR(Find("IntroRows")->Child(rung).Position().y, Find("Rows")->Child(rung).Position().y, 0.01f);
    }
    EXPECT_EQ(Find("Placeholders")->ChildCount(), 10);
}

TEST_F(Streak, AWonRungLightsTheNextAndGoesOnByItself) {
    Session::currentStreak = 2;
    popup = StreakPopup::ShowCompleteStreak(claim, action);
    // Nothing is clicked here: the ladder calls the action by itself. The rung just won stays
    // current while the next one lights up beside it.
    RunUntil([&] { return actions > 0; });
    EXPECT_EQ(Looks(), "++CC.");
    RunUntil([&] { return !popup; });
    // Checked again after the popup has gone, so a second call during the hide would be caught.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(claims, 0);
}

TEST_F(Streak, AWonRungWaitsForTheModesOwnAnimationFirst) {
    Session::currentStreak = 2;
    float strip = 0;
    const Tween animation = Tween::Float(App, 0, 1, 3, [&](float value) { strip = value; });
    popup = StreakPopup::ShowCompleteStreak(claim, action, animation);
    // Two of the animation's three seconds, so the strip is still moving.
    RunSeconds(2);
    // Still idle: no rung has been climbed while the strip moves.
    EXPECT_EQ(Looks(), ".....");
    EXPECT_EQ(actions, 0);
    RunUntil([&] { return actions > 0; });
    // The strip stands at its end value when the action arrives, so the ladder did not go on
    // before the animation was done.
    EXPECT_EQ(strip, 1);
    EXPECT_EQ(Looks(), "++CC.");
}

TEST_F(Streak, TheTopRungIsClaimedOnceHoweverOftenTheButtonIsTapped) {
    Session::currentStreak = 4;
    // Without a claim callback the Claim button answers through the action, so that is the counter
    // to watch.
    popup = StreakPopup::ShowCompleteStreak(nullptr, action);
    RunUntil([&] { return Find("Claim")->IsActive(); });
    EXPECT_EQ(Looks(), "+++++");
    Find("Claim")->Get<Button>()->Click();
    Find("Claim")->Get<Button>()->Click();
    // Nor does the other button answer once one has.
    Find("Play")->SetActive(true);
    Find("Play")->Get<Button>()->Click();
    EXPECT_EQ(actions, 1);
}

TEST_F(Streak, ThePlayButtonAnswersTheFirstPressOfEachShowing) {
    // The guard against a second press must be fresh for each showing. Two clicks in each of two
    // showings give 1 and then 2 calls; a guard that outlived the first popup would leave the
    // count at 1.
    for (const int showing : {1, 2}) {
        popup = StreakPopup::Show(action);
        RunUntil([&] { return Find("Play")->IsActive(); });
        Find("Play")->Get<Button>()->Click();
        Find("Play")->Get<Button>()->Click();
        EXPECT_EQ(actions, showing);
        RunUntil([&] { return !popup; });
    }
}

// The back key does what the ladder's close does: a won rung's ladder has none and settles the run whatever the key,
// while the intro's close leaves the mode with the run kept, for the way back in to open again.
TEST_F(Streak, BackPressesTheIntrosCloseAndLeavesAWonRungsLadderToSettle) {
    const auto pressBack = [] {
        // A full press and release, both queued before the frame that handles them.
        Input::Post(KeyInput{Key::Escape, true});
        Input::Post(KeyInput{Key::Escape, false});
        RunFrames();
    };
    Session::currentStreak = 2;
    popup = StreakPopup::ShowCompleteStreak(claim, action);
    RunSeconds(1);
    EXPECT_FALSE(Find("Close")->IsActive());
    // No close button is visible here, yet the run still settles through its action and the popup
    // leaves.
    pressBack();
    RunUntil([&] { return actions > 0; });
    RunUntil([&] { return !popup; });

    Session::currentStreak = 0;
    popup = StreakPopup::Show(action);
    RunSeconds(1);
    ASSERT_TRUE(Find("Close")->IsActive());
    pressBack();
    EXPECT_TRUE(popup->GetNode().Get<Popup>()->IsHiding());
    RunUntil([&] { return !popup; });
    EXPECT_EQ(actions, 1);
    // A reset would have left no mode selected, so 0 shows that the run was kept. The action count
    // of 1 comes from the won rung above: closing the intro does not call it.
    EXPECT_EQ(Session::selectedMode, 0);
}

TEST_F(Streak, ALossMarksTheSafeRungAndFailsThoseAbove) {
    // Streak 4 keeps the third rung and fails the two above it. Streak 2 has no safe rung yet and
    // keeps the first, and streak 0 has nothing to keep.
    for (const auto& [rung, looks] : {std::pair{4, "++Cxx"}, {2, "Cxxxx"}, {0, "xxxxx"}}) {
        Session::currentStreak = rung;
        // Cleared for each case, so that the wait below ends on this popup's claim and not on an
        // earlier one.
        claims = 0;
        popup = StreakPopup::ShowFailStreak(claim, action);
        RunUntil([&] { return claims > 0; });
        EXPECT_EQ(Looks(), looks);
        EXPECT_FALSE(Find("Claim")->IsActive());
        popup->Hide();
    }
    EXPECT_EQ(actions, 0);
}

TEST_F(Streak, AWinWithNoRowForItsRungGoesStraightToTheClaim) {
    // Position 9 has no row on a ladder of five, and after the reset below there is no ladder
    // selected. Both wins must still settle, with one claim each, instead of waiting for a row to
    // light.
    Session::currentStreak = 9;
    StreakPopup::ShowCompleteStreak(claim, action);
    RunSeconds(1);
    Session::ResetAll();
    StreakPopup::ShowCompleteStreak(claim, action);
    RunSeconds(1);
    EXPECT_EQ(claims, 2);
}

TEST_F(Streak, ALookThatIsCutShortNeitherComesBackNorPulses) {
    const Ref<Node> row = Instantiate("app/features/streak/row", Popups::PopupCanvas());
    row->Get<StreakMoneyTierView>()->SetCurrent(true, false);
    // Three frames leave the current look only partly faded in when the failed look cuts it short.
    // The second that follows would be enough for a leftover tween to bring the old look back.
    RunFrames(3);
    row->Get<StreakMoneyTierView>()->SetFail(true);
    RunSeconds(1);
    EXPECT_EQ(LookOf(*row), 'x');
    // The current row's pulse works on this scale, so it must be stopped and put back to 1.
    EXPECT_EQ(row->FindChild("Looks")->LocalScale(), Vec3(1));
}

TEST_F(Streak, EventsCarryTheRunsPositionAndAdsAreReportedOutsideARunToo) {
    const LogCapture log;
    Session::gameMode = "velmire_pair";
    Session::currentStreak = 2;
    Session::level = 14;
    // The five numbers differ, so two arguments in the wrong order would show up in the log line.
    StreakGameTracking::SendEndMilestone(1, 2, 3, 4, 5, "time", false);
    EXPECT_TRUE(
        log.Has("[Tracking] milestone_end | milestone_mode: velmire_pair_0 | milestone_index: 2 | level: 14 | "
                "attempt_num: 1 | use_item_num: 2 | play_time: 3 | action_num: 4 | continue_num: 5 | "
                "lose_cause: time | win: False"));

    // The tracker has to exist before the ad event is raised, since it is the one that listens for
    // it.
    StreakGameTracking::Ins();
    Session::ResetAll();
    zelto::ads::Ads::onAdRevenuePaid({zelto::ads::AdsType::REWARDED, "net", "source", "unit", "video", "USD", 0.5});
    // Outside a run the mode's index reads -1 and the rung 0. The level is still 14, so the reset
    // leaves it alone.
    EXPECT_TRUE(
        log.Has("ad_impression_milestone | milestone_mode: velmire_pair_-1 | milestone_index: 0 | level: 14 | "
                "ad_platform: REWARDED | medium: net | ad_source: source"));
}

TEST(StreakLadders, RiseToTheirTopPrizeOverThreeSafeRungs) {
    // One entry for each tier in order: the number of rungs and the top prize. No ladder is added
    // in this test, so the prizes come from the game's own content.
    const std::pair<size_t, int> shapes[] = {{9, 500'000}, {12, 1'000'000}, {15, 5'000'000}, {15, 10'000'000}};
    for (const GameModeEnum mode : {GameModeEnum::Match3, GameModeEnum::Match, GameModeEnum::WaterSort}) {
        for (int tier = 0; const auto& [rungs, topPrize] : shapes) {
            const std::span prizes = StreakConfig::Ins()->GetPrizes(mode, tier++);
            ASSERT_EQ(prizes.size(), rungs);
            EXPECT_EQ(prizes.back().money, topPrize);
            EXPECT_TRUE(prizes.back().isHighlighted);
            EXPECT_EQ(std::ranges::count(prizes, true, &StreakPrizeData::isHighlighted), 3);
            // Finds the first prize that is not smaller than the one after it. Reaching the end
            // therefore means that the prizes rise strictly: a repeated amount fails as well as a
            // falling one.
            EXPECT_EQ(std::ranges::adjacent_find(prizes, std::greater_equal(), &StreakPrizeData::money), prizes.end());
        }
    }
}

TEST(StreakAudio, TheFirstEntryOfAKeyCountsAndAnEmptyKeyOrAnotherModeFindsNothing) {
    AddContent("test/StreakAudioConfig.asset.yaml", R"(
class: Feature.Streak.StreakAudioConfig
gameModeStreaks:
  - gameMode: WaterSort
    audioEntries: [{key: "", audioClip: Kit/Toggle}, {key: win, audioClip: Kit/Coin}, {key: win, audioClip: Kit/Reward}]
)");
    const StreakAudioConfig& config = *StreakAudioConfig::Ins();
    EXPECT_EQ(config.GetAudioClip(GameModeEnum::WaterSort, "win"), AudioClip::Find("Kit/Coin"));
    // Guards the line above, which would also hold if both clips were missing.
    EXPECT_TRUE(AudioClip::Find("Kit/Coin"));
    // The list does have an entry with an empty key, so this shows that the lookup refuses the key
    // itself.
    EXPECT_EQ(config.GetAudioEntry(GameModeEnum::WaterSort, ""), nullptr);
    EXPECT_EQ(config.GetAudioEntry(GameModeEnum::WaterSort, "lose"), nullptr);
    EXPECT_EQ(config.GetAudioEntry(GameModeEnum::Match, "win"), nullptr);
    // Where the entry lookup gives null, the clip lookup gives an empty clip, so a caller can ask
    // for the clip directly.
    EXPECT_FALSE(config.GetAudioClip(GameModeEnum::Match, "win"));
}

} // namespace
} // namespace Feature::Streak

TEST(StreakStepList, MalformedPartsAreSkipped) {
    EXPECT_EQ(Feature::Streak::ParseStepList("3 6 9"), (std::vector<int>{3, 6, 9}));
    // A part that is not wholly a number is dropped, so "12x" does not become 12. The double space
    // adds no step, and a negative number is kept.
    EXPECT_EQ(Feature::Streak::ParseStepList("4  8 ten 10 12x -2"), (std::vector<int>{4, 8, 10, -2}));
    EXPECT_EQ(Feature::Streak::ParseStepList(" 5 \n"), (std::vector<int>{5}));
    EXPECT_TRUE(Feature::Streak::ParseStepList("").empty());
}

TEST(StreakSavedRun, ARunSavedByEitherLadderGameReadsBackAsItWasWritten) {
    // The tile and water games' records as their saves have always held them: the same keys and values come back.
    const std::string json =
        R"({"SelectedMode":2,"CurrentStreak":7,"ClaimedCount":3,"TotalClaimedCash":5000000000,)"
        R"("CachedCompleteStreak":true,"CachedResetStreak":false,"MilestoneEntryCount":{"0_3":2,"12_0":1}})";
    Feature::Streak::StreakRunRecord record;
    FromValue(*Value::ParseJson(json), record);
    EXPECT_EQ(record.SelectedMode, 2);
    EXPECT_EQ(record.CurrentStreak, 7);
    // Too large for 32 bits, so a narrower field would not bring this amount back.
    EXPECT_EQ(record.TotalClaimedCash, 5'000'000'000LL);
    EXPECT_TRUE(record.CachedCompleteStreak);
    EXPECT_EQ(record.GetMilestoneEntryCount(0, 3), 2);
    // Compares the whole text, so the names and order of the keys are part of the format. It also
    // covers the fields that are not read one by one above.
    EXPECT_EQ(ToValue(record).ToJson(), json);
}

TEST(StreakMilestoneEntries, CountEachRungOfEachTierApartAndForgetATierWhole) {
    namespace Entries = Feature::Streak::MilestoneEntries;
    Entries::Counts counts;
    EXPECT_EQ(Entries::Record(counts, 1, 2), 1);
    EXPECT_EQ(Entries::Record(counts, 1, 2), 2);
    EXPECT_EQ(Entries::Record(counts, 12, 0), 1);
    EXPECT_EQ(Entries::Record(counts, 0, 3), 1);
    // "1_20" and "12_0" would meet without the separator's place.
    EXPECT_EQ(Entries::Count(counts, 1, 20), 0);
    // The key is the tier, an underscore and the rung. Saved runs hold the same form, as "0_3"
    // does in the record test.
    EXPECT_EQ(counts.at("1_2"), 2);
    // Tier 12 must survive although its key begins with the same digit as tier 1's.
    Entries::ResetTier(counts, 1, 3);
    EXPECT_EQ(Entries::Count(counts, 1, 2), 0);
    EXPECT_EQ(Entries::Count(counts, 12, 0), 1);
    EXPECT_EQ(Entries::Count(counts, 0, 3), 1);
}
