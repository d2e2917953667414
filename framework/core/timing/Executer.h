// Runs code later, as routines of one component: its requests end when that component's node is deactivated.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/motion/Routine.h"

namespace LateExe {

using InvokeId = RoutineHandle;
using Action = std::function<void()>;

// One step of a timed sequence. Its delay counts from the step before.
struct Executable {
    float delay = 0;
    Action action;
};

// Nothing runs before the next frame. Seconds are scaled unless the name says otherwise.
class Executer {
public:
    explicit Executer(Ref<Component> host) : host(std::move(host)) {}

    InvokeId DelayExecuteByFrame(int frames, Action action) const;
    InvokeId DelayExecute(float seconds, Action action) const;
    InvokeId DelayExecuteUnscale(float seconds, Action action) const;
    InvokeId ConditionExecute(std::function<bool()> condition, Action action) const;
    InvokeId ExecuteSequences(std::vector<Executable> executables) const;

    // These call one of the actions that the component lists, and schedule nothing for an unknown name.
    InvokeId DelayExecute(float seconds, std::string_view methodName, Value argument = {}) const;
    InvokeId ConditionExecute(std::function<bool()> condition, std::string_view methodName, Value argument = {}) const;

    void StopExecute(const InvokeId& id) const { id.Stop(); }
    // Every routine of the component, whoever started it.
    void StopAllExecute() const;

private:
    Action FindAction(std::string_view name, Value argument) const;

    Ref<Component> host;
};

} // namespace LateExe
