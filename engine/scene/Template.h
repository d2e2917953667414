// Making nodes: from a template in the content, or as a deep copy of live ones.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codec.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Document;

// An inactive copy runs no hook until the caller activates it.
enum class Activation { AsAuthored, Inactive };

// The copy keeps its local pose; without a parent it is a root. Throws when there is no such template.
Ref<Node> Instantiate(std::string_view templateId, const NodeRef& parent = {},
                      Activation activation = Activation::AsAuthored);
Ref<Node> Instantiate(const Document& document, const NodeRef& parent = {},
                      Activation activation = Activation::AsAuthored);

// Copies the listed fields. References into the subtree point at the copies; others are kept.
Ref<Node> Clone(Node& original, const NodeRef& parent = {}, Activation activation = Activation::AsAuthored);

// Clones the node, or the component's node, and gives the copy of what was passed.
template <class T>
Ref<T> Clone(const Ref<T>& original, const NodeRef& parent = {}, Activation activation = Activation::AsAuthored) {
    if constexpr (std::is_same_v<T, Node>) {
        return Clone(*original, parent, activation);
    } else {
        return Clone(original->GetNode(), parent, activation)->template Get<T>();
    }
}

namespace detail {
// Reports an id that names no template and, in the content check, one whose root `accepts` refuses.
void CheckTemplateId(const Value& id, Reader& reader, bool (*accepts)(const Node& root));
} // namespace detail

// A field that names a template by its id, "kit/button". T is a component of its root.
template <class T = Node>
struct Template {
    std::string id;

    explicit operator bool() const { return !id.empty(); }
    bool operator==(const Template&) const = default;

    Ref<T> Instantiate(const NodeRef& parent = {}, Activation activation = Activation::AsAuthored) const {
        const Ref<Node> root = engine::Instantiate(id, parent, activation);
        if constexpr (std::is_same_v<T, Node>) {
            return root;
        } else {
            return root->Get<T>();
        }
    }
};

template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& field, const Value& value, Reader& reader) {
        field.id = value.AsText();
        detail::CheckTemplateId(value, reader,
                                [](const Node& root) { return std::is_same_v<T, Node> || root.Get<T>(); });
    }
    static Value Write(const Template<T>& field) { return field.id; }
};

} // namespace engine
