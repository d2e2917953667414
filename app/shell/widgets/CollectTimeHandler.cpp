/*
 * Remembers the last seen value of one deadline and, when told of a change, plays a request for
 * one icon if the new value is later. It subscribes on enabling, and only if the player has that
 * time.
 */
#include "app/shell/widgets/CollectTimeHandler.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

using zelto::UserData;

REGISTER_CLASS(CollectTimeHandler);

void CollectTimeHandler::Describe(Fields& f) {
    CollectHandler::Describe(f);
    f.Optional("timeId", timeId);
}

void CollectTimeHandler::OnEnable() {
    CollectHandler::OnEnable();
    const Ref<zelto::SynchronizableTime> time = UserData::Time(timeId);
    if (!time) return;
    // Taken afresh before subscribing, so a move made while disabled plays nothing on the return.
    lastTime = time->LocalTime();
    UserData::Ins()->Subscribe(std::to_string(timeId), this, &CollectTimeHandler::OnTimeChanged);
}

void CollectTimeHandler::OnDisable() {
    CollectHandler::OnDisable();
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(std::to_string(timeId), this);
}

void CollectTimeHandler::OnTimeChanged() {
    const DateTime deadline = UserData::Time(timeId)->LocalTime();
    // The new value is stored either way: after 12:00, a move back to 11:00 plays nothing, but
    // 11:30 then does.
    if (deadline <= std::exchange(lastTime, deadline)) return;
    const auto* definition = zelto::UserPropertyAsset::Ins()->properties.FindTime(timeId);
    DoPlay(zelto::CollectRequest(zelto::CollectType::Stat, 1, definition ? definition->displayIcon : Sprite()));
}
