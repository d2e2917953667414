// The step tutorial engine and the idle hint. A tutorial plays its steps in turn, each waiting for play and its start
// delay, showing its box or hand, and closing on a tap, by itself or on a call. After three idle seconds on the board
// the hint shows a hand drawing the longest chain; the next press removes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/tutorial/TutorialConfig.h"

namespace ZMR {

class UITutorialInstructionExt;
class UITutorialHandExt;
class UITutorialFocusExt;
class UITutorialDialog;
class UITutorialStepFocusExt;

// What the tutorials read of the level and ask of its board; the game controller installs it.
class ITutorialGame {
public:
    virtual ~ITutorialGame() = default;

    virtual bool IsIngame() const = 0;
    virtual bool IsDragging() const = 0;
    virtual bool IsDoingChessAnimation() const = 0;
    virtual bool IsUsingBooster() const = 0;
    virtual bool IsColumnSpinning() const = 0;
    virtual bool IsUpdatingBoard() const = 0;
    virtual const Board& TutorialBoard() const = 0;
    virtual std::vector<GameGoal> CurrentGoals() const = 0;
    virtual std::vector<ChessColorEnum> BoardColors() const = 0;
    virtual Vec3 PieceWorldPosition(int id) const = 0;
    // The chain line along the hint: its first piece, then up to piece `index` after its half-second wait.
    virtual void StartTutorialLine(const std::vector<int>& path) = 0;
    virtual void ExtendTutorialLine(int index) = 0;
    virtual void ResetTutorialLine() = 0;
    virtual void StopTutorialLine() = 0;
};

void SetTutorialGame(ITutorialGame* game);
ITutorialGame* TutorialGame();

class TutorialManagerExt : public Component {
public:
    static Ref<TutorialManagerExt> Ins() { return instance; }

    void Describe(Fields& f) override;

    void StartTutorial(const TutorialLevelData* tutorial);
    void CloseStep(const std::string& callFrom);
    // Step focus markers register while enabled; a destroyed one leaves the list.
    void RegisterStepFocus(UITutorialStepFocusExt& marker);
    void UnregisterStepFocus(UITutorialStepFocusExt& marker);
    void OnStepFocusDestroyed(UITutorialStepFocusExt& marker) { UnregisterStepFocus(marker); }
    const std::vector<Ref<UITutorialStepFocusExt>>& StepFocuses() const { return stepFocuses; }
    // The button whose press closes the current step.
    void FocusButton(const Ref<Button>& button);
    // A dialog over the screen with that text, left-aligned, with the current step's overlay.
    void ShowNPCDialogBox(UITutorialDialog& dialog, float fontSize, const std::string& text);

    bool IsTutorialPlaying() const { return isTutorialPlaying; }
    bool IsHintActive() const { return isHintActive; }
    void SetHintActive(bool value) { isHintActive = value; }
    const TutorialStepData* CurrentStep() const { return currentStep; }
    const TutorialLevelData* CurrentTutorial() const { return currentTutorial; }
    int CurrentStepIndex() const { return currentStepIndex; }
    const Ref<UITutorialInstructionExt>& Box() const { return instructionExt; }
    const Ref<UITutorialHandExt>& Hand() const { return hand; }
    const Ref<UITutorialFocusExt>& Focus() const { return focus; }
    const Ref<Button>& CurrentTargetButton() const { return currentTargetButton; }
    bool IsStepReady() const { return isStepReady; }
    // A path of names joined by "->": the first among the scene's active objects, each next one below the last.
    static Ref<Node> FindFocusTransform(const std::string& path);
    // The first child of that name, depth first, inactive ones included.
    static Ref<Node> FindChildRecursive(const Node& parent, std::string_view name);

    void StartReplayTimer();
    void StopReplayTimer();
    bool CanStartReplayTimer() const;
    bool CanContinueReplayTimer() const;
    void ShowHintLine();
    void StopHand();
    void StopExtendRoutine();
    void StopHandAndHintLine();

    Event<const TutorialLevelData&> OnTutorialStart;
    Event<const TutorialLevelData&> OnTutorialEnd;
    Event<const TutorialStepData&> OnTutorialStepEnter;
    Event<const TutorialStepData&> OnTutorialStepExit;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Routine StepProcess(const TutorialStepData* step);
    void EnterStep();
    void ShowStep(const InstructionData& data);
    void ExitStep(bool destroyBox);
    void EndTutorial();
    Routine Replay();
    void EnsureHand();
    void ShowHandOn(const Ref<Node>& target, const InstructionData& data);
    void SetSecondToLast();

    Ref<Node> instructionContainer;
    Ref<Node> handParent;
    Ref<UITutorialFocusExt> focus;
    Ref<Button> currentTargetButton;
    std::vector<Ref<UITutorialStepFocusExt>> stepFocuses;
    // The first registered marker of the current step, if any.
    Ref<UITutorialStepFocusExt> CurrentStepFocus() const;

    const TutorialLevelData* currentTutorial = nullptr;
    const TutorialStepData* currentStep = nullptr;
    int currentStepIndex = 0;
    bool isTutorialPlaying = false;
    bool isHintActive = false;
    bool isStepReady = true;
    Ref<UITutorialInstructionExt> instructionExt;
    Ref<UITutorialHandExt> hand;
    RoutineHandle stepProcessCoroutine;
    RoutineHandle replayRoutine;
    Tween autoClose;
    Tween exitShrink;

    static inline Ref<TutorialManagerExt> instance;
};

} // namespace ZMR
