/*
 * Runs the tutorial manager through four small tutorials and checks which steps advance, which
 * wait and what counts as played. The fixture writes the tutorials before it fetches the manager,
 * and its tests then steer by starting, closing and skipping steps, sending game actions, clicking
 * buttons and letting time pass. Results are read back from the played record, the running step,
 * the log and the events sent.
 */
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialDialog.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "tests/support/Harness.h"

namespace zelto {

namespace {

class Tutorial : public testing::Test {
protected:
    // The values match the tutorial ids in the asset below, and a step id starts with the id of
    // its tutorial: 31 is the first step of Driven.
    enum Id { Loose = 1, Timed, Driven, Pointed };

    Tutorial() {
        // Loose can be left by other clicks and isn't marked when skipped, Timed closes by itself
        // after a second, Driven waits for the game, and Pointed has its own dialog and then a
        // late target.
        AddContent("framework/ui/TutorialAsset.asset.yaml", R"(
            class: zelto.TutorialAsset
            tutorials:
              - {id: 1, name: Loose, nonForce: true, resetOnSkip: true}
              - {id: 2, name: Timed}
              - {id: 3, name: Driven}
              - {id: 4, name: Pointed}
            steps:
              - {id: 11, tutorialId: 1}
              - {id: 21, tutorialId: 2, autoCloseStep: true, closeAfterSeconds: 1}
              - {id: 31, tutorialId: 3, autoNextStep: false, actionTrigger: 5}
              - {id: 32, tutorialId: 3, autoNextStep: false}
              - {id: 33, tutorialId: 3}
              - {id: 41, tutorialId: 4, dialogTitle: Hello, customDialog: framework/ui/tutorial/dialog,
                 autoCloseStep: true, closeAfterSeconds: 1}
              - {id: 42, tutorialId: 4, latelyFocus: true, latelyDelay: 1, rewind: 2})");
        manager = TutorialManager::Ins();
    }

    static bool IsDone(int id) { return UserTutorial::Ins()->IsTutorialPlayed(id); }

    // Being a member, it captures from before the test body starts until the test ends.
    LogCapture log;
    Ref<TutorialManager> manager;
};

TEST_F(Tutorial, WhatAnEndedTutorialLeftBehindSparesTheNext) {
    const Ref<Button> other = Build("Button: {}")->Get<Button>();
    // Three frames start the step but are far too short for Timed's one-second close, so the skip
    // cuts it off with that close still ahead.
    for (const int id : {Loose, Timed}) {
        manager->StartTutorial(id);
        RunFrames(3);
        manager->SkipTutorial();
    }
    // resetOnSkip keeps a skipped Loose unplayed; Timed lacks it, so its skip counts as played.
    EXPECT_FALSE(IsDone(Loose));
    EXPECT_TRUE(IsDone(Timed));

    manager->StartTutorial(Driven);
    int exits = 0;
    // Added after Driven has started, so the exits of the two skipped tutorials are not in the
    // count.
    manager->onTutorialStepExit.Add(App, [&] { ++exits; });
    // This click would have completed Loose, and must do nothing now that Driven runs.
    other->Click();
    // Dropping a tutorial that isn't running marks it as played and leaves the running one alone.
    manager->DropTutorial(Loose);
    manager->StartTutorial(Timed);
    // Two seconds outlast the close that Timed had pending, so a leftover timer would show as an
    // exit of Driven's step.
    RunSeconds(2);
    EXPECT_TRUE(manager->IsPlayingStep(Driven, 31));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(IsDone(Loose));
    EXPECT_TRUE(log.Has("Tutorial Driven is running. Can not start tutorial Timed"));
}

TEST_F(Tutorial, AnotherButtonCompletesANonForcedOne) {
    const Ref<Button> other = Build("Button: {}")->Get<Button>();
    manager->StartTutorial(Loose);
    // The button is no target of the step; for a nonForce tutorial a click elsewhere is enough to
    // finish it.
    other->Click();
    EXPECT_TRUE(IsDone(Loose) && !manager->IsTutorialPlaying());
}

TEST_F(Tutorial, StepsWaitForTheirActionOrForTheGame) {
    manager->StartTutorial(Driven);
    // With autoNextStep off, closing the step doesn't move on. Action 4 is not its trigger and is
    // ignored; action 5 leads to step 32.
    manager->CloseStep();
    CoreHandler::DoAction({4});
    EXPECT_TRUE(manager->IsPlayingStep(Driven, 31));
    CoreHandler::DoAction({5});
    // Step 32 names no trigger, so neither the close nor the action that moved step 31 has an
    // effect on it.
    manager->CloseStep();
    CoreHandler::DoAction({5});
    EXPECT_TRUE(manager->IsPlayingStep(Driven, 32));

    ActionData sent;
    CoreHandler::onGameActionEvent.Add(App, [&](const ActionData& action) { sent = action; });
    // The game itself has to push step 32 on. Step 33 has no such setting, so closing it ends the
    // tutorial, and the completion is the last action sent.
    manager->ProcessNextStep(Driven);
    manager->CloseStep();
    EXPECT_EQ(sent, ActionDefinition::CompleteTutorial(Driven));
}

TEST_F(Tutorial, AStepsOwnDialogClosesItselfAndALateTargetTakesItsTaps) {
    manager->StartTutorial(Pointed);
    // Step 41 closes after one second: its dialog is still there at 0.5 s and gone at 1.5 s, when
    // step 42 has begun.
    RunSeconds(0.5f);
    EXPECT_TRUE(World::Find<UITutorialDialog>());
    RunSeconds(1);
    EXPECT_FALSE(World::Find<UITutorialDialog>());

    const Ref<Button> target =
        Build(
            "{size: [100, 40], Button: {}, zelto.UITutorialStepFocus: {button: '@', tutorialStepIds: [{stepId: 42}]}}")
            ->Get<Button>();
    // This tap falls within the one-second latelyDelay and doesn't count. Were it counted, the
    // next tap would be the second of the two that rewind asks for and would end the step too
    // early.
    target->Click();
    RunSeconds(1.1f);
    target->Click();
    EXPECT_TRUE(manager->IsPlayingStep(Pointed, 42) && manager->StepRewinding());
    target->Click();
    EXPECT_TRUE(IsDone(Pointed));
}

TEST_F(Tutorial, TheHandDragsAgainAndAgain) {
    manager->StartTutorial(Driven);
    RunFrames(3);
    manager->PlayHandDrag({100, 100}, {400, 100}, 0.5f, true);
    const Node& hand = World::Find<UITutorialHand>()->GetNode();
    // The resting place is read right after the drag is ordered, before a frame can move the hand.
    const float start = hand.AnchoredPosition().x;
    for (int drag = 0; drag < 3; ++drag) {
        // The hand must get more than 100 units out of its 300 and then stand exactly at the start
        // again. Three rounds tell a repeating drag from one that plays once.
        RunUntil([&] { return hand.AnchoredPosition().x > start + 100; }, 2);
        RunUntil([&] { return hand.AnchoredPosition().x == start; }, 2);
    }
}

TEST_F(Tutorial, TheTestersButtonsHideThenSkipTheRunningOneAndReplayTheChosenOne) {
    const Ref<Node> skip = Build("{Button: {}, zelto.CheatSkipButton: {}}");
    const Ref<Node> replay = Build(R"({zelto.CheatTutorial: {replayButton: "@Replay", dropdown: "@Choice"},
                                       children: [{name: Replay, Button: {}}, {name: Choice, use: kit/dropdown}]})");
    // Both nodes switch themselves off when built, so the test has to turn them on by hand and
    // give them frames to start.
    EXPECT_FALSE(skip->IsActiveSelf());
    EXPECT_FALSE(replay->IsActiveSelf());
    skip->SetActive(true);
    replay->SetActive(true);
    RunFrames(2);

    manager->StartTutorial(Timed);
    RunFrames(2);
    skip->Get<Button>()->Click();
    EXPECT_TRUE(IsDone(Timed));

    const Ref<Dropdown> choice = replay->FindChild("Choice")->Get<Dropdown>();
    ASSERT_EQ(choice->Options().size(), 4u);
    // The options follow the asset's order, so index 1 is Timed. Replaying it takes back the
    // played mark that the skip has just set.
    choice->SetValue(1);
    replay->FindChild("Replay")->Get<Button>()->Click();
    EXPECT_FALSE(IsDone(Timed));
}

TEST_F(Tutorial, AScreensHandlerHearsTheEntryAndExitOfItsStep) {
    Build(R"(
zelto.GameEventTrigger: {}
zelto.TutorialHandler:
  stepHandlers:
    - tutorialStep: {tutorialId: 3, stepId: 31}
      onEnter: {call: zelto.GameEventTrigger.TriggerEvent, with: In}
      onExit: {call: zelto.GameEventTrigger.TriggerEvent, with: Out}
)");
    std::vector<std::string> heard;
    // Listening starts before the tutorial does, so the entry of the first step is heard as well.
    GameEventBus::onAny.Add(App, [&](const std::string& name) { heard.push_back(name); });
    manager->StartTutorial(Driven);
    RunFrames(2);
    manager->CloseStep();
    // The trigger ends step 31 and raises its exit. Step 32 has no handler here, so its entry adds
    // nothing to the list.
    CoreHandler::DoAction({5});
    RunFrames(2);
    EXPECT_TRUE(manager->IsPlayingStep(Driven, 32));
    EXPECT_EQ(heard, (std::vector<std::string>{"In", "Out"}));
}

} // namespace

} // namespace zelto
