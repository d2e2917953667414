/*
 * Draws progress in two ways: a node whose reached image is filled over its plain one, at once or
 * by a tween, and an image whose alpha follows a progress bar.
 */
#include "games/tilematch/widgets/ProgressNodes.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace Ziriz2 {

REGISTER_CLASS(UIReachNode);
REGISTER_CLASS(ProgressTargetTextFade);
REGISTER_CLASS(ProgressTargetImageFade);

void UIReachNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("deactiveImage", deactiveImage);
    f.Required("activeImage", activeImage);
    f.Optional("maxProgressValue", maxProgressValue);
}

void UIReachNode::SetActive(bool active) {
    deactiveImage->GetNode().SetActive(true);
    activeImage->GetNode().SetActive(true);
    activeImage->SetFillAmount(active ? 1 : 0);
}

// Starts from the fill shown at the call, so a run to 1 stopped at 0.4 goes on from 0.4 without a
// jump.
void UIReachNode::SetPercent(float value, float time, float delay, std::function<void()> onComplete) {
    fill.Kill();
    fill = Tween::Float(this, activeImage->FillAmount(), value, time,
                        [image = activeImage](float shown) { image->SetFillAmount(shown); })
               .Delay(delay)
               .OnComplete(this, [onComplete = std::move(onComplete)] {
                   // Calling an empty std::function would throw, and the default is empty.
                   if (onComplete) onComplete();
               });
}

void ProgressTargetImageFade::UpdateTarget(const ProgressBar& bar) {
    // With no target given, the node's own image is looked up at each update; the colour keeps its
    // other channels.
    const Ref<Image> image = target ? target : Get<Image>();
    if (image) image->SetColor(image->GetColor().WithAlpha(ProgressOf(bar)));
}

void ProgressTargetImageFade::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("target", target);
}

} // namespace Ziriz2
