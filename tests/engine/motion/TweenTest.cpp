/*
 * Runs tweens on a test node and compares its position, rotation, scale or alpha, and the order of
 * the callbacks, with values worked out from the easing and the time passed. The first tests check
 * easing formulas and curves alone; the rest step the frame loop, at 60 frames to the second. Many
 * tests turn on who owns a tween or a callback, since that decides what a kill or a destroyed node
 * stops. Callbacks write to a shared list of notes, so both their order and their absence can be
 * checked.
 */
#include "engine/core/time/Time.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/CanvasGroup.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    // The returned callback keeps its own copy of the text but writes into this fixture's list.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("Subject");
    std::vector<std::string> notes;
};

TEST(Ease, FollowsTheUsualFormulas) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at 0.6 is 1 - sqrt(1 - 0.36)
    // = 0.2. The Back curves leave the range from 0 to 1 by design.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},   {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutBack, 0.5f, 1.0877f},  {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.76563f},  {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InCirc, 0.6f, 0.2f},
    };
    for (const auto& [ease, at, expected] : cases)
        EXPECT_NEAR(Eased(ease, at), expected, 1e-4) << static_cast<int>(ease);
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.15f, 1), 1.35355f, 1e-4);
}

TEST(Curve, PassesThroughItsKeysWithoutSwingingPastThem) {
    const Curve curve = FromValue<Curve>(Yaml("[[0, 0], [0.1, 1], [0.9, 1.1], [2, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0);
    // The highest key is 1.1, so any larger value would be an overshoot between keys.
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.10001f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // Keys must come in rising time order; these go from 1 back to 0 and are refused.
    EXPECT_ANY_THROW(FromValue<Curve>(Yaml("[[1, 0], [0, 1]]")));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    Tween::LocalMoveX(node, 0.7f, 1).Delay(0.5f).OnComplete(node, Note("done"));
    RunFrames(10);
    // Moved during the delay, which lasts 30 frames. The tween must start from here and not from
    // where the node stood when the tween was made.
    node->SetLocalPosition({-99.3f, 5, 0});
    RunFrames(50);
    // Frame 60 is halfway through the move. The default easing has covered 75 of the 100 units by
    // then, so -99.3 + 75 = -24.3.
    EXPECT_NEAR(X(), -24.3f, 0.01);
    RunFrames(29);
    EXPECT_TRUE(notes.empty());
    RunFrames(1);
    // Compared exactly: the end value itself must be set, not a sum with rounding in it. Only x is
    // driven, so y keeps its 5.
    EXPECT_EQ(node->LocalPosition(), Vec3(0.7f, 5, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsByKind) {
    const std::tuple<LoopKind, float, float> cases[] = {
        {LoopKind::Restart, 25, 100}, {LoopKind::Yoyo, 75, 0}, {LoopKind::Incremental, 125, 200}};
    for (const auto& [kind, inSecondLoop, atEnd] : cases) {
        node->SetLocalPosition({});
        Tween::LocalMoveX(node, 100, 1).Ease(Ease::Linear).Loops(2, kind);
        // 75 frames are a quarter of the way into the second loop: 25 when restarted, 100 - 25
        // when going back, 100 + 25 when adding up.
        RunFrames(75);
        EXPECT_NEAR(X(), inSecondLoop, 0.01);
        RunFrames(45);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, SequencesPlayTheirPartsInTurnOnEveryLoop) {
    const Tween inner = Tween::LocalMoveX(node, 10, 0.5f).ThenCall(node, Note("inner"));
    Tween::Sequence(node)
        .ThenCall(node, Note("first"))
        .Then(inner)
        .With(Tween::Scale(node, 2, 1))
        .Then(Tween::LocalMoveX(node, 30, 1).Ease(Ease::Linear))
        .InsertCall(0.25f, node, Note("inserted"))
        .Loops(2)
        .OnComplete(node, Note("done"));
    // At 1.5 seconds the last part is halfway from 10 to 30. Frame 121 is the first of the second
    // loop, with x back near 0.
    RunFrames(90);
    EXPECT_NEAR(X(), 20, 0.01);
    RunFrames(31);
    EXPECT_LT(X(), 1);
    RunFrames(119);
    EXPECT_THAT(notes, ElementsAre("first", "inserted", "inner", "first", "inserted", "inner", "done"));
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    // From 0 to 350 the short way is 10 degrees backwards, so halfway is -5, read as 355. The long
    // way passes 175.
    const std::pair<Turn, float> cases[] = {{Turn::Shortest, 355}, {Turn::Beyond360, 175}};
    for (const auto& [turn, halfWay] : cases) {
        node->SetLocalEulerAngles({});
        // GoTo poses the node at once, so no frame has to run.
        Tween::LocalRotate(node, {0, 0, 350}, 1, turn).Ease(Ease::Linear).GoTo(0.5f);
        EXPECT_NEAR(node->LocalEulerAngles().z, halfWay, 0.01);
    }
}

TEST_F(TweenTest, DetoursEndWhereTheyShould) {
    const Vec3 end(100, 0, 0);
    // The jump and the path finish at the target; the punch and the shake return to where they
    // began. All must stray along y on the way.
    const std::pair<std::function<Tween()>, Vec3> cases[] = {
        {[&] { return Tween::Jump(node, end, 50, 1, 1); }, end},
        {[&] { return Tween::Path(node, {{50, 50, 0}, end}, 1); }, end},
        {[&] { return Tween::PunchPosition(node, {0, 50, 0}, 1); }, {}},
        {[&] { return Tween::ShakePosition(node, {50, 50, 0}, 1); }, {}},
    };
    for (const auto& [start, expected] : cases) {
        node->SetLocalPosition({});
        float furthest = 0;
        start().OnUpdate(node, [&] { furthest = std::max(furthest, std::abs(node->LocalPosition().y)); });
        RunFrames(60);
        EXPECT_GT(furthest, 10);
        EXPECT_LT(furthest, 51);
        EXPECT_EQ(node->LocalPosition(), expected);
    }
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndCanBePaused) {
    Time::SetScale(0);
    Tween::LocalMoveX(node, 1, 0.1f);
    Tween::Delay(node, 0.1f, Note("unscaled"));
    // With the time scale at 0, a scaled call never comes, even with no delay at all.
    Tween::Delay(node, 0, Note("scaled")).Scaled();
    const Tween paused = Tween::Delay(node, 0.1f, Note("resumed")).Pause();
    RunFrames(20);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
    // Paused frames didn't count towards its delay, so it still needs its 0.1 seconds, which is 6
    // frames.
    paused.Play();
    RunFrames(6);
    EXPECT_THAT(notes, ElementsAre("unscaled", "resumed"));
}

TEST_F(TweenTest, KillsByTargetAndId) {
    const Ref<CanvasGroup> group = node->Add<CanvasGroup>();
    const Tween move = Tween::LocalMoveX(group, 5, 1).OnComplete(node, Note("completed")).OnKill(node, Note("killed"));
    const Tween fade = Tween::Fade(group, 0, 1).Id("fade");
    const Tween call = Tween::Delay(node, 1, [] {});

    // With true, the move jumps to its end and reports completion before the kill. It counts as
    // the node's though it was made through the group, while the fade belongs to the group and the
    // delayed call isn't matched by its owner.
    Tween::Kill(node, true);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("completed", "killed"));
    EXPECT_TRUE(!move && fade && call);
    Tween::KillId("fade");
    RunFrames(5);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(TweenTest, KillAllFromInsideACallbackSparesOnlyAppsAndTheEnginesOwn) {
    // The kill reaches the sequence that is running the callback, so its next call is dropped, as
    // is the other call due in the same frame.
    Tween::Sequence(node).ThenCall(node, [] { Tween::KillAll(); }).ThenCall(node, Note("same sequence"));
    Tween::Delay(node, 0, Note("same frame"));
    Tween::Delay(App, 0.1f, Note("app"));
    Tween::Delay(node, 0.2f, Note("engine")).EnginesOwn();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("app", "engine"));
}

TEST_F(TweenTest, NothingOfANodeRunsAfterItsOwnCallbackDestroyedIt) {
    const Ref<Node> other = Node::Create("Other");
    // The first update destroys the node. Even callbacks owned by App stay silent after that,
    // because the tween they hang on was the node's.
    Tween::LocalMoveX(node, 1, 0.1f).OnUpdate(node, [&] { node->Destroy(); }).OnComplete(App, Note("own"));
    Tween::Delay(node, 0.1f, Note("delayed")).OnKill(App, Note("killed"));
    // Here the tween lives on but the callback's owner is gone, so only the callback is dropped.
    Tween::Scale(other, 2, 0.1f).OnComplete(node, Note("on another's tween"));
    Tween::Sequence(other).Then(Tween::Scale(node, 2, 0.2f)).ThenCall(other, Note("the sequence goes on"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("the sequence goes on"));
}

TEST_F(TweenTest, ACallbackMayRestartItsTweenAndStartOthers) {
    int runs = 0;
    Tween tween = Tween::LocalMoveX(node, 1, 0.1f);
    tween.OnComplete(node, [&] {
        // Adds many tweens while the engine is still inside this one's callback, which must not
        // disturb the restart that follows.
        for (int count = 0; count < 100; ++count) Tween::Delay(node, 0, [] {});
        if (++runs < 3) return tween.Restart();
        // On the third run the callback clears the very handle it was using, and nothing restarts.
        tween = {};
    });
    RunSeconds(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(TweenTest, AThrowingSetterEndsItsOwnTweenOnly) {
    LogCapture log;
    Tween::Float(node, 0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    Tween::LocalMoveX(node, 1, 0.5f);
    RunSeconds(1);
    // A count of one shows that the setter isn't called again in later frames.
    EXPECT_EQ(log.Count("broken setter"), 1);
    EXPECT_EQ(X(), 1);
}

// The tween is taken by value, so the coroutine holds its own handle while it waits.
Task<> Await(Owner, Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, AwaitingResumesWhenItIsKilled) {
    // Yoyo without a count never finishes by itself, so only the kill can release the waiter.
    const Tween endless = Tween::Scale(node, 2, 1).Yoyo();
    const Task<> waiter = Await(App, endless);
    RunSeconds(3);
    EXPECT_FALSE(waiter.IsDone());
    endless.Kill();
    RunFrames();
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TweenTest, AnAuthoredTweenPlaysRewindsAndSurvivesKillAll) {
    node = Build("TweenAnimation: {kind: Move, from: [10, 0], to: [30, 0], duration: 0.5, ease: Linear}");
    const Ref<TweenAnimation> animation = node->Get<TweenAnimation>();
    animation->onComplete.Add(node, Note("done"));
    // The "from" value applies as soon as the node is built, before any frame.
    EXPECT_EQ(X(), 10);
    RunSeconds(1);
    animation->PlayBackwards();
    // 15 frames are half the duration, so going back from 30 has reached 20. Rewind then returns
    // to the start and stays there, without a second "done".
    RunFrames(15);
    EXPECT_NEAR(X(), 20, 0.01);
    animation->Rewind();
    RunFrames(5);
    EXPECT_EQ(X(), 10);
    // An authored tween can still be restarted after this, which gives the second "done".
    Tween::KillAll();
    animation->Restart();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("done", "done"));
}

TEST_F(TweenTest, AnAuthoredTweenTakesAStartDelaySetWhileItRuns) {
    node = Build("TweenAnimation: {kind: Move, from: [10, 0], to: [30, 0], duration: 0.5, ease: Linear, delay: 0.2}");
    const Ref<TweenAnimation> animation = node->Get<TweenAnimation>();
    RunSeconds(0.1f);
    for (const float delay : {0.6f, 0.0f, 1.5f}) {
        SCOPED_TRACE(delay);
        // The order matters: the new delay is set between the rewind and the restart. The first
        // pass interrupts the authored delay of 0.2 seconds halfway through.
        animation->Rewind();
        animation->SetDelay(delay);
        animation->Restart();
        RunSeconds(delay);
        EXPECT_NEAR(X(), 10, 0.5);
        RunSeconds(0.25f);
        EXPECT_NEAR(X(), 20, 0.5);
        // The move has now had 0.55 seconds of its 0.5, so it must stand exactly at its end.
        RunSeconds(0.3f);
        EXPECT_EQ(X(), 30);
    }
}

} // namespace
