/*
 * Fills the season label and restarts the countdown from UserArena's values, on enable and again
 * at each notification. Either widget may be left out of the scene.
 */
#include "framework/progression/arena/widgets/UIBattlePassSeason.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIBattlePassSeason);

void UIBattlePassSeason::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("seasonText", seasonText);
    f.Optional("countDownTime", countDownTime);
}

void UIBattlePassSeason::OnStart() {
    UserArena::Ins()->Subscribe(this);
}

void UIBattlePassSeason::UpdateUI() const {
    const UserArena& arena = *UserArena::Ins();
    // Comes before the label's early return, so that a node without a label still counts down.
    if (countDownTime) countDownTime->StartWithDuration(static_cast<float>(arena.LastSeconds()));
    if (!seasonText) return;
    // Without a term, season 7 reads "Season 7"; with one, only the number is handed over and the
    // wording stays the catalogue's.
    if (seasonText->Term().empty()) {
        seasonText->SetText(fmt::format("Season {}", arena.Season()));
    } else {
        seasonText->SetParameter("season", arena.Season());
    }
}

} // namespace zelto
