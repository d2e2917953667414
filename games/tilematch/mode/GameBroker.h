// The triple mode's hub: views, buttons, popups and effects reach the game manager, and each other, through named
// scopes; it also lets one level entry through at a time, and pauses, resumes and clears play.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/ObserverProvider.h"
#include "games/tilematch/rules/LevelRun.h"

namespace zelto {
class UITab;
}

namespace Match3 {

class GameManager;
class InGameView;

class GameBroker : public Component, public zelto::IObservable {
public:
    void Describe(Fields& f) override;

    // The live broker; a newer one takes over and the older is destroyed. Empty outside the mode's scene.
    static Ref<GameBroker> Ins() { return instance; }
    // A level entry waits for its loading screen, or for its start. Outlives the scene.
    static inline LevelEntryGate isPendingEnterLevel;

    Ref<GameManager> GetGameManager();
    Ref<InGameView> GetInGameView();

    // A member function taking the game manager or nothing, or a lambda; told at once when asked and there is a
    // game manager.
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
    static void Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes);
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    static void Unsubscribe(const zelto::IObserver* observer);
    static void Notify(const zelto::Scopes& scopes);
    static void Notify(const std::string& scope) { Notify(zelto::Scopes{scope}); }

    // Dropped while another entry is pending. Without `skipLoading` the mode's loading overlay shows first.
    static void EnterLevel(bool isRestart, bool skipLoading);
    static void PauseGame();
    static void ResumeGame();
    static void ClearPlaySpace();
    // After a shuffle: every pile object turns flat in a wave from left to right, then `onComplete`.
    static void ResetItemsRotate(Callback<> onComplete);
    // The home screen's page tabs, when the shell has them.
    static void FocusPage(const std::string& name);
    static void SetPageDragEnable(bool enable);

    Ref<zelto::UITab> pages;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<GameBroker> instance;
    zelto::ObserverProvider<GameManager> provider;
    Ref<GameManager> gameManager;
    Ref<InGameView> inGameView;
};

} // namespace Match3
