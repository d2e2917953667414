// A screw: its circle on the screw layer that plates rest on, the board hole it belongs to, the plate holes it pins
// in the order it found them, and whether it may be lifted. It is seated or going in while `isAssembling`, lifted
// otherwise; a screw going in takes no tap until its view says the drop has ended.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Component.h"

namespace HZ {

class Screw : public Component {
public:
    Ref<CircleCollider2D> hitbox;
    // The board's list index of its hole, -1 for none; kept while it is lifted.
    int holeAssembled = -1;
    // (plate, plate hole) pairs, in search order.
    std::vector<std::pair<int, int>> blockHolesAssembled;
    bool isAssembling = true;
    bool canInteract = true;
    // Set by its view: without one nothing reports the end of a drop, and the screw is ready at once.
    bool hasView = false;

    // A drop has begun: no lift until the view's end of it.
    void BeginGoingIn() { canInteract = !hasView; }

    Event<> OnStageStartedAction;
    // The old world position, after a move into a hole.
    Event<Vec2> OnTranslateAction;
    Event<> OnAssembleAction;
    Event<> OnReassembleByIncorrectAssembleAction;
    Event<> OnLoosenAction;
    Event<Callback<>> OnDestroyedByBooster;
    Event<> OnCompleteAction;
    // The old world position, and whether the screw was off the board.
    Event<Vec2, bool> OnSetUndoEvent;
};

} // namespace HZ
