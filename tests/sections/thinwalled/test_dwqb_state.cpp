// The solver state put aside and taken back whole.
#include <gtest/gtest.h>

#include <cstring>

#include "dwqb_fixture.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_state.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

// What a solve leaves for its readers, byte for byte.
struct Solved {
    DWQB_Section_Values values;
    DWQB_Part_Values part_values;
    DWQB_Shear_Centre_Record shear_centre;
    double outline[DWQB_INT_COUNT];
};

Solved Solved_Now() {
    Solved s;
    std::memset(&s, 0, sizeof s);
    s.values = DWQB_Global_Section.values;
    s.part_values = DWQB_Section_Part_Values;
    s.shear_centre = DWQB_Section_Shear_Centre;
    if (DWQB_Result_Root) std::memcpy(s.outline, DWQB_Result_Root->outline, sizeof s.outline);
    return s;
}

bool Same_Bytes(const Solved& a, const Solved& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Rolled I in outline mode (fillet arcs, kept arc points): h 30, b 15,
// t_w 0.71, t_f 1.07, r 1.5 cm (IPE 300).
void Solve_I() {
    DWQB_Init_Model();
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    ASSERT_EQ(DWQB_Calc(), 0);
}

}  // namespace

// A box solved in the second state leaves the I's solve as it was: its
// values, part tree and kept arc points answer as those of a fresh solve of
// the I; the state of a new bank is that of a program start.
TEST(DwqbState, SecondStateLeavesTheSolveInUseAsItWas) {
    const int32_t outline = DWQB_Outline_Option;
    DWQB_Outline_Option = 1;
    Solve_I();
    const Solved fresh_i = Solved_Now();
    const DWQB_Part* root = DWQB_Result_Root;
    ASSERT_NE(root, nullptr);

    static DWQB_State_Bank* const bank = DWQB_New_State_Bank();  // kept, like the program's
    uint64_t generation = DWQB_Model_Generation();
    DWQB_Swap_State(bank);
    EXPECT_GT(DWQB_Model_Generation(), generation);
    EXPECT_EQ(DWQB_Model.line_head, nullptr);
    EXPECT_EQ(DWQB_Result_Root, nullptr);
    EXPECT_EQ(DWQB_Global_Section.values.A, 0.0);

    DWQB_Init_Model();
    dwqb_test::Box();
    ASSERT_EQ(DWQB_Calc(), 0);
    const Solved box = Solved_Now();
    EXPECT_FALSE(Same_Bytes(box, fresh_i));
    // Box 10 x 5 on its centre lines, t = 1: A = 2 (10 + 5) = 30.
    EXPECT_NEAR(box.values.A, 30.0, 1e-9);

    generation = DWQB_Model_Generation();
    DWQB_Swap_State(bank);
    EXPECT_GT(DWQB_Model_Generation(), generation);
    EXPECT_EQ(DWQB_Result_Root, root);
    EXPECT_TRUE(Same_Bytes(Solved_Now(), fresh_i));
    // The arc points the I kept still serve its fillet edges.
    int kept = 0;
    for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        for (const DWQB_Outline_Edge& e : l->outline)
            if (dwqb_test::Edge_In_Use(e) && (e.flags & DWQB_EDGE_ARC))
                kept += DWQB_Find_Arc_Points(&e).count > 0;
    EXPECT_GT(kept, 0);

    // And the box comes back as it was solved.
    DWQB_Swap_State(bank);
    EXPECT_TRUE(Same_Bytes(Solved_Now(), box));
    DWQB_Swap_State(bank);
    DWQB_Init_Model();
    DWQB_Outline_Option = outline;
}
