/*
 * Draws two games from IGP's list and hands them to the two cards. If a fetch is running when it
 * appears, the cards stay hidden until OnFetchDone calls UpdateUI again.
 */
#include "framework/progression/promotion/widgets/UIGameSelection.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/progression/promotion/IGP.h"
#include "framework/progression/promotion/widgets/UIGameSelectionInfo.h"

namespace zelto {

REGISTER_CLASS(UIGameSelection);

void UIGameSelection::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("game1", game1);
    f.Required("game2", game2);
}

void UIGameSelection::OnEnable() {
    if (IGP::Fetching()) IGP::OnFetchDone.Add(this, &UIGameSelection::UpdateUI);
    UpdateUI();
}

void UIGameSelection::OnDisable() {
    IGP::OnFetchDone.Remove(this, &UIGameSelection::UpdateUI);
}

void UIGameSelection::UpdateUI() {
    // Two games are needed, or the second draw would have nothing left once the first is excluded.
    const bool hasGames = !IGP::Fetching() && IGP::HaveGameSelection();
    game1->SetActive(hasGames);
    game2->SetActive(hasGames);
    if (!hasGames) return;
    // The pointers lead into IGP's own list, so they are used within this call only; each card
    // keeps a copy of its game.
    const std::vector<const IGPGameInfo*> games = PointersTo(IGP::GameSelectionInfos());
    const IGPGameInfo* first = ListExt::Random(games);
    game1->SetData(*first);
    game2->SetData(*ListExt::Random(games, {first}));
}

} // namespace zelto
