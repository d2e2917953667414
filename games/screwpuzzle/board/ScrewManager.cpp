/*
 * Keeps three records in step: the hole a screw belongs to, the screw a hole holds, and the plate
 * holes each screw pins. SeatScrew rewrites them together for the stage load, a move and the undo,
 * and DestroyScrew clears them. A lift changes none of them, so a lifted screw still owns its hole
 * and pins until it is moved or removed. Link must run before Init, because holes and plates are
 * reached through it. Screws are known by their list index, and a removed one stays in the list so
 * that the undo can bring it back.
 */
#include "games/screwpuzzle/board/ScrewManager.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "games/screwpuzzle/board/BlockManager.h"
#include "games/screwpuzzle/board/HoleManager.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(ScrewManager);

void ScrewManager::Init(const ChildLevelConfig& stage) {
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        // Holes without a screw are skipped, so the two indexes drift apart: with screws in holes
        // 0 and 2 only, hole 2 holds screw 1.
        if (!stage.holes[i].haveScrew) continue;
        const Ref<Node> node = Node::Create("Screw (" + std::to_string(i) + ")", GetNode());
        node->SetLayer(StageBoard::ScrewLayer);
        const Ref<Screw> screw = node->Add<Screw>();
        screw->hitbox = node->Add<CircleCollider2D>();
        screw->hitbox->SetRadius(StageBoard::ScrewRadius);
        screws.push_back(screw);
        // The screw must already be in the list, since SeatScrew looks it up by index.
        SeatScrew(static_cast<int>(screws.size()) - 1, static_cast<int>(i));
        screw->canInteract = true;
    }
}

// Entering the unscrew mode is a change too, so no screw is up while one is picked for removal.
void ScrewManager::OnEnable() {
    const Ref<HZManager> shell = HZManager::Ins();
    // The subscription is keyed by this object, which is how OnDisable takes it off again. Without
    // a shell or an input manager nothing is subscribed.
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>())
        input->OnInputModeChanged.Add(this, [this](InputMode) { ReassembleScrew(); });
}

void ScrewManager::OnDisable() {
    const Ref<HZManager> shell = HZManager::Ins();
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>())
        input->OnInputModeChanged.Remove(this);
}

int ScrewManager::GetScrewById(int instanceId) const {
    const auto found =
        std::ranges::find_if(screws, [&](const Ref<Screw>& s) { return s->GetNode().InstanceId() == instanceId; });
    return found == screws.end() ? -1 : static_cast<int>(found - screws.begin());
}

int ScrewManager::HoleOfScrewNode(const Node& node) const {
    for (const Ref<Screw>& screw : screws) {
        if (&screw->GetNode() == &node) return screw->holeAssembled;
    }
    return -1;
}

void ScrewManager::OnStageStarted() {
    for (const Ref<Screw>& screw : screws) screw->OnStageStartedAction();
}

void ScrewManager::OnComplete() {
    // Tied to the manager: a stage torn down before then hears nothing.
    Tween::Delay(this, 1, [this] {
        for (const Ref<Screw>& screw : screws) {
            if (screw && screw->GetNode().IsActive()) screw->OnCompleteAction();
        }
    }).Scaled();
}

// Must run before the seat changes, because it reads the hole the screw is leaving. It passes node
// ids, not list indexes, and does nothing when no callback is set.
void ScrewManager::Offer(const Screw& moving, bool removal) {
    const std::function<void(int, int)>& add = removal ? AddUnscrewSnapshot : AddNormalSnapshot;
    if (add) add(moving.GetNode().InstanceId(), holes->GetHole(moving.holeAssembled)->GetNode().InstanceId());
}

ScrewManager::Tap ScrewManager::TapHole(int index) {
    if (index < 0 || index >= holes->HoleCount() || holes->GetHole(index)->IsLockedByAds()) return Tap::Nothing;
    const int screw = holes->GetHole(index)->screwAssembled;
    // A lifted screw is still recorded in its hole, so a tap there finds the same index.
    if (screw >= 0 && screw == lifted) {
        PutDown();
        return Tap::PutDown;
    }
    if (screw >= 0) {
        // A screw still going in takes no tap.
        Screw& lifting = *screws[static_cast<size_t>(screw)];
        if (!lifting.canInteract) return Tap::Nothing;
        // With screw 2 up and screw 5 tapped, PutDown drops 2 and resets the lifted index to -1,
        // so the index is set to 5 only afterwards. Such a swap raises no loosened notice, but it
        // counts as an action like any lift.
        lifting.isAssembling = false;
        if (lifted >= 0)
            PutDown();
        else {
            ++loosenedNotices;
            OnScrewLoosenedAction();
        }
        lifted = screw;
        ++nActions;
        lifting.OnLoosenAction();
        return Tap::Lifted;
    }
    if (lifted < 0) return Tap::Nothing;
    if (holes->GetHole(index)->IsCoveredByBlocks()) {
        // The screw never left its old hole's record, so it only drops back: no pins change,
        // nothing is counted and the undo gets no entry. The lifted index is cleared before the
        // events, so their listeners already see no screw up.
        Screw& refused = *screws[static_cast<size_t>(lifted)];
        lifted = -1;
        refused.BeginGoingIn();
        refused.isAssembling = true;
        refused.OnReassembleByIncorrectAssembleAction();
        OnAssembledIncorrectAction();
        return Tap::Refused;
    }
    AssembleScrew(index);
    return Tap::Moved;
}

bool ScrewManager::AssembleScrew(int hole) {
    if (lifted < 0) return false;
    ++nActions;
    // Offered while the screw still names its old hole and the plates are still pinned, which is
    // the state the undo has to restore.
    Offer(*screws[static_cast<size_t>(lifted)]);
    const int screw = std::exchange(lifted, -1);
    SeatScrew(screw, hole, true);
    return true;
}

// Neither counted as an action nor offered to the undo, unlike a move by tap. Every test comes
// before the first change, so a refusal leaves the board as it was.
bool ScrewManager::Move(int from, int to) {
    const int count = holes->HoleCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return false;
    const Hole& target = *holes->GetHole(to);
    const int screw = holes->GetHole(from)->screwAssembled;
    if (screw < 0 || target.IsLockedByAds() || target.HaveScrew() || target.IsCoveredByBlocks()) return false;
    // The screw being moved may be the one that is up; it must not stay marked as lifted once
    // seated.
    if (lifted == screw) lifted = -1;
    SeatScrew(screw, to, true);
    return true;
}

void ScrewManager::PutDown() {
    // Callers need not check first: a change of input mode with no screw up ends here.
    if (lifted < 0) return;
    Screw& screw = *screws[static_cast<size_t>(lifted)];
    lifted = -1;
    screw.BeginGoingIn();
    screw.isAssembling = true;
    screw.OnAssembleAction();
}

bool ScrewManager::DestroyScrew(int hole) {
    if (hole < 0 || hole >= holes->HoleCount()) return false;
    const int index = holes->GetHole(hole)->screwAssembled;
    if (index < 0) return false;
    if (lifted == index) lifted = -1;
    Screw& screw = *screws[static_cast<size_t>(index)];
    // Comes first, as the lines below wipe the hole and the pins that the entry depends on.
    Offer(screw, true);
    holes->GetHole(hole)->screwAssembled = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.blockHolesAssembled, {});
    for (const auto& [plate, blockHole] : released) blocks->UnpinPlate(plate, blockHole);
    screw.holeAssembled = -1;
    // The view fades the screw out first; without one it goes at once.
    const Ref<Screw> gone = screws[static_cast<size_t>(index)];
    const auto hide = [gone] {
        // The view may call this after its fade, by which time an undo can have seated the screw
        // again. The hole test keeps such a screw visible.
        if (gone && gone->holeAssembled < 0) gone->GetNode().SetActive(false);
    };
    if (screw.hasView)
        screw.OnDestroyedByBooster(Callback<>(gone.Get(), hide));
    else
        hide();
    OnScrewDestroyedEvent();
    return true;
}

void ScrewManager::SetUndo(int screwId, int hole) {
    const int index = GetScrewById(screwId);
    if (index < 0 || hole < 0 || hole >= holes->HoleCount()) return;
    Screw& screw = *screws[static_cast<size_t>(index)];
    // A screw that is up when its move is taken back goes down first, or it would stay lifted in its old hole.
    if (lifted == index) PutDown();
    const int taken = holes->GetHole(hole)->screwAssembled;
    // The hole now belongs to another screw, and seating this one would overwrite that record.
    if (taken >= 0 && taken != index) return;
    // Read before SeatScrew gives the screw a hole again. A screw whose removal is still fading is
    // active but has no hole, so both tests are needed.
    const bool destroyed = !screw.GetNode().IsActive() || screw.holeAssembled < 0;
    const Vec2 was = Vec2(screw.GetNode().Position());
    screw.GetNode().SetActive(true);
    SeatScrew(index, hole);
    // A screw back from removal can be tapped at once. One put down above stays locked, if it has
    // a view, until that view reports the end of the drop.
    if (destroyed) screw.canInteract = true;
    screw.OnSetUndoEvent(was, destroyed);
}

// The screw leaves its hole, letting go of what it pinned in pin order, then pins every plate hole over its new one.
void ScrewManager::SeatScrew(int index, int hole, bool flight) {
    Screw& screw = *screws[static_cast<size_t>(index)];
    if (flight) screw.BeginGoingIn();
    // The old hole is cleared before the new one is written. When both are the same hole, the
    // other order would leave it marked empty.
    if (screw.holeAssembled >= 0) holes->GetHole(screw.holeAssembled)->screwAssembled = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.blockHolesAssembled, {});
    for (const auto& [plate, blockHole] : released) blocks->UnpinPlate(plate, blockHole);
    screw.isAssembling = true;
    screw.holeAssembled = hole;
    holes->GetHole(hole)->screwAssembled = index;
    const Vec2 was = Vec2(screw.GetNode().Position());
    const Vec2 at = holes->HolePosition(hole);
    screw.GetNode().SetPosition(Vec3(at, 0));
    // The undo moves plates just before this, so the physics must take the new transforms or the
    // search would look at old places.
    Physics2D::SyncTransforms();
    for (const Ref<Collider2D>& found :
         Physics2D::OverlapCircleAll(at, StageBoard::ScrewCheckRadius, LayerMask::Only(StageBoard::BlockHoleLayer))) {
        for (int p = 0; p < blocks->PlateCount(); ++p) {
            const std::vector<Ref<BlockHole>>& blockHoles = blocks->GetBlock(p)->holes;
            for (size_t b = 0; b < blockHoles.size(); ++b) {
                // The search returns bare colliders, so each is traced back to its plate by
                // identity. Finding the rims of plate 0's hole 1 and plate 3's hole 0 records (0,
                // 1) and (3, 0), and both plates are pinned by this one screw.
                if (blockHoles[b]->rim.Get() != found.Get()) continue;
                blockHoles[b]->screw = index;
                screw.blockHolesAssembled.emplace_back(p, static_cast<int>(b));
                blocks->PinPlate(p, static_cast<int>(b));
            }
        }
    }
    Physics2D::SyncTransforms();
    // Raised last, so listeners find the screw in its new hole with its pins set and get the old
    // position to fly from.
    if (flight) screw.OnTranslateAction(was);
}

} // namespace HZ
