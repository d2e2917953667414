#include "tools/drive/Wallet.h"

#include "app/shell/player/Currencies.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/services/boot/BootLoader.h"

namespace Wallet {
namespace {

bool HasBooted() {
    return zelto::BootLoader::Ins() && zelto::BootLoader::Ins()->HasBooted();
}

} // namespace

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
