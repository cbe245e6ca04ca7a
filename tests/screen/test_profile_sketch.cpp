// Cross-section sketch: outline points, placement, outline band, axes,
// weld marks, stiffeners and web plates, from the logged pixel calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "parts/plate.h"
#include "parts/profile_maker.h"
#include "parts/steel_profile.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "printlist/px_log_fixture.h"
#include "printlist/screen_colours.h"
#include "screen/profile_sketch.h"

namespace {

using Pts = std::vector<std::pair<int, int>>;

Steel_Profile Profile(int type, std::vector<double> d, int rolled = 1, double r = 0.0,
                      double r2 = 0.0) {
    return Make_Profile(type, std::move(d), rolled, r, r2);
}

// HE 280 A as a rolled parametrised section.
Steel_Profile He280a() {
    return Profile(4, {270, 8, 280, 13, 280, 13}, 1, 24, 0);
}

// The points of a logged pxFill line, and the rest of the line.
Pts Points_Of(const std::string& line, std::string* rest = nullptr) {
    std::istringstream in(line);
    std::string name;
    int n = 0;
    in >> name >> n;
    Pts pts(size_t(n > 0 ? n : 0));
    for (auto& p : pts) in >> p.first >> p.second;
    if (rest) std::getline(in, *rest);
    return pts;
}

class ProfileSketch : public Px_Log_Test {
  protected:
    Profile_Sketch_Params params;
    void SetUp() override {
        Px_Log_Test::SetUp();
        Init_Profile_Sketch_Params(&params);
        params.scale = 1.0;
        params.x = 200, params.y = 100;
        params.fill_colour = Screen_Colors.Color_Pale_Blue;
        params.line_colour = Screen_Colors.Color_Black;
        params.line_width = 1;
    }
    // Draws the profile and returns the points of the n-th fill.
    Pts Draw(const Steel_Profile& p, int options = 0, size_t fill = 0) {
        log_.Clear();
        params.profile = &p;
        Draw_Profile_Sketch(&params, options);
        const auto fills = Calls("pxFill");
        return fill < fills.size() ? Points_Of(fills[fill]) : Pts{};
    }
    // How the log names a colour: the tail of a one-point fill in it.
    std::string Colour_Tag(int colour) {
        log_.Clear();
        const int held = Foreground();
        pxFgc(colour);
        const int xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
        pxFill(3, xs, ys);
        pxFgc(held);
        const std::string line = Calls("pxFill").at(0);
        log_.Clear();
        return line.substr(line.find(" c="));
    }
    // Fills logged in the colour, by their point lists.
    std::vector<Pts> Fills_In(const std::string& rgb) {
        std::vector<Pts> out;
        for (const std::string& l : Calls("pxFill")) {
            std::string rest;
            Pts pts = Points_Of(l, &rest);
            if (rest.find("c=" + rgb) != std::string::npos) out.push_back(pts);
        }
        return out;
    }
};

TEST_F(ProfileSketch, RolledISectionOutlineAtScaleOne) {
    const Steel_Profile p = He280a();
    const Pts pts = Draw(p);
    ASSERT_EQ(pts.size(), 44u);
    const struct {
        int k, x, y;
    } expected[] = {{0, 60, 100},   {1, 60, 113},   {5, 60, 113},  {6, 172, 113}, {10, 196, 137},
                    {11, 196, 333}, {15, 172, 357}, {16, 60, 357}, {21, 60, 370}, {43, 340, 100}};
    for (const auto& e : expected) EXPECT_EQ(pts[size_t(e.k)], std::make_pair(e.x, e.y)) << e.k;
    // The root arcs have the radius 24 about (172, 137): 67.5 degrees.
    EXPECT_EQ(pts[9], std::make_pair(172 + 22, 137 - 9));
    // Black outline of 44 edges after the fill, the caller's colour back.
    EXPECT_EQ(Calls("pxTkLn").size(), 44u);
    EXPECT_EQ(Foreground(), caller_colour_);
}

TEST_F(ProfileSketch, FittingChoosesTheGoverningScaleAndShrinksTheRectangle) {
    const Steel_Profile p = He280a();
    const struct {
        int x2, y2;
        const char* rect;
        std::pair<int, int> p0;  // top left corner of the top flange
    } cases[] = {
        // width governs: 180/280, bottom edge y + 20 + 174
        {200, 300, "pxRect 0 0 200 194", {10, 10}},
        // height governs: 180/270, right edge x + 20 + 187
        {300, 200, "pxRect 0 0 207 200", {10, 10}},
    };
    for (const auto& c : cases) {
        params.scale = 0;
        params.x = 0, params.y = 0, params.x2 = c.x2, params.y2 = c.y2;
        const Pts pts = Draw(p);
        const auto rects = Calls("pxRect");
        ASSERT_EQ(rects.size(), 1u) << c.rect;
        EXPECT_EQ(rects[0].rfind(c.rect, 0), 0u) << rects[0];
        ASSERT_EQ(pts.size(), 44u);
        EXPECT_EQ(pts[0], c.p0) << c.rect;
    }
}

TEST_F(ProfileSketch, NothingDrawnForWhatCannotBeDrawn) {
    Steel_Profile none = Profile(0, {100, 10});
    Steel_Profile invalid = He280a();
    invalid.source = kProfile_Catalogue;  // a catalogue name too short to be one
    std::snprintf(invalid.name, sizeof invalid.name, "%s", "X");
    Steel_Profile tiny = Profile(1, {0.5, 0.5});
    const struct {
        const char* what;
        Steel_Profile* p;
    } cases[] = {{"type 0", &none}, {"values fail", &invalid}, {"fit below 1 mm", &tiny}};
    for (const auto& c : cases) {
        params.scale = 0;
        params.x2 = 400, params.y2 = 400;
        Draw(*c.p);
        EXPECT_TRUE(Log().empty()) << c.what;
        EXPECT_EQ(Foreground(), caller_colour_) << c.what;
    }
}

TEST_F(ProfileSketch, RecordAndProfileAreLeftAsTheyWere) {
    Steel_Profile p = He280a();
    p.y_s = -1234;  // a stale value the sketch must not overwrite
    const Profile_Sketch_Params before = params;
    Draw(p);
    EXPECT_EQ(p.y_s, -1234);
    EXPECT_EQ(params.fill_colour, before.fill_colour);
    EXPECT_FALSE(Calls("pxFill").empty());
}

TEST_F(ProfileSketch, FlatBarPointsAndMirror) {
    const Steel_Profile p = Profile(1, {100, 10});
    params.scale = 0.5;
    params.x = 50, params.y = 20;
    Pts pts = Draw(p);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[0], std::make_pair(50, 20));
    EXPECT_EQ(pts[2], std::make_pair(55, 70));
    params.flip_horizontal = 1;
    pts = Draw(p);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[2], std::make_pair(45, 70));
}

TEST_F(ProfileSketch, LineWidthThreeDrawsABandOutsideAndABlackContour) {
    const Steel_Profile p = Profile(1, {100, 10});
    params.x = 50, params.y = 20;
    params.line_colour = Screen_Colors.Color_Red;
    params.line_width = 3;
    Draw(p);
    const auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 8u);
    // The band 1.5 pixels outside the bar (50..60 x 20..120), truncated.
    EXPECT_EQ(lines[0], "pxTkLn 48 18 48 121 3 c=255,0,0 s=0");
    for (int k = 4; k < 8; ++k) EXPECT_NE(lines[size_t(k)].find(" 1 c=0,0,0"), std::string::npos);
    EXPECT_EQ(lines[4], "pxTkLn 50 20 50 120 1 c=0,0,0 s=0");

    params.line_width = 2;
    Draw(p);
    const auto thin = Calls("pxTkLn");
    ASSERT_EQ(thin.size(), 4u);
    EXPECT_EQ(thin[0], "pxTkLn 50 20 50 120 2 c=255,0,0 s=0");
}

TEST_F(ProfileSketch, AxesShowTheShearCentreOnlyOffTheCentroid) {
    params.axes = 1;
    const Steel_Profile i = He280a();
    Draw(i);
    auto texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 3u);  // "y", "z" and "S"
    EXPECT_NE(texts[2].find("\"S\""), std::string::npos);
    EXPECT_NE(texts[2].find("c=0,128,0"), std::string::npos);
    EXPECT_TRUE(Calls("pxMask").empty());
    // Centroid in the middle of the web: 200 - 140 - [y_s] with y_s = -140.
    EXPECT_EQ(texts[2].rfind("pxText 204 235 ", 0), 0u) << texts[2];

    const Steel_Profile u = Profile(12, {200, 8.5, 75, 11.5}, 1, 11.5, 6);
    Draw(u);
    texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[3].find("\"M\""), std::string::npos);
    EXPECT_EQ(Calls("pxMask").size(), 1u);
    EXPECT_EQ(Foreground(), caller_colour_);
}

TEST_F(ProfileSketch, WebPlatesAndStiffenersBelongToISectionsOnly) {
    Plate plate;
    Plate_Init(&plate);
    plate.t = 10, plate.b = 100;
    params.web_plate_count = 1;
    params.web_plate = &plate;
    const Steel_Profile u = Profile(12, {200, 8.5, 75, 11.5}, 1, 11.5, 6);
    Draw(u);
    EXPECT_TRUE(Fills_In("233,233,233").empty());
    const Steel_Profile i = He280a();
    Draw(i);
    const auto plates = Fills_In("233,233,233");
    ASSERT_EQ(plates.size(), 1u);  // count 1: the left face only
    // Against the web's left face (196), centred on the clear web height.
    EXPECT_EQ(plates[0], (Pts{{196, 185}, {196, 285}, {186, 285}, {186, 185}}));
    params.web_plate_count = 3;
    Draw(i);
    EXPECT_EQ(Fills_In("233,233,233").size(), 2u);
}

TEST_F(ProfileSketch, WeldedSectionsGetTheirMarks) {
    // Welded I, a_o 5: the top flange of 15 is narrower than 8 + 2 x 7.07.
    Steel_Profile narrow = Profile(4, {300, 8, 15, 10, 200, 10}, 0);
    narrow.a_o = narrow.a_u = 5;
    Draw(narrow);
    const auto wedges = Fills_In("130,130,130");
    ASSERT_EQ(wedges.size(), 2u);  // the bottom pair only
    const Pts outline = Points_Of(Calls("pxFill")[0]);
    // P6 on the web face, and the joint line still spans the web.
    EXPECT_EQ(outline[6], std::make_pair(196, 110));
    EXPECT_EQ(Calls("pxTkLn")[44], "pxTkLn 196 110 204 110 1 c=0,0,0 s=0");

    // Full-penetration welds show no wedges at all.
    narrow.full_penetration_lower = 1;
    Draw(narrow);
    EXPECT_TRUE(Fills_In("130,130,130").empty());

    // A welded channel gets a butt-weld triangle at each flange.
    const Steel_Profile channel = Profile(6, {200, 8, 75, 10}, 0);
    Draw(channel);
    EXPECT_EQ(Fills_In("130,130,130").size(), 2u);
}

TEST_F(ProfileSketch, ToeRadiusAndFlippedTee) {
    // r2 0.01 is no toe radius: the five toe points coincide.
    const Pts pts = Draw(Profile(4, {270, 8, 280, 13, 280, 13}, 1, 24, 0.01));
    ASSERT_EQ(pts.size(), 44u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(pts[size_t(k)], std::make_pair(60, 113)) << k;

    const Steel_Profile tee = Profile(11, {100, 10, 100, 12}, 1, 0, 0);
    params.flip_vertical = 1;
    const Pts t = Draw(tee);
    ASSERT_EQ(t.size(), 24u);
    EXPECT_EQ(t[0], std::make_pair(150, 100));  // flange's outer face on y0
    EXPECT_EQ(t[1], std::make_pair(150, 88));   // y0 - [t_f]
    EXPECT_EQ(t[11], std::make_pair(195, 0));   // the stem ends at y0 - [h]
}

TEST_F(ProfileSketch, AngleLegNumbersOnlyOnParametrisedAngles) {
    Steel_Profile angle = Profile(3, {100, 10, 80, 10}, 1, 12, 6);
    Draw(angle, kSketch_Leg_Numbers);
    const auto texts = Calls("pxBTxt");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("\"2\""), std::string::npos);
    EXPECT_NE(texts[1].find("\"1\""), std::string::npos);
    EXPECT_EQ(Calls("pxCrcl").size(), 2u);
    angle.source = kProfile_Catalogue;
    std::snprintf(angle.name, sizeof angle.name, "%-39s", "L 100 x 80 x 10");
    Draw(angle, kSketch_Leg_Numbers);
    EXPECT_FALSE(Calls("pxFill").empty());
    EXPECT_TRUE(Calls("pxBTxt").empty());
}

TEST_F(ProfileSketch, TubeWithAThickOutlineAndBoxGirderWedges) {
    const Steel_Profile tube = Profile(9, {100, 10}, 1);
    params.line_width = 4;
    Draw(tube);
    const auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    // Disc R + 2 = 52 about (200, 150), first corner straight right.
    EXPECT_EQ(Points_Of(fills[0])[0], std::make_pair(252, 150));
    // The hole, radius 40, in the background colour.
    std::string rest;
    EXPECT_EQ(Points_Of(fills[1], &rest)[0], std::make_pair(240, 150));
    EXPECT_EQ(rest, Colour_Tag(GetWRXColor(-21)));

    // Equal flange widths: vertical webs, wedges of t_w sweeping a quarter.
    const Steel_Profile box = Profile(16, {300, 10, 200, 15, 200, 15, 20, 20}, 0);
    params.line_width = 1;
    Draw(box);
    const auto wedges = Fills_In("130,130,130");
    ASSERT_EQ(wedges.size(), 4u);
    // At P2 = (100, 115) under the overhang: start 0, sweep -90 degrees.
    EXPECT_EQ(wedges[0], (Pts{{100, 115}, {110, 115}, {100, 125}}));
}

TEST_F(ProfileSketch, StiffenerWidthsAndSnipes) {
    Plate st;
    Plate_Init(&st);
    st.t = 10;
    params.stiffener_count = 1;
    params.stiffener = &st;
    const Steel_Profile i = He280a();
    const struct {
        const char* what;
        double t, snipe, length;
        size_t fills;
        std::pair<int, int> p0, p1, p5;
    } cases[] = {
        {"thickness 0.05: off", 0.05, 0, 0, 1, {}, {}, {}},
        // width 0: (280 - 8)/2 = 136 to the flange tip; snipe 0: 1.5 x 24
        {"snipe 0", 10, 0, 0, 3, {60, 113}, {160, 113}, {196, 149}},
        // no cut-out: the root radius of 24
        {"snipe -1", 10, -1, 0, 3, {60, 113}, {172, 113}, {196, 137}},
        // 100 of a clear web of 244: standing on the bottom flange (357)
        {"length 100", 10, 0, 100, 3, {60, 257}, {160, 257}, {196, 257}},
    };
    for (const auto& c : cases) {
        st.t = c.t;
        st.l = c.length;
        params.stiffener_snipe = c.snipe;
        Draw(i);
        const auto fills = Calls("pxFill");
        ASSERT_EQ(fills.size(), c.fills) << c.what;
        if (c.fills == 1) continue;
        const Pts left = Points_Of(fills[1]);
        EXPECT_EQ(left[0], c.p0) << c.what;
        EXPECT_EQ(left[1], c.p1) << c.what;
        EXPECT_EQ(left[5], c.p5) << c.what;
        // The right stiffener mirrors the left about the web's axis x = 200.
        EXPECT_EQ(Points_Of(fills[2])[0], std::make_pair(400 - c.p0.first, c.p0.second));
    }
    st.l = 0;
    // Welded, a_o 5, no snipe: chamfers of [7.07] along flange and web.
    Steel_Profile welded = Profile(4, {270, 8, 280, 13, 280, 13}, 0);
    welded.a_o = welded.a_u = 5;
    params.stiffener_snipe = -1;
    Draw(welded);
    ASSERT_EQ(Fills_In("233,233,233").size(), 2u);
    const Pts left = Fills_In("233,233,233")[0];
    EXPECT_EQ(left[1], std::make_pair(196 - 7, 113));
    EXPECT_EQ(left[5], std::make_pair(196, 113 + 7));
}

}  // namespace

namespace {

TEST_F(ProfileSketch, RectangularHollowSectionLeavesItsHoleOpen) {
    // Welded 200 x 100, walls 10: square corners, a weld in each inner corner.
    const Steel_Profile rhs = Profile(8, {200, 10, 100, 10}, 0);
    Pts fill = Draw(rhs);
    ASSERT_EQ(fill.size(), 42u);
    EXPECT_EQ(fill[20], fill[0]);                   // the outer contour closed
    EXPECT_EQ(fill[21], std::make_pair(240, 110));  // Q0 on the inner face
    EXPECT_EQ(fill[41], fill[21]);                  // the hole closed on Q0
    EXPECT_EQ(fill[0], std::make_pair(250, 100));   // P0: top right corner
    EXPECT_EQ(Fills_In("130,130,130").size(), 4u);
    // Outer contour only: a solid rectangle, no welds.
    fill = Draw(rhs, kSketch_Rectangle_Outer);
    EXPECT_EQ(fill.size(), 20u);
    EXPECT_TRUE(Fills_In("130,130,130").empty());
    EXPECT_EQ(Calls("pxTkLn").size(), 20u);
}

TEST_F(ProfileSketch, RotationTurnsAFlatBarAboutItsAnchor) {
    const Steel_Profile p = Profile(1, {100, 10});
    params.rotation = 90;
    const Pts pts = Draw(p);
    ASSERT_EQ(pts.size(), 4u);
    // The bottom end, 100 below the anchor, turns to 100 right of it.
    EXPECT_EQ(pts[1], std::make_pair(300, 100));
}

}  // namespace
