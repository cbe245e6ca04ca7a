// Steel-profile plot: outlines, welds, the own graphic's scale and the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "parts/plate.h"
#include "parts/profile_maker.h"
#include "parts/steel_profile.h"
#include "printlist/oli_graphic.h"
#include "sketch_fixture.h"
#include "sketches/profile_plot.h"

namespace {

// Builds a section from its type number and dimension list; only the flag rolled = 0 makes it
// welded. For type 4 the list gives height, web thickness, then width and thickness of each
// flange, so {300, 10, 150, 15, 150, 15} spans x = -75 to 75 and has web faces at x = -5 and 5.
Steel_Profile Profile(int type, std::vector<double> d, int rolled = 1, double r = 0.0,
                      double r2 = 0.0) {
    return Make_Profile(type, std::move(d), rolled, r, r2);
}

class Profile_Plot_Test : public Sketch_Test {
  protected:
    // Kept through a whole test: a field set for one drawing still holds for the next one, so a
    // test resets what it no longer wants.
    Profile_Plot_Params params;
    void SetUp() override {
        Sketch_Test::SetUp();
        Init_Profile_Plot_Params(&params);
        // At scale 1 the coordinates in the codes are the profile's own millimetres; scale 0 asks
        // for a fitted graphic instead.
        params.scale = 1.0;
        params.fill_row = Style_Blue;
        params.pen = 2;
        params.outline_row = Style_Black;
    }
    // The filled outline of the profile drawn at scale 1 about (0, 0).
    std::vector<Point> Outline_Of(const Steel_Profile& p) {
        // Starting afresh leaves only this drawing in Codes(), so a test can go on to search the
        // same output for welds or edges.
        Restart();
        // The address stays in params after the return, so the profile must outlive any later
        // drawing that doesn't set another one.
        params.profile = &p;
        Plot_Profile(&params, nullptr, 0, 0, 0);
        return Corners_Of(Lines_Of(Codes(), " 18 ").at(0));
    }
};

TEST_F(Profile_Plot_Test, RolledISectionHasRootAndToeArcs) {
    const Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 1, 18.0, 3.0);
    const std::vector<Point> o = Outline_Of(p);
    // Each half has 22 corners: an end point at the top and bottom, and five points for each of
    // two toe and two root arcs.
    ASSERT_EQ(o.size(), 44u);
    EXPECT_EQ(o[0], (Point{-75, 0}));
    EXPECT_EQ(o[1], (Point{-75, 12}));  // toe arc r2 = 3 to (-72, 15)
    EXPECT_EQ(o[5], (Point{-72, 15}));
    EXPECT_EQ(o[6], (Point{-23, 15}));  // root arc r = 18 about (-23, 33)
    // The middle one of the five root arc points lies at 45 degrees, about (-10.27, 20.27).
    EXPECT_NEAR(o[8].x, -23 + 18 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(o[8].y, 33 - 18 / std::sqrt(2.0), 1e-6);
    EXPECT_EQ(o[10], (Point{-5, 33}));
    EXPECT_EQ(o[21], (Point{-75, 300}));
    EXPECT_EQ(o[22], (Point{75, 300}));  // the mirrored half in reverse order
    EXPECT_EQ(o[43], (Point{75, 0}));
    EXPECT_EQ(Lines_Of(Codes(), " 1 ").size(), 44u);   // every edge styled
    EXPECT_TRUE(Lines_Of(Codes(), " 18 3 ").empty());  // no welds on a rolled section
}

TEST_F(Profile_Plot_Test, CornerCountsOfTheShapes) {
    const struct {
        int type;
        std::vector<double> d;
        size_t corners;
    } cases[] = {
        {1, {100, 10}, 4},
        {3, {100, 10, 80, 8}, 18},
        {6, {200, 8, 75, 11.5}, 24},
        {8, {200, 8, 100, 8}, 42},  // outer 20, back to its start, inner 20 closed
        {11, {100, 8, 120, 12}, 24},
        {14, {200, 8, 150, 10}, 24},
        {16, {400, 10, 300, 20, 200, 20, 15, 10}, 18},
        {17, {200, 10, 100, 12, 150}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Steel_Profile p = Profile(c.type, c.d, 1, 10.0, 5.0);
        EXPECT_EQ(Outline_Of(p).size(), c.corners);
    }
    // Imported sections and type 0 are not drawn.
    Steel_Profile imported = Profile(4, {300, 10, 150, 15, 150, 15});
    imported.source = kProfile_Imported;
    Restart();
    params.profile = &imported;
    // Both flags are on, so the empty output also shows that no dimension or mark is written for
    // such a section.
    EXPECT_EQ(Plot_Profile(&params, nullptr, 0, 1, 1), 1.0);
    EXPECT_EQ(Codes(), "");
}

TEST_F(Profile_Plot_Test, WeldedISectionWeldsOnlyFilletWelds) {
    Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 0);
    p.a_o = 5.0;
    // Full penetration suppresses the upper weld triangles although a_o is set; only the two at
    // the lower flange remain.
    p.full_penetration_upper = 1;
    p.a_u = 6.0;
    const std::vector<Point> o = Outline_Of(p);
    // With a root radius of 0 the arc still gives five points, all on the corner, so the corner
    // numbering is the same as for a rolled section.
    EXPECT_EQ(o[6], (Point{-5, 15}));  // square corner at the upper flange
    EXPECT_EQ(o[10], (Point{-5, 15}));
    const std::vector<std::string> welds = Lines_Of(Codes(), " 18 3 ");
    ASSERT_EQ(welds.size(), 2u);
    // A fillet weld of throat a is a right triangle with legs a sqrt 2, here 8.485: from (-5, 285)
    // out to x = -13.485 and along the web to y = 276.515. Since y grows downwards, 285 is the
    // inner face of the lower flange.
    const double leg = 6.0 * std::sqrt(2.0);
    const std::vector<Point> left = Corners_Of(welds[0]);
    EXPECT_EQ(left[0], (Point{-5, 285}));
    EXPECT_NEAR(left[1].x, -5 - leg, 1e-6);
    EXPECT_NEAR(left[1].y, 285, 1e-6);
    EXPECT_NEAR(left[2].x, -5, 1e-6);
    EXPECT_NEAR(left[2].y, 285 - leg, 1e-6);
    EXPECT_EQ(Corners_Of(welds[1])[0], (Point{5, 285}));
}

TEST_F(Profile_Plot_Test, OwnGraphicIsFittedToItsBox) {
    const Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 1, 0.0, 0.0);
    params.profile = &p;
    params.scale = 0.0;
    EXPECT_EQ(Plot_Profile(&params, nullptr, 0, 0, 0), 0.0);  // no file, no graphic

    Profile_Plot_Height = 5;
    // Remembers where the file stands, so that only the text of the next call is read back.
    const long start = std::ftell(print.f);
    const double q = Plot_Profile(&params, print.f, 0, 0, 0);
    // 300 mm into 5 - 0.8 cm: n = trunc(300 / 4.2 * 100 + 0.999) = 7143.
    EXPECT_DOUBLE_EQ(q, 1.0 / (100.0 / 7143.0));
    EXPECT_NEAR(q, 71.43, 1e-9);
    const std::string text = Read_From(print.f, start);
    std::vector<std::string> lines;
    // Counts on the text ending in a newline, as each round continues at end + 1.
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
    }
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "#SHOWGRAFIC");
    // Numbers_Of skips the leading code of a line; the window line has none, so a 0 is put in
    // front.
    const std::vector<double> window = Numbers_Of("0 " + lines[4]);
    const double f = 100.0 / 7143.0;
    EXPECT_NEAR(window[0], -0.4, 1e-6);
    // The margin of 0.4 cm on each side makes up the 0.8 taken off the height: right edge 2.1 +
    // 0.4 = 2.5, next value 4.2 + 0.4 = 4.6.
    EXPECT_NEAR(window[1], (150 + 0.4 * q) * f, 1e-6);
    EXPECT_NEAR(window[2], (300 + 0.4 * q) * f, 1e-6);
    EXPECT_NEAR(window[3], -0.4, 1e-6);
    // lines[5] comes from the text itself and is found in any case, so equality proves both that
    // the block is there and that it starts at the sixth line.
    EXPECT_EQ(text.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), text.find(lines[5]));
    EXPECT_NE(text.find("\n -1\n"), std::string::npos);
    // The I-section is centred on the reference point (75, 0).
    EXPECT_EQ(Corners_Of(Lines_Of(text, " 18 ").at(0)).at(0), (Point{0, 0}));
}

TEST_F(Profile_Plot_Test, TurnedDrawingHasNoDimensionsOrMarks) {
    Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 1, 18.0, 3.0);
    p.y_s = -75.0;
    p.z_s = 150.0;
    params.profile = &p;
    Plot_Profile(&params, nullptr, 0, 1, 1);
    // Shows that these texts do appear without a turn; otherwise the empty results below would
    // prove nothing.
    EXPECT_FALSE(Lines_Of(Codes(), " 13 ").empty());  // dimension and mark texts

    Restart();
    params.angle = 30.0;
    Plot_Profile(&params, nullptr, 0, 1, 1);
    const std::string codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 13 ").empty());
    EXPECT_TRUE(Lines_Of(codes, " 9 ").empty());
    const Point first = Corners_Of(Lines_Of(codes, " 18 ").at(0)).at(0);
    const double a = 30.0 * 3.141592653589793 / 180.0;
    // A positive turn takes +x towards -y, so the corner (-75, 0) goes to about (-64.95, 37.5).
    EXPECT_NEAR(first.x, -75 * std::cos(a), 1e-6);
    EXPECT_NEAR(first.y, 75 * std::sin(a), 1e-6);
}

TEST_F(Profile_Plot_Test, ChannelMarksAtItsCentroid) {
    Steel_Profile p = Profile(6, {200, 8, 75, 11.5}, 1, 12.0, 6.0);
    p.y_s = -20.0;
    p.z_s = 100.0;
    params.profile = &p;
    params.x = 10.0;
    params.y = 5.0;
    Plot_Profile(&params, nullptr, 0, 1, 0);
    // S = (X - y_s, Y - h/2 + z_s) = (30, 5); the dot of diameter 0.1 Q
    // starts at angle 0.
    const std::vector<std::string> circles = Lines_Of(Codes(), " 18 32 ");
    ASSERT_EQ(circles.size(), 1u);
    const Point p0 = Corners_Of(circles[0]).at(0);
    EXPECT_NEAR(p0.x, 30.05, 1e-6);
    EXPECT_NEAR(p0.y, 5.0, 1e-6);
    // Splitting the literal ends the hex escape before the letter, as an escape would take in any
    // hex digits that follow.
    EXPECT_NE(Codes().find("\xAE"
                           "S\xAF"),
              std::string::npos);
    EXPECT_EQ(Codes().find("\xAE"
                           "M\xAF"),
              std::string::npos);  // no shear-centre offset
}

TEST_F(Profile_Plot_Test, StiffenersAndWebPlates) {
    Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 0);
    p.a_o = p.a_u = 5.0;  // corner legs 5 sqrt 2
    Plate plate;
    Plate_Init(&plate);
    plate.t = 10.0;  // width 0: (150 - 10) / 2; length 0: the clear height
    params.profile = &p;
    params.stiffener = 1;
    params.stiffener_plate = &plate;
    Plot_Profile(&params, nullptr, 0, 0, 0);
    std::vector<std::string> fills = Lines_Of(Codes(), " 18 ");
    ASSERT_EQ(fills.size(), 1u + 4u + 2u);  // outline, four welds, two stiffeners
    // The cut-out radius is 1.5 times the weld leg of 7.071, so 10.607, which keeps the stiffener
    // clear of the weld triangle. Its middle point is 7.5 from the corner both ways, at (-12.5,
    // 22.5).
    const double cut = 1.5 * 5.0 * std::sqrt(2.0);
    const std::vector<Point> left = Corners_Of(fills[5]);
    // Two corners at the flange tips and five arc points at each of the two cut-outs.
    ASSERT_EQ(left.size(), 12u);
    EXPECT_EQ(left[0], (Point{-75, 15}));
    EXPECT_NEAR(left[1].x, -5 - cut, 1e-6);  // cut-out about the corner (-5, 15)
    EXPECT_NEAR(left[3].x, -5 - cut / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(left[3].y, 15 + cut / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(left[5].y, 15 + cut, 1e-6);
    EXPECT_EQ(left[11], (Point{-75, 285}));
    EXPECT_EQ(Corners_Of(fills[6])[0], (Point{75, 15}));

    // Web plates 8 x 100 on both faces with fillet welds a = 4 at their ends.
    Restart();
    // Must go off here, because stiffener_plate still points to the same plate, which now takes
    // the web plate's sizes.
    params.stiffener = 0;
    plate.t = 8.0;
    plate.b = 100.0;
    params.doubler_sides = 2;
    params.doubler_plate = &plate;
    params.doubler_weld = 4.0;
    Plot_Profile(&params, nullptr, 0, 0, 0);
    fills = Lines_Of(Codes(), " 18 ");
    ASSERT_EQ(fills.size(), 1u + 4u + 2u * 3u);  // each plate and its two welds
    // The 100 mm are centred on half the profile height, 150, and the thickness of 8 is laid
    // outwards from the web face at x = -5.
    EXPECT_EQ(Corners_Of(fills[5]),
              (std::vector<Point>{{-13, 100}, {-13, 200}, {-5, 200}, {-5, 100}}));
    const std::vector<Point> weld = Corners_Of(fills[6]);
    EXPECT_EQ(weld[0], (Point{-5, 100}));
    EXPECT_NEAR(weld[1].x, -5 - 4 * std::sqrt(2.0), 1e-6);   // along the plate end
    EXPECT_NEAR(weld[2].y, 100 - 4 * std::sqrt(2.0), 1e-6);  // along the web, outside
}

TEST(Profile_Outline, LowerLeftCornerAtTheReferencePoint) {
    const struct {
        int type;
        std::vector<double> d;
        int count;
        double width;
    } cases[] = {
        {4, {300, 10, 150, 15, 150, 15}, 44, 150},
        {8, {200, 8, 100, 8}, 20, 100},  // outer contour only
        {9, {100, 5}, 32, 100},
        {2, {40}, 0, 0},
    };
    // The call passes no array size, so both arrays need room for the largest outline.
    double xs[Profile_Outline_Max_Points], ys[Profile_Outline_Max_Points];
    const double x0 = 100.0, y0 = 50.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Steel_Profile p = Profile(c.type, c.d, 1, 10.0, 3.0);
        // Starts at -1 so that a count of 0 must have been written by the call.
        int n = -1;
        Profile_Outline_Points(&p, 1, &x0, &y0, 0.0, &n, xs, ys, nullptr, nullptr);
        ASSERT_EQ(n, c.count);
        // With no points, min_element would return the end of the range, which must not be read.
        if (n == 0) continue;
        EXPECT_NEAR(*std::min_element(xs, xs + n), x0, 1e-9);
        EXPECT_NEAR(*std::min_element(ys, ys + n), y0, 1e-9);
        EXPECT_NEAR(*std::max_element(xs, xs + n) - x0, c.width, 1e-9);
    }
    // Turned by 90 degrees about the reference point, with the further point.
    const Steel_Profile p = Profile(4, {300, 10, 150, 15, 150, 15}, 1, 10.0, 3.0);
    int n = 0;
    double fx = x0 + 10.0, fy = y0;
    Profile_Outline_Points(&p, 1, &x0, &y0, 90.0, &n, xs, ys, &fx, &fy);
    // The further point is turned in place with the outline: its offset (10, 0) becomes (0, -10).
    // Likewise the width of 150 now runs from y0 down to y0 - 150.
    EXPECT_EQ(fx, x0);
    EXPECT_EQ(fy, y0 - 10.0);
    EXPECT_NEAR(*std::max_element(ys, ys + n), y0, 1e-9);
    EXPECT_NEAR(*std::min_element(ys, ys + n), y0 - 150.0, 1e-9);
}

}  // namespace
