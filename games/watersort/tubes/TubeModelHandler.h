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
#include "games/watersort/tubes/TubeRootHandler.h"
#include "games/watersort/tubes/WaterPourLine.h"

namespace CoreKavo {

class WaterSortConfig;
class TubeModelHandler;
struct ColorLiquidConfig;

// One pour out of a tube, filled before its first step: where to, what and how much, the tilts it starts and ends
// at and how long it runs, and the layer counts the fills move between.
struct PouringData {
    Ref<TubeModelHandler> to;
    int colorId = -1;
    int height = 0;
    PourAnimationData pourStart;
    PourAnimationData pourEnd;
    float pourTime = 0;
    // Layers of this tube and of the target once the pour is made.
    int countAfter = 0;
    int toCountAfter = 0;
    // This tube as the pour leaves it, for its colours and bubbles on the way back.
    TubeModel after;
};

class TubeModelHandler : public Component {
public:
    void Describe(Fields& f) override;
    // Makes the working anchor set and the pivots.
    void OnEnable() override;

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

    // Motions of `model`. Each kills the running one; a killed raise, lower or shake never calls `done`. The three
    // pour steps read the pour record and call `done` from their own unscaled delayed calls, killed or not.
    void MoveUp(std::function<void()> done);
    void MoveDown(std::function<void()> done);
    void Shake(std::function<void()> done);
    void MoveAndRotateToPour(std::function<void()> done);
    void PourOut(std::function<void()> done);
    void MoveBackFromPour(std::function<void()> done);
    bool IsMoving() const { return tweenMove.IsActive(); }

    // Anchors: the working copy "CloneTubeHandler" of the authored set and the pivots "LeftPivot", "RightPivot" on
    // the model, each made when missing.
    void CreateRuntimeHandler();
    // The model under the tube itself, or under the working anchor of that kind, keeping where it stands.
    void SetParent(TubeModelParent parent);
    // The model back under the tube at rest; the pivots and the working side anchors at the authored sides.
    void ForceResetPivot();
    static Ref<Node> GetTarget(const Ref<TubeRootHandler>& handler, TubeModelParent parent);
    Ref<TubeRootHandler> RuntimeHandler() const { return runtimeHandler; }
    Ref<TubeRootHandler> RootHandler() const { return rootHandler; }
    Ref<Node> ModelTransform() const { return model; }
    // Whether this tube pours to the left of itself into that target (equal x pours from the right).
    bool PoursToTheLeft(const TubeModelHandler& target) const;

    // The liquid sprite's own material; null without a sprite.
    Material* MainMat();
    // The material asset the liquid sprite was made with.
    std::shared_ptr<Material> SharedMat() const;

    // What moves, tilts and shakes; the anchors, stream and hints stay.
    Ref<Node> model;
    // The raise of a selected tube over its rest place.
    Vec3 offsetSelected{0, 0.6f, 0};
    Ref<TubeRootHandler> rootHandler;
    Ref<Node> leftPivot;
    Ref<Node> rightPivot;
    // The stream that falls into this tube while another pours into it.
    Ref<WaterPourLine> pourline;

    Ref<Image> spriteRenderer;
    // The designer's action: the middle of the liquid sprite's height, and every object listed placed there.
    void ApplyCenterPosition();
    Vec3 posCenterWaterColor{0};
    std::vector<Ref<Node>> objCenterByWater;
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
    // The working side anchors where the pivots ride now.
    void PlaceSideAnchors();
    // The liquid's tilted shape for the turning anchor's z angle.
    void WriteTiltShape(const Node& turning);
    TubeModelParent PourSide() const;
    const PouringData& Pouring() const;

    Ref<TubeRootHandler> runtimeHandler;
    std::shared_ptr<Material> sharedMat;
    Tween tweenMove;

    const WaterSortConfig* config = nullptr;
    int paletteId = 0;
    int capacity = 4;
    Tween tweenWave;
    Tween capTween;
    std::vector<Tween> markTweens;
    std::vector<Tween> revealTweens;
};

} // namespace CoreKavo
