/*
 * Keeps the tubes, the undo log and the count of running pours, and changes them by the rules of
 * play. Pour moves the layers at once and only marks both tubes as busy; EndPourOut for the source
 * and EndReceive for the target must follow, and they settle states, keys, chains and covers.
 * Covers and chains in turn wait for EndUncover and EndOpenChain. A tube's layers run from bottom
 * to top, with the top at the back of `colors`.
 */
#include "games/watersort/rules/Board.h"

#include <algorithm>

#include "games/watersort/rules/GameExtensions.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

void WaterSortBoard::Build(const LevelDetailConfig& level, int capacity) {
    Clear();
    for (const TubeData& data : level.tubes) {
        TubeModel& tube = tubes.emplace_back();
        // The tube is already in the list, so size - 1 is its own index: the first gets id 0.
        tube.Setup(static_cast<int>(tubes.size()) - 1, std::make_shared<const TubeData>(data), capacity);
    }
}

void WaterSortBoard::Clear() {
    tubes.clear();
    boosterTubes.clear();
    logs.clear();
    poursInFlight = 0;
    isCompleteLevel = false;
}

// The pointer goes into the vector, so it is good only until tubes are added or cleared.
TubeModel* WaterSortBoard::Find(int tubeId) {
    const auto found = std::ranges::find(tubes, tubeId, &TubeModel::id);
    return found == tubes.end() ? nullptr : &*found;
}

const TubeModel* WaterSortBoard::Find(int tubeId) const {
    return const_cast<WaterSortBoard*>(this)->Find(tubeId);
}

// Sorts the other tubes into good and bad targets; complete, covered and chained ones land in
// neither list. An unknown id gives two empty lists.
TubeHints WaterSortBoard::GetHint(int selectIndex) const {
    TubeHints hints;
    const TubeModel* source = Find(selectIndex);
    if (!source) return hints;
    const int color = source->GetTopColorId();
    const int run = source->CountTopSameColor();
    for (const TubeModel& tube : tubes) {
        if (tube.id == selectIndex || tube.IsTubeCompleted() || tube.isCovered || tube.isChainLocked) continue;
        // Stricter than PourAmount: the whole run must fit. A run of 2 onto its own colour with 1
        // space is a wrong target here, though a pour would still move 1 layer.
        const bool correct =
            !tube.IsFull() && (tube.IsEmpty() || (tube.GetTopColorId() == color && tube.Space() >= run));
        (correct ? hints.correct : hints.wrong).push_back(tube.id);
    }
    return hints;
}

bool WaterSortBoard::CheckIsLevelCompleted() const {
    // all_of is true for an empty range, so a cleared board would otherwise count as won.
    if (tubes.empty()) return false;
    return std::ranges::all_of(tubes, [](const TubeModel& tube) { return tube.IsEmpty() || tube.IsTubeCompleted(); });
}

bool WaterSortBoard::IsMovableSourceWithTarget(const TubeModel& tube) const {
    if (tube.IsEmpty() || tube.IsTubeCompleted() || tube.isCovered || tube.isPlaceLocked || tube.isChainLocked) {
        return false;
    }
    return !GetHint(tube.id).correct.empty();
}

// The first tube that decides ends the visit, so board order matters: a move in tube 0 gives Move
// even while tube 1 is uncovering. Lost needs a full pass with neither, and a lifting cover holds
// it off because the tube may soon offer a move.
FailCheck WaterSortBoard::CheckFail() const {
    for (const TubeModel& tube : tubes) {
        if (tube.isDoingUncover) return FailCheck::Uncovering;
        if (tube.IsEmpty() || IsMovableSourceWithTarget(tube)) return FailCheck::Move;
    }
    return FailCheck::Lost;
}

// Takes no notice of lifting covers, so it can be false where CheckFail answers Uncovering.
bool WaterSortBoard::PreCheckFail() const {
    return std::ranges::any_of(
        tubes, [&](const TubeModel& tube) { return tube.IsEmpty() || IsMovableSourceWithTarget(tube); });
}

int WaterSortBoard::PourAmount(int from, int to) const {
    const TubeModel* source = Find(from);
    const TubeModel* target = Find(to);
    if (!source || !target || from == to || source->IsEmpty() || source->IsTubeCompleted()) return 0;
    if (!source->CanBeSelectedAsSource() || !target->CanBeSelectedAsTarget() || target->IsFull()) return 0;
    if (!target->IsEmpty() && target->GetTopColorId() != source->GetTopColorId()) return 0;
    const int run = source->CountTopSameColor();
    if (run < 1) return 0;
    // A run may be split: 3 layers over 2 spaces pour 2 and leave 1 behind.
    return std::min(target->Space(), run);
}

int WaterSortBoard::Pour(int from, int to) {
    const int amount = PourAmount(from, to);
    if (amount == 0) return 0;
    TubeModel& source = *Find(from);
    TubeModel& target = *Find(to);
    // Read before the layers move, because popping can bring another colour to the top.
    const int color = source.GetTopColorId();
    logs.push_back({from, to, color, amount});
    for (int k = 0; k < amount; ++k) {
        source.PopColor();
        target.PushColor(color);
    }
    source.state = TubeState::PouringOut;
    target.state = TubeState::Receiving;
    // Two counts for two ends: `incoming` holds back the target's completion until its last pour
    // lands, `poursInFlight` holds back undo across the whole board.
    ++target.incoming;
    ++poursInFlight;
    return amount;
}

std::vector<int> WaterSortBoard::OpenChains(const std::vector<int>& lockTubes) {
    std::vector<int> opened;
    for (const int lockId : lockTubes) {
        TubeModel* chained = Find(lockId);
        if (!chained) continue;
        // The lock goes at once, so hints count the tube from now on, but the state stays
        // OpenChain until EndOpenChain.
        chained->state = TubeState::OpenChain;
        chained->isChainLocked = false;
        opened.push_back(lockId);
    }
    return opened;
}

std::vector<int> WaterSortBoard::EndPourOut(int from) {
    TubeModel* source = Find(from);
    if (!source) return {};
    // Only its own state is taken back: the tube may have become a target or had its chain opened
    // since the pour began.
    if (source->state == TubeState::PouringOut) source->state = TubeState::Idle;
    poursInFlight = std::max(poursInFlight - 1, 0);
    source->CheckUnlockColorTop();
    return OpenChains(source->CheckKey());
}

ReceiveEnd WaterSortBoard::EndReceive(int to) {
    ReceiveEnd end;
    TubeModel* target = Find(to);
    if (!target) return end;
    target->incoming = std::max(target->incoming - 1, 0);
    // With two pours under way the first end drops the count from 2 to 1 and reports nothing; the
    // second reaches 0 and settles the tube.
    if (target->incoming > 0) return end;
    if (target->state == TubeState::Receiving) target->state = TubeState::Idle;
    if (!target->IsTubeCompleted()) return end;
    end.completed = true;
    // Must be read before the next line sets the flag, or no completion would ever count as the
    // first.
    end.firstCompletion = !target->wasCompleted;
    target->wasCompleted = true;
    end.colorId = target->GetTopColorId();
    target->ApplyCompletion();
    end.uncovering = OnCompleteColorId(end.colorId);
    end.chainsOpened = OpenChains(target->CheckKeyWhenComplete());
    return end;
}

std::vector<int> WaterSortBoard::OnCompleteColorId(int colorId) {
    std::vector<int> lifting;
    for (TubeModel& tube : tubes) {
        // A tube stays covered while it lifts, so without the second test another completion of
        // the same colour would report it again.
        if (!tube.isCovered || tube.isDoingUncover || tube.RequireColorId() != colorId) continue;
        tube.isDoingUncover = true;
        lifting.push_back(tube.id);
    }
    return lifting;
}

void WaterSortBoard::EndUncover(int tubeId) {
    if (TubeModel* tube = Find(tubeId)) {
        tube->isCovered = false;
        tube->isDoingUncover = false;
    }
}

void WaterSortBoard::EndOpenChain(int tubeId) {
    TubeModel* tube = Find(tubeId);
    if (tube && tube->state == TubeState::OpenChain) tube->state = TubeState::Idle;
}

bool WaterSortBoard::BoosterUndo() {
    if (isCompleteLevel || logs.empty() || poursInFlight > 0) return false;
    const WaterSortLog entry = logs.back();
    TubeModel* from = Find(entry.tubeFrom);
    TubeModel* to = Find(entry.tubeTo);
    if (!from || !to) return false;
    // A shuffle of the target since the pour leaves other layers on its top: taking them would change colours.
    if (to->CurrentCapacity() < entry.height || from->Space() < entry.height) return false;
    // Looks at the top `height` layers before any is moved, so a refusal leaves both tubes and the
    // log as they were. It relies on the capacity test above to keep the index inside the list.
    for (int k = 1; k <= entry.height; ++k) {
        if (to->colors[to->colors.size() - static_cast<size_t>(k)] != entry.colorId) return false;
    }
    for (int k = 0; k < entry.height; ++k) {
        to->PopColor();
        from->PushColor(entry.colorId);
    }
    logs.pop_back();
    return true;
}

bool WaterSortBoard::UserChooseShuffleTube(int tubeId, RandomStream& random) {
    TubeModel* picked = Find(tubeId);
    if (!picked || picked->IsTubeCompleted() || picked->DistinctColor() <= 1 || picked->CurrentCapacity() <= 1 ||
        picked->isCovered || picked->isPlaceLocked || picked->isChainLocked || picked->state != TubeState::Idle) {
        return false;
    }
    std::vector<int> colors = picked->colors;
    const bool anyEmpty = std::ranges::any_of(tubes, &TubeModel::IsEmpty);
    // With no empty tube on the board, the shuffle tries to leave a top colour that another tube's
    // top already shows. Otherwise a plain shuffle will do.
    if (!anyEmpty) {
        std::vector<const TubeModel*> candidates;
        for (const TubeModel& tube : tubes) {
            if (tube.id != tubeId && !tube.IsEmpty() && tube.Space() >= 1) candidates.push_back(&tube);
        }
        // Tubes with the fewest colours come first, then those with the most space; ties keep
        // board order.
        std::ranges::stable_sort(candidates, [](const TubeModel* a, const TubeModel* b) {
            if (a->DistinctColor() != b->DistinctColor()) return a->DistinctColor() < b->DistinctColor();
            return a->Space() > b->Space();
        });
        for (const TubeModel* candidate : candidates) {
            // The search runs from the bottom. With {1, 2, 3, 2} and a candidate topped by 2, the
            // 2 at index 1 is taken out, {1, 3, 2} is shuffled until it no longer ends in 2, and
            // the kept 2 goes on top, for example {2, 3, 1, 2}.
            const auto lowest = std::ranges::find(colors, candidate->GetTopColorId());
            if (lowest == colors.end()) continue;
            const int kept = *lowest;
            // `colors` is changed only once a match is certain to be used, so each later candidate
            // is tried against the full list.
            colors.erase(lowest);
            ShuffleAlwaysDifferent(colors, random);
            colors.push_back(kept);
            GameLog::Info(std::to_string(colors.size()), LogTag::Gameplay);
            picked->ShuffleColors(std::move(colors));
            return true;
        }
    }
    // Reached with an empty tube on the board, or when no candidate's top colour is in the picked
    // tube.
    ShuffleAlwaysDifferent(colors, random);
    picked->ShuffleColors(std::move(colors));
    return true;
}

bool WaterSortBoard::CanBoosterTube(bool isFull, int totalTubes, int heightBoosterTube) const {
    if (static_cast<int>(tubes.size()) < totalTubes) return true;
    return !isFull && heightBoosterTube != kMaxCapacity;
}

int WaterSortBoard::AddFullTubeEmpty(int capacity) {
    // Taken before the new tube is added, as back() would then be that tube. Counting on from the
    // last id keeps ids rising in board order.
    const int tubeId = tubes.empty() ? 0 : tubes.back().id + 1;
    TubeModel& tube = tubes.emplace_back();
    tube.Setup(tubeId, std::make_shared<const TubeData>(), capacity);
    boosterTubes.push_back(tubeId);
    return tubeId;
}

} // namespace CoreKavo
