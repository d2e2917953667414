/*
 * Drives a progress bar from the app updater's two events. Both go to Show, which switches the
 * bar's targets by the request's status and sets the fill from its progress, so one path covers
 * the start, the progress and the end of a download.
 */
#include "framework/ui/widgets/UIGameUpdateProgressor.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/ui/progress/ProgressTarget.h"
#include "framework/services/appstore/GameUpdator.h"

namespace zelto {

REGISTER_CLASS(UIGameUpdateProgressor);

void UIGameUpdateProgressor::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("progressor", progressor);
}

void UIGameUpdateProgressor::OnStart() {
    // Hidden until the first event, as no request has been seen yet.
    ShowTargets(false);
    GameUpdator::onUpdateProgress.Add(this, &UIGameUpdateProgressor::Show);
    // The last progress was still downloading: a download that ends, or fails, takes the bar away.
    GameUpdator::onUpdateCompleted.Add(this, &UIGameUpdateProgressor::Show);
}

void UIGameUpdateProgressor::Show(const platform::AppUpdateRequest& request) {
    // Any status but Downloading hides the targets, though the progress is still set.
    ShowTargets(request.status == platform::AppUpdateStatus::Downloading);
    progressor->SetProgress(request.downloadProgress);
}

void UIGameUpdateProgressor::ShowTargets(bool show) {
    for (const Ref<ProgressTarget>& target : progressor->Targets()) target->SetActive(show);
}

} // namespace zelto
