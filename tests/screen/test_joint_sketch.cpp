// Screen joint sketch: fit and scale, profile test, sides, column, haunch
// and beam, read from the logged pixel calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "components/joint_model/joint_records.h"
#include "joint/joint_connection.h"
#include "parts/profile_maker.h"
#include "platform/cp850.h"
#include "printlist/px_log_fixture.h"
#include "screen/joint_sketch.h"
#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

// Fits the example into 800 x 600 with a margin of 10 pixels on each side. The scale is the
// smaller of 780/1070 and 580/690, and the height returned is R(690 x 780/1070) + 20 = 503 + 20 =
// 523.
TEST_F(JointSketch, ExampleJointFitsByWidthAndByHeightInPreview) {
    // W 1070, H 690: the width governs at scale 780/1070.
    EXPECT_EQ(Draw(), 523);
    // The background ends at the height returned, not at y2.
    EXPECT_EQ(Background(), (std::vector<int>{0, 0, 800, 523}));
    const auto webs = Web_Fills();
    ASSERT_FALSE(webs.empty());
    // The corners start at the top of the face towards the beam and run down and round. The width
    // is R(300 x 0.729) = 219 pixels, from the margin at 10 to 229.
    EXPECT_EQ(webs[0], (Pts{{229, 10}, {229, 513}, {10, 513}, {10, 10}}));  // column
    // The beam starts at the end plate, x_f + R(20 s), on y_t = 76.
    ASSERT_GE(webs.size(), 2u);
    // 20 x 0.729 rounds to 15. The 76 is 10 + R(90 x 0.729), where 90 is e'1 40 plus the plate's
    // projection of 50.
    EXPECT_EQ(webs[1][0], std::make_pair(229 + 15, 76));

    // Preview: W 620, the height governs at 580/690.
    EXPECT_EQ(Draw(800, 600, 0.0, 1), 600);
    // Column, plate and beam take 300 + 20 + 300 = 620; times 580/690 that is 521, and 541 with
    // both margins.
    EXPECT_EQ(Background(), (std::vector<int>{0, 0, 541, 600}));
}

// From 0.001 on the scale is taken as given and y2 comes back; below that the sketch is fitted and
// the height shrinks to 523. In the third case (1090 - 20)/1070 and (710 - 20)/690 are both 1.
TEST_F(JointSketch, ScaleFixedOrFitted) {
    struct Case {
        double scale;
        int x2, y2, result;
    } cases[] = {
        {0.001, 800, 600, 600},     // fixed: the rectangle stays
        {0.000999, 800, 600, 523},  // fitted
        {0.0, 1090, 710, 710},      // equal ratios: the height governs
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Draw(k.x2, k.y2, k.scale), k.result) << k.scale;
        EXPECT_EQ(Background(), (std::vector<int>{0, 0, k.x2, k.result})) << k.scale;
    }
}

TEST_F(JointSketch, EndPlateSpliceGetsFortyPixelsMore) {
    c.joint_type = kJoint_Beam_Splice;
    // Welded: W = 2 x 400 + 200 + 200, H = 400 + 5 sqrt 2; end plate:
    // W = 2 x (20 + 400) + 200 + 200, H = 50 + 400 + 50.
    c.right.connection_kind = kConnection_Welded;
    // The flange weld of 5 adds 7.07 to the beam's 400, and 407.07 x 0.65 = 264.6 rounds to 265.
    EXPECT_EQ(Draw(), 285);  // R(407.07 x 780/1200) + 20
    c.right.connection_kind = kConnection_End_Plate;
    // 500 x 780/1240 = 314.5 rounds to 315; the 40 is added in pixels after scaling.
    EXPECT_EQ(Draw(), 375);  // R(500 x 780/1240) + 20 + 40
    // The background covers the additional forty pixels as well.
    EXPECT_EQ(Background()[3], 375);
}

TEST_F(JointSketch, ProfileTestShowsNoticeAndCaption) {
    // Gives the profile a name padded with blanks up to the terminator. The caption has to drop
    // the padding, or "A, B" would come out with a gap.
    auto catalogue = [](Steel_Profile p, const char* name) {
        p.source = kProfile_Catalogue;
        std::memset(p.name, ' ', sizeof p.name);
        std::memcpy(p.name, name, std::strlen(name));
        p.name[sizeof p.name - 1] = '\0';
        return p;
    };
    const Steel_Profile flat = Make_Profile(1, {200, 20});
    const Steel_Profile angle = Make_Profile(3, {100, 10, 100, 10});
    // One change to the example joint. set is a plain function pointer, so its lambdas cannot
    // capture and receive the flat bar and the angle as arguments. drawn tells whether a sketch is
    // expected, caption which profile names are reported.
    struct Case {
        const char* what;
        void (*set)(Joint_Connection&, Steel_Profile, Steel_Profile);
        bool drawn;
        const char* caption;
    } cases[] = {
        {"flat-bar column",
         [](Joint_Connection& j, Steel_Profile f, Steel_Profile) { j.column.profile = f; }, false,
         "A"},
        {"column and left beam fail",
         [](Joint_Connection& j, Steel_Profile f, Steel_Profile a) {
             // Both failing profiles are named, the column's first.
             j.joint_side = kSide_Both;
             j.column.profile = f;
             j.left.beam.profile = a;
         },
         false, "A, B"},
        {"right beam is not tested beside a column",
         [](Joint_Connection& j, Steel_Profile f, Steel_Profile) { j.right.beam.profile = f; },
         true, ""},
        {"cover-plate splice of flat bars",
         [](Joint_Connection& j, Steel_Profile f, Steel_Profile) {
             j.joint_type = kJoint_Beam_Splice;
             j.joint_side = kSide_Both;
             j.right.connection_kind = j.left.connection_kind = kConnection_Cover_Plates;
             j.right.beam.profile = j.left.beam.profile = f;
         },
         true, ""},
        {"cover-plate splice with an angle beam",
         [](Joint_Connection& j, Steel_Profile, Steel_Profile a) {
             // With cover plates a flat bar passes, as the case before shows, but an angle does
             // not.
             j.joint_type = kJoint_Beam_Splice;
             j.right.connection_kind = kConnection_Cover_Plates;
             j.right.beam.profile = a;
         },
         false, "B"},
    };
    for (const Case& k : cases) {
        // set changes c, so each case starts from a fresh example.
        c = Example_Joint();
        k.set(c, catalogue(flat, "A"), catalogue(angle, "B"));
        // Copy and comparison both work on the raw bytes, padding included, so a change that the
        // drawing makes to the joint would show.
        Joint_Connection before;
        std::memcpy(&before, &c, sizeof c);
        const int h = Draw();
        EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0) << k.what;
        EXPECT_STREQ(Joint_Sketch_Caption(), k.caption) << k.what;
        if (k.drawn) {
            EXPECT_GT(h, 0) << k.what;
            continue;
        }
        // A refused profile gives height 0, and neither background nor figure is drawn, just the
        // texts.
        EXPECT_EQ(h, 0) << k.what;
        EXPECT_TRUE(Calls("pxRect").empty() && Calls("pxFill").empty()) << k.what;
        const auto texts = Calls("pxBTxt");
        // The notice is one text; a second one follows if there are names to report.
        ASSERT_EQ(texts.size(), std::strlen(k.caption) ? 2u : 1u) << k.what;
        // 60 is the length of the notice in bytes, checked again after the loop. The escape \x81
        // ends before the h, which is no hexadecimal digit.
        EXPECT_NE(texts[0].find("0 0 800 600 \"Der Anschluss kann mit diesem Profil nicht "
                                "ausgef\x81hrt werden\" 60 192 c=255,0,0"),
                  std::string::npos)
            << texts[0];
        if (texts.size() > 1) {
            // The caption's rectangle starts 40 pixels below that of the notice.
            EXPECT_NE(texts[1].find("0 40 800 600"), std::string::npos);
        }
    }
    EXPECT_EQ(std::strlen(Joint_Sketch_Notice()), 60u);
}

TEST_F(JointSketch, CaptionTakesAnUnterminatedNameAsFortyCharacters) {
    c.column.profile = Make_Profile(1, {200, 20});
    c.column.profile.source = kProfile_Catalogue;
    // The whole field is filled and holds no terminator, so reading the name has to stop by count.
    std::memset(c.column.profile.name, 'X', sizeof c.column.profile.name);
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(std::string(Joint_Sketch_Caption()), std::string(40, 'X'));
}

TEST_F(JointSketch, SelectorChoosesTheSidesOfATwoSidedJoint) {
    c.joint_side = kSide_Both;
    struct Case {
        int selector;
        int right_beams, left_beams;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}};
    for (const Case& k : cases) {
        // At scale 1 a millimetre is a pixel. A fixed scale also makes Draw keep just the calls of
        // the elevation, so webs in the other views are not counted.
        Draw(800, 600, 1.0, 0, k.selector);
        const auto webs = Web_Fills();
        ASSERT_FALSE(webs.empty());
        const Pts& column = webs[0];  // drawn once, first
        ASSERT_EQ(Max_X(column) - Min_X(column), 300);
        // With selector 1 the column is drawn from its left face.
        EXPECT_EQ(column[0].first < column[2].first, k.selector == 1) << k.selector;
        int right = 0, left = 0;
        // A beam counts for a side if it lies wholly beyond that edge of the column. The sum
        // checked below shows that no web was left over.
        for (size_t i = 1; i < webs.size(); ++i) {
            if (Min_X(webs[i]) >= Max_X(column)) ++right;
            if (Max_X(webs[i]) <= Min_X(column)) ++left;
        }
        EXPECT_EQ(right, k.right_beams) << k.selector;
        EXPECT_EQ(left, k.left_beams) << k.selector;
        EXPECT_EQ(right + left + 1, int(webs.size())) << k.selector;
    }
}

TEST_F(JointSketch, OffsetOfTheBeamTopsLowersTheRightBeam) {
    c.joint_side = kSide_Both;
    c.beam_level_offset = -20;
    Draw(800, 600, 1.0, 0, 2);
    const auto webs = Web_Fills();
    ASSERT_EQ(webs.size(), 3u);
    // The fills come in the order column, right beam, left beam. y grows downwards, so the lower
    // beam has the larger value.
    EXPECT_EQ(webs[1][0].second - webs[2][0].second, 20);
    // Both tops start at V = 90; the right one 20 lower; the column top
    // stays at the left beam's cut.
    EXPECT_EQ(webs[2][0].second, 10 + 90);
}

TEST_F(JointSketch, ColumnUpperEnd) {
    // All three cases end at 10, so the cut line is what tells them apart: with e'1 0 the column
    // runs to the margin without one.
    struct Case {
        double e1, hpo, eo;
        int top;  // column top below y1 at scale 1
        bool cut;
    } cases[] = {
        {0.0, 50, 0, 10, false},  // from the top margin
        // V = e'1 - e_o + h_po = 30: y_t 40, end 40 - 50 + 40 - 20.
        {50.0, 20, 40, 10, true},
        {40.0, 50, 0, 10, true},  // example: V 90, y_t 100, 100 - 40 - 50
    };
    for (const Case& k : cases) {
        c.right.column_end_e1 = k.e1;
        c.right.end_plate_top = k.hpo;
        c.right.first_row_edge = k.eo;
        Draw(800, 900, 1.0);
        const auto webs = Web_Fills();
        ASSERT_FALSE(webs.empty());
        EXPECT_EQ(webs[0][0].second, k.top) << k.e1;
        // The lower end lies at y2 less the margin, 900 - 10.
        EXPECT_EQ(webs[0][1].second, 890) << k.e1;
        // The cut line runs along the top from the first corner of the column's fill to its
        // fourth, so its ends are taken from the fill itself.
        const std::string cut = "pxTkLn " + std::to_string(webs[0][0].first) + " " +
                                std::to_string(k.top) + " " + std::to_string(webs[0][3].first) +
                                " " + std::to_string(k.top) + " 1";
        bool found = false;
        for (const std::string& l : Calls("pxTkLn")) found |= l.rfind(cut, 0) == 0;
        EXPECT_EQ(found, k.cut) << k.e1;
    }
}

TEST_F(JointSketch, BeamStubLengthAndHaunch) {
    struct Case {
        int haunch;
        double alpha_v;
        int stub;       // lower edge length of the beam
        int triangles;  // haunch fills
    } cases[] = {
        {0, 0.0, 300, 0},   // L_b = max(h_c, 5 sqrt 2)
        {1, 20.0, 700, 1},  // 0.5 x 400 + 500
        {1, 0.0, 300, 0},   // alpha_v = alpha_b: no haunch
    };
    for (const Case& k : cases) {
        // The third case sets the flag but leaves the angle at 0 and must come out like the first:
        // a stub of 300 and no triangle.
        c.right.beam.has_haunch = k.haunch;
        c.right.beam.haunch_length = 500;
        c.right.beam.haunch_angle = k.alpha_v;
        c.right.beam.haunch_flange_thickness = 10;
        Draw(2000, 2000, 1.0);
        const auto webs = Web_Fills();
        ASSERT_GE(webs.size(), 2u);
        int triangles = 0;
        // The haunch's web has three corners, those of the column and the beam have four.
        for (const Pts& w : webs) triangles += w.size() == 3;
        EXPECT_EQ(triangles, k.triangles) << k.alpha_v;
        // The beam is filled after the haunch, so it comes last; its corners 1 and 2 are the ends
        // of the lower edge.
        const Pts& beam = webs.back();
        EXPECT_EQ(beam[2].first - beam[1].first, k.stub) << k.alpha_v;
    }
}

TEST_F(JointSketch, HaunchTriangleOfTheExample) {
    // tan 20 deg x 500 = 181.985: h_v R 182; the haunch starts under the
    // beam (y_t 100 + 400) at the end plate's face (x_f 10 at a fixed scale).
    c.right.beam.has_haunch = 1;
    c.right.beam.haunch_length = 500;
    c.right.beam.haunch_angle = 20;
    Draw(2000, 2000, 1.0);
    const auto webs = Web_Fills();
    ASSERT_GE(webs.size(), 3u);
    // In x the plate's face is 10 + 20 = 30 and the haunch ends at 30 + 500 = 530; in y it reaches
    // 500 + 182 = 682 at the plate and runs out to 500.
    EXPECT_EQ(webs[1], (Pts{{30, 500}, {30, 682}, {530, 500}}));
}

TEST_F(JointSketch, PackingOfTheCoverPlateSplice) {
    c.joint_type = kJoint_Beam_Splice;
    c.joint_side = kSide_Both;
    c.right.connection_kind = c.left.connection_kind = kConnection_Cover_Plates;
    c.cover_plates_top.outer.t = 10;
    c.cover_plates_top.outer.l = 400;
    // p goes into dt_outer: a positive value puts the packing on the right beam, a negative one on
    // the left. 0.0005 is too small to be drawn, and with an outer plate of 0.001 there is no
    // packing even at 0.002.
    struct Case {
        double p, outer_t;
        int right, left;
    } cases[] = {{0.002, 10, 1, 0}, {-0.002, 10, 0, 1}, {0.0005, 10, 0, 0}, {0.002, 0.001, 0, 0}};
    for (const Case& k : cases) {
        c.cover_plates_top.dt_outer = k.p;
        c.cover_plates_top.outer.t = k.outer_t;
        Draw(2000, 2000, 1.0, 0, 2);
        // The web that begins furthest to the right belongs to the right beam, so its left edge
        // marks the joint.
        int joint_x = INT_MIN;
        for (const Pts& w : Web_Fills()) joint_x = std::max(joint_x, Min_X(w));
        int right = 0, left = 0;
        // The packing is recognised by its grey. The boxes are counted, not measured, because
        // 0.002 at scale 1 is far below a pixel.
        for (const Pts& box : Fills_In(Tag(224, 224, 224)))
            (Min_X(box) >= joint_x ? right : left)++;
        // The box over the upper flange is drawn before and after the web.
        EXPECT_EQ(right, 2 * k.right) << k.p;
        EXPECT_EQ(left, 2 * k.left) << k.p;
    }
}

// Configurations the layout table leaves out still lie inside the fit.
TEST_F(JointSketch, LeftOutConfigurationsStayInsideTheRectangle) {
    struct Case {
        const char* what;
        int type, variant, kind;
        double L_v, alpha_v;
    } cases[] = {
        {"haunch with flange angles", kJoint_Beam_Column, 1, kConnection_Flange_Angles, 900, 15},
        {"T-joint of variant 2 with long haunches", kJoint_T_Joint, 2, kConnection_Welded, 800, 10},
        {"diagonal frame corner with a haunch", kJoint_Frame_Corner, 3, kConnection_End_Plate, 900,
         12},
    };
    for (const Case& k : cases) {
        // Both fits are tried, because the preview leaves out the views and so is scaled from a
        // different width.
        for (int preview = 0; preview < 2; ++preview) {
            c = Example_Joint();
            c.joint_type = k.type, c.variant = k.variant;
            Joint_Side& r = c.right;
            r.connection_kind = k.kind;
            r.angle_profile = Make_Profile(3, {100, 10, 100, 10});
            r.end_plate_angle = 45;
            r.beam.has_haunch = 1;
            r.beam.haunch_length = k.L_v;
            r.beam.haunch_angle = k.alpha_v;
            r.beam.haunch_flange_thickness = 10;
            ASSERT_GT(Draw(800, 600, 0.0, preview), 0) << k.what;
            const std::vector<int> bg = Background();
            for (const std::string& l : Log()) {
                // rfind gives 0 for a match at the start, so a line is passed over if it begins
                // with none of the three names.
                if (l.rfind("pxFill", 0) && l.rfind("pxTkLn", 0) && l.rfind("pxRect", 0)) continue;
                std::vector<int> n = Numbers_Of(l);
                // The number of corners in front of a fill and the thickness at the end of a line
                // are no coordinates; without them the numbers are pairs of x and y.
                if (l.rfind("pxFill", 0) == 0) n.erase(n.begin());
                if (l.rfind("pxTkLn", 0) == 0) n.pop_back();
                for (size_t i = 0; i + 1 < n.size(); i += 2) {
                    EXPECT_TRUE(n[i] >= bg[0] && n[i] <= bg[2] && n[i + 1] >= bg[1] &&
                                n[i + 1] <= bg[3])
                        << k.what << " preview " << preview << ": " << l;
                }
            }
        }
    }
}

}  // namespace
