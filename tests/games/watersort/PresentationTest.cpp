/*
 * Checks the water sort game's presentation: which voice lines and rewards are chosen, how touches
 * and decor are drawn, and how music, sounds and dialogue play. The rule tests call plain
 * functions with literal inputs, while the scene tests build a small node tree from inline text or
 * a layout, push time on with RunFrames or RunSeconds, and then read the state back. The waits sit
 * just before or just after a fade, a particle burst or a loop ends, so changing a duration in a
 * layout or a fade means changing the waits with it. The music tests go through static calls and
 * share one mixer level, so they stop what they started before they end.
 */
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/text/Label.h"
#include "engine/views/View.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/MachineRewardController.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/tutorial/UIDialogueView.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "games/watersort/widgets/DecorEffects.h"
#include "games/watersort/widgets/UIScreenTouchParticle.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

using Feature::Streak::StreakPrizeData;

// Builds a ladder of count prizes in which the rungs listed in safe, counted from zero, are
// highlighted; the voice rules are tested with that flag as the mark of a safe rung. An index
// outside the ladder matches nothing and is ignored.
std::vector<StreakPrizeData> Prizes(int count, std::vector<int> safe) {
    std::vector<StreakPrizeData> prizes(count);
    for (int i = 0; i < count; ++i) prizes[i].isHighlighted = std::ranges::find(safe, i) != safe.end();
    return prizes;
}

TEST(WaterSortVoice, TheRungAnnouncedTheRuleAndTheVictory) {
    // Rung, prizes, number announced.
    const std::vector<std::tuple<int, int, int>> challenges = {{-1, 10, 0},  {0, 10, 1},   {8, 10, 9}, {9, 10, 15},
                                                               {13, 30, 14}, {20, 30, 15}, {0, 0, 1}};
    // The number is the rung plus one, so rung 8 of 10 gives 9. The last rung gives 15 whatever
    // its height, as rung 9 of 10 does, and 15 is also the ceiling: rung 20 of 30 would be 21. A
    // rung of -1 gives 0. With no prizes there is no last rung to match, so rung 0 still gives 1.
    for (const auto& [rung, count, number] : challenges) {
        EXPECT_EQ(VoiceRules::ChallengeNumber(rung, count), number) << rung << " of " << count;
    }
    const std::vector<std::pair<int, int>> rules = {{-1, 0}, {0, 2}, {1, 3}, {2, 4}, {3, 4}, {7, 2}};
    // Modes outside the known ones do not all end alike: -1 gives 0, while 7 falls back to 2, the
    // number of mode 0. Modes 2 and 3 share number 4.
    for (const auto& [mode, number] : rules) EXPECT_EQ(VoiceRules::RuleNumber(mode), number) << mode;

    const auto prizes = Prizes(5, {2, 4});
    EXPECT_EQ(VoiceRules::VictoryKey(0, prizes), "victory");
    EXPECT_EQ(VoiceRules::VictoryKey(2, prizes), "victory_checkpoint");
    // The top rung is safe: the safe line wins over the final one.
    EXPECT_EQ(VoiceRules::VictoryKey(4, prizes), "victory_checkpoint");
    // The same top rung without its safe flag; only then is the final line chosen.
    EXPECT_EQ(VoiceRules::VictoryKey(4, Prizes(5, {2})), "victory_final");
    // Five prizes end at rung 4, so rung 5 is off the ladder and yields an empty key.
    EXPECT_EQ(VoiceRules::VictoryKey(5, prizes), "");
    EXPECT_EQ(VoiceRules::BoosterKey(1), "item_shuffle");
    // An unknown booster keeps the bare prefix, which differs from the empty key of an unknown
    // rung.
    EXPECT_EQ(VoiceRules::BoosterKey(7), "item_");
}

TEST(WaterSortVoice, WaitingLinesFollowTheSafeRungsAndNeverRepeat) {
    const auto prizes = Prizes(9, {2, 5, 8});
    // The pool moves on by one pair for each safe rung reached, the current rung included: none at
    // rung 0, one at rung 2, two at rung 5.
    EXPECT_EQ(VoiceRules::WaitPool(0, prizes), (std::vector{1, 2}));
    EXPECT_EQ(VoiceRules::WaitPool(2, prizes), (std::vector{3, 4}));
    EXPECT_EQ(VoiceRules::WaitPool(5, prizes), (std::vector{5, 6}));
    // Here the last safe rung is 5, so rung 7 has none ahead of it, and the first pair is expected
    // again.
    EXPECT_EQ(VoiceRules::WaitPool(7, Prizes(9, {2, 5})), (std::vector{1, 2}));

    VoiceRules::Picker picker;
    RandomStream random(5);
    // The picker remembers its last choice, so the same picker object has to serve the whole loop;
    // a new one for each draw could repeat a line.
    int last = picker.Pick("encourage", {1, 2, 3}, random);
    for (int i = 0; i < 50; ++i) {
        const int next = picker.Pick("encourage", {1, 2, 3}, random);
        EXPECT_NE(next, last);
        last = next;
    }
    // Two candidates alternate; one is always itself.
    const int first = picker.Pick("wait", {1, 2}, random);
    // With candidates 1 and 2, three minus the first pick is the other one, so this holds
    // whichever came first.
    EXPECT_EQ(picker.Pick("wait", {1, 2}, random), 3 - first);
    EXPECT_EQ(picker.Pick("wait", {7}, random), 7);
}

TEST(WaterSortRewards, AComboPaysItsWholePartAndAtLeastOne) {
    // The fraction is dropped, not rounded: 7.9 pays 7. Results below one are raised to one, which
    // covers zero and the negative score.
    const std::vector<std::pair<float, int>> cases = {{0, 1}, {1, 1}, {7.9f, 7}, {250.4f, 250}, {-3, 1}};
    for (const auto& [score, reward] : cases) EXPECT_EQ(LevelReward(score), reward) << score;
}

TEST(WaterSortRewards, TheNeedlePaysTheFirstSegmentUnderItAndSweepsBothWays) {
    const std::vector<std::pair<float, float>> spans = {{0, 100}, {100, 200}, {250, 200}};
    EXPECT_EQ(MachineRules::SegmentAt(50, spans), 0);
    // A shared boundary belongs to the earlier segment; a reversed one counts as well.
    EXPECT_EQ(MachineRules::SegmentAt(100, spans), 0);
    // The third span is written from 250 down to 200, so 225 is found only if the ends are
    // compared in either order.
    EXPECT_EQ(MachineRules::SegmentAt(225, spans), 2);
    // No span reaches 300, and -1 says so; a caller has to check for it before using the result as
    // an index.
    EXPECT_EQ(MachineRules::SegmentAt(300, spans), -1);

    float time = 0.9f;
    bool right = true;
    // Step changes both time and direction through its arguments. From 0.9, a step of 0.5 would
    // reach 1.4; it is held at the length of 1 and the direction flips, the overshoot of 0.4 being
    // dropped and not reflected. The next step of 0.25 then runs back to 0.75.
    MachineRules::Step(time, right, 0.5f, 1, true);
    EXPECT_EQ(time, 1);
    EXPECT_FALSE(right);
    MachineRules::Step(time, right, 0.25f, 1, true);
    EXPECT_FLOAT_EQ(time, 0.75f);
    time = 0.9f;
    right = true;
    // Without the bounce the needle is drawn at the right end, and starts again from the left on the next frame.
    EXPECT_EQ(MachineRules::Step(time, right, 0.5f, 1, false), 1);
    EXPECT_EQ(time, 0);
    EXPECT_TRUE(right);
    EXPECT_FLOAT_EQ(MachineRules::Step(time, right, 0.25f, 1, false), 0.25f);
}

TEST(WaterSortRewards, TheLayoutToolsNameNeighboursByTheirSharedBoundaryAndLabelEachMultiplier) {
    // The second segment has no end marker: the third starts on the number the second began with.
    const Ref<Node> root = Build(R"(
CoreKavo.MachineRewardController:
  segments:
    - {multiplier: 1, locationStart: "@A", locationEnd: "@B", txtLocation: "@L1"}
    - {multiplier: 3, locationStart: "@C", txtLocation: "@L2"}
    - {multiplier: 5, locationStart: "@D", locationEnd: "@E"}
children:
  - {name: A}
  - {name: B}
  - {name: C}
  - {name: D}
  - {name: E}
  - {name: L1, Label: {}}
  - {name: L2, Label: {}}
)");
    MachineRewardController& machine = *root->Get<MachineRewardController>();
    // The "@" names in the layout are resolved when the tree is built, so renaming the markers
    // afterwards does not break the segments' links to them.
    machine.AutoNameSegments();
    machine.UpdateText();
    // The markers, in the order they were laid out.
    std::vector<std::string> names;
    for (const Ref<Node>& child : root->Children()) {
        // The text nodes are siblings of the markers, so a node with a Label is left out of the
        // list.
        if (!child->Get<Label>()) names.push_back(child->Name());
    }
    // The number goes up at an end marker only. A starts segment 0, B ends it and takes 1, C
    // starts on 1, D follows with no end marker between and is still 1, and E ends the last
    // segment with 2.
    EXPECT_EQ(names, (std::vector<std::string>{"Seg0", "Seg1", "Seg1", "Seg1", "Seg2"}));
    EXPECT_EQ(root->FindChild("L1")->Get<Label>()->Text(), "x1");
    EXPECT_EQ(root->FindChild("L2")->Get<Label>()->Text(), "x3");
}

TEST(WaterSortRewards, TheWaterStandsAtTheMilestoneReachedAndIsEmptyBelowTheFirst) {
    const std::vector<float> ys = {180, 460, 740, 1020};
    EXPECT_FLOAT_EQ(WaterStreakRules::ItemY(0, 4, 180, 1020), 180);
    // Four items share the range evenly, (1020 - 180) / 3 = 280 apart, which gives the heights
    // listed in ys. A single item has no gap to divide by and takes the lower end.
    EXPECT_FLOAT_EQ(WaterStreakRules::ItemY(3, 4, 180, 1020), 1020);
    EXPECT_FLOAT_EQ(WaterStreakRules::ItemY(0, 1, 180, 1020), 180);
    // Progress is the button's height above the tube's bottom over the tube's height: (460 - 40) /
    // 980, about 0.43.
    EXPECT_NEAR(WaterStreakRules::ProgressAt(1, ys, 40, 980), (460 - 40) / 980.0f, 1e-6f);
    // Below the first milestone, or one below it, there is no button to read: the tube is empty.
    EXPECT_EQ(WaterStreakRules::ProgressAt(-1, ys, 40, 980), 0);
    EXPECT_EQ(WaterStreakRules::ProgressAt(WaterStreakRules::PresetIndex(0, 2), ys, 40, 980), 0);
    EXPECT_EQ(WaterStreakRules::ProgressAt(WaterStreakRules::PresetIndex(-1, 1), ys, 40, 980), 0);
    // A tube with no height divides by nothing.
    EXPECT_EQ(WaterStreakRules::ProgressAt(2, ys, 40, 0), 0);
    EXPECT_EQ(WaterStreakRules::PresetIndex(3, 5), 2);
    // The scroll centres a button, clamped to the ends, and stands still in a content no taller than its view.
    EXPECT_FLOAT_EQ(WaterStreakRules::CentredScroll(1000, 2000, 1000), 0.5f);
    EXPECT_EQ(WaterStreakRules::CentredScroll(100, 2000, 1000), 0);
    EXPECT_EQ(WaterStreakRules::CentredScroll(1990, 2000, 1000), 1);
    EXPECT_EQ(WaterStreakRules::CentredScroll(500, 900, 940), 0);
}

TEST(WaterSortTouch, EachPressTakesARestingSparkOrMakesOneAndItRestsAfterItsTime) {
    const Ref<Node> root = Build(R"(
children:
  - {name: UICamera, at: [0, 0, -10], Camera: {}}
  - name: Touches
    CoreKavo.UIScreenTouchParticle: {clickEffectPrefab: "@Touches/Spark", duration: 0.5}
    children: [{name: Spark, Particles: {playOnEnable: false, bursts: [{count: 4}]}}]
)");
    UIScreenTouchParticle& touches = *root->FindChild("Touches")->Get<UIScreenTouchParticle>();
    // One frame has to pass before the template is hidden and the camera is looked up.
    RunFrames(1);
    EXPECT_FALSE(root->FindDescendant("Spark")->IsActiveSelf()) << "the template itself never shows";
    ASSERT_TRUE(touches.UICamera());
    // All three presses fall within one frame, so none of the sparks has had time to rest and each
    // press needs its own.
    for (int press = 0; press < 3; ++press) touches.SpawnAt({100.0f * press, 200});
    EXPECT_EQ(touches.PoolSize(), 3);
    RunSeconds(0.3f);
    touches.SpawnAt({50, 50});
    EXPECT_EQ(touches.PoolSize(), 4) << "three still burn, so a fourth is made";
    // The newest spark is now 0.6 seconds old and the first three 0.9, all past the duration of
    // 0.5, so the next press finds a resting one.
    RunSeconds(0.6f);
    touches.SpawnAt({60, 60});
    EXPECT_EQ(touches.PoolSize(), 4) << "a resting one is taken again";
    // A press of the screen bursts there and is told to the modes, once, as with every mode's presses.
    int told = 0;
    tevrinquass::GameEvents::onClickScreen.Add(root, [&] { ++told; });
    // Down and up are posted on separate frames to make one full press, and the count shows that
    // the pair is reported once.
    Input::Post(FingerInput{FingerAction::Down, {270, 480}, 0});
    RunFrames(1);
    Input::Post(FingerInput{FingerAction::Up, {270, 480}, 0});
    RunFrames(1);
    EXPECT_EQ(told, 1);
    const auto burning = std::ranges::count_if(root->FindChild("Touches")->Children(),
                                               [](const Node* spark) { return spark->IsActiveSelf(); });
    EXPECT_EQ(burning, 2) << "the press's burst beside the one still burning";
    // The handler writes to a local variable and the event outlives this test, so it has to be
    // removed before the function returns.
    tevrinquass::GameEvents::onClickScreen.Remove(root);
}

TEST(WaterSortDecor, ThePatternStartsOverAtItsOffsetAndEffectsPlayByIndex) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Pattern, CoreKavo.UIBackgroundPatternLooper: {startPosition: [0, 10], moveOffset: [0, 480], moveDuration: 6}}
  - name: Effects
    CoreKavo.AnimatorParticleControl: {data: [{index: 2, particle: "@Effects/A"}, {index: 5, particle: "@Effects/B"}]}
    children:
      - {name: A, Particles: {playOnEnable: false, bursts: [{count: 3}], lifetime: [1, 1]}}
      - {name: B, Particles: {playOnEnable: false, bursts: [{count: 3}], lifetime: [1, 1]}}
)");
    const Ref<Node> pattern = root->FindChild("Pattern");
    RunSeconds(3);
    // The pattern moves 480 in 6 seconds, 80 a second: from 10 it is at 250 after 3 seconds. At
    // 6.5 seconds it is half a second into the second round, 10 + 40 = 50, where a movement back
    // down would stand near 450. The tolerance of 5 allows for about 0.06 seconds of frame
    // rounding.
    EXPECT_NEAR(pattern->AnchoredPosition().y, 250, 5);
    RunSeconds(3.5f);
    EXPECT_NEAR(pattern->AnchoredPosition().y, 50, 5) << "it starts over from its start, not back down";
    AnimatorParticleControl& effects = *root->FindChild("Effects")->Get<AnimatorParticleControl>();
    const Ref<Particles> a = root->FindDescendant("A")->Get<Particles>();
    const Ref<Particles> b = root->FindDescendant("B")->Get<Particles>();
    // Effects are found by the index written in their data, not by their place in the list. No
    // entry has 3, so nothing plays, and 5 reaches the second entry alone.
    effects.Play(3);
    effects.Play(5);
    RunFrames(1);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_TRUE(b->IsAlive());
    // Called without an index, it also plays A, which the earlier calls left still.
    effects.Play();
    RunFrames(1);
    EXPECT_TRUE(a->IsAlive());
}

// The level screen's mascot cheers a won level, and its clip splashes drops at the top of each hop: one of the two
// colours on the first, the gold one on the second.
TEST(WaterSortDecor, TheMascotsCheerSplashesAtEachHop) {
    const Ref<Node> screen = Build("use: games/watersort/screens/ingame");
    screen->Get<View>()->Show(Pace::Instant);
    RunFrames(2);
    const Ref<Particles> gold = screen->FindDescendant("Splashes/Gold")->Get<Particles>();
    const Ref<Particles> aqua = screen->FindDescendant("Splashes/Aqua")->Get<Particles>();
    WSEvent::OnLevelComplete();
    RunSeconds(0.15f);
    EXPECT_FALSE(gold->IsAlive() || aqua->IsAlive());
    RunSeconds(0.2f);
    // Either colour may come first, so the two flags are added: a sum of 1 means exactly one is
    // alive.
    EXPECT_EQ(gold->IsAlive() + aqua->IsAlive(), 1) << "the first hop splashes one colour";
    RunSeconds(0.5f);
    EXPECT_TRUE(gold->IsAlive()) << "the second hop splashes gold";
}

TEST(WaterSortMusic, ATrackFadesInOverASecondAndAnotherWaitsForItToFadeOut) {
    // The level a fade ends on depends on the player's switch, so it is set before any music
    // starts.
    UserProperty::SetMusicOn(true);
    const auto level = [] { return Mixer::Parameter("musicVolume"); };
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
    EXPECT_EQ(WaterSortSound::CurrentBgm(), WaterSortBgmEnum::Main);
    EXPECT_NEAR(level(), MixerController::SoundOff, 0.01f);
    RunSeconds(0.5f);
    EXPECT_GT(level(), MixerController::SoundOff + 1);
    EXPECT_LT(level(), MixerController::SoundOn - 1);
    RunSeconds(0.6f);
    EXPECT_NEAR(level(), MixerController::SoundOn, 0.01f);
    // The same track again changes nothing; another fades the first out over half a second first.
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Ingame);
    // The first track fades for half a second and stays the current one until that is over: still
    // Main at 0.3 seconds, Ingame at 0.6. The new track's own one-second fade in starts only then.
    RunSeconds(0.3f);
    EXPECT_EQ(WaterSortSound::CurrentBgm(), WaterSortBgmEnum::Main);
    RunSeconds(0.3f);
    EXPECT_EQ(WaterSortSound::CurrentBgm(), WaterSortBgmEnum::Ingame);
    RunSeconds(1.1f);
    EXPECT_NEAR(level(), MixerController::SoundOn, 0.01f);
    // Leaving fades out and sets the level back to the player's switch.
    WaterSortSound::StopBGMusic();
    // Stopping takes time too. Running the fade out here leaves no track for the next test, whose
    // own track could otherwise have to wait behind it.
    RunSeconds(1.1f);
    EXPECT_EQ(WaterSortSound::CurrentBgm(), WaterSortBgmEnum::None);
    EXPECT_NEAR(level(), MixerController::SoundOn, 0.01f);
}

TEST(WaterSortMusic, ASwitchOfTrackStopsTheModulesEffectsAndLeavesTheOneShotsPlaying) {
    UserProperty::SetMusicOn(true);
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
    RunSeconds(1.1f);
    const Ref<Sound> main = WaterSortSound::GetBgmPlayer(WaterSortBgmEnum::Main);
    ASSERT_TRUE(main);
    EXPECT_FALSE(WaterSortSound::GetBgmPlayer(WaterSortBgmEnum::Ingame));
    const AudioClip line = AudioClip::Find("Voice_WS/open_1");
    ASSERT_TRUE(line);
    // The voice line must outlast the 0.6 seconds run below, or it would end by itself and the
    // one-shot count would prove nothing.
    ASSERT_GT(line.Seconds(), 1);
    WaterSortSound::PlayAudioClipOneShot(line, "host");
    const Ref<Sound> effect = WaterSortSound::PlaySfx(SfxKey::level_fail_sfx);
    ASSERT_TRUE(effect);
    WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Streak);
    RunSeconds(0.6f);
    // A Ref to a sound that has ended reads as false, so the handles taken earlier show that the
    // effect and the old track are gone.
    EXPECT_FALSE(effect) << "the effect went with the old track";
    EXPECT_FALSE(main);
    EXPECT_TRUE(WaterSortSound::GetBgmPlayer(WaterSortBgmEnum::Streak));
    EXPECT_EQ(WaterSortSound::PlayingOneShots(), 1) << "the host's line plays on";
    WaterSortSound::StopAllPoolClips();
    WaterSortSound::StopBGMusic();
    RunSeconds(1.1f);
}

TEST(WaterSortMusic, TheClipBedFadesInAndANewClipWaitsForTheOldToFadeOut) {
    UserProperty::SetMusicOn(true);
    const AudioClip first = AudioClip::Find("WaterSort/giggle_1");
    const AudioClip second = AudioClip::Find("WaterSort/giggle_2");
    ASSERT_TRUE(first && second);
    WaterSortSound::PlayAudioClipBgm(first, 0.5f);
    ASSERT_TRUE(WaterSortSound::IsClipBgmPlaying());
    ASSERT_FALSE(Audio::Playing().empty());
    // The bed hands out no handle, so its sound is taken as the last in the list of playing
    // sounds, right after it was started. The bed fades through this sound's own volume, unlike
    // the tracks, which fade the mixer's music level.
    const Ref<Sound> one = Audio::Playing().back();
    EXPECT_NEAR(one->Volume(), 0, 0.01f) << "it starts silent";
    RunSeconds(1.1f);
    EXPECT_NEAR(one->Volume(), 1, 0.01f);
    WaterSortSound::PlayAudioClipBgm(second, 0.5f);
    // Halfway through the half-second fade the old clip must be neither full nor silent, which
    // rules out both a hard cut and a late start.
    RunSeconds(0.25f);
    EXPECT_LT(one->Volume(), 0.9f) << "the old clip fades out first";
    EXPECT_GT(one->Volume(), 0.1f);
    RunSeconds(0.35f);
    EXPECT_TRUE(WaterSortSound::IsClipBgmPlaying());
    WaterSortSound::StopAudioClipBgm(0.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(WaterSortSound::IsClipBgmPlaying());
    // Stopping with no bed, or a missing clip, does nothing.
    WaterSortSound::StopAudioClipBgm(0.5f);
    WaterSortSound::PlayAudioClipBgm(AudioClip(), 0.5f);
    EXPECT_FALSE(WaterSortSound::IsClipBgmPlaying());
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortDialogue, ALineShowsItsSpeakerAndTextAndSpeaksItsClip) {
    const Ref<Node> root = Build(R"(
CoreKavo.Dialogue.UIDialogueView: {txtName: "@Name", txtContent: "@Content", iconAvt: "@Avatar"}
children:
  - {name: Name, use: kit/text}
  - {name: Content, use: kit/text}
  - {name: Avatar, Image: {}}
)");
    const Ref<Dialogue::UIDialogueView> view = root->Get<Dialogue::UIDialogueView>();
    DialogueLine line;
    line.speakerName = "Host";
    line.content = "Pour onto the same colour.";
    line.voice = "WaterSort/giggle_1";
    // Sounds from elsewhere may still be playing, so the count is compared with the one before the
    // line and not with a fixed number.
    const size_t playing = Audio::Playing().size();
    // Show works at once: text, picture and voice are checked without a frame in between. The line
    // is passed by address and stays alive until the end of the test.
    view->Show(&line);
    EXPECT_TRUE(root->IsActive());
    EXPECT_EQ(root->FindChild("Name")->Get<Label>()->Text(), "Host");
    EXPECT_EQ(root->FindChild("Content")->Get<Label>()->Text(), "Pour onto the same colour.");
    EXPECT_FALSE(root->FindChild("Avatar")->Get<Image>()->IsEnabled()) << "no avatar, no picture";
    EXPECT_EQ(Audio::Playing().size(), playing + 1) << "the line is spoken";
    view->Hide();
    EXPECT_FALSE(root->IsActiveSelf());
    // Hiding also empties the text, so an old line cannot flash up when the view is next shown.
    EXPECT_EQ(root->FindChild("Content")->Get<Label>()->Text(), "");
    root->Destroy();
}

} // namespace
} // namespace CoreKavo
