// Pages of the heap made present ahead of the work that will write them.
#pragma once

#include <cstddef>

// Makes the pages of the heap's free top present in one call, at most
// `bytes` from its start: memory the allocator gives next, page by page,
// which the coming work writes whole (one system call for the pages where
// each would take a page fault of its own as it is first written).  Only
// the pages the allocator holds already; where the system cannot, the
// faults come as before.
void Heap_Make_Top_Present(std::size_t bytes);
