// Shows one of the player's stats.
#pragma once

#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"
#include "framework/core/playerdata/widgets/AffixedLabel.h"

namespace zelto {

class UIUserStat : public AffixedLabel, public IObserver {
public:
    UserStatId StatId() const { return stat; }
    // Receives the value already turned to text on each notification; an override can change how
    // it is shown without touching the subscription.
    virtual void UpdateText(const std::string& statValue);

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // While it equals NoId, OnEnable does not subscribe.
    UserStatId stat = -1;
};

} // namespace zelto
