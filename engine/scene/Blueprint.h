// A scene or template with `use`, parameters, repeats, edits and shorthands worked out: a plain tree of nodes.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Value.h"

inline namespace engine {

class Document;

namespace Blueprint {

// The kinds of document that hold nodes.
inline constexpr std::array<std::string_view, 3> Kinds{"template", "popup", "scene"};

// Worked out once for each document.
const Value& Of(const Document& document);

// A template or a popup. Null when there is none.
const Document* FindTemplate(std::string_view id);

// Whether a node's key names a component's class and not a setting of the node.
bool IsClassKey(std::string_view key);

} // namespace Blueprint
} // namespace engine
