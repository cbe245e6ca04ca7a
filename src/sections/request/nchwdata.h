// The check hook through which a member check obtains the data records of a
// member by its index, and the check-data container: one allocation with a
// check's word pairs, its value words and the items its describing record
// announces.  Nothing registers a hook or creates a container by default.
#pragma once

#include <cstdint>

using Check_Hook_Fn = int32_t (*)(int32_t member, void** p1, void** p2, void** p3);

// The hook's result; 0 without a hook (p1 to p3 untouched).
int32_t Call_Check_Hook(int32_t member, void** p1, void** p2, void** p3);
Check_Hook_Fn Set_Check_Hook(Check_Hook_Fn hook);
void Reset_Check_Hooks();

struct NchwData {
    uint32_t id;  // kind of check
    int32_t pair_count;
    int32_t* block;  // pairs, then values, then items
    int32_t value_count;
    int32_t* values;
    int32_t* items;
    const void* descriptor;  // the callback's record (the caller's), or null
    int32_t spare;
};

// Describing callback: the record for an id; its third 32-bit word is the
// item count (negative counts as 0).
using NchwData_Describe = const void* (*)(uint32_t id);

NchwData* NchwData_New(uint32_t id, int32_t pairs, int32_t values, NchwData_Describe describe);
void NchwData_Free(NchwData* data);

// The member checks' record whose check-data field holds a container or null.
struct Check_Owner_Record {
    NchwData* check_data;
};
NchwData* NchwData_Get_Items(const Check_Owner_Record* owner);
const void* NchwData_Descriptor(const Check_Owner_Record* owner);
uint32_t NchwData_Id(const Check_Owner_Record* owner);
