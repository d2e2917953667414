/*
 * Turns the dotted name of a track into a Channel, a set of closures over one target. Find picks
 * the node, tries its pose names through OfNode, then asks its components through OfComponent.
 * Targets that can blend are wrapped by Blended, which passes their values as Vec4; the rest get
 * only `switchTo`, and that is how a track tells the two kinds apart.
 */
#include "engine/motion/clips/Channel.h"

#include "engine/motion/tweens/AuthoredValue.h"
#include "engine/motion/tweens/NodeProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Tinted.h"

// The functions of a channel hold plain references: a track calls them only while the channel's owner lives.
inline namespace engine {
namespace {

constexpr int WholeVector = -1;

// Ties an authored name to a node property, either whole or narrowed to the one axis that the name
// stands for.
struct PoseName {
    std::string_view name;
    const NodeProperty* property;
    int axis = WholeVector;
};

const PoseName PoseNames[] = {
    {"at", &NodeProperty::AnchoredPosition},   {"x", &NodeProperty::AnchoredPosition, 0},
    {"y", &NodeProperty::AnchoredPosition, 1}, {"scale", &NodeProperty::Scale},
    {"scaleX", &NodeProperty::Scale, 0},       {"scaleY", &NodeProperty::Scale, 1},
    {"size", &NodeProperty::SizeDelta},        {"width", &NodeProperty::SizeDelta, 0},
    {"height", &NodeProperty::SizeDelta, 1},   {"rotation", &NodeProperty::LocalAngles},
};

// A vector leaves its unused lanes at 0, while a plain number fills all four: (3, 4) becomes (3,
// 4, 0, 0) and 3 becomes (3, 3, 3, 3). Narrow undoes both, since it takes a number from x.
template <class T>
Vec4 Widen(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Vec4(static_cast<float>(value));
    } else {
        Vec4 wide(0);
        for (int axis = 0; axis < T::length(); ++axis) wide[axis] = value[axis];
        return wide;
    }
}

template <class T>
T Narrow(Vec4 wide) {
    if constexpr (std::is_same_v<T, Color>) {
        return {wide.x, wide.y, wide.z, wide.w};
    } else if constexpr (std::is_integral_v<T>) {
        // A blend between whole numbers passes through fractions, so 2.6 is written as 3.
        return RoundToInt<T>(wide.x);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return wide.x;
    } else {
        return T(wide);
    }
}

// The type that `get` returns decides how values are parsed, widened and narrowed. `read` hands
// the target's current value to ReadAuthored, so an authored value that doesn't fit falls back to
// it.
template <class Get, class Set>
Channel Blended(Owner owner, Get get, Set set) {
    using T = decltype(get());
    return {.owner = std::move(owner),
            .read = [get](const Value& value) { return Widen(ReadAuthored(value, get())); },
            .get = [get] { return Widen(get()); },
            .set = [set](Vec4 value) { set(Narrow<T>(value)); }};
}

Channel OfPose(Node& node, const PoseName& pose) {
    const auto get = [&node, pose] { return pose.property->get(node); };
    const auto set = [&node, pose](Vec3 value) { pose.property->set(node, value); };
    if (pose.axis != WholeVector) {
        const auto setAxis = [=](float value) {
            // The whole vector is fetched anew at each write, so that tracks on different axes
            // don't undo each other. With the node at (10, 20), a track on "x" that writes 15
            // leaves it at (15, 20).
            Vec3 whole = get();
            whole[pose.axis] = value;
            set(whole);
        };
        return Blended(&node, [=] { return get()[pose.axis]; }, setAxis);
    }
    Channel channel = Blended(&node, get, set);
    // Replaces the usual reader so that a lone number turns about z: 90 is read as (0, 0, 90).
    if (pose.name == "rotation") channel.read = [](const Value& value) { return Widen(ReadAuthoredAngles(value)); };
    return channel;
}

std::optional<Channel> OfNode(Node& node, std::string_view name) {
    for (const PoseName& pose : PoseNames) {
        if (pose.name == name) return OfPose(node, pose);
    }
    if (name == "offset") {
        // Taken once, when the channel is found, and not at each start of the clip. A node bound
        // at (100, 50) with an offset of (0, 10) goes to (100, 60), however often the clip plays.
        const Vec2 home = node.AnchoredPosition();
        return Blended(
            &node, [&node, home] { return node.AnchoredPosition() - home; },
            [&node, home](Vec2 offset) { node.SetAnchoredPosition(home + offset); });
    }
    if (name == "active") {
        return Channel{.owner = &node,
                       .switchTo = [&node](const Value& on) { node.SetActive(ReadAuthored<bool>(on)); }};
    }
    return {};
}

// Tries the listed types one after another by calling itself with the rest, and gives nothing when
// the field holds none of them.
template <class T, class... Others>
std::optional<Channel> OfBlendedField(Component& component, const Field& field) {
    if (T* address = field.As<T>()) {
        const auto set = [&component, address](const T& value) {
            // Stores the value first and tells the component only if it differs from the old one.
            // A blended int field therefore notifies on whole steps, not on every frame.
            if (std::exchange(*address, value) != value) component.OnFieldsChanged();
        };
        return Blended(&component, [address] { return *address; }, set);
    }
    if constexpr (sizeof...(Others) > 0) return OfBlendedField<Others...>(component, field);
    return {};
}

// The fixed names come before the listed fields, so a field called "enabled", or "alpha" on a
// Tinted component, can't be reached by its name.
std::optional<Channel> OfComponent(Component& component, std::string_view name) {
    Tinted* tinted = dynamic_cast<Tinted*>(&component);
    if (tinted && name == "alpha") {
        // An ease such as OutBack swings past its end, so alpha is clamped to stay between 0 and
        // 1.
        return Blended(&component, [=] { return tinted->Alpha(); }, [=](float to) { tinted->SetAlpha(Clamp01(to)); });
    }
    if (tinted && name == "tint") {
        return Blended(&component, [=] { return tinted->GetColor(); }, [=](Color to) { tinted->SetColor(to); });
    }
    if (name == "enabled") {
        const auto enable = [&component](const Value& on) { component.SetEnabled(ReadAuthored<bool>(on)); };
        return Channel{.owner = &component, .switchTo = enable};
    }

    const std::optional<Field> field = FieldList(component).FindField(name);
    if (!field) return {};
    if (auto blended = OfBlendedField<float, int, Vec2, Vec3, Vec4, Color>(component, *field)) return blended;
    // Used for fields of other types. The closure keeps its own copy of the field, and resolves
    // each value against the component's node when the key is applied.
    const auto write = [&component, field](const Value& value) {
        NodeReader reader(component.GetNode());
        field->Read(value, reader);
        component.OnFieldsChanged();
    };
    return Channel{.owner = &component, .switchTo = write};
}

} // namespace

std::optional<Channel> Channel::Find(Node& root, std::string_view name) {
    const std::vector<std::string> pieces = Split(name, '.');
    // A single piece, or an empty first one, stays on the root. "Face.Image.sprite" gives the node
    // Face, the class Image and the field sprite.
    const bool namesNode = pieces.size() > 1 && !pieces.front().empty();
    const Ref<Node> node = namesNode ? root.FindDescendant(pieces.front()) : &root;
    if (!node) return {};

    const std::string className = pieces.size() > 2 ? pieces[pieces.size() - 2] : "";
    // Naming a class skips the pose names, so "Face.Image.x" means a field of Image and not the
    // node's position.
    if (className.empty()) {
        if (auto channel = OfNode(*node, pieces.back())) return channel;
    }
    for (const auto& held : node->Components()) {
        Component& component = *held;
        if (!className.empty() && ShortClassName(typeid(component)) != className) continue;
        // Without a class, the first component that knows the name wins.
        if (auto channel = OfComponent(component, pieces.back())) return channel;
    }
    return {};
}

} // namespace engine
