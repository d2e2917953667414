// Operations on a scene object's direct children.
#pragma once

inline namespace engine {
class Node;
}

namespace tevrinquass::SceneObjectExtensions {

void DeleteChildren(Node& parent);
void DisableChildren(Node& parent);

} // namespace tevrinquass::SceneObjectExtensions
