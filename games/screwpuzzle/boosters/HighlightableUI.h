// A canvas element that can be lifted above the dimmed board: onto the highlight canvas and its render layer, and
// back under its home parent at its home index, with every layer of its subtree as it was.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace HZ {

class HighlightableUI;

// The layer above the dim: the highlight canvas over its cover, with the dim that shows while something is lifted.
class HighlightCanvas : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<HighlightCanvas> Ins() { return instance; }
    static bool IsOn() { return instance && instance->isOn; }
    // On lifts the element (when given) above the cover; off puts the cover away.
    static void Set(bool value, const Ref<Node>& element);
    // What always rises with the dim, such as the hint of what to pick.
    static void Follow(HighlightableUI* element, bool on);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<HighlightCanvas> instance;
    Ref<Node> cover;
    bool isOn = false;
    std::vector<Ref<HighlightableUI>> followers;
};

class HighlightableUI : public Component {
public:
    void Describe(Fields& f) override;

    void SetHighlight(bool value);
    bool IsHighlight() const;
    bool IsHighlighted() const { return isHighlighted; }
    // Under its home parent, as the highlight state off expects.
    bool IsAtHome() const;

    static constexpr int kHighlightLayer = 20;

    void ApplyHighlightLocal(bool value);

protected:
    void EnsureCached();
    void OnEnable() override;
    void OnDisable() override;

    bool alwaysHighlight = false;

private:
    void Record(Node& node);

    Ref<Node> parent;
    int childIdx = -1;
    int defaultLayer = 0;
    std::unordered_map<const Node*, int> defaultLayers;
    bool isCached = false;
    bool isHighlighted = false;
};

} // namespace HZ
