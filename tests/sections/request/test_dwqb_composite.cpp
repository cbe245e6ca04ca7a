// Composite link of the thin-walled model: the composite model built from the
// plate outlines, the plastic moduli it hands to the part records, the
// client's models and the model of a given steel law.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_solve.h"
#include "sections/grades/grades_steel.h"
#include "sections/request/dwqb_composite.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"

namespace {

using dwqb_test::Plate;

// The part tree of an outline-mode calculation in its simplest form: one
// part holding every line of the model, after the outlines are built.
class DwqbComposite : public dwqb_test::Model {
  protected:
    std::vector<DWQB_Part_Item> items;
    DWQB_Part part{}, root{};
    DWQB_Part* parts[1] = {&part};

    void TearDown() override {
        DWQB_Result_Root = nullptr;
        DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
        dwqb_test::Model::TearDown();
    }
    // Outline mode is a flag of the section record, cleared by DWQB_Init_Model.
    void Tree() {
        DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
        ASSERT_EQ(dwqb_test::Build_Outlines(), "");
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
            items.push_back({DWQB_ITEM_FORWARD, l});
        part.kind = root.kind = DWQB_PART_GROUP;
        part.items = items.data();
        part.item_count = static_cast<int32_t>(items.size());
        root.children = parts;
        root.child_count = 1;
        DWQB_Result_Root = &root;
    }
    // W_pl,y and W_pl,z (cm³) as the part records read them.
    static void Moduli(double* W_y, double* W_z) {
        DWQB_Composite_Values v;
        ASSERT_EQ(DWQB_Get_Composite_Values(&v), 1);
        *W_y = v.block[0][DWQB_LIMIT_W];
        *W_z = v.block[1][DWQB_LIMIT_W];
    }
};

TEST_F(DwqbComposite, PlateOutlineBecomesOneAreaGroup) {
    // 100 × 10 plate along z.
    DWQB_Add_Node(1, 0, -50);
    DWQB_Add_Node(2, 0, 50);
    Plate(7, 1, 2, 10);
    Tree();
    ASSERT_EQ(DWQB_Build_Composite_Model(nullptr), 1);
    DWQB_Composite_Values v;
    ASSERT_EQ(DWQB_Get_Composite_Values(&v), 1);
    XMasque_Group* g = DWQB_Mask_Element(DWQB_Get_Mask() ? DWQB_Get_Mask() : nullptr, 7);
    EXPECT_EQ(g, nullptr);  // no model of a given law yet
    const double law[5] = {23.5, 21000, 0, 0, 0};
    Composite_Section_Model* m = DWQB_Mask_For_Law(law);
    ASSERT_NE(m, nullptr);
    g = DWQB_Mask_Element(m, 7);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->kind, XMASQUE_AREA);
    XMasque_Section_Values s{};
    ASSERT_EQ(XMasque_Calc_Section_Values(m, 0x0fffffff, 2, &s), 1);
    EXPECT_NEAR(s.A, 0.1 * 1.0, 1e-12);  // m²
    EXPECT_NEAR(s.I1, 0.1 * 1.0 / 12, 1e-12);
    // A limit strain of 0 stands for 150 per mille; E and f_y in N/mm².
    EXPECT_EQ(g->law->params.epsu, 150);
    EXPECT_NEAR(g->law->params.betaZ, 235000, 1e-6);
    EXPECT_EQ(DWQB_Mask_For_Law(law), m);
    EXPECT_EQ(DWQB_Get_Mask(), m);
}

TEST_F(DwqbComposite, ShearLineGivesAGroupWithoutOutline) {
    DWQB_Add_Node(1, 0, -50);
    DWQB_Add_Node(2, 0, 50);
    DWQB_Add_Node(3, 20, 50);
    Plate(1, 1, 2, 10);
    const double shear[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(2, 1, 2, 3, shear);
    Tree();
    const double law[5] = {23.5, 21000, 150, 0, 0};
    Composite_Section_Model* m = DWQB_Mask_For_Law(law);
    ASSERT_NE(m, nullptr);
    XMasque_Group* g = DWQB_Mask_Element(m, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(XMasque_Area_Group_Count(g), 0);
    EXPECT_GT(XMasque_Area_Group_Count(DWQB_Mask_Element(m, 1)), 3);
    EXPECT_EQ(DWQB_Mask_Element(nullptr, 1), nullptr);
    // A changed law builds the model again.
    const double other[5] = {35.5, 21000, 150, 0, 1};
    Composite_Section_Model* m2 = DWQB_Mask_For_Law(other);
    ASSERT_NE(m2, nullptr);
    XMasque_Options o{};
    XMasque_Get_Options(m2, &o);
    EXPECT_EQ(o.word & XMASQUE_OPT_STIFFEN, XMASQUE_OPT_STIFFEN);
    EXPECT_EQ(o.value, 1);
}

// The part records read W_pl,y and W_pl,z in cm³: the closed form of the
// plate and the line-model moduli of the same section.
TEST_F(DwqbComposite, PlasticModuliOfPlatesAndT) {
    struct Case {
        const char* name;
        void (*build)();
        double W_y, W_z;
        bool line_model;  // compare with the line model too
    } cases[] = {
        {"plate 100 x 10",
         [] {
             DWQB_Add_Node(1, 0, -50);
             DWQB_Add_Node(2, 0, 50);
             Plate(1, 1, 2, 10);
         },
         10 * 100 * 100 / 4.0, 100 * 10 * 10 / 4.0, true},
        {"plate 10 x 100 off the origin",
         [] {
             DWQB_Add_Node(1, -30, 20);
             DWQB_Add_Node(2, 70, 20);
             Plate(1, 1, 2, 10);
         },
         100 * 10 * 10 / 4.0, 10 * 100 * 100 / 4.0, true},
        // T of a flange 200 x 20 and a web 180 x 10 (mm), sharp corners:
        // plastic neutral axis 14.5 mm below the top, W_pl,y = 20 (1.45² +
        // 0.55²) / 2 + (18.55² - 0.55²) / 2 cm³, W_pl,z = 2·20²/4 + 18·1²/4.
        {"T 200 x 200",
         [] {
             DWQB_Add_Node(1, -10, 19);
             DWQB_Add_Node(2, 0, 19);
             DWQB_Add_Node(3, 10, 19);
             DWQB_Add_Node(4, 0, 0);
             Plate(1, 2, 1, 2);
             Plate(2, 2, 3, 2);
             Plate(3, 2, 4, 1);
         },
         20 * (1.45 * 1.45 + 0.55 * 0.55) / 2 + (18.55 * 18.55 - 0.55 * 0.55) / 2,
         2 * 20 * 20 / 4.0 + 18 / 4.0, false},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        items.clear();
        c.build();
        Tree();
        double W_y = 0, W_z = 0;
        Moduli(&W_y, &W_z);
        // The ultimate strain of 150 per mille leaves an elastic core of
        // ε_y / 150 of the depth (across the wide flange of the T) and a
        // hardening of 1/1000 below the limit stress.
        EXPECT_NEAR(W_y / c.W_y, 1.0, 1.5e-3) << c.name;
        EXPECT_NEAR(W_z / c.W_z, 1.0, 1.5e-3) << c.name;
        DWQB_Clear_Model();
        if (!c.line_model) continue;
        // The line model integrates along the plate only.
        c.build();
        DWQB_Plastic_Moduli(1000, 0, 0);
        const DWQB_Section_Values& line_model = DWQB_Global_Section.values;
        EXPECT_NEAR(std::max(W_y, W_z) / std::max(line_model.W_pl_y, line_model.W_pl_z), 1.0, 5e-4)
            << c.name;
        DWQB_Clear_Model();
    }
}

// Rolled sections with their root fillets: W_pl,y and W_pl,z within the
// rounding to three figures of the steel makers' section tables
// (IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm, W_pl,y 628, W_pl,z 125 cm³;
// HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24 mm, W_pl,y 1110, W_pl,z 518 cm³).
TEST_F(DwqbComposite, RolledSectionsMatchTheSectionTables) {
    struct Case {
        const char* name;
        double h, b, tw, tf, r;  // cm
        double W_y, W_z, half_unit_y, half_unit_z;
    } cases[] = {
        {"IPE 300", 30, 15, 0.71, 1.07, 1.5, 628, 125, 0.5, 0.5},
        {"HE 280 A", 27, 28, 0.8, 1.3, 2.4, 1110, 518, 5, 0.5},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        items.clear();
        dwqb_test::I_Section(c.h, c.b, c.tw, c.tf, c.r);
        Tree();
        double W_y = 0, W_z = 0;
        Moduli(&W_y, &W_z);
        EXPECT_NEAR(W_y, c.W_y, c.half_unit_y) << c.name;
        EXPECT_NEAR(W_z, c.W_z, c.half_unit_z) << c.name;
        DWQB_Clear_Model();
    }
}

// After a calculation: the moduli of every direction, and the warping fields
// of the groups carry the warping constant of the section.
TEST_F(DwqbComposite, CalculatedIPE300) {
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calc(), 0);
    DWQB_Composite_Values v;
    ASSERT_EQ(DWQB_Get_Composite_Values(&v), 1);
    const double W[4] = {628, 125, 628, 125};  // alpha = 0
    for (int k = 0; k < 8; ++k) {
        const double* b = v.block[k];
        EXPECT_NEAR(b[DWQB_LIMIT_W], W[k % 4], 0.5) << k;
        EXPECT_NEAR(b[DWQB_LIMIT_M], k < 4 ? b[DWQB_LIMIT_W] : -b[DWQB_LIMIT_W], 0.05) << k;
        EXPECT_NEAR(b[DWQB_LIMIT_B], 0, 1.0) << k;      // no bimoment by symmetry
        EXPECT_NEAR(b[DWQB_LIMIT_NA_Y], 0, 1e-6) << k;  // through the centroid
        EXPECT_NEAR(b[DWQB_LIMIT_NA_Z], 0, 1e-6) << k;
        EXPECT_NEAR(b[DWQB_LIMIT_EPS_MAX], 150, 1e-2) << k;
    }
    const double law[5] = {23.5, 21000, 150, 0, 0};
    Composite_Section_Model* m = DWQB_Mask_For_Law(law);
    ASSERT_NE(m, nullptr);
    const int32_t mode = XMasque_Get_Mode();
    XMasque_Set_Mode(mode | XMASQUE_MODE_FOURTH);
    XMasque_Section_Values s{};
    XMasque_Calc_Section_Values(m, 0x0fffffff, 3, &s);
    XMasque_Set_Mode(mode);
    EXPECT_NEAR(s.A * 1e4, DWQB_Global_Section.values.A, 1e-9);
    // Σ∫φ² dA in m⁶ against I_ω in cm⁶ (126 000 cm⁶ in the section tables).
    EXPECT_NEAR(s.phi2 * 1e12 / DWQB_Global_Section.values.I_omega, 1.0, 0.01);
}

TEST_F(DwqbComposite, NoValuesOutsideOutlineModeOrWithoutTree) {
    DWQB_Add_Node(1, 0, -50);
    DWQB_Add_Node(2, 0, 50);
    Plate(1, 1, 2, 10);
    DWQB_Composite_Values v;
    v.block[3][0] = 7;
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    // No part tree: the build fails and is not repeated.
    EXPECT_EQ(DWQB_Get_Composite_Values(&v), 0);
    EXPECT_EQ(v.block[3][0], 0);
    for (const auto& b : v.block) EXPECT_EQ(b[DWQB_LIMIT_W], -1.0);
    Tree();
    EXPECT_EQ(DWQB_Get_Composite_Values(&v), 0);
    DWQB_Clear_Model();  // forgets the failed build (and the tree of the cleared lines)
    DWQB_Add_Node(1, 0, -50);
    DWQB_Add_Node(2, 0, 50);
    Plate(1, 1, 2, 10);
    items.clear();
    Tree();
    EXPECT_EQ(DWQB_Get_Composite_Values(&v), 1);
    DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Get_Composite_Values(&v), 0);
    for (const auto& b : v.block) EXPECT_EQ(b[DWQB_LIMIT_W], -1.0);
    EXPECT_EQ(DWQB_Get_Composite_Values(nullptr), 0);
    const double law[5] = {23.5, 21000, 150, 0, 0};
    EXPECT_EQ(DWQB_Mask_For_Law(law), nullptr);
    EXPECT_EQ(DWQB_Get_Mask(), nullptr);
}

// Clearing the model gives its line records to the free list: the part tree
// of the calculation before refers to them and is forgotten with them, so
// that the next section's values are never built from the lines of the last.
TEST_F(DwqbComposite, ClearedModelLeavesNoTreeBehind) {
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calc(), 0);
    DWQB_Composite_Values v;
    ASSERT_EQ(DWQB_Get_Composite_Values(&v), 1);
    EXPECT_NEAR(v.block[0][DWQB_LIMIT_W], 628, 0.5);
    DWQB_Clear_Model();
    EXPECT_EQ(DWQB_Result_Root, nullptr);
    EXPECT_EQ(DWQB_All_Lines, nullptr);
    // A plate on the records of the I-section, not calculated yet: no values.
    DWQB_Add_Node(1, 0, -50);
    DWQB_Add_Node(2, 0, 50);
    Plate(1, 1, 2, 10);
    EXPECT_EQ(DWQB_Get_Composite_Values(&v), 0);
    EXPECT_EQ(v.block[0][DWQB_LIMIT_W], -1.0);
    DWQB_Section_Result r;
    EXPECT_EQ(DWQB_Get_Result_Record(&r), 0);
}

// What the part records read, W_pl,y and W_pl,z, alone: the same doubles as
// blocks 0 and 1 of all the values (an IPE 300: tables 628 and 125 cm³),
// and "not computed" outside outline mode.
TEST_F(DwqbComposite, PlasticModuliAloneAreThoseOfTheFirstBlocks) {
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    ASSERT_EQ(DWQB_Calc(), 0);
    double W_y = 0, W_z = 0;
    ASSERT_EQ(DWQB_Get_Plastic_Moduli(&W_y, &W_z), 1);
    DWQB_Composite_Values v;
    ASSERT_EQ(DWQB_Get_Composite_Values(&v), 1);
    EXPECT_EQ(W_y, v.block[0][DWQB_LIMIT_W]);
    EXPECT_EQ(W_z, v.block[1][DWQB_LIMIT_W]);
    EXPECT_NEAR(W_y, 628, 0.5);
    EXPECT_NEAR(W_z, 125, 1.0);
    ASSERT_EQ(DWQB_Get_Plastic_Moduli(nullptr, &W_z), 1);  // one of them
    EXPECT_EQ(W_z, v.block[1][DWQB_LIMIT_W]);
    DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Get_Plastic_Moduli(&W_y, &W_z), 0);
    EXPECT_EQ(W_y, -1.0);
    EXPECT_EQ(W_z, -1.0);
}

// Rolled I-section 300 x 150 x 7.1 x 10.7, r = 15 mm (in cm) whose web has
// a hole of 40 mm at mid height: the web in two lines with free ends there.
void I_Section_With_Web_Hole() {
    const double z = (30 - 1.07) / 2, r = 1.5;
    DWQB_Add_Node(1, 0, -z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, -7.5, -z);
    DWQB_Add_Node(4, 7.5, -z);
    DWQB_Add_Node(5, -7.5, z);
    DWQB_Add_Node(6, 7.5, z);
    DWQB_Add_Node(7, 0, -2);
    DWQB_Add_Node(8, 0, 2);
    Plate(1, 1, 7, 0.71, 0, 0, r, r, 0, 0);
    Plate(6, 8, 2, 0.71, 0, 0, 0, 0, r, r);
    for (int k = 0; k < 4; ++k) Plate(2 + k, k < 2 ? 1 : 2, 3 + k, 1.07, 0, 0, r, r);
}

// Rectangular tube 200 x 100 on its centre lines, t = 8 mm.
void Tube() {
    const double yz[4][2] = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
    for (int i = 0; i < 4; ++i) DWQB_Add_Node(i + 1, yz[i][0], yz[i][1]);
    for (int i = 0; i < 4; ++i) Plate(i + 1, i + 1, i == 3 ? 1 : i + 2, 0.8);
}

// The default steel law as the link makes it: S235 with f_y / 1.1 for the
// largest plate thickness, 150 per mille, hardening f_y / 1.1 / 150.
XMasque_Law_Params Default_Steel_Law() {
    const int32_t id = STGUETE_EN | 5;
    const double fy = StGuete_Get_fy(id, 10 * DWQB_Section_Part_Values.value[DWQB_PV_T_MAX]) / 1.1;
    XMasque_Law_Params p{};
    XMasque_Steel_Law_Params(StGuete_Get_Record(id)->E, fy, 150, fy / 150, &p);
    return p;
}

// The frames of the moduli and of all the values computed in turn, each
// placed back in the model's own frame after it (DWQB_Composite_Limits),
// on a model of the default law built as the link builds its own: the
// link's frames, which place the model back once after the last, give the
// same doubles.
TEST_F(DwqbComposite, FramesInTurnGiveTheValuesOfEachFrameAlone) {
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    struct Case {
        const char* name;
        void (*build)();
    } cases[] = {
        {"rolled I", [] { dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5); }},
        {"welded plate I", [] { dwqb_test::I_Section(30, 15, 0.7, 1.1, 0); }},
        {"web hole", I_Section_With_Web_Hole},
        {"tube", Tube},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        c.build();
        DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
        ASSERT_EQ(DWQB_Calc(), 0) << c.name;
        double W[2], again[2];
        ASSERT_EQ(DWQB_Get_Plastic_Moduli(&W[0], &W[1]), 1) << c.name;
        DWQB_Composite_Values values;
        ASSERT_EQ(DWQB_Get_Composite_Values(&values), 1) << c.name;
        ASSERT_EQ(DWQB_Get_Plastic_Moduli(&again[0], &again[1]), 1) << c.name;

        const XMasque_Law_Params law = Default_Steel_Law();
        ASSERT_EQ(DWQB_Build_Composite_Model(&law), 1) << c.name;
        Composite_Section_Model* model = DWQB_Get_Mask();
        ASSERT_NE(model, nullptr) << c.name;
        const double m = law.betaZ + (law.epsu - law.epsZ) * law.steigung;
        const DWQB_Section_Axes axes = DWQB_Current_Axes();
        const double angles[4] = {0.0, std::numbers::pi / 2, axes.alpha,
                                  axes.alpha + std::numbers::pi / 2};
        double alone[2];
        {
            XMasque_Integrals_Memo memo;
            for (int k = 0; k < 2; ++k) {
                double block[DWQB_LIMIT_COUNT];
                DWQB_Composite_Limits(model, block, nullptr, m, axes.y_s, axes.z_s, angles[k],
                                      DWQB_LIMIT_MODULUS_ONLY);
                alone[k] = block[DWQB_LIMIT_W];
            }
        }
        DWQB_Composite_Values each{};
        {
            XMasque_Integrals_Memo memo;
            for (int k = 0; k < 4; ++k)
                if (k >= 2 && bits(angles[k]) == bits(angles[k - 2])) {
                    std::copy_n(each.block[k - 2], DWQB_LIMIT_COUNT, each.block[k]);
                    std::copy_n(each.block[k + 2], DWQB_LIMIT_COUNT, each.block[k + 4]);
                } else {
                    DWQB_Composite_Limits(model, each.block[k], each.block[k + 4], m, axes.y_s,
                                          axes.z_s, angles[k]);
                }
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_GT(W[k], 0) << c.name;
            EXPECT_EQ(bits(W[k]), bits(alone[k])) << c.name << " " << k;
            EXPECT_EQ(bits(again[k]), bits(alone[k])) << c.name << " " << k;
        }
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < DWQB_LIMIT_COUNT; ++i)
                EXPECT_EQ(bits(values.block[k][i]), bits(each.block[k][i]))
                    << c.name << " block " << k << " value " << i;
        if (c.build == Tube) {
            // Outline 208 x 108 less 192 x 92 (mm): W_pl = b·h²/4 outside less
            // inside, 20.8·10.8²/4 − 19.2·9.2²/4 = 200.26 cm³ about y and
            // 10.8·20.8²/4 − 9.2·19.2²/4 = 320.26 cm³ about z, the hardening
            // and the elastic core within 1.5e-3.
            EXPECT_NEAR(W[0] / 200.256, 1.0, 1.5e-3);
            EXPECT_NEAR(W[1] / 320.256, 1.0, 1.5e-3);
        }
        DWQB_Clear_Model();
    }
}

// Welded I-section 400 high on its centre lines with unequal flanges,
// 200 x 15 at the top and 150 x 10 at the bottom, web 8 mm, no fillets.
void Welded_I_Unequal_Flanges() {
    const double top = 20 - 0.75, bottom = -20 + 0.5;
    DWQB_Add_Node(1, 0, bottom);
    DWQB_Add_Node(2, 0, top);
    DWQB_Add_Node(3, -7.5, bottom);
    DWQB_Add_Node(4, 7.5, bottom);
    DWQB_Add_Node(5, -10, top);
    DWQB_Add_Node(6, 10, top);
    Plate(1, 1, 2, 0.8);
    Plate(2, 1, 3, 1.0);
    Plate(3, 1, 4, 1.0);
    Plate(4, 2, 5, 1.5);
    Plate(5, 2, 6, 1.5);
}

// Rolled angle 100 x 65 x 8 on its centre lines, root radius 10 mm
// between the legs.
void Angle() {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 9.6, 0);
    DWQB_Add_Node(3, 0, 6.1);
    Plate(1, 1, 2, 0.8, 0, 0, 1.0, 0);
    Plate(2, 1, 3, 0.8, 0, 0, 0, 1.0);
}

// While a memo lives the strain extremes of a state are those of a new
// measurement, every field bit for bit: a state given again, the frames
// whose turned frames are the same (θ = π/2 in the frame at 0 and θ = 0 in
// the frame at π/2), a turned frame seen again after others, with the
// warping fields in use and after the model changed.
TEST_F(DwqbComposite, StrainExtremesKeptAreThoseOfANewMeasurement) {
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        void (*build)();
    } cases[] = {
        {"rolled I", [] { dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5); }},
        {"welded I", Welded_I_Unequal_Flanges},
        {"tube", Tube},
        {"angle", Angle},
    };
    const XMasque_Strain_State states[] = {{0, 0, 1, 0},          {pi / 2, 0, 1, 0},
                                           {pi, 0, 1, 0},         {pi / 2, 0, 1, 0},
                                           {3 * pi / 2, 0, 1, 0}, {0.3, -30, 800, 0},
                                           {pi, 0, 1, 0},         {0, 150, -0.0, 0},
                                           {pi / 2, -2, 50, 0.5}, {1.5707963267948963, 0, 1, 0},
                                           {0, 0, 1, 0}};
    for (const Case& c : cases) {
        DWQB_Init_Model();
        c.build();
        DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
        ASSERT_EQ(DWQB_Calc(), 0) << c.name;
        const XMasque_Law_Params law = Default_Steel_Law();
        ASSERT_EQ(DWQB_Build_Composite_Model(&law), 1) << c.name;
        Composite_Section_Model* model = DWQB_Get_Mask();
        ASSERT_NE(model, nullptr) << c.name;
        const DWQB_Section_Axes axes = DWQB_Current_Axes();
        const int32_t mode = XMasque_Get_Mode();
        const auto scale_fields = [model](double f) {
            for (int i = 0, n = XMasque_Count_Groups(model); i < n; ++i) {
                XMasque_Group* g = XMasque_Get_Group(model, i);
                XMasque_Group_Field field = g->field;
                field.c0 *= f;
                XMasque_Set_Group_Field(g, &field);
            }
        };
        // Every state in the frames in turn, the fields doubled for the
        // second round and halved back after it.
        const auto run = [&](bool with_memo, std::vector<XMasque_Extremes>& out,
                             std::vector<int>& ok) {
            std::optional<XMasque_Integrals_Memo> memo;
            if (with_memo) memo.emplace();
            for (int round = 0; round < 2; ++round) {
                if (round == 1) scale_fields(2.0);
                for (double angle : {0.0, pi / 2, 0.0})
                    for (const XMasque_Strain_State& state : states) {
                        Geom_Set_Frame(model, axes.y_s * 0.01, axes.z_s * 0.01, angle, 0);
                        XMasque_Extremes e{};
                        ok.push_back(XMasque_Strain_Extremes(model, &state, &e));
                        out.push_back(e);
                    }
            }
            scale_fields(0.5);
            return with_memo ? memo->extremes.size() : 0u;
        };
        for (int fourth = 0; fourth < 2; ++fourth) {
            XMasque_Options o{};
            XMasque_Get_Options(model, &o);
            o.word = fourth ? o.word | XMASQUE_OPT_FOURTH : o.word & ~XMASQUE_OPT_FOURTH;
            XMasque_Set_Options(model, &o);
            XMasque_Set_Mode(fourth ? mode | XMASQUE_MODE_FOURTH : mode & ~XMASQUE_MODE_FOURTH);
            std::vector<XMasque_Extremes> fresh, kept;
            std::vector<int> fresh_ok, kept_ok;
            run(false, fresh, fresh_ok);
            const std::size_t measured = run(true, kept, kept_ok);
            EXPECT_LT(measured, kept.size()) << c.name;  // some answered from the memo
            ASSERT_EQ(kept.size(), fresh.size());
            EXPECT_EQ(kept_ok, fresh_ok) << c.name;
            for (std::size_t k = 0; k < kept.size(); ++k) {
                const double* a = &kept[k].theta;
                const double* b = &fresh[k].theta;
                for (std::size_t i = 0; i < sizeof(XMasque_Extremes) / sizeof(double); ++i)
                    EXPECT_EQ(bits(a[i]), bits(b[i]))
                        << c.name << " fourth " << fourth << " call " << k << " field " << i;
            }
        }
        XMasque_Set_Mode(mode);
        DWQB_Clear_Model();
    }
}

// The solves with the enlargement settled by the bounds of the resultants
// give what the whole reference resistance gives, every field bit for bit:
// the limit-state blocks of both senses about the axes and the principal
// axes (where the bounds settle it), and solves of forces far inside the
// resistance and of N with M (where the limit states of the moments are
// formed).  With the bounds the moduli need fewer limit states.
TEST_F(DwqbComposite, BoundedEnlargementGivesTheWholeReferenceSolve) {
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    struct Case {
        const char* name;
        void (*build)();
    } cases[] = {
        {"rolled I", [] { dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5); }},
        {"welded I", Welded_I_Unequal_Flanges},
        {"tube", Tube},
        {"angle", Angle},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        c.build();
        DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
        ASSERT_EQ(DWQB_Calc(), 0) << c.name;
        const XMasque_Law_Params law = Default_Steel_Law();
        ASSERT_EQ(DWQB_Build_Composite_Model(&law), 1) << c.name;
        Composite_Section_Model* model = DWQB_Get_Mask();
        ASSERT_NE(model, nullptr) << c.name;
        const double m = law.betaZ + (law.epsu - law.epsZ) * law.steigung;
        const DWQB_Section_Axes axes = DWQB_Current_Axes();
        const double angles[3] = {0.0, std::numbers::pi / 2, axes.alpha + 0.25};
        // Forces in the model's own frame: far inside (enlarged), N with
        // moments, N alone.
        const XMasque_Forces forces[3] = {
            {0, 1e-3, 2e-4, 0}, {-0.3 * m * 1e-3, 20, -5, 0}, {0.5 * m * 1e-3, 0, 0, 0}};
        double blocks[2][3][2][DWQB_LIMIT_COUNT];
        Strain_Plane_Result solved[2][3];
        std::size_t kept[2];
        for (int bounded = 0; bounded < 2; ++bounded) {
            const int32_t previous = XMasque_Set_Reference_Bounds(bounded);
            {
                XMasque_Integrals_Memo memo;
                for (int k = 0; k < 3; ++k)
                    DWQB_Composite_Limits(model, blocks[bounded][k][0], blocks[bounded][k][1], m,
                                          axes.y_s, axes.z_s, angles[k]);
                kept[bounded] = memo.limit_states.size();
            }
            for (int k = 0; k < 3; ++k) {
                Strain_Plane_Result& r = solved[bounded][k];
                r = {};
                r.status = 1;
                XMasque_Strain_Plane(model, &forces[k], 1.0, nullptr, &r, 0);
            }
            XMasque_Set_Reference_Bounds(previous);
        }
        EXPECT_LT(kept[1], kept[0]) << c.name;
        for (int k = 0; k < 3; ++k)
            for (int sense = 0; sense < 2; ++sense)
                for (int i = 0; i < DWQB_LIMIT_COUNT; ++i)
                    EXPECT_EQ(bits(blocks[1][k][sense][i]), bits(blocks[0][k][sense][i]))
                        << c.name << " angle " << k << " sense " << sense << " value " << i;
        EXPECT_GT(blocks[1][0][0][DWQB_LIMIT_W], 0) << c.name;
        if (c.build == Welded_I_Unequal_Flanges) {
            // Plates 30 + 30 + 15 cm² (web 37.5 x 0.8 between the flange
            // faces): the plastic axis 7.5 / 0.8 = 9.375 below the top
            // flange's face, z = 9.125, W_pl,y = 30·10.125 + 7.5·4.6875
            // + 22.5·14.0625 + 15·28.625 = 1084.69 cm³; W_pl,z = 1.5·20²/4
            // + 1.0·15²/4 + 37.5·0.8²/4 = 212.25 cm³; the hardening and the
            // elastic core within 1.5e-3.
            EXPECT_NEAR(blocks[1][0][0][DWQB_LIMIT_W] / 1084.6875, 1.0, 1.5e-3);
            EXPECT_NEAR(blocks[1][1][0][DWQB_LIMIT_W] / 212.25, 1.0, 1.5e-3);
        }
        for (int k = 0; k < 3; ++k) {
            const Strain_Plane_Result &a = solved[1][k], &b = solved[0][k];
            const double av[] = {a.state.theta, a.state.eps0,  a.state.kappa, a.state.w,
                                 a.forces.N,    a.forces.M1,   a.forces.M2,   a.forces.B,
                                 a.residual,    a.load_factor, a.utilisation};
            const double bv[] = {b.state.theta, b.state.eps0,  b.state.kappa, b.state.w,
                                 b.forces.N,    b.forces.M1,   b.forces.M2,   b.forces.B,
                                 b.residual,    b.load_factor, b.utilisation};
            for (std::size_t i = 0; i < std::size(av); ++i)
                EXPECT_EQ(bits(av[i]), bits(bv[i])) << c.name << " forces " << k << " field " << i;
            EXPECT_EQ(a.iterations, b.iterations) << c.name << " forces " << k;
            EXPECT_EQ(a.status, b.status) << c.name << " forces " << k;
            EXPECT_EQ(a.fallback_word, b.fallback_word) << c.name << " forces " << k;
        }
        DWQB_Clear_Model();
    }
}

// A client that counts its requests and releases.
struct Counting_Client {
    int requests = 0, releases = 0, calls = 0;
    bool answer = true;
    Composite_Section_Model* last = nullptr;
    DWQB_Client table = {[](const double*, void* u) -> Composite_Section_Model* {
                             auto* c = static_cast<Counting_Client*>(u);
                             ++c->requests;
                             c->last = c->answer ? XMasque_New_Model(c->requests, 0) : nullptr;
                             return c->last;
                         },
                         [](const intptr_t w[6], void* u) -> int {
                             ++static_cast<Counting_Client*>(u)->calls;
                             return static_cast<int>(w[0] + w[5]);
                         },
                         [](Composite_Section_Model* m, void* u) {
                             ++static_cast<Counting_Client*>(u)->releases;
                             XMasque_Free_Model(m);
                         },
                         this};
};

TEST_F(DwqbComposite, ClientModelsAreCachedByKey) {
    const intptr_t words[6] = {3, 0, 0, 0, 0, 4};
    const double p1[1] = {1.0}, p2[1] = {1.0 + 1e-9}, p3[1] = {1.0 + 1e-7};
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Request_Mask(p3), nullptr);  // no client
    EXPECT_EQ(DWQB_Call_Client(words), 0);
    Counting_Client client;
    // However the test ends: the client's model given back while the client
    // lives, then the client found before registered again.
    struct Client_Scope {
        DWQB_Client* previous;
        ~Client_Scope() {
            DWQB_Clear_Model();
            DWQB_Set_Client(previous);
        }
    } scope{DWQB_Set_Client(&client.table)};
    EXPECT_EQ(DWQB_Get_Client(), &client.table);
    EXPECT_EQ(DWQB_Call_Client(words), 7);
    Composite_Section_Model* m = DWQB_Request_Mask(p1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(DWQB_Request_Mask(p2), m);
    EXPECT_EQ(DWQB_Cached_Mask(), m);
    EXPECT_EQ(client.requests, 1);
    Composite_Section_Model* m3 = DWQB_Request_Mask(p3);
    EXPECT_EQ(client.releases, 1);
    EXPECT_EQ(client.requests, 2);
    // An unanswered request is not repeated for the same key.
    client.answer = false;
    DWQB_Clear_Model();
    EXPECT_EQ(client.releases, 2);
    EXPECT_NE(m3, nullptr);
    EXPECT_EQ(DWQB_Request_Mask(p3), nullptr);
    EXPECT_EQ(DWQB_Request_Mask(p3), nullptr);
    EXPECT_EQ(client.requests, 3);
    EXPECT_EQ(DWQB_Cached_Mask(), nullptr);
    DWQB_Clear_Model();
    EXPECT_EQ(DWQB_Request_Mask(p3), nullptr);
    EXPECT_EQ(client.requests, 4);
    DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Request_Mask(p1), nullptr);
}

}  // namespace
