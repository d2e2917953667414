// What a pool copies: a template of the content, or a node in the scene.
#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace zelto {

class PoolSource {
public:
    PoolSource() = default;
    template <class T>
    PoolSource(const Template<T>& authored) : templateId(authored.id) {}
    // A node, or one of its components.
    template <class T>
    PoolSource(const Ref<T>& original) : original(NodeRef(original)) {}

    explicit operator bool() const { return !templateId.empty() || original; }
    bool operator==(const PoolSource&) const = default;

    std::string Name() const;
    // The template's id; a node of the scene, which has no id, gives its name.
    std::string Id() const;
    Ref<Node> MakeInactiveCopy(const NodeRef& parent) const;

private:
    std::string templateId;
    Ref<Node> original;
};

} // namespace zelto
