#pragma once

#include "engine/physics/workbench/PlatesWorkbench.h"
#include "tests/support/Harness.h"

// A board of plates under an orthographic camera, built and settled for a frame.
inline Ref<PlatesWorkbench> Board(PlatesWorkbench::Hang hang = PlatesWorkbench::Hang::Contact) {
    Build("{at: [0, 0, -10], Camera: {main: true, orthographicSize: 9.6}}");
    const Ref<PlatesWorkbench> board = Build(std::string("{PlatesWorkbench: {hang: ") +
                                             (hang == PlatesWorkbench::Hang::Hinge ? "Hinge" : "Contact") + "}}")
                                           ->Get<PlatesWorkbench>();
    RunFrames();
    return board;
}
