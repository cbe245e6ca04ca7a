// Plastic neutral axes and moduli; plate parts with c and t to EN 1993-1-1
// Table 5.2.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"

namespace {

using dwqb_test::Plate;

class DwqbPlastic : public dwqb_test::Model {
  protected:
    static DWQB_Line* L(int id) { return DWQB_Find_Line(id); }
    static const DWQB_Section_Values& V() { return DWQB_Global_Section.values; }
};

TEST_F(DwqbPlastic, StripNeutralAxisAtItsMiddleFromAnyStart) {
    // A 100 x 10 strip along y from y = 20 to 120: W_pl = t L² / 4.
    DWQB_Add_Node(1, 20, 3);
    DWQB_Add_Node(2, 120, 3);
    Plate(1, 1, 2, 10);
    for (double start : {70.0, 0.0, 119.0}) {
        DWQB_Plastic_Moduli(1000, start, 3);
        EXPECT_NEAR(V().y_pl, 70, 1e-4 * 1000 / 10) << start;
        EXPECT_NEAR(V().W_pl_z, 10 * 100 * 100 / 4.0, 1) << start;
        EXPECT_EQ(V().z_pl, 3);  // cut along its thickness at the start value
        EXPECT_EQ(V().W_pl_y, 0);
    }
}

TEST_F(DwqbPlastic, ISectionModuliOnTheCentreLines) {
    // IPE 300 on its centre lines: W_pl,y = b t_f (h - t_f) + t_w (h - t_f)² / 4,
    // W_pl,z = t_f b² / 2 (the web lies on the axis).
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    double hm = 30 - 1.07;
    DWQB_Plastic_Moduli(2 * 15 * 1.07 + hm * 0.71, 0.3, -0.4);
    // Within the area tolerance 1e-4 A, crossing the web at 2 t_w per unit of z.
    EXPECT_NEAR(V().y_pl, 0, 0.005);
    EXPECT_NEAR(V().z_pl, 0, 0.005);
    EXPECT_NEAR(V().W_pl_y, 15 * 1.07 * hm + 0.71 * hm * hm / 4, 0.05);
    EXPECT_NEAR(V().W_pl_z, 1.07 * 15 * 15 / 2, 0.05);
}

TEST_F(DwqbPlastic, NoLinesLeaveTheStartValues) {
    DWQB_Plastic_Moduli(0, 1.5, 2.5);
    EXPECT_EQ(V().y_pl, 1.5);
    EXPECT_EQ(V().z_pl, 2.5);
    EXPECT_EQ(V().W_pl_y, 0);
    EXPECT_EQ(DWQB_Plate_Parts(1, 0), 0);
}

TEST_F(DwqbPlastic, RolledIPlatePartsGiveTheWidthsOfTable52) {
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    EXPECT_EQ(dwqb_test::Build_Outlines(), "");
    EXPECT_EQ(DWQB_Plate_Parts(1, 0), 5);
    // Web: internal part, c = h - 2 t_f - 2 r.
    EXPECT_EQ(L(1)->plate_part[DWQB_PP_END_TYPE], 3);
    EXPECT_NEAR(L(1)->plate_part_c, 30 - 2 * 1.07 - 2 * 1.5, 1e-6);
    EXPECT_NEAR(L(1)->plate_part_t, 0.71, 1e-9);
    EXPECT_NEAR(L(1)->deduction[0], (1.07 / 2 + 1.5) / (30 - 1.07), 1e-9);
    // Flange halves: outstands with the web end connected, c = (b - t_w - 2 r) / 2.
    for (int id = 2; id <= 5; ++id) {
        EXPECT_EQ(L(id)->mark, id) << id;
        EXPECT_EQ(L(id)->plate_part[DWQB_PP_END_TYPE], 1) << id;
        EXPECT_NEAR(L(id)->plate_part_c, (15 - 0.71 - 2 * 1.5) / 2, 1e-6) << id;
        EXPECT_NEAR(L(id)->plate_part_t, 1.07, 1e-9) << id;
        EXPECT_EQ(L(id)->deduction[1], 0) << id;  // the free tip
    }
    // Without deductions the widths are the centre-line lengths.
    EXPECT_EQ(DWQB_Plate_Parts(0, 0), 5);
    EXPECT_NEAR(L(1)->plate_part_c, 30 - 1.07, 1e-9);
    EXPECT_NEAR(L(2)->plate_part_c, 7.5, 1e-9);
}

TEST_F(DwqbPlastic, AngleLegsWithNegativeDeductionReachTheOuterCorner) {
    // L 100 x 10 on its centre lines: corner node, legs of 95 to the tips.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 95, 0);
    DWQB_Add_Node(3, 0, 95);
    Plate(1, 1, 2, 10);
    Plate(2, 1, 3, 10);
    dwqb_test::Build_Outlines();
    EXPECT_EQ(DWQB_Plate_Parts(1, 0), 2);
    EXPECT_EQ(L(1)->plate_part[DWQB_PP_END_TYPE], 1);  // the kink counts as connected
    EXPECT_NEAR(L(1)->plate_part_c, 90, 1e-6);         // to the inner face of the other leg
    EXPECT_EQ(DWQB_Plate_Parts(1, 1), 2);
    EXPECT_NEAR(L(1)->plate_part_c, 100, 1e-6);  // to the outer corner
    EXPECT_NEAR(L(2)->plate_part_c, 100, 1e-6);
    EXPECT_NEAR(L(1)->deduction[0], -5.0 / 95, 1e-9);
    EXPECT_NEAR(L(1)->plate_part_t, (950 + 5 * 10) / 100.0, 1e-9);
}

TEST_F(DwqbPlastic, KinkOfFourDegreesContinuesTheChainTenDegreesEndsIt) {
    struct Case {
        double degrees;
        int chains, type_first, type_second;
    };
    for (const Case& c : {Case{4, 1, 0, 0}, Case{10, 2, 2, 1}}) {
        DWQB_Init_Model();
        double a = c.degrees * std::numbers::pi / 180;
        DWQB_Add_Node(1, -10, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 10 * std::cos(a), 10 * std::sin(a));
        Plate(1, 1, 2, 1);
        Plate(2, 2, 3, 1);
        EXPECT_EQ(DWQB_Plate_Parts(0, 0), c.chains) << c.degrees;
        EXPECT_EQ(L(1)->plate_part[DWQB_PP_END_TYPE], c.type_first) << c.degrees;
        EXPECT_EQ(L(2)->plate_part[DWQB_PP_END_TYPE],
                  c.chains == 1 ? -c.type_second : c.type_second)
            << c.degrees;
        EXPECT_NEAR(L(1)->plate_part_c, c.chains == 1 ? 20 : 10, 1e-9);
    }
}

TEST_F(DwqbPlastic, ChainShorterThanItsDeductionsHasNoWidth) {
    // A web of 2.5 between flanges with t_f = 1.5 and r = 1.5 loses 2 x 2.25.
    dwqb_test::I_Section(4, 10, 1, 1.5, 1.5);
    dwqb_test::Build_Outlines();
    DWQB_Plate_Parts(1, 0);
    EXPECT_EQ(L(1)->plate_part_c, 0);
    EXPECT_EQ(L(1)->plate_part_t, 1e-6);
}

TEST(DwqbShiftRowMoments, RaisesTheRowAndItsSubRowsByTheirOwnAreas) {
    TSG_Node sub[2] = {};
    sub[0].area = 1;
    sub[1].area = 3;
    sub[1].shear[3] = 10;
    TSG_List list = {sub, 2, 2, 0, {}, {}};
    TSG_Node row = {};
    row.area = 4;
    row.shear[4] = 7;
    row.sub_rows = &list;
    DWQB_Shift_Row_Moments(&row, 1, 2, 3, 4);
    EXPECT_EQ(row.shear[0], 4);
    EXPECT_EQ(row.shear[3], 16);
    EXPECT_EQ(row.shear[4], 7);  // V5, V6 stay
    EXPECT_EQ(sub[0].shear[1], 2);
    EXPECT_EQ(sub[1].shear[2], 9);
    EXPECT_EQ(sub[1].shear[3], 22);
    DWQB_Shift_Row_Moments(nullptr, 1, 1, 1, 1);
}

}  // namespace
