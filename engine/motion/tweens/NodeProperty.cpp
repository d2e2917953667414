/*
 * Gives seven values of a node one common shape: a read and a write, both through Vec3. The
 * lambdas capture nothing, which lets them turn into the plain function pointers of the struct, so
 * a property can be copied into a tween at no cost. Tween code then picks a property and never
 * needs to know which node method lies behind it.
 */
#include "engine/motion/tweens/NodeProperty.h"

#include "engine/scene/Node.h"

inline namespace engine {

const NodeProperty NodeProperty::Position{[](const Node& node) { return node.Position(); },
                                          [](Node& node, Vec3 value) { node.SetPosition(value); }};

const NodeProperty NodeProperty::LocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                               [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};

const NodeProperty NodeProperty::AnchoredPosition{[](const Node& node) { return node.GetPlacement().anchoredPosition; },
                                                  [](Node& node, Vec3 value) {
                                                      // The placement is written back whole, so it is read
                                                      // first and only this member changed; a fresh
                                                      // Placement would reset the others.
                                                      Placement placement = node.GetPlacement();
                                                      placement.anchoredPosition = value;
                                                      node.SetPlacement(placement);
                                                  }};

// Only two numbers are stored: z reads as 0, and whatever is written to it is dropped.
const NodeProperty NodeProperty::SizeDelta{[](const Node& node) { return Vec3(node.SizeDelta(), 0); },
                                           [](Node& node, Vec3 value) { node.SetSizeDelta(Vec2(value)); }};

const NodeProperty NodeProperty::Scale{[](const Node& node) { return node.LocalScale(); },
                                       [](Node& node, Vec3 value) { node.SetLocalScale(value); }};

const NodeProperty NodeProperty::Angles{[](const Node& node) { return ToEuler(node.Rotation()); },
                                        [](Node& node, Vec3 value) { node.SetRotation(FromEuler(value)); }};

const NodeProperty NodeProperty::LocalAngles{[](const Node& node) { return node.LocalEulerAngles(); },
                                             [](Node& node, Vec3 value) { node.SetLocalEulerAngles(value); }};

} // namespace engine
