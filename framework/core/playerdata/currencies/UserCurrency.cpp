/*
 * Keeps the player's currency amounts, making a Currency for each catalogue entry that has none at
 * load, and trades those amounts with the cloud document. Lookups need the current definition, so
 * an entry without one is passed over while its saved data stays. Mirror sends one amount out,
 * OnRemoteDataSync takes amounts in, and OnRemoteDataCreated uploads the wallet when the document
 * has no currencies yet.
 */
#include "framework/core/playerdata/currencies/UserCurrency.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/currencies/Currency.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;

constexpr const char* CurrenciesField = "Currencies";

} // namespace

Ref<UserCurrency> UserCurrency::Ins() {
    return LocalData::Get<UserCurrency>();
}

void UserCurrency::Describe(Fields& f) {
    f.Optional("idMaps", idMaps);
}

void UserCurrency::OnLoad() {
    for (const CurrencyDefinition& definition : GameDefinitionAsset::Ins()->currencies) {
        // A reference into the map, so the assignment below fills the slot itself. A Currency that
        // was loaded keeps its amount, and only a new one marks the record.
        std::shared_ptr<Currency>& currency = idMaps[definition.id];
        if (currency) continue;
        currency = std::make_shared<Currency>(definition);
        dirty = true;
    }
}

// A currency stays in the file when its definition leaves the catalogue, but is given to nobody: its maximum, its name
// and its refill are the definition's, and a caller could only fail on it.
Ref<Currency> UserCurrency::Get(int id) {
    const Ref<UserCurrency> wallet = Ins();
    if (!wallet || !GameDefinitionAsset::Ins()->FindCurrency(id)) return nullptr;
    return wallet->idMaps.GetOr(id).get();
}

Ref<Currency> UserCurrency::Get(std::string_view name) {
    const CurrencyDefinition* definition = GameDefinitionAsset::Ins()->FindCurrencyByName(name);
    return definition ? Get(definition->id) : nullptr;
}

std::vector<Ref<Currency>> UserCurrency::Currencies() const {
    std::vector<Ref<Currency>> currencies;
    for (const auto& [id, currency] : idMaps) {
        if (currency && currency->Definition()) currencies.emplace_back(currency.get());
    }
    return currencies;
}

std::vector<Ref<Currency>> UserCurrency::GrowableCurrencies() const {
    std::vector<Ref<Currency>> growable = Currencies();
    std::erase_if(growable, [](const Ref<Currency>& currency) { return !currency->GrowOverTime(); });
    return growable;
}

void UserCurrency::UpdateLogin() const {
    for (const Ref<Currency>& currency : GrowableCurrencies()) currency->UpdateLogin();
}

void UserCurrency::Mirror(const Currency& currency) const {
    if (!IsMirrored() || !currency.Definition()->sync) return;
    FirestoreUserData::AddRequest(CurrenciesField, currency.Id(), currency.Value());
}

void UserCurrency::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.currencies) return OnRemoteDataCreated(document);
    for (const auto& [key, amount] : *document.currencies) {
        const std::optional<int> id = ParseInt(key);
        // Document keys are text: "12" finds currency 12. A key that is no number gives an empty
        // currency, so the next test stops before it reads *id. A held entry keeps its local
        // amount.
        const Ref<Currency> currency = id ? Get(*id) : nullptr;
        if (!currency || !currency->Definition()->sync || FirestoreUserData::IsHeld(CurrenciesField, *id)) continue;
        currency->Assign(amount);
        currency->DirtyAndNotify();
    }
}

void UserCurrency::OnRemoteDataCreated(FirestoreUserData& document) {
    // Filled inside the document and then sent, so the local copy and the request carry the same
    // amounts.
    OrderedMap<std::string, double>& amounts = document.currencies.emplace();
    for (const Ref<Currency>& currency : Currencies()) amounts[std::to_string(currency->Id())] = currency->Value();
    FirestoreUserData::AddRequests(CurrenciesField, ToValue(amounts));
}

} // namespace zelto
