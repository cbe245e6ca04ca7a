// Allocation helpers of the composite section model: every block goes through
// the checked allocator with the module name "xmasque".
#pragma once

#include "foundation/memory.h"

#define XM_NEW(T) static_cast<T*>(Mem_Calloc("xmasque", __LINE__, #T, 1, sizeof(T)))
#define XM_FREE(T, p) Mem_Free("xmasque", __LINE__, #T, (p))
#define XM_STRDUP(s) Mem_Strdup("xmasque", __LINE__, "char", (s))
