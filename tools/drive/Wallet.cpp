#include "tools/drive/Wallet.h"

#include <algorithm>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/text/Base64.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/services/boot/BootLoader.h"
#include "framework/store/packages/UserStore.h"
#include "platform/storage/SaveGroup.h"
#include "platform/store/OrderBook.h"

namespace Wallet {
namespace {

bool HasBooted() {
    return zelto::BootLoader::Ins() && zelto::BootLoader::Ins()->HasBooted();
}

const std::string WalletFile = EncodeBase64("UserCurrency");
const std::string SaveDataFile = EncodeBase64("UserSaveData");

// Straight from the file, past the journal, since this may be asked in the middle of a save.
Value OnDisk(const std::string& file) {
    const platform::SaveFile saved(file, {.password = zelto::LocalData::Password()});
    return saved.Exists() ? saved.Load() : Value();
}

double CashIn(const Value& wallet) {
    for (const auto& [id, currency] : wallet["idMaps"].Members()) {
        if (currency["name"].AsText() == "Cash") return currency["safeValue"].AsDouble();
    }
    return 0;
}

// The currency's id in the saved wallet, where each is kept under its id.
std::string IdOf(const Value& wallet, std::string_view name) {
    for (const auto& [id, currency] : wallet["idMaps"].Members()) {
        if (currency["name"].AsText() == name) return id;
    }
    return {};
}

// The package's record in the saved store, kept under its definition's id, or null.
Value SavedPackage(const Value& store, int detailId) {
    for (const auto& [id, package] : store["datas"].Members()) {
        if (package["detailId"].AsInt64() == detailId) return package;
    }
    return {};
}

// What a grant of the package pays in the currency: the most that its first reward gives, twice over for a first buy
// that its group doubles.
double PackageCash(const zelto::IAPPackage& package, const Value& store, const std::string& cashId) {
    if (package.rewards.empty()) return 0;
    const Value saved = SavedPackage(store, package.id);
    const zelto::IAPPackageGroup* group = zelto::IAPPackageAsset::Ins()->FindGroup(package.groupId);
    const bool paysDouble = group && group->x2FirstBuy && saved["purchaseCount"].AsInt64() == 0;
    double cash = 0;
    for (const CurrencyReward& reward : package.rewards.front().currencies) {
        if (std::to_string(reward.contentId) == cashId) cash += reward.amount.max;
    }
    return paysDouble ? cash * 2 : cash;
}

} // namespace

Books SavedBooks() {
    return {CashIn(OnDisk(WalletFile)), OnDisk(SaveDataFile)["dealCount"].AsInt64()};
}

Books BooksAfter(const platform::SaveGroup& group) {
    Books books = SavedBooks();
    for (const auto& [file, document] : group.Documents()) {
        if (file == WalletFile) books.cash = CashIn(document);
        if (file == SaveDataFile) books.deals = document["dealCount"].AsInt64();
    }
    return books;
}

Value::Map Saved() {
    Value::Map amounts;
    const Value stored = zelto::LocalData::Stored<zelto::UserCurrency>();
    for (const auto& [id, currency] : stored["idMaps"].Members()) {
        amounts[currency["name"].AsText()] = currency["safeValue"].AsDouble();
    }
    return amounts;
}

std::optional<Value::Map> Held() {
    if (!HasBooted()) return std::nullopt;
    Value::Map amounts;
    for (const Ref<zelto::Currency>& currency : zelto::UserCurrency::Ins()->Currencies()) {
        amounts[currency->Name()] = currency->Value();
    }
    return amounts;
}

double OwedCash() {
    // A deal game's prize that a kill kept from its Continue, paid when the menu next shows.
    const Value saveData = OnDisk(SaveDataFile);
    double owed = saveData["prizeOwed"].AsBool() ? saveData["owedPrize"].AsDouble() : 0;
    const platform::OrderBook book;
    const Value store = zelto::LocalData::Stored<zelto::UserStore>();
    const std::string cashId = IdOf(zelto::LocalData::Stored<zelto::UserCurrency>(), "Cash");
    for (const platform::OrderBook::Entry& order : book.Entries()) {
        if (order.state != platform::OrderBook::State::Pending) continue;
        const Value::List& noted = store["unconfirmedOrders"].Items();
        if (std::ranges::find(noted, Value(order.transactionId)) != noted.end()) continue;
        if (const zelto::IAPPackage* package = zelto::IAPPackageAsset::Ins()->Find(order.productId))
            owed += PackageCash(*package, store, cashId);
    }
    // The wheel's spins paid for whose prizes a kill kept from the disk, refunded as its record loads.
    const Value wheel = zelto::LocalData::Stored<zelto::UserGatcha>();
    for (const Value& spins : wheel["owedSpins"].Items()) {
        if (std::to_string(spins["currencyId"].AsInt64()) == cashId) owed += spins["paid"].AsDouble();
    }
    return owed;
}

std::optional<double> HeldCash() {
    return HasBooted() ? std::optional(Cash::Value()) : std::nullopt;
}

} // namespace Wallet
