/*
 * Keeps a growable vector of untyped pointers with positional access, sorting and searching.
 * Writes past the end go through one growth step, which relies on the reserve function for memory.
 * Slots from count up to capacity are kept null, so a gap left by a distant write reads as null.
 * The items themselves are never freed here; they stay with the caller.
 */
#include "foundation/ptrarr.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/memory.h"

// Has to be a macro so that __LINE__ gives the line of the memory call itself.
#define PTRARR __FILE__, __LINE__, "Ptr_Array"

namespace {

// Grows the slot vector so that at least `needed` slots exist.
bool Grow(Ptr_Array* a, int needed) {
    if (needed <= a->capacity) return true;
    // Adds at least 10 slots to avoid a reallocation per append: from 10 slots, a need of 11 gives
    // 20 and a need of 35 gives 35.
    int capacity = needed > a->capacity + 10 ? needed : a->capacity + 10;
    return PtrArr_Reserve(a, capacity) == 1;
}

// qsort passes no context to its callback, so the caller's function travels through this variable.
// Sorts must therefore not overlap, whether nested in a compare function or on two threads.
PtrArr_Compare running_compare = nullptr;

int Compare_Null_Last(const void* a, const void* b) {
    const void* x = *static_cast<void* const*>(a);
    const void* y = *static_cast<void* const*>(b);
    // A null on one side only gives 1 or -1 and moves to the end; two nulls are equal. The
    // caller's function thus never sees a null.
    if (!x || !y) return (x == nullptr) - (y == nullptr);
    return running_compare(x, y);
}

}  // namespace

Ptr_Array* PtrArr_New(int capacity) {
    void* block = Mem_Malloc(PTRARR, sizeof(Ptr_Array));
    if (!block) return nullptr;
    auto* a = new (block) Ptr_Array;
    if (!PtrArr_Init(a, capacity)) {
        Mem_Free(PTRARR, a);
        return nullptr;
    }
    return a;
}

// Overwrites the structure without releasing slots it may hold, so it is meant for a fresh one. A
// capacity of 0 or less succeeds and leaves allocation to the first write.
int PtrArr_Init(Ptr_Array* array, int capacity) {
    if (!array) return 0;
    *array = Ptr_Array{};
    return capacity > 0 ? PtrArr_Reserve(array, capacity) : 1;
}

int PtrArr_Reserve(Ptr_Array* a, int capacity) {
    if (capacity < 1) {
        PtrArr_Free_Items(a);
        return 1;
    }
    void* items = Mem_Realloc(PTRARR, a->items, sizeof(void*) * std::size_t(capacity));
    // On failure the array still has its old slots, count and capacity.
    if (!items) return 0;
    a->items = static_cast<void**>(items);
    for (int i = a->capacity; i < capacity; ++i) a->items[i] = nullptr;
    a->capacity = capacity;
    // Shrinking drops the items past the new end without handing them back.
    if (a->count > capacity) a->count = capacity;
    return 1;
}

void PtrArr_Free_Items(Ptr_Array* a) {
    Mem_Free(PTRARR, a->items);
    a->items = nullptr;
    a->count = a->capacity = 0;
}

// Frees the structure too, so it suits arrays from PtrArr_New, not one embedded or on the stack.
void PtrArr_Delete(Ptr_Array* a) {
    PtrArr_Free_Items(a);
    Mem_Free(PTRARR, a);
}

int PtrArr_Count(const Ptr_Array* a) {
    return a->count;
}
int PtrArr_Capacity(const Ptr_Array* a) {
    return a->capacity;
}

// Returns the displaced item so that the caller can release it. Null also stands for an empty
// slot, an append or a failure.
void* PtrArr_Set(Ptr_Array* a, int index, void* item) {
    if (index < 0) return nullptr;
    if (index < a->count) {
        void* old = a->items[index];
        a->items[index] = item;
        return old;
    }
    if (!Grow(a, index + 1)) return nullptr;
    a->items[index] = item;
    // Writing index 5 with a count of 2 makes the count 6 and leaves slots 2 to 4 null.
    a->count = index + 1;
    return nullptr;
}

void* PtrArr_Insert(Ptr_Array* a, int index, void* item) {
    if (index < 0) return nullptr;
    // At or past the end nothing needs shifting, so this acts as a set but returns the new item,
    // which lets null report a failure.
    if (index >= a->count) {
        if (!Grow(a, index + 1)) return nullptr;
        PtrArr_Set(a, index, item);
        return item;
    }
    if (!Grow(a, a->count + 1)) return nullptr;
    std::memmove(a->items + index + 1, a->items + index,
                 sizeof(void*) * std::size_t(a->count - index));
    a->items[index] = item;
    ++a->count;
    return item;
}

void* PtrArr_Remove(Ptr_Array* a, int index) {
    if (index < 0 || index >= a->count) return nullptr;
    void* item = a->items[index];
    std::memmove(a->items + index, a->items + index + 1,
                 sizeof(void*) * std::size_t(a->count - index - 1));
    // Clears the slot vacated by the shift, keeping the spare slots null.
    a->items[--a->count] = nullptr;
    return item;
}

void PtrArr_Sort(Ptr_Array* a, PtrArr_Compare compare) {
    if (a->count < 2) return;
    running_compare = compare;
    std::qsort(a->items, std::size_t(a->count), sizeof(void*), Compare_Null_Last);
}

void* PtrArr_Find(const Ptr_Array* a, const void* key, PtrArr_Match match, int* index) {
    int i = 0;
    for (; i < a->count; ++i)
        if (match(a->items[i], key)) break;
    // A miss stores the count, which tells it apart from a match on a null item.
    if (index) *index = i;
    return i < a->count ? a->items[i] : nullptr;
}

// The compare function receives the address of the slot, not the item as in PtrArr_Sort.
void* PtrArr_Find_Compare(const Ptr_Array* a, const void* key, PtrArr_Key_Compare compare,
                          int* index) {
    int i = 0;
    for (; i < a->count; ++i)
        if (compare(&a->items[i], key) == 0) break;
    if (index) *index = i;
    return i < a->count ? a->items[i] : nullptr;
}

void* PtrArr_Find_Sorted(const Ptr_Array* a, const void* key, PtrArr_Key_Compare compare,
                         int* index) {
    auto found = [&](int i, bool equal) -> void* {
        if (index) *index = i;
        return equal ? a->items[i] : nullptr;
    };
    if (a->count == 0) return found(0, false);
    const int last = a->count - 1;
    // Testing the last item first settles a key beyond the end with one comparison, which suits
    // filling in ascending order.
    int c = compare(&a->items[last], key);
    if (c < 0) return found(a->count, false);
    if (c == 0) return found(last, true);
    c = compare(&a->items[0], key);
    if (c == 0) return found(0, true);
    if (c > 0) return found(0, false);
    int low = 0, high = a->count;
    // Items below low are smaller than the key, those from high on are larger. Searching 25 in 10,
    // 20, 30, 40 ends with low = 2, where an insert keeps the order.
    while (low < high) {
        const int middle = (low + high) / 2;
        c = compare(&a->items[middle], key);
        if (c == 0) return found(middle, true);
        if (c > 0)
            high = middle;
        else
            low = middle + 1;
    }
    return found(low, false);
}
