#include "tools/drive/Wallet.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Base64.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/services/boot/BootLoader.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/colourchain/level/SaveData.h"
#include "games/deal/offers/PaidTables.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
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

// The deal's tables behind an ad (the $1M ones) or a purchase (the $10M ones).
constexpr std::array PaidDealTables{DealMode::p1000, DealMode::p24_1000, DealMode::p10Mil, DealMode::p24_10Mil};
// The two $10M products, each a game of whichever mode spends it: the deal's table or another game's ladder tier.
constexpr std::array SharedProducts{zelto::ShippedProducts::TenMillion16, zelto::ShippedProducts::TenMillion24};
// The games that climb a ladder, by the names that the kill runs give them, and their tiers behind an ad (1) or a
// purchase (2 and 3); tier 0 is free.
constexpr std::array<std::pair<GameModeEnum, std::string_view>, 6> LadderGames{{{GameModeEnum::TevrinQuass, "blocks"},
                                                                                {GameModeEnum::HZ, "screws"},
                                                                                {GameModeEnum::Match3, "triples"},
                                                                                {GameModeEnum::Match, "pairs"},
                                                                                {GameModeEnum::WaterSort, "water"},
                                                                                {GameModeEnum::ZMR, "chains"}}};
constexpr int PaidTiers = 3;

std::string TableEntry(DealMode mode) {
    return fmt::format("deal {}", EnumName(mode));
}

// A product bought and not yet spent on a game, by the last word of its id: `bought 16_10m`.
std::string BoughtEntry(std::string_view productId) {
    return fmt::format("bought {}", productId.substr(productId.rfind('.') + 1));
}

std::vector<std::string> EveryEntry() {
    std::vector<std::string> entries;
    for (const DealMode mode : PaidDealTables) entries.push_back(TableEntry(mode));
    for (const auto& product : SharedProducts) entries.push_back(BoughtEntry(product.productId));
    for (const auto& [mode, name] : LadderGames) {
        for (int tier = 1; tier <= PaidTiers; ++tier) entries.push_back(fmt::format("{} {}", name, tier));
    }
    return entries;
}

// The tier of the ladder run that the game being played holds, by the game's own record of it, which its start and
// its end save: the shared session keeps the last tier shown until a popup closes or the next game copies its own in.
// The block puzzle's number is the mode's one up.
int LadderTier(GameModeEnum mode) {
    switch (mode) {
        case GameModeEnum::ZMR: {
            // The session keeps a lost run's ladder until its kept prize is claimed.
            const Ref<ZMR::ZMR_UserSaveData> run = ZMR::ZMR_UserSaveData::Ins();
            return run && run->HasStreakContinueData ? run->StreakContinueMode : -1;
        }
        case GameModeEnum::TevrinQuass:
            return static_cast<int>(tevrinquass::StreakProperty::MoneyModeEnum);
        case GameModeEnum::WaterSort:
            return CoreKavo::WaterSortStreakSaveData::Ins()->SelectedMode;
        case GameModeEnum::Match3:
            return Match3::Match3StreakSaveData::Ins()->SelectedMode;
        case GameModeEnum::Match:
            return Ziriz2::MatchStreakSaveData::Ins()->SelectedMode;
        case GameModeEnum::HZ: {
            const int playing = HZ::HZSaveData::Ins()->PlayingModeId();
            return playing < 0 || !HZ::HZConfig::Ins() ? -1 : HZ::HZConfig::Ins()->GetPlayModeConfigIdx(playing);
        }
        default:
            return -1;
    }
}

} // namespace

std::vector<std::string> HeldEntries() {
    std::vector<std::string> entries;
    // A table from its start to its end screen, by the record that both save: the board's phase stays on the
    // table's mode after its end, as the board goes back to the menu.
    for (const DealMode mode : PaidDealTables) {
        if (PaidTables::IsInPlay(mode)) entries.push_back(TableEntry(mode));
    }
    for (const auto& product : SharedProducts) {
        if (PaidGames::Owed(product.productId) > 0) entries.push_back(BoughtEntry(product.productId));
    }
    const GameModeEnum playing = GameModeController::CurrentMode();
    for (const auto& [mode, name] : LadderGames) {
        if (mode != playing) continue;
        if (const int tier = LadderTier(mode); tier >= 1 && tier <= PaidTiers)
            entries.push_back(fmt::format("{} {}", name, tier));
    }
    return entries;
}

uint64_t EntryBits(const std::vector<std::string>& entries) {
    const std::vector<std::string> every = EveryEntry();
    uint64_t bits = 0;
    for (const std::string& entry : entries) {
        if (const auto found = std::ranges::find(every, entry); found != every.end())
            bits |= uint64_t{1} << (found - every.begin());
    }
    return bits;
}

std::vector<std::string> EntriesOf(uint64_t bits) {
    std::vector<std::string> entries;
    const std::vector<std::string> every = EveryEntry();
    for (size_t index = 0; index < every.size(); ++index) {
        if (bits & (uint64_t{1} << index)) entries.push_back(every[index]);
    }
    return entries;
}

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
