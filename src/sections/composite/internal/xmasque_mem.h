// Allocation helpers of the composite section model: every block goes through
// the checked allocator with the module name "xmasque".
#pragma once

#include <cstring>

#include "foundation/memory.h"
#include "foundation/ptrarr.h"

// A cleared block for one element: the model's hundreds of nodes, edges and
// items are small, and clearing their few bytes inline after malloc costs
// less than calloc's general path.
template <class T>
T* XM_New_Cleared(int line, const char* type) {
    void* block = Mem_Malloc("xmasque", line, type, sizeof(T));
    if (block) std::memset(block, 0, sizeof(T));
    return static_cast<T*>(block);
}
#define XM_NEW(T) XM_New_Cleared<T>(__LINE__, #T)
#define XM_FREE(T, p) Mem_Free("xmasque", __LINE__, #T, (p))
#define XM_STRDUP(s) Mem_Strdup("xmasque", __LINE__, "char", (s))

// Appends the item to a list of the model; true when stored.  A section
// model has hundreds of nodes, edges and group items: the list doubles
// instead of growing by ten slots at a time (a failed reservation leaves
// the list as it was, and the store grows it by the list's own rule).
inline bool XM_Append(Ptr_Array* list, void* item) {
    const int index = list->count;
    if (index < list->capacity) {
        // A free slot: what the store does there, without its calls.
        list->items[index] = item;
        list->count = index + 1;
        return true;
    }
    if (index >= 16) PtrArr_Reserve(list, 2 * index);
    PtrArr_Set(list, index, item);
    return PtrArr_Get(list, index) == item;
}
