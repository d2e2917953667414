/*
 * Shows the level, the experience bar and the experience still missing, all read afresh from
 * UserArena at each notification.
 */
#include "framework/progression/arena/widgets/UIBattlePassProgress.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/progression/arena/UserArena.h"

namespace zelto {

REGISTER_CLASS(UIBattlePassProgress);

void UIBattlePassProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("requireText", requireText);
    f.Optional("progress", progress);
}

void UIBattlePassProgress::OnNotify(IObservable&, const Scopes&) {
    const UserArena& arena = *UserArena::Ins();
    if (levelText) levelText->SetText(std::to_string(arena.Level()));
    if (progress) progress->SetProgress(arena.EXP(), arena.Require());
    // At the last level experience can exceed the price: 620 of 500 shows 0 remaining, not -120.
    if (requireText) ShowRemaining(std::max(arena.Require() - arena.EXP(), 0));
}

void UIBattlePassProgress::ShowRemaining(int remaining) const {
    // A label with its own term just gets the number as a parameter; otherwise the catalogue's
    // description is formatted with it.
    if (!requireText->Term().empty()) return requireText->SetParameter("progress", remaining);
    const std::string& authored = ArenaAsset::Ins()->requireDescription;
    requireText->SetText(Terms::Format(Terms::KeyIn(authored).value_or(authored), remaining));
}

} // namespace zelto
