// Calculation driver and section values of the thin-walled solver:
// statuses, hand-calculated I and strip sections, rolled sections against
// the steel makers' section table, the part tree with its shear-line chains,
// given values and a failed result buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/fresh_process.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_results.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

using dwqb_test::Plate;

const DWQB_Section_Values& V() {
    return DWQB_Global_Section.values;
}

class DwqbCalc : public dwqb_test::Model {
  protected:
    void SetUp() override {
        dwqb_test::Model::SetUp();
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE;
    }
    // Calculates and returns the status; the trace goes to `trace`.
    int Calc() {
        testing::internal::CaptureStdout();
        int status = DWQB_Calc();
        trace = testing::internal::GetCapturedStdout();
        return status;
    }
    std::string trace;
};

// Two parallel plates 10 x 1, 5 apart.
void Two_Plates() {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 10, 5);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    DWQB_Add_Line_Const(2, 3, 4, 1);
}

// ---- statuses ----------------------------------------------------------------

TEST_F(DwqbCalc, StatusOfTheFirstFaultyLine) {
    struct Case {
        const char* name;
        int flags;
        void (*build)();
        int status;
    };
    const Case cases[] = {
        {"empty model", DWQB_FLAG_OUTLINE, [] {}, DWQB_NO_NODES_OR_LINES},
        {"nodes, no lines", DWQB_FLAG_OUTLINE, [] { DWQB_Add_Node(1, 0, 0); },
         DWQB_NO_NODES_OR_LINES},
        {"zero length", DWQB_FLAG_OUTLINE,
         [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 0, 0);
             DWQB_Add_Line_Const(1, 1, 2, 1);
         },
         DWQB_ZERO_LENGTH},
        {"zero thickness before a zero length", DWQB_FLAG_OUTLINE,
         [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 5, 0);
             DWQB_Add_Line(1, 0, 1, 2, nullptr);
             DWQB_Add_Line_Const(2, 2, 2, 1);
         },
         DWQB_NO_THICKNESS},
        {"missing node before any length", DWQB_FLAG_OUTLINE,
         [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Line_Const(1, 1, 1, 1);  // zero length
             DWQB_Add_Line_Const(2, 1, 7, 1);
         },
         DWQB_UNKNOWN_NODE},
        {"two plates, line mode", 0, Two_Plates, DWQB_NOT_CONNECTED},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = c.flags;
        c.build();
        EXPECT_EQ(Calc(), c.status) << c.name;
        EXPECT_EQ(DWQB_Status, c.status) << c.name;
        EXPECT_EQ(Calc(), c.status) << c.name << ": kept until the model is cleared";
    }
}

TEST_F(DwqbCalc, SeparatePlatesAreTwoPartsInOutlineMode) {
    Two_Plates();
    ASSERT_EQ(Calc(), 0);
    ASSERT_NE(DWQB_Result_Root, nullptr);
    EXPECT_EQ(DWQB_Result_Root->child_count, 2);
    EXPECT_NEAR(V().A, 20, 1e-9);
    EXPECT_NEAR(V().z_s, 2.5, 1e-9);
    EXPECT_NEAR(V().I_y, 2 * (10 / 12.0 + 10 * 2.5 * 2.5), 1e-9);
}

// ---- values against hand calculations -------------------------------------------

TEST_F(DwqbCalc, WeldedISectionByHand) {
    // h 40, b 20, t_w 1, t_f 2, no fillets: the outline is exact.
    dwqb_test::I_Section(40, 20, 1, 2, 0);
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(trace, "");
    const double A = 2 * 20 * 2 + 36 * 1;
    const double I_y = (20 * 40 * 40 * 40 - 19 * 36 * 36 * 36) / 12.0;
    const double I_z = 2 * 2 * 20 * 20 * 20 / 12.0 + 36 / 12.0;
    EXPECT_NEAR(V().A, A, 1e-9);
    EXPECT_NEAR(V().y_s, 0, 1e-9);
    EXPECT_NEAR(V().z_s, 0, 1e-9);
    EXPECT_NEAR(V().I_y, I_y, 1e-6);
    EXPECT_NEAR(V().I_z, I_z, 1e-6);
    EXPECT_NEAR(V().I_y0, I_y, 1e-6);
    EXPECT_NEAR(V().alpha, 0, 1e-12);
    EXPECT_NEAR(V().I_eta, I_y, 1e-6);
    EXPECT_NEAR(V().I_zeta, I_z, 1e-6);
    EXPECT_NEAR(V().I_p, I_y + I_z, 1e-6);
    EXPECT_NEAR(V().W_eta_top, I_y / 20, 1e-6);
    EXPECT_NEAR(V().W_eta_bottom, -I_y / 20, 1e-6);
    EXPECT_NEAR(V().W_zeta_right, I_z / 10, 1e-6);
    EXPECT_NEAR(V().W_zeta_left, -I_z / 10, 1e-6);
    EXPECT_NEAR(V().i_p2, (I_y + I_z) / A, 1e-9);
    // Open thin walls on the centre lines: sum of L t³ / 3.
    EXPECT_NEAR(V().I_t, 4 * 10 * 8 / 3.0 + 38 / 3.0, 1e-9);
    // Shear centre in the centroid; I_w = I_z,flange (h - t_f)² / 2.
    EXPECT_NEAR(V().y_M, 0, 1e-9);
    EXPECT_NEAR(V().z_M, 0, 1e-9);
    EXPECT_NEAR(V().I_omega, 2 * 8000 / 12.0 * 38 * 38 / 2, 1e-3);
    EXPECT_NEAR(V().omega_max, 10 * 19, 1e-9);  // b h_m / 4 at a flange tip
    // Plastic moduli on the centre lines: b t_f (h - t_f) + t_w (h - t_f)² / 4, t_f b² / 2.
    EXPECT_NEAR(V().W_pl_y, 20 * 2 * 38 + 38 * 38 / 4.0, 1e-3);
    EXPECT_NEAR(V().W_pl_z, 2 * 400 / 2.0, 1e-3);
    // Web shear stress of V_z = 1 at the centroid: S / (I_y t_w).
    EXPECT_EQ(DWQB_Form_Requested_Values(), 1);
    EXPECT_NEAR(V().tau_min.value, -(20 * 2 * 19 + 18 * 9) / I_y, 1e-6);
    EXPECT_EQ(V().y_min, -10);
    EXPECT_EQ(V().y_max, 10);
    EXPECT_EQ(V().z_min, -20);
    EXPECT_EQ(V().z_max, 20);
    EXPECT_EQ(V().t_max, 2);
    EXPECT_EQ(DWQB_Global_Section.cell_count, 0);

    DWQB_Section_Result r;
    EXPECT_EQ(DWQB_Get_Result_Record(&r), 1);
    EXPECT_EQ(r.parts, 1);
    EXPECT_NEAR(r.A, A, 1e-9);
}

TEST_F(DwqbCalc, StripTenByOne) {
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(V().A, 10, 1e-12);
    EXPECT_NEAR(V().y_s, 0, 1e-12);
    EXPECT_NEAR(V().z_s, 0, 1e-12);
    EXPECT_NEAR(V().I_z, 1000 / 12.0, 1e-9);  // 83.33
    EXPECT_NEAR(V().I_y, 10 / 12.0, 1e-9);
    EXPECT_EQ(V().alpha, 0);
    EXPECT_NEAR(V().i_p2, (V().I_eta + V().I_zeta) / 10, 1e-12);
    EXPECT_NEAR(V().i_p2, 1010 / 120.0, 1e-9);
}

TEST_F(DwqbCalc, ClosedBoxHasBredtTorsionAndCellPerimeter) {
    dwqb_test::Box();  // 10 x 5 on the centre lines, t = 1
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(DWQB_Global_Section.cell_count, 1);
    EXPECT_NEAR(V().I_t, 4 * 50.0 * 50 / 30 + 30 / 3.0, 1e-6);
    EXPECT_NEAR(V().y_M, 5, 1e-9);
    EXPECT_NEAR(V().z_M, 2.5, 1e-9);
    DWQB_Section_Result r;
    ASSERT_EQ(DWQB_Get_Result_Record(&r), 1);
    EXPECT_NEAR(r.outer_perimeter, 2 * (11 + 6), 1e-9);
    EXPECT_NEAR(r.cell_perimeter, 2 * (9 + 4), 1e-9);
}

TEST_F(DwqbCalc, LineModeOnTheCentreLines) {
    DWQB_Global_Section.flags = 0;
    dwqb_test::Box();
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(DWQB_Global_Section.cell_count, 1);
    EXPECT_NEAR(V().A, 30, 1e-12);
    EXPECT_NEAR(V().I_t, 4 * 50.0 * 50 / 30 + 30 / 3.0, 1e-6);  // Bredt plus open walls
    EXPECT_NEAR(V().y_M, 5, 1e-9);
    EXPECT_NEAR(V().z_M, 2.5, 1e-9);
    EXPECT_EQ(V().y_min, -0.5);  // lines widened by t / 2
    EXPECT_EQ(V().z_max, 5.5);

    DWQB_Init_Model();
    DWQB_Global_Section.flags = 0;
    dwqb_test::I_Section(40, 20, 1, 2, 0);
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(V().A, 2 * 20 * 2 + 38, 1e-12);  // centre lines overlap at the flanges
    EXPECT_NEAR(V().y_M, 0, 1e-9);
    EXPECT_NEAR(V().z_M, 0, 1e-9);
    EXPECT_NEAR(V().I_omega, 2 * 8000 / 12.0 * 38 * 38 / 2, 1e-3);
    EXPECT_NEAR(V().I_t, 4 * 10 * 8 / 3.0 + 38 / 3.0, 1e-9);
    // Largest unit flow: V_y = 1 in the flanges at the web, S / I_z on the
    // thin centre lines (above the web flow of V_z, 940.5 / 33452.7).
    EXPECT_NEAR(V().q_max.value, 2 * 10 * 5 / (2 * 2 * 8000 / 12.0), 1e-9);
}

TEST_F(DwqbCalc, TwoCellBoxTwistsLikeItsOuterWall) {
    // 10 x 5 with a middle web, t = 1: the equal cells leave the web without
    // torsion flow, I_t = 4 A² / (perimeter / t) plus the open walls.
    for (int flags : {DWQB_FLAG_OUTLINE, 0}) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = flags;
        const double yz[6][2] = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {5, 5}, {0, 5}};
        for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, yz[i][0], yz[i][1]);
        for (int i = 0; i < 6; ++i) Plate(i + 1, i + 1, i == 5 ? 1 : i + 2, 1);
        Plate(7, 2, 5, 1);
        ASSERT_EQ(Calc(), 0) << flags;
        EXPECT_EQ(DWQB_Global_Section.cell_count, 2) << flags;
        EXPECT_NEAR(V().I_t, 4 * 50.0 * 50 / 30 + 35 / 3.0, 1e-6) << flags;
        EXPECT_NEAR(V().y_M, 5, 1e-9) << flags;
        EXPECT_NEAR(V().z_M, 2.5, 1e-9) << flags;
    }
}

// ---- rolled sections -----------------------------------------------------------

TEST_F(DwqbCalc, RolledSectionsAgainstTheMakersTable) {
    // Dimensions (mm) and values (cm units, rounded to three figures) from the
    // steel makers' section table.
    struct Rolled {
        const char* name;
        double h, b, tw, tf, r;
        double A, I_y, I_z, W_y, W_z, W_pl_y, W_pl_z, I_T, I_w_dm6;
    };
    const Rolled sections[] = {
        {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.8, 8360, 604, 557, 81, 628, 125, 19.9, 0.126},
        {"HE 280 A", 270, 280, 8, 13, 24, 97.3, 13700, 4760, 1010, 340, 1110, 518, 63.5, 0.785},
    };
    for (const Rolled& s : sections) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE;
        dwqb_test::I_Section(s.h / 10, s.b / 10, s.tw / 10, s.tf / 10, s.r / 10);
        ASSERT_EQ(Calc(), 0) << s.name;
        EXPECT_EQ(trace, "") << s.name;
        // The table rounds to three figures, whole numbers below 100 to units.
        auto three_figures = [&](double value, double table, const char* what) {
            double unit = std::pow(10.0, std::floor(std::log10(table)) - 2);
            if (table >= 10 && table < 100 && table == std::floor(table)) unit = 1;
            EXPECT_LE(std::fabs(value - table), unit / 2) << s.name << " " << what << " " << value;
        };
        // The outline with its fillets gives the table's values.
        three_figures(V().A, s.A, "A");
        three_figures(V().I_y, s.I_y, "I_y");
        three_figures(V().I_z, s.I_z, "I_z");
        three_figures(V().W_eta_top, s.W_y, "W_el,y");
        three_figures(V().W_zeta_right, s.W_z, "W_el,z");
        three_figures(V().I_omega / 1e6, s.I_w_dm6, "I_w");
        // The plastic moduli come from the centre lines without the fillet
        // areas: a few percent below the table.
        EXPECT_LT(V().W_pl_y, s.W_pl_y) << s.name;
        EXPECT_NEAR(V().W_pl_y, s.W_pl_y, 0.05 * s.W_pl_y) << s.name;
        EXPECT_NEAR(V().W_pl_z, s.W_pl_z, 0.05 * s.W_pl_z) << s.name;
        // I_T of the open thin walls (sum of L t³ / 3 on the centre lines)
        // leaves out the fillets; with the fillet zones of every line it
        // comes within 3 % of the table.
        const double hm = (s.h - s.tf) / 10;
        EXPECT_NEAR(V().I_t,
                    2 * (s.b / 10) * std::pow(s.tf / 10, 3) / 3 + hm * std::pow(s.tw / 10, 3) / 3,
                    1e-9)
            << s.name;
        EXPECT_NEAR(DWQB_Result_Root->totals[0], s.I_T, 0.03 * s.I_T) << s.name;
    }
}

// ---- part tree ----------------------------------------------------------------

TEST_F(DwqbCalc, ISectionChainsStartAtTheFlangeTips) {
    dwqb_test::I_Section(40, 20, 1, 2, 0);
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(trace, "");
    ASSERT_EQ(DWQB_Result_Root->child_count, 1);
    const DWQB_Part* part = DWQB_Part_Children(DWQB_Result_Root)[0];
    ASSERT_EQ(part->item_count, 5);
    ASSERT_EQ(part->child_count, 5);
    // Chains: flange 2 from its tip (node 3, its end node), then flange 3
    // from its tip into the web, then flanges 4 and 5 over the top node.
    const int line[5] = {2, 3, 1, 4, 5};
    const int32_t flags[5] = {0x20000 | 0x2 | 0x40000, 0x20000 | 0x2, 0x1 | 0x40000, 0x20000 | 0x2,
                              0x1 | 0x40000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(part->items[i].line->id, line[i]) << i;
        EXPECT_EQ(part->items[i].flags & 0x7ffff, flags[i]) << i;  // without the visit mark
        EXPECT_EQ(part->items[i].line->result->items, &part->items[i]) << i;
    }
    EXPECT_EQ(DWQB_All_Lines->child_count, 5);
    EXPECT_EQ(DWQB_All_Lines->item_count, 5);
}

TEST_F(DwqbCalc, ClosedTubeChainCutsTheCellAtABranch) {
    dwqb_test::Box();
    ASSERT_EQ(Calc(), 0);
    const DWQB_Part* part = DWQB_Part_Children(DWQB_Result_Root)[0];
    ASSERT_EQ(part->item_count, 4);
    // No free end: the first chain starts at a node with two lines.
    EXPECT_EQ(part->items[0].flags & 0x30000, 0x30000);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(part->items[i].flags & 0x30000, 0) << i;
    EXPECT_TRUE(part->items[3].flags & DWQB_ITEM_CHAIN_END);
}

TEST_F(DwqbCalc, FilletTorsionOfAFreePlateIsItsOpenSum) {
    double out = 7;
    DWQB_Line_Fillet_Torsion(nullptr, &out);
    EXPECT_EQ(out, 0);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    const double p[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};  // tapered 1 to 3
    DWQB_Add_Line(1, 0, 1, 2, p);
    ASSERT_EQ(Calc(), 0);
    // Exact integral of t³ / 3 along a linear taper: L (t1 + t2)(t1² + t2²) / 12.
    DWQB_Line_Fillet_Torsion(DWQB_Find_Line(1), &out);
    EXPECT_NEAR(out, 10 * 4 * 10 / 12.0, 1e-9);
    EXPECT_NEAR(V().I_t, out, 1e-9);
}

// The solve measures each perimeter edge once, over the chords of its
// polygon integrals, and the torsion of the fillet wedges at the corners
// reads those lengths: the same bits as the torsion of each line measured
// afresh.
TEST_F(DwqbCalc, FilletTorsionOfTheSolveIsThatOfEachLineAlone) {
    dwqb_test::I_Section(300, 150, 7.1, 10.7, 15);
    ASSERT_EQ(Calc(), 0);
    ASSERT_EQ(DWQB_All_Lines->child_count, 5);
    for (int i = 0; i < DWQB_All_Lines->child_count; ++i) {
        const DWQB_Part* part = DWQB_Part_Children(DWQB_All_Lines)[i];
        const DWQB_Line* l = DWQB_Part_Line(part);
        double alone = 0;
        DWQB_Line_Fillet_Torsion(l, &alone);
        EXPECT_GT(alone, 0.0) << l->id;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(part->totals[0]),
                  std::bit_cast<std::uint64_t>(alone))
            << l->id;
    }
}

// The solve keeps the chord points of its arc edges for the outline
// extremes and the composite model: bit for bit the points of the edges,
// served only while an edge (and the face line it follows) is as it was
// kept, new points for a new root radius, and the part values come out the
// same with them as with points computed afresh.
TEST_F(DwqbCalc, KeptArcPointsAreThoseOfTheEdgesAsTheyAre) {
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    struct Case {
        double r;  // root radius of the I-section; 0: a half-circle plate R = 10
        int arcs;  // I-section: four fillets, each halved between the web and a flange
    };
    for (const Case c : {Case{15, 8}, Case{18, 8}, Case{0, 2}}) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE;
        if (c.r > 0) {
            dwqb_test::I_Section(300, 150, 7.1, 10.7, c.r);
        } else {
            DWQB_Add_Node(1, 0, 0);
            DWQB_Add_Node(2, 20, 0);
            Plate(1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 10);
        }
        ASSERT_EQ(Calc(), 0);
        int arcs = 0;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            for (DWQB_Outline_Edge& e : l->outline) {
                if (!dwqb_test::Edge_In_Use(e) || !(e.flags & DWQB_EDGE_ARC)) continue;
                const int m = e.segments > 0 ? 2 * e.segments : 1;
                const DWQB_Arc_Points kept = DWQB_Find_Arc_Points(&e);
                ASSERT_EQ(kept.count, m + 1) << c.r << " " << l->id;
                for (int i = 0; i <= m; ++i) {
                    double y, z;
                    DWQB_Line_Value_At(i == 0 ? -1.0 : i == m ? 1.0 : -1 + 2.0 * i / m, &e, &y, &z);
                    EXPECT_EQ(bits(kept.y[i]), bits(y)) << c.r << " " << i;
                    EXPECT_EQ(bits(kept.z[i]), bits(z)) << c.r << " " << i;
                }
                ++arcs;
                // Changed after the solve: the edge, or the face line it follows.
                double& changed = e.face_line ? e.face_line->geometry.half_angle : e.rise;
                const double kept_value = changed;
                changed *= 1.01;
                EXPECT_EQ(DWQB_Find_Arc_Points(&e).count, 0) << c.r << " " << l->id;
                changed = kept_value;
            }
        }
        EXPECT_EQ(arcs, c.arcs) << c.r;
        EXPECT_EQ(DWQB_Form_Requested_Values(), 1);  // from the kept points too
        const DWQB_Part_Values with_kept = DWQB_Section_Part_Values;
        DWQB_Clear_Arc_Points();
        DWQB_Part_Values afresh;
        const DWQB_Part* root = DWQB_Result_Root;
        DWQB_Part_Values_Calc(&afresh, root->outline, root->extremes, root);
        for (int k = 0; k < DWQB_PV_COUNT; ++k)
            EXPECT_EQ(bits(with_kept.value[k]), bits(afresh.value[k])) << c.r << " " << k;
    }
}

// Rolled I-section 300 x 150 x 7.1 x 10.7 whose web has a hole of 40 at mid
// height: the web in two lines with free ends at the hole, two parts.
void I_Section_With_Web_Hole() {
    const double z = (300 - 10.7) / 2, r = 15;
    DWQB_Add_Node(1, 0, -z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, -75, -z);
    DWQB_Add_Node(4, 75, -z);
    DWQB_Add_Node(5, -75, z);
    DWQB_Add_Node(6, 75, z);
    DWQB_Add_Node(7, 0, -20);
    DWQB_Add_Node(8, 0, 20);
    Plate(1, 1, 7, 7.1, 0, 0, r, r, 0, 0);
    Plate(6, 8, 2, 7.1, 0, 0, 0, 0, r, r);
    for (int k = 0; k < 4; ++k) Plate(2 + k, k < 2 ? 1 : 2, 3 + k, 10.7, 0, 0, r, r);
}

// The section's shear ranges (psi, tau and q extremes) come from one walk:
// bit for bit what the two coefficient walks in direction mode 2 give.
TEST_F(DwqbCalc, ShearRangesAreThoseOfTheTwoCoefficientWalks) {
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    struct Case {
        const char* name;
        void (*build)();
        int parts;
    };
    const Case cases[] = {
        {"rolled", [] { dwqb_test::I_Section(300, 150, 7.1, 10.7, 15); }, 1},
        {"welded", [] { dwqb_test::I_Section(40, 20, 1, 2, 0); }, 1},
        {"web hole", I_Section_With_Web_Hole, 2},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE;
        c.build();
        ASSERT_EQ(Calc(), 0) << c.name;
        EXPECT_EQ(DWQB_Result_Root->child_count, c.parts) << c.name;
        double lo[5], hi[5], flo[5], fhi[5];
        ASSERT_EQ(DWQB_Coefficient_Extremes(2, 11, 0, 1, lo, hi), 1);
        ASSERT_EQ(DWQB_Coefficient_Extremes(2, 11, 0, 0, flo, fhi), 1);
        const double walks[6] = {lo[2],
                                 hi[2],
                                 -std::max(hi[0], hi[1]),
                                 -std::min(lo[0], lo[1]),
                                 -std::max(fhi[0], fhi[1]),
                                 -std::min(flo[0], flo[1])};
        // Formed when asked for, by number (39 to 44) or all at once.
        EXPECT_TRUE(std::isnan(V().tau_min.value)) << c.name;
        EXPECT_EQ(bits(DWQB_Value(DWQB_Global_Section.values, 43)), bits(walks[2])) << c.name;
        EXPECT_EQ(DWQB_Form_Requested_Values(), 1);
        const double values[6] = {V().psi_min.value, V().psi_max.value, V().tau_min.value,
                                  V().tau_max.value, V().q_min.value,   V().q_max.value};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(bits(values[k]), bits(walks[k])) << c.name << k;
        EXPECT_NE(V().tau_min.value, 0.0) << c.name;
        EXPECT_NE(V().q_max.value, 0.0) << c.name;
    }
}

// ---- given values -----------------------------------------------------------------

TEST_F(DwqbCalc, GivenValuesAreKeptOnlyWhenTheirFlagAndValueSayISo) {
    auto run = [&](int flags, double I_t, double W_pl_y, double W_pl_z) {
        DWQB_Init_Model();
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE | flags;
        DWQB_Global_Section.values.I_t = I_t;
        DWQB_Global_Section.values.W_pl_y = W_pl_y;
        DWQB_Global_Section.values.W_pl_z = W_pl_z;
        dwqb_test::I_Section(40, 20, 1, 2, 0);
        EXPECT_EQ(Calc(), 0);
    };
    const double I_t = 4 * 10 * 8 / 3.0 + 38 / 3.0, W_pl_y = 1881, W_pl_z = 400;
    run(DWQB_FLAG_GIVEN_IT, 0, 0, 0);  // a given torsion constant of 0: computed
    EXPECT_NEAR(V().I_t, I_t, 1e-9);
    run(DWQB_FLAG_GIVEN_IT, 150, 0, 0);
    EXPECT_EQ(V().I_t, 150);
    run(0, 150, 0, 0);
    EXPECT_NEAR(V().I_t, I_t, 1e-9);
    run(DWQB_FLAG_GIVEN_PLASTIC, 0, 2000, 0);  // only one given: both computed
    EXPECT_NEAR(V().W_pl_y, W_pl_y, 1e-3);
    EXPECT_NEAR(V().W_pl_z, W_pl_z, 1e-3);
    run(DWQB_FLAG_GIVEN_PLASTIC, 0, 2000, 450);
    EXPECT_EQ(V().W_pl_y, 2000);
    EXPECT_EQ(V().W_pl_z, 450);
}

TEST_F(DwqbCalc, GivenAxesInTheOriginGiveUnturnedSecondMoments) {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE | DWQB_FLAG_GIVEN_AXES;
    v.A = 120;
    v.I_eta = 30000;
    v.I_zeta = 2500;
    v.W_eta_top = 1500;
    dwqb_test::I_Section(40, 20, 1, 2, 0);
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(V().A, 120);
    EXPECT_EQ(V().I_y, 30000);
    EXPECT_EQ(V().I_z, 2500);
    EXPECT_EQ(V().I_yz, 0);
    EXPECT_EQ(V().I_y0, 30000);
    EXPECT_EQ(V().W_eta_top, 1500);
    EXPECT_NEAR(V().i_p2, 32500 / 120.0, 1e-9);
}

// ---- failures ------------------------------------------------------------------------

void* Refuse(void*, size_t) {
    return nullptr;
}

TEST_F(DwqbCalc, FailedResultBufferLeavesNoEarlierValues) {
    // The result buffer is kept for the next calculation: in a run of its
    // own it has not been needed yet, and a model larger than every earlier
    // one makes it grow.
    Run_In_Fresh_Process([&] {
        const int n = 150;
        for (int i = 0; i <= n; ++i) DWQB_Add_Node(i + 1, i, 0.001 * i * i);
        for (int i = 0; i < n; ++i) Plate(i + 1, i + 1, i + 2, 1);
        DWQB_Global_Section.values.A = 999;  // an earlier section
        DWQB_Global_Section.values.I_t = 999;
        void* (*allocator)(void*, size_t) = DWQB_Result_Realloc;
        DWQB_Result_Realloc = Refuse;
        const int status = Calc();
        DWQB_Result_Realloc = allocator;
        EXPECT_EQ(status, DWQB_NO_RESULT);
        EXPECT_EQ(DWQB_Status, DWQB_NO_RESULT);
        for (int k = 1; k <= 49; ++k)
            EXPECT_EQ(DWQB_Value(DWQB_Global_Section.values, k), 0) << "value " << k;
        DWQB_Section_Result r;
        r.A = 5;
        EXPECT_EQ(DWQB_Get_Result_Record(&r), 0);
        EXPECT_EQ(r.A, 0);
        for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
            EXPECT_EQ(l->result, nullptr) << "line " << l->id;

        DWQB_Clear_Model();  // the same model again calculates
        for (int i = 0; i <= n; ++i) DWQB_Add_Node(i + 1, i, 0.001 * i * i);
        for (int i = 0; i < n; ++i) Plate(i + 1, i + 1, i + 2, 1);
        EXPECT_EQ(Calc(), 0);
        EXPECT_GT(V().A, n);
    });
}

TEST_F(DwqbCalc, FailedFillClearsTheValues) {
    dwqb_test::I_Section(40, 20, 1, 2, 0);
    ASSERT_EQ(Calc(), 0);
    ASSERT_GT(V().A, 0);
    DWQB_Part* root = DWQB_Result_Root;
    DWQB_Result_Root = nullptr;
    EXPECT_EQ(DWQB_Fill_Section_Values(), 0);
    DWQB_Result_Root = root;
    EXPECT_EQ(V().A, 0);
    EXPECT_EQ(V().I_y, 0);
}

}  // namespace
