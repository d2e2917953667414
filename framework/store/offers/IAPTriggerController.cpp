/*
 * Turns counted player actions into purchase offers. An action raises the progress of the triggers
 * that list it, and a trigger with enough progress waits in its location's list until the player
 * enters there. Entering draws a package, starts the count again and hands the offer to the
 * registered listeners.
 */
#include "framework/store/offers/IAPTriggerController.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/offers/IAPTriggerListener.h"

namespace zelto {

REGISTER_CLASS(IAPTriggerController);

void IAPTriggerController::Init() {
    // The ready lists point into triggerDatas, so both are emptied together.
    activableTriggers.clear();
    triggerDatas.clear();
    for (const IAPTrigger& trigger : IAPPackageAsset::Ins()->triggers) triggerDatas.push_back({&trigger});
}

void IAPTriggerController::OnUserAction(const ActionData& action) {
    for (IAPTriggerData& data : triggerDatas) {
        // An action that a trigger lists twice counts twice.
        const auto count = static_cast<int>(std::ranges::count(data.trigger->actions, action.id));
        if (count == 0) continue;
        data.progress += count;
        std::vector<IAPTriggerData*>& ready = activableTriggers[data.trigger->locationId];
        // With a frequences of 3, the third counted action puts the trigger here if sessionEvent
        // still allows it, and the pointer test keeps later actions from adding it twice.
        if (data.Activable() && std::ranges::count(ready, &data) == 0) ready.push_back(&data);
    }
}

void IAPTriggerController::OnEnterLocation(LocationId location) {
    std::vector<IAPTriggerData*>& ready = activableTriggers[location];
    // A copy, as the loop erases from the list and a listener may come back here.
    for (IAPTriggerData* data : std::vector(ready)) {
        // A trigger that yields no offer stays ready, its progress kept, for the next visit.
        const std::optional<IAPPackageId> offer = data->Activable() ? data->DrawOffer() : std::nullopt;
        if (!offer) continue;
        // Spent first, since showing the offer may enter this location again.
        data->progress = 0;
        ++data->eventCount;
        std::erase(ready, data);
        for (const Ref<IAPTriggerListener>& listener : std::vector(listeners)) {
            if (listener) listener->OnIAPTrigger(*offer);
        }
    }
}

void IAPTriggerController::RegisterListener(IAPTriggerListener* listener) {
    if (std::count(listeners.begin(), listeners.end(), listener) == 0) listeners.emplace_back(listener);
}

void IAPTriggerController::UnregisterListener(const IAPTriggerListener* listener) {
    std::erase(listeners, listener);
}

} // namespace zelto
