// Stands on a HUD target and plays the waiting requests of its type, whenever no queued popup is in the way.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/collecting/CollectingManager.h"

namespace zelto {

class AnimConfig;
class SoundyPlayer;

// Overrides of the hooks call the base's.
class CollectHandler : public Component, public IObserver {
public:
    explicit CollectHandler(CollectType type = CollectType::Currency) : type(type) {}

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

    // Plays one request at once, past the store and the popup queue: its icon and prefab, then its amount.
    void PlayCollect(const CollectRequest& request) { Launch(request); }

    Event<> onStart;
    Event<> onEnd;
    // With the number and the share of the units that have landed.
    Event<int, float> onProcess;

protected:
    static bool CanPlayCollect();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes this handler's requests out of the store and plays them.
    virtual void PlayAnim();
    // For each unit that lands.
    virtual void OnAnimDone(int count, float percent);

    void DoPlay(const CollectRequest& request);
    // An empty list plays nothing.
    void DoPlay(const CollectingManager::Requests& requests);
    void PlayCollectSfx() const;
    void HandleCollectingEnd() { onEnd(); }

    CollectType type;
    // The first below it unless given.
    Ref<AnimConfig> animConfig;
    Ref<SoundyPlayer> startSfx;
    Ref<SoundyPlayer> collectSfx;

private:
    void PlayIfAllowed();
    void AnnounceStart();
    void Launch(const CollectRequest& request);
};

} // namespace zelto
