// Web plates of the beam over the column head of a frame corner and a
// T-joint of variant 2, at 1 pixel per mm.  The example beam (400 deep,
// flanges 13.5, rolled without radius) puts the plate's centre line
// 13.5 + 373 / 2 = 200 above its lower edge: mid-depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "parts/steel_profile_values.h"
#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class WebPlateSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.variant = 2;
        Beam_Member& b = c.right.beam;
        Compute_Profile_Values(&b.profile, nullptr, 0, "");
        b.web_plate_count = 1;
        b.web_plate.t = 10, b.web_plate.b = 300, b.web_plate.l = 200;
        b.web_plate_weld = 4;
    }
    // Plate and rim relative to the column's connection face (x) and the
    // beam's top (y).
    struct Drawn {
        std::vector<Box> plates, rims;
    };
    Drawn Web_Plates() {
        Draw(2000, 2000, 1.0);
        const auto webs = Web_Fills();
        const int xf = Max_X(webs.at(0));
        int top = INT_MAX;
        for (size_t i = 1; i < webs.size(); ++i) top = std::min(top, Bounds(webs[i]).y0);
        auto rel = [&](const Pts& p) {
            const Box b = Bounds(p);
            return Box{b.x0 - xf, b.y0 - top, b.x1 - xf, b.y1 - top};
        };
        Drawn d;
        for (const Pts& p : Fills_In(Tag(192, 192, 214)))
            if (Bounds(p).x1 - Bounds(p).x0 < 300) d.plates.push_back(rel(p));
        for (const Pts& p : Fills_In(Tag(130, 130, 130)))
            if (Bounds(p).y1 - Bounds(p).y0 > 250) d.rims.push_back(rel(p));
        return d;
    }
};

TEST_F(WebPlateSketch, PlateOfATJointOnTheColumnAxis) {
    // Centred on the column axis (150 inside the face) at mid-depth; the
    // rim R(4 sqrt 2) = 6 wide all round.
    c.joint_type = kJoint_T_Joint;
    struct Case {
        int n;
        double a_wp;
        int rolled;
        std::vector<Box> plates, rims;
    } cases[] = {
        {1, 4, 1, {{-250, 50, -50, 350}}, {{-256, 44, -44, 356}}},
        {2, 4, 1, {{-250, 50, -50, 350}}, {{-256, 44, -44, 356}}},
        {0, 4, 1, {}, {}},
        {1, 0, 1, {{-250, 50, -50, 350}}, {}},
        // A welded beam loses both weld legs: 300 - 2 x 5.657, R(144.34).
        {1, 4, 0, {{-250, 56, -50, 344}}, {{-256, 50, -44, 350}}},
    };
    for (const Case& k : cases) {
        Beam_Member& b = c.right.beam;
        b.web_plate_count = k.n, b.web_plate_weld = k.a_wp, b.profile.rolled = k.rolled;
        const Drawn d = Web_Plates();
        EXPECT_EQ(d.plates, k.plates) << k.n << " " << k.a_wp << " " << k.rolled;
        EXPECT_EQ(d.rims, k.rims) << k.n << " " << k.a_wp << " " << k.rolled;
    }
}

TEST_F(WebPlateSketch, PlateOfAFrameCornerBetweenTheColumnFlanges) {
    // Column flanges 19: v = (200 - 19) / 2 = 90.5, e = 300 - 19 - 90.5 =
    // 190.5: the plate from -291 to -91.  An end plate 30 short of the far
    // face limits its column end to 300 - 30 = 270 inside: shifted by 27.
    c.joint_type = kJoint_Frame_Corner;
    struct Case {
        double hpo;
        Box plate;
    } cases[] = {{50, {-291, 50, -91, 350}}, {-30, {-264, 50, -64, 350}}};
    for (const Case& k : cases) {
        c.right.end_plate_top = k.hpo;
        const Drawn d = Web_Plates();
        ASSERT_EQ(d.plates.size(), 1u) << k.hpo;
        EXPECT_EQ(d.plates[0], k.plate) << k.hpo;
        ASSERT_EQ(d.rims.size(), 1u) << k.hpo;
        EXPECT_EQ(d.rims[0], (Box{k.plate.x0 - 6, 44, k.plate.x1 + 6, 356})) << k.hpo;
    }
    // Beam-to-column joints show no beam web plates in elevation (only the
    // end plate, 500 high).
    c.joint_type = kJoint_Beam_Column, c.variant = 1;
    for (const Box& b : Web_Plates().plates) EXPECT_NE(b.y1 - b.y0, 300);
}

}  // namespace

namespace {

// The column web plate beside the example beam welded to an HE 300 B-like
// column (t_fc 19, r 27), flange welds 5 mm, at 1 pixel per mm.
class ColumnWebPlateSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.column.profile.rolled = 1;
        c.column.profile.r = 27;
        c.right.connection_kind = kConnection_Welded;
        c.column.web_plate_count = 1;
        c.column.web_plate.t = 10, c.column.web_plate.b = 200;
        c.column.web_plate_weld = 0;
    }
    // The plate's top and bottom edge below the beam's top edge.
    std::vector<std::pair<int, int>> Plates() {
        Draw(2000, 2000, 1.0);
        const auto webs = Web_Fills();  // the column's web, then the beam's
        int top = INT_MAX;
        for (size_t i = 1; i < webs.size(); ++i) top = std::min(top, Bounds(webs[i]).y0);
        std::vector<std::pair<int, int>> out;
        for (const Pts& p : Fills_In(Tag(192, 192, 214)))
            if (Bounds(p).x1 - Bounds(p).x0 == 200)
                out.emplace_back(Bounds(p).y0 - top, Bounds(p).y1 - top);
        return out;
    }
};

}  // namespace

// Left open, the plate runs through the effective widths of the web in
// tension and compression: each flange's b_eff = 13.5 + 2 sqrt2 5 + 5 (19 +
// 27) = 257.64 mm centred on the flange, so from 6.75 - 128.82 = -122.07 to
// 400 - 6.75 + 128.82 = 522.07 below the beam's top (644.14 mm long, centre
// R(200), half length R(322.07)): -122 to 522.  Given 300 mm long: centred
// between the flange lines as before.
TEST_F(ColumnWebPlateSketch, PlateOfOpenLengthThroughTheEffectiveWidths) {
    EXPECT_EQ(Plates(), (std::vector<std::pair<int, int>>{{-122, 522}}));
    c.column.web_plate.l = 300;
    const auto given = Plates();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].second - given[0].first, 300);
}

// Of a bolted side only the computation knows the reach (the column flange
// T-stub of the outermost row, component 4); the window hands it to the
// sketch in the connection's derived reach, here the 153-end-plate example's
// with its web plate: from 45 + 206.72/2 = 148.36 mm above the beam's top
// edge to 393.25 + 304.82/2 = 545.66 mm below it (694.02 mm, centre
// R(198.65) = 199, half length R(347.01) = 347): -148 to 546.  Without it
// the plate keeps the clear length.
TEST_F(ColumnWebPlateSketch, BoltedSideDrawnThroughTheReachTheComputationStates) {
    c.right.connection_kind = kConnection_End_Plate;
    const auto clear = Plates();
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_NE(clear[0], std::make_pair(-148, 546));
    c.column.web_plate_reach_top = -148.36;
    c.column.web_plate_reach_bottom = 545.66;
    EXPECT_EQ(Plates(), (std::vector<std::pair<int, int>>{{-148, 546}}));
}

// A frame corner's column ends at the beam's top: the computation's reach
// of the welded IPE 360 flush on HE 240 B, from the column's end (0) to
// 464.9 mm below the beam's top edge, is drawn so (R(464.9) = 465); without
// it the plate keeps the positions the data check gives it (none here).
TEST_F(ColumnWebPlateSketch, FrameCornerDrawnFromTheColumnEndThroughTheReach) {
    c.joint_type = kJoint_Frame_Corner, c.variant = 1;
    const auto clear = Plates();
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_NE(clear[0], std::make_pair(0, 465));
    c.column.web_plate_reach_top = 0.0;
    c.column.web_plate_reach_bottom = 464.9;
    EXPECT_EQ(Plates(), (std::vector<std::pair<int, int>>{{0, 465}}));
}
