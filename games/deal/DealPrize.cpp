/*
 * Keeps one unpaid prize in the user's save and moves it into Cash. Owe overwrites the record, and
 * either Pay or Forgo clears it, with prizeOwed deciding whether the other fields count.
 */
#include "games/deal/DealPrize.h"

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/deal/DealQuests.h"

namespace DealPrize {

void Owe(int amount, DealMode mode, bool doubled) {
    UserSaveData& save = *UserSaveData::Ins();
    save.prizeOwed = true;
    save.owedPrize = amount;
    save.owedPrizeDoubled = doubled;
    save.owedPrizeMode = std::string(EnumName(mode));
    save.Save();
}

bool IsOwed() {
    return UserSaveData::Ins()->prizeOwed;
}

bool Pay() {
    UserSaveData& save = *UserSaveData::Ins();
    if (!save.prizeOwed) return false;
    // A stored name that no longer parses falls back to p500, so the cash is still paid.
    const DealMode mode = ParseEnum<DealMode>(save.owedPrizeMode).value_or(DealMode::p500);
    Log::Info("Deal prize paid: {} ({})", save.owedPrize, save.owedPrizeMode);
    // Must open before the first change and last until the return, so that the cash and the
    // cleared debt share one write.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), UserSaveData::Ins()});
    DealQuests::Won(save.owedPrize, mode);
    // The doubled flag picks the label alone: an amount owed as 1000 with doubled set pays 1000,
    // not 2000.
    Cash::AddValue(save.owedPrize, save.owedPrizeDoubled ? "deal_game_ad" : "deal_game", std::string(EnumName(mode)));
    save.IncrementDealCount();
    save.prizeOwed = false;
    save.owedPrize = 0;
    save.owedPrizeDoubled = false;
    save.owedPrizeMode.clear();
    return true;
}

void Forgo() {
    UserSaveData& save = *UserSaveData::Ins();
    if (!std::exchange(save.prizeOwed, false)) return;
    save.owedPrize = 0;
    save.owedPrizeDoubled = false;
    save.owedPrizeMode.clear();
    save.Save();
}

} // namespace DealPrize
