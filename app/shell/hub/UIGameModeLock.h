// Lies over a hub button, and keeps it locked until the player has finished enough deal games.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

class UIGameModeLock : public Component {
public:
    // Takes effect once the remote values are in.
    void CheckLock();

    void Describe(Fields& f) override;

private:
    void OnEnable() override { CheckLock(); }
    void OnDisable() override { StopRoutines(this); }
    Routine LockWhenFetched();

    Ref<Button> gameModeButton;
    Ref<Label> unlockText;
    // Authored inactive, so that nothing looks locked before it is.
    Ref<Node> lockedLook;
};
