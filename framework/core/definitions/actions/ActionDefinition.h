// Something the player did, which quests and offers count, and the kinds of action there are.
#pragma once

#include <array>

#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

// Its amount travels beside it.
struct ActionData {
    // Equality needs the id and all three arguments to be the same. NoId matches only NoId here,
    // whereas ActionParam::Satify takes it as a wildcard for ids.
    bool operator==(const ActionData&) const = default;

    int id = 0;
    // Arguments go by position, and those not given stay NoId: UseCurrencyAction(1001) yields
    // kUseCurrency, 1001, NoId, NoId.
    int arg1 = NoId;
    int arg2 = NoId;
    int arg3 = NoId;
};

// Must agree with arg1 to arg3 above. ActionDetail::Satify also unpacks an array of this size into
// three names, so another value stops it compiling.
inline constexpr size_t ActionArgumentCount = 3;

enum class ActionParamType { None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial };

struct ActionDefinition : BaseDefinition {
    static constexpr int kLoginDay = 2004625552;
    static constexpr int kUseCurrency = 1980997796;
    static constexpr int kGainCurrency = 1980997797;
    static constexpr int kOpenChest = 234417996;
    static constexpr int kCompleteQuestInGroup = 245162442;
    static constexpr int kCompleteTutorial = 552188841;

    static ActionData LoginDayAction() { return {kLoginDay}; }
    static ActionData UseCurrencyAction(int currencyId) { return {kUseCurrency, currencyId}; }
    static ActionData GainCurrencyAction(int currencyId) { return {kGainCurrency, currencyId}; }
    static ActionData OpenChestAction(int chestId) { return {kOpenChest, chestId}; }
    static ActionData CompleteQuestAction(int questGroupId) { return {kCompleteQuestInGroup, questGroupId}; }
    static ActionData CompleteTutorial(int tutorialId) { return {kCompleteTutorial, tutorialId}; }

    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    bool deletable = true;
    // Entry 0 is the type of arg1, entry 1 of arg2 and entry 2 of arg3. The braces set them all to
    // None.
    std::array<ActionParamType, ActionArgumentCount> paramTypes{};
    std::array<int, ActionArgumentCount> enumTypes{}; // the enumeration of each Enum argument
};

} // namespace zelto
