// A canvas element that can be lifted above the dimmed board: onto the highlight canvas and its render layer, and
// back under its home parent at its home index, with every layer of its subtree as it was.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace HZ {

class HighlightableUI;

// The canvas above the dim, drawn by the stage's highlight camera: what is lifted while the board waits for a pick
// goes here, and the highlight is on exactly while that camera is.
class HighlightCanvas : public Component {
public:
    static Ref<HighlightCanvas> Ins() { return instance; }
    static bool IsOn();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<HighlightCanvas> instance;
};

class HighlightableUI : public Component {
public:
    void Describe(Fields& f) override;

    // Lifts the element (or puts it back) and turns the game's highlight on or off with it.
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
    // An element that always rises with the highlight follows the game's highlight camera.
    void Sync(bool on);

    Ref<Node> parent;
    int childIdx = -1;
    int defaultLayer = 0;
    std::unordered_map<const Node*, int> defaultLayers;
    bool isCached = false;
    bool isHighlighted = false;
    bool isRequestingMove = false;
};

} // namespace HZ
