// Part shear flow, shear centre, warping ordinates and warping flow of the
// outline-mode result tree, against thin-walled hand calculations.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_rows.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_tree_fixture.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_shear.h"
#include "sections/thinwalled/internal/dwqb_topology.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

namespace {

using dwqb_test::Result_Tree;

class Part_Shear : public dwqb_test::Model {
  protected:
    Result_Tree tree;

    double Omega_At(int line_id, double s) {
        double v[5];
        EXPECT_EQ(DWQB_Omega_Values_At(DWQB_Find_Line(line_id), s, 2, 0, 0, v), 1);
        return v[0];
    }
    double Flow(int line_id, int k, double s) {
        double c[5];
        DWQB_Unit_Shear_Flows_At(DWQB_Find_Line(line_id), s, 0, 0, c);
        return c[k];
    }
};

// I section h = 40 (flange centres), b = 20, tw = 1, tf = 2, placed at (5, 7).
TEST_F(Part_Shear, ISectionShearCentreAtCentroidAndFlangeTipOrdinates) {
    const double h = 40, b = 20, tw = 1, tf = 2;
    dwqb_test::I_Centre_Lines(h, b, tw, tf, 5, 7);
    tree.Build(dwqb_test::I_Order);
    tree.Calculate();

    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    EXPECT_NEAR(sc.y_M, 5, 1e-9);
    EXPECT_NEAR(sc.z_M, 7, 1e-9);
    EXPECT_NEAR(sc.G_y, 0, 1e-6);
    EXPECT_NEAR(sc.G_z, 0, 1e-6);
    // I_w = t_f b³ h² / 24; omega at the tips = ±b h / 4, 0 along the web.
    EXPECT_NEAR(sc.I_omega, tf * b * b * b * h * h / 24, 1e-6);
    EXPECT_NEAR(std::fabs(Omega_At(2, 1)), b * h / 4, 1e-9);
    EXPECT_NEAR(Omega_At(2, 1), -Omega_At(3, 1), 1e-9);
    EXPECT_NEAR(Omega_At(2, 1), -Omega_At(4, 1), 1e-9);
    EXPECT_NEAR(Omega_At(1, 0.3), 0, 1e-9);
    EXPECT_NEAR(sc.omega_max, b * h / 4, 1e-9);
    EXPECT_NEAR(sc.omega_min, -b * h / 4, 1e-9);

    // Unit forces are carried in full, in their own direction only.
    const DWQB_Part& root = tree.Root();
    EXPECT_NEAR(root.shear[0], 1, 1e-9);
    EXPECT_NEAR(root.shear[1], 0, 1e-9);
    EXPECT_NEAR(root.shear[2], 0, 1e-9);
    EXPECT_NEAR(root.shear[3], 1, 1e-9);
    EXPECT_EQ(root.count_word, 0);
    EXPECT_EQ(root.closed_torsion, 0);

    // Web at mid-height: q_z = V S_y / I_y with S_y = b tf h/2 + tw (h/2)²/2.
    const double I_y = 2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12;
    const double S_y = b * tf * h / 2 + tw * h * h / 8;
    EXPECT_NEAR(std::fabs(Flow(1, 1, 0)), S_y / I_y, 1e-9);
    EXPECT_NEAR(Flow(1, 0, 0), 0, 1e-12);
    // Free flange tips carry no flow; the flange flow is a parabola of the
    // static moment, q(s) = V t_f (b/2)(1 - u²)... linear here: S grows
    // linearly along a flange at constant z.
    EXPECT_NEAR(Flow(2, 1, 1), 0, 1e-12);
    EXPECT_NEAR(std::fabs(Flow(2, 1, -1)), tf * (b / 2) * (h / 2) / I_y, 1e-9);
    // The warping flow vanishes at the free ends and reaches the sectorial
    // static moment t_f (b/2)(b h/4)/2 over I_w at the flange root; the web
    // carries none.
    const DWQB_Line_Poly& w = tree.Block(2).warping_flow;
    EXPECT_NEAR(w.f_end, 0, 1e-12);
    EXPECT_NEAR(tree.Block(5).warping_flow.f_end, 0, 1e-12);
    EXPECT_NEAR(std::fabs(w.f_start), tf * b * b * h / 16 / sc.I_omega, 1e-12);
    double v[5];
    DWQB_Warping_Stress_Values_At(DWQB_Find_Line(2), -1, 2, 0, 0, v);
    EXPECT_NEAR(std::fabs(v[3]), b * b * h / 16 / sc.I_omega, 1e-12);  // per t_f
    EXPECT_NEAR(tree.Block(1).warping_flow.f_start, 0, 1e-12);
}

// Channel h = 20, b = 10, t = 1 (centre lines): shear centre 3b²/(6b + h)
// behind the web, I_w = t b³ h² (3b + 2h) / (12 (6b + h)).
TEST_F(Part_Shear, ChannelShearCentreAndWarpingConstant) {
    const double h = 20, b = 10, t = 1;
    dwqb_test::Channel(h, b, t, 2, 3);
    tree.Build({{1, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_START},
                {2, DWQB_ITEM_FORWARD},
                {3, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_END}});
    tree.Calculate();
    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    EXPECT_NEAR(sc.y_M, 2 - 3 * b * b / (6 * b + h), 1e-9);
    EXPECT_NEAR(sc.z_M, 3, 1e-9);
    EXPECT_NEAR(sc.I_omega, t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h)), 1e-6);
    // omega_M at the flange tips: ±(b - e) h / 2 ... with e the distance of
    // the shear centre from the web: tip ordinate = h/2 (b - e) - e h/2
    // measured from the web middle, made mean-free.
    const double e = 3 * b * b / (6 * b + h);
    const double corner = e * h / 2, tip = corner - b * h / 2;
    EXPECT_NEAR(std::fabs(Omega_At(1, -1)), std::fabs(tip), 1e-9);
    EXPECT_NEAR(std::fabs(Omega_At(1, 1)), corner, 1e-9);
    EXPECT_NEAR(Omega_At(2, 0), 0, 1e-9);
    EXPECT_NEAR(tree.Root().shear[0], 1, 1e-9);
    EXPECT_NEAR(tree.Root().shear[3], 1, 1e-9);
}

// The flow field does not depend on where the chain starts: walked from the
// other tip, every line is entered against its direction and the flows,
// kept along each line's own direction, come out the same.
TEST_F(Part_Shear, ChainFromTheOtherEndGivesTheSameFlows) {
    dwqb_test::Channel(20, 10, 1, 0, 0);
    tree.Build({{1, DWQB_ITEM_FORWARD}, {2, DWQB_ITEM_FORWARD}, {3, DWQB_ITEM_FORWARD}});
    tree.Calculate();
    double forward[3][2][3];
    for (int id = 1; id <= 3; ++id)
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j) forward[id - 1][k][j] = Flow(id, k, -0.7 + 0.7 * j);
    const double warping = tree.Block(2).warping_flow.f_start;
    tree.Build({{3, DWQB_ITEM_REVERSED}, {2, DWQB_ITEM_REVERSED}, {1, DWQB_ITEM_REVERSED}});
    tree.Calculate();
    for (int id = 1; id <= 3; ++id)
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(Flow(id, k, -0.7 + 0.7 * j), forward[id - 1][k][j], 1e-12)
                    << id << " " << k << " " << j;
    EXPECT_NEAR(tree.Block(2).warping_flow.f_start, warping, 1e-12);
    EXPECT_NE(warping, 0);
}

TEST_F(Part_Shear, TaperedLineCoefficientsAndSampleRanges) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 10);
    const double p[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, p);
    tree.Build({{1, DWQB_ITEM_FORWARD}});
    tree.Calculate();
    double c[5];
    DWQB_Unit_Shear_Stresses_At(DWQB_Find_Line(1), 1, 0, 0, c);
    EXPECT_NEAR(c[4], 1.0 / 3, 1e-15);  // t at the end
    const double I_t = tree.Root().open_torsion;
    EXPECT_NEAR(c[3], 3 / I_t, 1e-15);
    DWQB_Unit_Shear_Stresses_At(DWQB_Find_Line(1), -1, 0, 0, c);
    EXPECT_NEAR(c[4], 1, 1e-15);
    // Two samples: the ends only, where the flows vanish.
    double lo[5], hi[5];
    DWQB_Coefficient_Extremes(0, 2, 0, 1, lo, hi);
    EXPECT_NEAR(lo[4], 1.0 / 3, 1e-15);
    EXPECT_NEAR(hi[4], 1, 1e-15);
    EXPECT_NEAR(hi[1], 0, 1e-12);
    // Three samples add the middle, where the flow is largest.
    DWQB_Coefficient_Extremes(0, 3, 0, 1, lo, hi);
    EXPECT_GT(std::max(std::fabs(lo[1]), std::fabs(hi[1])), 0.01);
}

TEST_F(Part_Shear, OutlineWalkCoversTheStripOnce) {
    dwqb_test::Channel(20, 10, 1, 0, 0);
    tree.Build({{1, DWQB_ITEM_FORWARD}, {2, DWQB_ITEM_FORWARD}, {3, DWQB_ITEM_FORWARD}});
    dwqb_test::Build_Outlines();
    struct Sum {
        double area;
        double s_min, s_max;
    };
    auto add = [](double y1, double z1, double y2, double z2, double s1, double s2, void* u) {
        auto* sum = static_cast<Sum*>(u);
        sum->area += (y1 * z2 - y2 * z1) / 2;
        sum->s_min = std::min({sum->s_min, s1, s2});
        sum->s_max = std::max({sum->s_max, s1, s2});
        return 1;
    };
    for (int id = 1; id <= 3; ++id) {
        Sum sum = {0, 0, 0};
        const DWQB_Line* l = DWQB_Find_Line(id);
        EXPECT_EQ(DWQB_Walk_Line_Outline(l, add, &sum), 1);
        EXPECT_NEAR(std::fabs(sum.area), dwqb_test::Outline_Area(l), 1e-9) << id;
        EXPECT_GE(sum.s_min, -1);
        EXPECT_LE(sum.s_max, 1);
    }
    auto stop = [](double, double, double, double, double, double, void*) { return 0; };
    EXPECT_EQ(DWQB_Walk_Line_Outline(DWQB_Find_Line(2), stop, nullptr), 0);
}

// Closed box 10 x 5, t = 1: Bredt's torsion constant 4 A_m² / (perimeter /
// t); warping constant t b² h² (b - h)² / (24 (b + h)).
TEST_F(Part_Shear, ClosedBoxGivesBredtTorsionAndContinuousOrdinates) {
    const double b = 10, h = 5, t = 1;
    dwqb_test::Box();
    _Winged_Edge_Structure();
    tree.Build(dwqb_test::Box_Order);
    tree.Calculate();
    const DWQB_Part& root = tree.Root();
    const double Am = b * h, perimeter = 2 * (b + h);
    const double bredt = 4 * Am * Am * t / perimeter;
    EXPECT_EQ(root.count_word, 1);
    EXPECT_NEAR(root.closed_torsion, bredt, 1e-9);
    // Per unit torque every wall carries psi / I_t with psi = 2 A_m t / perimeter.
    const double I_t = bredt + root.open_torsion;
    for (int id = 1; id <= 4; ++id)
        EXPECT_NEAR(std::fabs(tree.Block(id).torsion_share), 2 * Am * t / perimeter / I_t, 1e-12)
            << id;
    // Ordinates continuous around the cell.
    for (int id = 1; id <= 4; ++id)
        EXPECT_NEAR(Omega_At(id, 1), Omega_At(id % 4 + 1, -1), 1e-9) << id;
    EXPECT_NEAR(DWQB_Section_Shear_Centre.y_M, b / 2, 1e-9);
    EXPECT_NEAR(DWQB_Section_Shear_Centre.z_M, h / 2, 1e-9);
    EXPECT_NEAR(DWQB_Section_Shear_Centre.I_omega,
                t * b * b * h * h * (b - h) * (b - h) / (24 * (b + h)), 1e-9);
    // The shear flows close around the cell: the unit forces are carried.
    EXPECT_NEAR(root.shear[0], 1, 1e-9);
    EXPECT_NEAR(root.shear[3], 1, 1e-9);
    EXPECT_NEAR(root.shear[1], 0, 1e-9);
}

// The line integrals that only the cell equations take are formed where a
// part has cells, before its equations are assembled, and nowhere else.
TEST_F(Part_Shear, CellIntegralsAreFormedOnlyForAPartWithCells) {
    static int prepared;
    auto count = [](DWQB_Part*) { ++prepared; };
    dwqb_test::I_Centre_Lines(40, 20, 1, 2, 0, 0);
    tree.Build(dwqb_test::I_Order);
    tree.Calculate();
    prepared = 0;
    EXPECT_EQ(DWQB_Solve_Part_Cells(DWQB_Part_Children(&tree.Root())[0], 3, count), 0);
    EXPECT_EQ(prepared, 0);

    DWQB_Init_Model();
    dwqb_test::Box();
    _Winged_Edge_Structure();
    tree.Build(dwqb_test::Box_Order);
    tree.Calculate();
    EXPECT_EQ(DWQB_Solve_Part_Cells(DWQB_Part_Children(&tree.Root())[0], 1, count), 1);
    EXPECT_EQ(prepared, 1);
}

// The warping flow integrand takes the flow and 1/t of the line's point
// values without the ordinate: bit for bit those of
// DWQB_Warping_Point_Values, on open and closed parts, straight and curved.
TEST_F(Part_Shear, WarpingFlowIntegrandIsThatOfThePointValues) {
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int model = 0; model < 2; ++model) {
        DWQB_Init_Model();
        if (model == 0) {
            dwqb_test::I_Centre_Lines(40, 20, 1, 2, 5, 7);
            tree.Build(dwqb_test::I_Order);
        } else {
            dwqb_test::Box();
            _Winged_Edge_Structure();
            tree.Build(dwqb_test::Box_Order);
        }
        tree.Calculate();
        for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            for (double s : {-1.0, -0.7745966692414834, -0.3, 0.0, 0.5, 1.0}) {
                // The former integrand: the point values in system 2.
                double v[5] = {};
                DWQB_Warping_Point_Values(l, 2, v, s, 0, 0, 0);
                const double q = v[3], inv_t = v[4], L = l->geometry.length;
                double out[5];
                DWQB_Warping_Flow_Integrand(out, l, 5, s);
                EXPECT_EQ(bits(out[0]), bits(q * inv_t * L)) << l->id << " " << s;
                EXPECT_EQ(bits(out[4]), bits(q * q * inv_t * L)) << l->id << " " << s;
            }
        }
    }
}

// The ordinate along an arc is twice the area swept from the origin:
// integral (y dz - z dy), here summed over fine chords.
TEST_F(Part_Shear, ArcOrdinateIsTheSweptArea) {
    DWQB_Add_Node(1, 3, 1);
    DWQB_Add_Node(2, 13, 6);
    dwqb_test::Plate(1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 4);  // rise 4 to the left of the chord
    tree.Build({{1, DWQB_ITEM_FORWARD}});
    DWQB_Line* l = DWQB_Find_Line(1);
    ASSERT_GT(l->geometry.segments, 0);
    tree.Block(1).omega_start = 2;
    for (double s : {-0.5, 0.3, 1.0}) {
        double swept = 0, y0, z0;
        DWQB_Eval_Line_Function(&l->geometry, -1, 0, &y0, &z0);
        const int n = 20000;
        for (int i = 1; i <= n; ++i) {
            double y1, z1;
            DWQB_Eval_Line_Function(&l->geometry, -1 + (s + 1) * i / n, 0, &y1, &z1);
            swept += y0 * z1 - y1 * z0;
            y0 = y1;
            z0 = z1;
        }
        EXPECT_NEAR(DWQB_Line_Omega(l, s), 2 + swept, 1e-6) << s;
    }
    // The part shear step keeps the whole sweep as the line's increment.
    tree.Calculate();
    EXPECT_NEAR(tree.Block(1).omega_increment, DWQB_Line_Omega(l, 1) - DWQB_Line_Omega(l, -1),
                1e-9);
}

TEST_F(Part_Shear, LineRowsOfAnISection) {
    const double h = 40, b = 20, tw = 1, tf = 2;
    dwqb_test::I_Centre_Lines(h, b, tw, tf, 0, 0);
    tree.Build(dwqb_test::I_Order);
    tree.Calculate();
    TSG_Node rows[4];
    TSG_List list = {};
    list.nodes = rows;
    list.capacity = 4;
    DWQB_Part_Item* items = DWQB_Part_Children(&tree.Root())[0]->items;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DWQB_Append_Line_Row(&items[i], &list), 1);
    EXPECT_EQ(DWQB_Append_Line_Row(&items[4], &list), 0);  // full
    EXPECT_EQ(list.count, 4);
    DWQB_Part_Item no_line = {0, nullptr};
    EXPECT_EQ(DWQB_Append_Line_Row(&no_line, &list), 1);

    const TSG_Node& flange = rows[0];  // line 2: bottom left half flange
    const double I_t = tree.Root().open_torsion;
    EXPECT_EQ(flange.number, 2);
    EXPECT_NEAR(flange.area, tf * b / 2, 1e-12);
    EXPECT_NEAR(flange.y, -b / 4, 1e-12);
    EXPECT_NEAR(flange.z, -h / 2, 1e-12);
    EXPECT_NEAR(flange.thickness, tf, 1e-12);
    EXPECT_NEAR(flange.torsion_share, tf * tf * tf * (b / 2) / 3 / I_t, 1e-12);
    EXPECT_NEAR(std::fabs(flange.warping_ordinate), b * h / 8, 1e-9);  // linear 0 .. bh/4
    EXPECT_NEAR(flange.shear_factor, 4 / ((2 * flange.area - tf * tf) * tf), 1e-12);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(flange.shear[k], tree.Block(2).entry.shear[k]);
    EXPECT_EQ(flange.sub_rows, nullptr);
    const TSG_Node& web = rows[2];
    EXPECT_EQ(web.number, 1);
    EXPECT_NEAR(web.warping_ordinate, 0, 1e-9);
}

TEST_F(Part_Shear, QuarterArcRowHasFourSubRows) {
    const double R = 10;
    DWQB_Add_Node(1, R, 0);
    DWQB_Add_Node(2, 0, R);
    // A quarter circle about the origin: rise R (1 - cos 45°) away from it,
    // to the right of the chord.
    dwqb_test::Plate(1, 1, 2, 1, 0, 0, 0, 0, 0, 0, -R * (1 - std::cos(std::numbers::pi / 4)));
    tree.Build({{1, DWQB_ITEM_FORWARD}});
    tree.Calculate();
    const DWQB_Line* l = DWQB_Find_Line(1);
    ASSERT_GE(l->geometry.segments, 2);
    TSG_Node row = {};
    ASSERT_EQ(DWQB_Line_Row_Cb(const_cast<DWQB_Line*>(l), DWQB_PART_LINE, &row), 1);
    ASSERT_NE(row.sub_rows, nullptr);
    ASSERT_EQ(row.sub_rows->count, 4);
    double area = 0, ay = 0, az = 0;
    for (int i = 0; i < 4; ++i) {
        const TSG_Node& sub = row.sub_rows->nodes[i];
        area += sub.area;
        ay += sub.area * sub.y;
        az += sub.area * sub.z;
        double ty, tz;  // the sub-row runs along the arc's tangent at its middle
        DWQB_Line_Tangent(&l->geometry, -1 + (2.0 * i + 1) / 4, 0, &ty, &tz);
        EXPECT_NEAR(sub.direction, std::atan2(tz, ty), 1e-12) << i;
        EXPECT_NEAR(std::hypot(sub.y, sub.z),
                    R * std::sin(std::numbers::pi / 16) / (std::numbers::pi / 16), 1e-9);
    }
    EXPECT_NEAR(area, row.area, 1e-9);
    EXPECT_NEAR(ay / area, row.y, 1e-9);
    EXPECT_NEAR(az / area, row.z, 1e-9);
    Mem_Free("test", __LINE__, "TSG_List", row.sub_rows);
}

// Two separate plates: each carries a force only along itself, so the shear
// centre is where the two plate lines meet. Plate 1 runs on y = z/2, plate 2
// on y = 20 + 2 z: they meet at (-20/3, -40/3).
TEST_F(Part_Shear, SeparatePlatesMeetAtTheirShearCentre) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 5, 10);
    DWQB_Add_Node(3, 20, 0);
    DWQB_Add_Node(4, 30, 5);
    dwqb_test::Plate(1, 1, 2, 1);
    dwqb_test::Plate(2, 3, 4, 2);
    tree.Build_Parts({{{1, DWQB_ITEM_FORWARD}}, {{2, DWQB_ITEM_FORWARD}}});
    tree.Calculate();
    EXPECT_NEAR(DWQB_Section_Shear_Centre.y_M, -20.0 / 3, 1e-9);
    EXPECT_NEAR(DWQB_Section_Shear_Centre.z_M, -40.0 / 3, 1e-9);
}

// Two separate upright plates of heights 10 and 20 at y = 0 and y = 30
// share a vertical force as h³: the shear centre lies at 30·20³/(10³ + 20³).
TEST_F(Part_Shear, SeparateUprightPlatesShareAVerticalForceByTheirStiffness) {
    DWQB_Add_Node(1, 0, -5);
    DWQB_Add_Node(2, 0, 5);
    DWQB_Add_Node(3, 30, -10);
    DWQB_Add_Node(4, 30, 10);
    dwqb_test::Plate(1, 1, 2, 1);
    dwqb_test::Plate(2, 3, 4, 1);
    tree.Build_Parts({{{1, DWQB_ITEM_FORWARD}}, {{2, DWQB_ITEM_FORWARD}}});
    tree.Calculate();
    EXPECT_NEAR(DWQB_Section_Shear_Centre.y_M, 30 * 8000.0 / 9000, 1e-6);
    EXPECT_NEAR(DWQB_Section_Shear_Centre.z_M, 0, 1e-6);
    DWQB_Part** parts = DWQB_Part_Children(&tree.Root());
    EXPECT_NEAR(parts[0]->shear[3], 1000.0 / 9000, 1e-9);
    EXPECT_NEAR(parts[1]->shear[3], 8000.0 / 9000, 1e-9);
    EXPECT_NEAR(tree.Root().shear[3], 1, 1e-9);
}

TEST(Dwqb_Shear_Centre, FlatPlateHasItsShearCentreAtItsCentroid) {
    DWQB_Part block = {};
    // Centre line of a strip 10 x 1 along y from y = 0: A = 10, Sy = 50,
    // integral y² = 1000/3, nothing across it.
    block.centreline[DWQB_INT_A] = 10;
    block.centreline[DWQB_INT_Y] = 50;
    block.centreline[DWQB_INT_YY] = 1000.0 / 3;
    DWQB_Shear_Centre_Record r;
    DWQB_Shear_Centre_Values(&block, &r);
    EXPECT_DOUBLE_EQ(r.y_M, 5);
    EXPECT_DOUBLE_EQ(r.z_M, 0);
    EXPECT_EQ(r.I_omega_coupled, 0);
    DWQB_Part empty = {};
    DWQB_Shear_Centre_Values(&empty, &r);
    EXPECT_EQ(r.y_M, 0);
}

// A warping constant below 1e-6 I_t A (a square tube's) counts as 0; the
// coupling term then stands alone.
TEST(Dwqb_Shear_Centre, WarpingConstantBelowTheTorsionThresholdIsZero) {
    DWQB_Part block = {};
    double* c = block.centreline;
    c[DWQB_INT_A] = 40;
    c[DWQB_INT_YY] = c[DWQB_INT_ZZ] = 4000.0 / 3;
    block.sectorial[3] = 0.5;      // integral omega²
    block.closed_torsion = 20000;  // 20000 · 40 · 1e-6 > 0.5
    DWQB_Shear_Centre_Record r;
    DWQB_Shear_Centre_Values(&block, &r);
    EXPECT_EQ(r.I_omega, 0);
    EXPECT_EQ(r.I_omega_coupled, 0);
    block.closed_torsion = 10;  // 10 · 40 · 1e-6 < 0.5
    DWQB_Shear_Centre_Values(&block, &r);
    EXPECT_DOUBLE_EQ(r.I_omega, 0.5);
}

TEST(Dwqb_Shear_Rows, ArcSubRowsFollowTheOpeningAngle) {
    const double deg = std::numbers::pi / 180;
    const struct {
        double opening;
        int rows;
    } cases[] = {{90, 4}, {100, 4}, {101.25, 5}, {10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DWQB_Arc_Sub_Rows(c.opening * deg / 2), c.rows) << c.opening;
}

}  // namespace
