// Section regions of plate models, entered loops, round bars, the region
// graphic and the member surface file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/files/plate_models.h"
#include "sections/drawing/internal/region_state.h"
#include "sections/drawing/member_surface.h"
#include "sections/drawing/section_regions.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

struct Free {
    void operator()(Line_Model* m) const { Free_Line_Model(m); }
};
using Model = std::unique_ptr<Line_Model, Free>;

std::string Written(const std::function<void(FILE*)>& write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

class Regions_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        DWQB_Outline_Option = 0;
    }
    void TearDown() override {
        Clear_Section_Regions();
        DWQB_Init_Model();
    }
};

constexpr double kPi = 3.14159265358979;

}  // namespace

TEST_F(Regions_Test, PlateModelsGiveRegionsWithTheirPlateAreas) {
    // Welded I 40 high, flanges 20 x 2 and 30 x 1.5, web 1: one region,
    // A = 20·2 + 30·1.5 + (40 - 3.5)·1 = 121.5.
    Model i(Build_Welded_I_Model(40, 20, 30, 2, 1.5, 1));
    ASSERT_EQ(Build_Model_Regions(i.get(), 0), 1);
    EXPECT_EQ(Region_Hole_Count(0), 0);
    EXPECT_NEAR(Region_Area(0), 121.5, 1e-6);
    EXPECT_NEAR(Region_Total_Area(), 121.5, 1e-6);
    // Points relative to the centroid: the box is the section shifted.
    double y0, y1, z0, z1;
    ASSERT_EQ(Region_Box(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y1 - y0, 30, 1e-6);
    EXPECT_NEAR(z1 - z0, 40, 1e-6);
    const double z_s = (40 * 1 + 45 * (40 - 0.75) + 36.5 * (2 + 36.5 / 2)) / 121.5;
    EXPECT_NEAR(z0, -z_s, 1e-6);

    // Closed box 20 x 10, plates 1: outer 200, hole -(18·8) = -144, region 56.
    Model box(Build_Hollow_Box_Model(20, 10, 1, 1));
    ASSERT_EQ(Build_Model_Regions(box.get(), 0), 1);
    ASSERT_EQ(Region_Hole_Count(0), 1);
    EXPECT_NEAR(Region_Loop_Area(0, 0), 200, 1e-6);
    EXPECT_NEAR(Region_Loop_Area(0, 1), -144, 1e-6);
    EXPECT_NEAR(Region_Area(0), 56, 1e-6);
    // Every loop closes on its first point.
    for (int loop = 0; loop < 2; ++loop) {
        const int n = Region_Loop_Point_Count(0, loop);
        ASSERT_GT(n, 3);
        double ya, za, yb, zb;
        ASSERT_EQ(Region_Loop_Start(0, loop, &ya, &za, nullptr), 1);
        ASSERT_EQ(Region_Loop_Point(0, loop, n - 1, &yb, &zb, nullptr), 1);
        EXPECT_NEAR(ya, yb, 1e-3);
        EXPECT_NEAR(za, zb, 1e-3);
    }
    // Numbers outside the regions answer 0.
    double y, z, s;
    EXPECT_EQ(Region_Loop_Point(0, 2, 0, &y, &z, &s), 0);
    EXPECT_EQ(Region_Loop_Point(1, 0, 0, &y, &z, &s), 0);
    EXPECT_EQ(Region_Loop_Point(0, 0, Region_Loop_Point_Count(0, 0), &y, &z, &s), 0);
    EXPECT_EQ(Region_Loop_Point(-1, 0, 0, &y, &z, &s), 0);
    EXPECT_EQ(Region_Loop_Point_Count(0, 2), 0);
    EXPECT_EQ(Region_Hole_Count(5), 0);
}

TEST_F(Regions_Test, TubeRegionsFollowTheMode) {
    // Round tube D = 20, t = 1: ring area π (10² - 9²) = 59.69; coarse and
    // fine chords fall short of it, arcs (mode 2) meet it closely.
    Model tube(Build_Tube_Model(20, 20, 1));
    const double ring = kPi * (100 - 81);
    int points[3];
    for (int mode = 0; mode < 3; ++mode) {
        ASSERT_EQ(Build_Model_Regions(tube.get(), mode), 1) << mode;
        ASSERT_EQ(Region_Hole_Count(0), 1);
        points[mode] = Region_Loop_Point_Count(0, 0);
        EXPECT_NEAR(Region_Area(0), ring, mode == 2 ? 0.01 * ring : 0.05 * ring) << mode;
    }
    EXPECT_GT(points[1], points[0]);
    EXPECT_LT(points[2], points[0]);
}

TEST_F(Regions_Test, StitchingThatDeadEndsGivesNoRegions) {
    Model box(Build_Hollow_Box_Model(20, 10, 1, 1));
    ASSERT_EQ(Build_Section_Polygons(box.get(), 0), 8);
    Regions().slots[5].clear();  // a plate face without outline
    EXPECT_EQ(Build_Section_Regions(box.get(), 0), 0);
    EXPECT_EQ(Region_Count(), 0);
    EXPECT_EQ(Region_Box(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Build_Model_Regions(nullptr, 0), 0);
}

TEST(SectionRegions, ArcSegmentAreas) {
    // Chord 2: a half circle (rise ±1) takes s² · 1.570796327 exactly; rise
    // 0.5: R = 1.25, d = 0.75, θ = 2 asin(0.8); rise 1.5 (more than half):
    // R = 13/12, π R² minus the small segment.
    const double R = 1.25, theta = 2 * std::asin(0.8);
    const double small = (theta * R * R - 2 * 0.75) / 2;
    const double R2 = 13.0 / 12, d2 = std::sqrt(R2 * R2 - 1), theta2 = 2 * std::asin(1 / R2);
    const double big = 3.141592654 * R2 * R2 - (theta2 * R2 * R2 - 2 * d2) / 2;
    struct Case {
        double rise, area;
    } cases[] = {{-1, 1.570796327}, {1, -1.570796327}, {-0.5, small},
                 {0.5, -small},     {-1.5, big},       {1.00001, -1.00001 * 1.00001 * 1.570796327}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Arc_Segment_Area(0, 0, 2, 0, c.rise), c.area) << c.rise;
    EXPECT_EQ(Arc_Segment_Area(0, 0, 0.00005, 0, 1), 0);  // chord below 1e-4
}

TEST(SectionRegions, PointInLoopCountsInThousandths) {
    const Region_Point square[5] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    struct Case {
        double y, z;
        int inside;
    } cases[] = {{5, 5, 1},           {0.5, 0.5, 1},    {15, 5, 0},        {-1, 5, 0},
                 {0.0009, 0.0009, 0}, {10.0005, 10, 0}, {0.003, 0.003, 1}, {5, 10.5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Point_In_Region_Loop(square, 5, c.y, c.z), c.inside) << c.y << " " << c.z;
    EXPECT_EQ(Point_In_Region_Loop(nullptr, 5, 5, 5), 0);
}

TEST_F(Regions_Test, EnteredLoopsAreTurnedAndTheirArcsSplit) {
    // A clockwise square given with orientation > 0 is reversed.
    ASSERT_EQ(Begin_Region_Input(1, 2), 1);
    EXPECT_EQ(Next_Region_Loop(), 1);
    const double sq[4][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (auto& p : sq) Add_Region_Point(p[0], p[1], 0);
    Close_Region_Loop(1);
    Add_Region_Point(50, 50, 0);  // closed: no further points
    ASSERT_EQ(Finish_Region_Input(), 1);
    EXPECT_NEAR(Region_Area(0), 100, 1e-9);
    ASSERT_EQ(Region_Loop_Point_Count(0, 0), 5);
    double y, z, s;
    Region_Loop_Point(0, 0, 1, &y, &z, &s);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(z, 0);

    // A half circle over the chord (0,0)-(2,0): 13 points in mode 0
    // (180/15 + 1), 31 in mode 1 (180/6 + 1), on the circle about (1, 0).
    struct Case {
        int mode, inserted;
    } cases[] = {{0, 13}, {1, 31}, {2, 0}};
    for (const Case& c : cases) {
        Begin_Region_Input(1, c.mode);
        Next_Region_Loop();
        Add_Region_Point(0, 0, 1);
        Add_Region_Point(2, 0, 0);
        Close_Region_Loop(1);
        ASSERT_EQ(Finish_Region_Input(), 1) << c.mode;
        ASSERT_EQ(Region_Loop_Point_Count(0, 0), 3 + c.inserted) << c.mode;
        for (int k = 0; k < 3 + c.inserted; ++k) {
            Region_Loop_Point(0, 0, k, &y, &z, &s);
            if (z != 0) {
                EXPECT_NEAR(std::hypot(y - 1, z), 1, 1e-9);
                EXPECT_GT(z, 0);  // a positive rise bulges to +z here
            }
        }
        if (c.mode == 2) {
            EXPECT_NEAR(Region_Area(0), 1.570796327, 1e-12);
        }
    }
}

TEST_F(Regions_Test, EnteredHolesAndTheirGraphic) {
    // Outer 0..30 x 0..10 and two holes; an open loop beyond the count
    // takes no points.
    ASSERT_EQ(Begin_Region_Input(3, 0), 1);
    const double loops[3][4][2] = {{{0, 0}, {30, 0}, {30, 10}, {0, 10}},
                                   {{2, 2}, {2, 8}, {8, 8}, {8, 2}},
                                   {{12, 2}, {12, 8}, {18, 8}, {18, 2}}};
    for (auto& loop : loops) {
        Next_Region_Loop();
        for (auto& p : loop) Add_Region_Point(p[0], p[1], 0);
        Close_Region_Loop(0);
    }
    EXPECT_EQ(Next_Region_Loop(), 4);
    Add_Region_Point(1, 1, 0);
    Close_Region_Loop(0);
    ASSERT_EQ(Finish_Region_Input(), 1);
    EXPECT_EQ(Region_Hole_Count(0), 2);
    EXPECT_NEAR(Region_Area(0), 300 - 72, 1e-9);

    const std::string g = Written([](FILE* f) { Write_Regions_Graphic(f, 0, 0, 6, 2); });
    EXPECT_EQ(g.rfind(" 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 5\n", 0), 0u) << g;
    EXPECT_EQ(Count(g, " 18 5\n"), 3);
    EXPECT_EQ(Count(g, " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 5\n"), 2);
    // y mirrored, scale 0.2: the outer loop's first point (0, 0) at (6, 2).
    EXPECT_NE(g.find(" 18 5\n 6.000000 2.000000\n"), std::string::npos);
    EXPECT_EQ(Count(g, "\n1 "), 15);
    EXPECT_EQ(Written([](FILE* f) {
                  Clear_Section_Regions();
                  Write_Regions_Graphic(f, 0, 0, 6, 2);
              }),
              "");
}

TEST_F(Regions_Test, RoundBarTakesTheFixedQuarterPi) {
    struct Case {
        int mode, points;
    } cases[] = {{0, 25}, {1, 61}, {2, 3}};
    for (const Case& c : cases) {
        Build_Round_Bar_Regions(3, c.mode);
        ASSERT_EQ(Region_Count(), 1);
        EXPECT_EQ(Region_Loop_Point_Count(0, 0), c.points);
        EXPECT_DOUBLE_EQ(Region_Total_Area(), 9 * 0.785398);
        double y0, y1, z0, z1;
        Region_Box(&y0, &y1, &z0, &z1);
        EXPECT_EQ(y0, -1.5);
        EXPECT_EQ(z1, 1.5);
    }
    double s;
    Region_Loop_Point(0, 0, 1, nullptr, nullptr, &s);
    EXPECT_EQ(s, -1.5);
}

TEST_F(Regions_Test, MemberSurfaceFacesAndCaps) {
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Model plate(Build_Flat_Model(10, 2));
    const std::string f =
        Written([&](FILE* out) { Write_Member_Surface_File(plate.get(), out, 7, 0, a, b, axes); });
    ASSERT_EQ(Region_Count(), 1);
    const int n = Region_Loop_Point_Count(0, 0);
    EXPECT_EQ(Count(f, "4 7 1\n"), n);  // one side face per edge, closing edge included
    EXPECT_EQ(Count(f, "\n" + std::to_string(n) + " 7 0\n"), 2);
    EXPECT_NE(f.find(" 7 0\n-0.01000 -0.00000 -0.00000\n"), std::string::npos);  // cap at A
    EXPECT_NE(f.find(" 7 0\n0.01000 0.00000 0.00000\n"), std::string::npos);     // cap at B
    // Every side face has four corners and every cap n vertices.
    EXPECT_EQ(Count(f, "\n "), 4 * n + 2 * n);

    Model box(Build_Hollow_Box_Model(20, 10, 1, 1));
    const std::string g =
        Written([&](FILE* out) { Write_Member_Surface_File(box.get(), out, 3, 0, a, b, axes); });
    ASSERT_EQ(Region_Hole_Count(0), 1);
    const int caps = Region_Loop_Point_Count(0, 0) + Region_Loop_Point_Count(0, 1) + 3;
    EXPECT_EQ(Count(g, "\n" + std::to_string(caps) + " 3 0\n"), 2) << caps;
    EXPECT_EQ(Count(g, "\n 999 "), 4);
}
