/*
 * Builds the graphics of the show on demand and takes them down again. What the spawn helpers make
 * is listed in `revealFx`, because part of it hangs under the bars and not under this node;
 * ClearRevealFx destroys whatever of it is left. A bar's lights are also kept in `litBars` by the
 * bar's address, so UnlightBar can find them. FadeRevealFx leaves the canvas group transparent, so
 * ClearRevealFx has to run before the next show.
 */
#include "games/deal/topup/TopUpEffects.h"

#include "app/features/slotmachine/MultiplierTextFx.h"
#include "app/features/slotmachine/SlotFxFactory.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

using namespace Feature::SlotMachine;

namespace {

constexpr float LightSeconds = 0.06f;
constexpr float ImpactLifetime = 3;

// Of an effect and those below it, in its own units. It is left to start afresh.
float MeasureWidth(Particles& effect, float seconds) {
    // The width depends on how long the effect has run, so it is taken ahead by `seconds` before
    // its bounds and those of its children are joined.
    effect.Restart();
    effect.Simulate(seconds);
    Bounds reach;
    for (const Ref<Particles>& part : effect.GetNode().GetAllInChildren<Particles>()) {
        reach.Encapsulate(part->WorldBounds());
    }
    effect.StopAndClear();
    // World width divided by world scale gives the effect's own units: bounds 6 wide at a scale of
    // 2 measure 3.
    return reach.Size().x / std::abs(effect.GetNode().WorldScale().x);
}

void DiscardAfter(const Tween& tween, const Ref<Graphic>& graphic) {
    tween.OnComplete(graphic, [graphic] { graphic->GetNode().Destroy(); });
}

} // namespace

REGISTER_CLASS(TopUpEffects);

void TopUpEffects::Launch(Vec3 from, Vec3 centre, float duration, Vec2 barSize) {
    constexpr float FadeWithin = 0.3f;
    const Ref<Particles> comet = SpawnEffect(launchFx, from, 0.6f * barSize.x, 0.5f);
    Tween::LocalMove(comet, centre, duration).Ease(Ease::InQuad).OnComplete(comet, [comet] {
        comet->FadeOut(FadeWithin);
        // The node goes 0.35 s after landing, a little later than the fade ends, so the fade is
        // not cut short.
        comet->GetNode().Destroy(FadeWithin + 0.05f);
    });
}

void TopUpEffects::LightBar(Node& bar, int multiplier) {
    if (litBars.contains(&bar)) return;
    const Rect area = PanelRect(bar);
    const LitBar& lit = litBars[&bar] = {
        .glow = SpawnPanel(bar, litGlowColor, {1.06f, 1.3f}),
        .panel = SpawnPanel(bar, litColor, {1, 1}),
        .mark = SpawnRevealText(multiplier, bar, Vec3(area.Centre(), 0), area.Height() * markHeight),
    };

    Label& mark = *lit.mark;
    mark.SetSharedMaterial(markMaterial);
    mark.SetAlpha(0);
    // The fitted scale is where the mark must end, so it is saved before the pop starts at 60
    // percent of it.
    const Vec3 fitted = mark.GetNode().LocalScale();
    mark.GetNode().SetLocalScale(fitted * 0.6f);
    Tween::Scale(lit.mark, fitted, 0.12f).Ease(Ease::OutBack);
    Tween::Fade(lit.mark, 1, LightSeconds);
}

void TopUpEffects::UnlightBar(const Node& bar) {
    // Taking the entry out lets the bar be lit again later, and a call for a bar that is not lit
    // ends here.
    const auto entry = litBars.extract(&bar);
    if (!entry) return;
    const LitBar& lit = entry.mapped();
    for (const Ref<Image>& light : {lit.glow, lit.panel}) {
        // A bar may be unlit while its 0.06 s fade-in still runs; both tweens would then drive the
        // same alpha.
        Tween::Kill(light);
        DiscardAfter(Tween::Fade(light, 0, litFade), light);
    }
    Tween::Kill(lit.mark);
    DiscardAfter(Tween::Tint(lit.mark, markFadeColor.WithAlpha(0), markFade).Ease(Ease::InQuad), lit.mark);
}

// From back to front.
void TopUpEffects::BirthToken(int multiplier, Vec3 centre, float pitch, Vec2 barSize) {
    // The row pitch sets the scale of the reveal: with the default factors, a pitch of 40 gives a
    // token of 100, a halo of 160 and a bloom of 250.
    const float size = tokenRows * pitch;
    revealFx.push_back(SlotFxFactory::CreateHalo(this, centre, haloColor, size * haloSize));

    const Ref<Label> token = SpawnRevealText(multiplier, GetNode(), centre, size);
    const float tokenWidth = token->PreferredWidth() * token->GetNode().LocalScale().x;
    MultiplierTextFx::Attach(*token, multiplierMaterial)->PopIn(barSize.y * tokenHover, tokenSway);
    SpawnEffect(tokenImpactFx, centre, tokenWidth * 1.8f, 0.15f)->GetNode().Destroy(ImpactLifetime);

    if (emberMaterial) {
        const Vec2 area(1.3f * size, size);
        revealFx.push_back(SlotFxFactory::CreateEmbers(this, centre, area, size, emberMaterial, emberRate));
    }
    SpawnRing(centre, pitch, barSize.x);
    revealFx.push_back(SlotFxFactory::CreateBloom(this, centre, bloomColor, size * bloomSize, 0.25f));
}

void TopUpEffects::FadeRevealFx(float duration) {
    for (const Ref<Particles>& effect : GetNode().GetAllInChildren<Particles>()) effect->Stop();
    Tween::Fade(Get<CanvasGroup>(), 0, duration);
}

void TopUpEffects::ClearRevealFx() {
    for (const Ref<Graphic>& each : std::exchange(revealFx, {})) {
        if (each) each->GetNode().Destroy();
    }
    // Entries left here would make LightBar take the bars for lit in the next show.
    litBars.clear();
    // A fade still running would pull the alpha down again after it is set to 1.
    Tween::Kill(Get<CanvasGroup>());
    Get<CanvasGroup>()->SetAlpha(1);
}

void TopUpEffects::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("textTemplate", textTemplate);
    f.Required("launchFx", launchFx);
    f.Required("tokenImpactFx", tokenImpactFx);
    f.Optional("multiplierMaterial", multiplierMaterial);
    f.Optional("markMaterial", markMaterial);
    f.Optional("multiplierFont", multiplierFont);
    f.Optional("emberMaterial", emberMaterial);
    f.Optional("emberRate", emberRate);
    f.Optional("tokenRows", tokenRows);
    f.Optional("tokenHover", tokenHover);
    f.Optional("tokenSway", tokenSway);
    f.Optional("bloomColor", bloomColor);
    f.Optional("ringColor", ringColor);
    f.Optional("haloColor", haloColor);
    f.Optional("bloomSize", bloomSize);
    f.Optional("haloSize", haloSize);
    f.Optional("markHeight", markHeight);
    f.Optional("litColor", litColor);
    f.Optional("litGlowColor", litGlowColor);
    f.Optional("panelCorner", panelCorner);
    f.Optional("panelSize", panelSize);
    f.Optional("litFade", litFade);
    f.Optional("markFade", markFade);
    f.Optional("markFadeColor", markFadeColor);
}

Ref<Particles> TopUpEffects::SpawnEffect(const Template<Particles>& effect, Vec3 place, float width,
                                         float measureAfter) {
    const Ref<Particles> spawned = effect.Instantiate(this);
    revealFx.push_back(spawned);
    Node& node = spawned->GetNode();
    node.SetLocalPosition(place);
    const float measured = MeasureWidth(*spawned, measureAfter);
    // A measured width of 3 and a wanted one of 12 give a scale of 4. An effect that shows nothing
    // at the moment of measuring keeps its template's scale, which avoids a division by zero.
    if (measured > 0.0001f) node.SetLocalScale(width / measured);
    // Measuring has left the effect stopped and cleared.
    spawned->Restart();
    return spawned;
}

Ref<Image> TopUpEffects::SpawnPanel(Node& bar, Color color, Vec2 growth) {
    const Rect area = PanelRect(bar);
    const Ref<Image> panel = SlotFxFactory::CreatePanel("BarLight", bar, color.WithAlpha(0), area.Size() * growth);
    revealFx.push_back(panel);
    panel->GetNode().SetLocalPosition(Vec3(area.Centre(), 0));
    Tween::Fade(panel, color.a, LightSeconds);
    return panel;
}

Ref<Label> TopUpEffects::SpawnRevealText(int multiplier, Node& parent, Vec3 place, float capHeight) {
    const Ref<Label> text = textTemplate.Instantiate(parent);
    revealFx.push_back(text);
    text->GetNode().SetLocalPosition(place);
    MultiplierTextFx::UseFont(*text, multiplierFont);
    text->SetText(MultiplierText(multiplier));
    MultiplierTextFx::FreeSize(*text, text->FontSize());
    MultiplierTextFx::FitCapHeight(*text, capHeight);
    return text;
}

// A shock wave, seen from the side.
void TopUpEffects::SpawnRing(Vec3 centre, float pitch, float barWidth) {
    constexpr float Seconds = 0.2f;
    // At a bar width of 200 the ring is 100 by 40 and grows to 280 by 112.
    const Vec2 size = Vec2(0.5f, 0.2f) * barWidth;
    const Ref<Image> ring = SlotFxFactory::CreateImage("RevealRing", this, SlotFxFactory::Ring(), ringColor, size);
    revealFx.push_back(ring);
    ring->GetNode().SetLocalPosition(centre);
    Tween::Scale(ring, 2.8f, Seconds);
    Tween::LocalMoveY(ring, centre.y - 0.3f * pitch, Seconds);
    DiscardAfter(Tween::Fade(ring, 0, Seconds).Ease(Ease::InQuad), ring);
}

Rect TopUpEffects::PanelRect(const Node& bar) const {
    // By default a bar of 200 by 40 lights up from 24 to 176 across and from 7 to 36.2 in height.
    return {bar.LocalRect().At(panelCorner), bar.LocalRect().At(panelCorner + panelSize)};
}
