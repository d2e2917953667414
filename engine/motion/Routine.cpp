/*
 * Runs coroutines on strands. A started routine gives its frame to a strand made for its
 * component, which ends once the node is deactivated. An awaited one joins its caller's strand:
 * Enter continues that strand at the child, and the final suspend continues it at the caller.
 */
#include "engine/motion/Routine.h"

#include "engine/scene/Component.h"

inline namespace engine {

std::suspend_always Routine::promise_type::final_suspend() noexcept {
    if (caller) strand->ContinueAt(caller);
    return {};
}

void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    // An awaited routine's error is rethrown in its caller by await_resume; a started one has no
    // caller, so its error is reported.
    if (!caller) Strand::Report(strand->GetOwner(), error);
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Routine::Enter(Strand& strand, std::coroutine_handle<> caller) {
    frame.promise().strand = &strand;
    frame.promise().caller = caller;
    strand.ContinueAt(frame);
}

RoutineHandle::RoutineHandle(const Component& owner, Routine routine) {
    const Node& node = owner.GetNode();
    if (!node.IsActive()) return;

    // The strand asks this only while the owner, and so the node, is alive.
    const auto stayedActive = [&node, count = node.Deactivations()] { return node.Deactivations() == count; };
    // Taken out, or the routine's destructor would destroy the frame the strand runs.
    const auto frame = std::exchange(routine.frame, nullptr);
    const std::shared_ptr<Strand> started = Strand::Make(&owner, frame, stayedActive);
    // Set before Resume, as the first step may already await or throw.
    frame.promise().strand = started.get();
    strand = started;
    started->Resume();
}

bool RoutineHandle::IsRunning() const {
    const auto running = strand.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = strand.lock()) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Component* owner, Routine routine) {
    return {*owner, std::move(routine)};
}

void StopRoutines(const Component* owner) {
    Strand::StopRoutinesOf(owner);
}

} // namespace engine
