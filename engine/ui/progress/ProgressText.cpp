/*
 * Formats the bar's progress as a percentage, a value or a value of the maximum, and sets it on
 * the node's label.
 */
#include "engine/ui/progress/ProgressText.h"

#include <fmt/core.h>

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"

inline namespace engine {

REGISTER_CLASS(ProgressText);

void ProgressText::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("show", show);
}

void ProgressText::UpdateTarget(const ProgressBar& bar) {
    GetNode().Get<Label>()->SetText(TextFor(bar));
}

std::string ProgressText::TextFor(const ProgressBar& bar) const {
    if (show == Show::Percent) return fmt::format("{}%", RoundToInt(ProgressOf(bar) * 100));
    // The value comes from ProgressOf, so the inverse setting applies here too: 0.4 between 0 and
    // 10 gives 4.
    const int64_t value = RoundToInt<int64_t>(Lerp(bar.Min(), bar.Max(), ProgressOf(bar)));
    return show == Show::Value ? std::to_string(value) : fmt::format("{}/{}", value, RoundToInt<int64_t>(bar.Max()));
}

} // namespace engine
