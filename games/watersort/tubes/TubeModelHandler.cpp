/*
 * Turns a tube's layers into material values, marks and a cap, and moves the tube through
 * selection, shaking and pouring. Setup comes first, since it fixes the capacity that the fill
 * fractions divide by. A pour runs MoveAndRotateToPour, PourOut, then MoveBackFromPour, each
 * reading the controller's pouringData, which must be filled beforehand; PourOut also drives the
 * receiving tube. The authored anchors serve as the resting reference, while a runtime clone of
 * them carries and turns the model. The moves share tweenMove, so a new one stops the last.
 */
#include "games/watersort/tubes/TubeModelHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/tubes/TubeController.h"
#include "games/watersort/tubes/TubeHint.h"
#include "games/watersort/tubes/TubeShaderConfig.h"

namespace CoreKavo {

REGISTER_CLASS(TubeModelHandler);

namespace {

constexpr float MarkFadeSeconds = 0.3f;
constexpr float SetupWaveSeconds = 0.2f;
// Drawn over a layer that is still hidden, under its mark.
constexpr Color HiddenColor{0.16f, 0.13f, 0.36f, 1};

// The number is used as given, and the callers pass the layer position plus one: layer 0 writes
// the property ending in 1.
std::string ColorProperty(int position) {
    return fmt::format("{}{}", TubeShaderConfig::SH_COLOR, position);
}

std::string ShowProperty(int position) {
    return fmt::format("{}{}", TubeShaderConfig::SH_SHOW_COLOR, position);
}

// Falls back to a default-built config when no shared one is loaded. The fallback is static, so
// the returned reference stays valid and the callers need no null check.
const PourAnimationConfig& PourSettings() {
    static const PourAnimationConfig fallback;
    const PourAnimationConfig* shared = PourAnimationConfig::Ins();
    return shared ? *shared : fallback;
}

} // namespace

void TubeModelHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("spriteRenderer", spriteRenderer);
    f.Optional("tutorialPos", tutorialPos);
    f.Optional("comboScorePos", comboScorePos);
    f.Optional("objHiddenContainer", objHiddenContainer);
    f.Optional("objHiddens", objHiddens);
    f.Optional("cap", cap);
    f.Optional("capRenderer", capRenderer);
    f.Optional("capOpen", capOpen);
    f.Optional("timeMoveCap", timeMoveCap);
    f.Optional("timeHideCap", timeHideCap);
    f.Optional("model", model);
    f.Optional("offsetSelected", offsetSelected);
    f.Optional("rootHandler", rootHandler);
    f.Optional("leftPivot", leftPivot);
    f.Optional("rightPivot", rightPivot);
    f.Optional("pourline", pourline);
    f.Optional("objCenterByWater", objCenterByWater);
    f.Action("ApplyCenterPosition", &TubeModelHandler::ApplyCenterPosition);
}

// Half the sprite's scaled height: a size of 4 at a world scale of 0.5 gives 1, and the nodes go
// to {0, 1, 0}. Without a sprite the height is 0.
void TubeModelHandler::ApplyCenterPosition() {
    const float extent =
        spriteRenderer ? spriteRenderer->GetNode().Size().y * spriteRenderer->GetNode().WorldScale().y / 2 : 0;
    posCenterWaterColor = {0, extent, 0};
    for (const Ref<Node>& node : objCenterByWater) {
        if (node) node->SetPosition(posCenterWaterColor);
    }
}

void TubeModelHandler::OnEnable() {
    CreateRuntimeHandler();
}

// Can be called again: the clone and the pivots are made once, and later calls only put the pivots
// back at the authored sides. Needs both the authored anchors and the model, otherwise there is no
// clone and SetParent can only use the default parent.
void TubeModelHandler::CreateRuntimeHandler() {
    if (!rootHandler || !model) return;
    // The authored set may not have found its anchors yet when the tube comes alive.
    if (!rootHandler->root || !rootHandler->left || !rootHandler->right) rootHandler->AutoAssignChildren();
    if (!runtimeHandler) {
        runtimeHandler = Clone(rootHandler, &GetNode());
        if (!runtimeHandler) return;
        runtimeHandler->GetNode().SetName("CloneTubeHandler");
        runtimeHandler->AutoAssignChildren();
    }
    // A pivot made here is a child of the model and so travels with it, which lets
    // PlaceSideAnchors find the sides of a raised tube.
    if (!leftPivot) {
        leftPivot = Node::Create("LeftPivot");
        leftPivot->SetParent(model);
    }
    if (!rightPivot) {
        rightPivot = Node::Create("RightPivot");
        rightPivot->SetParent(model);
    }
    if (rootHandler->left) leftPivot->SetPosition(rootHandler->left->Position());
    if (rootHandler->right) rightPivot->SetPosition(rootHandler->right->Position());
}

Ref<Node> TubeModelHandler::GetTarget(const Ref<TubeRootHandler>& handler, TubeModelParent parent) {
    return handler ? handler->Anchor(parent) : nullptr;
}

// Hangs the model under one of the clone's anchors, so that turning the anchor turns the tube
// about that point. An anchor that cannot be found leaves the parent as it was, which is why Shake
// checks the parent afterwards.
void TubeModelHandler::SetParent(TubeModelParent parent) {
    if (!model) return;
    if (!runtimeHandler) CreateRuntimeHandler();
    if (parent == TubeModelParent::Default) {
        model->SetParent(&GetNode());
        return;
    }
    if (const Ref<Node> anchor = GetTarget(runtimeHandler, parent)) model->SetParent(anchor);
}

// Puts everything back to the authored rest pose, whatever an interrupted move left behind. The
// order matters: the model leaves its anchor first, or resetting the anchor would drag it along,
// and it is placed before the pivots, because they ride on it.
void TubeModelHandler::ForceResetPivot() {
    SetParent(TubeModelParent::Default);
    if (!model || !rootHandler) return;
    if (rootHandler->root) model->SetPosition(rootHandler->root->Position());
    model->SetLocalEulerAngles({0, 0, 0});
    const auto reset = [](const Ref<Node>& pivot, const Ref<Node>& anchor, const Ref<Node>& authored) {
        if (!authored) return;
        if (pivot) pivot->SetPosition(authored->Position());
        if (anchor) {
            anchor->SetPosition(authored->Position());
            anchor->SetLocalEulerAngles({0, 0, 0});
        }
    };
    reset(leftPivot, runtimeHandler ? runtimeHandler->left : nullptr, rootHandler->left);
    reset(rightPivot, runtimeHandler ? runtimeHandler->right : nullptr, rootHandler->right);
}

void TubeModelHandler::PlaceSideAnchors() {
    if (!runtimeHandler) return;
    if (runtimeHandler->left && leftPivot) runtimeHandler->left->SetPosition(leftPivot->Position());
    if (runtimeHandler->right && rightPivot) runtimeHandler->right->SetPosition(rightPivot->Position());
}

// Strictly less, so a target at the same x counts as being to the right.
bool TubeModelHandler::PoursToTheLeft(const TubeModelHandler& target) const {
    return target.GetNode().Position().x < GetNode().Position().x;
}

// Returns a reference into the controller, not a copy: a read made when a delay ends sees what
// pouringData holds at that moment. Without a controller it is an empty pour, with no target.
const PouringData& TubeModelHandler::Pouring() const {
    static const PouringData none;
    const Ref<TubeController> controller = Get<TubeController>();
    return controller ? controller->pouringData : none;
}

TubeModelParent TubeModelHandler::PourSide() const {
    const PouringData& pour = Pouring();
    return pour.to && PoursToTheLeft(*pour.to) ? TubeModelParent::Left : TubeModelParent::Right;
}

// Euler angles may come back as 0 to 360, so they are wrapped first: 300 becomes -60, and t is 60
// / 90, about 0.67. Both directions give the same shape, and past 90 degrees t stays 1. A curve
// with no keys leaves its property untouched.
void TubeModelHandler::WriteTiltShape(const Node& turning) {
    float tilt = turning.LocalEulerAngles().z;
    while (tilt > 180) tilt -= 360;
    while (tilt < -180) tilt += 360;
    const float t = std::min(std::abs(tilt) / 90.0f, 1.0f);
    const PourAnimationConfig& settings = PourSettings();
    if (!settings.scaleCurve.IsEmpty()) UpdateShaderSARM(settings.scaleCurve.Evaluate(t));
    if (!settings.liquidParabol.IsEmpty()) SetLiquidParabolCurve(settings.liquidParabol.Evaluate(t));
    if (!settings.scaleElipWidth.IsEmpty()) SetElipWidth(settings.scaleElipWidth.Evaluate(t));
    if (!settings.scaleElipHeight.IsEmpty()) SetElipHeight(settings.scaleElipHeight.Evaluate(t));
}

void TubeModelHandler::MoveUp(std::function<void()> done) {
    tweenMove.Kill();
    // The reset puts the model at rest, so a lift that interrupts another move still starts from
    // the bottom. Without a model or an authored root nothing moves and `done` is not called.
    ForceResetPivot();
    UpdateShaderWave(WaveState::Select, false, SetupWaveSeconds);
    if (!model || !rootHandler || !rootHandler->root) return;
    const Vec3 raised = rootHandler->root->Position() + offsetSelected;
    tweenMove = Tween::Move(*model, raised, PourSettings().timeMoveUp).OnComplete(this, [this, done = std::move(done)] {
        PlaceSideAnchors();
        if (done) done();
    });
}

void TubeModelHandler::MoveDown(std::function<void()> done) {
    tweenMove.Kill();
    ForceResetPivot();
    UpdateShaderWave(WaveState::Idle, false, SetupWaveSeconds);
    if (!model || !rootHandler || !rootHandler->root) return;
    // ForceResetPivot has just put the model at rest, so it is lifted again here; otherwise the
    // lowering would have no distance to travel.
    model->SetPosition(rootHandler->root->Position() + offsetSelected);
    tweenMove = Tween::Move(*model, rootHandler->root->Position(), PourSettings().timeMoveDown)
                    .OnComplete(this, [this, done = std::move(done)] {
                        PlaceSideAnchors();
                        if (done) done();
                    });
}

void TubeModelHandler::Shake(std::function<void()> done) {
    tweenMove.Kill();
    ForceResetPivot();
    SetParent(TubeModelParent::Shake);
    const Ref<Node> anchor = GetTarget(runtimeHandler, TubeModelParent::Shake);
    // SetParent leaves the model where it was when the anchor is missing. Turning the anchor would
    // then show nothing, so the shake ends here without calling `done`.
    if (!anchor || !model || model->Parent() != anchor.Get()) return;
    const PourAnimationConfig& settings = PourSettings();
    // Starts at one extreme so that each swing covers the full arc: a shakeAngle of 5 goes from -5
    // to 5 and back, a quarter of timeShake for each leg.
    anchor->SetLocalEulerAngles({0, 0, -settings.shakeAngle});
    tweenMove = Tween::LocalRotate(*anchor, {0, 0, settings.shakeAngle}, settings.timeShake / 4)
                    .Yoyo(2 * settings.shakeLoop)
                    .OnComplete(this, [this, anchor, done = std::move(done)] {
                        ForceResetPivot();
                        if (anchor) anchor->SetLocalEulerAngles({0, 0, 0});
                        if (done) done();
                    });
}

void TubeModelHandler::MoveAndRotateToPour(std::function<void()> done) {
    tweenMove.Kill();
    const PourAnimationConfig& settings = PourSettings();
    const PouringData& pour = Pouring();
    const TubeModelParent side = PourSide();
    // The tube is usually raised by now, so the anchors are brought to its present sides before
    // the model is hung on one. Moved afterwards, the anchor would carry the model with it.
    PlaceSideAnchors();
    SetParent(side);
    // Positive z turns counterclockwise, so the tube leans towards its target: with a start angle
    // of 40, a target on the left gives 40 and one on the right -40. PourOut uses the same sign
    // for the end angle.
    const float sign = side == TubeModelParent::Left ? 1.0f : -1.0f;
    const float angle = sign * pour.pourStart.angle;
    const Ref<Node> turning = GetTarget(runtimeHandler, side);
    // Taken from the target's authored anchors, which these moves leave in place, and not from its
    // clone, whose anchors shift with selection and pours.
    const Ref<Node> destination = pour.to ? GetTarget(pour.to->rootHandler, TubeModelParent::TopPour) : nullptr;
    // The marks are separate images and would not follow the tilting liquid. They stay off through
    // PourOut and come back at the end of MoveBackFromPour.
    if (objHiddenContainer) objHiddenContainer->SetActive(false);
    UpdateShaderSARM(1);
    if (turning && destination) {
        tweenMove =
            Tween::Move(*turning, destination->Position(), settings.timeMove)
                .With(Tween::LocalRotate(*turning, {0, 0, angle}, settings.timeMove).OnUpdate(this, [this, turning] {
                    if (turning) WriteTiltShape(*turning);
                }));
    }
    // The step's end is timed apart from the movement, so `done` arrives even when an anchor is
    // missing and nothing moves. The delay is not kept in tweenMove, so killing that does not
    // cancel it.
    Tween::Delay(this, settings.timeMove, [done = std::move(done)] {
        if (done) done();
    }).Unscaled();
}

void TubeModelHandler::PourOut(std::function<void()> done) {
    tweenMove.Kill();
    const PourAnimationConfig& settings = PourSettings();
    const PouringData& pour = Pouring();
    const TubeModelParent side = PourSide();
    SetParent(side);
    const float sign = side == TubeModelParent::Left ? 1.0f : -1.0f;
    const float angle = sign * pour.pourEnd.angle;
    const float duration = pour.pourTime;
    const float ownCapacity = static_cast<float>(capacity);
    // The counts in the pour are those after it, so the starting levels are worked back from them.
    // With both capacities 4, a height of 2, countAfter 1 and toCountAfter 3, this tube falls from
    // 3/4 to 1/4 while the target rises from 1/4 to 3/4. Each tube divides by its own capacity, as
    // they may differ.
    const float fromStart = static_cast<float>(pour.countAfter + pour.height) / ownCapacity;
    const float fromEnd = static_cast<float>(pour.countAfter) / ownCapacity;
    const Ref<TubeModelHandler> target = pour.to;
    const float toCapacity = target ? static_cast<float>(target->capacity) : 1;
    const float toStart = static_cast<float>(pour.toCountAfter - pour.height) / toCapacity;
    const float toEnd = static_cast<float>(pour.toCountAfter) / toCapacity;
    if (target) {
        if (target->pourline) {
            target->pourline->Show(true);
            target->pourline->SetScale(settings.waterLineScale);
        }
        if (const Ref<TubeController> receiving = target->Get<TubeController>()) receiving->AddReceivedEffect();
        target->SetEnableElip(true);
    }
    UpdateShaderWave(WaveState::Pouring, false, 0);
    if (target) {
        target->UpdateShaderWave(WaveState::Recieved, false, 0);
        // The surface takes the incoming colour before the level starts to rise, and the ellipse
        // was switched on above because an empty target has it off.
        target->UpdateTopColor(pour.colorId);
    }
    const Ref<Node> turning = GetTarget(runtimeHandler, side);
    const float lineScale = settings.waterLineScale;
    // The levels and the target are captured by value, so the flow does not depend on pouringData
    // once it has begun. The stream narrows as the levels move: a quarter of the way through it
    // has 0.75 of waterLineScale, and at the end 0.
    Tween flow =
        Tween::Float(this, 0, 1, duration, [this, target, fromStart, fromEnd, toStart, toEnd, lineScale](float p) {
            p = std::clamp(p, 0.0f, 1.0f);
            SetFillAmount(fromStart + p * (fromEnd - fromStart));
            if (!target) return;
            target->SetFillAmount(toStart + p * (toEnd - toStart));
            if (target->pourline) target->pourline->SetScale(lineScale * (1 - p));
        }).Ease(Ease::Linear);
    if (turning) {
        tweenMove = Tween::LocalRotate(*turning, {0, 0, angle}, duration)
                        .OnUpdate(this,
                                  [this, turning] {
                                      if (turning) WriteTiltShape(*turning);
                                  })
                        .With(flow);
    } else {
        // Without an anchor to turn, the liquid still flows and only the tilt is left out.
        tweenMove = flow;
    }
    const bool layerLeft = pour.countAfter > 0;
    Tween::Delay(this, duration, [this, layerLeft, done = std::move(done)] {
        // The surface keeps the poured colour until the flow ends and only then shows the layer
        // beneath. An emptied tube has no top colour to look up, so its ellipse is just switched
        // off.
        if (!Pouring().after.IsEmpty()) UpdateTopColor(Pouring().after);
        SetEnableElip(layerLeft);
        if (done) done();
    }).Unscaled();
}

void TubeModelHandler::MoveBackFromPour(std::function<void()> done) {
    tweenMove.Kill();
    const PourAnimationConfig& settings = PourSettings();
    const PouringData& pour = Pouring();
    const TubeModelParent side = PourSide();
    SetParent(side);
    const Ref<Node> turning = GetTarget(runtimeHandler, side);
    // The clone's anchor returns to its authored counterpart, which undoes both the lift and the
    // journey to the target.
    const Ref<Node> destination = GetTarget(rootHandler, side);
    UpdateShaderWave(WaveState::Idle, false, 0);
    // The poured layers are cleared only now that the level has dropped below them; cleared
    // earlier, they would have vanished while still flowing.
    UpdateShaderColors(pour.after);
    if (pour.to) pour.to->UpdateShaderWave(WaveState::Idle, false, 0);
    const bool empty = pour.after.IsEmpty();
    if (turning && destination) {
        tweenMove =
            Tween::Move(*turning, destination->Position(), settings.timeMove)
                .With(Tween::LocalRotate(*turning, {0, 0, 0}, settings.timeMove).OnUpdate(this, [this, turning, empty] {
                    // An emptied tube has no liquid to shape, so its scale is held at 1 instead of
                    // following the tilt.
                    if (empty) {
                        UpdateShaderSARM(1);
                    } else if (turning) {
                        WriteTiltShape(*turning);
                    }
                }));
    }
    Tween::Delay(this, settings.timeMove, [this, done = std::move(done)] {
        if (const Ref<TubeController> controller = Get<TubeController>()) {
            controller->CheckBubbleEffect(Pouring().after);
        }
        // The last tilt step need not land on exactly 0, so the upright shape is written outright:
        // scale 1 and each curve's value at 0. ForceResetPivot then takes the model off the side
        // anchor.
        const PourAnimationConfig& shape = PourSettings();
        UpdateShaderSARM(1);
        if (!shape.liquidParabol.IsEmpty()) SetLiquidParabolCurve(shape.liquidParabol.Evaluate(0));
        if (!shape.scaleElipWidth.IsEmpty()) SetElipWidth(shape.scaleElipWidth.Evaluate(0));
        if (!shape.scaleElipHeight.IsEmpty()) SetElipHeight(shape.scaleElipHeight.Evaluate(0));
        ForceResetPivot();
        if (objHiddenContainer) objHiddenContainer->SetActive(true);
        if (done) done();
    }).Unscaled();
}

// Needed before Setup: without a config FindColor returns null, and the layers are drawn clear.
// The stream gets the same palette so that both look colours up alike.
void TubeModelHandler::SetPalette(const WaterSortConfig* settings, int palette) {
    config = settings;
    paletteId = palette;
    if (pourline) pourline->SetPalette(settings, palette);
}

const ColorLiquidConfig* TubeModelHandler::FindColor(int colorId) const {
    return config ? config->FindColor(paletteId, colorId) : nullptr;
}

Material* TubeModelHandler::MainMat() {
    if (!spriteRenderer) return nullptr;
    // The asset is kept before the sprite takes its own copy.
    if (!sharedMat) sharedMat = spriteRenderer->SharedMaterial();
    return &spriteRenderer->OwnMaterial();
}

// Once MainMat has run this gives the kept asset; before that it asks the sprite, which has not
// yet been given its own copy through this class.
std::shared_ptr<Material> TubeModelHandler::SharedMat() const {
    if (sharedMat || !spriteRenderer) return sharedMat;
    return spriteRenderer->SharedMaterial();
}

void TubeModelHandler::Setup(const TubeModel& tube) {
    capacity = std::max(tube.maxCapacity, 1);
    Material* material = MainMat();
    if (material) material->SetColor("_HiddenColor", HiddenColor);
    UpdateShaderColors(tube);
    if (!tube.IsEmpty()) {
        if (const ColorLiquidConfig* top = FindColor(tube.GetTopColorId())) {
            // A textured top shows its texture untinted; a plain one takes the colour's top tint.
            if (top->topSurface) {
                SetElipTexture(top->topSurface);
                SetElipColor(Color::White());
            } else {
                SetElipColor(top->topColor);
            }
        }
    }
    // Runs over the marks as well as the layers, so that spare marks are switched off: with
    // capacity 4 and six marks, positions 4 and 5 count as not hidden. The count is tested before
    // IsHidden, which is thus asked only about filled positions.
    for (int position = 0; position < std::max(capacity, static_cast<int>(objHiddens.size())); ++position) {
        const bool hidden = position < tube.CurrentCapacity() && tube.IsHidden(position);
        SetShowColor(position, hidden ? 0.0f : 1.0f);
        SetHiddenQuest(position, hidden, false);
    }
    ApplyToRenderer(tube);
    UpdateShaderWave(WaveState::Idle, false, SetupWaveSeconds);
    if (const Ref<TubeHint> hint = Get<TubeHint>()) hint->HideAll(true);
    if (pourline) pourline->Show(false);
    OpenCap(true);
}

void TubeModelHandler::ApplyToRenderer(const TubeModel& tube) {
    capacity = std::max(tube.maxCapacity, 1);
    Material* material = MainMat();
    if (!material) return;
    TubeShaderConfig shader;
    if (const TubeShaderConfig* shared = TubeShaderConfig::Ins()) shader = *shared;
    // A local copy of the shared config is used, because the heights depend on this tube's
    // capacity and tubes may differ. A capacity of 4 has five boundaries, 0 to 4, from the floor
    // to the rim.
    shader.GenerateHeights(capacity);
    material->SetVector(TubeShaderConfig::SH_RANGE, {shader.waterRange.x, shader.waterRange.y, 0, 0});
    for (int boundary = 0; boundary <= capacity; ++boundary) {
        material->SetFloat(fmt::format("{}{}", TubeShaderConfig::SH_WAVE_HEIGHT, boundary),
                           shader.heights[static_cast<size_t>(boundary)]);
    }
    // Each mark stands at the middle of its layer.
    for (size_t position = 0; position < objHiddens.size(); ++position) {
        if (!objHiddens[position]) continue;
        // With capacity 4, the mark at position 1 lies between boundaries 1 and 2. Position 5 is
        // held to boundaries 3 and 4, so a spare mark never reads past the heights.
        const size_t below = std::min(position, static_cast<size_t>(capacity - 1));
        const size_t above = std::min(position + 1, static_cast<size_t>(capacity));
        objHiddens[position]->GetNode().SetLocalPosition({0, (shader.heights[below] + shader.heights[above]) / 2, 0});
    }
    UpdateShaderFillAmount(tube);
}

void TubeModelHandler::UpdateShaderColors(const TubeModel& tube) {
    Material* material = MainMat();
    if (!material) return;
    // Writes at least kMaxCapacity slots, and more for a larger tube, so that colours left from a
    // fuller state are cleared. A colour the palette lacks is drawn clear too.
    for (int position = 0; position < std::max(capacity, kMaxCapacity); ++position) {
        Color color = Color::Clear();
        if (position < tube.CurrentCapacity()) {
            const ColorLiquidConfig* liquid = FindColor(tube.Colors()[static_cast<size_t>(position)]);
            color = liquid ? liquid->color : Color::Clear();
        }
        material->SetColor(ColorProperty(position + 1), color);
    }
}

void TubeModelHandler::UpdateShaderFillAmount(const TubeModel& tube) {
    // Three layers in a tube of four give 0.75. The divisor is at least 1, so a capacity of 0 does
    // not divide by zero.
    SetFillAmount(static_cast<float>(tube.CurrentCapacity()) / static_cast<float>(std::max(tube.maxCapacity, 1)));
    SetEnableElip(!tube.IsEmpty());
}

void TubeModelHandler::UpdateTopColor(int colorId) {
    const ColorLiquidConfig* colour = FindColor(colorId);
    if (!colour) return;
    SetElipColor(colour->topColor);
    SetElipTexture(colour->topSurface);
}

void TubeModelHandler::UpdateTopColor(const TubeModel& tube) {
    if (tube.IsEmpty()) return;
    UpdateTopColor(tube.GetTopColorId());
}

void TubeModelHandler::UpdateShaderWave(WaveState state, bool rtl, float duration) {
    const PourAnimationConfig& settings = PourSettings();
    const auto entry = std::ranges::find(settings.waterWaveDatas, state, &WaterWaveData::state);
    // A state with no entry returns before the kill, so a blend already running carries on.
    if (entry == settings.waterWaveDatas.end()) return;
    const WaterWaveData target = *entry;
    tweenWave.Kill();
    // Selection uses its own time in place of the caller's. The completion below passes the same
    // time on, so with 0.5 s the wave takes 0.5 s to build and 0.5 s to settle to idle.
    if (state == WaveState::Select) {
        const TubeShaderConfig* shared = TubeShaderConfig::Ins();
        duration = shared ? shared->timeSelectWave : TubeShaderConfig{}.timeSelectWave;
    }
    Material* material = MainMat();
    if (!material) return;
    if (duration <= 0) {
        SetElipWave(target.waveFrequence, target.waveHeight, target.waveSpeed);
        material->SetFloat(TubeShaderConfig::SH_WAVE_RTL, rtl ? 1.0f : 0.0f);
        return;
    }
    // The blend starts from what the material holds now, so a wave interrupted halfway goes on
    // without a jump.
    const float frequence = material->GetFloat(TubeShaderConfig::SH_ELIP_WAVE_FREQ);
    const float height = material->GetFloat(TubeShaderConfig::SH_ELIP_WAVE_HEIGHT);
    const float speed = material->GetFloat(TubeShaderConfig::SH_ELIP_WAVE_SPEED);
    tweenWave = Tween::Float(this, 0, 1, duration, [this, frequence, height, speed, target](float t) {
                    t = std::clamp(t, 0.0f, 1.0f);
                    SetElipWave(frequence + t * (target.waveFrequence - frequence),
                                height + t * (target.waveHeight - height), speed + t * (target.waveSpeed - speed));
                }).Ease(Ease::OutSine);
    if (state == WaveState::Select) {
        tweenWave.OnComplete(this, [this, rtl, duration] { UpdateShaderWave(WaveState::Idle, rtl, duration); });
    }
}

void TubeModelHandler::SetHiddenQuest(int index, bool hidden, bool animation) {
    if (index < 0 || index >= static_cast<int>(objHiddens.size()) || !objHiddens[static_cast<size_t>(index)]) return;
    markTweens.resize(objHiddens.size());
    Tween& fade = markTweens[static_cast<size_t>(index)];
    fade.Kill();
    const Ref<Image> mark = objHiddens[static_cast<size_t>(index)];
    Color color = mark->GetColor();
    if (!animation) {
        mark->GetNode().SetActive(hidden);
        // A mark that has faded out is left with alpha 0, so it is made opaque again here;
        // otherwise switching it on later without animation would show nothing.
        color.a = 1;
        mark->SetColor(color);
        return;
    }
    mark->GetNode().SetActive(true);
    if (hidden) {
        color.a = 0;
        mark->SetColor(color);
        fade = Tween::Fade(*mark, 1, MarkFadeSeconds);
        return;
    }
    // Fades from whatever alpha the mark has, and the node goes off only at the end, or the fade
    // would not be seen.
    fade = Tween::Fade(*mark, 0, MarkFadeSeconds).OnComplete(this, [mark] {
        if (mark) mark->GetNode().SetActive(false);
    });
}

void TubeModelHandler::SetShowColor(int index, float shown) {
    if (Material* material = MainMat()) material->SetFloat(ShowProperty(index + 1), shown);
}

// Brings the layer's colour up while its mark fades out; the two have separate times, `seconds`
// for the colour and MarkFadeSeconds for the mark. An earlier reveal is killed before the 0 is
// written, so it cannot write over it. A position without a mark still gets its colour.
void TubeModelHandler::RevealLayer(int index, float seconds) {
    if (index < 0) return;
    revealTweens.resize(std::max(revealTweens.size(), static_cast<size_t>(index + 1)));
    Tween& reveal = revealTweens[static_cast<size_t>(index)];
    reveal.Kill();
    SetShowColor(index, 0);
    SetHiddenQuest(index, false, true);
    reveal = Tween::Float(this, 0, 1, seconds, [this, index](float shown) {
                 SetShowColor(index, shown);
             }).OnComplete(this, [this, index] { SetShowColor(index, 1); });
}

void TubeModelHandler::SetCapAlpha(float alpha) {
    if (!capRenderer) return;
    Color color = capRenderer->GetColor();
    color.a = alpha;
    capRenderer->SetColor(color);
}

void TubeModelHandler::OpenCap(bool noAnim) {
    capTween.Kill();
    if (!cap) return;
    // Without capOpen the cap's present place counts as open, so it does not travel and only
    // fades.
    const Vec3 open = capOpen ? capOpen->LocalPosition() : cap->LocalPosition();
    if (noAnim) {
        cap->SetActive(false);
        cap->SetLocalPosition(open);
        SetCapAlpha(0);
        return;
    }
    cap->SetActive(true);
    SetCapAlpha(1);
    capTween = Tween::Sequence(this).Then(Tween::LocalMove(*cap, open, timeMoveCap).Ease(Ease::OutQuad));
    // The fade follows the move, so opening takes timeMoveCap plus timeHideCap. Closing runs the
    // two together.
    if (capRenderer) capTween = capTween.Then(Tween::Fade(*capRenderer, 0, timeHideCap));
    const Ref<Node> lid = cap;
    capTween.OnComplete(this, [this, lid] {
        if (lid) lid->SetActive(false);
        SetCapAlpha(0);
    });
}

// An animated close always reports back, at once when there is no cap, so that a sequence waiting
// on it can go on. With `noAnim` the callback is not called, cap or no cap.
void TubeModelHandler::CloseCap(std::function<void()> onComplete, bool noAnim) {
    capTween.Kill();
    if (!cap) {
        if (!noAnim && onComplete) onComplete();
        return;
    }
    cap->SetActive(true);
    if (noAnim) {
        SetCapAlpha(1);
        cap->SetLocalPosition({0, 0, 0});
        return;
    }
    SetCapAlpha(0);
    capTween = Tween::Sequence(this).Then(Tween::LocalMove(*cap, {0, 0, 0}, timeMoveCap).Ease(Ease::OutQuad));
    if (capRenderer) capTween = capTween.With(Tween::Fade(*capRenderer, 1, timeHideCap));
    capTween.OnComplete(this, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// Fits the cap to the tube without animation and stops any cap movement under way, so a cap still
// closing cannot finish over a tube that is no longer complete.
void TubeModelHandler::UpdateCapUndo(const TubeModel& tube) {
    if (tube.IsTubeCompleted()) {
        CloseCap(nullptr, true);
    } else {
        OpenCap(true);
    }
}

void TubeModelHandler::SetFillAmount(float fill) {
    if (Material* material = MainMat()) material->SetFloat(TubeShaderConfig::SH_FILL, fill);
}

void TubeModelHandler::UpdateShaderSARM(float scale) {
    if (Material* material = MainMat()) material->SetFloat(TubeShaderConfig::SH_SCALE, scale);
}

void TubeModelHandler::SetEnableElip(bool enable) {
    if (Material* material = MainMat()) material->SetFloat(TubeShaderConfig::SH_ELIPSE, enable ? 1.0f : 0.0f);
}

void TubeModelHandler::SetElipColor(const Color& color) {
    if (Material* material = MainMat()) material->SetColor(TubeShaderConfig::SH_ELIP_COLOR, color);
}

void TubeModelHandler::SetElipTexture(const Sprite& texture) {
    if (Material* material = MainMat()) material->SetTexture(TubeShaderConfig::SH_ELIP_TEX, texture);
}

// These are the three values UpdateShaderWave reads back as the start of its next blend, so they
// must stay the same properties in both places.
void TubeModelHandler::SetElipWave(float frequence, float height, float speed) {
    Material* material = MainMat();
    if (!material) return;
    material->SetFloat(TubeShaderConfig::SH_ELIP_WAVE_FREQ, frequence);
    material->SetFloat(TubeShaderConfig::SH_ELIP_WAVE_HEIGHT, height);
    material->SetFloat(TubeShaderConfig::SH_ELIP_WAVE_SPEED, speed);
}

void TubeModelHandler::SetElipWidth(float width) {
    if (Material* material = MainMat()) material->SetVector(TubeShaderConfig::SH_ELIP_WIDTH, {width, width, 0, 0});
}

void TubeModelHandler::SetElipHeight(float height) {
    if (Material* material = MainMat()) material->SetVector(TubeShaderConfig::SH_ELIP_HEIGHT, {height, height, 0, 0});
}

void TubeModelHandler::SetLiquidParabolCurve(float curve) {
    if (Material* material = MainMat()) material->SetVector(TubeShaderConfig::SH_PARABOL_CURVE, {curve, curve, 0, 0});
}

// Sets a different wave from SetElipWave, the one UpdateShaderWave leaves alone.
void TubeModelHandler::SetWave(float frequence, float height, float speed) {
    Material* material = MainMat();
    if (!material) return;
    material->SetFloat(TubeShaderConfig::SH_WAVE_FREQ, frequence);
    // This is the name without a number; ApplyToRenderer uses it as the prefix for the numbered
    // layer boundaries, which are not changed here.
    material->SetFloat(TubeShaderConfig::SH_WAVE_HEIGHT, height);
    material->SetFloat(TubeShaderConfig::SH_WAVE_SPEED, speed);
}

void TubeModelHandler::SetAngle(float angle) {
    if (Material* material = MainMat()) material->SetFloat(TubeShaderConfig::SH_ANGLE_TUBE, angle);
}

} // namespace CoreKavo
