// Turns the player's presses into board actions: in play a press picks the board hole nearest the finger and hands
// it to the tap rule. Every press is also reported, with whether it landed on a UI button.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"
#include "games/screwpuzzle/rules/Types.h"

inline namespace engine {
class Collider2D;
}

namespace HZ {

class HZGameplay;

class InputManager : public Component {
public:
    void Describe(Fields& f) override;

    InputMode Mode() const { return inputMode; }
    void SetMode(InputMode mode) {
        inputMode = mode;
        OnInputModeChanged(inputMode);
    }
    bool IsInteractDisabled() const { return isInteractDisabled; }
    void SetInteractDisabled(bool value) { isInteractDisabled = value; }
    void ToggleInputMode();
    void ResetState() { inputMode = InputMode::LOOSEN_SCREW; }
    void EndStage();
    // Applies a press at a world point to the board.
    void HandleTouch(Vec2 point);
    // Of the colliders on the mask's layers that the touch circle meets, the one whose node stands nearest the point
    // (the first of equals); none when the circle meets nothing.
    Ref<Collider2D> GetClosestHit(Vec2 point, LayerMask mask) const;
    // The pointer stands over a UI button, or over something inside one.
    static bool IsTouchButton();

    Event<InputMode> OnInputModeChanged;
    Event<Vec2> OnTouchEvent;
    Event<bool> OnTouchButtonStatusEvent;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    // A rewarded ad opens the hole; one at a time.
    void UnlockByAd(int hole);

    float touchSize = 0.4f;
    InputMode inputMode = InputMode::LOOSEN_SCREW;
    bool isInteractDisabled = false;
    bool unlocking = false;
};

} // namespace HZ
