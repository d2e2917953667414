// Shows, hides and orders the hub's buttons by their modes' remote statuses.
#pragma once

#include <vector>

#include "app/shell/hub/UIGameModeButton.h"
#include "engine/motion/Routine.h"

class UIGameModeGroup : public Component {
public:
    // Takes effect once the remote values are in.
    void CheckReorder();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(this); }
    Routine ReorderWhenFetched();
    void Reorder();
    void UpdateHeading();

    // Equal statuses keep this order.
    std::vector<Ref<UIGameModeButton>> gameModeButtons;
    // Shown only over at least one button.
    Ref<Node> heading;
};
