// Check hook and check-data container.
#include <gtest/gtest.h>

#include "sections/request/nchwdata.h"

namespace {

const int32_t kDescriptor[3] = {261, 0, 4};
// Only id 261 resolves; another id gets null, which drives the table's undescribed case.
const void* Describe(uint32_t id) {
    return id == 261 ? kDescriptor : nullptr;
}

}  // namespace

TEST(Check_Data, ContainerLayoutAndOwner) {
    struct Case {
        uint32_t id;
        int32_t pairs, values;
        int32_t p, c, items;
        bool described;
    };
    const Case cases[] = {
        {261, 2, 3, 2, 3, 4, true},     // described: four items behind the values
        {211, -1, -5, 0, 0, 0, false},  // negative counts stored as 0, no descriptor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        NchwData* d = NchwData_New(c.id, c.pairs, c.values, Describe);
        // A fatal assertion leaves the test here, so the dereferences below never see null.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->pair_count, c.p);
        EXPECT_EQ(d->value_count, c.c);
        EXPECT_EQ(d->values, d->block + 2 * c.p);
        EXPECT_EQ(d->items, d->values + c.c);
        EXPECT_EQ(d->descriptor != nullptr, c.described);
        // For id 261 this reads 2 * 2 + 3 + 4 = 11 zeroed entries; for 211 the bound is 0 and
        // nothing is read.
        for (int i = 0; i < 2 * c.p + c.c + c.items; ++i) EXPECT_EQ(d->block[i], 0);
        const Check_Owner_Record owner{d};
        EXPECT_EQ(NchwData_Get_Items(&owner), d);
        EXPECT_EQ(NchwData_Id(&owner), c.id);
        NchwData_Free(d);
    }
    const Check_Owner_Record empty{nullptr};
    EXPECT_EQ(NchwData_Id(&empty), 0u);
    EXPECT_EQ(NchwData_Descriptor(nullptr), nullptr);
    EXPECT_EQ(NchwData_Get_Items(nullptr), nullptr);
}

TEST(Check_Data, HookAnswersZeroWithoutRegistration) {
    // The hook outlives a single test, so clear it first; otherwise an earlier registration could
    // answer the call expected to return 0.
    Reset_Check_Hooks();
    int a = 1;
    void *p1 = &a, *p2 = &a, *p3 = &a;
    EXPECT_EQ(Call_Check_Hook(3, &p1, &p2, &p3), 0);
    EXPECT_EQ(p1, &a);
    EXPECT_EQ(p3, &a);
    // The hook receives the addresses of the caller's pointers, so clearing *q1 nulls p1 itself;
    // member 3 returns 4.
    Set_Check_Hook([](int32_t member, void** q1, void**, void**) {
        *q1 = nullptr;
        return member + 1;
    });
    EXPECT_EQ(Call_Check_Hook(3, &p1, &p2, &p3), 4);
    EXPECT_EQ(p1, nullptr);
    Reset_Check_Hooks();
}
