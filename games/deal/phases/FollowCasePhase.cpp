/*
 * Gives the current table's values to a set of cases, then opens, closes, gathers and shuffles
 * them and opens them once more. Show fills the cases and starts Demonstrate, which runs on timed
 * waits; ResetPhase puts the cases back where the first Show found them.
 */
#include "games/deal/phases/FollowCasePhase.h"

#include "engine/motion/Tween.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"

namespace {

// An index into the places of the dealt cases, read with at(), so at least seven cases must be
// dealt.
constexpr size_t GatherSlot = 6;

} // namespace

REGISTER_CLASS(FollowCasePhase);

void FollowCasePhase::Show() {
    // Runs on the first Show alone, before a tween has moved or scaled a case, so casePos holds
    // the authored placements.
    if (caseInGames.empty()) {
        caseInGames = GetNode().GetAllInChildren<CaseInGame>(Search::IncludeInactive);
        for (const Ref<CaseInGame>& each : caseInGames) casePos.push_back(each->GetNode().GetPlacement());
    }
    const std::vector<int> values = Game().GetCurrentModeMoney();
    std::vector<Ref<CaseInGame>> dealt;
    for (size_t i = 0; i < caseInGames.size(); ++i) {
        // The dealt cases are the first values.size() of caseInGames, so their indexes also fit
        // casePos in Demonstrate.
        caseInGames[i]->SetActive(i < values.size());
        if (i >= values.size()) continue;
        caseInGames[i]->GetNode().SetLocalScale(0);
        caseInGames[i]->SetMoney(values[i], false);
        dealt.push_back(caseInGames[i]);
    }
    GamePhase::Show();
    StartRoutine(this, Demonstrate(std::move(dealt)));
}

void FollowCasePhase::ResetPhase() {
    for (size_t i = 0; i < caseInGames.size(); ++i) caseInGames[i]->GetNode().SetPlacement(casePos[i]);
}

Routine FollowCasePhase::Demonstrate(std::vector<Ref<CaseInGame>> cases) {
    std::vector<Vec2> places;
    for (size_t i = 0; i < cases.size(); ++i) {
        places.emplace_back(casePos[i].anchoredPosition);
        Tween::Scale(cases[i], casePos[i].scale, 0.1f).Ease(Ease::OutBack);
    }
    co_await Seconds(0.2f);
    std::ranges::for_each(cases, &CaseInGame::DoOpen);
    co_await Seconds(1);
    std::ranges::for_each(cases, &CaseInGame::DoClose);
    co_await Seconds(0.5f);

    for (const Ref<CaseInGame>& each : cases) Tween::AnchorMove(each, places.at(GatherSlot), 1);
    co_await Seconds(1);
    // Shuffling the places rather than the cases still gives each case a place of its own.
    Random::Effects().Shuffle(places);
    for (size_t i = 0; i < cases.size(); ++i) Tween::AnchorMove(cases[i], places[i], 1).Ease(Ease::InOutElastic);
    co_await Seconds(1.2f);

    std::ranges::for_each(cases, &CaseInGame::DoOpen);
    co_await Seconds(3);
    std::ranges::for_each(cases, &CaseInGame::DoClose);
}
