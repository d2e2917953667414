// What a tutorial step shows: the instruction box, whose text types itself out over a dimming overlay and whose tap
// closes the step; the dialog, the same text without a box to move; the focus frame, which fits itself over a button,
// dims the rest and lets that button's press close the step; the hand that taps a button or draws a chain along the
// board; and the arrow that bobs beside a target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace ZMR {

struct TutorialStepData;

// The text that types itself out, one character each `characterShowSpeed` seconds; a tap while it types shows the
// rest, and the next raises `OnClicked`.
class TutorialTypingText : public Component {
public:
    void Describe(Fields& f) override;

    void DisplayInstruction(const std::string& content, float fontSize, bool centred);
    void DisplayImmediately();
    void OnInstructionClicked();

    bool Writing() const { return writing; }
    const Ref<Label>& Text() const { return instructionText; }

    Event<std::string> OnClicked;
    float characterShowSpeed = 0.05f;

protected:
    // Whether a finished text's tap is heard, and what it is called.
    virtual bool ClickHeard() const { return true; }
    virtual const char* ClickCause() const = 0;
    // The widget's own node takes touches: its hit area follows the overlay's.
    void SetCatchesTouches(bool value);

    Ref<Image> overlayImage;
    Ref<Label> instructionText;
    std::string instruction;
    bool writing = false;

private:
    Routine Type();
};

class UITutorialInstructionExt : public TutorialTypingText {
public:
    void Describe(Fields& f) override;

    void Show(const std::string& text, float textFontSize, bool centred, bool overlayRaycastTarget,
              float overlayImageAlpha, bool resizeBox = false, Vec2 newBoxSize = {});
    void ShowEmpty(bool overlayRaycastTarget);
    // Calls `onHide` after that many unscaled seconds; the box itself stays.
    void HideAfter(float seconds, std::function<void()> onHide);
    void SetEnableContainer(bool value);
    void SetEnable(bool value) { GetNode().SetActive(value); }
    // The box stands where the target does.
    void SetContainerPos(const Node& target);
    void EnableClick(bool enabled);

    bool ClickEnabled() const { return clickEnabled; }
    const Ref<Node>& Container() const { return container; }

private:
    bool ClickHeard() const override { return clickEnabled; }
    const char* ClickCause() const override { return "instruction clicked"; }

    Ref<Node> container;
    Vec2 originalContainerSize;
    bool clickEnabled = true;
};

class UITutorialDialog : public TutorialTypingText {
public:
    void Show(const std::string& text, float textFontSize, bool centred, bool overlayRaycastTarget,
              float overlayImageAlpha);
    void SetEnable(bool value);

private:
    const char* ClickCause() const override { return "dialog overlay clicked"; }
};

class UITutorialFocusExt : public Component {
public:
    void Describe(Fields& f) override;

    void SetFocusProperties(const TutorialStepData& step);
    // Over the target, its size and the padding; with `zoomIn` it shrinks there from the whole canvas.
    void FocusToPosition(const Ref<Node>& target);
    // A target seen on another canvas: the frame stands where it shows there, its offset only for a player who is not
    // a VIP, and it zooms from that canvas's size.
    void FocusToTarget(const Ref<Node>& target, const Ref<Node>& targetCanvas);
    void Hide();
    // The frame's size on the target: its size on screen in this canvas's units, and the padding.
    Vec2 FinalSize(const Node& target) const;
    void Frame(const Ref<Node>& target, Vec3 position, Vec2 zoomFrom);

    // Called once the frame stands on the target; the engine makes the target's button close the step.
    std::function<void(const Ref<Node>&)> OnZoomInCompleted;

    bool zoomIn = true;
    float zoomDuration = 0.5f;
    Vec2 padding{20, 20};
    bool UseOverridedPadding = false;
    Vec2 OverridedPadding;
    bool UsePositionOffset = false;
    Vec3 PositionOffset;

private:
    void OnLateUpdate() override;

    // Four dimmed panes around the frame catch every touch but those on the target.
    std::vector<Ref<Node>> shades;
    Tween zoom;
};

// A tutorial step by its tutorial and number; a bare number is a step of tutorial 1.
struct TutorialStepExtId {
    TutorialStepExtId() = default;
    TutorialStepExtId(int step) : stepNum(step) {}
    TutorialStepExtId(int tutorial, int step) : tutorialId(tutorial), stepNum(step) {}
    operator int() const { return stepNum; }
    std::string ToString() const { return std::to_string(stepNum); }

    int tutorialId = 1;
    int stepNum = 0;
};

// Marks a UI element as the focus of one tutorial step: registered with the tutorial engine while enabled.
class UITutorialStepFocusExt : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button;
    TutorialStepExtId tutorialStepId;
    Event<UITutorialStepFocusExt&> OnDestroyed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

enum class ArrowDirection { Right = 0, Up = 1, Down = 2, Left = 3 };

// The arrow image's turn, in degrees, for an image at `imageLocal` from the arrow's origin.
float ArrowAngle(Vec2 imageLocal, ArrowDirection direction);

class UITutorialArrow : public Component {
public:
    void Describe(Fields& f) override;

    void ShowArrowToRectTarget(const Node& target);
    void ShowArrowToWorldTarget(Vec3 world);
    // Up and down by 5 about `originPos`, half a second a move, for ever.
    void LoopMovingY(Vec3 originPos);

    Vec2 ArrowPosOffset;
    ArrowDirection direction = ArrowDirection::Down;

private:
    Ref<Node> arrowImage;
    Tween bob;
};

class UITutorialHandExt : public Component {
public:
    void Describe(Fields& f) override;

    // The step's offset and turn, when it overrides them; the other forms switch an offset on.
    void SetHandProperties(const TutorialStepData& step);
    void SetHandProperties(Vec3 handPosOffset);
    void SetHandProperties(Vec3 handStartPosOffset, Vec3 handEndPosOffset);
    // Taps on the spot again and again.
    void ShowTouch(Vec3 position);
    void PlayTouchAnimation();
    // From the first point to the last and again from the first, until stopped. Fewer than two points show nothing.
    void ShowMultiStepDrag(const std::vector<Vec3>& points);
    void StopTween();

    std::function<void(int)> OnReachNode;
    std::function<void()> OnLoopRestart;
    float dragStepDuration = 0.5f;
    bool UsePositionOffset = false;
    Vec3 PositionOffset;
    bool UseRotation = false;
    Vec3 HandRotation;

private:
    Tween loop;
};

} // namespace ZMR
