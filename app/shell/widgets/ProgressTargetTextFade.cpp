/*
 * Sets the label's alpha to the bar's progress and keeps its colour, so 0.25 leaves it a quarter
 * opaque; without a label nothing happens.
 */
#include "app/shell/widgets/ProgressTargetTextFade.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(ProgressTargetTextFade);

void ProgressTargetTextFade::UpdateTarget(const ProgressBar& bar) {
    const Ref<Label> label = textTarget ? textTarget : Get<Label>();
    if (label) label->SetColor(label->GetColor().WithAlpha(ProgressOf(bar)));
}

void ProgressTargetTextFade::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("textTarget", textTarget);
}
