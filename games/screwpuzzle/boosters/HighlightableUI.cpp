#include "games/screwpuzzle/boosters/HighlightableUI.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutController.h"

namespace HZ {

REGISTER_CLASS(HighlightCanvas);
REGISTER_CLASS(HighlightableUI);

void HighlightCanvas::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("cover", cover);
}

void HighlightCanvas::OnCreate() {
    instance = this;
    cover->SetActive(false);
}

void HighlightCanvas::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void HighlightCanvas::Set(bool value, const Ref<Node>& element) {
    if (!instance) return;
    instance->isOn = value;
    instance->cover->SetActive(value);
    if (value && element) Canvas::HandTo(*element, instance->GetNode());
    for (const Ref<HighlightableUI>& follower : std::vector(instance->followers)) {
        if (!follower) continue;
        follower->ApplyHighlightLocal(value);
        if (value) Canvas::HandTo(follower->GetNode(), instance->GetNode());
    }
}

void HighlightCanvas::Follow(HighlightableUI* element, bool on) {
    if (!instance) return;
    std::erase_if(instance->followers, [element](const Ref<HighlightableUI>& f) { return !f || f.Get() == element; });
    if (on) instance->followers.push_back(element);
}

void HighlightableUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("alwaysHighlight", alwaysHighlight);
}

void HighlightableUI::Record(Node& node) {
    defaultLayers.try_emplace(&node, node.Layer());
    for (int i = 0; i < node.ChildCount(); ++i) Record(node.Child(i));
}

void HighlightableUI::EnsureCached() {
    if (isCached) return;
    isCached = true;
    Node& node = GetNode();
    parent = node.Parent();
    childIdx = parent ? node.SiblingIndex() : -1;
    defaultLayer = node.Layer();
    Record(node);
}

void HighlightableUI::OnEnable() {
    EnsureCached();
    if (!alwaysHighlight) return;
    HighlightCanvas::Follow(this, true);
    if (HighlightCanvas::IsOn() && IsAtHome()) {
        ApplyHighlightLocal(true);
        Canvas::HandTo(GetNode(), HighlightCanvas::Ins()->GetNode());
    }
}

void HighlightableUI::OnDisable() {
    if (!alwaysHighlight) return;
    HighlightCanvas::Follow(this, false);
    ApplyHighlightLocal(false);
}

bool HighlightableUI::IsAtHome() const {
    return GetNode().Parent() == parent.Get();
}

bool HighlightableUI::IsHighlight() const {
    return GetNode().Layer() == kHighlightLayer;
}

namespace {
template <class F>
void EachBelow(Node& node, const F& f) {
    f(node);
    for (int i = 0; i < node.ChildCount(); ++i) EachBelow(node.Child(i), f);
}
} // namespace

void HighlightableUI::ApplyHighlightLocal(bool value) {
    EnsureCached();
    if (value == isHighlighted) return;
    isHighlighted = value;
    Node& node = GetNode();
    // Its home row keeps its places while it is away.
    const Ref<LayoutController> row = parent ? parent->Get<LayoutController>() : Ref<LayoutController>();
    if (value) {
        if (row) row->SetEnabled(false);
        EachBelow(node, [this](Node& each) {
            defaultLayers.try_emplace(&each, each.Layer());
            each.SetLayer(kHighlightLayer);
        });
        return;
    }
    EachBelow(node, [this](Node& each) {
        const auto found = defaultLayers.find(&each);
        each.SetLayer(found != defaultLayers.end() ? found->second : defaultLayer);
    });
    if (!parent) return;
    Canvas::HandTo(node, *parent);
    if (childIdx >= 0 && childIdx < parent->ChildCount()) node.SetSiblingIndex(childIdx);
    if (row) row->SetEnabled(true);
}

void HighlightableUI::SetHighlight(bool value) {
    ApplyHighlightLocal(value);
    HighlightCanvas::Set(value, value ? Ref<Node>(&GetNode()) : Ref<Node>());
}

} // namespace HZ
