/*
 * Styles labels as multiplier stamps and animates them. Attach gives the label its own material
 * through Init, and OnUpdate then flickers the fire tint, breathes the glow and moves the hover.
 * PopIn ends by starting that hover. The static helpers for font, size and colour also work on
 * labels without the component.
 */
#include "app/features/slotmachine/MultiplierTextFx.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/text/glyphs/Font.h"

namespace Feature::SlotMachine {
namespace {

constexpr std::string_view GoldLook = "app/features/slotmachine/gold";
constexpr std::string_view GlowOuter = "_GlowOuter";

// From 0 to 1.
float Noise(float x, float y) {
    return glm::perlin(Vec2(x, y)) / 2 + 0.5f;
}

} // namespace

std::string MultiplierText(int multiplier) {
    return fmt::format("{}X", multiplier);
}

Ref<MultiplierTextFx> MultiplierTextFx::Attach(Label& text, const std::shared_ptr<Material>& preset) {
    // Attaching again reuses the component, but gives it a fresh material and seed.
    const Ref<MultiplierTextFx> fx = text.GetNode().GetOrAdd<MultiplierTextFx>();
    fx->Init(text, preset);
    return fx;
}

std::shared_ptr<Material> MultiplierTextFx::CreateMaterial(const std::shared_ptr<Material>& preset) {
    // OnUpdate writes the glow into the material, so without a copy every user of the preset would
    // flicker along.
    return (preset ? preset : Material::Find(GoldLook))->Clone();
}

void MultiplierTextFx::PrepareText(Label& text, bool burning) {
    text.SetColor(Color::White());
    text.SetGradient(burning ? FireTint(0) : TextGradient{});
}

void MultiplierTextFx::UseFont(Label& text, std::optional<Typeface> font) {
    // With no new font the text stays untouched, bold tags included.
    if (!font || *font == text.Format().font) return;
    text.SetFont(*font);
    std::string unbolded = text.Text();
    for (const std::string_view tag : {"<b>", "</b>"}) {
        // After an erase the search goes on from the same index, where the following text has
        // moved up. "<b>5X</b>" becomes "5X".
        for (size_t at = unbolded.find(tag); at != std::string::npos; at = unbolded.find(tag, at)) {
            unbolded.erase(at, tag.size());
        }
    }
    if (unbolded != text.Text()) text.SetText(unbolded);
}

void MultiplierTextFx::FreeSize(Label& text, float fontSize) {
    text.SetShrink(false);
    text.SetWrap(false);
    text.SetFontSize(fontSize);
}

void MultiplierTextFx::FitCapHeight(Label& text, float height) {
    // Capitals that are 35 high at the fitted size get a scale of 2 for a height of 70. A height
    // of zero or less keeps the present scale.
    if (height > 0) text.GetNode().SetLocalScale(height / (text.FittedFontSize() * Font::CapHeight));
}

TextGradient MultiplierTextFx::FireTint(float heat) {
    return TextGradient::Vertical(Lerp(Color{1, 0.95f, 0.5f}, Color{1, 0.84f, 0.3f}, heat),
                                  Lerp(Color{0.95f, 0.35f, 0.07f}, Color{0.8f, 0.22f, 0.04f}, heat));
}

void MultiplierTextFx::PopIn(float amplitude, float swayDegrees) {
    // The scale at the time of the call is the one to end on, so any fitting such as FitCapHeight
    // has to come first. From 30% of it the label grows to 112% and then settles.
    const Vec3 fitted = GetNode().LocalScale();
    GetNode().SetLocalScale(fitted * 0.3f);
    Tween::Scale(this, fitted * 1.12f, 0.2f)
        .Ease(Ease::OutBack)
        .Then(Tween::Scale(this, fitted, 0.1f).Ease(Ease::InQuad))
        .OnComplete(this, [=, this] { StartHover(amplitude, swayDegrees); });
}

// The present position becomes the centre of the hover. OnUpdate sets the position from it each
// time, so moves made by others don't last until StopHover.
void MultiplierTextFx::StartHover(float amplitude, float swayDegrees) {
    hover = {GetNode().LocalPosition(), amplitude, swayDegrees};
}

void MultiplierTextFx::Init(Label& label, const std::shared_ptr<Material>& preset) {
    text = &label;
    material = CreateMaterial(preset);
    burning = static_cast<bool>(material->GetTexture("_FaceTex"));
    // Read from the fresh copy, before OnUpdate overwrites the value there with a dimmed one.
    baseGlow = material->GetFloat(GlowOuter);
    seed = Random::Effects().Range(0.0f, 100.0f);
    label.SetSharedMaterial(material);
    PrepareText(label, burning);
}

void MultiplierTextFx::OnUpdate() {
    const auto time = static_cast<float>(Time::PreciseNow());
    if (burning) text->SetGradient(FireTint(Noise(seed, time * 5)));
    // The glow stays between half and all of its authored strength, say 0.4 to 0.8. The shifted
    // seed keeps it from following the tint.
    if (baseGlow > 0) material->SetFloat(GlowOuter, baseGlow * Lerp(0.5f, 1.0f, Noise(seed + 11.7f, time * 8)));
    if (!hover) return;
    GetNode().SetLocalPosition(hover->base + Vec3(0, std::sin(2.6f * time) * hover->amplitude, 0));
    GetNode().SetLocalEulerAngles({0, 0, std::sin(1.9f * time) * hover->swayDegrees});
}

} // namespace Feature::SlotMachine
