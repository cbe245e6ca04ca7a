// Allocation helpers of the composite section model: every block goes through
// the checked allocator with the module name "xmasque".
#pragma once

#include "foundation/memory.h"
#include "foundation/ptrarr.h"

#define XM_NEW(T) static_cast<T*>(Mem_Calloc("xmasque", __LINE__, #T, 1, sizeof(T)))
#define XM_FREE(T, p) Mem_Free("xmasque", __LINE__, #T, (p))
#define XM_STRDUP(s) Mem_Strdup("xmasque", __LINE__, "char", (s))

// Appends the item to a list of the model; true when stored.  A section
// model has hundreds of nodes, edges and group items: the list doubles
// instead of growing by ten slots at a time (a failed reservation leaves
// the list as it was, and the store grows it by the list's own rule).
inline bool XM_Append(Ptr_Array* list, void* item) {
    const int index = PtrArr_Count(list);
    if (index == PtrArr_Capacity(list) && index >= 16) PtrArr_Reserve(list, 2 * index);
    PtrArr_Set(list, index, item);
    return PtrArr_Get(list, index) == item;
}
