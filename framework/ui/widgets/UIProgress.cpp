/*
 * Writes progress as text and hands its share to a bar, skipping whichever isn't set.
 */
#include "framework/ui/widgets/UIProgress.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ui/widgets/UIProgressBar.h"

REGISTER_CLASS(UIProgress);

void UIProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressText", progressText);
    f.Optional("progressBar", progressBar);
}

void UIProgress::SetProgress(int64_t progress, int64_t require, float duration) {
    SetText(fmt::format("{} / {}", progress, require));
    // 3 of 4 gives 0.75. Testing the goal first avoids a division by zero, and progress beyond the
    // goal gives a share above 1.
    const float share = require > 0 ? static_cast<float>(progress) / static_cast<float>(require) : 1;
    if (progressBar) progressBar->SetPercent(share, duration);
}

void UIProgress::SetText(std::string_view content) {
    if (progressText) progressText->SetText(content);
}
