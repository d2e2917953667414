// What the process holds of the system's memory.
#pragma once

inline namespace engine {

namespace Memory {

// Hands the pages that the heap holds free back to the system. The allocator keeps what is freed for the next
// allocations, so without this a scene that has been left still counts in the process's memory.
void GiveBackFree();

} // namespace Memory
} // namespace engine
