// Runs one booster at a time for the water-sort level: whether each may start, and its start, end and refresh
// events. The board work is the session manager's.
#pragma once

#include "app/shell/items/Booster.h"
#include "engine/core/Event.h"
#include "framework/core/singletons/SingletonMono.h"

namespace CoreKavo {

class BoosterManager : public zelto::SingletonMono<BoosterManager> {
public:
    // The last step of starting a level.
    Event<> onGameStart;
    // The bool is always true.
    Event<BoosterType, bool> onBoosterStart;
    // The bool tells whether the booster was spent.
    Event<BoosterType, bool> onBoosterEnd;
    // The availability of that booster may have changed.
    Event<BoosterType> onBoosterRefresh;

    // False while a pour is in flight or the level is won, else whether any booster runs.
    bool IsBoosterDoingAny() const;
    bool CheckUndoAvailable() const;
    bool CheckShuffleAvailable() const;
    bool CheckTubeAvailable() const;
    bool IsBoosterAvailable(BoosterType type) const;

    void DoUndo();
    // Arms the pick; the manager ends it with DoShuffleEnd.
    void DoShuffle();
    void DoTube();
    void DoShuffleEnd(bool success);

    bool IsDoingUndo() const { return isDoingUndo; }
    bool IsDoingShuffle() const { return isDoingShuffle; }
    bool IsDoingTube() const { return isDoingTube; }
    void SetDoingUndo(bool doing) { isDoingUndo = doing; }
    void SetDoingShuffle(bool doing) { isDoingShuffle = doing; }
    void SetDoingTube(bool doing) { isDoingTube = doing; }

private:
    bool isDoingUndo = false;
    bool isDoingShuffle = false;
    bool isDoingTube = false;
};

} // namespace CoreKavo
