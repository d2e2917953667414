// The level-win popup: the ladder steps on as it comes in, its particles start in turn, the title swells in and rises,
// the level's rung flies into its slot, Continue comes in only then and hands the rung to the ladder; the interstitial
// steps of each ladder; the exit flow; and the out-of-moves popup's answers.
#include <tuple>

#include "engine/render/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/colourchain/play/ChallengeHooks.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// Stands in for the challenge ladder and records what the popup asks of it. Advancing raises the
// streak as well as the call count, so a test that wants step N sets the streak to N - 1 before
// showing the popup. Without a ladder, AdvanceLadder returns false and changes nothing.
class LadderHooks : public ChallengeHooks {
public:
    int SelectedMode() const override { return mode; }
    int CurrentStreak() const override { return streak; }
    bool AdvanceLadder() override {
        if (!ladder) return false;
        ++advanced;
        ++streak;
        return true;
    }
    // Keeps the node it was given, so a test can tell a handed rung from a null one.
    bool ShowLadderFromWin(const Ref<Node>& winBridge) override {
        ++shown;
        handed = winBridge;
        return true;
    }
    bool ladder = true;
    int mode = 0;
    int streak = 0;
    int advanced = 0;
    int shown = 0;
    Ref<Node> handed;
};

// Registers its own hooks member by address, so it has to be built before the popup is shown and
// must stay in place while the popup lives.
struct WinPopup {
    explicit WinPopup(bool ladder = true) {
        hooks.ladder = ladder;
        SetChallengeHooks(&hooks);
    }
    // The hooks are unregistered first, so closing the popup can't call into an object that is
    // being destroyed. The rung is destroyed only if it is still alive, because some flows already
    // take it along with the popup.
    ~WinPopup() {
        SetChallengeHooks(nullptr);
        Popups::HideAll(Pace::Instant);
        if (rung) rung->Destroy();
        RunFrames(2);
    }
    Ref<Node> Find(const char* name) const { return popup->GetNode().FindDescendant(name); }
    Ref<Button> Continue() const { return Find("continueBtn")->Get<Button>(); }
    // Two switches can block a tap: the button's own state and the canvas groups around it. Both
    // have to agree.
    bool ContinueTakesTaps() const {
        return Continue()->Interactable() && CanvasGroup::AllowsInteraction(Continue()->GetNode());
    }

    LadderHooks hooks;
    Ref<LevelWinPopup> popup;
    Ref<Node> rung;
};

// Follows one popup on a running clock, so each wait below depends on those before it. Changing
// one RunSeconds shifts all later checks.
TEST(LevelWin, TheLadderStepsOnAsItComesInAndContinueComesOnlyOnceTheRungHasLandedInItsSlot) {
    WinPopup win;
    // Built under the popup canvas and outside the popup, as the checks on its parent later rely
    // on: it moves into the slot and then back here.
    win.rung = Build("use: games/colourchain/streak/row", Ref<Node>(&Popups::PopupCanvas()));
    win.popup = LevelWinPopup::Show(12'500);
    const Ref<Node> title = win.Find("WinTitle");
    const float restY = title->AnchoredPosition().y;
    win.popup->ReceiveTierFromIngame(win.rung, 0.75f);
    RunFrames(1);
    EXPECT_EQ(win.hooks.advanced, 1) << "the won rung is passed as the popup comes in";
    EXPECT_TRUE(win.popup->IsExitingRewardFlow()) << "taps on the exit wait 0.15 s";
    EXPECT_FLOAT_EQ(win.Continue()->GetNode().LocalScale().x, 0);
    EXPECT_FALSE(win.ContinueTakesTaps());

    // One burst after another, 0.2 s apart.
    const char* bursts[] = {"Confetti/Left", "Confetti/Middle", "Confetti/Right"};
    for (int i = 0; i < 3; ++i) {
        // In round i about 0.2 * i seconds have passed, so bursts 0 to i are on and the others
        // still off.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(win.Find(bursts[j])->IsActiveSelf(), j <= i) << i << " " << j;
        RunSeconds(0.2f);
    }
    EXPECT_FALSE(win.popup->IsExitingRewardFlow());

    // The case swells in (0.65 s), then rises 340 units over 1.5 s while the rung waits where it stood.
    const Vec3 rungAt = win.rung->Position();
    // The burst loop already took 3 * 0.2 = 0.6 s, which brings the clock to 2.1 s. The rise ends
    // at 0.65 + 1.5 = 2.15 s, so the title is nearly up and the rung must not have left yet.
    RunSeconds(2.1f - 0.6f);
    EXPECT_GT(title->AnchoredPosition().y, restY + 300);
    EXPECT_LT(glm::distance(win.rung->Position(), rungAt), 1.0f);
    RunSeconds(0.1f);
    EXPECT_NEAR(title->AnchoredPosition().y, restY + 340, 0.5f);

    // The flight, the pop, the wait for the interstitial and Continue's entrance: 2.8 s in all.
    RunSeconds(2.7f);
    EXPECT_FALSE(win.ContinueTakesTaps()) << "no Continue before the rung's sequence ends";
    EXPECT_NEAR(win.rung->LocalScale().x, 1.5f, 0.01f);
    RunSeconds(0.4f);
    EXPECT_TRUE(win.ContinueTakesTaps());
    EXPECT_FLOAT_EQ(win.Continue()->GetNode().LocalScale().x, 1);
    EXPECT_EQ(win.rung->Parent(), win.Find("TierSlot").Get());
    EXPECT_LT(glm::length(win.rung->AnchoredPosition()), 0.01f);

    // Continue hands the rung on, still on screen above the popups, and answers once.
    win.Continue()->Click();
    win.Continue()->Click();
    EXPECT_EQ(win.hooks.shown, 1);
    EXPECT_EQ(win.hooks.handed, win.rung);
    // Back on the canvas, the rung no longer belongs to the popup and outlives its closing.
    EXPECT_EQ(win.rung->Parent(), &Popups::PopupCanvas());
    EXPECT_EQ(win.hooks.advanced, 1) << "Continue steps the ladder no further";
}

// With a null rung there is no flight to wait for, so Continue follows the title's rise: not yet
// at 2.0 s, ready by 2.6 s. Both kinds of hooks run, since the timing must not depend on the
// ladder.
TEST(LevelWin, WithoutARungContinueComesAfterTheTitleAndStillOpensTheLadder) {
    for (const bool ladder : {true, false}) {
        WinPopup win(ladder);
        win.popup = LevelWinPopup::Show(0);
        win.popup->ReceiveTierFromIngame(nullptr, 0.75f);
        RunSeconds(2.0f);
        EXPECT_FALSE(win.ContinueTakesTaps()) << ladder;
        RunSeconds(0.6f);
        EXPECT_TRUE(win.ContinueTakesTaps()) << ladder;
        // Starts after the entrance, so the captured message can only come from the click.
        LogCapture log;
        win.Continue()->Click();
        // With a ladder it opens at rest; without one the next level plays.
        EXPECT_EQ(log.Has("Bridge null at Continue — FlyTierIntoSlot never completed"), ladder);
        EXPECT_EQ(win.hooks.shown, ladder ? 1 : 0);
        EXPECT_FALSE(win.hooks.handed);
    }
}

// With no remote value, mode 0 shows at steps 3 and 9 but not 4, mode 1 at 4, 8 and 12, and the
// two other modes at none of the steps tried. A remote list replaces those steps: "2  x 5" shows
// at 2 and 5 and no longer at 3, the word between being skipped. In "1.5 2" the fraction isn't
// read as 1.
TEST(LevelWin, TheInterstitialShowsAfterTheStepsOfTheFreeAndTheRewardedLadderAndNeverAfterABoughtOne) {
    // {remote value or none, play mode, step reached, shows}
    const std::tuple<const char*, int, int, bool> cases[] = {
        {nullptr, 0, 3, true},  {nullptr, 0, 4, false}, {nullptr, 0, 9, true},  {nullptr, 1, 4, true},
        {nullptr, 1, 8, true},  {nullptr, 1, 12, true}, {nullptr, 1, 3, false}, {nullptr, 2, 3, false},
        {nullptr, 3, 4, false}, {"2  x 5", 0, 5, true}, {"2  x 5", 0, 2, true}, {"2  x 5", 0, 3, false},
        {"", 0, 3, false},      {"7", 1, 7, true},      {"1.5 2", 1, 2, true},  {"1.5 2", 1, 1, false},
    };
    for (const auto& [remote, mode, step, shows] : cases) {
        // Both keys get the same list, so a case doesn't depend on which key its mode reads. A
        // null entry leaves the map empty and the built-in steps apply.
        Value::Map values;
        if (remote) {
            values["minigame_interstitial_ads_streak_1"] = remote;
            values["minigame_interstitial_ads_streak_2"] = remote;
        }
        FetchRemoteValues(values);
        WinPopup win;
        win.hooks.mode = mode;
        // Showing the popup advances the ladder by one, so the streak starts one below the step
        // under test.
        win.hooks.streak = step - 1;
        win.popup = LevelWinPopup::Show(0);
        RunFrames(1);
        EXPECT_EQ(win.hooks.streak, step);
        EXPECT_EQ(win.popup->CheckShowAds(), shows) << (remote ? remote : "default") << " " << mode << " " << step;
    }
    // Remote values outlast the popup, so they are emptied here or the last list would reach later
    // tests.
    FetchRemoteValues({});
}

// The claim comes at 0.5 s, after the entrance's own 0.15 s block has ended, so the exit flag seen
// next belongs to the claim. The popup is still visible 0.1 s later, the flag is down by 0.2 s,
// and a second after that the popup is gone.
TEST(LevelWin, TheExitFlowTakesNoSecondTapAndGoesAfterAMomentTakingItsRungAlong) {
    WinPopup win;
    win.rung = Build("use: games/colourchain/streak/row", Ref<Node>(&Popups::PopupCanvas()));
    win.popup = LevelWinPopup::Show(0);
    win.popup->ReceiveTierFromIngame(win.rung, 0.75f);
    RunSeconds(0.5f);
    win.popup->OnClaimX2BtnClick();
    win.popup->OnClaimX2BtnClick();
    EXPECT_TRUE(win.popup->IsExitingRewardFlow());
    RunSeconds(0.1f);
    EXPECT_TRUE(Popups::AnyVisible());
    RunSeconds(0.1f);
    EXPECT_FALSE(win.popup->IsExitingRewardFlow());
    RunSeconds(1);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_EQ(win.hooks.shown, 0) << "it leads nowhere";
    // A Ref reads as false once its node is destroyed. At 0.5 s the rung had not yet flown, so the
    // popup must take along even a rung outside its slot.
    EXPECT_FALSE(win.rung) << "no rung is left on screen without a popup or a ladder";
}

// The first answer settles it: a repeated tap and a tap on the other button both count for
// nothing.
TEST(LevelFailed, EachAnswerRunsItsCallbackOnceAndThePopupGoes) {
    for (const bool watch : {true, false}) {
        int ads = 0;
        int giveUp = 0;
        const Ref<LevelFailedPopup> popup = LevelFailedPopup::Show([&] { ++ads; }, [&] { ++giveUp; });
        RunSeconds(0.5f);
        for (int tap = 0; tap < 2; ++tap) watch ? popup->OnWatchAdsClick() : popup->OnGiveUpClick();
        // In the watch round this is the other answer arriving late, and giveUp must stay 0.
        popup->OnGiveUpClick();
        EXPECT_EQ(ads, watch ? 1 : 0);
        EXPECT_EQ(giveUp, watch ? 0 : 1);
        RunSeconds(1);
        EXPECT_FALSE(Popups::AnyVisible()) << watch;
    }
}

// "So close!" only where the goals are nearly met: nothing collected, or a money goal barely started, is not close.
TEST(LevelFailed, OnlyANearlyMetWaveIsSoClose) {
    // The target goes to the field that the goal type uses, money amount or count; the conditional
    // picks the field itself, so the assignment writes into it.
    const auto goal = [](GoalType type, int target, int left) {
        GameGoal g;
        g.goalType = type;
        (type == GoalType::CollectMoney ? g.targetMoneyAmount : g.count) = target;
        g.countRemaining = left;
        return g;
    };
    // Of 27 objects, 3 left is close. Of 1000 money, 900 left is a tenth done and isn't, while 50
    // left is. In the last case one goal is complete, but the other is untouched, so half the
    // pieces remain and the wave isn't close.
    const struct {
        std::vector<GameGoal> goals;
        bool close;
    } cases[] = {
        {{goal(GoalType::CollectObject, 22, 22), goal(GoalType::CollectObject, 5, 5)}, false},
        {{goal(GoalType::CollectObject, 22, 2), goal(GoalType::CollectObject, 5, 1)}, true},
        {{goal(GoalType::CollectMoney, 1000, 900)}, false},
        {{goal(GoalType::CollectMoney, 1000, 50)}, true},
        {{goal(GoalType::CollectObject, 10, 0), goal(GoalType::CollectObject, 10, 10)}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutOfMovesLine(c.goals).starts_with("So close!"), c.close) << OutOfMovesLine(c.goals);
    }
}

} // namespace
} // namespace ZMR
