// The table of the basic components: the order of computation, the names,
// and for each connection the components that may be chosen and those the
// component list may take.
#include <gtest/gtest.h>

#include <vector>

#include "method/basic_component_table.h"
#include "platform/cp850.h"

TEST(Basic_Component_Table, Order) {
    // 3 takes its effective width from the effective lengths of 4, as 8
    // does from 5; 15 last.
    const int order[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
    for (int i = 0; i < kBasic_Component_Count; ++i) EXPECT_EQ(Component_Order()[i], order[i]);
    for (const Basic_Component& b : Basic_Components()) {
        EXPECT_EQ(Basic_Component_Of(b.k), &b);
        EXPECT_NE(b.adapter, nullptr) << b.k;
    }
    for (int k : {0, 13, 14, 16, 17, 18, 21}) EXPECT_EQ(Basic_Component_Of(k), nullptr) << k;
}

TEST(Basic_Component_Table, Names_Share_One_Buffer) {
    const char* name = Component_Name(13, 0);
    EXPECT_STREQ(name, "Grundkomponente 13");
    EXPECT_STREQ(Component_Name(2, 1), "Stützensteg mit Querdruck"_cp);
    EXPECT_STREQ(name, "Stützensteg mit Querdruck"_cp);  // overwritten
    EXPECT_STREQ(Component_Name(19, 0), "Schweißnaht"_cp);
}

// The components of each connection, by number: those the user may choose
// (the plate 9 at a welded connection, the separation layer 15 at every end
// plate) and those the list may take (15 only at an end-plate splice, the
// beam flange and the haunch not at a welded splice); a cover-plate splice
// chooses none and takes every one.
TEST(Basic_Component_Table, Components_Of_Each_Connection) {
    const struct {
        const char* what;
        int kind;
        bool splice;
        std::vector<int> selectable, admissible;
    } cases[] = {
        {"welded", kConnection_Welded, false, {1, 2, 3, 4, 7, 9, 19, 20}, {1, 2, 3, 4, 7, 19, 20}},
        {"welded splice", kConnection_Welded, true, {7, 9, 19, 20}, {19}},
        {"end plate",
         kConnection_End_Plate,
         false,
         {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15, 19, 20},
         {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 19, 20}},
        {"end-plate splice",
         kConnection_End_Plate,
         true,
         {5, 7, 8, 10, 11, 12, 15, 19, 20},
         {5, 7, 8, 10, 11, 12, 15, 19, 20}},
        {"flange angles",
         kConnection_Flange_Angles,
         false,
         {1, 2, 3, 4, 6, 10, 11, 12},
         {1, 2, 3, 4, 6, 10, 11, 12}},
        {"cover plates",
         kConnection_Cover_Plates,
         true,
         {},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20}},
    };
    for (const auto& c : cases) {
        std::vector<int> selectable, admissible;
        for (const Basic_Component& b : Basic_Components()) {
            if (Component_Selectable(b.k, c.kind, c.splice)) selectable.push_back(b.k);
            if (Component_Admissible(b.k, c.kind, c.splice)) admissible.push_back(b.k);
        }
        EXPECT_EQ(selectable, c.selectable) << c.what;
        EXPECT_EQ(admissible, c.admissible) << c.what;
    }
    std::vector<int> tension;
    for (const Basic_Component& b : Basic_Components())
        if (Tension_Zone_Component(b.k)) tension.push_back(b.k);
    EXPECT_EQ(tension, (std::vector<int>{3, 4, 5, 6, 8, 10}));
}
