/*
 * Draws what a tutorial step shows: the text box, the dialog, the focus frame with its shades, the
 * arrow and the tapping or dragging hand. TutorialManagerExt drives the box, the focus and the
 * hand; they report back through OnClicked, OnZoomInCompleted, OnReachNode and OnLoopRestart and
 * do not decide themselves what comes next. Box and dialog share the typing text, where a tap
 * first completes the writing and only a later one counts as a click. Focus and hand take their
 * offsets from the step, so those have to be set before the call that shows them. The looping and
 * zooming widgets keep their tween and kill it before starting another.
 */
#include "games/colourchain/tutorial/TutorialWidgets.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Terms.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/HitArea.h"
#include "games/colourchain/tutorial/TutorialConfig.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"

namespace ZMR {

REGISTER_CLASS(UITutorialInstructionExt);
REGISTER_CLASS(UITutorialHandExt);
REGISTER_CLASS(UITutorialDialog);
REGISTER_CLASS(UITutorialFocusExt);
REGISTER_CLASS(UITutorialArrow);
REGISTER_CLASS(UITutorialStepFocusExt);

void TutorialTypingText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlayImage", overlayImage);
    f.Required("instructionText", instructionText);
    f.Optional("characterShowSpeed", characterShowSpeed);
    f.Action("OnInstructionClicked", &TutorialTypingText::OnInstructionClicked);
}

void TutorialTypingText::DisplayInstruction(const std::string& content, float fontSize, bool centred) {
    writing = true;
    // Content that starts with "TXT_" is a key into the translated terms; other content is shown
    // as it stands.
    instruction = content.starts_with("TXT_") ? Terms::Get(content) : content;
    // Stops a text still being typed, which would otherwise go on changing the visible count of
    // the new one.
    StopRoutines(this);
    instructionText->SetAlign(centred ? TextAlign::Center : TextAlign::Left);
    instructionText->SetFontSize(fontSize);
    instructionText->SetText(instruction);
    // The value is the wait per character in seconds, so a larger one types more slowly: 20
    // characters at 0.05 take about one second. Zero or less shows the text at once.
    if (characterShowSpeed > 0) {
        StartRoutine(this, Type());
    } else {
        DisplayImmediately();
    }
}

Routine TutorialTypingText::Type() {
    // The whole text is laid out from the start; the rest stays unseen until typed. The count is of characters, not
    // bytes, so a translated text types at the same pace and is done as soon as it all shows.
    const int count = instructionText->CharacterCount();
    for (int i = 0; i < count; ++i) {
        instructionText->SetVisibleCharacters(i + 1);
        co_await Seconds(characterShowSpeed);
    }
    writing = false;
}

// Stopping the routine comes first, or its next turn would cut the text back to the typed part.
void TutorialTypingText::DisplayImmediately() {
    StopRoutines(this);
    instructionText->SetVisibleCharacters(Label::AllCharacters);
    writing = false;
}

void TutorialTypingText::OnInstructionClicked() {
    // The first tap during typing is used up by completing the text, so a hasty tap cannot close a
    // step before its text was seen.
    if (writing) {
        DisplayImmediately();
        return;
    }
    if (ClickHeard()) OnClicked(ClickCause());
}

void TutorialTypingText::SetCatchesTouches(bool value) {
    // A step that lets the board play takes no touch anywhere, its box included.
    if (const Ref<HitArea> area = GetNode().Get<HitArea>()) area->raycastTarget = value;
    // The dark overlay follows the same switch as the box, or it would still hold back touches
    // meant for the board.
    if (overlayImage) overlayImage->raycastTarget = value;
}

void UITutorialInstructionExt::Describe(Fields& f) {
    TutorialTypingText::Describe(f);
    f.Required("container", container);
    f.Optional("originalContainerSize", originalContainerSize);
}

void UITutorialInstructionExt::Show(const std::string& text, float textFontSize, bool centred,
                                    bool overlayRaycastTarget, float overlayImageAlpha, bool resizeBox,
                                    Vec2 newBoxSize) {
    if (overlayImage) {
        // The overlay is set fully clear first, so each step fades in from nothing. The alpha
        // comes as a share of 255: 51 becomes 0.2.
        overlayImage->SetColor(overlayImage->GetColor().WithAlpha(0));
        Tween::Fade(overlayImage, overlayImageAlpha / 255, 0.5f);
    }
    SetCatchesTouches(overlayRaycastTarget);
    // A step's own size applies to that step alone: the next one without a size gets the original
    // back. An original of zero means that none was given, and the box keeps the size it has.
    if (resizeBox) {
        container->SetSize(newBoxSize);
    } else if (originalContainerSize != Vec2{}) {
        container->SetSize(originalContainerSize);
    }
    // The last step's exit shrinks the container to zero; growing it from there brings it back to
    // full size, with a slight overshoot.
    container->SetLocalScale(0);
    Tween::Scale(container, 1, 0.3f).Ease(Ease::OutBack);
    GetNode().SetActive(true);
    SetEnableContainer(true);
    EnableClick(overlayRaycastTarget);
    DisplayInstruction(text, textFontSize, centred);
}

void UITutorialInstructionExt::ShowEmpty(bool overlayRaycastTarget) {
    SetCatchesTouches(overlayRaycastTarget);
    instructionText->SetText("");
    // With nothing left to write, the first tap already counts as a click and is not spent on
    // completing a text.
    writing = false;
    GetNode().SetActive(true);
    SetEnableContainer(false);
    EnableClick(overlayRaycastTarget);
}

void UITutorialInstructionExt::HideAfter(float seconds, std::function<void()> onHide) {
    // Hiding is left to the callback; this only waits. The wait is unscaled, so slowed or paused
    // game time does not stretch it.
    Tween::Delay(this, seconds, [onHide = std::move(onHide)] {
        if (onHide) onHide();
    }).Unscaled();
}

void UITutorialInstructionExt::SetEnableContainer(bool value) {
    container->SetActive(value);
}

void UITutorialInstructionExt::SetContainerPos(const Node& target) {
    container->SetPosition(Canvas::MatchPosition(target, *container));
}

void UITutorialInstructionExt::EnableClick(bool enabled) {
    clickEnabled = enabled;
}

void UITutorialDialog::Show(const std::string& text, float textFontSize, bool centred, bool overlayRaycastTarget,
                            float overlayImageAlpha) {
    SetCatchesTouches(overlayRaycastTarget);
    // Unlike the box, the dialog does not clear the overlay first, so its fade goes on from the
    // alpha the overlay has.
    if (overlayImage) Tween::Fade(overlayImage, overlayImageAlpha / 255, 0.3f);
    SetEnable(true);
    DisplayInstruction(text, textFontSize, centred);
}

void UITutorialDialog::SetEnable(bool value) {
    GetNode().SetActive(value);
}

void UITutorialFocusExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("zoomIn", zoomIn);
    f.Optional("zoomDuration", zoomDuration);
    f.Optional("padding", padding);
    f.Optional("shades", shades);
}

// Replaces the settings of the step before, the zoom flag included, so nothing carries over. It
// has to run before the focus call that uses them.
void UITutorialFocusExt::SetFocusProperties(const TutorialStepData& step) {
    const InstructionData& data = step.Instruction;
    UseOverridedPadding = data.overridePadding;
    OverridedPadding = data.zoomPadding;
    UsePositionOffset = data.overridePosOffset;
    PositionOffset = {data.zoomPosOffset.x, data.zoomPosOffset.y, 0};
    zoomIn = data.zoomInAnimation;
}

Vec2 UITutorialFocusExt::FinalSize(const Node& target) const {
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Screen pixels are divided by the canvas scale to get canvas units. A target of 300 by 120
    // pixels at scale 1.5 is 200 by 80, and a padding of 20 by 20 makes it 220 by 100. The padding
    // is added once to the whole width and height, not to each side.
    const Vec2 onScreen = Canvas::ScreenRect(target).Size() / scale;
    return onScreen + (UseOverridedPadding ? OverridedPadding : padding);
}

void UITutorialFocusExt::FocusToPosition(const Ref<Node>& target) {
    if (!target) return;
    // The zoom starts from the size of the whole canvas. Without a root canvas it starts at the
    // final size, so there is nothing to shrink.
    const Ref<Node> root = Canvas::RootOf(GetNode()) ? Ref<Node>(&Canvas::RootOf(GetNode())->GetNode()) : Ref<Node>();
    Frame(target, Canvas::MatchPosition(*target, GetNode()) + (UsePositionOffset ? PositionOffset : Vec3{}),
          root ? root->Size() : FinalSize(*target));
}

void UITutorialFocusExt::FocusToTarget(const Ref<Node>& target, const Ref<Node>& targetCanvas) {
    if (!target) return;
    Vec3 at = Canvas::MatchPosition(*target, GetNode());
    // Here the offset applies only when Vip() is 0, while FocusToPosition uses it regardless.
    if (UsePositionOffset && UserProperty::Vip() == 0) at += Vec3(PositionOffset.x, PositionOffset.y, 0);
    Frame(target, at, targetCanvas ? targetCanvas->Size() : FinalSize(*target));
}

void UITutorialFocusExt::Frame(const Ref<Node>& target, Vec3 position, Vec2 zoomFrom) {
    // An earlier zoom would go on resizing the frame and then report its old target.
    zoom.Kill();
    GetNode().SetActive(true);
    GetNode().SetLocalScale(target->LocalScale());
    // The frame takes the target's pivot before its position, so both grow from the same point and
    // the frame lies over the target even when the pivot is off centre.
    GetNode().SetPivot(target->Pivot());
    GetNode().SetPosition(position);
    const Vec2 final = FinalSize(*target);
    if (!zoomIn) {
        GetNode().SetSize(final);
        // Without a zoom the report comes before this call returns, so whoever listens must be set
        // up beforehand.
        if (OnZoomInCompleted) OnZoomInCompleted(target);
        return;
    }
    const Vec2 from = zoomFrom;
    GetNode().SetSize(from);
    zoom = Tween::Vector(this, Vec3(from, 0), Vec3(final, 0), zoomDuration,
                         [this](Vec3 size) { GetNode().SetSize({size.x, size.y}); })
               .Ease(Ease::InQuad)
               .OnComplete(this, [this, target] {
                   if (OnZoomInCompleted) OnZoomInCompleted(target);
               });
}

void UITutorialFocusExt::Hide() {
    // Killing the zoom also drops its report, so a step that closes midway does not get its button
    // hooked afterwards.
    zoom.Kill();
    GetNode().SetActive(false);
}

// The panes are laid out again from the frame's current rectangle on each late update, so the hole
// between them follows the zoom.
void UITutorialFocusExt::OnLateUpdate() {
    // Top, bottom, left and right of the frame, each reaching far past the screen.
    if (shades.size() < 4) return;
    constexpr float far = 20000;
    const Rect rect = GetNode().LocalRect();
    const Vec2 size = rect.Size();
    const Vec2 centre = rect.Centre();
    // Each pane's pivot sits on the edge that touches the frame, so it grows outwards only. For a
    // frame from -100,-50 to 100,50 the top pane starts at y 50 and the left one ends at x -100
    // with a height of 100. The wide top and bottom panes cover the corners, so the side panes
    // need only the frame's height and do not overlap them.
    const struct {
        Vec2 pivot;
        Vec3 at;
        Vec2 size;
    } panes[4] = {
        {{0.5f, 0}, {centre.x, rect.max.y, 0}, {far, far}},
        {{0.5f, 1}, {centre.x, rect.min.y, 0}, {far, far}},
        {{1, 0.5f}, {rect.min.x, centre.y, 0}, {far, size.y}},
        {{0, 0.5f}, {rect.max.x, centre.y, 0}, {far, size.y}},
    };
    for (size_t i = 0; i < 4; ++i) {
        if (!shades[i]) continue;
        shades[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        shades[i]->SetPivot(panes[i].pivot);
        shades[i]->SetSize(panes[i].size);
        shades[i]->SetLocalPosition(panes[i].at);
    }
}

void UITutorialStepFocusExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("tutorialId", tutorialStepId.tutorialId);
    f.Optional("stepNum", tutorialStepId.stepNum);
}

void UITutorialStepFocusExt::OnEnable() {
    // A button set in content or by the engine is kept; the search below the node is only for a
    // marker without one.
    if (!button) button = GetNode().GetInChildren<Button>();
    // With no manager around yet the marker stays unlisted until it is enabled again or registered
    // by hand.
    if (const Ref<TutorialManagerExt> engine = TutorialManagerExt::Ins()) engine->RegisterStepFocus(*this);
}

void UITutorialStepFocusExt::OnDisable() {
    if (const Ref<TutorialManagerExt> engine = TutorialManagerExt::Ins()) engine->UnregisterStepFocus(*this);
}

void UITutorialStepFocusExt::OnDestroy() {
    OnDestroyed(*this);
}

// Turns the image's offset from the arrow's origin into degrees and adds a fixed turn for each
// direction. An offset of 0,100 lies at 90 degrees, which gives 0 for Right, 270 for Up, 90 for
// Down and 180 for Left. The result is not wrapped, so Up can reach 360. A zero offset has no
// direction and counts as 0.
float ArrowAngle(Vec2 imageLocal, ArrowDirection direction) {
    const float towards = imageLocal == Vec2{} ? 0 : glm::degrees(std::atan2(imageLocal.y, imageLocal.x));
    switch (direction) {
        case ArrowDirection::Right:
            return towards - 90;
        case ArrowDirection::Up:
            return towards + 180;
        case ArrowDirection::Down:
            return towards;
        case ArrowDirection::Left:
            return towards + 90;
    }
    return towards;
}

void UITutorialArrow::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("arrowImage", arrowImage);
    f.Optional("ArrowPosOffset", ArrowPosOffset);
    f.Optional("ArrowDirection", direction);
}

void UITutorialArrow::ShowArrowToRectTarget(const Node& target) {
    if (!arrowImage) return;
    GetNode().SetActive(true);
    GetNode().SetLocalScale(1);
    // Scale and rotation are reset before placing, so a turn left on the node does not tilt the
    // image's offset.
    GetNode().SetLocalEulerAngles({});
    GetNode().SetPosition(Canvas::MatchPosition(target, GetNode()));
    const Vec3 at = arrowImage->LocalPosition() + Vec3(ArrowPosOffset, 0);
    arrowImage->SetLocalPosition(at);
    LoopMovingY(at);
    arrowImage->SetLocalEulerAngles({0, 0, ArrowAngle({at.x, at.y}, direction)});
}

void UITutorialArrow::ShowArrowToWorldTarget(Vec3 world) {
    if (!arrowImage) return;
    GetNode().SetActive(true);
    GetNode().SetLocalScale(1);
    GetNode().SetLocalEulerAngles({});
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        Vec3 at = Canvas::ScreenToWorld(GetNode(), Vec2(camera->WorldToScreen(world)));
        GetNode().SetPosition(at);
        Vec3 local = GetNode().LocalPosition();
        // The converted point may lie off the canvas plane; a local depth of zero puts the arrow
        // back on it.
        local.z = 0;
        GetNode().SetLocalPosition(local);
    }
    const Vec3 at = arrowImage->LocalPosition() + Vec3(ArrowPosOffset, 0);
    arrowImage->SetLocalPosition(at);
    LoopMovingY(at);
}

void UITutorialArrow::LoopMovingY(Vec3 originPos) {
    // The old bob would pull the image towards its former height while the new one runs.
    bob.Kill();
    // Around a height of 40 the image goes to 35, 45 and 40, half a second each, and yoyo then
    // plays the same way back. It ends each round where it began, so the loop does not jump or
    // drift.
    bob = Tween::Sequence(this)
              .Then(Tween::LocalMoveY(arrowImage, originPos.y - 5, 0.5f))
              .Then(Tween::LocalMoveY(arrowImage, originPos.y + 5, 0.5f))
              .Then(Tween::LocalMoveY(arrowImage, originPos.y, 0.5f))
              .Loops(Tween::Forever, LoopKind::Yoyo);
}

void UITutorialHandExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("dragStepDuration", dragStepDuration);
    f.Optional("UsePositionOffset", UsePositionOffset);
    f.Optional("PositionOffset", PositionOffset);
    f.Optional("UseRotation", UseRotation);
    f.Optional("HandRotation", HandRotation);
}

void UITutorialHandExt::SetHandProperties(const TutorialStepData& step) {
    const InstructionData& data = step.Instruction;
    UsePositionOffset = data.overrideHandPosOffset;
    PositionOffset = data.handStartPosOffset;
    UseRotation = data.overrideHandRotation;
    HandRotation = data.handRotation;
}

// Sets the offset only; a rotation from an earlier call stays in force.
void UITutorialHandExt::SetHandProperties(Vec3 handPosOffset) {
    UsePositionOffset = true;
    PositionOffset = handPosOffset;
}

// Only the start offset has an effect, and it goes along the whole drag; the end offset is not
// used.
void UITutorialHandExt::SetHandProperties(Vec3 handStartPosOffset, Vec3 /*handEndPosOffset*/) {
    UsePositionOffset = true;
    PositionOffset = handStartPosOffset;
}

void UITutorialHandExt::ShowTouch(Vec3 position) {
    if (!Camera::Main()) {
        Log::Error("Tolm - No main camera found!");
        return;
    }
    GetNode().SetLocalScale(1);
    GetNode().SetLocalEulerAngles({});
    GetNode().SetPosition(position);
    Vec3 local = GetNode().LocalPosition();
    local.z = 0;
    // The offset is added after the depth was zeroed, in the parent's units, so its own z still
    // counts.
    GetNode().SetLocalPosition(local + (UsePositionOffset ? PositionOffset : Vec3{}));
    if (UseRotation) GetNode().SetLocalEulerAngles(HandRotation);
    GetNode().SetActive(true);
    PlayTouchAnimation();
}

void UITutorialHandExt::PlayTouchAnimation() {
    // Each pulse lasts 0.8 seconds and ends at the scale of 1 that ShowTouch set, so the loop runs
    // on without a jump.
    loop.Kill();
    loop = Tween::Sequence(this)
               .Then(Tween::Scale(GetNode(), 1.2f, 0.4f).Ease(Ease::OutBack))
               .Then(Tween::Scale(GetNode(), 1.0f, 0.4f).Ease(Ease::InBack))
               .Loops(Tween::Forever);
}

void UITutorialHandExt::ShowMultiStepDrag(const std::vector<Vec3>& points) {
    if (points.size() < 2) {
        Log::Error("Invalid drag path or no main camera!");
        return;
    }
    // StopTween also hides the node, so it has to come before the activation below.
    StopTween();
    GetNode().SetActive(true);
    GetNode().SetLocalScale(1);
    GetNode().SetLocalEulerAngles({});
    // The offset's depth is dropped here, and the same shift goes on every point, so the path
    // keeps its shape.
    const Vec3 offset = UsePositionOffset ? Vec3(PositionOffset.x, PositionOffset.y, 0) : Vec3{};
    GetNode().SetPosition(points[0] + offset);
    // Each round begins by putting the hand back on the first point, since the round before left
    // it on the last. After a quarter of a second OnLoopRestart lets the board take its line back
    // before the drag starts.
    Tween sequence = Tween::Sequence(this)
                         .ThenCall(this, [this, start = points[0] + offset] { GetNode().SetPosition(start); })
                         .ThenWait(0.25f)
                         .ThenCall(this, [this] {
                             if (OnLoopRestart) OnLoopRestart();
                         });
    for (size_t i = 1; i < points.size(); ++i) {
        // The callback comes before the move, so the index is reported as the hand sets off
        // towards that point. Four points give the indexes 1, 2 and 3, and at 0.5 seconds a step a
        // round takes 0.25 + 3 x 0.5 = 1.75 seconds.
        sequence = sequence
                       .ThenCall(this,
                                 [this, i] {
                                     if (OnReachNode) OnReachNode(static_cast<int>(i));
                                 })
                       .Then(Tween::Move(GetNode(), points[i] + offset, dragStepDuration).Ease(Ease::InOutSine));
    }
    loop = sequence.Loops(Tween::Forever);
}

// Ends tapping as well as dragging, as both run in the same loop, and hides the hand without
// destroying it.
void UITutorialHandExt::StopTween() {
    loop.Kill();
    GetNode().SetActive(false);
}

} // namespace ZMR
