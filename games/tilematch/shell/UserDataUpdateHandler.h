// Turns what a level left pending in the player's stats (coins, boosters) into currencies, with or without their
// flights to the bar. Each credit and the zeroed stat are written together, so a kill never pays twice.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

class UserDataUpdater : public Component {
public:
    void UpdateUserData(bool showAnim, float delayStart);
    // Armed once: the loading popup runs it as it hides. A second call replaces it.
    void SetAnimAction(float delay);
    // Runs and clears the armed update.
    void RunArmed();
    bool Armed() const { return static_cast<bool>(onPlayAnim); }

    Event<> onAnimDone;

    void Describe(Fields& f) override;

protected:
    explicit UserDataUpdater(const ShellMode& mode) : mode(mode) {}
    void OnDisable() override;

private:
    Routine Update(bool showAnim, float delayStart);
    // Takes the stat, credits the currency, and saves both at once.
    bool Credit(int statId, int currencyId, int perUnit, const char* source);
    void Hold(bool showAnim);
    void Release(bool showAnim);

    const ShellMode& mode;
    float collectDelay = 0.5f;
    std::function<void()> onPlayAnim;
    int running = 0;
};

// The mode's updater, while its scene has one.
UserDataUpdater* UpdaterOf(const ShellMode& mode);

} // namespace tilematch::shell

namespace Match3 {
class UserDataUpdateHandler : public tilematch::shell::UserDataUpdater {
public:
    UserDataUpdateHandler() : UserDataUpdater(tilematch::kMatch3Shell) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
};
} // namespace Match3

namespace Ziriz2 {
class UserDataUpdateHandler : public tilematch::shell::UserDataUpdater {
public:
    UserDataUpdateHandler() : UserDataUpdater(tilematch::kZiriz2Shell) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
};
} // namespace Ziriz2
