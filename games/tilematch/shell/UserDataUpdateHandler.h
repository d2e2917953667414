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
    // Credits what is pending, one kind after the other, `Delay()` apart when animated, after `delayStart` seconds.
    void UpdateUserData(bool showAnim, float delayStart);
    // Armed once: the loading popup runs it as it hides. A second call replaces it.
    void SetAnimAction(float delay);
    // Runs and clears the armed update.
    void RunArmed();
    bool Armed() const { return static_cast<bool>(onPlayAnim); }
    // The pending stat's value, which becomes 0.
    int GetUserData(int statId);
    // A quiet update keeps the fed currencies' flights away meanwhile.
    void AddIgnoredAniamtion(bool showAnimation);
    void RemoveIgnoredAniamtion(bool showAnimation);

    Event<> onAnimDone;
    // Raised by a reward flight as its items land; the updater itself never raises it.
    Event<> onItemsCollectDone;
    // The pause between the steps of the running update.
    float delayDur = 0;

protected:
    explicit UserDataUpdater(const ShellMode& mode) : mode(mode) {}
    void OnDisable() override;
    // The mode configuration's `collectDelay`.
    virtual float Delay() const = 0;
    // The triple mode keeps touches off its screens while an animated update runs.
    virtual void SetMask(bool) {}

private:
    Routine Update(bool showAnim, float delayStart);
    // Takes the stat, credits the currency, and saves both at once.
    bool Credit(int statId, int currencyId, int perUnit, const char* source);
    void Hold(bool showAnim);
    void Release(bool showAnim);

    const ShellMode& mode;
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
    // Read again at every update.
    float Delay() const override;
    void SetMask(bool show) override;
};
} // namespace Match3

namespace Ziriz2 {
class UserDataUpdateHandler : public tilematch::shell::UserDataUpdater {
public:
    UserDataUpdateHandler() : UserDataUpdater(tilematch::kZiriz2Shell) {}

    // `collectDelay`, read once as it is made.
    float delay = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    float Delay() const override { return delay; }
};
} // namespace Ziriz2
