/*
 * Holds every strand in one list, and those waiting for a point in the frame in a queue for that
 * phase. ResumeDue polls one queue; a strand whose wait is over runs until it suspends again or
 * finishes. Stopping only marks a strand: its frame is destroyed once it is not executing, and
 * then it leaves the list. Nothing here takes a lock, so the calls must not overlap between
 * threads.
 */
#include "engine/core/async/Strand.h"

#include <array>
#include <utility>
#include <vector>

inline namespace engine {
namespace {

using Strands = std::vector<std::shared_ptr<Strand>>;

// Never destroyed: unwinding waiting coroutines while the process exits would run game code.
Strands& all = *new Strands;
// Indexed by ResumePhase, so a new phase needs a larger array.
std::array<Strands, 3>& waiting = *new std::array<Strands, 3>;

} // namespace

std::shared_ptr<Strand> Strand::Make(Owner owner, std::coroutine_handle<> root, std::function<bool()> mayRun) {
    auto strand = std::make_shared<Strand>();
    strand->owner = std::move(owner);
    strand->mayRun = std::move(mayRun);
    strand->root = strand->next = root;
    return all.emplace_back(std::move(strand));
}

void Strand::ResumeDue(ResumePhase phase) {
    Strands& queue = waiting[static_cast<size_t>(phase)];
    Strands stillWaiting;
    // The queue is emptied first, so a strand that waits again during this pass lands in the fresh
    // queue and is not polled twice.
    for (const auto& strand : std::exchange(queue, {})) {
        if (!strand->Poll()) stillWaiting.push_back(strand);
    }
    // Older waiters go in front of those that joined during the loop, which keeps the order in
    // which they began.
    queue.insert(queue.begin(), stillWaiting.begin(), stillWaiting.end());

    // By index: dropping a frame can start other strands.
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->IsRunning()) all[i]->DropFrame();
    }
    std::erase_if(all, [](const auto& strand) { return !strand->root; });
}

void Strand::StopRoutinesOf(const Owner& owner) {
    for (const auto& strand : all) {
        // Tasks are made without `mayRun`, so they are left running.
        if (strand->mayRun && strand->owner == owner) strand->Stop();
    }
}

void Strand::Resume() {
    const auto keepAlive = shared_from_this();
    if (IsRunning()) {
        executing = true;
        // ContinueAt asks for another round. Entering an awaited routine this way does not nest
        // one resume inside another.
        do {
            continues = false;
            next.resume();
        } while (continues);
        executing = false;
    }
    if (!IsRunning()) DropFrame();
}

void Strand::Stop() {
    stopped = true;
}

bool Strand::IsRunning() const {
    // `done` may only be asked of a suspended coroutine, hence the test of `executing` before it.
    return root && !stopped && owner.IsAlive() && (executing || !root.done()) && (!mayRun || mayRun());
}

void Strand::SuspendAt(std::coroutine_handle<> point) {
    next = point;
}

void Strand::SuspendUntil(std::coroutine_handle<> point, ResumePhase phase, std::function<bool()> isOver) {
    next = point;
    waitIsOver = std::move(isOver);
    waiting[static_cast<size_t>(phase)].push_back(shared_from_this());
}

void Strand::ContinueAt(std::coroutine_handle<> point) {
    next = point;
    continues = true;
}

void Strand::Report(const Owner& owner, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
    } catch (...) {
        LogException(owner, error);
    }
}

bool Strand::Poll() {
    if (!IsRunning()) return true;
    try {
        if (!waitIsOver()) return false;
    } catch (...) {
        Report(owner, std::current_exception());
        Stop();
    }
    // Cleared before Resume, because the coroutine may set its next condition in there.
    waitIsOver = nullptr;
    Resume();
    return true;
}

void Strand::DropFrame() {
    if (executing || !root) return;
    waitIsOver = nullptr;
    // `root` is emptied before the frame goes, so a destructor that leads back here finds nothing
    // to destroy twice.
    std::exchange(root, nullptr).destroy();
}

} // namespace engine
