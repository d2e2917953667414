/*
 * Wraps each request in a small coroutine, starts it on the host and returns the handle that can
 * stop it. After is the basic piece, a wait followed by the action, and the conditional and
 * sequenced forms are built from it. Requests by method name are resolved to an Action first and
 * then take the same path.
 */
#include "framework/core/timing/Executer.h"

#include "engine/scene/SceneFields.h"

namespace LateExe {
namespace {

// Parameters are taken by value because the coroutine outlives the call; references could dangle
// after the first wait.
Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

Routine Once(std::function<bool()> condition, Action action) {
    // Without this wait, a condition that already holds could run the action in the calling frame.
    co_await NextFrame();
    co_await After(Until(std::move(condition)), std::move(action));
}

Routine InTurn(std::vector<Executable> steps) {
    // Each step waits for the one before: delays of 1 and 2 act after about 1 and 3 seconds.
    for (const Executable& step : steps) co_await After(Seconds(step.delay), step.action);
}

} // namespace

InvokeId Executer::DelayExecuteByFrame(int frames, Action action) const {
    // Zero and negative counts become one frame.
    return StartRoutine(&*host, After(Frames(std::max(frames, 1)), std::move(action)));
}

InvokeId Executer::DelayExecute(float seconds, Action action) const {
    return StartRoutine(&*host, After(Seconds(seconds), std::move(action)));
}

InvokeId Executer::DelayExecuteUnscale(float seconds, Action action) const {
    return StartRoutine(&*host, After(UnscaledSeconds(seconds), std::move(action)));
}

InvokeId Executer::ConditionExecute(std::function<bool()> condition, Action action) const {
    return StartRoutine(&*host, Once(std::move(condition), std::move(action)));
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) const {
    return StartRoutine(&*host, InTurn(std::move(executables)));
}

InvokeId Executer::DelayExecute(float seconds, std::string_view methodName, Value argument) const {
    const Action action = FindAction(methodName, std::move(argument));
    return action ? DelayExecute(seconds, action) : InvokeId{};
}

InvokeId Executer::ConditionExecute(std::function<bool()> condition, std::string_view methodName,
                                    Value argument) const {
    const Action action = FindAction(methodName, std::move(argument));
    return action ? ConditionExecute(std::move(condition), action) : InvokeId{};
}

void Executer::StopAllExecute() const {
    StopRoutines(&*host);
}

Action Executer::FindAction(std::string_view name, Value argument) const {
    const std::optional<ActionMethod> method = FieldList(*host).FindAction(name);
    if (!method) return {};
    // Holds its own copies, so it doesn't depend on this Executer still existing.
    return [target = host, method = *method, argument = std::move(argument)] { method(*target, argument); };
}

} // namespace LateExe
