// The rules about the whole board: pours and their ends, the blockers that open, hints, the win and lost tests, and
// the three boosters' rules. The manager runs them at the times that taps and animations give; the level search and
// the tests run them at once.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/rules/TubeModel.h"

namespace CoreKavo {

// One pour, kept for undo.
struct WaterSortLog {
    int tubeFrom = 0;
    int tubeTo = 0;
    int colorId = 0;
    int height = 0;
    bool operator==(const WaterSortLog&) const = default;
};

// Tube ids in board order.
struct TubeHints {
    std::vector<int> correct;
    std::vector<int> wrong;
};

// What ended the lost test's visit.
enum class FailCheck { Uncovering, Move, Lost };

// What the last incoming pour into a tube brought about.
struct ReceiveEnd {
    bool completed = false;
    // The first completion of the tube this level: one combo hit.
    bool firstCompletion = false;
    int colorId = -1;
    // Covers of the colour that started lifting.
    std::vector<int> uncovering;
    // Tubes whose chains the tube's key opened.
    std::vector<int> chainsOpened;
};

class WaterSortBoard {
public:
    // Tubes with ids 0, 1, ... in the level's order.
    void Build(const LevelDetailConfig& level, int capacity = kMaxCapacity);
    // No tubes, no log, no pours.
    void Clear();

    std::vector<TubeModel>& Tubes() { return tubes; }
    const std::vector<TubeModel>& Tubes() const { return tubes; }
    // Null when no tube has the id.
    TubeModel* Find(int tubeId);
    const TubeModel* Find(int tubeId) const;

    TubeHints GetHint(int selectIndex) const;
    // Every tube empty or complete; a board without tubes is not won.
    bool CheckIsLevelCompleted() const;
    // The visit of the lost test: a tube being uncovered or a move ends it. Complete tubes are no sources.
    FailCheck CheckFail() const;
    // The fore-check: true when an empty tube or a source with a correct target is found.
    bool PreCheckFail() const;

    // What a tap on `to` with `from` selected pours: 0 for no pour.
    int PourAmount(int from, int to) const;
    // Moves the layers at once and logs the pour; the source pours out, the target receives. The amount, 0 for none.
    int Pour(int from, int to);
    // The source has moved back: it is idle, its top is revealed and its key may go. The chains opened.
    std::vector<int> EndPourOut(int from);
    // One pour into the tube ended; on the last, a complete tube opens, lifts its colour's covers and drops its key.
    ReceiveEnd EndReceive(int to);
    // Covered tubes of the colour start lifting; their ids.
    std::vector<int> OnCompleteColorId(int colorId);
    void EndUncover(int tubeId);
    void EndOpenChain(int tubeId);
    int PoursInFlight() const { return poursInFlight; }

    // Takes the last pour back. Refused when won, with no log, while pouring, when a tube is gone, or when the
    // target's top no longer holds the poured layers (after a shuffle); a refused entry stays.
    bool BoosterUndo();
    // The shuffle of a picked tube. False when the pick doesn't qualify: the shuffle is cancelled.
    bool UserChooseShuffleTube(int tubeId, RandomStream& random);
    // While the board holds fewer than `totalTubes`; without `isFull`, also when the extra tube is not a full one.
    bool CanBoosterTube(bool isFull, int totalTubes, int heightBoosterTube) const;
    // An empty tube of that capacity with the next id; its id.
    int AddFullTubeEmpty(int capacity);
    const std::vector<int>& BoosterTubes() const { return boosterTubes; }

    std::vector<WaterSortLog> logs;
    bool isCompleteLevel = false;

private:
    bool IsMovableSourceWithTarget(const TubeModel& tube) const;
    std::vector<int> OpenChains(const std::vector<int>& lockTubes);

    std::vector<TubeModel> tubes;
    std::vector<int> boosterTubes;
    int poursInFlight = 0;
};

} // namespace CoreKavo
