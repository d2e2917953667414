/*
 * Takes the payment for spins up front and then settles them one by one. Charge notes what was
 * paid as a debt in UserGatcha, and each Redeem pays one spin of it off as it grants the prize.
 * Free and ad tickets skip Charge and so leave no debt.
 */
#include "framework/progression/gatcha/SpinTicket.h"

#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"

namespace zelto {

SpinTicket SpinTicket::BuySingle(const std::shared_ptr<Spin>& wheel) {
    if (wheel->FreeSpin()) {
        // Given up at purchase and not in Redeem, so a second purchase before this spin ends is a
        // paid one.
        wheel->SetFreeSpin(false);
        return {wheel, Kind::Free};
    }
    SpinTicket ticket(wheel, Kind::Paid);
    ticket.Charge(wheel->Detail()->cost);
    return ticket;
}

SpinTicket SpinTicket::BuyMulti(const std::shared_ptr<Spin>& wheel) {
    SpinTicket ticket(wheel, Kind::Multi, std::max(1, wheel->Detail()->multiSpin));
    ticket.Charge(MultiPrice(*wheel->Detail()));
    return ticket;
}

SpinTicket SpinTicket::ForAd(const std::shared_ptr<Spin>& wheel) {
    return {wheel, Kind::Ad};
}

// The discount is the share still to be paid: a cost of 100, 10 spins and a factor of 0.5 give
// 500.
PriceConfig SpinTicket::MultiPrice(const SpinDetail& wheel) {
    return wheel.cost * static_cast<float>(wheel.multiSpin) * wheel.multiSpinDiscount;
}

std::string SpinTicket::TrackingName(const SpinDetail& wheel) {
    return wheel.name.empty() ? std::to_string(wheel.id) : wheel.name;
}

void SpinTicket::Redeem(const SpinItemConfig& prize) {
    const LocalData::Together together({UserGatcha::Ins()});
    // True for the first call only: a ticket of 10 spins earns 10 points where points are enabled,
    // but lowers spinRemain by 1.
    const bool isFirst = redeemed++ == 0;
    if (wheel->Detail()->pointEnabled) wheel->AddPoint(1);
    if (kind == Kind::Ad) {
        wheel->UpdateSpinWithAdsRemain(1);
    } else if (kind != Kind::Free && isFirst) {
        wheel->UpdateSpinRemain(1);
    }
    if (owedTicket != 0) UserGatcha::Ins()->PayOwed(owedTicket);
    RewardConsumer::ConsumeReward(prize.reward, 1, Source(), TrackingName(*wheel->Detail()));
}

const char* SpinTicket::Source() const {
    // Indexed by Kind, so the names must stay in the enum's order, and a new kind needs its name
    // at the same place.
    constexpr std::array SourceByKind{"spin_free", "spin", "spin_ad", "spin_multi"};
    return SourceByKind[static_cast<size_t>(kind)];
}

void SpinTicket::Charge(const PriceConfig& price) {
    // The payment and the debt that it leaves are saved as one.
    const LocalData::Together together({UserGatcha::Ins()});
    const Ref<Currency> currency = UserCurrency::Get(price.currencyId);
    const double before = currency->Value();
    currency->AddValue(-static_cast<double>(price.value), true, Source(), TrackingName(*wheel->Detail()));
    // The debt is the measured fall of the balance, not the price: from 500 to 400 it is 100.
    owedTicket = UserGatcha::Ins()->Owe(price.currencyId, before - currency->Value(), spins);
}

} // namespace zelto
