// The player's wallet: one Currency for each currency of the catalogue.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"

namespace zelto {

class Currency;

class UserCurrency : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserCurrency> Ins();

    // Empty when the catalogue has no such currency.
    static Ref<Currency> Get(int id);
    static Ref<Currency> Get(std::string_view name);

    std::vector<Ref<Currency>> Currencies() const;
    std::vector<Ref<Currency>> GrowableCurrencies() const;
    void UpdateLogin() const;

    void Describe(Fields& f) override;

    // Raised after AddValue has lowered or raised an amount.
    Event<Currency&> onCurrencyUsed;
    Event<Currency&> onCurrencyAdded;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    friend class Currency;

    void Mirror(const Currency& currency) const;

    // A currency that has left the catalogue stays here, in case it returns.
    OrderedMap<int, std::shared_ptr<Currency>> idMaps;
};

} // namespace zelto
