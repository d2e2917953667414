#include "tools/drive/Wallet.h"

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/text/Base64.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/services/boot/BootLoader.h"
#include "platform/storage/SaveGroup.h"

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

std::optional<double> HeldCash() {
    return HasBooted() ? std::optional(Cash::Value()) : std::nullopt;
}

} // namespace Wallet
