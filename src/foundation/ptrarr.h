// Growable arrays of untyped item pointers.  The array owns only its slot
// vector, never the items.  Slots from count to capacity-1 hold NULL; a slot
// in use may hold NULL.  Growth takes the larger of the needed slot count and
// the old capacity plus 10.
#pragma once

struct Ptr_Array {
    void** items = nullptr;  // none while the capacity is 0
    int count = 0;
    int capacity = 0;
};

// Comparison of two items (the items themselves) for PtrArr_Sort.
using PtrArr_Compare = int (*)(const void* a, const void* b);
// Predicate (item, key): non-zero for a match.
using PtrArr_Match = int (*)(const void* item, const void* key);
// Comparison (pointer to item slot, pointer to key): <0, 0, >0.
using PtrArr_Key_Compare = int (*)(const void* item_slot, const void* key);

Ptr_Array* PtrArr_New(int capacity);              // NULL when allocation fails
int PtrArr_Init(Ptr_Array* array, int capacity);  // 1, or 0 when allocation fails
// Sets the capacity exactly (< 1 frees the slots); 1, or 0 when allocation fails.
int PtrArr_Reserve(Ptr_Array* array, int capacity);
void PtrArr_Free_Items(Ptr_Array* array);
void PtrArr_Delete(Ptr_Array* array);
int PtrArr_Count(const Ptr_Array* array);
int PtrArr_Capacity(const Ptr_Array* array);
// NULL outside 0..count-1; inline, for the loops over model items.
inline void* PtrArr_Get(const Ptr_Array* array, int index) {
    return index >= 0 && index < array->count ? array->items[index] : nullptr;
}
// Stores at index (growing when needed); returns the item replaced.
void* PtrArr_Set(Ptr_Array* array, int index, void* item);
// Inserts before index (stores at index at or beyond count); returns item.
void* PtrArr_Insert(Ptr_Array* array, int index, void* item);
void* PtrArr_Remove(Ptr_Array* array, int index);
// Sorts with NULL items last.  Not re-entrant.
void PtrArr_Sort(Ptr_Array* array, PtrArr_Compare compare);
// First matching item and its index; NULL with index count when none.
void* PtrArr_Find(const Ptr_Array* array, const void* key, PtrArr_Match match, int* index);
void* PtrArr_Find_Compare(const Ptr_Array* array, const void* key, PtrArr_Key_Compare compare,
                          int* index);
// Binary search in an array sorted by compare: the equal item and its index,
// or NULL with the index at which the key would be inserted.
void* PtrArr_Find_Sorted(const Ptr_Array* array, const void* key, PtrArr_Key_Compare compare,
                         int* index);
