/*
 * Counts bought games down as they are played. Each product has a stat in the player's profile,
 * which StatOf finds, Owed reads and Spend lowers.
 */
#include "app/shell/player/PaidGames.h"

#include <optional>

#include "app/shell/player/UserProperty.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/store/purchases/ShippedProducts.h"

namespace PaidGames {
namespace {

std::optional<UserStat<int>> StatOf(std::string_view productId) {
    if (productId == zelto::ShippedProducts::TenMillion16.productId) return UserProperty::PaidGames16_10M;
    if (productId == zelto::ShippedProducts::TenMillion24.productId) return UserProperty::PaidGames24_10M;
    if (productId == zelto::ShippedProducts::TopUp.productId) return UserProperty::PaidTopUps;
    if (productId == zelto::ShippedProducts::ScrewLadder.productId) return UserProperty::PaidScrewLadders;
    return std::nullopt;
}

} // namespace

int Owed(std::string_view productId) {
    const std::optional<UserStat<int>> stat = StatOf(productId);
    // A count below 0 reads as none owed.
    return stat ? std::max((*stat)(), 0) : 0;
}

bool Spend(std::string_view productId) {
    const int owed = Owed(productId);
    if (owed < 1) return false;
    // StatOf can't be empty here, as an unknown product owes 0 and has returned above. With 2
    // owed, this writes 1.
    StatOf(productId)->Set(owed - 1);
    UserProperty::Save();
    return true;
}

bool SpendOn(std::string_view productId, const std::function<void()>& begin) {
    // Opened before Spend, so that Spend's save and what begin saves fall into one group.
    const zelto::LocalData::Together together;
    if (!Spend(productId)) return false;
    begin();
    return true;
}

} // namespace PaidGames
