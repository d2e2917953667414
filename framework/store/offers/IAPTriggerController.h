// Counts the player's actions for the purchase-offer triggers, and makes the offers of those that are ready.
#pragma once

#include <deque>
#include <map>

#include "framework/core/singletons/SingletonMono.h"
#include "framework/store/offers/IAPTriggerData.h"

namespace zelto {

struct ActionData;
class IAPTriggerListener;

class IAPTriggerController : public SingletonMono<IAPTriggerController> {
public:
    // Starts every trigger of the catalogue from zero.
    void Init();
    // An action counts once, whatever its value.
    void OnUserAction(const ActionData& action);
    void OnEnterLocation(LocationId location);

    // Does nothing for one that is registered already.
    void RegisterListener(IAPTriggerListener* listener);
    void UnregisterListener(const IAPTriggerListener* listener);

private:
    std::deque<IAPTriggerData> triggerDatas;
    // By location, in the order in which they became ready.
    std::map<int, std::vector<IAPTriggerData*>> activableTriggers;
    std::vector<Ref<IAPTriggerListener>> listeners;
};

} // namespace zelto
