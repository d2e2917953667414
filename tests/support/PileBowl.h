// The bowl of the pile workbench, a floor and four tilted walls, as children of a scene's root: "children:" + PileBowl.
#pragma once

inline constexpr const char* PileBowl = R"(
  - {at: [0, -0.25, 0], BoxCollider3D: {size: [7, 0.5, 9], friction: 1}}
  - {at: [-4.15, 1.1, 0], rotation: [0, 0, 20], BoxCollider3D: {size: [0.4, 2.6, 9.8], friction: 1}}
  - {at: [4.15, 1.1, 0], rotation: [0, 0, -20], BoxCollider3D: {size: [0.4, 2.6, 9.8], friction: 1}}
  - {at: [0, 1.1, 5.15], rotation: [20, 0, 0], BoxCollider3D: {size: [8.8, 2.6, 0.4], friction: 1}}
  - {at: [0, 0.75, -5], rotation: [-20, 0, 0], BoxCollider3D: {size: [8.8, 1.8, 0.4], friction: 1}}
)";
