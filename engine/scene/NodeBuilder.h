// Builds a tree of nodes outside the world, so that all of its fields are set before any of its hooks runs.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/scene/Component.h"

inline namespace engine {

class NodeBuilder final : Cloner {
public:
    static std::unique_ptr<Node> Build(const Value& blueprint);
    static std::unique_ptr<Node> Copy(Node& original);

    // Makes each child of `built` a root of the scene. All are in place before the first hook runs.
    static void PlaceChildrenAsRoots(std::unique_ptr<Node> built);

private:
    static Node& AddChild(Node& parent);
    void Fill(Node& node, const Value& blueprint);
    void Fill(Node& node, Node& original);
    Object* CopyOf(Object* original) const override;

    // Fields wait until every node and component that they may refer to exists.
    std::vector<std::pair<Component*, const Value*>> toRead;
    std::vector<std::pair<Component*, Component*>> toCopy;
    std::unordered_map<Object*, Object*> copies;
};

} // namespace engine
