/*
 * Keeps a coloured pill behind a label, fitted to its text on each late update. The pill is a
 * sibling of the label and not its child, so it has to be hidden and destroyed along with it by
 * hand.
 */
#include "games/deal/boosters/LabelPill.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* BackdropName = "LabelBg";
constexpr float SmallestText = 0.01f;

} // namespace

REGISTER_CLASS(LabelPill);

void LabelPill::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pillSprite", pillSprite);
    f.Optional("pillColor", pillColor);
    f.Optional("padding", padding);
}

void LabelPill::OnCreate() {
    Node* parent = GetNode().Parent();
    // A backdrop that is already there under this name is used again, not doubled.
    backdrop = parent->FindChild(BackdropName);
    if (!backdrop) backdrop = Node::Create(BackdropName, parent);
    const Ref<Image> image = backdrop->GetOrAdd<Image>();
    image->SetSprite(pillSprite);
    image->SetColor(pillColor);
}

void LabelPill::OnLateUpdate() {
    const Node& node = GetNode();
    if (backdrop->SiblingIndex() > node.SiblingIndex()) backdrop->SetSiblingIndex(node.SiblingIndex());

    const Rect text = Get<Label>()->TextBounds();
    const Vec2 scale(node.LocalScale());
    // Without this an empty text would still show a pill as large as its padding.
    backdrop->SetActive(text.Width() > SmallestText && text.Height() > SmallestText);
    backdrop->SetLocalPosition(Vec3(Vec2(node.LocalPosition()) + text.Centre() * scale, 0));
    // The absolute value keeps the size positive for a mirrored label. Text 100 wide at scale 0.5
    // with padding 8 gives 50 + 16 = 66.
    backdrop->SetSize(glm::abs(text.Size() * scale) + padding * 2.0f);
}

void LabelPill::OnDisable() {
    if (backdrop) backdrop->SetActive(false);
}

void LabelPill::OnDestroy() {
    if (backdrop) backdrop->Destroy();
}
