// The catalogue of what the whole game shares: features, currencies, actions, enumerations, locations and events.
#pragma once

#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/definitions/catalogue/FeatureConfig.h"
#include "framework/core/definitions/properties/EnumDefinition.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

// A place in the app where an offer can be made.
struct LocationDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
};

// Its name is sent as a named event.
struct GameEvent : BaseData {
    using BaseData::BaseData;
};

class GameDefinitionAsset : public SingletonScriptObject<GameDefinitionAsset> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;
    // Fills empty lists with the built-in records.
    void Init() override;

    const CurrencyDefinition* FindCurrency(int id) const;
    const CurrencyDefinition* FindCurrencyByName(std::string_view name) const;
    std::vector<const CurrencyDefinition*> FindCurrenciesByType(CurrencyType type) const;
    const ActionDefinition* FindAction(int id) const;
    const EnumDefinition* FindEnum(int id) const;
    const FeatureConfig* FindFeature(int featureId) const;
    const FeatureConfig* FindFeature(std::string_view featureName) const;
    const GameEvent* FindGameEvent(int id) const;

    // What `valueGet` of one currency costs in the other, rounded up. Without a rate it is `valueGet` itself.
    double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

    std::vector<FeatureConfig> features;
    std::vector<CurrencyDefinition> currencies;
    std::vector<CurrencyExchange> currencyExchanges;
    std::vector<ActionDefinition> actions;
    std::vector<EnumDefinition> enums;
    std::vector<LocationDefinition> locations;
    std::vector<GameEvent> events;
    std::vector<std::string> categories;

private:
    void AddBuiltInAction(int id, std::string name, ActionParamType firstParam);
};

} // namespace zelto
