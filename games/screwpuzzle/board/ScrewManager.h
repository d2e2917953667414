// The stage's screws: one under every configured hole that has one, the single lifted screw, the tap rule's outcomes,
// the player's action count, and the unscrew booster's removal. A move releases the plates the screw held at its old
// hole and pins every plate hole over its new one; each move the player makes is offered to the undo first.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "games/screwpuzzle/board/Screw.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

class BlockManager;
class HoleManager;

class ScrewManager : public Component {
public:
    void Link(const Ref<HoleManager>& holeManager, const Ref<BlockManager>& blockManager) {
        holes = holeManager;
        blocks = blockManager;
    }
    // A screw for each configured hole with one, named "Screw (i)" after its hole, seated without a flight.
    void Init(const ChildLevelConfig& stage);

    int ScrewCount() const { return static_cast<int>(screws.size()); }
    const Ref<Screw>& GetScrew(int screw) const { return screws.at(static_cast<size_t>(screw)); }
    // The list index of the screw whose node has this id, -1 for none; removed screws are still found.
    int GetScrewById(int instanceId) const;
    // The hole of the screw whose node this is, -1 for none.
    int HoleOfScrewNode(const Node& node) const;
    // The lifted screw, -1 for none.
    int Lifted() const { return lifted; }
    int NActions() const { return nActions; }
    int LoosenedNotices() const { return loosenedNotices; }

    // What a tap on a hole did, by the tap rule.
    enum class Tap { Nothing, Lifted, PutDown, Refused, Moved };
    // A seated screw is lifted (one lifted before goes back down); the lifted one's own hole puts it down; a free
    // hole takes it, offered to the undo first; a covered one refuses it.
    Tap TapHole(int hole);
    // The lifted screw into this hole without the covered test (a hole an ad has just opened), offered to the undo
    // first. False with no screw lifted.
    bool AssembleScrew(int hole);
    // The screw of `from` into `to`: false, changing nothing, when `from` has no screw or `to` is taken or covered.
    bool Move(int from, int to);
    // Back down into its own hole.
    void PutDown();
    // A lifted screw goes back down; any change of the input mode asks for it.
    void ReassembleScrew() { PutDown(); }
    // The unscrew booster's removal: the screw in the hole leaves the board, letting go of what it pinned. False,
    // changing nothing, for an empty hole.
    bool DestroyScrew(int hole);
    // The undo: the screw of this id, in play or removed, seated in the hole again (put down first when lifted).
    void SetUndo(int screwId, int hole);

    // The unscrew mode was switched on or off: what the screws' rings hear.
    void ToggleScrewInteractMode() { OnToggleScrewInteractModeAction(); }

    // Before each move the player makes and each removal: the screw's id and the id of the hole it leaves.
    std::function<void(int, int)> AddNormalSnapshot;
    std::function<void(int, int)> AddUnscrewSnapshot;

    void OnStageStarted();
    // The screws fade 1 s of game time after the stage is cleared.
    void OnComplete();
    // A screw's view: a drop after a put-down or a move has ended.
    void OnScrewAssembledCompleted() { OnScrewAssembledAction(); }

    // A drop after a put-down or a move has ended; a lift made while no other screw was up; a refused move.
    Event<> OnScrewAssembledAction;
    Event<> OnScrewLoosenedAction;
    Event<> OnAssembledIncorrectAction;
    Event<> OnToggleScrewInteractModeAction;
    // A screw the unscrew booster removed.
    Event<> OnScrewDestroyedEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    // A move raises the screw's flight; the stage load and the undo do not.
    void SeatScrew(int screw, int hole, bool flight = false);
    void Offer(const Screw& moving, bool removal = false);

    Ref<HoleManager> holes;
    Ref<BlockManager> blocks;
    std::vector<Ref<Screw>> screws;
    int lifted = -1;
    int nActions = 0;
    int loosenedNotices = 0;
};

} // namespace HZ
