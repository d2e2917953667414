// Where a widget shows a thing: as a copy of its own node when it has one, or else as its icon.
#pragma once

#include "engine/core/Ref.h"

inline namespace engine {
class Fields;
class Image;
class Node;
class Sprite;
} // namespace engine

namespace zelto {

struct PreviewSlot {
    // With neither a node to copy nor a sprite, it stays as it is.
    void Show(const Sprite& sprite, const Ref<Node>& prefab);
    // Lists its parts among its widget's own fields.
    void Describe(Fields& f);

    Ref<Image> icon;
    Ref<Node> prefabContainer;
    // The copy that was made last.
    Ref<Node> uiPrefab;
};

} // namespace zelto
