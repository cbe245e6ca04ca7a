// Pages of the heap made present ahead of the work that will write them.
#pragma once

#include <cstddef>

// Makes `bytes` of the heap present in one call: the memory the allocator
// gives next, from its free top (the heap grown first where the top is
// smaller), which the coming work writes whole (one system call for the
// pages where each would take a page fault of its own as it is first
// written).  The allocator keeps them from then on rather than give them
// back to the system.  Nothing is done for 0, for less than two pages or
// more than 240 kB, and where the system cannot, the faults come as before.
void Heap_Make_Present_Ahead(std::size_t bytes);
