// The pair mode's batch commands over a list of template objects, each run once when its component starts on the
// workbench: rename each first child after its parent, list the objects without children, reset the objects and
// their first children in place, copy the names to the clipboard, and give first children their collider meshes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

namespace Ziriz2::Tool {

class PrefabBatch : public Component {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Node>> listPrefab;
};

// Each object with a child gives its name to its first child.
class ChangePrefabName : public PrefabBatch {
    void OnStart() override;
};

// Logs the name of each object without children.
class CheckObjectDontHaveChild : public PrefabBatch {
    void OnStart() override;
};

// Each object with a child goes to the origin; its first child to its parent's origin, unturned, at scale 1.
class ResetPrefabTransform : public PrefabBatch {
    void OnStart() override;
};

// The names, a line each, added to `copy`, which goes to the clipboard.
class CopyNameOfPrefab : public PrefabBatch {
public:
    void Describe(Fields& f) override;

    std::string copy;
    float timeDelayScreen = 0;

private:
    void OnStart() override;
};

// For each object with a child: a mesh of `listMesh` (the mesh of a listed node, known by that node's name) named as
// the first child + "-colliders" becomes the mesh of that child's collider.
class ChangePrefabMesh : public PrefabBatch {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Node>> listMesh;

private:
    void OnStart() override;
};

// Waits a frame and ends; it cooks nothing.
class CookMeshForPrefab : public PrefabBatch {
    void OnStart() override;
    Task<> Cook();
};

// Walks the list and changes nothing.
class UpdateMeshOfObject : public PrefabBatch {
    void OnStart() override;
};

} // namespace Ziriz2::Tool
