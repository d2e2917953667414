// The mode's flags: how the gameplay screen was reached, and the developer switches.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/observers/IObserver.h"

namespace tevrinquass {

class TQManager : public Component, public zelto::IObservable {
public:
    // Empty while the mode's scene is not loaded.
    static Ref<TQManager> Ins() { return instance; }

    static inline bool MilestoneViewFromMainMenu = false;
    static inline bool MilestoneViewByClickButton = false;
    // The profile's cheat switch: the gameplay screen's cheat panel.
    static inline bool EnableCheat = false;
    static inline bool UseLevelTest = false;

    // A level entered from the menu or the ladder popup: its intro skips the money panel.
    bool InMenuToGameplay = false;
    // A resumed run: the ladder display is put in place at once.
    bool ContinueProgress = false;

private:
    void OnCreate() override;

    static inline Ref<TQManager> instance;
};

} // namespace tevrinquass
