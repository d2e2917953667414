// Fades everything at and below its node, in the world as on a canvas, and decides whether it takes input.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

class CanvasGroup : public Component, public Tinted {
public:
    // Only the alpha counts.
    Color GetColor() const override { return Color::White().WithAlpha(alpha); }
    void SetColor(Color value) override { alpha = value.a; }

    // False when a group at or above the node has switched its controls off.
    static bool AllowsInteraction(const Node& node);

    void Describe(Fields& f) override;

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha = 1;
};

} // namespace engine
