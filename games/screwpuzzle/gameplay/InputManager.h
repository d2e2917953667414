// Turns the player's presses into board actions: in play a press picks the board hole nearest the finger and hands
// it to the tap rule. Every press is also reported, with whether it landed on a UI button.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

class HZGameplay;

class InputManager : public Component {
public:
    void Describe(Fields& f) override;

    InputMode Mode() const { return inputMode; }
    bool IsInteractDisabled() const { return isInteractDisabled; }
    void SetInteractDisabled(bool value) { isInteractDisabled = value; }
    void ToggleInputMode();
    void ResetState() { inputMode = InputMode::LOOSEN_SCREW; }
    void EndStage();
    // Applies a press at a world point to the board.
    void HandleTouch(Vec2 point);

    Event<InputMode> OnInputModeChanged;
    Event<Vec2> OnTouchEvent;
    Event<bool> OnTouchButtonStatusEvent;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    // The hole whose centre is nearest among those the touch circle meets; -1 for none.
    int ClosestHole(Vec2 point) const;
    // A rewarded ad opens the hole; one at a time.
    void UnlockByAd(int hole);

    float touchSize = 0.4f;
    InputMode inputMode = InputMode::LOOSEN_SCREW;
    bool isInteractDisabled = false;
    bool unlocking = false;
};

} // namespace HZ
