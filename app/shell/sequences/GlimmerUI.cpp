/*
 * Alternates a wait with the strip hidden and a sweep across the widget. Both steps keep their
 * tween in cycle and each leads to the other, so killing it stops the whole loop.
 */
#include "app/shell/sequences/GlimmerUI.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float SweepSeconds = 0.5f;

} // namespace

REGISTER_CLASS(GlimmerUI);

void GlimmerUI::SetupGlimmer() {
    if (!glimmer) return;
    glimmer->SetColor(glimmer->GetColor().WithAlpha(0));
    cycle.Kill();
    cycle = Tween::Delay(this, frequency, [this] { Sweep(); });
}

void GlimmerUI::Restart() {
    if (!glimmer) return;
    cycle.Kill();
    Sweep();
}

void GlimmerUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("glimmer", glimmer);
    f.Optional("frequency", frequency);
}

void GlimmerUI::Sweep() {
    Node& strip = glimmer->GetNode();
    // With a widget 200 wide and a strip of 40, reach is 120, which puts a centred strip just
    // outside either edge.
    const float reach = (GetNode().Size().x + strip.Size().x) / 2;
    glimmer->SetColor(glimmer->GetColor().WithAlpha(1));
    strip.SetAnchoredPosition({-reach, 0});
    cycle = Tween::AnchorMove(strip, {reach, 0}, SweepSeconds).OnComplete({this, &GlimmerUI::SetupGlimmer});
}
