/*
 * Waits for two signals, a notification from CollectingManager and a change in the popup queue,
 * and both lead to PlayIfAllowed. PlayAnim then takes requests out of the store, and DoPlay
 * announces the start and passes them to animConfig. Landings come back through OnAnimDone, where
 * a share of 1 ends the play. Subclasses choose which requests to take and how a landing shows.
 */
#include "framework/ui/collecting/CollectHandler.h"

#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "framework/ui/collecting/AnimConfig.h"

namespace zelto {

REGISTER_CLASS(CollectHandler);

void CollectHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("type", type);
    f.Optional("animConfig", animConfig);
    f.Optional("startSfx", startSfx);
    f.Optional("collectSfx", collectSfx);
}

void CollectHandler::OnCreate() {
    if (!animConfig) animConfig = GetNode().GetInChildren<AnimConfig>(Search::IncludeInactive);
    // Added once at creation and not in OnEnable, so enabling the handler again doesn't add a
    // second listener.
    if (animConfig) animConfig->onAnimDone.Add(this, &CollectHandler::OnAnimDone);
}

void CollectHandler::OnEnable() {
    Popups::onQueueUpdated.Add(this, &CollectHandler::PlayIfAllowed);
    // This notifies the handler at once, so requests that arrived while it was disabled can play
    // now. A subclass must therefore have its own state ready before it calls this base method.
    CollectingManager::Ins()->Subcribe(this, type);
}

void CollectHandler::OnDisable() {
    Popups::onQueueUpdated.Remove(this, &CollectHandler::PlayIfAllowed);
    if (const Ref<CollectingManager> manager = CollectingManager::Ins()) manager->Unsubcribe(this);
}

void CollectHandler::OnNotify(IObservable&, const Scopes&) {
    PlayIfAllowed();
}

bool CollectHandler::CanPlayCollect() {
    const Ref<CollectingManager> manager = CollectingManager::Ins();
    // A refusal loses nothing, as the requests stay in the store until the next signal.
    // SetAllowCollect sends no signal itself, so switching it back on doesn't start a waiting
    // play.
    return manager && manager->AllowCollect() && (manager->AllowPopupCollect() || Popups::QueueCount() == 0);
}

void CollectHandler::PlayIfAllowed() {
    if (CanPlayCollect()) PlayAnim();
}

void CollectHandler::PlayAnim() {
    DoPlay(CollectingManager::Ins()->Find(type, true));
}

void CollectHandler::DoPlay(const CollectRequest& request) {
    AnnounceStart();
    Launch(request);
}

void CollectHandler::DoPlay(const CollectingManager::Requests& requests) {
    if (requests.empty()) return;
    // One announcement covers the whole list, however many requests it holds.
    AnnounceStart();
    for (const auto& request : requests) Launch(*request);
}

void CollectHandler::AnnounceStart() {
    if (startSfx) startSfx->Play();
    onStart();
}

void CollectHandler::Launch(const CollectRequest& request) {
    // The look is set first, because Collect may create its units straight away.
    animConfig->SetIcon(request.icon);
    animConfig->SetPrefab(request.prefab);
    animConfig->Collect(request.amount);
}

void CollectHandler::PlayCollectSfx() const {
    if (collectSfx) collectSfx->Play();
}

void CollectHandler::OnAnimDone(int count, float percent) {
    PlayCollectSfx();
    onProcess(count, percent);
    if (percent >= 1) HandleCollectingEnd();
}

} // namespace zelto
