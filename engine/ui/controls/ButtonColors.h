// A button's colour block: its picture takes the normal colour, the pressed one while a finger holds the button, and
// the disabled one while it can't be used, each times the multiplier and faded in over the fade time. The
// highlighted and selected colours are kept with the block for a pointer that hovers or a focus, which touch lacks.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Button;
class Image;

struct ColorBlock {
    void Describe(Fields& f);

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

class ButtonColors : public Component {
public:
    void Describe(Fields& f) override;

    const ColorBlock& Colors() const { return colors; }
    // The new block shows at once.
    void SetColors(const ColorBlock& value);
    // The colour the picture is going to.
    Color Target() const;

    // The button's own picture unless another is named.
    Ref<Image> targetGraphic;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Show(bool instant);

    ColorBlock colors;
    Ref<Button> button;
    bool pressed = false;
    Color shown{1, 1, 1, 1};
};

} // namespace engine
