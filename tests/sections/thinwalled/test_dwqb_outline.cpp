// Plate outlines with end cuts and fillets: the ten edges of every line
// close its contour and the contours of all lines tile the section exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/thinwalled/dwqb_fixture.h"

namespace {

using dwqb_test::Build_Outlines;
using dwqb_test::Expect_Closed_Contour;
using dwqb_test::Plate;
using dwqb_test::Total_Outline_Area;

constexpr double Pi = std::numbers::pi;

class DwqbOutline : public dwqb_test::Model {
  protected:
    static DWQB_Line* L(int id) { return DWQB_Find_Line(id); }
    static void Expect_Point(double y, double z, double ey, double ez, double tol = 1e-6) {
        EXPECT_NEAR(y, ey, tol);
        EXPECT_NEAR(z, ez, tol);
    }
    // L corner: line 1 from (-100, 0) to the node (0, 0) along y, line 2 from
    // the node to (0, 100); both 10 thick. The inner corner joins face +1 of
    // both lines (radius fields: end of line 1, start of line 2).
    static void L_Corner(double r1, double r2) {
        DWQB_Add_Node(1, -100, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 0, 100);
        Plate(1, 1, 2, 10, 0, 0, 0, 0, r1, 0);
        Plate(2, 2, 3, 10, 0, 0, r2, 0, 0, 0);
    }
};

TEST_F(DwqbOutline, LCornerWithUnequalRadiiUsesTheirMeanAndSaysSo) {
    L_Corner(10, 12);
    std::string out = Build_Outlines();
    EXPECT_EQ(out, "_Line_Outline(2->1): rad_l = 12.000 != rad_r = 10.000\n");
    const double r = 11, c = 5 + r;  // fillet centre (-16, 16)
    // Line 2 arrives backward at its start: edge 8 the half arc from its face,
    // edge 9 the joint edge from the fillet midpoint to the node.
    const DWQB_Outline_Edge* e = L(2)->outline;
    const double m = r / std::sqrt(2.0);
    Expect_Point(e[8].y1, e[8].z1, -5, c);
    Expect_Point(e[8].y2, e[8].z2, -c + m, c - m);
    EXPECT_EQ(e[8].flags, DWQB_EDGE_SET | DWQB_EDGE_ARC | 8u);
    Expect_Point(e[9].y2, e[9].z2, 0, 0);
    EXPECT_TRUE(e[9].flags & DWQB_EDGE_JOINT);
    // Line 1 leaves backward at its end: edge 5 from the node, edge 6 the other half arc.
    const DWQB_Outline_Edge* f = L(1)->outline;
    Expect_Point(f[5].y2, f[5].z2, -c + m, c - m);
    Expect_Point(f[6].y2, f[6].z2, -c, 5);
    // Each half arc spans 45 degrees, bulging towards the sharp corner.
    double chord = std::hypot(e[8].y2 - e[8].y1, e[8].z2 - e[8].z1);
    EXPECT_NEAR(chord, 2 * r * std::sin(Pi / 8), 1e-9);
    EXPECT_NEAR(e[8].rise, r * (1 - std::cos(Pi / 8)), 1e-9);
    EXPECT_GE(e[8].segments, 20);
    EXPECT_GE(f[6].segments, 20);
    // The outer corner is sharp at (5, -5).
    Expect_Point(f[4].y1, f[4].z1, 5, -5);
    Expect_Point(L(2)->outline[0].y2, L(2)->outline[0].z2, 5, -5);
    for (int id = 1; id <= 2; ++id) Expect_Closed_Contour(L(id));
    // Union of the legs 105 x 10 and 10 x 95 plus the fillet (1 - pi/4) r².
    EXPECT_NEAR(Total_Outline_Area(), 2000 + (1 - Pi / 4) * r * r, 0.02);
}

TEST_F(DwqbOutline, SharpLCornerTilesTheLegs) {
    L_Corner(0, 0);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Point(L(1)->outline[6].y2, L(1)->outline[6].z2, -5, 5);
    EXPECT_EQ(L(1)->outline[6].flags & DWQB_EDGE_UNSET, DWQB_EDGE_UNSET);  // zero-length record
    EXPECT_NEAR(Total_Outline_Area(), 2000, 1e-9);
}

TEST_F(DwqbOutline, CollinearPlatesStepOnThePerpendicularThroughTheNode) {
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    Plate(1, 1, 2, 10);
    Plate(2, 2, 3, 4);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Point(L(1)->outline[4].y1, L(1)->outline[4].z1, 0, -5);
    Expect_Point(L(1)->outline[4].y2, L(1)->outline[4].z2, 0, 0);
    Expect_Point(L(2)->outline[0].y2, L(2)->outline[0].z2, 0, -2);
    Expect_Point(L(2)->outline[9].y1, L(2)->outline[9].z1, 0, 2);
    for (int id = 1; id <= 2; ++id) Expect_Closed_Contour(L(id));
    EXPECT_NEAR(Total_Outline_Area(), 100 + 40, 1e-9);
}

TEST_F(DwqbOutline, FreeEndsWithCutAnglesAndFillets) {
    struct Case {
        double cut_end, r_end_right;
        double y_face_right, y_face_left;  // where the faces end
        double area;
    };
    const double t5 = 5 * std::tan(0.5);
    const Case cases[] = {
        {0, 0, 100, 100, 1000},                    // square end at the node
        {0.5, 0, 100 + t5, 100 - t5, 1000},        // the cut turns about the node
        {0, 2, 98, 100, 1000 - (1 - Pi / 4) * 4},  // fillet between face and cut
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 100, 0);
        Plate(1, 1, 2, 10, 0, c.cut_end, 0, 0, 0, c.r_end_right);
        EXPECT_EQ(Build_Outlines(), "");
        const DWQB_Outline_Edge* e = L(1)->outline;
        Expect_Point(e[2].y2, e[2].z2, c.y_face_right, -5);
        Expect_Point(e[7].y1, e[7].z1, c.y_face_left, 5);
        if (c.r_end_right > 0) {
            EXPECT_TRUE(e[3].flags & DWQB_EDGE_ARC);
            EXPECT_GE(e[3].segments, 20);
            Expect_Point(e[3].y2, e[3].z2, 100, -3);  // tangent point on the cut
        }
        Expect_Point(e[4].y2, e[4].z2, 100, 0);  // the end edges pass through the node
        Expect_Point(e[5].y1, e[5].z1, 100, 0);
        Expect_Closed_Contour(L(1));
        EXPECT_NEAR(Total_Outline_Area(), c.area, 0.01) << c.cut_end << " " << c.r_end_right;
    }
}

TEST_F(DwqbOutline, EndCutAlongThePlateFallsBackToASquareEnd) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    Plate(1, 1, 2, 10, 0, Pi / 2);  // the cut ray runs along the plate: no intersection
    const std::string miss =
        "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = 1.571, Linie 1\n"
        "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n";
    EXPECT_EQ(Build_Outlines(), miss + miss);
    Expect_Point(L(1)->outline[2].y2, L(1)->outline[2].z2, 100, -5);
    Expect_Point(L(1)->outline[7].y1, L(1)->outline[7].z1, 100, 5);
    Expect_Closed_Contour(L(1));
    EXPECT_NEAR(Total_Outline_Area(), 1000, 1e-9);
}

TEST_F(DwqbOutline, ShearLineAtANodeIsPassedOver) {
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, 10);
    Plate(1, 1, 2, 2);
    const double shear[9] = {0.5, 0.5};
    DWQB_Add_Line(3, 1, 2, 4, shear);  // kind 1: a shear line
    Plate(2, 2, 3, 2);
    EXPECT_EQ(Build_Outlines(), "");
    // Lines 1 and 2 meet as collinear plates: the step on the perpendicular.
    Expect_Point(L(1)->outline[4].y1, L(1)->outline[4].z1, 0, -1);
    Expect_Point(L(1)->outline[5].y2, L(1)->outline[5].z2, 0, 1);
    Expect_Point(L(2)->outline[9].y1, L(2)->outline[9].z1, 0, 1);
    // The shear line ends plainly at its nodes.
    Expect_Point(L(3)->outline[0].y2, L(3)->outline[0].z2, 0.25, 0);
    for (int id = 1; id <= 3; ++id) Expect_Closed_Contour(L(id));
}

TEST_F(DwqbOutline, ArcPlateFaceEdgesFollowTheArc) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 20, 0);
    Plate(1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 10);  // half circle R = 10
    EXPECT_EQ(Build_Outlines(), "");
    const DWQB_Outline_Edge* e = L(1)->outline;
    EXPECT_EQ(e[2].segments, L(1)->geometry.segments);
    EXPECT_TRUE(e[2].flags & DWQB_EDGE_ARC);
    EXPECT_EQ(e[2].face_line, L(1));
    double y, z;
    DWQB_Line_Value_At(0, &e[2], &y, &z);  // middle of the inner face (radius 9)
    Expect_Point(y, z, 10, 9);
    Expect_Closed_Contour(L(1));
    EXPECT_NEAR(Total_Outline_Area(), Pi / 2 * (11 * 11 - 9 * 9), 0.1);
}

TEST_F(DwqbOutline, RolledISectionOutlinesGiveTheCatalogueArea) {
    // IPE 300 in cm: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5.
    dwqb_test::I_Section(30, 15, 0.71, 1.07, 1.5);
    EXPECT_EQ(Build_Outlines(), "");
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) Expect_Closed_Contour(l);
    double area = 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71 + (4 - Pi) * 1.5 * 1.5;
    EXPECT_NEAR(Total_Outline_Area(), area, 1e-3);  // 53.81 cm², fillets in chords
}

TEST_F(DwqbOutline, CornersOfEveryAngleTileTheStripsAndTheirFillets) {
    // Two strips of t = 2 and 50 long meet at the node with the deflection
    // theta: mitred they cover t (L1 + L2); an inner fillet adds and an outer
    // one removes r² (cot(phi/2) - (pi - phi)/2), phi the angle between the faces.
    struct Case {
        double degrees, r_inner, r_outer;
    };
    const Case cases[] = {{30, 3, 0},  {60, 3, 1},  {90, 0, 2},   {120, 3, 3},
                          {150, 3, 0}, {-45, 3, 1}, {-150, 2, 2}, {2, 3, 3}};
    for (const Case& c : cases) {
        DWQB_Init_Model();
        double th = c.degrees * Pi / 180;
        DWQB_Add_Node(1, -50, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 50 * std::cos(th), 50 * std::sin(th));
        // The inner corner lies on the left faces (+1) for a left turn.
        double rl = th > 0 ? c.r_inner : c.r_outer, rr = th > 0 ? c.r_outer : c.r_inner;
        Plate(1, 1, 2, 2, 0, 0, 0, 0, rl, rr);
        Plate(2, 2, 3, 2, 0, 0, rl, rr, 0, 0);
        EXPECT_EQ(Build_Outlines(), "") << c.degrees;
        for (int id = 1; id <= 2; ++id) Expect_Closed_Contour(L(id));
        double phi = Pi - std::fabs(th);
        auto fillet = [&](double r) {
            bool nearly_straight = 0.25 * std::sin(std::fabs(th)) <= 0.01;  // a plain step
            return nearly_straight ? 0 : r * r * (1 / std::tan(phi / 2) - (Pi - phi) / 2);
        };
        EXPECT_NEAR(Total_Outline_Area(), 200 + fillet(c.r_inner) - fillet(c.r_outer), 0.01)
            << c.degrees;
        for (int id = 1; id <= 2; ++id)
            for (const DWQB_Outline_Edge& e : L(id)->outline)
                if (e.flags & DWQB_EDGE_ARC) {
                    EXPECT_GE(e.segments, 20) << c.degrees;
                }
    }
}

TEST_F(DwqbOutline, ArcPlatesMeetStraightPlatesWithFillets) {
    // A quarter-circle web (R = 20) between two straight flanges, fillets 2.
    DWQB_Add_Node(1, -30, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 20, 20);
    DWQB_Add_Node(4, 20, 50);
    double rise = 20 - 20 / std::sqrt(2.0);  // bulging to the lower right
    Plate(1, 1, 2, 2, 0, 0, 0, 0, 2, 2);
    Plate(2, 2, 3, 2, 0, 0, 2, 2, 2, 2, -rise);
    Plate(3, 3, 4, 2, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(Build_Outlines(), "");
    for (int id = 1; id <= 3; ++id) Expect_Closed_Contour(L(id));
    // The plates meet tangentially: perpendicular steps, no fillets; the
    // areas are the strips' t times their centre-line lengths (the arc's
    // faces in 20 chords each lose 0.065).
    EXPECT_NEAR(Total_Outline_Area(), 2 * (30 + 30 + Pi * 10), 0.1);
}

TEST(DwqbFillet, SegmentsAndRise) {
    // A quarter circle of radius 10.
    double c = 10 * std::sqrt(2.0);
    EXPECT_NEAR(DWQB_Fillet_Rise(10, c), -(10 - 10 / std::sqrt(2.0)), 1e-12);
    EXPECT_NEAR(DWQB_Fillet_Rise(-10, c), 10 - 10 / std::sqrt(2.0), 1e-12);
    EXPECT_EQ(DWQB_Fillet_Rise(-3, 10), 3);  // chord longer than the diameter
    EXPECT_EQ(DWQB_Fillet_Segments(c, 10 - 10 / std::sqrt(2.0)), 20);
    EXPECT_EQ(DWQB_Fillet_Segments(10, 0.01), 0);  // flatter than 0.001 c
    EXPECT_EQ(DWQB_Fillet_Segments(10, 5), 20);    // half circle: k = 20
    EXPECT_EQ(DWQB_Fillet_Segments(10, 500), 40);  // nearly a full circle: 2 k
}

}  // namespace
