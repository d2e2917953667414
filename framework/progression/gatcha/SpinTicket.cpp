#include "framework/progression/gatcha/SpinTicket.h"

#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"

namespace zelto {

SpinTicket SpinTicket::BuySingle(const std::shared_ptr<Spin>& wheel) {
    if (wheel->FreeSpin()) {
        wheel->SetFreeSpin(false);
        return {wheel, Kind::Free};
    }
    const SpinTicket ticket(wheel, Kind::Paid);
    ticket.Charge(wheel->Detail()->cost);
    return ticket;
}

SpinTicket SpinTicket::BuyMulti(const std::shared_ptr<Spin>& wheel) {
    const SpinTicket ticket(wheel, Kind::Multi, std::max(1, wheel->Detail()->multiSpin));
    ticket.Charge(MultiPrice(*wheel->Detail()));
    return ticket;
}

SpinTicket SpinTicket::ForAd(const std::shared_ptr<Spin>& wheel) {
    return {wheel, Kind::Ad};
}

PriceConfig SpinTicket::MultiPrice(const SpinDetail& wheel) {
    return wheel.cost * static_cast<float>(wheel.multiSpin) * wheel.multiSpinDiscount;
}

std::string SpinTicket::TrackingName(const SpinDetail& wheel) {
    return wheel.name.empty() ? std::to_string(wheel.id) : wheel.name;
}

void SpinTicket::Redeem(const SpinItemConfig& prize) {
    const bool isFirst = redeemed++ == 0;
    if (wheel->Detail()->pointEnabled) wheel->AddPoint(1);
    if (kind == Kind::Ad) {
        wheel->UpdateSpinWithAdsRemain(1);
    } else if (kind != Kind::Free && isFirst) {
        wheel->UpdateSpinRemain(1);
    }
    // Before the grant, which is saved at once: a kill must not find the spin unspent and its prize paid.
    UserGatcha::Ins()->Save();
    RewardConsumer::ConsumeReward(prize.reward, 1, Source(), TrackingName(*wheel->Detail()));
}

const char* SpinTicket::Source() const {
    constexpr std::array SourceByKind{"spin_free", "spin", "spin_ad", "spin_multi"};
    return SourceByKind[static_cast<size_t>(kind)];
}

void SpinTicket::Charge(const PriceConfig& price) const {
    UserCurrency::Get(price.currencyId)
        ->AddValue(-static_cast<double>(price.value), true, Source(), TrackingName(*wheel->Detail()));
    UserGatcha::Ins()->dirty = true;
}

} // namespace zelto
