// The fireworks of the top-up show: the comet, the lit bars with their marks, and the multiplier's token.
#pragma once

#include <map>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

// Its node has a canvas group, and lies in front of the boards at the origin of the phase's space.
class TopUpEffects : public Component {
public:
    void Launch(Vec3 from, Vec3 centre, float duration, Vec2 barSize);
    // A bar that is lit already stays as it is.
    void LightBar(Node& bar, int multiplier);
    void UnlightBar(const Node& bar);
    float UnlightSeconds() const { return std::max(litFade, markFade); }
    void BirthToken(int multiplier, Vec3 centre, float pitch, Vec2 barSize);

    void FadeRevealFx(float duration);
    void ClearRevealFx();

    void Describe(Fields& f) override;

private:
    struct LitBar {
        Ref<Image> glow, panel;
        Ref<Label> mark;
    };

    // Scaled so that it is this wide once it has run for `measureAfter` seconds.
    Ref<Particles> SpawnEffect(const Template<Particles>& effect, Vec3 place, float width, float measureAfter);
    Ref<Image> SpawnPanel(Node& bar, Color color, Vec2 growth);
    Ref<Label> SpawnRevealText(int multiplier, Node& parent, Vec3 place, float capHeight);
    void SpawnRing(Vec3 centre, float pitch, float barWidth);
    Rect PanelRect(const Node& bar) const;

    Template<Label> textTemplate;
    Template<Particles> launchFx, tokenImpactFx;
    std::shared_ptr<Material> multiplierMaterial, markMaterial, emberMaterial;
    // Of the token and the marks; without one they keep the template's.
    std::optional<Typeface> multiplierFont;
    float emberRate = 14;
    // In row pitches, bar heights and degrees.
    float tokenRows = 2.5f;
    float tokenHover = 0.08f;
    float tokenSway = 3;
    Color bloomColor{1, 0.96f, 0.6f};
    Color ringColor{0.95f, 0.91f, 0.15f};
    Color haloColor{0, 0, 0, 0.55f};
    // In token sizes.
    float bloomSize = 2.5f;
    float haloSize = 1.6f;
    // As a share of the panel's height.
    float markHeight = 0.8f;
    Color litColor{1, 0.96f, 0.85f};
    Color litGlowColor{1, 0.9f, 0.5f, 0.45f};
    // The part of a bar that lights up, as shares of its size.
    Vec2 panelCorner{0.12f, 0.175f};
    Vec2 panelSize{0.76f, 0.73f};
    float litFade = 0.15f;
    float markFade = 0.13f;
    Color markFadeColor{0.6f, 0.55f, 0.31f};

    std::vector<Ref<Graphic>> revealFx;
    std::map<const Node*, LitBar> litBars;
};
