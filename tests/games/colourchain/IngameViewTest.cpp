/*
 * Checks the in-game screen as a whole: its intro and exit clips, the praise banner, the bonus
 * case, the goal bar, the moves counter, the key bar and the slot for the money rung. Nearly every
 * test builds the screen from its prefab, runs a frame, drives the view through its public calls
 * and then reads the resulting nodes. Most effects are animated, so simulated time has to pass
 * between a call and its check. Tests reach their nodes by name, which ties them to the names used
 * in the prefabs.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "games/colourchain/fx/AnimCongratulationsText.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(IngameViewClips, PartsComeInGoOffOnTheWinAndStandBackWhenTheLevelIsLeft) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    ASSERT_EQ(IngameView::Ins(), view.Get());
    const Ref<Node> goals = hud->FindChild("GoalPanel");
    const Ref<Node> boosters = hud->FindChild("Boosters");
    const Ref<Node> bonusCase = hud->FindChild("BonusCase");

    // Switched on by hand first, so that the check below proves the intro call hides the case and
    // doesn't merely find it hidden.
    bonusCase->SetActive(true);
    view->InitIntroAnimators();
    EXPECT_FALSE(bonusCase->IsActiveSelf()) << "the case waits unseen";
    RunFrames(2);
    // Two frames into the clip the part is still small, so the full size seen later comes from the
    // animation and not from the prefab.
    EXPECT_LT(boosters->LocalScale().x, 0.5f);
    RunSeconds(0.7f);
    EXPECT_NEAR(goals->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(boosters->LocalScale().x, 1, 1e-3f);
    // The clip has let go: the parts' own tweens move them again.
    Tween::Scale(goals, 1.3f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_NEAR(goals->LocalScale().x, 1.3f, 1e-3f);
    // Puts the panel back to rest so that the exit clip starts from full size and not from the
    // tween's 1.3.
    goals->SetLocalScale(1.0f);

    view->QuitAnimators();
    RunSeconds(0.4f);
    EXPECT_NEAR(goals->LocalScale().x, 0, 1e-3f);
    // The exit clip leaves the parts at zero scale, so a screen that is used again needs this
    // reset before its parts can be seen.
    view->ResetAnimators();
    RunSeconds(0.2f);
    EXPECT_NEAR(goals->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(boosters->LocalScale().x, 1, 1e-3f);
}

TEST(IngameViewClips, EachPraiseTypePlaysItsClipWithItsWordAndVoice) {
    const Ref<Node> banner = Build("{use: games/colourchain/praise}");
    banner->SetActive(true);
    const Ref<AnimCongratulationsText> praise = banner->Get<AnimCongratulationsText>();
    const Ref<SkeletonAnimation> clips = banner->Get<SkeletonAnimation>();
    struct Case {
        CongratTextType type;
        const char* clip;
        const char* word;
        const char* voice;
    };
    // The voice doesn't simply follow the word: Perfect is spoken by the Excellent clip, so each
    // row names its clip, word and voice separately.
    for (const Case c : {Case{CongratTextType::Good, "good", "Good", "Sfx_ZMR/sfx_Voice_Good"},
                         Case{CongratTextType::Great, "great", "Great", "Sfx_ZMR/sfx_Voice_Great"},
                         Case{CongratTextType::Perfect, "perfect", "Perfect", "Sfx_ZMR/sfx_Voice_Excellent"},
                         Case{CongratTextType::Fantastic, "fantastic", "Fantastic", "Sfx_ZMR/sfx_Voice_Fantastic"}}) {
        // Silence first: the check below expects exactly one sound, and a voice left from the
        // previous case would add a second.
        Audio::StopAll();
        praise->SetupCongratText(c.type);
        EXPECT_EQ(clips->GetCurrent(0).Name(), c.clip);
        std::vector<std::string> heard;
        for (const Ref<Sound>& sound : Audio::Playing()) heard.push_back(sound->Clip().Id());
        EXPECT_EQ(heard, std::vector<std::string>{c.voice});
        RunSeconds(0.8f);
        // Checks all four words and not just the expected one, so a word left on by the previous
        // clip is caught.
        for (const char* word : {"Good", "Great", "Perfect", "Fantastic"}) {
            EXPECT_EQ(banner->FindChild(word)->IsActiveSelf(), std::string_view(word) == c.word) << c.clip << word;
        }
        EXPECT_NEAR(banner->FindChild(c.word)->LocalScale().x, 1, 1e-3f) << "the word settles";
    }
    // A value outside the four plays nothing.
    Audio::StopAll();
    // The last praise still occupies track 0. Without this the track would stay valid and the
    // check couldn't tell that nothing new was played.
    clips->ClearTracks();
    praise->SetupCongratText(static_cast<CongratTextType>(7));
    EXPECT_FALSE(clips->GetCurrent(0).IsValid());
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST(IngameViewClips, TheBonusCaseOpensCountsItsMoneyOutAndCloses) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    view->InitIntroAnimators();
    float paid = 0;
    // The payout arrives in parts, which are added up here. The sum may miss 1000 by a small float
    // error, hence the tolerance below.
    view->OpenCase(1000, [&](float share) { paid += share; });
    const Ref<Node> bonusCase = hud->FindChild("BonusCase");
    RunSeconds(0.5f);
    EXPECT_TRUE(bonusCase->IsActiveSelf());
    EXPECT_NEAR(bonusCase->FindChild("CaseIcon")->LocalScale().x, 1, 1e-3f) << "open after CaseUI_Init hid it";
    RunSeconds(3);
    EXPECT_NEAR(paid, 1000, 1e-2f);
    EXPECT_FALSE(bonusCase->IsActiveSelf());
}

// Sets the real and the displayed remainder to the same value, as if no token were still on its
// way to the bar.
GameGoal Pawns(ChessColorEnum color, int count, int left) {
    GameGoal goal;
    goal.chessColor = color;
    goal.count = count;
    goal.countRemaining = goal.countRemainingUI = left;
    return goal;
}

// The remainder may be negative when more was collected than asked. The bar shows target minus
// remainder, so 1000 and -234 read as 1,234.
GameGoal Money(int target, int left) {
    GameGoal goal;
    goal.goalType = GoalType::CollectMoney;
    goal.chessType = ChessType::BRIEFCASE;
    goal.targetMoneyAmount = target;
    goal.countRemaining = goal.countRemainingUI = left;
    return goal;
}

TEST(IngameViewGoals, ItemsAreKeptAcrossWavesAndShowWhatIsLeftOrCollected) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    const Ref<Node> bar = hud->FindDescendant("GoalBar");
    // All items exist from the start and are only switched on and off, so an update with more
    // goals than slots would have no item for the rest.
    ASSERT_EQ(bar->Children().size(), IngameView::GoalSlots) << "the bar is made with its room";
    for (const Node* item : bar->Children()) EXPECT_FALSE(item->IsActiveSelf());
    view->UpdateGoalUI({Pawns(ChessColorEnum::RED, 10, 4), Pawns(ChessColorEnum::BLUE, 8, 8)});
    view->UpdateGoalUI({Pawns(ChessColorEnum::RED, 10, 0), Pawns(ChessColorEnum::BLUE, 8, 8), Money(1000, -234)});
    EXPECT_EQ(bar->Children().size(), IngameView::GoalSlots) << "no wave makes an item";
    EXPECT_TRUE(bar->FindChild("Goal2")->IsActiveSelf());
    const Ref<Node> done = bar->FindChild("Goal0");
    EXPECT_TRUE(done->FindDescendant("Tick")->IsActiveSelf());
    EXPECT_FALSE(done->FindDescendant("Count")->IsActiveSelf());
    // Time for the finished goal's icon to fade to half; the tick and the hidden count are checked
    // above without waiting.
    RunSeconds(0.4f);
    EXPECT_NEAR(done->FindDescendant("Icon")->Get<Image>()->GetColor().a, 0.5f, 1e-3f);
    EXPECT_EQ(bar->FindChild("Goal1")->FindDescendant("Count")->Get<Label>()->Text(), "8");
    // 1,234 of 1,000: grouped, a full bar and the tick.
    const Ref<Node> money = bar->FindChild("Goal2");
    EXPECT_FALSE(money->FindChild("CollectObject")->IsActiveSelf());
    EXPECT_EQ(money->FindDescendant("MoneyCurrent")->Get<Label>()->Text(), "1,234");
    EXPECT_EQ(money->FindDescendant("MoneyTarget")->Get<Label>()->Text(), "1,000");
    // 1,234 of 1,000 would be 1.234, but the fill stops at 1.
    EXPECT_EQ(money->FindDescendant("MoneyFill")->Get<Image>()->FillAmount(), 1);
    EXPECT_TRUE(money->FindDescendant("MoneyTick")->IsActiveSelf());
    // A briefcase lands on the money bar, a red pawn on the red icon; a wave without money has no place for it.
    EXPECT_EQ(view->GetGoalTransform(ChessType::BRIEFCASE, {}, ChessColorEnum::NONE),
              money->FindDescendant("MoneyFill"));
    EXPECT_EQ(view->GetGoalTransform(ChessType::PAWN, {}, ChessColorEnum::RED), done->FindDescendant("Icon"));

    // The single new goal takes the first item, and the two left over from the previous wave are
    // switched off.
    view->UpdateGoalUI({Pawns(ChessColorEnum::GREEN, 5, 5)});
    EXPECT_EQ(bar->Children().size(), IngameView::GoalSlots);
    EXPECT_FALSE(bar->FindChild("Goal1")->IsActiveSelf());
    EXPECT_FALSE(bar->FindChild("Goal2")->IsActiveSelf()) << "kept, not destroyed";
    // With no money goal on the bar the result is an empty reference, so callers have to expect
    // one.
    EXPECT_FALSE(view->GetGoalTransform(ChessType::BRIEFCASE, {}, ChessColorEnum::NONE));
}

TEST(IngameViewGoals, TheExtraMovesButtonShowsBelowSixAndTheLastMovePulsesUntilTheNextUpdate) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    view->SetLevel(4, true);
    const Ref<Node> button = hud->FindDescendant("moveExtraButton");
    const Ref<Node> label = hud->FindDescendant("MovesText");
    view->SetMoveAmountText(6);
    EXPECT_FALSE(button->IsActiveSelf());
    view->SetMoveAmountText(5, true);
    EXPECT_TRUE(button->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_NEAR(label->LocalScale().x, 1, 1e-3f) << "a pop goes back to rest";
    view->SetMoveAmountText(1, true);
    RunSeconds(1.0f);
    float top = 0;
    // The pulse swells and shrinks, so one sample could fall on a low point. The largest size over
    // 60 frames shows whether it really grows.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        top = std::max(top, label->LocalScale().x);
    }
    EXPECT_GT(top, 1.25f) << "the last move pulses";
    // The number stays at 1, but this update comes without the animation flag and ends the pulse,
    // returning the label to exactly its rest size.
    view->SetMoveAmountText(1);
    RunSeconds(0.5f);
    EXPECT_EQ(label->LocalScale().x, 1);

    // The waves strip: one marker a wave, lit up to the current one.
    view->UpdateWaveNodesUI(2, 3);
    const Ref<Node> strip = hud->FindDescendant("WaveNodes");
    ASSERT_EQ(strip->Children().size(), 3u);
    // The wave passed in counts from 1 while the node names count from 0: for wave 2 of 3, Wave0
    // and Wave1 are lit and Wave2 stays dark.
    EXPECT_TRUE(strip->FindChild("Wave1")->FindChild("WaveIcon")->IsActiveSelf());
    EXPECT_FALSE(strip->FindChild("Wave2")->FindChild("WaveIcon")->IsActiveSelf());
}

TEST(IngameViewKeys, MarkersStandAtTheKeyLengthTwoKeysAChainAndTheCounterNeverPassesTheTotal) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    const Ref<Label> counter = hud->FindDescendant("KeyBarText")->Get<Label>();
    view->InitKeySystem();
    // Full at ten pawns, where the key length is: the markers stand at the top of the fill.
    const float h = hud->FindDescendant("ChainGaugeLeft")->FindChild("Fill")->Size().y;
    const Ref<Node> marker = hud->FindDescendant("ChainGaugeRight")->FindChild("KeyMark");
    // The position is measured from the middle of the fill, so its top lies at half the height.
    EXPECT_NEAR(marker->AnchoredPosition().y, h / 2, 1e-3f);
    EXPECT_EQ(counter->Text(), "0/3");

    view->TryAwardKey(9);
    EXPECT_FALSE(view->KeyAwardedThisChain()) << "short of the key length";
    view->TryAwardKey(10);
    EXPECT_TRUE(view->KeyAwardedThisChain());
    RunSeconds(1);
    // One second in, the first pair is still flying, so this longer chain earns nothing more.
    // After 2.5 s in all the count is 2, not 4.
    view->TryAwardKey(14);
    RunSeconds(1.5f);
    EXPECT_EQ(view->CollectedKeys(), 2) << "one award while the first keys fly";
    EXPECT_EQ(counter->Text(), "2/3");
    // The award flag is cleared once the keys have landed, which lets the next chain earn a pair.
    EXPECT_FALSE(view->KeyAwardedThisChain());
    // The second award passes the total: the bar shows it full and, with no game to open the case, starts again.
    view->TryAwardKey(10);
    RunSeconds(2.5f);
    EXPECT_EQ(view->CollectedKeys(), 0);
    EXPECT_EQ(counter->Text(), "0/3");
    // A wave's start mid-flight: the keys still in the air count nothing.
    view->TryAwardKey(10);
    // The keys are still in the air at 1 s. The two seconds after the restart outlast their
    // flight, so a late landing would show in the count.
    RunSeconds(1);
    view->InitKeySystem();
    RunSeconds(2);
    EXPECT_EQ(view->CollectedKeys(), 0);
    EXPECT_EQ(counter->Text(), "0/3");

    const Ref<Node> bar = hud->FindChild("KeyBar");
    const Ref<Node> shine = hud->FindDescendant("KeyShine");
    view->CheckKeyPreview(9);
    RunSeconds(0.2f);
    EXPECT_EQ(bar->LocalScale(), Vec3(1)) << "short of the key length";
    view->CheckKeyPreview(10);
    RunSeconds(0.2f);
    view->CheckKeyPreview(11);
    RunSeconds(0.15f);
    // This look comes 0.35 s after the first preview. Had the second preview restarted the pulse,
    // it would be only 0.15 s old.
    EXPECT_GT(bar->LocalScale().x, 1.08f) << "one pulse, not restarted by each drag frame";
    EXPECT_TRUE(shine->IsActiveSelf());
    view->CancelKeyPreview();
    EXPECT_EQ(bar->LocalScale(), Vec3(1));
    EXPECT_FALSE(shine->IsActiveSelf());
    // Runs on after the cancel, because a tween left alive would move the bar away from rest
    // again.
    RunSeconds(0.5f);
    EXPECT_EQ(bar->LocalScale(), Vec3(1));
}

TEST(IngameViewTier, TheParkedRungIsLiftedOntoThePopupsWhereItStoodAndAResetClearsTheSlot) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    const Ref<Node> popups = Build("{name: PopupCanvas, Canvas: {mode: Overlay, sortingLayer: UI}}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    const Ref<Node> slot = hud->FindChild("MoneyTierPos");
    EXPECT_FALSE(view->LiftMoneyTier(popups)) << "nothing parked";
    const Ref<Node> rung = Build("{name: Rung, size: [640, 62]}", slot);
    Build("{name: Older, size: [640, 62]}", slot);
    RunFrames(1);
    const Vec3 at = rung->Position();
    // Two nodes stand in the slot and the first child is lifted. The other stays behind for the
    // reset below to clear.
    EXPECT_EQ(view->LiftMoneyTier(popups), rung);
    EXPECT_EQ(rung->Parent(), popups.Get());
    // The world position is compared because the parent has changed: the rung must not jump on the
    // screen when it moves to the other canvas.
    EXPECT_NEAR(glm::distance(rung->Position(), at), 0, 1e-3f);
    view->ResetAnimators();
    RunFrames(1);
    EXPECT_EQ(slot->ChildCount(), 0);

    // The ladder parks the next rung while the play screen is away: it waits unseen and lands as the screen comes.
    hud->SetActive(false);
    const Ref<Node> next = Build("{name: Next, size: [640, 62]}", popups);
    // A static call, made while the screen is inactive, so the rung has to be kept until the view
    // is switched on again.
    IngameView::ParkMoneyTier(next);
    EXPECT_FALSE(next->IsActiveSelf());
    hud->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(next->Parent(), slot.Get());
    EXPECT_TRUE(next->IsActiveSelf());
}

} // namespace
} // namespace ZMR
