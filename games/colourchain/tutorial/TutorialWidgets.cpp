#include "games/colourchain/tutorial/TutorialWidgets.h"

#include "engine/content/Terms.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace ZMR {

REGISTER_CLASS(UITutorialInstructionExt);
REGISTER_CLASS(UITutorialHandExt);

void UITutorialInstructionExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlayImage", overlayImage);
    f.Required("container", container);
    f.Required("instructionText", instructionText);
    f.Optional("characterShowSpeed", characterShowSpeed);
    f.Action("OnInstructionClicked", &UITutorialInstructionExt::OnInstructionClicked);
}

void UITutorialInstructionExt::Show(const std::string& text, float textFontSize, bool centred,
                                    bool overlayRaycastTarget, float overlayImageAlpha, bool resizeBox,
                                    Vec2 newBoxSize) {
    GetNode().SetActive(true);
    SetEnableContainer(true);
    container->SetLocalScale(1);
    if (resizeBox) container->SetSize(newBoxSize);
    if (overlayImage) {
        overlayImage->SetColor(overlayImage->GetColor().WithAlpha(overlayImageAlpha / 255));
        overlayImage->raycastTarget = overlayRaycastTarget;
    }
    DisplayInstruction(text, textFontSize, centred);
}

void UITutorialInstructionExt::ShowEmpty(bool overlayRaycastTarget) {
    GetNode().SetActive(true);
    SetEnableContainer(false);
    if (overlayImage) {
        overlayImage->SetColor(overlayImage->GetColor().WithAlpha(0));
        overlayImage->raycastTarget = overlayRaycastTarget;
    }
    writing = false;
}

void UITutorialInstructionExt::DisplayInstruction(const std::string& content, float fontSize, bool centred) {
    writing = true;
    instruction = content.starts_with("TXT_") ? Terms::Get(content) : content;
    StopRoutines(this);
    instructionText->SetAlign(centred ? TextAlign::Center : TextAlign::Left);
    instructionText->SetFontSize(fontSize);
    instructionText->SetText(instruction);
    if (characterShowSpeed > 0) {
        StartRoutine(this, Type());
    } else {
        DisplayImmediately();
    }
}

Routine UITutorialInstructionExt::Type() {
    // The whole text is laid out from the start; the rest stays unseen until typed.
    const int count = static_cast<int>(instructionText->Text().size());
    for (int i = 0; i < count; ++i) {
        instructionText->SetVisibleCharacters(i + 1);
        co_await Seconds(characterShowSpeed);
    }
    writing = false;
}

void UITutorialInstructionExt::DisplayImmediately() {
    StopRoutines(this);
    instructionText->SetVisibleCharacters(-1);
    writing = false;
}

void UITutorialInstructionExt::SetEnableContainer(bool value) {
    container->SetActive(value);
}

void UITutorialInstructionExt::EnableClick(bool enabled) {
    clickEnabled = enabled;
}

void UITutorialInstructionExt::OnInstructionClicked() {
    if (writing) {
        DisplayImmediately();
        return;
    }
    if (clickEnabled) OnClicked("instruction clicked");
}

void UITutorialHandExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("dragStepDuration", dragStepDuration);
    f.Optional("PositionOffset", PositionOffset);
}

void UITutorialHandExt::ShowTouch(Vec3 position) {
    StopTween();
    GetNode().SetActive(true);
    GetNode().SetPosition(position + PositionOffset);
    GetNode().SetLocalScale(1);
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
    StopTween();
    GetNode().SetActive(true);
    GetNode().SetLocalScale(1);
    GetNode().SetPosition(points[0] + PositionOffset);
    Tween sequence = Tween::Sequence(this)
                         .ThenCall(this, [this, start = points[0] + PositionOffset] { GetNode().SetPosition(start); })
                         .ThenWait(0.25f)
                         .ThenCall(this, [this] {
                             if (OnLoopRestart) OnLoopRestart();
                         });
    for (size_t i = 1; i < points.size(); ++i) {
        sequence =
            sequence
                .ThenCall(this,
                          [this, i] {
                              if (OnReachNode) OnReachNode(static_cast<int>(i));
                          })
                .Then(Tween::Move(GetNode(), points[i] + PositionOffset, dragStepDuration).Ease(Ease::InOutSine));
    }
    loop = sequence.Loops(Tween::Forever);
}

void UITutorialHandExt::StopTween() {
    loop.Kill();
    GetNode().SetActive(false);
}

} // namespace ZMR
