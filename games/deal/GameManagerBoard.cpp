// The controller's part in the board: taps on cases, and what the cases are worth.
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/Bubbling.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popups.h"
#include "framework/core/collections/ListExt.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/DealPrize.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/board/Reshuffle.h"
#include "games/deal/phases/ShowMoneyBarPhase.h"
#include "games/deal/rules/Offers.h"
#include "games/deal/topup/CaseDoubleTrigger.h"

using zelto::TrackingManager;

namespace {

// IsTopValueMoney takes this many from the end of the table, so a money table must hold at least
// four values.
constexpr int TopValueCount = 4;

// UI for which no press handler is found doesn't count, so a plain picture over the board lets the
// tap through.
bool IsPointerOverUIControl() {
    return std::ranges::any_of(HitTest::UiAt(Input::PointerPosition()), [](const Ref<Node>& hit) {
        return static_cast<bool>(NearestHandler<PressHandler>(hit));
    });
}

// Empty unless the player has just pressed something on the board, with no dialog or control in the way.
Ref<BoxCollider> PressedCollider() {
    // The press is tested first, so the hit test and the raycast run only in the frame of a press,
    // not in every frame.
    if (!Input::PointerDown() || Popups::AnyVisible() || IsPointerOverUIControl()) return nullptr;
    const std::optional<RayHit> hit = BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    return hit ? hit->collider : nullptr;
}

} // namespace

void GameManager::OnUpdate() {
    LightBoard();
    const Ref<BoxCollider> pressed = PressedCollider();
    if (!pressed) return;
    // A tap that the bonus takes ends here, or it could open a case as well.
    if (const Ref<CaseDoubleTrigger> bonus = CaseDoubleTrigger::Ins(); bonus && bonus->TryHandleClick(*pressed)) return;
    if (const Ref<CaseInGame> tapped = pressed->Get<CaseInGame>()) {
        // Both get the tap and each checks its own phase: PickACasePhase for the own case,
        // CaseSelectionPhase for an opening.
        PickOwnCase(tapped);
        PickCaseToOpen(tapped);
    }
}

void GameManager::LightBoard() const {
    const bool countsTaps = (CanPickOwnCase() || CanOpenCase()) && !Popups::AnyVisible();
    // Cases already picked up stay lit while the rest are dimmed.
    for (const Ref<CaseInGame>& each : CurrentCaseList()) each->SetLit(countsTaps || each->hasPickUp);
}

GameManager::Cases GameManager::ClosedCases() const {
    return ListExt::FindAll(CurrentCaseList(), [](const Ref<CaseInGame>& each) { return !each->hasPickUp; });
}

// True from the choice of a case until the phase moves on or canPick returns. Undo, the top-up and
// the case double clear canPick too, so in CaseSelectionPhase they also count as picking.
bool GameManager::IsPickingCase() const {
    if (currentPhase == Phase::PickACasePhase) return static_cast<bool>(pickUPCase);
    return currentPhase == Phase::CaseSelectionPhase && !canPick;
}

bool GameManager::CanOpenCase() const {
    return currentPhase == Phase::CaseSelectionPhase && canPick && !IsAtLastBreak();
}

void GameManager::PickOwnCase(const Ref<CaseInGame>& picked) {
    if (!CanPickOwnCase()) return;
    SelectFirstCase(picked);
    if (isFirstTime) TrackingManager::SendEvent("case_pick_mine", {{"case", picked->caseIndex}});
}

void GameManager::PickCaseToOpen(const Ref<CaseInGame>& picked) {
    if (!CanOpenCase() || picked->hasPickUp) return;
    // Openings whose value is left alone, by a help or a tip, are not reported. The event goes out
    // before the pick, so the first opening reports round 0.
    if (isFirstTime && ProtectsValueOf(*picked)) {
        TrackingManager::SendEvent("case_pick_other", {{"round", round}, {"case", picked->caseIndex}});
    }
    SelectCase(picked);
}

void GameManager::SelectFirstCase(const Ref<CaseInGame>& picked) {
    // Set before the bias, which writes to this case, and before the event. It also makes
    // CanPickOwnCase false, so a second tap changes nothing.
    pickUPCase = picked;
    ApplyOwnCaseBias();
    for (const Ref<CaseInGame>& each : CurrentCaseList()) each->SetGlow(false);
    (Is16Cases() ? onPickMineCase : on24PickMineCase)(picked);
}

void GameManager::SelectCase(const Ref<CaseInGame>& picked) {
    // Shuts the board at once: CanOpenCase refuses further taps until canPick is set again.
    canPick = false;
    currentSelectCase = picked;
    if (ProtectsValueOf(*picked)) {
        const MarkedValues marked{GameUIManager::moneyCaseProtect, GameUIManager::moneyCaseHope};
        // Runs before onPickACase, so listeners read the picked case's money after any change made
        // here. The two marked values come from ApplyOwnCaseBias.
        KeepMarkedValuesInPlay(*picked, CaseStates(), marked, gameRound, Board());
    }
    onPickACase(picked);
}

// A tipped case must keep its value, or the tip that the player was given would turn false.
bool GameManager::ProtectsValueOf(const CaseInGame& picked) const {
    return currentUseHelpType != HelpType::MarketManipulation && !picked.tipped;
}

void GameManager::Detach(const Ref<CaseInGame>& lifted) const {
    lifted->GetNode().SetParent(detachedCases);
}

std::vector<int> GameManager::GetCurrentModeMoney() const {
    return GameDefine::MoneyTable(currentMode, currentModeType, topUpMultiplier);
}

// Needs the own case to be chosen and its hasPickUp set. Without that flag ClosedCases would
// return it too, and its value would count twice.
std::vector<int> GameManager::ValuesInPlay() const {
    std::vector<int> values{pickUPCase->money};
    for (const Ref<CaseInGame>& closed : ClosedCases()) values.push_back(closed->money);
    return values;
}

bool GameManager::IsTopValueMoney(int money) const {
    const std::vector<int> table = GetCurrentModeMoney();
    // The table carries topUpMultiplier, so money must carry it as well: at 2, a value of 500 is
    // looked up as 1000.
    return ListExt::Contains(std::span(table).last(TopValueCount), money);
}

void GameManager::DecidePrize(int amount) {
    acceptedOffer = amount;
    DealPrize::Owe(amount, currentMode);
}

int GameManager::GetCashOutOffer() const {
    const bool isChoosing = currentPhase == Phase::CaseSelectionPhase && canPick && !isUndoInProgress;
    if (!pickUPCase || !isChoosing || IsFinalCaseReveal() || IsAtLastBreak()) return 0;
    // Modifiers act on the average, before the cash-out multiplier. An average of 1000 that a
    // modifier raises to 1100 reaches CashOutOffer as 1100, with 0.8 if the remote setting gives
    // nothing else.
    const float average =
        GameplayModifierService::Ins()->Apply(ModifierTarget::BankOffer, AverageValue(ValuesInPlay()));
    const double multiplier = zelto::RemoteConfig::GetDouble(RemoteConfigDefine::CashOutAvgMultiplier, 0.8);
    return CashOutOffer(average, static_cast<float>(multiplier));
}

void GameManager::InitMoneyBars() const {
    MoneyBoard()->InitMoneyBars();
}

// Clearing isPendingTopUp lets the waiting TopUp routine go on. The cases keep their old values
// here; MultiplyCases raises them afterwards, if hasModifiedValues says so.
void GameManager::EndTopUp(int multiplier, bool modifiedValues) {
    isPendingTopUp = false;
    topUpMultiplier = multiplier;
    // A multiplier of 1 leaves nothing to multiply: (3, true) gives true, (1, true) gives false.
    hasModifiedValues = modifiedValues && multiplier > 1;
    InitMoneyBars();
    Popups::HideAll();
}

// Leaves topUpMultiplier alone, since the money table needs it for the rest of the game.
void GameManager::ResetTopUp() {
    isPendingTopUp = false;
    hasModifiedValues = false;
}

Routine GameManager::DoShuffleAfterHint() {
    for (const Ref<CaseInGame>& each : CurrentCaseList()) each->SetGlow(false);
    const Cases closed = ClosedCases();
    co_await C_DoShuffleAnim(closed);
    // Cleared only after the shuffle, so until then the hint still counts as showing.
    isShowingHint = false;
}

Ref<CaseInGame> GameManager::TakeInsideTip() const {
    const Ref<CaseInGame> chosen =
        ListExt::Random(ListExt::FindAll(ClosedCases(), [](const Ref<CaseInGame>& each) { return !each->tipped; }));
    // The mark keeps later tips off this case and its value in place when others are exchanged.
    // ResetCase removes it.
    if (chosen) chosen->tipped = true;
    return chosen;
}

void GameManager::ApplyOwnCaseBias() {
    const GameDefine::Table* table = GameDefine::TableOf(currentMode);
    // A mode without a table plays with the values as dealt.
    if (!table) return;
    const int index = GameUIManager::randomResultIndex.at(static_cast<size_t>(currentMode));
    const OwnCaseDraw draw =
        RandomFinalMoney(index, table->randomCaseRate, table->moneyDeal, Board().limitHopeCase, Random::Rules());
    // Kept outside this call because SelectCase needs them at later openings.
    GameUIManager::moneyCaseProtect = draw.marked.protect;
    GameUIManager::moneyCaseHope = draw.marked.hope;
    LiftOwnCase(*pickUPCase, draw.target, CaseStates());
}

// The pointers own nothing and are valid only while the board's list holds its cases, so use them
// at once and don't store them.
std::vector<CaseState*> GameManager::CaseStates() const {
    return ListExt::Map(CurrentCaseList(), [](const Ref<CaseInGame>& each) -> CaseState* { return each.Get(); });
}
