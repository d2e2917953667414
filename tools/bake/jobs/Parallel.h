// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `job` with every index below `count`. All jobs run; then the failures, if any, are thrown as one error.
void InParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace bake
