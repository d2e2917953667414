// Spins that the player has paid for, with currency, an ad or the day's free spin, and that the wheel still owes.
#pragma once

#include "framework/progression/gatcha/Spin.h"

namespace zelto {

class SpinTicket {
public:
    // These take the payment; whether the player can make it is the caller's test. A free spin goes first.
    static SpinTicket BuySingle(const std::shared_ptr<Spin>& wheel);
    static SpinTicket BuyMulti(const std::shared_ptr<Spin>& wheel);
    static SpinTicket ForAd(const std::shared_ptr<Spin>& wheel);

    static PriceConfig MultiPrice(const SpinDetail& wheel);
    static std::string TrackingName(const SpinDetail& wheel);

    bool IsMulti() const { return kind == Kind::Multi; }
    int SpinsLeft() const { return spins - redeemed; }
    // Ends one spin: adds its point and grants its prize, saved with the spin's payment, so that after a kill a spin
    // is either paid or refunded. Only a ticket's first spin counts against the day's limits.
    void Redeem(const SpinItemConfig& prize);

private:
    enum class Kind { Free, Paid, Ad, Multi };

    SpinTicket(std::shared_ptr<Spin> wheel, Kind kind, int spins = 1)
        : wheel(std::move(wheel)), kind(kind), spins(spins) {}

    const char* Source() const;
    void Charge(const PriceConfig& price);

    std::shared_ptr<Spin> wheel;
    Kind kind;
    int spins;
    int redeemed = 0;
    // Its entry among UserGatcha's owed spins; 0 for one that cost no currency.
    int64_t owedTicket = 0;
};

} // namespace zelto
