/*
 * Works out what the player is owed from two records: the mode names in tablesInPlay and the
 * unspent purchases counted by PaidGames. Begin moves a bought table from the second record to the
 * first, and End takes it out of the first.
 */
#include "games/deal/offers/PaidTables.h"

#include <algorithm>

#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/Enum.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/store/purchases/ShippedProducts.h"

namespace PaidTables {
namespace {

bool IsForSale(DealMode mode) {
    return mode == DealMode::p10Mil || mode == DealMode::p24_10Mil;
}

// Any mode other than the 24-case one gets the 16-case product, so callers check IsForSale first.
std::string_view ProductOf(DealMode mode) {
    return mode == DealMode::p24_10Mil ? zelto::ShippedProducts::TenMillion24.productId
                                       : zelto::ShippedProducts::TenMillion16.productId;
}

} // namespace

bool IsInPlay(DealMode mode) {
    const std::vector<std::string>& tables = UserSaveData::Ins()->tablesInPlay;
    return std::ranges::find(tables, EnumName(mode)) != tables.end();
}

bool IsPaid(DealMode mode) {
    return IsForSale(mode) || mode == DealMode::p1000 || mode == DealMode::p24_1000;
}

bool IsOwed(DealMode mode) {
    return IsPaid(mode) && (IsInPlay(mode) || (IsForSale(mode) && PaidGames::Owed(ProductOf(mode)) > 0));
}

void Begin(DealMode mode, bool byAds) {
    // A table replayed after a kill is still in play, so beginning it again spends no second
    // purchase and adds no duplicate name.
    if (!IsPaid(mode) || IsInPlay(mode)) return;
    const zelto::LocalData::Together together({UserSaveData::Ins(), zelto::UserData::Ins()});
    if (!byAds && IsForSale(mode)) PaidGames::Spend(ProductOf(mode));
    UserSaveData::Ins()->tablesInPlay.emplace_back(EnumName(mode));
    UserSaveData::Ins()->Save();
}

void End(DealMode mode) {
    if (!IsInPlay(mode)) return;
    std::erase(UserSaveData::Ins()->tablesInPlay, EnumName(mode));
    UserSaveData::Ins()->Save();
}

} // namespace PaidTables
