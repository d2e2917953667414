/*
 * Builds nodes with an Animator from YAML, steps frames and checks the state, the pose and the
 * events that result. Clips reach nodes, component fields and actions by name, and the Dial
 * component gives them something to drive and to count. States change through Play, Queue,
 * triggers, flags, whole numbers or the end of a clip. The expected values assume 60 frames to the
 * second, so a changed length or frame count needs its partner changed too.
 */
#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "tests/support/Harness.h"

namespace test {

using testing::ElementsAre;

class Dial : public Component {
public:
    // Only what is described here can be reached by name from YAML and clips; rings is left out,
    // as the tests alone read it.
    void Describe(Fields& f) override {
        f.Optional("level", level);
        f.Optional("caption", caption);
        f.Action("Ring", &Dial::Ring);
    }
    void Ring() { ++rings; }

    float level = 0;
    std::string caption;
    int rings = 0;
};
REGISTER_CLASS(Dial);

TEST(Animator, AClipDrivesPosesFieldsAndActionsOfItsOwnCopy) {
    AddContent("test/open.clip.yaml", R"(
ease: Linear
tracks:
  Lid.rotation: {0: 0, 1 InQuad: 80}
  Lid.level: {1: 20}
  Lid.Dial.caption: {0: shut, 0.75: open}
events: {0.5: Dial.Ring})");
    const Ref<Node> original = Build(R"(
Animator: {states: {open: {clip: test/open}}}
children: [{name: Lid, test.Dial: {level: 10}}])");
    // The clone must animate its own Lid. If its tracks still pointed at the original's nodes, the
    // original's level would leave 10, which the last check would catch.
    const Ref<Node> copy = Clone(original);
    const Ref<Dial> dial = copy->GetInChildren<Dial>();

    copy->Get<Animator>()->Play("open");
    // Half a second in, InQuad gives 0.5 * 0.5 * 80 = 20 degrees. The level track has no key at 0,
    // so it starts from the Dial's own 10 and is halfway to 20, at 15. Text can't be blended, so
    // the caption keeps "shut" until the key at 0.75.
    RunFrames(30);
    EXPECT_NEAR(dial->GetNode().LocalEulerAngles().z, 20, 0.01);
    EXPECT_NEAR(dial->level, 15, 0.01);
    EXPECT_EQ(dial->caption, "shut");
    // This runs to 1.5 seconds, past the last key: values hold and the event at 0.5 has rung just
    // once.
    RunFrames(60);
    EXPECT_EQ(dial->level, 20);
    EXPECT_EQ(dial->caption, "open");
    EXPECT_EQ(dial->rings, 1);
    EXPECT_EQ(original->GetInChildren<Dial>()->level, 10);
}

TEST(Animator, MovesBetweenStatesByTriggersFlagsAndEnds) {
    const Ref<Node> node = Build(R"(
Animator:
  start: idle
  states:
    idle: {}
    bounce: {length: 0.5, next: idle, speedBy: pace}
    press: {length: 0.1}
    shut: {}
  transitions:
    - {from: idle, to: press, when: Touch}
    - {from: press, to: idle, unless: Touch}
    - {from: press, to: shut, when: Close})");
    Animator& animator = *node->Get<Animator>();
    const auto stateAfter = [&](int frames) {
        RunFrames(frames);
        return animator.CurrentState();
    };

    // The bounce state reads its speed from "pace", so at 2 its half second takes 15 frames: still
    // there after 14, back in idle on the next.
    animator.SetFloat("pace", 2);
    // No transition mentions "bounce"; a trigger with the name of a state leads straight to that
    // state.
    animator.SetTrigger("bounce");
    EXPECT_EQ(stateAfter(14), "bounce");
    EXPECT_EQ(stateAfter(1), "idle");
    animator.SetBool("Touch", true);
    EXPECT_EQ(stateAfter(30), "press");
    animator.SetBool("Touch", false);
    // Both ways out of press are now open, and the one listed first, to idle, wins. Close is not
    // used up by that and stays set.
    animator.SetTrigger("Close");
    EXPECT_EQ(stateAfter(1), "idle");
    animator.SetBool("Touch", true);
    // The first frame goes from idle to press. There Touch blocks the way to idle, so the waiting
    // Close leads on to shut in the second.
    EXPECT_EQ(stateAfter(2), "shut");

    animator.SetBool("Touch", false);
    // Switching the node off and on returns the Animator to its start state before any frame has
    // run.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(stateAfter(0), "idle");
}

TEST(Animator, QueuesLoopsAndLetsAnEventSwitchClips) {
    const Ref<Node> node = Build(R"(
Animator:
  states:
    in: {length: 0.5, events: {0.25: landed}}
    idle: {length: 0.5, events: {0: beat}, onEnter: test.Dial.Ring}
    out: {events: {0.1: [cut, never]}}
test.Dial: {})");
    Animator& animator = *node->Get<Animator>();
    std::vector<std::string> events;
    animator.onEvent.Add(node, [&](const std::string& name) {
        events.push_back(name);
        // Stops the Animator from inside its own event: "never" sits at the same time as "cut" and
        // must not follow it.
        if (name == "cut") animator.Stop();
    });

    animator.Play("in");
    animator.Queue("idle", true);
    // 80 frames are 1.33 seconds: "in" ends at 0.5, and idle beats at 0.5 and 1.0. "out" is then
    // queued and waits for the pass to end at 1.5, so there is no third beat.
    RunFrames(80);
    animator.Queue("out");
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("landed", "beat", "beat", "cut"));
    // A looping state is entered once, however often it comes round.
    EXPECT_EQ(node->Get<Dial>()->rings, 1);
}

// The enter hook sets the wait that the state reads, so each copy can start out of step; cues wait with the pose.
TEST(Animator, AStateWaitsTheSecondsItsParameterHoldsAfterTheEnterHook) {
    const Ref<Node> node = Build(R"(
Animator:
  states:
    flap: {length: 1, ease: Linear, delayBy: Delay, onEnter: test.Dial.Ring, events: {0: beat},
           tracks: {Wing.rotation: {0: 0, 1: 90}}}
test.Dial: {}
children: [{name: Wing}])");
    Animator& animator = *node->Get<Animator>();
    int beats = 0;
    animator.onEvent.Add(node, [&](const std::string&) { ++beats; });
    Node& wing = *node->FindChild("Wing");
    animator.SetFloat("Delay", 0.5f);
    animator.Play("flap");
    // Still inside the wait of 0.5 seconds: the wing stays at 0 and even the event at time 0 is
    // held back.
    RunSeconds(0.4f);
    EXPECT_NEAR(wing.LocalEulerAngles().z, 0, 0.01);
    EXPECT_EQ(beats, 0);
    // At 0.75 seconds in all, the clip itself has run for 0.25, which is a quarter of 90 degrees.
    RunSeconds(0.35f);
    EXPECT_NEAR(wing.LocalEulerAngles().z, 22.5f, 2);
    EXPECT_EQ(beats, 1);
    // Without a wait it starts at once.
    animator.SetFloat("Delay", 0);
    // Playing the state that is already current starts it over and runs its enter hook again,
    // hence two rings at the end.
    animator.Play("flap");
    RunSeconds(0.25f);
    EXPECT_NEAR(wing.LocalEulerAngles().z, 22.5f, 2);
    EXPECT_EQ(node->Get<Dial>()->rings, 2);
}

TEST(Animator, AWholeNumberPicksTheStateThatItEquals) {
    const Ref<Node> node = Build(R"(
Animator:
  start: fly
  states: {fly: {}, rest: {}, preen: {}, sleep: {}}
  transitions:
    - {from: fly, to: rest, when: idleType, equals: 0, unless: flying}
    - {from: fly, to: preen, when: idleType, equals: 1, unless: flying}
    - {to: sleep, when: idleType, equals: 2}
    - {to: fly, when: flying})");
    Animator& animator = *node->Get<Animator>();
    struct Case {
        int idleType;
        bool flying;
        const char* state;
    };
    // The value 0 must count as a match like any other number. Case 1 with flying set is blocked
    // by "unless", and 7 and -1 equal no transition's number, so fly stays.
    for (const Case& c : {Case{0, false, "rest"}, Case{1, false, "preen"}, Case{2, false, "sleep"},
                          Case{1, true, "fly"}, Case{7, false, "fly"}, Case{-1, false, "fly"}}) {
        SCOPED_TRACE(c.idleType);
        // Brings each case back to fly: the last transition has no "from" and so leaves any state,
        // while -1 matches none of the numbers and can't lead away again.
        animator.SetBool("flying", true);
        animator.SetInteger("idleType", -1);
        RunFrames();
        ASSERT_EQ(animator.CurrentState(), "fly");
        animator.SetInteger("idleType", c.idleType);
        animator.SetBool("flying", c.flying);
        RunFrames(2);
        EXPECT_EQ(animator.CurrentState(), c.state);
        EXPECT_EQ(animator.GetInteger("idleType"), c.idleType);
    }
}

// The Ref is taken by value, so the coroutine keeps its own copy across the wait.
Task<float> SecondsUntilFinished(Ref<Animator> animator) {
    const float start = Time::Now();
    co_await animator->Finished();
    co_return Time::Now() - start;
}

TEST(Animator, FinishedWaitsForTheClipToPlayThroughOrGiveWay) {
    const Ref<Node> node = Build("Animator: {states: {in: {length: 0.5}, out: {length: 2}}}");
    const Ref<Animator> animator = node->Get<Animator>();

    animator->Play("in");
    EXPECT_NEAR(Finish(SecondsUntilFinished(animator)), 0.5f, 0.05f);

    animator->Play("out");
    // The task runs up to its first wait when it is called, so its clock starts here and not in
    // Finish. Replacing the clip after 0.25 seconds ends the wait, well before the 2 seconds of
    // "out".
    const Task<float> replaced = SecondsUntilFinished(animator);
    RunSeconds(0.25f);
    animator->Play("in");
    EXPECT_NEAR(Finish(replaced), 0.25f, 0.05f);
}

TEST(Animator, TheContentCheckNamesEachMistake) {
    AddContent("test/broken.yaml", R"(
test.Dial: {}
Animator:
  start: nowhere
  states:
    a:
      tracks:
        Missing.scale: {0: 1}
        scale: {0.5 OutBak: 1}
        level: {0: high}
      events: {1: Dial.Rong}
    b: {clip: test/absent})");
    LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    for (const char* piece :
         {"nowhere", "Missing.scale", "OutBak", "broken.yaml:10", "Dial.Rong", "clip file of 'b'"}) {
        EXPECT_TRUE(log.Has(piece)) << piece;
    }
}

} // namespace test
