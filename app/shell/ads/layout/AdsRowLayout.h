// Lays out the deal screen's ad slots: fitted as one row (variant B), or large, as they were authored (variant A).
#pragma once

#include <optional>

#include "app/shell/ads/AdsManager.h"
#include "app/shell/ads/layout/AdRowShape.h"
#include "engine/render/Sprite.h"

class AdsRowLayout : public Component {
public:
    // Empty outside the deal scene.
    static Ref<AdsRowLayout> Ins() { return instance; }

    // Decided once a run, at the first question after the remote values have come. False until then.
    static bool VariantA();
    // "A", "B", or empty while undecided.
    static std::string ArmLabel();
    // Whether the placement keeps its large, authored slots.
    static bool BigScreen(ImmersiveAdsPlacementName placement);
    static bool RowInVariantA(ImmersiveAdsPlacementName placement);
    static void ReapplyScreenLayouts();

    // Only the first layout of a node is kept.
    static void Remember(Node& node);
    static void Restore(Node& node);
    static void PlaceInScreen(Node& node, const Rect& onScreen);

    void FitAll();
    // In screen pixels. Fits the row first if that hasn't happened yet.
    const Rect& RowScreen();

    void Describe(Fields& f) override;

private:
    struct Fitted {
        bool immersive = false;
        // The native ad was on screen, and is moved once it has gone.
        bool pending = false;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void Capture(Node& slot);
    float RowBottom() const;
    void FitRow(const AdsManager& ads, size_t index);
    void ApplyFrame(const Node& square) const;

    static inline Ref<AdsRowLayout> instance;
    static inline std::optional<bool> variantA;

    AdRowShape shape;
    Sprite immersiveFrame;

    // The row stands where this slot was authored to.
    Ref<Node> anchor;
    float anchorY = 0;
    float anchorBottom = 0;

    AdRow row;
    Vec2 lastScreen{0};
    std::vector<Fitted> fitted;
};
