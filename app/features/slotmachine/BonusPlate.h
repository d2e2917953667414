// What a plain cell does when the reels have landed: its lid bounces, it lights up, and a word types itself on it.
#pragma once

#include <optional>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace Feature::SlotMachine {

class BonusPlate : public Component {
public:
    struct Style {
        std::string word;
        std::shared_ptr<Material> material;
        std::optional<Typeface> font;
        Color faceColor;
        Sprite glowSprite;
        Color glowColor;
    };

    void ShowBonus(const Style& style, float delay);
    // Puts the cell back as it was.
    void ClearBonus();

    void Describe(Fields& f) override;

private:
    struct LabelLook {
        std::string text;
        Color color;
        TextFormat format;
        TextGradient gradient;
        std::shared_ptr<Material> material;
    };

    void Dress(const Style& style);
    void LiftLid(float delay);
    void SquashLid(float share);
    void Flash(const Ref<Image>& flash, float peak, float linger, float delay);
    Routine Type(std::string word, float delay);

    Ref<Image> lid;
    Ref<Label> label;

    std::optional<LabelLook> plainLook;
    Vec3 lidBase{0};
    Tween lidTween;
    RoutineHandle typing;
    std::vector<Ref<Image>> flashes;
};

} // namespace Feature::SlotMachine
