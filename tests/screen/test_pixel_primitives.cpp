/*
 * Checks the screen's point arithmetic and drawing primitives down to the exact pixel. The
 * ScreenPoints tests need no fixture and compare the coordinates returned for turns, rounding and
 * quarter arcs. The Screen tests draw through the fixture, which records pixel calls as text
 * lines, and compare those lines, so corner order, paint order and rounding are all pinned.
 * Calls() picks recorded lines by call name. The log keeps growing until log_.Clear(), so a test
 * that draws again either clears it first or counts the fills of its draws together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "printlist/oli_colours.h"
#include "printlist/px_log_fixture.h"
#include "screen/pixel_primitives.h"

namespace {

constexpr double kPi = std::numbers::pi;

using Screen = Px_Log_Test;

// Screen y grows downwards, so a positive angle looks counter-clockwise: (110, 100) turned by pi/2
// about (100, 100) lands on y 90, above the centre.
TEST(ScreenPoints, TurnsAboutACentreAsOnPaper) {
    struct Case {
        const char* what;
        double angle;
        int x, y;
    };
    const Case cases[] = {
        {"quarter turn: right of the centre goes straight above", kPi / 2.0, 100, 90},
        {"a turn within 0.001 of none", 0.0005, 110, 100},
        {"a full turn more gives the same pixel", 2.0 * kPi + kPi / 2.0, 100, 90},
        {"half turn", kPi, 90, 100},
    };
    for (const Case& c : cases) {
        // The point is turned in place, so each case has to start again from (110, 100).
        int x = 110, y = 100;
        Rotate_Point(100, 100, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
    // A turn near a full turn takes its own sine: 0.0005 rad over 1000 pixels.
    int xs[1] = {1100}, ys[1] = {100};
    // Just under a full turn is a small clockwise turn, which moves a point on the right
    // downwards. The radius of 1000 makes it visible: half a pixel, which rounds up.
    Rotate_Points(100, 100, xs, ys, 1, 2.0 * kPi - 0.0005);
    EXPECT_EQ(ys[0], 100 + 1);  // 100 + 1000 sin(0.0005) = 100.5 -> 101
}

// The threshold is 4/9 = 0.444, so 0.45 goes up and 0.44 does not; negative values mirror this. A
// value that fits no pixel yields the marker Pixel_Out_Of_Range with the sign of the value, and
// NaN yields the positive one.
TEST(ScreenPoints, RoundingStartsAtFourNinthsAndRefusesWhatIsNoNumber) {
    EXPECT_EQ(Round_To_Pixel(0.45), 1);
    EXPECT_EQ(Round_To_Pixel(0.44), 0);
    EXPECT_EQ(Round_To_Pixel(-0.45), -1);
    EXPECT_EQ(Round_To_Pixel(std::numeric_limits<double>::quiet_NaN()), Pixel_Out_Of_Range);
    EXPECT_EQ(Round_To_Pixel(-std::numeric_limits<double>::infinity()), -Pixel_Out_Of_Range);
    EXPECT_EQ(Round_To_Pixel(1e300), Pixel_Out_Of_Range);
}

TEST(ScreenPoints, QuarterArcsStepBySixteenthsAndReverse) {
    int xs[3], ys[3];
    // Three inner points split the quarter into four steps of 22.5 degrees; the end points are not
    // returned. For the first, 100 sin 22.5 = 38.3 gives x 38 and -100 cos 22.5 = -92.4 gives y
    // -92. A last argument of -1 returns the same points in reverse order.
    Quarter_Arc_Points(0, 0, 100, 100, xs, ys, 0, 1);
    // 22.5, 45 and 67.5 degrees clockwise from straight up
    EXPECT_EQ(std::vector<int>(xs, xs + 3), (std::vector<int>{38, 71, 92}));
    EXPECT_EQ(std::vector<int>(ys, ys + 3), (std::vector<int>{-92, -71, -38}));
    Quarter_Arc_Points(0, 0, 100, 100, xs, ys, 0, -1);
    EXPECT_EQ(std::vector<int>(xs, xs + 3), (std::vector<int>{92, 71, 38}));
    int nx[2], ny[2];
    // Here the caller chooses the number of inner points: 2 of them split the quarter into three
    // steps of 30 degrees.
    Quarter_Arc_Points_N(0, 0, 100, 100, nx, ny, 0, 2, -1);  // 60 then 30 degrees
    EXPECT_EQ(std::vector<int>(nx, nx + 2), (std::vector<int>{87, 50}));
    EXPECT_EQ(std::vector<int>(ny, ny + 2), (std::vector<int>{-50, -87}));
}

TEST_F(Screen, LinesAndPolygonsLeaveOutWhatHasNoColourOrWidth) {
    Draw_Line(0, 0, 10, 10, -1, 2);
    Draw_Line(0, 0, 10, 10, Screen_Colors.Color_Black, -1);
    EXPECT_TRUE(Log().empty());
    const int xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    // Fill and outline are left out independently: colour -1 drops the fill but keeps the three
    // edges, the last one closing back to the first corner. The second polygon, with width -1,
    // keeps just the fill.
    Draw_Polygon(3, xs, ys, -1, 1, Screen_Colors.Color_Black);
    EXPECT_TRUE(Calls("pxFill").empty());
    EXPECT_EQ(Calls("pxTkLn"), (std::vector<std::string>{"pxTkLn 0 0 10 0 1 c=0,0,0 s=0",
                                                         "pxTkLn 10 0 0 10 1 c=0,0,0 s=0",
                                                         "pxTkLn 0 10 0 0 1 c=0,0,0 s=0"}));
    log_.Clear();
    Draw_Polygon(3, xs, ys, Screen_Colors.Color_White, -1, Screen_Colors.Color_Black);
    EXPECT_EQ(Calls("pxFill"), std::vector<std::string>{"pxFill 3 0 0 10 0 0 10 c=255,255,255"});
    EXPECT_TRUE(Calls("pxTkLn").empty());
    // 65 corners would overrun the point buffers of the callers: nothing.
    log_.Clear();
    std::vector<int> many(65, 1);
    Draw_Polygon(65, many.data(), many.data(), 0, 1, 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Screen, RightTriangleFillsEvenWithANegativeColour) {
    // The line width comes before the fill colour here, unlike in Draw_Polygon. The fill -5 is
    // handed on as it is, where Draw_Polygon skips -1, and a width of 0 still draws the three
    // edges.
    Draw_Right_Triangle(50, 50, 10, 20, 0.0, 0, -5, Screen_Colors.Color_Black);
    EXPECT_EQ(Calls("pxFill"), std::vector<std::string>{"pxFill 3 50 50 40 70 50 70 c=-5"});
    EXPECT_EQ(Calls("pxTkLn").size(), 3u);
}

TEST_F(Screen, CirclesWedgesAndBoxesLayTheirCorners) {
    const int grey = Screen_Colors.Color_Grey_130;
    // Quadrant code 4, radius 0 and size 0 each draw nothing, not even an outline.
    Draw_Quadrant_Wedge(50, 50, 10, 4, grey, 1, grey);
    Draw_Circle_16(50, 50, 0, grey, 1, grey);
    Draw_Regular_Hexagon(50, 50, 0, grey, 1, grey);
    EXPECT_TRUE(Log().empty());

    Draw_Quadrant_Wedge(50, 50, 10, 1, grey, -1, grey);  // above, then left of the centre
    Draw_Circle_16(50, 50, 10, grey, -1, grey);
    Draw_Rotated_Box(50, 50, 7, 5, 0.0, grey, -1, grey);
    const std::vector<std::string> fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0], "pxFill 3 50 50 50 40 40 50 c=130,130,130");
    // A prefix match: the 16 corners start straight below the centre and step by 22.5 degrees, so
    // the second is 10 sin 22.5 = 3.8 -> 4 right and 9.2 -> 9 down.
    EXPECT_EQ(fills[1].rfind("pxFill 16 50 60 54 59 ", 0), 0u) << fills[1];
    // The half sizes 3.5 and 2.5 lose their fractions, so the 7 x 5 box reaches 3 and 2 pixels
    // from its centre and spans 6 x 4.
    EXPECT_EQ(fills[2], "pxFill 4 53 52 53 48 47 48 47 52 c=130,130,130");
}

TEST_F(Screen, SlottedHoleSpansBothHalfCirclesOrNothing) {
    // A length of 4 with an end radius of 5 gives no slot, so nothing is drawn.
    Draw_Slotted_Hole(100, 100, 5, 4, 0.0, 0, 1, 0);
    EXPECT_TRUE(Log().empty());
    Draw_Slotted_Hole(100, 100, 4, 20, 0.0, Screen_Colors.Color_White, -1, 0);
    const std::vector<std::string> fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rfind("pxFill 17 ", 0), 0u);
    // The far ends lie half the length plus the end radius from the centre: 20 / 2 + 4 = 14.
    EXPECT_NE(fills[0].find(" 114 100 "), std::string::npos) << fills[0];
    EXPECT_NE(fills[0].find(" 86 100 "), std::string::npos) << fills[0];
    // Turned by 90 degrees the points are truncated, the span stays 14.
    log_.Clear();
    // This angle is in degrees, while Draw_Wedge takes radians.
    Draw_Slotted_Hole(100, 100, 4, 20, 90.0, Screen_Colors.Color_White, -1, 0);
    EXPECT_NE(Calls("pxFill")[0].find(" 100 86 "), std::string::npos) << Calls("pxFill")[0];
}

TEST_F(Screen, AShapeWithAPointThatIsNoNumberIsNotDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Draw_Wedge(50, 50, 10, nan, kPi / 2.0, 0, 1, 0);
    Draw_Rotated_Box(50, 50, 10, 10, nan, 0, 1, 0);
    Draw_Chamfered_Block_Rotated(50, 50, 8, 2, 0, 16, std::numeric_limits<double>::infinity(), 0, 0,
                                 0);
    Draw_Slotted_Hole(50, 50, 4, 20, nan, 0, 1, 0);
    // A finite centre can also be refused: 2000000000 fits an int but is too large for a pixel
    // coordinate.
    Draw_Circle_16(2000000000, 50, 10, 0, 1, 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Screen, BoltTipGrowsAlongItsAxisWithAChamferedEnd) {
    Draw_Bolt_Tip(0, 0, 20, 10, 1, Screen_Colors.Color_White, 0, Screen_Colors.Color_Black);
    Draw_Bolt_Tip(0, 0, 20, -10, 3, Screen_Colors.Color_White, 0, Screen_Colors.Color_Black);
    Draw_Bolt_Tip(0, 0, 20, 10, 0, Screen_Colors.Color_White, 0, Screen_Colors.Color_Black);
    const std::vector<std::string> fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 3u);
    // The body is 20 wide and 10 long; the chamfer adds 3 beyond that length and takes 3 off each
    // side, so the tip ends at 13.
    EXPECT_EQ(fills[0], "pxFill 6 -10 0 -10 10 -7 13 7 13 10 10 10 0 c=255,255,255");
    // Code 3 with the length -10 gives the first tip mirrored upwards.
    EXPECT_EQ(fills[1], "pxFill 6 -10 0 -10 -10 -7 -13 7 -13 10 -10 10 0 c=255,255,255");
    EXPECT_EQ(fills[2], "pxFill 6 0 -10 -10 -10 -13 -7 -13 7 -10 10 0 10 c=255,255,255");
}

TEST_F(Screen, BoltSideViewPutsHeadAndNutOnTheirFaces) {
    const int fill = Screen_Colors.Color_Pale_Green_2, black = Screen_Colors.Color_Black;
    // Code 5 is no direction: nothing at all.
    Draw_Bolt_Side_View(100, 50, 60, 50, 4, 8, 10, 10, 2, 2, 10, 5, fill, 0, black);
    EXPECT_TRUE(Log().empty());

    // Head right: shank from washer face to washer face, washer boxes 2 wide,
    // head block based on the washer, nut block and tip beyond the left face.
    Draw_Bolt_Side_View(100, 50, 60, 50, 4, 8, 10, 10, 2, 2, 10, 0, fill, 0, black);
    // The faces at x 100 and 60 are each moved out by a washer of 2, giving 102 and 58. Half
    // heights about the axis y 50 are 4 for the shank, 8 for head and nut and 10 for the washers.
    EXPECT_EQ(Calls("pxRect"), std::vector<std::string>{"pxRect 102 46 58 54 c=219,232,219"});
    std::vector<std::string> fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    const std::string c = " c=219,232,219";
    EXPECT_EQ(fills[0], "pxFill 4 100 40 100 60 102 60 102 40" + c);  // washer
    EXPECT_EQ(fills[1], "pxFill 8 102 42 110 42 112 43 112 57 110 58 102 58 102 57 102 43" + c);
    EXPECT_EQ(fills[2], "pxFill 4 60 40 60 60 58 60 58 40" + c);              // washer
    // The bolt end starts where the nut's length is used up: 60 - 2 - 10 = 48.
    EXPECT_EQ(fills[3], "pxFill 6 48 46 43 46 42 47 42 53 43 54 48 54" + c);  // bolt end
    EXPECT_EQ(fills[4], "pxFill 8 57 42 50 42 49 43 49 57 50 58 57 58 58 57 58 43" + c);  // nut
    EXPECT_EQ(Foreground(), caller_colour_);

    // No washers: no boxes, the head bears on the clamping face, in both forms.
    log_.Clear();
    Draw_Bolt_Side_View(100, 50, 60, 50, 4, 8, 10, 10, 0, 0, 10, 0, fill, 0, black);
    fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0], "pxFill 8 100 42 108 42 110 43 110 57 108 58 100 58 100 57 100 43" + c);
    log_.Clear();
    // The rotated form takes a clamping length of 40 and an angle instead of a second point. Its
    // shank is a filled polygon, not a pxRect, so there is one fill more and the head moves to
    // index 1.
    Draw_Bolt_Side_View_Rotated(100, 50, 40, 4, 8, 10, 10, 0, 0, 10, 0.0, fill, 0, black);
    const std::vector<std::string> turned = Calls("pxFill");
    ASSERT_EQ(turned.size(), 4u);  // shank, head, bolt end, nut
    EXPECT_EQ(turned[1], fills[0]);
}

TEST_F(Screen, BoltEndViewSwapsGreyAndBlackWithTheInnerCircle) {
    const int fill = Screen_Colors.Color_Pale_Green_2, line = Screen_Colors.Color_Black;
    // The outline colour of the first edge of circle and hexagon.
    auto edge_colours = [&] {
        std::vector<std::string> out;
        for (const std::string& l : Calls("pxTkLn")) out.push_back(l.substr(l.find(" c=") + 1));
        // The circle is drawn first with 16 edges, so entry 16 is the hexagon's first edge.
        return std::vector<std::string>{out.at(0), out.at(16)};
    };
    Draw_Bolt_End_View(50, 50, 0, 8, 10, fill, line);
    EXPECT_EQ(edge_colours(), (std::vector<std::string>{"c=0,0,0 s=0", "c=130,130,130 s=0"}));
    EXPECT_TRUE(Calls("pxSLn").empty());

    log_.Clear();
    Draw_Bolt_End_View(50, 50, 4, 8, 10, fill, line);
    EXPECT_EQ(edge_colours(), (std::vector<std::string>{"c=130,130,130 s=0", "c=0,0,0 s=0"}));
    // The dashed style is switched back to 0 after the inner circle; otherwise the caller's next
    // lines would be dashed too.
    EXPECT_EQ(Calls("pxSLn"), (std::vector<std::string>{"pxSLn 4", "pxSLn 0"}));
    const std::vector<std::string> lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u + 16u);
    EXPECT_EQ(lines.back().substr(lines.back().find(" c=")), " c=0,0,0 s=4");  // dashed inner
    EXPECT_EQ(Foreground(), caller_colour_);
}

// Every primitive gives back the caller's foreground colour.
TEST_F(Screen, EveryPrimitiveKeepsTheCallersColour) {
    const int f = Screen_Colors.Color_Grey_224, l = Screen_Colors.Color_Black;
    // One set of eight corners serves the quad, the hexagon and the octagon, which read the first
    // four, six and eight.
    int qx[8] = {0, 10, 10, 0, 0, 10, 10, 0}, qy[8] = {0, 0, 10, 10, 5, 5, 8, 8};
    const std::vector<std::function<void()>> draws = {
        [&] { Draw_Line(0, 0, 5, 5, l, 2); },
        [&] { Draw_Right_Triangle(0, 0, 5, 5, 1.0, 1, f, l); },
        [&] { Draw_Quad(qx, qy, f, 1, l); },
        [&] { Draw_Hexagon(qx, qy, f, 1, l); },
        [&] { Draw_Octagon(qx, qy, f, l); },
        [&] { Draw_Outlined_Box(0, 0, 9, 9, f, 1, l); },
        [&] { Draw_Circle_16_If_Positive(9, 9, 5, f, 1, l); },
        [&] { Draw_Wedge(9, 9, 5, 0.3, 0.4, f, 1, l); },
        [&] { Draw_Rotated_Box(9, 9, 5, 4, 0.3, f, 1, l); },
        [&] { Draw_Slotted_Hole(9, 9, 3, 8, 30.0, f, 1, l); },
        [&] { Draw_Chamfered_Block(9, 9, 8, 2, 2, 16, 1, f, -1, l); },
        [&] { Draw_Bolt_Side_View(50, 9, 50, 40, 4, 8, 10, 10, 2, 2, 10, 3, f, 0, l); },
        [&] { Draw_Bolt_Side_View_Rotated(50, 50, 30, 4, 8, 10, 10, 2, 2, 10, 0.7, f, 0, l); },
        [&] { Draw_Bolt_End_Outline(50, 50, 4, 8, 10, 1, l); },
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        log_.Clear();
        draws[i]();
        // Without a colour change in the log, the next check would pass even for a primitive that
        // drew nothing.
        EXPECT_FALSE(Calls("pxFgc").empty()) << i;
        EXPECT_EQ(Foreground(), caller_colour_) << i;
    }
}

}  // namespace
