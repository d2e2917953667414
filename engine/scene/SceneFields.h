// What a component's source file includes for Describe: the field list, and references to nodes and components.
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

inline namespace engine {

// Reads the fields of one node's components.
class NodeReader final : public Reader {
public:
    explicit NodeReader(Node& node) : Reader(Source::Content), node(node) {}

    // Null when `reader` isn't reading a component.
    static Node* NodeOf(Reader& reader);

    // "@" is the node itself. "@Name" or "@Panel/Name" is the nearest match: below the node, or else below each of its
    // ancestors in turn. Reports a problem and gives null when there is none.
    static Node* Resolve(const Value& reference, Reader& reader);

private:
    Node& node;
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Reader& reader) {
        Node* node = value.IsNull() ? nullptr : NodeReader::Resolve(value, reader);
        if constexpr (std::is_same_v<T, Node>) {
            field = node;
        } else {
            field = node ? node->Get<T>() : nullptr;
            if (node && !field) reader.Problem(value, value.AsText() + " has no " + ClassName(typeid(T)));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        to = dynamic_cast<T*>(cloner.CopyOf(dynamic_cast<Object*>(from.Get())));
    }
};

} // namespace engine
