/*
 * Draws the sketch symbols on a recording canvas and compares the logged pixel calls with the
 * expected coordinates, colours and fonts. Calls pile up in the log, so log_.Clear() stands
 * between figures that are judged apart. Several tests also check that Foreground() is the
 * caller's colour again, because a symbol may switch colours while it draws. In the expected
 * coordinates y grows downwards.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "printlist/px_log_fixture.h"
#include "printlist/screen_symbols.h"

namespace {

constexpr double kPi = std::numbers::pi;

using Symbols = Px_Log_Test;

TEST_F(Symbols, CirclesAndRingsAreRegularPolygons) {
    const int white = Screen_Colors.Color_White, black = Screen_Colors.Color_Black;
    // Both figures refuse 65 corners, so nothing reaches the log.
    Draw_Circle_Polygon(50, 50, 10, 65, white, 1, black);
    Draw_Ring_Polygon(50, 50, 20, 10, 65, white, 1, black);
    EXPECT_TRUE(Log().empty());

    Draw_Circle_Polygon(50, 50, 10, 4, white, 1, -1);  // first corner right of the centre
    EXPECT_EQ(Calls("pxFill"),
              std::vector<std::string>{"pxFill 4 60 50 50 60 40 50 50 40 c=255,255,255"});
    // An outline colour of -1 leaves the edges out.
    EXPECT_TRUE(Calls("pxTkLn").empty());
    EXPECT_EQ(Foreground(), caller_colour_);

    // A ring: outer corners, over to the inner circle, inner corners backwards.
    log_.Clear();
    // The ten points are 4 + 1 outer and 4 + 1 inner ones. Each circle returns to its first
    // corner, so the seam between (70, 50) and (60, 50) is run in both directions and the hole
    // stays unfilled.
    Draw_Ring_Polygon(50, 50, 20, 10, 4, white, 1, black);
    EXPECT_EQ(Calls("pxFill"), std::vector<std::string>{"pxFill 10 70 50 50 70 30 50 50 30 70 50 "
                                                        "60 50 50 40 40 50 50 60 60 50 "
                                                        "c=255,255,255"});
    EXPECT_EQ(Calls("pxTkLn").size(), 8u);  // four outer and four inner edges
    log_.Clear();
    // With an inner radius of 0 the ring becomes a plain circle: four points, no seam.
    Draw_Ring_Polygon(50, 50, 20, 0, 4, white, 1, black);
    EXPECT_EQ(Calls("pxFill")[0].rfind("pxFill 4 ", 0), 0u);
    EXPECT_EQ(Calls("pxTkLn").size(), 4u);
}

TEST_F(Symbols, SectorRunsInStepsOfElevenAndAQuarterDegrees) {
    const int white = Screen_Colors.Color_White, black = Screen_Colors.Color_Black;
    // Angle 0 lies left of the centre at (40, 50) and 90 degrees lies below it at (50, 60); 90 /
    // 11.25 = 8 steps give nine points.
    Draw_Sector_Polygon(50, 50, 10, 0.0, 90.0, white, black, 1);  // k = 0 .. 8
    const std::vector<std::string> fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rfind("pxFill 9 40 50 ", 0), 0u) << fills[0];
    EXPECT_NE(fills[0].find(" 50 60 c="), std::string::npos) << fills[0];
    EXPECT_EQ(Calls("pxTkLn").size(), 8u);  // no closing edge

    log_.Clear();
    // 720 / 11.25 = 64 steps would need 65 points; the 33 that are kept make one full turn.
    Draw_Sector_Polygon(50, 50, 10, 0.0, 720.0, white, -1, 1);  // cut to the 33-point buffer
    EXPECT_EQ(Calls("pxFill")[0].rfind("pxFill 33 ", 0), 0u);
    log_.Clear();
    // A sector of almost no width draws nothing, and neither does an angle of 1e300, where a step
    // of 11.25 is lost to rounding.
    Draw_Sector_Polygon(50, 50, 10, 0.0, 0.0005, white, black, 1);
    Draw_Sector_Polygon(50, 50, 10, 1e300, 90.0, white, black, 1);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Symbols, BoxedTextEndsAtXWhenRightAligned) {
    struct Case {
        int alignment, kind;
        const char* line;
    };
    // Right-aligned text starts at 100 less its width, and the width follows the font that the
    // kind selects: 32, 20 and 26 pixels for the four letters give 68, 80 and 74.
    const Case cases[] = {
        {1, 2, "pxBTxt 68 20 68 20 \"Text\" 4 17 c=255,128,0 f=4097"},
        {1, 1, "pxBTxt 80 20 80 20 \"Text\" 4 17 c=255,128,0 f=4098"},
        {1, 3, "pxBTxt 74 20 74 20 \"Text\" 4 17 c=255,128,0 f=4096"},
        {0, 2, "pxBTxt 100 20 100 20 \"Text\" 4 17 c=255,128,0 f=4097"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        Draw_Boxed_Text(100, 20, "Text", c.alignment, -1, c.kind);
        EXPECT_EQ(Calls("pxBTxt"), std::vector<std::string>{c.line});
    }
    // A colour passed for the text must not outlast the call.
    Draw_Boxed_Text(100, 20, "Text", 0, Screen_Colors.Color_Red, 0);
    EXPECT_EQ(Foreground(), caller_colour_);
}

TEST_F(Symbols, DimensionDotsPlaceTheirTextAndGiveTheColourBack) {
    struct Case {
        int placement;
        std::vector<std::string> text;
    };
    // Placement 0 centres the text on the line at y = 48, 1 puts it next to the first dot, 2 just
    // right of the midpoint (50, 50), and 3 writes none.
    const Case cases[] = {
        {0, {"pxText 44 48 \"12\" 2 c=0,0,0 f=4096"}},
        {1, {"pxText 24 53 \"12\" 2 c=0,0,0 f=4096"}},
        {2, {"pxText 52 52 \"12\" 2 c=0,0,0 f=4096"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        log_.Clear();
        Draw_Dimension_Dots(20, 50, 80, 50, "12", c.placement);
        EXPECT_EQ(Calls("pxText"), c.text) << c.placement;
        EXPECT_EQ(Calls("pxTkLn"), std::vector<std::string>{"pxTkLn 20 50 80 50 1 c=0,0,0 s=0"});
        EXPECT_EQ(Calls("pxCrcl"), (std::vector<std::string>{"pxCrcl 20 50 2 c=0,0,0 s=0",
                                                             "pxCrcl 80 50 2 c=0,0,0 s=0"}));
        EXPECT_EQ(Calls("pxMask").size(), 2u);
        EXPECT_EQ(Foreground(), caller_colour_);
    }
}

TEST_F(Symbols, ArrowsPointAlongTheirAngle) {
    // The shaft runs 90 pixels back from (100, 100) to x = 10, where the letter stands; the tip of
    // the head lies 10 pixels ahead of the point.
    Draw_Direction_Arrow(100, 100, 90, "F", 0.0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"pxTkLn 10 100 100 100 2 c=255,128,0 s=0",
                                               "pxTri 110 100 80 110 80 90 c=255,128,0",
                                               "pxText 10 100 \"F\" 1 c=255,128,0 f=4096"}));
    // A half turn turns the head round; the flag turns it back.
    log_.Clear();
    // The point given is the tip. The base lies 15 pixels behind it, which after a half turn is x
    // = 115.
    Draw_Arrow_Head(100, 100, kPi);
    EXPECT_EQ(Log(), std::vector<std::string>{"pxTri 100 100 115 95 115 105 c=255,128,0"});
    log_.Clear();
    // Both ways of turning must round to the same pixels, as the logs are compared line by line.
    // The tip lies 60 / 2 = 30 pixels left of the point given.
    Draw_Force_Arrow(100, 100, 60, 0, "N", kPi);
    const std::vector<std::string> turned = Log();
    log_.Clear();
    Draw_Force_Arrow(100, 100, 60, 1, "N", 0.0);
    EXPECT_EQ(Log(), turned);
    EXPECT_EQ(Calls("pxTri"), std::vector<std::string>{"pxTri 70 100 85 95 85 105 c=255,128,0"});

    log_.Clear();
    Draw_Moment_Arrow(100, 100, 40, 0, "M", 0.0);
    // The arc is drawn three times with extents one pixel apart, which thickens the stroke. The
    // letter stands 40 / 2 = 20 pixels above the centre.
    const std::vector<std::string> arcs = Calls("pxArc");
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].rfind("pxArc 100 100 16 20 ", 0), 0u) << arcs[0];
    EXPECT_EQ(arcs[1].rfind("pxArc 100 100 17 20 ", 0), 0u) << arcs[1];
    EXPECT_EQ(arcs[2].rfind("pxArc 100 100 16 19 ", 0), 0u) << arcs[2];
    EXPECT_EQ(Calls("pxBTxt"),
              std::vector<std::string>{"pxBTxt 100 80 100 80 \"M\" 1 18 c=255,128,0 f=4096"});
}

TEST_F(Symbols, FramedAreaFillsInsideItsFrame) {
    const int white = Screen_Colors.Color_White;
    struct Case {
        int kind;
        const char* rect;
        const char* text;
    };
    // The fill is inset by 2 pixels on each side for kind 3, by 1 for kind 1 and by none for kind
    // 0. The text starts 3 pixels further in and ends 1 before the right edge of the fill.
    const Case cases[] = {
        {3, "pxRect 12 22 98 48", "pxBTxt 15 22 97 48 \"Wert\" 4 17"},
        {1, "pxRect 11 21 99 49", "pxBTxt 14 21 98 49 \"Wert\" 4 17"},
        {0, "pxRect 10 20 100 50", "pxBTxt 13 20 99 50 \"Wert\" 4 17"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        Draw_Framed_Area(10, 20, 100, 50, "Wert", 17, c.kind, -1, Screen_Colors.Color_Black, white);
        ASSERT_EQ(Calls("pxRect").size(), 1u);
        // Only the start of the line is compared, because the state fields follow the coordinates.
        EXPECT_EQ(Calls("pxRect")[0].rfind(c.rect, 0), 0u) << Calls("pxRect")[0];
        EXPECT_EQ(Calls("pxBTxt")[0].rfind(c.text, 0), 0u) << Calls("pxBTxt")[0];
        EXPECT_EQ(Foreground(), caller_colour_);
        EXPECT_EQ(Log().back(), "pxFlsh");
    }
    log_.Clear();
    // With both colours set to Screen_No_Colour there is neither a fill nor a text.
    Draw_Framed_Area(10, 20, 100, 50, "Wert", 17, 2, -1, Screen_No_Colour, Screen_No_Colour);
    EXPECT_TRUE(Calls("pxRect").empty());
    EXPECT_TRUE(Calls("pxBTxt").empty());
}

}  // namespace
