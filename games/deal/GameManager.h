// The deal game's controller: it holds the running game's state, switches its phases and takes the taps on its board.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/shell/player/UserSaveData.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Template.h"
#include "games/deal/phases/GamePhase.h"
#include "games/deal/rules/CaseValues.h"

class BankOfferPhase;
class CaseDouble;
class HelpSystemManager;
class ShowMoneyBarPhase;

enum class Leaving { StaysShown, Hides };

// Everything that the end of a game puts back. Phases and screens read and write it directly.
struct DealGameState {
    // The last opening, which is what an undo takes back.
    struct LastOpenSnapshot {
        Ref<CaseInGame> openedCase;
        int money = 0;
        Ref<Node> moneyBarObject;
        Ref<ShowMoneyBarPhase> moneyBarPhase;
    };

    // The game has been asked to close.
    static constexpr int ClosingRound = -1;

    Phase currentPhase = Phase::COUNT;
    // Cases opened.
    int round = 0;
    // 0 until the own case is placed, then 1, and one more for each refused offer.
    int gameRound = 0;

    // The player's own case.
    Ref<CaseInGame> pickUPCase;
    Ref<CaseInGame> currentSelectCase;
    bool canPick = true;
    std::optional<LastOpenSnapshot> lastOpen;

    std::vector<int> previousOffer;
    // An offer or a cash-out has been taken, or the last case is being opened.
    bool hasPressDealOrEndGame = false;
    int cashOutOffer = 0;
    bool caseSwappedDone = false;
    // The own case held less than the offer.
    bool isWin = false;

    HelpType currentUseHelpType = HelpType::COUNT;
    bool bankerPanicUsed = false;
    bool hasUsedUndo = false;
    bool isUndoInProgress = false;
    bool hasUsedHint = false;
    // The next opening reshuffles first. A game's end takes it too: the next game never showed that hint.
    bool isShowingHint = false;
    bool hasResolvedCaseDouble = false;
    // The remote setting, read once a game.
    std::optional<bool> bonusInGrid;

    bool isPendingTopUp = false;
    bool hasModifiedValues = false;
    int topUpMultiplier = 1;
};

class GameManager : public Component, public DealGameState {
public:
    using Mode = DealMode;
    using ModeType = DealModeType;
    using Cases = std::vector<Ref<CaseInGame>>;

    // Empty outside the deal scene.
    static Ref<GameManager> Ins() { return instance; }
    // -1 for a mode that isn't played.
    static int GetDailyQuestMode(Mode mode);

    // Phases

    // Raises onChangePhase, whose first listener makes the switch.
    void ChangePhase(Phase newPhase, Leaving leaving, const PhaseParams& params = {});
    Ref<GamePhase> GetPhase(Phase phase) const;
    void HidePhase(Phase phase) const;
    // The current table's.
    Ref<ShowMoneyBarPhase> MoneyBoard() const;
    Ref<BankOfferPhase> BankOffer() const;
    // The cases are up for the own pick or for a round.
    bool IsOnCaseScreen() const;

    // Owns what must outlast a popup but not the game, such as a delayed switch of phase.
    Owner GameOwner() const { return game; }
    // Cancels all that is pending and plays the closing sequence.
    void CloseGame();
    void ResetAllPhase();
    static void HandleFailedPurchase();

    // The board

    const GameDefine::Board& Board() const { return GameDefine::BoardOf(currentModeType); }
    bool Is16Cases() const { return currentModeType == ModeType::case16; }
    const Cases& CurrentCaseList() const { return Is16Cases() ? caseInGames : case24InGames; }
    // Neither opened nor the player's own.
    Cases ClosedCases() const;
    bool IsPickingCase() const;
    bool IsAtLastBreak() const { return round >= Board().LastBreak(); }
    bool IsFinalCaseReveal() const { return caseSwappedDone || hasPressDealOrEndGame; }

    bool CanPickOwnCase() const { return currentPhase == Phase::PickACasePhase && !pickUPCase; }
    bool CanOpenCase() const;

    // What a tap on the case does. They do nothing when the game doesn't allow it now.
    void PickOwnCase(const Ref<CaseInGame>& picked);
    void PickCaseToOpen(const Ref<CaseInGame>& picked);
    // The same picks, unchecked and unreported, for autoplay.
    void SelectFirstCase(const Ref<CaseInGame>& picked);
    void SelectCase(const Ref<CaseInGame>& picked);
    // Lifts a case off the board, so that it is drawn above the others and stays when they are hidden.
    void Detach(const Ref<CaseInGame>& lifted) const;

    // Money

    // The table's values times the multiplier, ascending.
    std::vector<int> GetCurrentModeMoney() const;
    // Of the closed cases and the player's own.
    std::vector<int> ValuesInPlay() const;
    bool IsTopValueMoney(int money) const;
    // The game's prize from now on, owed in the save until it is paid.
    void DecidePrize(int amount);
    // 0 when the player can't cash out now.
    int GetCashOutOffer() const;
    void InitMoneyBars() const;

    // Multipliers

    void InitTopUpBars() const;
    bool CanTopUp() const;
    // Opens the top-up choice, which answers with EndTopUp.
    void DOTopUpCoroutine();
    void EndTopUp(int multiplier, bool modifiedValues);

    bool BonusInGrid();
    bool BonusTakesBoardSlot();
    // Among the board's cases, at that slot; or else in the booster row.
    void PlaceCaseDouble(Node& board, const Ref<Node>& boardSlot);
    // Not once the payout is fixed.
    bool CanTakeCaseDouble() const;
    // Its ad has been watched.
    void RevealCaseDouble();

    // Boosters

    static bool BoosterHintEnabled();
    static BoosterUseScope BoosterHintUseScope();
    static bool BoosterUndoEnabled();
    static BoosterUseScope BoosterUndoUseScope();
    bool CanUndo() const;
    // The developer's autoplay is there and switched on.
    static bool IsAutoPlayEnabled();
    void DoUndo();
    bool CanUseHint() const { return BoosterHintEnabled() && !hasUsedHint; }
    void ResetPerRoundBoosters();
    Routine DoShuffleAfterHint();
    // Marks a closed case whose value may be told. Empty when none is left.
    Ref<CaseInGame> TakeInsideTip() const;
    void OnHelpUsed(HelpType help);
    void OnDeactiveHelp(HelpType help);

    void Describe(Fields& f) override;

    Event<Phase, Leaving, const PhaseParams&> onChangePhase;
    // The own case has been picked, on the small board or on the large.
    Event<Ref<CaseInGame>> onPickMineCase, on24PickMineCase;
    Event<Ref<CaseInGame>> onPickACase;
    // A help has exchanged the own case, and the round goes on.
    Event<> onCasesSwapped;
    // The offer stands and waits for an answer.
    Event<> onAskForVKRL;
    // True for a deal or a cash-out.
    Event<bool> onDealAccept;

    Ref<HelpSystemManager> helpSystemManager;

    // These outlast the reset: the main screen reads them afterwards.
    Mode currentMode = Mode::p500;
    ModeType currentModeType = ModeType::case16;
    // The prize, once decided; set it by DecidePrize.
    int acceptedOffer = 0;
    // Of a case on the board.
    Vec3 caseScale{0.4f};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    // Dims the cases while a tap on them would not count.
    void LightBoard() const;

    void RegisterPhases();
    void SwithPhase(Phase newPhase, Leaving leaving, const PhaseParams& params);
    void RecordAnswer(bool deal);
    void OnRemoteConfigFetchedCompleted(bool completed);
    void OnInterAdsShowed();
    void OnAppOpenAdShowed();

    Routine Undo(LastOpenSnapshot opening);
    void StartTopUp();
    void ResetTopUp();
    Routine TopUp();
    Routine MultiplyCases();
    Routine FinishCaseDoubleReward(int value);
    void WithdrawCaseDouble();
    void ApplyOwnCaseBias();
    bool ProtectsValueOf(const CaseInGame& picked) const;
    std::vector<CaseState*> CaseStates() const;

    static inline Ref<GameManager> instance;

    Cases caseInGames;
    Cases case24InGames;
    Ref<Node> detachedCases;
    Template<CaseDouble> caseDoublePrefab;

    OrderedMap<Phase, Ref<GamePhase>> phases;
    std::shared_ptr<Object> game = std::make_shared<Object>();
    // The first run after installation, whose picks are reported.
    bool isFirstTime = false;
};
