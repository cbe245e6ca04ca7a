// Drawing primitives of the sketches: exact graphic lines of small cases.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "printlist/oli_graphic.h"
#include "sketch_fixture.h"
#include "sketches/plot_primitives.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Primitive_Test = Sketch_Test;

TEST_F(Primitive_Test, TooSmallShapesWriteAnEmptyScopeOrNothing) {
    // The sketches' name of the writer's switch of the extended codes.
    Oli_Set_Scope_Markers(0);
    EXPECT_EQ(Oli_Get_Extended_Codes(), 0);
    Plot_Circle16(Style_Red, 34, 1, 0.0, 0.0, 0.05, Style_Black);
    EXPECT_EQ(Codes(), " 30\n 31\n");

    Oli_Set_Scope_Markers(1);
    EXPECT_EQ(Oli_Get_Extended_Codes(), 1);
    const struct {
        const char* what;
        void (*draw)();
        const char* codes;
    } cases[] = {
        {"circle", [] { Plot_Circle16(Style_Red, 34, 1, 0.0, 0.0, 0.05, Style_Black); },
         " 30\n 52\n 31\n 53\n"},
        {"65 corners", [] { Plot_Regular_Polygon(0.0, 0.0, 5.0, 65, 2, 34, 1, 0); },
         " 30\n 52\n 31\n 53\n"},
        {"0 corners", [] { Plot_Regular_Polygon(0.0, 0.0, 5.0, 0, 2, 34, 1, 0); },
         " 30\n 52\n 31\n 53\n"},
        {"short slot", [] { Plot_Slot(0.0, 0.0, 5.0, 4.0, 0.0, 2, 34, 1, 0); },
         " 30\n 52\n 31\n 53\n"},
        {"end view", [] { Plot_Bolt_End_View(0.0, 0.0, 0.1, 0.1, 0.05, 10, 34, 0, 1); }, ""},
        {"leader direction 4", [] { Plot_Weld_Leader1(0.0, 0.0, 5.0, 4, 10.0, 10, 1, 0); }, ""},
        {"leader direction -1", [] { Plot_Weld_Leader2(0.0, 0.0, 5.0, -1, 10.0, 10, 1, 0); }, ""},
        {"no throat", [] { Plot_Weld_Leader1(0.0, 0.0, 0.0005, 0, 10.0, 10, 1, 0); }, ""},
        {"quadrant 4", [] { Plot_Quarter_Sector(0.0, 0.0, 10.0, 4, 10, 1, 0); }, ""},
        {"corner quadrant -1", [] { Plot_Corner_Triangle(-1, 10, 0, 0.0, 0.0, 5.0, 5.0, 0.0); },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.draw();
        EXPECT_EQ(Codes(), c.codes);
    }
}

TEST_F(Primitive_Test, RightAnglesAreExact) {
    const struct {
        int quadrant;
        std::vector<Point> corners;
    } cases[] = {
        {0, {{0, 0}, {10, 0}, {0, -10}}},
        {1, {{0, 0}, {0, -10}, {-10, 0}}},
        {2, {{0, 0}, {-10, 0}, {0, 10}}},
        {3, {{0, 0}, {0, 10}, {10, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quadrant);
        Restart();
        Plot_Quarter_Sector(0.0, 0.0, 10.0, c.quadrant, Style_Green, 1, Style_Black);
        const std::string codes = Codes();
        EXPECT_EQ(Corners_Of(Lines_Of(codes, " 18 3 ").at(0)), c.corners);
        EXPECT_EQ(Lines_Of(codes, " 20  64").size(), 1u);
        EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 3u);  // the three styled edges
    }
    // A turn within 0.001 of a right angle is exactly that angle.
    double x = 1.0, y = 0.0;
    Rotate_Point(&x, &y, 0.0, 0.0, kPi / 2.0 + 0.0009);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -1.0);
    double xs[2] = {3.0, 1.0}, ys[2] = {1.0, 2.0};
    Rotate_Points(1.0, 1.0, xs, ys, 2, 2.0 * kPi - 0.0005);  // none near a full turn
    EXPECT_EQ(xs[0], 3.0);
    EXPECT_EQ(ys[1], 2.0);
    Rotate_Points(1.0, 1.0, xs, ys, 2, kPi);
    EXPECT_EQ(xs[0], -1.0);
    EXPECT_EQ(ys[1], 0.0);
    // The turn taken once moves a point to the very bits of the checked one.
    for (const double a : {0.3, kPi / 2.0 + 0.0009, 2.0 * kPi - 0.0005, -1.2, 4.0}) {
        SCOPED_TRACE(a);
        double px = 2.7, py = -0.4, qx = 2.7, qy = -0.4;
        Rotate_Point_Checked(&px, &py, 0.9, 1.3, a);
        Rotate_Point_Turned(&qx, &qy, 0.9, 1.3, Plot_Turn_Checked(a));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(px), std::bit_cast<std::uint64_t>(qx));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(py), std::bit_cast<std::uint64_t>(qy));
    }
    // Regular polygon: the first corner on the +y side, clockwise.
    Restart();
    Plot_Regular_Polygon(1.0, 1.0, 2.0, 4, Style_Grey, 34, -1, Style_Black);
    EXPECT_EQ(Corners_Of(Lines_Of(Codes(), " 18 4 ").at(0)),
              (std::vector<Point>{{1, 3}, {3, 1}, {1, -1}, {-1, 1}}));
}

// The corners of the round shapes (taken once per shape) for shapes of
// both kinds drawn in turn: x + r sin(k step) and y + r cos(k step), a
// unit value within 0.001 of 0 or +-1 made exact.
TEST_F(Primitive_Test, RoundShapeCornersForEveryShapeInTurn) {
    const auto unit = [](double v) {
        if (std::fabs(v) < 0.001) return 0.0;
        if (std::fabs(v - 1.0) < 0.001) return 1.0;
        if (std::fabs(v + 1.0) < 0.001) return -1.0;
        return v;
    };
    const struct {
        int n;
        double x, y, r;
    } shapes[] = {
        {16, 1.0, 2.0, 3.0}, {6, 4.0, 5.0, 2.0}, {16, 7.0, 8.0, 1.0}, {6, 0.5, 0.5, 0.25}};
    for (const auto& c : shapes) {
        Restart();
        if (c.n == 16)
            Plot_Circle16(Style_Red, 34, 1, c.x, c.y, c.r, Style_Black);
        else
            Plot_Hexagon(Style_Red, 34, 1, c.x, c.y, c.r, Style_Black);
        const double step = 360.0 / c.n;
        std::string expected = " 18 " + std::to_string(c.n);
        for (int k = 0; k < c.n; ++k) {
            char point[64];
            std::snprintf(point, sizeof point, " %lf %lf",
                          c.x + c.r * unit(std::sin(k * step * kPi / 180.0)),
                          c.y + c.r * unit(std::cos(k * step * kPi / 180.0)));
            expected += point;
        }
        EXPECT_EQ(Lines_Of(Codes(), " 18 ").at(0), expected + " ") << c.n << " " << c.x;
    }
}

TEST_F(Primitive_Test, RectangleFillAndStyledEdges) {
    Plot_Rectangle(0.0, 0.0, 4.0, 2.0, -1, 34, 2, Style_Black);
    std::string codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    const std::vector<std::string> edges = Lines_Of(codes, " 1 ");
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0], " 1  0.000000 0.000000 0.000000 2.000000");
    EXPECT_EQ(edges[3], " 1  4.000000 0.000000 0.000000 0.000000");
    EXPECT_EQ(Lines_Of(codes, " 4 2").size(), 4u);  // one pen line per edge
    EXPECT_EQ(Count_Of(codes, " 30\n"), 5);         // and one scope each

    Restart();
    Plot_Rectangle(0.0, 0.0, 4.0, 2.0, Style_Blue, 59, 2, -1);
    codes = Codes();
    EXPECT_EQ(Corners_Of(Lines_Of(codes, " 18 4 ").at(0)),
              (std::vector<Point>{{0, 0}, {0, 2}, {4, 2}, {4, 0}}));
    EXPECT_TRUE(Lines_Of(codes, " 1 ").empty());
}

TEST_F(Primitive_Test, WeldLeaderReferenceLineAndSymbol) {
    const struct {
        bool double_fillet;
        double a;
        int direction;
        const char* reference;  // knee to the end of the reference line
        int alignment;          // of the label at the knee
        const char* label;
        size_t triangles;
    } cases[] = {
        // s = 10: one paper millimetre is 1.
        {false, 10.0, 0, " 1  1.000000 -1.000000 7.000000 -1.000000", 225, "a10", 1},
        {false, 9.0, 0, " 1  1.000000 -1.000000 6.000000 -1.000000", 225, "a9", 1},
        {false, 9.0, 2, " 1  -1.000000 3.000000 -6.000000 3.000000", 228, "a9", 1},
        {true, 9.0, 0, " 1  1.000000 -3.000000 6.000000 -3.000000", 225, "a9", 2},
        {true, 9.0, 1, " 1  -1.000000 -3.000000 -6.000000 -3.000000", 228, "a9", 2},
        // A throat of half millimetres as given (not "a8" for 8.5 mm), its
        // line a millimetre longer for the longer label.
        {false, 8.5, 0, " 1  1.000000 -1.000000 8.000000 -1.000000", 225, "a8.5", 1},
        {false, 9.5, 2, " 1  -1.000000 3.000000 -8.000000 3.000000", 228, "a9.5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        Restart();
        if (c.double_fillet)
            Plot_Weld_Leader2(0.0, 0.0, c.a, c.direction, 10.0, Style_Green, 1, Style_Black);
        else
            Plot_Weld_Leader1(0.0, 0.0, c.a, c.direction, 10.0, Style_Green, 1, Style_Black);
        const std::string codes = Codes();
        const std::vector<std::string> lines = Lines_Of(codes, " 1 ");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.reference);
        const std::string label = std::to_string(c.alignment) + " \xAE" + c.label + "\xAF";
        EXPECT_NE(Lines_Of(codes, " 9 ").at(0).find(label), std::string::npos);
        EXPECT_EQ(Lines_Of(codes, " 18 3 ").size(), c.triangles);
        EXPECT_EQ(lines.size(), 2 + 3 * c.triangles);
    }
    // The double fillet symbol at E = (6, -3): below and above the line.
    Restart();
    Plot_Weld_Leader2(0.0, 0.0, 9.0, 0, 10.0, Style_Green, 1, Style_Black);
    const std::vector<std::string> polygons = Lines_Of(Codes(), " 18 3 ");
    EXPECT_EQ(Corners_Of(polygons.at(0)), (std::vector<Point>{{6, -3}, {4, -5}, {4, -3}}));
    EXPECT_EQ(Corners_Of(polygons.at(1)), (std::vector<Point>{{6, -3}, {4, -5}, {4, -1}}));
    // Without a pen: the label alone (a styled line needs a pen).
    Restart();
    Plot_Weld_Leader1(0.0, 0.0, 9.0, 0, 10.0, Style_Green, -1, Style_Black);
    const std::string bare = Codes();
    EXPECT_TRUE(Lines_Of(bare, " 1 ").empty());
    EXPECT_EQ(Lines_Of(bare, " 9 ").size(), 1u);
    EXPECT_TRUE(Lines_Of(bare, " 18").empty());
}

// A hex side view with a washer face draws its eight outline edges and all
// ten face edges, the first one unspoilt: a3 = 3, a1 = 10, w = 24 gives
// (3, -6) to (13, -6), the last (3, 6) to (0, 8).
TEST_F(Primitive_Test, HexSideWithWasherFaceDrawsTenFaceEdges) {
    Restart();
    Plot_Hex_Side(0, Style_Green, 34, 0.0, 0.0, 10.0, 5.0, 3.0, 24.0, 0);
    const std::vector<std::string> lines = Lines_Of(Codes(), " 1 ");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(Numbers_Of(lines[8]), (std::vector<double>{3, -6, 13, -6}));
    EXPECT_EQ(Numbers_Of(lines[17]), (std::vector<double>{3, 6, 0, 8}));
}

// Bolt side views: the filled parts in drawing order are head washer, head,
// nut washer, tip and nut; their extents along the bolt axis.
TEST_F(Primitive_Test, BoltSideViewPartsAlongTheAxis) {
    const struct {
        int orientation;
        double x1, y1, x2, y2;
        std::pair<double, double> extents[5];
    } cases[] = {
        // rs 10: the tip's chamfer 0.15 * 20 = 3 lies beyond hn/2 = 6.5.
        {0, 150, 0, 100, 0, {{150, 153}, {153, 163}, {97, 100}, {74.5, 84}, {84, 97}}},
        {1, 0, 100, 0, 150, {{97, 100}, {87, 97}, {150, 153}, {166, 175.5}, {153, 166}}},
        {2, 150, 0, 100, 0, {{97, 100}, {87, 97}, {150, 153}, {166, 175.5}, {153, 166}}},
        {3, 0, 100, 0, 150, {{150, 153}, {153, 163}, {97, 100}, {74.5, 84}, {84, 97}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        Restart();
        Plot_Bolt_Side_View(c.x1, c.y1, c.x2, c.y2, 10.0, 18.0, 10.0, 13.0, 3.0, 3.0, 18.5,
                            c.orientation, Style_Green, 34, 0);
        const std::string codes = Codes();
        const std::vector<std::string> parts = Lines_Of(codes, " 18 ");
        ASSERT_EQ(parts.size(), 5u);
        const int axis = c.orientation % 2;
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Extent_Of(Corners_Of(parts[k]), axis), c.extents[k]);
        }
        // The shank between the outer washer faces.
        const std::vector<double> shank = Numbers_Of(Lines_Of(codes, " 24 ").at(0));
        const double a = axis == 0 ? std::min(shank[0], shank[2]) : std::min(shank[1], shank[3]);
        const double b = axis == 0 ? std::max(shank[0], shank[2]) : std::max(shank[1], shank[3]);
        EXPECT_EQ(a, 97.0);
        EXPECT_EQ(b, 153.0);
    }
    // The head's chamfer lies at its outer end in every orientation: the
    // corners at full width touch the washer.
    Restart();
    Plot_Bolt_Side_View(150, 0, 100, 0, 10.0, 18.0, 10.0, 13.0, 3.0, 3.0, 18.5, 2, Style_Green, 34,
                        0);
    const std::vector<Point> head = Corners_Of(Lines_Of(Codes(), " 18 8 ").at(0));
    for (const Point& p : head) {
        if (std::fabs(p.y) == 18.0) {
            EXPECT_GE(p.x, 89.0);
        }
    }
    // An orientation outside 0..3: the scope, the fill colour and pattern only.
    Restart();
    Plot_Bolt_Side_View(150, 0, 100, 0, 10.0, 18.0, 10.0, 13.0, 3.0, 3.0, 18.5, 4, Style_Green, 34,
                        0);
    EXPECT_EQ(Codes(), " 30\n 52\n50 30 150 30\n 20  34\n 31\n 53\n");
}

TEST_F(Primitive_Test, TurnedBoltKeepsItsLengths) {
    // Turned by a right angle the bolt runs along -y from P1 = (0, 0): the
    // head above it, the nut below P2 = (0, -50).
    Plot_Bolt_Side_View_Rotated(0.0, 0.0, 50.0, 10.0, 18.0, 10.0, 13.0, 3.0, 3.0, 18.5, kPi / 2.0,
                                Style_Green, 34, 0);
    const std::vector<std::string> parts = Lines_Of(Codes(), " 18 ");
    ASSERT_EQ(parts.size(), 6u);  // shank, washer, head, washer, tip, nut
    const std::pair<double, double> expected[6] = {{-53, 3},   {0, 3},       {3, 15},
                                                   {-53, -50}, {-75.5, -66}, {-66, -53}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto e = Extent_Of(Corners_Of(parts[k]), 1);
        EXPECT_NEAR(-e.second, expected[k].first, 1e-9);
        EXPECT_NEAR(-e.first, expected[k].second, 1e-9);
    }
}

TEST_F(Primitive_Test, SlotAndEndView) {
    // Slot r 5, L 20 about (0, 0): 18 corners from (10, 5) round the right
    // end to (10, -5), then from (-10, -5) round the left end to (-10, 5).
    Plot_Slot(0.0, 0.0, 5.0, 20.0, 0.0, Style_Grey, 34, 1, Style_Black);
    std::vector<Point> slot = Corners_Of(Lines_Of(Codes(), " 18 ").at(0));
    ASSERT_EQ(slot.size(), 18u);
    EXPECT_EQ(slot[0], (Point{10, 5}));
    EXPECT_EQ(slot[4], (Point{15, 0}));
    EXPECT_EQ(slot[8], (Point{10, -5}));
    EXPECT_EQ(slot[13], (Point{-15, 0}));
    EXPECT_EQ(slot[17], (Point{-10, 5}));
    Restart();
    Plot_Slot(0.0, 0.0, 5.0, 20.0, 90.0, Style_Grey, 34, 1, Style_Black);
    slot = Corners_Of(Lines_Of(Codes(), " 18 ").at(0));
    EXPECT_EQ(slot[4], (Point{0, -15}));

    // End view: washer circle, hexagon, dashed shank circle.
    Restart();
    Plot_Bolt_End_View(0.0, 0.0, 10.0, 18.0, 18.5, Style_Green, 34, Style_Black, 1);
    const std::string codes = Codes();
    const std::vector<std::string> fills = Lines_Of(codes, " 18 ");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Corners_Of(fills[0]).size(), 16u);
    EXPECT_EQ(Corners_Of(fills[0])[0], (Point{0, 18.5}));
    EXPECT_EQ(Corners_Of(fills[1]).size(), 6u);
    EXPECT_EQ(Lines_Of(codes, " 20  59").size(), 1u);
    EXPECT_EQ(Lines_Of(codes, " 38 2 0.03 0.05 0").size(), 1u);
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 16u + 6u + 16u);
}

}  // namespace
