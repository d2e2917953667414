/*
 * Resolves "@" references to nodes, searching outward from the node whose component is being read.
 */
#include "engine/scene/SceneFields.h"

inline namespace engine {

Node* NodeReader::NodeOf(Reader& reader) {
    auto* nodeReader = dynamic_cast<NodeReader*>(&reader);
    return nodeReader ? &nodeReader->node : nullptr;
}

Node* NodeReader::Resolve(const Value& reference, Reader& reader) {
    Node* start = NodeOf(reader);
    if (!reader.Expect(start && reference.AsText().starts_with('@'), reference, "\"@NodeName\"")) return nullptr;
    const std::string_view path = std::string_view(reference.AsText()).substr(1);
    if (path.empty()) return start;

    for (Node* scope = start; scope; scope = scope->Parent()) {
        if (const Ref<Node> found = scope->FindDescendant(path)) return found.Get();
        // The scope itself matches by its whole name, but after what lies below it, so a
        // descendant of the same name wins.
        if (scope->Name() == path) return scope;
    }
    reader.Problem(reference, "no node is called " + reference.AsText());
    return nullptr;
}

} // namespace engine
