/*
 * Tests an array of untyped pointers that grows on demand and keeps its count apart from its
 * capacity. Static Items supply the stored addresses, and small callbacks supply order and
 * matching. Names turns all slots, spare ones included, into a string, so one comparison shows
 * contents, gaps and capacity. The search test relies on names and values of A, B and C rising
 * together: an array sorted by name can then be searched by value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/ptrarr.h"

namespace {

struct Item {
    const char* name;
    int value;
};

// Receives the items themselves, whereas Slot_Value_Compare receives the address of a slot and
// dereferences once more; exchanging the two kinds would misread memory.
int By_Name(const void* a, const void* b) {
    return std::strcmp(static_cast<const Item*>(a)->name, static_cast<const Item*>(b)->name);
}
int Value_Is(const void* item, const void* key) {
    return static_cast<const Item*>(item)->value == *static_cast<const int*>(key);
}
int Slot_Value_Compare(const void* slot, const void* key) {
    int v = (*static_cast<Item*const*>(slot))->value, k = *static_cast<const int*>(key);
    // Gives -1, 0 or 1 without computing v - k, which could overflow.
    return (v > k) - (v < k);
}

std::string Names(const Ptr_Array* a) {
    std::string s;
    for (int i = 0; i < a->capacity; ++i)
        s += a->items[i] ? static_cast<const Item*>(a->items[i])->name : "-";
    return s;
}

Item A{"A", 1}, B{"B", 3}, C{"C", 7}, X{"X", 5};

TEST(PtrArr, SetGrowsByAtLeastTenSlots) {
    Ptr_Array* a = PtrArr_New(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PtrArr_Capacity(a), 0);
    EXPECT_EQ(PtrArr_Set(a, 25, &A), nullptr);
    // Growth takes the larger of ten more slots and what the index needs: 26 here, then 26 + 10 =
    // 36 for index 26.
    EXPECT_EQ(PtrArr_Capacity(a), 26);
    EXPECT_EQ(PtrArr_Count(a), 26);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(PtrArr_Get(a, i), nullptr);
    EXPECT_EQ(PtrArr_Set(a, 25, &B), &A);
    EXPECT_EQ(PtrArr_Set(a, 26, &C), nullptr);
    EXPECT_EQ(PtrArr_Capacity(a), 36);
    EXPECT_EQ(PtrArr_Set(a, -1, &C), nullptr);
    EXPECT_EQ(PtrArr_Get(a, -1), nullptr);
    EXPECT_EQ(PtrArr_Get(a, PtrArr_Count(a)), nullptr);
    PtrArr_Delete(a);

    Ptr_Array b;
    ASSERT_EQ(PtrArr_Init(&b, 8), 1);
    PtrArr_Set(&b, 0, &A);
    EXPECT_EQ(PtrArr_Set(&b, 3, &B), nullptr);  // within the capacity
    EXPECT_EQ(PtrArr_Count(&b), 4);
    EXPECT_EQ(PtrArr_Capacity(&b), 8);
    EXPECT_EQ(Names(&b), "A--B----");
    EXPECT_EQ(PtrArr_Reserve(&b, 2), 1);  // cuts count
    EXPECT_EQ(PtrArr_Count(&b), 2);
    EXPECT_EQ(PtrArr_Reserve(&b, 0), 1);
    EXPECT_EQ(b.items, nullptr);
    EXPECT_EQ(PtrArr_Count(&b), 0);
    PtrArr_Free_Items(&b);
}

TEST(PtrArr, InsertAndRemove) {
    Ptr_Array a;
    PtrArr_Init(&a, 2);
    PtrArr_Set(&a, 0, &A);
    PtrArr_Set(&a, 1, &B);
    EXPECT_EQ(PtrArr_Insert(&a, 0, &X), &X);
    EXPECT_EQ(PtrArr_Capacity(&a), 12);
    EXPECT_EQ(Names(&a), "XAB---------");
    EXPECT_EQ(PtrArr_Insert(&a, 5, &C), &C);  // beyond count: stored there
    EXPECT_EQ(PtrArr_Count(&a), 6);
    EXPECT_EQ(PtrArr_Insert(&a, -1, &C), nullptr);

    // Everything behind slot 0 moves down by one, gaps included, so C goes from 5 to 4.
    EXPECT_EQ(PtrArr_Remove(&a, 0), &X);
    EXPECT_EQ(Names(&a), "AB--C-------");
    EXPECT_EQ(PtrArr_Count(&a), 5);
    EXPECT_EQ(PtrArr_Remove(&a, 5), nullptr);
    PtrArr_Free_Items(&a);
}

TEST(PtrArr, SortPutsNullLastAndSearches) {
    Ptr_Array a;
    PtrArr_Init(&a, 0);
    PtrArr_Set(&a, 0, &B);
    PtrArr_Set(&a, 2, &A);
    PtrArr_Sort(&a, By_Name);
    EXPECT_EQ(Names(&a).substr(0, 3), "AB-");

    int index = -1;
    const int three = 3, nine = 9;
    EXPECT_EQ(PtrArr_Find(&a, &three, Value_Is, &index), &B);
    EXPECT_EQ(index, 1);
    // Fills the null slot before the search that fails, because the callbacks read the item's
    // value without a null test; 7 also keeps the values ascending.
    PtrArr_Set(&a, 2, &C);
    EXPECT_EQ(PtrArr_Find(&a, &nine, Value_Is, &index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(PtrArr_Find_Compare(&a, &three, Slot_Value_Compare, &index), &B);
    EXPECT_EQ(index, 1);

    // Sorted values 1, 3, 7.
    struct Case {
        int key;
        Item* item;
        int index;
    };
    // On a miss, index is the place where the key would be inserted: 5 falls between 3 and 7,
    // giving 2.
    const Case cases[] = {{5, nullptr, 2}, {9, nullptr, 3}, {0, nullptr, 0}, {1, &A, 0},
                          {3, &B, 1},      {7, &C, 2},      {2, nullptr, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PtrArr_Find_Sorted(&a, &c.key, Slot_Value_Compare, &index), c.item) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    Ptr_Array empty;
    PtrArr_Init(&empty, 0);
    EXPECT_EQ(PtrArr_Find_Sorted(&empty, &three, Slot_Value_Compare, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(PtrArr_Find(&empty, &three, Value_Is, &index), nullptr);
    EXPECT_EQ(index, 0);
    PtrArr_Free_Items(&a);
}

}  // namespace
