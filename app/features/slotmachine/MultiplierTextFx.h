// Turns a label into a multiplier stamp: bevelled gold or flickering fire, with a breathing glow and a slow hover.
#pragma once

#include <optional>

#include "engine/render/meshes/Material.h"
#include "engine/text/Label.h"

namespace Feature::SlotMachine {

// "5X"
std::string MultiplierText(int multiplier);

class MultiplierTextFx : public Component {
public:
    // A preset with a face texture burns.
    static Ref<MultiplierTextFx> Attach(Label& text, const std::shared_ptr<Material>& preset);

    // A copy of the preset; without one, the built-in gold look.
    static std::shared_ptr<Material> CreateMaterial(const std::shared_ptr<Material>& preset);
    static void PrepareText(Label& text, bool burning);
    // Without a font the label keeps its own. A new font takes the bold off its letters, which would hide it.
    static void UseFont(Label& text, std::optional<Typeface> font);
    // One line, which never shrinks to its box.
    static void FreeSize(Label& text, float fontSize);
    // Scales the label until its capitals are this high in its parent's space.
    static void FitCapHeight(Label& text, float height);
    static TextGradient FireTint(float heat);

    // Springs up to the scale that it has, and then hovers.
    void PopIn(float amplitude, float swayDegrees);
    void StartHover(float amplitude, float swayDegrees);
    void StopHover() { hover.reset(); }

private:
    struct Hover {
        Vec3 base;
        float amplitude;
        float swayDegrees;
    };

    void Init(Label& label, const std::shared_ptr<Material>& preset);
    void OnUpdate() override;

    Ref<Label> text;
    std::shared_ptr<Material> material;
    float baseGlow = 0;
    bool burning = false;
    // Keeps two stamps from flickering in step.
    float seed = 0;
    std::optional<Hover> hover;
};

} // namespace Feature::SlotMachine
