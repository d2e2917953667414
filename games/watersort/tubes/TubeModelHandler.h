// The look of one tube's liquid: every layer drawn by one sprite through the liquid material, written only by the
// material's named properties (layer colours and boundaries, a show value per layer, the fill, the top surface and its
// wave, and the lean of a tilted tube); the marks of hidden layers; and the cap of a completed tube.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "games/watersort/rules/TubeModel.h"
#include "games/watersort/tubes/PourAnimationConfig.h"

namespace CoreKavo {

class WaterSortConfig;
struct ColorLiquidConfig;

class TubeModelHandler : public Component {
public:
    void Describe(Fields& f) override;

    // The palette that colour ids are looked up in at every write.
    void SetPalette(const WaterSortConfig* config, int paletteId);
    // A freshly built tube: its colours with the top surface, the show values and marks, the boundaries and fill,
    // the cap open.
    void Setup(const TubeModel& tube);
    // The boundaries for the capacity, the range and the fill.
    void ApplyToRenderer(const TubeModel& tube);
    // Every position from the tube's layers; past them, clear.
    void UpdateShaderColors(const TubeModel& tube);
    // The fill from the layer count, and the top surface while there is liquid.
    void UpdateShaderFillAmount(const TubeModel& tube);
    // The top surface's tint and texture for a colour, or for the tube's top layer; nothing for an empty tube.
    void UpdateTopColor(int colorId);
    void UpdateTopColor(const TubeModel& tube);
    // The top surface's wave of that state; at once when `duration` is 0, else eased there. A selection is a pulse,
    // out to its wave and back to the idle one.
    void UpdateShaderWave(WaveState state, bool rtl, float duration);
    // A mark index outside the marks does nothing. Animated, the mark fades in or out in 0.3 s.
    void SetHiddenQuest(int index, bool hidden, bool animation);
    // The show value of a layer position, 0-based: 1 shown, 0 hidden, between while it is revealed.
    void SetShowColor(int index, float shown);
    // The reveal of a hidden layer: its mark fades and its colour fades in over `seconds`.
    void RevealLayer(int index, float seconds);

    void OpenCap(bool noAnim);
    // Without animation the cap is closed at once and `onComplete` never comes.
    void CloseCap(std::function<void()> onComplete, bool noAnim);
    void UpdateCapUndo(const TubeModel& tube);

    void SetFillAmount(float fill);
    void UpdateShaderSARM(float scale);
    void SetEnableElip(bool enable);
    void SetElipColor(const Color& color);
    void SetElipTexture(const Sprite& texture);
    void SetElipWave(float frequence, float height, float speed);
    void SetElipWidth(float width);
    void SetElipHeight(float height);
    void SetLiquidParabolCurve(float curve);
    void SetWave(float frequence, float height, float speed);
    void SetAngle(float angle);

    // The liquid sprite's own material; null without a sprite.
    Material* MainMat();

    Ref<Image> spriteRenderer;
    // Where the tutorial hand points and the combo's score rises.
    Ref<Node> tutorialPos;
    Ref<Node> comboScorePos;
    Ref<Node> objHiddenContainer;
    // One per layer position, bottom first.
    std::vector<Ref<Image>> objHiddens;
    Ref<Node> cap;
    Ref<Image> capRenderer;
    // The cap's open, lifted place.
    Ref<Node> capOpen;
    float timeMoveCap = 0.25f;
    float timeHideCap = 0.2f;

private:
    const ColorLiquidConfig* FindColor(int colorId) const;
    void SetCapAlpha(float alpha);

    const WaterSortConfig* config = nullptr;
    int paletteId = 0;
    int capacity = 4;
    Tween tweenWave;
    Tween capTween;
    std::vector<Tween> markTweens;
    std::vector<Tween> revealTweens;
};

} // namespace CoreKavo
