/*
 * Swaps the player's case with one that they tap. Activation makes the closed cases glow and
 * listens for the next pick, which starts Swap. That routine moves both cases, hands over the
 * marks of ownership, then deactivates the help and tells the game.
 */
#include "games/deal/helps/MarketManipulationHelp.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/screens/InGameView.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

constexpr Color SwappableGlow{0, 1, 0, 1};
constexpr float SwapSeconds = 1;

void MakeOwn(CaseInGame& changed, bool own) {
    changed.hasPickUp = own;
    // The player's own case can't be tapped; a case given back to the table can.
    changed.SetInteractable(!own);
    changed.SetOwnLook(own);
}

} // namespace

REGISTER_CLASS(MarketManipulationHelp);

bool MarketManipulationHelp::CanActivate() const {
    return GameManager::Ins()->pickUPCase && GameManager::Ins()->CanOpenCase();
}

void MarketManipulationHelp::OnActivated() {
    GameManager& game = *GameManager::Ins();
    for (const Ref<CaseInGame>& closed : game.ClosedCases()) closed->GlowWithColor(SwappableGlow);
    game.onPickACase.Add(this, &MarketManipulationHelp::OnUserPickSwapCase);
}

void MarketManipulationHelp::OnDeactivated() {
    GameManager& game = *GameManager::Ins();
    for (const Ref<CaseInGame>& each : game.CurrentCaseList()) each->SetGlow(false);
    // Without this, later picks would go on starting swaps after the help has ended.
    game.onPickACase.Remove(this);
}

void MarketManipulationHelp::OnUserPickSwapCase(Ref<CaseInGame> tableCase) {
    // A tap on the case that is already the player's is ignored, since it can't trade places with
    // itself.
    if (!tableCase->hasPickUp) StartRoutine(this, Swap(GameManager::Ins()->pickUPCase, tableCase));
}

Routine MarketManipulationHelp::Swap(Ref<CaseInGame> userCase, Ref<CaseInGame> tableCase) {
    GameManager& game = *GameManager::Ins();
    const Node& place = tableCase->GetNode();
    // Read before the tapped case is animated, as both cases take their sizes from it.
    const Vec3 scale = place.LocalScale();
    userCase->GetNode().SetParent(place.Parent());
    // Not awaited: it runs beside the tapped case's move below, which lasts equally long, so both
    // arrive together.
    Tween::Move(userCase, place.Position(), SwapSeconds).Ease(Ease::InOutQuad);
    Tween::Scale(userCase, scale, 0.2f).Ease(Ease::OutBack);

    MakeOwn(*tableCase, true);
    tableCase->SetMoneyShown(false);
    game.Detach(tableCase);
    SoundPlayerManager::Ins()->PlayAndDuckSfx(fmt::format("MC_Number{}", tableCase->caseIndex),
                                              SoundPlayerManager::Others::Stop);
    // With a scale of 1 the case swells to 1.2 and settles at 0.9.
    Tween::Scale(tableCase, scale + 0.2f, 0.2f).Ease(Ease::OutBack).Then(Tween::Scale(tableCase, scale - 0.1f, 0.1f));
    GameBroker::IngameView()->SetOwnCaseLabelShown(false);
    co_await Tween::Move(tableCase, GameBroker::IngameView()->topCaseTrans->Position(), SwapSeconds);
    GameBroker::IngameView()->SetOwnCaseLabelShown(true);

    // Each case keeps its own amount as it changes place, so that the player's case now holds the tapped one's: a
    // swap that traded the amounts too would leave the player's amount as it was, and the help would do nothing.
    Log::Info("Market Manipulation: Swapped case {} (${}) with case {} (${})", userCase->caseIndex, userCase->money,
              tableCase->caseIndex, tableCase->money);
    // Only now, after the move, can the old case be tapped on the table.
    MakeOwn(*userCase, false);
    game.pickUPCase = tableCase;
    SoundPlayerManager::Ins()->PlaySfx("CaseSwap");
    // Ended before the event, so that listeners find the glow and the pick handler already gone.
    Deactivate();
    game.onCasesSwapped();
}
