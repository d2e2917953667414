// The developer's keys and panel calls that both matching modes share: T speeds time up eightfold and back, C opens
// and closes the panel, V switches VIP, W wins, L times the level out and E skips the first levels' tutorial; a mode
// adds its own keys. None of it exists unless the app's cheat switch is on.
#pragma once

#include "engine/scene/Component.h"

namespace tilematch {

namespace shell {
class MatchSaveRecord;
}

class ModeCheat : public Component {
public:
    void Describe(Fields& f) override;

    void CheatTimeScale();
    void CheatButton();
    void CheatWin() { Win(); }
    void CheatTimeUp() { TimeUp(); }
    // Below the level that ends the first levels' tutorial: the mode's level becomes it and the level is won.
    void CheatEndFisrtLevelStartTutorial();
    void CheatFullLifeClick();
    void CheatChangeVip();
    // Every day of this month's calendar solved.
    void CheatDailyPuzzle();
    // Shows or hides a field of the panel.
    void ShowCheatInput(const Ref<Node>& node);

    Ref<Node> container;

protected:
    void OnStart() override;
    void OnUpdate() override;

    // Once the switch is known to be on.
    virtual void Started() {}
    // The mode's own keys, each frame.
    virtual void Keys() {}
    virtual void Win() = 0;
    virtual void TimeUp() = 0;
    // No level is in play: none was entered, or the one entered has been won, lost or given up. A stopped clock goes on
    // then, since what follows a level (its popups and the ladder) waits in game time.
    virtual bool LevelEnded() const = 0;
    virtual int TutorialEndLevel() const = 0;
    // Puts the mode's level at `level` before the win.
    virtual void SkipTo(int level) = 0;
    // The mode's save record; null before it is loaded.
    virtual shell::MatchSaveRecord* Save() const = 0;

private:
    bool cheatInitialized = false;
};

// A mode's panel, reachable as `Self::Ins()` while it exists.
template <class Self>
class ModeCheatOf : public ModeCheat {
public:
    static Ref<Self> Ins() { return instance; }

protected:
    void OnCreate() override { instance = Get<Self>(); }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static inline Ref<Self> instance;
};

} // namespace tilematch
