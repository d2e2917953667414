// The board frame's light: one pulse on a big clear, in two pictures, and the glow that breathes while a combo runs.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class BoardGlow : public Component {
public:
    static Ref<BoardGlow> Ins() { return instance; }
    void Describe(Fields& f) override;

    // A pulse of the frame, then the combo glow when a combo runs.
    void HightLightBoard(bool isCombo);
    void StartComboBoard();
    void EndComboBoard();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<BoardGlow> instance;

    Ref<Image> hightLightBoardImg;
    Sprite hightLightBoard1;
    Sprite hightLightBoard2;
    Ref<Image> boardComboImg;
    // Every pulse starts from here, so that pulses that overlap never grow the frame for good.
    Vec3 restScale{1, 1, 1};
};

} // namespace tevrinquass
