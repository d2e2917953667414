// The views of the five boosters: what each shows when its booster is clicked or applies, and the timer hold and
// button lock that each takes while it plays. Every hold and lock is let go exactly once, whichever way the effect
// ends: by its own end, by the stage ending under it, or with nothing to hit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

class Booster;
class BoosterBtn;

class BoosterUI {
public:
    BoosterUI(Booster& booster, std::string sfx);
    virtual ~BoosterUI() = default;

    bool IsHolding() const { return holdingTimer || locking; }

protected:
    virtual void EndGame() { Release(); }
    virtual void OnApplyEffectCore() = 0;
    virtual void OnClick() {}
    void OnApplyEffect();

    // The level timer held and every booster button locked, until Release.
    void Hold(bool timer, bool lock);
    void Release();
    // Runs `after` that many seconds on, unless the hold it belongs to was released first.
    void AfterSeconds(float seconds, std::function<void()> after);
    void AfterFrames(int frames, std::function<void()> after);
    BoosterBtn* Button() const;
    int Generation() const { return generation; }
    static void WarnAllWhenShort(bool exceptHighlighted);

    Booster& booster;
    std::string sfx;

private:
    bool holdingTimer = false;
    bool locking = false;
    // Raised at each release, so that a timer left over from an earlier hold does nothing.
    int generation = 0;
};

class UndoBoosterUI : public BoosterUI {
public:
    using BoosterUI::BoosterUI;

private:
    void OnApplyEffectCore() override;
    void EndGame() override;
};

class UnscrewBoosterUI : public BoosterUI {
public:
    using BoosterUI::BoosterUI;

private:
    void OnApplyEffectCore() override;
    void OnClick() override;
    void EndGame() override;
};

class FreezeBoosterUI : public BoosterUI {
public:
    FreezeBoosterUI(Booster& booster, std::string sfx);

private:
    void OnApplyEffectCore() override;
    void EndGame() override;
};

class HammerBoosterUI : public BoosterUI {
public:
    using BoosterUI::BoosterUI;

private:
    void OnApplyEffectCore() override;
    void OnClick() override;
};

class LightningBoosterUI : public BoosterUI {
public:
    LightningBoosterUI(Booster& booster, std::string sfx);

private:
    void OnApplyEffectCore() override;
    void OnActivate(const std::vector<Vec2>& positions);
};

} // namespace HZ
