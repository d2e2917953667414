// One cell of a reel: a plain case, a multiplier, or nothing.
#pragma once

#include "app/features/slotmachine/ReelTape.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

inline namespace engine {
class Animator;
}

namespace Feature::SlotMachine {

class BonusPlate;

class UIReelItem : public Component {
public:
    ItemState State() const { return state; }
    // The reel calls this when a cell takes over another tape row, not on every step of the
    // scroll, so what it sets has to last while the cell moves.
    void SetState(const Symbol& symbol);
    // Motion blur.
    void SetStretch(float scaleY, float alpha);
    // A winning cell can be punched twice: when its reel lands, and again in the celebration,
    // where DOBounce follows 0.45 seconds later.
    void Punch(float strength, float duration);
    void DOBounce();

    const Ref<Image>& SpecialImage() const { return specialImage; }
    const Ref<Label>& SpecialText() const { return specialText; }
    BonusPlate& Plate() const;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    Ref<Node> normalNode;
    Ref<Image> specialImage;
    Ref<Label> specialText;
    Ref<Animator> animator;
    Sprite teaseSprite;
    Color teaseTextColor{0.08f, 0.08f, 0.08f};

    ItemState state = ItemState::Normal;
    Sprite specialSprite;
    TextGradient specialGradient;
    Tween punch;
};

} // namespace Feature::SlotMachine
