/*
 * Turns an authored call into a target component and an action name. Reading searches the tree
 * around a node once and keeps what it found; calling looks the action up again by name on that
 * target; cloning points the target at its copy when that was cloned too.
 */
#include "engine/scene/Signal.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

// The name may be that of a base class, so any component that lists the action will do when none has the very name.
Component* FindOn(const Node& node, std::string_view className, std::string_view action, bool exactClass) {
    for (const auto& held : node.Components()) {
        Component& component = *held;
        const bool named = ClassName(typeid(component)) == className || ShortClassName(typeid(component)) == className;
        if ((named || !exactClass) && FieldList(component).FindAction(action)) return &component;
    }
    return nullptr;
}

// Upwards first, since a control usually calls the screen that holds it; then outwards.
Component* FindNearest(Node& start, std::string_view className, std::string_view action) {
    // An exact class name beats a mere action match closer by. The first round tries the
    // ancestors, then their whole subtrees from the innermost out; the second accepts any ancestor
    // that lists the action, but never goes down into subtrees.
    for (const bool exactClass : {true, false}) {
        for (Node* node = &start; node; node = node->Parent()) {
            if (Component* found = FindOn(*node, className, action, exactClass)) return found;
        }
        for (Node* node = &start; node && exactClass; node = node->Parent()) {
            for (const Ref<Component>& below : node->GetAllInChildren<Component>(Search::IncludeInactive)) {
                if (Component* found = FindOn(below->GetNode(), className, action, true)) return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void ActionCall::operator()(const Value& argument) const {
    if (!target) return;
    RunGuarded(target, [&] {
        // Read keeps a target only after finding this action on it, so value() has something to
        // give.
        const ActionMethod method = FieldList(*target).FindAction(action).value();
        // A null `with` counts as none given.
        method(*target, authoredArgument.IsNull() ? argument : authoredArgument);
    });
}

void Codec<ActionCall>::Read(ActionCall& field, const Value& value, Reader& reader) {
    const std::string& call = value.IsMap() ? value["call"].AsText() : value.AsText();
    // The last dot splits: "a.b.Go" gives class "a.b" and action "Go".
    const size_t dot = call.rfind('.');
    if (!reader.Expect(dot != std::string::npos, value, "Class.Action")) return;
    Node* start = value.Find("on") ? NodeReader::Resolve(value["on"], reader) : NodeReader::NodeOf(reader);
    if (!start) return;

    field.action = call.substr(dot + 1);
    field.authoredArgument = value["with"];
    field.target = FindNearest(*start, std::string_view(call).substr(0, dot), field.action);
    if (!field.target) reader.Problem(value, fmt::format("no component in reach has the action '{}'", call));
}

void Codec<ActionCall>::Copy(ActionCall& to, const ActionCall& from, const Cloner& cloner) {
    // This alone would leave the copy calling the original's component.
    to = from;
    Codec<Ref<Component>>::Copy(to.target, from.target, cloner);
}

} // namespace engine
