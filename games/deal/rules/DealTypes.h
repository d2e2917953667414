// The deal game's enumerations.
#pragma once

// The six tables. GameManager::Mode and GameManager::ModeType name these two as well.
enum class DealMode { p500, p1000, p10Mil, p24_500, p24_1000, p24_10Mil, Investor };
enum class DealModeType { case16, case24, none };

enum class BoosterUseScope { PerGame, PerRound };

// The six money boards are in the order of the tables. COUNT is "no phase".
enum class Phase {
    MainMenuPhase,
    CaseTransitionPhase,
    CaseAnimationPhase,
    Case24AnimationPhase,
    FollowCasePhase,
    CaseSelectionPhase,
    PickACasePhase,
    ShowACasePhase,
    ShowMoneyBarPhase_500,
    ShowMoneyBarPhase_1000,
    ShowMoneyBarPhase_10Mil,
    ShowMoneyBar24Phase_500,
    ShowMoneyBar24Phase_1000,
    ShowMoneyBar24Phase_10Mil,
    TopUpPhase,
    PhoneCallPhase,
    BankOfferPhase,
    SwapCasePhase,
    EndGamePhase,
    COUNT,
};
