// The player's actions that quests and progress count. An argument of -1 matches any value.
#pragma once

#include "framework/core/definitions/actions/ActionDefinition.h"

// Builds the ActionData for each action: the action's id first, then its arguments in the order
// given. By the rule for -1, RoundCompleted(3, -1, -1) stands for a round whose first value is 3,
// whatever the other two are.
struct GameActions {
    using ActionData = zelto::ActionData;

    // Taken from the framework's definitions, so that an action has the same id under either name.
    static constexpr int kLoginDay = zelto::ActionDefinition::kLoginDay;
    static constexpr int kUseCurrency = zelto::ActionDefinition::kUseCurrency;
    static constexpr int kOpenChest = zelto::ActionDefinition::kOpenChest;
    static constexpr int kGainCurrency = zelto::ActionDefinition::kGainCurrency;
    // From here on the ids are the app's own, and each must differ from all the others, the
    // framework's included.
    static constexpr int kRoundCompleted = 1752488035;
    static constexpr int kCaseOpened = 744401753;
    static constexpr int kTotalWin = 2063735075;
    static constexpr int kFullStreak = 1771398573;

    static ActionData LoginDay() { return {kLoginDay}; }
    static ActionData UseCurrency(int currencyId) { return {kUseCurrency, currencyId}; }
    static ActionData OpenChest(int chestDetailId) { return {kOpenChest, chestDetailId}; }
    static ActionData GainCurrency(int currencyId) { return {kGainCurrency, currencyId}; }
    static ActionData RoundCompleted(int value, int value2, int value3) {
        return {kRoundCompleted, value, value2, value3};
    }
    static ActionData CaseOpened(int value, int value2, int value3) { return {kCaseOpened, value, value2, value3}; }
    static ActionData TotalWin(int value, int value2, int value3) { return {kTotalWin, value, value2, value3}; }
    static ActionData FullStreak(int value, int value2, int value3) { return {kFullStreak, value, value2, value3}; }
};
