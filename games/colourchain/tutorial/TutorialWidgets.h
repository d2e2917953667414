// What a tutorial step shows: the instruction box, whose text types itself out over a dimming overlay and whose tap
// closes the step, and the hand that taps a button or draws a chain along the board.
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

class UITutorialInstructionExt : public Component {
public:
    void Describe(Fields& f) override;

    void Show(const std::string& text, float textFontSize, bool centred, bool overlayRaycastTarget,
              float overlayImageAlpha, bool resizeBox = false, Vec2 newBoxSize = {});
    void ShowEmpty(bool overlayRaycastTarget);
    void DisplayInstruction(const std::string& content, float fontSize, bool centred);
    void DisplayImmediately();
    void SetEnableContainer(bool value);
    void EnableClick(bool enabled);
    void OnInstructionClicked();

    bool Writing() const { return writing; }
    bool ClickEnabled() const { return clickEnabled; }
    const Ref<Node>& Container() const { return container; }
    const Ref<Label>& Text() const { return instructionText; }

    // "instruction clicked".
    Event<std::string> OnClicked;
    float characterShowSpeed = 0.05f;

private:
    Routine Type();

    Ref<Image> overlayImage;
    Ref<Node> container;
    Ref<Label> instructionText;
    std::string instruction;
    bool writing = false;
    bool clickEnabled = true;
};

class UITutorialHandExt : public Component {
public:
    void Describe(Fields& f) override;

    // Taps on the spot again and again.
    void ShowTouch(Vec3 position);
    // From the first point to the last and again from the first, until stopped. Fewer than two points show nothing.
    void ShowMultiStepDrag(const std::vector<Vec3>& points);
    void StopTween();

    std::function<void(int)> OnReachNode;
    std::function<void()> OnLoopRestart;
    float dragStepDuration = 0.5f;
    Vec3 PositionOffset;

private:
    Tween loop;
};

} // namespace ZMR
