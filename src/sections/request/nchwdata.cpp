// Check hook and check-data container.
#include "sections/request/nchwdata.h"

#include <algorithm>
#include <cstring>

#include "foundation/memory.h"

namespace {

// Keeps one replaceable hook for the whole program and builds check-data containers whose arrays
// share a single zeroed block. The two halves are independent of each other. A container comes
// from NchwData_New, is reached through an owner record's pointer and ends with NchwData_Free; the
// accessors accept a null owner or one without a container.
Check_Hook_Fn Hook = nullptr;

}  // namespace

int32_t Call_Check_Hook(int32_t member, void** p1, void** p2, void** p3) {
    return Hook ? Hook(member, p1, p2, p3) : 0;
}

// Hands back the previous hook so that the caller can restore it later.
Check_Hook_Fn Set_Check_Hook(Check_Hook_Fn hook) {
    const Check_Hook_Fn old = Hook;
    Hook = hook;
    return old;
}

void Reset_Check_Hooks() {
    Hook = nullptr;
}

NchwData* NchwData_New(uint32_t id, int32_t pairs, int32_t values, NchwData_Describe describe) {
    const void* descriptor = describe ? describe(id) : nullptr;
    int32_t k = 0;
    if (descriptor) {
        // The record's type is unknown here, so the count is copied as bytes from offset 8.
        std::memcpy(&k, static_cast<const char*>(descriptor) + 2 * sizeof(int32_t), sizeof k);
        k = std::max(k, 0);
    }
    auto* d =
        static_cast<NchwData*>(Mem_Malloc("nchwdata", __LINE__, "NchwData", sizeof(NchwData)));
    if (!d) return nullptr;
    const int32_t p = std::max(pairs, 0), c = std::max(values, 0);
    // With 2 pairs, 3 values and 4 items the block has 11 words; values start at word 4, items at
    // word 7.
    const std::size_t words =
        2 * static_cast<std::size_t>(p) + static_cast<std::size_t>(c) + static_cast<std::size_t>(k);
    auto* block =
        static_cast<int32_t*>(Mem_Malloc("nchwdata", __LINE__, "int32_t", words * sizeof(int32_t)));
    if (!block) {
        Mem_Free("nchwdata", __LINE__, "NchwData", d);
        return nullptr;
    }
    if (words) std::memset(block, 0, words * sizeof(int32_t));
    *d = {id, p, block, c, block + 2 * p, block + 2 * p + c, descriptor, 0};
    return d;
}

void NchwData_Free(NchwData* data) {
    if (!data) return;
    // Frees pairs, values and items together; the descriptor stays with its owner.
    if (data->block) Mem_Free("nchwdata", __LINE__, "int32_t", data->block);
    Mem_Free("nchwdata", __LINE__, "NchwData", data);
}

NchwData* NchwData_Get_Items(const Check_Owner_Record* owner) {
    return owner ? owner->check_data : nullptr;
}

const void* NchwData_Descriptor(const Check_Owner_Record* owner) {
    return owner && owner->check_data ? owner->check_data->descriptor : nullptr;
}

uint32_t NchwData_Id(const Check_Owner_Record* owner) {
    return owner && owner->check_data ? owner->check_data->id : 0;
}
