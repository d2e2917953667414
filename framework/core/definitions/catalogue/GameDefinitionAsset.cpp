/*
 * Holds the shared catalogue and answers lookups in it by id, name or type. Init completes the
 * lists with built-in records, so lookups of those records depend on its having run. The find
 * methods hand out pointers into the lists, which adding or removing records can invalidate.
 * Exchange rates are searched by their pair of currencies instead of an id.
 */
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(GameDefinitionAsset);

void GameDefinitionAsset::Describe(Fields& f) {
    f.Optional("features", features);
    f.Optional("currencies", currencies);
    f.Optional("currencyExchanges", currencyExchanges);
    f.Optional("actions", actions);
    f.Optional("enums", enums);
    f.Optional("locations", locations);
    f.Optional("events", events);
    f.Optional("categories", categories);
}

// Ids need to be unique only within their own list, as each list is checked separately. Exchange
// rates and categories are left out of the check.
void GameDefinitionAsset::Validate(Problems& problems) {
    ReportDuplicateIds(features, problems);
    ReportDuplicateIds(currencies, problems);
    ReportDuplicateIds(actions, problems);
    ReportDuplicateIds(enums, problems);
    ReportDuplicateIds(locations, problems);
    ReportDuplicateIds(events, problems);
}

void GameDefinitionAsset::Init() {
    // Built-in records have fixed ids: the saves keep amounts and locks by id, and ids drawn at each launch would
    // leave them behind.
    if (features.empty()) {
        // Copies the constants, so later changes to the list leave them as they were. A list with
        // even one feature is kept as it is, with no built-in added.
        features = {FeatureConfig::OnlineReward, FeatureConfig::Achievement, FeatureConfig::Arena,
                    FeatureConfig::Gatcha};
    }
    if (currencies.empty()) {
        currencies.emplace_back(CurrencyDefinition::kCash, "Cash");
        // Cash keeps the default type, Hard; only Coin is set to Soft.
        currencies.emplace_back(CurrencyDefinition::kCoin, "Coin").type = CurrencyType::Soft;
    }
    if (actions.empty()) {
        AddBuiltInAction(ActionDefinition::kLoginDay, "Login Day", ActionParamType::None);
        AddBuiltInAction(ActionDefinition::kUseCurrency, "Use Currency", ActionParamType::Currency);
        AddBuiltInAction(ActionDefinition::kOpenChest, "Open Chest", ActionParamType::Chest);
        AddBuiltInAction(ActionDefinition::kCompleteQuestInGroup, "Complete Quest In Group",
                         ActionParamType::QuestGroup);
        AddBuiltInAction(ActionDefinition::kCompleteTutorial, "Complete Tutorial", ActionParamType::Tutorial);
    }
    // Checked apart from the empty list, so a catalogue that already has its own actions gains
    // this one too. The block above doesn't add it, so an empty list also gets it here, and a
    // second Init adds no duplicate.
    if (!FindAction(ActionDefinition::kGainCurrency)) {
        AddBuiltInAction(ActionDefinition::kGainCurrency, "Gain Currency", ActionParamType::Currency);
    }
}

void GameDefinitionAsset::AddBuiltInAction(int id, std::string name, ActionParamType firstParam) {
    // The reference holds only until the list grows again, so the record is finished before
    // returning.
    ActionDefinition& action = actions.emplace_back(id, std::move(name));
    action.deletable = false;
    // Sets the type of arg1 only; the other two stay None.
    action.paramTypes.front() = firstParam;
}

const CurrencyDefinition* GameDefinitionAsset::FindCurrency(int id) const {
    return FindById(currencies, id);
}

const CurrencyDefinition* GameDefinitionAsset::FindCurrencyByName(std::string_view name) const {
    return FindByName(currencies, name);
}

std::vector<const CurrencyDefinition*> GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
    // Returns every currency of the type, or an empty vector when there is none.
    return PointersWhere(currencies, [type](const CurrencyDefinition& currency) { return currency.type == type; });
}

const ActionDefinition* GameDefinitionAsset::FindAction(int id) const {
    return FindById(actions, id);
}

const EnumDefinition* GameDefinitionAsset::FindEnum(int id) const {
    return FindById(enums, id);
}

const FeatureConfig* GameDefinitionAsset::FindFeature(int featureId) const {
    return FindById(features, featureId);
}

const FeatureConfig* GameDefinitionAsset::FindFeature(std::string_view featureName) const {
    return FindByName(features, featureName);
}

const GameEvent* GameDefinitionAsset::FindGameEvent(int id) const {
    return FindById(events, id);
}

// The first entry for the ordered pair wins, so a later duplicate has no effect.
double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const {
    for (const CurrencyExchange& rate : currencyExchanges) {
        if (rate.srcCurrency != srcCurrency || rate.destCurrency != destCurrency) continue;
        // With srcValue 1 and destValue 100, a valueGet of 250 gives 2.5 and so costs 3. The
        // division is done in float, which holds whole numbers exactly only up to 16,777,216, so
        // larger amounts can be slightly off.
        return CeilToInt(static_cast<float>(rate.srcValue * valueGet) / static_cast<float>(rate.destValue));
    }
    return valueGet;
}

} // namespace zelto
