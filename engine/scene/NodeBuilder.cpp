/*
 * Turns a blueprint, or a live node, into a detached tree in separate passes. Fill walks the
 * source from the top, makes the nodes and components, and queues each component beside its
 * source. Build or Copy then goes through that queue to set the fields, and goes through it again
 * to call OnAfterLoad, so that hook finds the other components' fields already set. The tree hangs
 * under none of World's roots until its owner moves it there, as PlaceChildrenAsRoots does.
 */
#include "engine/scene/NodeBuilder.h"

#include <stdexcept>

#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"

inline namespace engine {
namespace {

// Lowest x and y, then highest.
const std::pair<std::string_view, Vec4> AnchorPresets[] = {
    {"top-left", {0, 1, 0, 1}},           {"top", {0.5, 1, 0.5, 1}},
    {"top-right", {1, 1, 1, 1}},          {"left", {0, 0.5, 0, 0.5}},
    {"centre", {0.5, 0.5, 0.5, 0.5}},     {"right", {1, 0.5, 1, 0.5}},
    {"bottom-left", {0, 0, 0, 0}},        {"bottom", {0.5, 0, 0.5, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"top-stretch", {0, 1, 1, 1}},
    {"middle-stretch", {0, 0.5, 1, 0.5}}, {"bottom-stretch", {0, 0, 1, 0}},
    {"left-stretch", {0, 0, 0, 1}},       {"centre-stretch", {0.5, 0, 0.5, 1}},
    {"right-stretch", {1, 0, 1, 1}},      {"fill", {0, 0, 1, 1}},
};

template <class T>
T ReadOr(const Value& value, T field) {
    Reader reader(Reader::Source::Content);
    if (!value.IsNull()) Codec<T>::Read(field, value, reader);
    return field;
}

// Gives the low corner in x and y and the high corner in z and w; a missing value gives the
// centre. Two numbers are one point used for both corners, so [0.2, 0.8] becomes (0.2, 0.8, 0.2,
// 0.8). The pivot is read here too and keeps the first two numbers.
Vec4 ReadAnchors(const Value& value) {
    for (const auto& [name, anchors] : AnchorPresets) {
        if (value.AsText() == name) return anchors;
    }
    const Vec4 numbers = ReadOr(value, Vec4(0.5f));
    return value.Items().size() == 2 ? Vec4(Vec2(numbers), Vec2(numbers)) : numbers;
}

Placement ReadPlacement(const Value& node) {
    const Vec4 anchors = ReadAnchors(node["anchor"]);
    // A lone number is a turn about z: 90 gives the angles (0, 0, 90).
    const Value& rotation = node["rotation"];
    Placement placement{
        .anchoredPosition = ReadOr(node["at"], Vec3(0)),
        .eulerAngles = rotation.IsNumber() ? Vec3(0, 0, rotation.AsFloat()) : ReadOr(rotation, Vec3(0)),
        .scale = ReadOr(node["scale"], Vec3(1)),
        .anchorMin = {anchors.x, anchors.y},
        .anchorMax = {anchors.z, anchors.w},
        .pivot = Vec2(ReadAnchors(node["pivot"])),
        .sizeDelta = ReadOr(node["size"], Vec2(0)),
    };
    // An inset is left, bottom, right and top, and replaces "size" and the x and y of "at". With
    // (10, 20, 30, 40) and a centred pivot, the size delta is (-40, -60) and the anchored position
    // (-10, -10), which puts OffsetMin at (10, 20) and OffsetMax at (-30, -40).
    if (node.Find("inset")) {
        const Vec4 inset = ReadOr(node["inset"], Vec4(0));
        const Vec2 low(inset.x, inset.y);
        placement.sizeDelta = -low - Vec2(inset.z, inset.w);
        placement.anchoredPosition = Vec3(low + placement.sizeDelta * placement.pivot, placement.anchoredPosition.z);
    }
    return placement;
}

} // namespace

std::unique_ptr<Node> NodeBuilder::Build(const Value& blueprint) {
    NodeBuilder builder;
    std::unique_ptr<Node> root(new Node);
    builder.Fill(*root, blueprint);
    for (const auto& [component, fields] : builder.toRead) {
        // Each component gets a reader of its own, because "@" references are resolved from the
        // node that holds it.
        NodeReader reader(component->GetNode());
        FieldList(*component).Read(*fields, reader);
    }
    for (const auto& [component, fields] : builder.toRead) {
        component->OnAfterLoad();
        Problems problems(*fields);
        if (ContentCheck::IsRunning()) component->Validate(problems);
    }
    return root;
}

std::unique_ptr<Node> NodeBuilder::Copy(Node& original) {
    NodeBuilder builder;
    std::unique_ptr<Node> root(new Node);
    builder.Fill(*root, original);
    for (const auto& [copy, source] : builder.toCopy) FieldList(*copy).CopyFrom(*source, builder);
    for (const auto& [copy, source] : builder.toCopy) copy->OnAfterLoad();
    return root;
}

void NodeBuilder::PlaceChildrenAsRoots(std::unique_ptr<Node> built) {
    std::vector<Component*> affected;
    for (const Ref<Node>& root : built->ChildRefs()) {
        root->MoveUnder(&World::SceneRoot());
        // Hooks are gathered here and run in the loop below, since a hook may look for a root that
        // would not have been moved yet.
        root->MarkActivity(affected);
    }
    for (Component* component : affected) component->CatchUp();
}

Node& NodeBuilder::AddChild(Node& parent) {
    Node* child = new Node;
    child->MoveUnder(&parent);
    child->layer = parent.layer;
    return *child;
}

void NodeBuilder::Fill(Node& node, const Value& blueprint) {
    node.name = blueprint["name"].ToString();
    node.activeSelf = ReadOr(blueprint["active"], true);
    // Without a layer of its own the node keeps the one that AddChild took from its parent, so a
    // layer passes down until a descendant names another.
    node.layer = ReadOr(blueprint["layer"], node.layer);
    node.SetPlacement(ReadPlacement(blueprint));

    for (const auto& [className, fields] : blueprint.Members()) {
        if (!Blueprint::IsClassKey(className)) continue;
        if (std::unique_ptr<Component> component = Classes::Create<Component>(className)) {
            toRead.emplace_back(component.get(), &fields);
            node.Attach(std::move(component));
        } else {
            Problems(fields).Add("there is no component class '" + className + "'");
        }
    }
    for (const Value& child : blueprint["children"].Items()) Fill(AddChild(node), child);
}

void NodeBuilder::Fill(Node& node, Node& original) {
    node.name = original.name;
    node.activeSelf = original.activeSelf;
    node.layer = original.layer;
    // Hands over the original's quaternion as it is, rather than one worked out again from the
    // Euler angles.
    node.Place(original.GetPlacement(), original.rotation);
    copies[&original] = &node;

    for (const auto& held : original.components) {
        Component& source = *held;
        std::unique_ptr<Component> copy = Classes::Create<Component>(ClassName(typeid(source)));
        // Unlike an unknown class in a blueprint, which is reported and skipped, this ends the
        // whole copy.
        if (!copy) throw std::logic_error("Can't clone " + source.LogName() + ": its class is not registered");
        copies[&source] = copy.get();
        toCopy.emplace_back(copy.get(), &source);
        node.Attach(std::move(copy));
    }
    for (Node* child : original.children) Fill(AddChild(node), *child);
}

// References within the copied tree lead to the copies. One that points outside it is not in the
// map and stays as it was, and so does null.
Object* NodeBuilder::CopyOf(Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

} // namespace engine
