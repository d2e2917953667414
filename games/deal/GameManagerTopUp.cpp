// The controller's part in the two ways to a multiplier: the top-up and the case double. A game takes one of them.
#include "app/features/slotmachine/UISlotMachineEntryPopup.h"
#include "app/features/slotmachine/UISlotMachinePopup.h"
#include "app/shell/ads/AdsManager.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/core/text/Strings.h"
#include "framework/core/collections/ListExt.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/sound/SoundPlayerManager.h"
#include "games/deal/topup/CaseDouble.h"
#include "games/deal/topup/TopUpPhase.h"
#include "games/deal/topup/UICaseDoubleButton.h"

using Feature::SlotMachine::UISlotMachineEntryPopup;
using Feature::SlotMachine::UISlotMachinePopup;

void GameManager::InitTopUpBars() const {
    GetPhase(Phase::TopUpPhase).As<TopUpPhase>()->InitMoneyBars();
}

bool GameManager::CanTopUp() const {
    return CanTakeCaseDouble() && round == 0 && currentUseHelpType == HelpType::COUNT;
}

void GameManager::DOTopUpCoroutine() {
    if (CanTopUp()) StartRoutine(this, TopUp());
}

void GameManager::StartTopUp() {
    isPendingTopUp = true;
    hasModifiedValues = false;
    UISlotMachineEntryPopup::Show();
}

Routine GameManager::TopUp() {
    canPick = false;
    StartTopUp();
    co_await While([this] { return isPendingTopUp; });
    if (hasModifiedValues) co_await MultiplyCases();
    co_await Seconds(0.2f);
    // The button is offered in the first round, after its banner: the round goes on, as after the case double,
    // rather than showing its banner and the host's line a second time.
    ChangePhase(Phase::CaseSelectionPhase, Leaving::Hides);
}

Routine GameManager::MultiplyCases() {
    const auto isShown = std::make_shared<bool>(false);
    ChangePhase(Phase::TopUpPhase, Leaving::Hides, Callback<>{this, [isShown] { *isShown = true; }});
    if (!hasResolvedCaseDouble) WithdrawCaseDouble();

    for (const Ref<CaseInGame>& each : CurrentCaseList()) each->SetMoney(each->money * topUpMultiplier, false);
    // An undo puts this value back into its case.
    if (lastOpen) lastOpen->money *= topUpMultiplier;
    ResetTopUp();
    co_await Until([isShown] { return *isShown; });
    co_await Seconds(1);
}

bool GameManager::BonusInGrid() {
    if (!bonusInGrid) {
        const std::string position = zelto::RemoteConfig::GetString(RemoteConfigDefine::BonusPosition, "grid");
        bonusInGrid = ToLower(Trim(position)) != "row";
    }
    return *bonusInGrid;
}

bool GameManager::BonusTakesBoardSlot() {
    return !hasResolvedCaseDouble && (BonusInGrid() || !UICaseDoubleButton::Instance());
}

void GameManager::PlaceCaseDouble(Node& board, const Ref<Node>& boardSlot) {
    if (hasResolvedCaseDouble) return;
    if (boardSlot && BonusTakesBoardSlot()) {
        Node& bonus = caseDoublePrefab.Instantiate(board)->GetNode();
        bonus.SetPosition(boardSlot->Position());
        // It appears with the cases, once the round's banner has gone.
        bonus.SetLocalScale(0);
    } else if (const Ref<UICaseDoubleButton> rowButton = UICaseDoubleButton::Instance()) {
        rowButton->Arm();
    }
}

bool GameManager::CanTakeCaseDouble() const {
    return CanOpenCase() && !IsFinalCaseReveal() && topUpMultiplier == 1;
}

void GameManager::RevealCaseDouble() {
    helpSystemManager->EndHelpInUse();
    canPick = false;
    AdsManager::Ins()->HideAll();
    SoundPlayerManager::Ins()->StopSoundSfx();
    SoundPlayerManager::Ins()->PlayFadeOut();

    const int value = ListExt::Random(UISlotMachineEntryPopup::AdsTopUpValues);
    const auto onRevealed = [this, value] {
        AdsManager::Ins()->HideAll();
        SoundPlayerManager::Ins()->PlayFadeIn();
        StartRoutine(this, FinishCaseDoubleReward(value));
    };
    UISlotMachinePopup::Show(value, {GameOwner(), onRevealed});
}

Routine GameManager::FinishCaseDoubleReward(int value) {
    hasResolvedCaseDouble = true;
    EndTopUp(value, true);
    if (hasModifiedValues) co_await MultiplyCases();
    ChangePhase(Phase::CaseSelectionPhase, Leaving::Hides);
}

void GameManager::WithdrawCaseDouble() {
    if (const Ref<CaseDoubleTrigger> offered = CaseDoubleTrigger::Ins()) offered->PlayDestroy();
    // A row button that has been taken is on offer no longer, but still in the row.
    if (const Ref<UICaseDoubleButton> rowButton = UICaseDoubleButton::Instance()) rowButton->PlayDestroy();
}
