// The pair mode's hub: views, buttons and effects reach its game manager, and each other, through named scopes; it
// lets one level entry through at a time, and pauses, resumes and clears play. The static events carry positions and
// faces from play to the effect layers.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/ObserverProvider.h"
#include "games/tilematch/rules/LevelRun.h"

namespace Ziriz2 {

class GameManager;
class InGameView;
namespace Butterfly {
class ButterflyMatch;
}

struct GameEventController {
    // A pair met: its screen point and face.
    static inline Event<Vec3, Sprite> OnTileMatchingStart;
    // From the pair's screen point to the segment bar's node, then `done`.
    static inline Event<Vec3, Vec3, Sprite, std::function<void()>> OnTileMatchingMove;
    static inline Event<Vec3> OnTileMatchingEnd;
    // A match butterfly that has flown out of the scene.
    static inline Event<Ref<Butterfly::ButterflyMatch>> OnButterflyRelease;
    // A hint's tile: its screen point, the bolt's time and the wait before it goes.
    static inline Event<Vec3, float, float> OnHint;
};

class GameBroker : public Component, public zelto::IObservable {
public:
    void Describe(Fields& f) override;

    static Ref<GameBroker> Ins() { return instance; }
    // A level entry waits for its loading screen. Outlives the scene.
    static inline Match3::LevelEntryGate isPendingEnterLevel;

    Ref<GameManager> GetGameManager();
    Ref<InGameView> GetInGameView();

    // A member function taking the game manager or nothing; told at once when asked and there is a game manager.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notifyInstant = false) {
        if (!instance) return;
        instance->provider.Subcribe(scope, owner, handler);
        if (notifyInstant && instance->GetGameManager()) {
            if constexpr (std::is_invocable_v<Handler, Who*, GameManager&>) {
                (owner->*handler)(*instance->GetGameManager());
            } else {
                (owner->*handler)();
            }
        }
    }
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    static void Notify(const std::string& scope);

    // Dropped while another entry is pending. With `showLoading` the mode's loading screen shows first.
    static void EnterLevel(bool isRestart, bool showLoading);
    static void PauseGame();
    static void ResumeGame();
    static void ClearPlaySpace();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<GameBroker> instance;
    zelto::ObserverProvider<GameManager> provider;
    Ref<GameManager> gameManager;
    Ref<InGameView> inGameView;
};

} // namespace Ziriz2
