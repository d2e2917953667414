// The base of everything that the player operates: it takes the pointer, and greys out while it can't be used.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

inline namespace engine {

class Control : public Component, public PressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, active, and not switched off by a canvas group.
    bool IsUsable() const;

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;

private:
    void ShowInteractable();

    bool interactable = true;
    bool greyOut = true;
};

} // namespace engine
