// What the process holds of the system's memory.
#pragma once

inline namespace engine {

namespace Memory {

// Hands the pages that the heap holds free back to the system. The allocator keeps what is freed for the next
// allocations, so without this a scene that has been left still counts in the process's memory.
void GiveBackFree();

// Gives every block of a megabyte or more pages of its own, which go back to the system as soon as it is freed. Left
// to itself, the allocator raises that bound to the largest block freed so far, so that a decoded picture or a
// texture's copy freed while a screen is drawn stays resident in the heap's holes until the pages are given back, and
// adds to the peak. The heap then keeps a few megabytes free at its top, as it would have kept more.
void GiveLargeBlocksPagesOfTheirOwn();

} // namespace Memory
} // namespace engine
