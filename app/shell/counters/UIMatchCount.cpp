#include "app/shell/counters/UIMatchCount.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/NumberExt.h"

namespace {

constexpr int ShortenedFrom = 10'000;

} // namespace

REGISTER_CLASS(UIMatchCount);

void UIMatchCount::UpdateUI() {
    const Ref<Label> label = textMatchCount ? textMatchCount : Get<Label>();
    if (!label) return;
    // The stat is the number of the next game. The save record brings it in step with the games it counts, so a player
    // who has played none yet reads 0 and not the bare stat's -1.
    UserSaveData::Ins();
    const int played = UserProperty::MatchCount() - 1;
    label->SetText(played < ShortenedFrom ? std::to_string(played) : NumberExt::ToShortString(played, 3));
}

void UIMatchCount::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("textMatchCount", textMatchCount);
}
