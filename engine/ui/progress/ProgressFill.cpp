/*
 * Sets the fill of its node's Image, which must be there, to the bar's progress.
 */
#include "engine/ui/progress/ProgressFill.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(ProgressFill);

void ProgressFill::UpdateTarget(const ProgressBar& bar) {
    GetNode().Get<Image>()->SetFillAmount(ProgressOf(bar));
}

} // namespace engine
