// The triple mode's level on its own: the pile's world, the broker and the in-game view over it.
#pragma once

namespace Match3 {

inline constexpr const char* kLevelStage = R"(
children:
  - {use: games/tilematch/play/world}
  - {name: Root, Match3.GameBroker: {}}
  - name: Screens
    Canvas: {mode: Camera, camera: "@Camera", planeDistance: 5}
    children:
      - {use: games/tilematch/screens/in-game}
)";

} // namespace Match3
