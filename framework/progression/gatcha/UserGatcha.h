// Which game of chance the player has at present, a prize wheel or a board of lucky boxes, and until when.
#pragma once

#include "framework/core/playerdata/LocalData.h"
#include "framework/progression/gatcha/LuckyBoxes.h"
#include "framework/progression/gatcha/Spin.h"

namespace zelto {

// A ticket bought with currency whose spins the wheel still owes. The next load refunds what is left of it, since its
// prizes were never drawn.
struct OwedSpins {
    void Describe(Fields& f);

    int64_t ticket = 0;
    int currencyId = 0;
    double paid = 0;
    int spins = 0;
};

// Its times are the device's, and its periods end at local midnight.
class UserGatcha : public BaseUserData {
public:
    static Ref<UserGatcha> Ins() { return LocalData::Get<UserGatcha>(); }

    // Each is null unless it runs. One that runs has a Detail.
    std::shared_ptr<zelto::Spin> Spin() const { return spin; }
    std::shared_ptr<zelto::LuckyBoxes> LuckyBoxes() const { return luckyBoxes; }
    // Until the wheel's and the boxes' periods end; negative once they have.
    float LastSeconds() const;
    float LastLuckyBoxSeconds() const;

    // A period that has ended replaces whatever runs; when both have, the boxes win.
    void UpdateNewDayLogin();
    // Starts a wheel beside the running boxes, or prolongs the running one once its period is over.
    void CreateOrUpdateSpinData();
    // Fills the wheel's daily counters.
    void RefreshSpinData();

    // Notes a ticket's payment, to be saved with it. Gives the ticket's number.
    int64_t Owe(int currencyId, double paid, int spins);
    // One spin of that ticket has its prize, which is saved with this.
    void PayOwed(int64_t ticket);
    const std::vector<OwedSpins>& Owed() const { return owedSpins; }

    void Describe(Fields& f) override;

    // The wheel and the threshold.
    Event<zelto::Spin&, int> onPointRewardClaimed;

protected:
    void OnInit() override;
    void OnLoad() override;

private:
    // These two say whether the catalogue had one to start.
    bool StartWheel();
    bool StartBoxes();
    void BeginWheelPeriod();
    void CountSwitch() { type = (type + 1) % 2; }

    int type = 0;
    std::shared_ptr<zelto::Spin> spin;
    std::shared_ptr<zelto::LuckyBoxes> luckyBoxes;
    void RefundOwed();

    DateTime endTime;
    DateTime luckyBoxTime;
    std::vector<OwedSpins> owedSpins;
    int64_t lastTicket = 0;
};

} // namespace zelto
