#include "engine/content/ContentCheck.h"
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "tests/support/Harness.h"

namespace test {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A title that comes in, then waits for its loop; its arm moves on a track of its own.
constexpr const char* Title = R"(
name: Title
SkeletonAnimation:
  animations:
    anim-in:
      ease: Linear
      tracks: {Word.x: {0: -100, 0.2: 0}}
      events: {0.05: in-1, 0.1: in-2, 0.2: in-3}
    Loop:
      ease: Linear
      tracks: {Word.scale: {0: 1, 0.3: 1.2, 0.6: 1}}
      events: {0: beat}
      loop: true
    wave: {ease: Linear, tracks: {Arm.rotation: {0: 0, 0.4: 40}, Word.x: {0: 50}}}
children: [{name: Word, Image: {}}, {name: Arm, Image: {}}])";

// What the skeleton has raised, in order.
std::shared_ptr<std::vector<std::string>> Record(SkeletonAnimation& skeleton) {
    auto seen = std::make_shared<std::vector<std::string>>();
    const Ref<Node> owner = &skeleton.GetNode();
    skeleton.onEvent.Add(owner, [seen](const std::string& name) { seen->push_back(name); });
    skeleton.onComplete.Add(owner, [seen](const std::string& name) { seen->push_back("done " + name); });
    return seen;
}

// Frames of a given length, whatever the harness's usual one.
void RunFramesOf(double seconds, int count) {
    while (count-- > 0) Loop::RunFrame(seconds);
}

TEST(SkeletonAnimation, AQueuedAnimationFollowsAndEveryEventFiresOnceInOrder) {
    struct Case {
        const char* name;
        double frame;
        float skeletonScale;
        float gameScale;
    };
    for (const Case& c : {Case{"time scale 1", 1.0 / 60, 1, 1}, Case{"time scale 8", 1.0 / 60, 8, 1},
                          Case{"game time scale 8", 1.0 / 60, 1, 8}, Case{"a frame past all", 0.25, 1, 1},
                          Case{"long frames at 8", 0.03, 8, 1}}) {
        SCOPED_TRACE(c.name);
        const Ref<Node> node = Build(Title);
        SkeletonAnimation& title = *node->Get<SkeletonAnimation>();
        const auto events = Record(title);
        title.SetTimeScale(c.skeletonScale);
        Time::SetScale(c.gameScale);

        const TrackEntry in = title.SetAnimation(0, "anim-in", false);
        const TrackEntry loop = title.AddAnimation(0, "Loop", true);
        EXPECT_EQ(title.GetCurrent(0).Name(), "anim-in");
        // Until the loop has begun, and one frame more.
        for (int frames = 0; title.GetCurrent(0).Name() != "Loop" && frames < 100; ++frames) RunFramesOf(c.frame, 1);
        RunFramesOf(c.frame, 1);

        EXPECT_THAT(*events, ElementsAre("in-1", "in-2", "in-3", "done anim-in", "beat"));
        EXPECT_FALSE(in.IsValid());
        EXPECT_EQ(title.GetCurrent(0).Name(), "Loop");
        EXPECT_TRUE(loop.IsValid());
        Time::SetScale(1);
        node->Destroy();
    }
}

TEST(SkeletonAnimation, ALoopRaisesItsEventsOncePerPassHoweverLongTheFrames) {
    struct Case {
        double frame;
        int frames;
        float scale;
        int passes;
    };
    // The loop lasts 0.6 s, with its beat at 0; frames are capped at a third of a second of game time.
    for (const Case& c : {Case{1.0 / 60, 80, 1, 2}, Case{1.0 / 60, 120, 8, 26}, Case{0.25, 8, 1, 3}, Case{1, 6, 1, 3},
                          Case{0.1, 44, 2, 14}, Case{0.07, 30, 1.5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.frame << " s x " << c.frames << " at " << c.scale);
        const Ref<Node> node = Build(Title);
        SkeletonAnimation& title = *node->Get<SkeletonAnimation>();
        const auto events = Record(title);
        title.SetTimeScale(c.scale);
        title.SetAnimation(0, "Loop", true);
        RunFramesOf(c.frame, c.frames);

        // Each pass that has begun beats once; each that has ended completes once.
        const auto count = [&](const std::string& what) { return std::ranges::count(*events, what); };
        EXPECT_EQ(count("done Loop"), c.passes);
        EXPECT_EQ(count("beat"), c.passes + 1);
        node->Destroy();
    }
}

Task<> UntilFinished(Ref<SkeletonAnimation> skeleton) {
    co_await skeleton->Finished(0);
}

TEST(SkeletonAnimation, AnEventThatSetsAnotherAnimationEndsTheFirstThere) {
    // As a screw does: its "out" event loops the idle, and its "in" event ends the drop.
    const Ref<Node> node = Build(R"(
SkeletonAnimation:
  animations:
    anim-out: {length: 0.533, events: {0.3: out, 0.5: never}}
    anim-idle: {length: 0.2, loop: true, events: {0.1: idle}}
    anim-in: {length: 0.467, events: {0.467: in}})");
    SkeletonAnimation& screw = *node->Get<SkeletonAnimation>();
    const auto events = Record(screw);
    screw.onEvent.Add(node, [&](const std::string& name) {
        if (name == "out") screw.SetAnimation(0, "anim-idle", true);
        // Tracks that a callback adds or clears don't pull the ground from under the one that raised it.
        if (name == "out") screw.SetAnimation(9, "anim-idle", false);
        if (name == "idle") screw.ClearTracks(), screw.SetAnimation(0, "anim-idle", true);
    });

    screw.SetAnimation(0, "anim-out", false);
    RunFramesOf(0.25, 2);
    RunFramesOf(0.15, 1);
    EXPECT_THAT(*events, ElementsAre("out", "idle"));
    EXPECT_EQ(screw.GetCurrent(0).Name(), "anim-idle");

    // Slowed down so that the drop lasts 0.7 s.
    events->clear();
    TrackEntry drop = screw.SetAnimation(0, "anim-in", false);
    drop.SetTimeScale(0.467f / 0.7f);
    const float started = Time::Now();
    Finish(UntilFinished(&screw));
    EXPECT_NEAR(Time::Now() - started, 0.7f, 0.02f);
    EXPECT_THAT(*events, ElementsAre("in", "done anim-in"));
    EXPECT_TRUE(drop.IsComplete());
    // A finished animation holds its last pose and stays on its track.
    RunFrames(10);
    EXPECT_EQ(screw.GetCurrent(0).Name(), "anim-in");
    EXPECT_THAT(*events, ElementsAre("in", "done anim-in"));
}

TEST(SkeletonAnimation, TracksPoseTogetherAndTheHigherWins) {
    const Ref<Node> node = Build(Title);
    SkeletonAnimation& title = *node->Get<SkeletonAnimation>();
    const Ref<Node> word = node->FindDescendant("Word");
    const Ref<Node> arm = node->FindDescendant("Arm");

    title.SetAnimation(0, "anim-in", false);
    title.SetAnimation(1, "wave", false);
    RunFrames(6);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 10, 0.5);
    EXPECT_NEAR(word->LocalPosition().x, 50, 0.01);

    title.ClearTrack(1);
    RunFrames(3);
    EXPECT_NEAR(word->LocalPosition().x, -100 + 500 * 9 / 60.0, 1);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 10, 0.5);

    // An unknown name changes nothing.
    LogCapture log;
    EXPECT_FALSE(title.SetAnimation(0, "Lop", true));
    EXPECT_TRUE(log.Has("no animation 'Lop'"));
    EXPECT_EQ(title.GetCurrent(0).Name(), "anim-in");
}

TEST(SkeletonAnimation, ItsColourTintsEveryPartOverTheirOwn) {
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build(R"(
SkeletonAnimation:
  animations: {glow: {ease: Linear, tracks: {Word.alpha: {0: 1, 1: 0.5}}}}
  color: "#ff000080"
children:
  - {name: Word, Image: {color: "#8080ff"}}
  - {name: Arm, Image: {}})",
                                 canvas);
    SkeletonAnimation& title = *node->Get<SkeletonAnimation>();
    const Ref<Image> word = node->FindDescendant("Word")->Get<Image>();
    const Ref<Image> arm = node->FindDescendant("Arm")->Get<Image>();
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.02f;
    };

    RunFrames();
    EXPECT_PRED2(near, arm->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_PRED2(near, word->GetColor(), Color(0.5f, 0, 0, 0.5f));

    // A clip sets the part's own alpha, and the skeleton's still multiplies it.
    title.SetAnimation(0, "glow", false);
    RunSeconds(1.1f);
    EXPECT_PRED2(near, word->GetColor(), Color(0.5f, 0, 0, 0.25f));

    // A fade of the skeleton fades the whole figure.
    title.SetColor(Color::White());
    Tween::Fade(node->Get<SkeletonAnimation>(), 0, 0.5f).Ease(Ease::Linear);
    RunSeconds(0.25f);
    EXPECT_NEAR(title.Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(arm->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(word->Alpha(), 0.25f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_NEAR(arm->Alpha(), 0, 0.01f);
    title.SetColor(Color::White());
    EXPECT_PRED2(near, word->GetColor(), Color(0.5f, 0.5f, 1, 0.5f));
}

TEST(SkeletonAnimation, TheContentCheckNamesEachMistake) {
    AddContent("test/figure.yaml", R"(
SkeletonAnimation:
  start: idel
  animations:
    idle: {tracks: {Hat.scale: {0: 1}}}
    jump: {clip: test/absent})");
    LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    for (const char* piece : {"no animation 'idel'", "Hat.scale", "clip file of 'jump'"}) {
        EXPECT_TRUE(log.Has(piece)) << piece;
    }
}

} // namespace test
