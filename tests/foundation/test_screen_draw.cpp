/*
 * Tests drawing functions by the text lines they leave on a recording canvas. World coordinates
 * pass through a transform of origin, angle and two scales before they reach the pixel calls; the
 * fixture starts with one that changes nothing, so many expected lines show the world numbers
 * directly. Transform, line width, line style and colour last from one call to the next, so the
 * order of settings within a test matters. Drawn isolates the output of one call but resets none
 * of that state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/memory.h"
#include "foundation/plane.h"
#include "foundation/screen_draw.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"

namespace {

using Lines = std::vector<std::string>;

class ScreenDraw : public ::testing::Test {
  protected:
    // The canvas is installed first so that anything the resets draw goes to log_, and the log is
    // cleared last so that it does not show up in a test.
    void SetUp() override {
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Screen_Transform_Set(0, 0, 0, 1, 1);
        Draw_Set_Line_Width(1);
        Draw_Set_Line_Style(0);
        log_.Clear();
    }
    // The old canvas goes back last: log_ is a member of the fixture and must not stay installed
    // once the fixture is destroyed.
    void TearDown() override {
        Screen_Transform_Set(0, 0, 0, 1, 1);
        Draw_Set_Line_Width(1);
        Draw_Set_Line_Style(0);
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    // The lines are returned as a copy, so the next call can clear the log without changing them.
    Lines Drawn(const std::function<void()>& draw) {
        log_.Clear();
        draw();
        return log_.Lines();
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(ScreenDraw, TransformTakesWorldPointsToPixelsAndBack) {
    double x = 3, y = 4;
    World_To_Screen(&x, &y);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);

    Screen_Transform_Set(1, 1, 0, 10, -10);
    x = 2, y = 3;
    World_To_Screen(&x, &y);
    // The origin is subtracted before scaling: (2 - 1) x 10 = 10 and (3 - 1) x -10 = -20. The
    // negative scale turns y over.
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, -20);
    Screen_To_World(&x, &y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 3);
    // A length alone is only scaled.
    x = 2;
    // The null y marks x as a length; as a point, 2 would become (2 - 1) x 10 = 10 instead.
    World_To_Screen(&x, nullptr);
    EXPECT_DOUBLE_EQ(x, 20);

    Screen_Transform_Set(5, 5, kHalfPi, 2, 2);
    x = 5, y = 8;  // 3 up the turned x axis
    World_To_Screen(&x, &y);
    // The point is (0, 3) from the origin, which is 3 along the turned x axis and 0 along y; the
    // scale of 2 makes that 6.
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    Screen_To_World(&x, &y);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    EXPECT_DOUBLE_EQ(Screen_Distance(0, 0, 3, 4), 10);
}

TEST_F(ScreenDraw, LineWidthAndStyleChooseTheLines) {
    const double xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    // Width 0 suppresses lines and outlines, but filled shapes are still drawn.
    Draw_Set_Line_Width(0);
    EXPECT_EQ(Drawn([] { World_Line(0, 0, 10, 0); }), Lines{});
    EXPECT_EQ(Drawn([&] { World_Polygon(3, xs, ys); }), Lines{});
    EXPECT_EQ(Drawn([] { World_Circle(0, 0, 5); }), Lines{});
    EXPECT_EQ(Drawn([&] { World_Polygon_Fill(3, xs, ys); }),
              Lines{"pxFill 3 0 0 10 0 10 10 c=0,0,0"});
    EXPECT_EQ(Drawn([] { World_Disc(0, 0, 5); }).size(), 1u);

    Draw_Set_Line_Width(1);
    // Line ends are rounded, halves away from zero: 0.5 to 1, -0.5 to -1, 9.4 to 9 and 2.5 to 3.
    EXPECT_EQ(Drawn([] { World_Line(0.5, -0.5, 9.4, 2.5); }), Lines{"pxLine 1 -1 9 3 c=0,0,0 s=0"});
    EXPECT_EQ(Drawn([&] { World_Polygon(3, xs, ys); }).size(), 3u);
    // The circle is drawn as 72 chords of 5 degrees each.
    EXPECT_EQ(Drawn([] { World_Circle(0, 0, 5); }).size(), 72u);

    Draw_Set_Line_Width(2);
    EXPECT_EQ(Drawn([] { World_Line(0, 0, 10, 2); }), Lines{"pxTkLn 0 0 10 2 2 c=0,0,0 s=0"});
    // With this style, widths 2 and 3 are built from that many thin copies, shifted by 1, 0 and,
    // for width 3, -1, and the style is set again before each copy. Width 4 is a single thick line
    // again.
    Draw_Set_Line_Style(4);
    // Flat: copies shifted down the screen; steep: across it.
    EXPECT_EQ(Drawn([] { World_Line(0, 0, 10, 2); }),
              (Lines{"pxSLn 4", "pxLine 0 1 10 3 c=0,0,0 s=4", "pxSLn 4",
                     "pxLine 0 0 10 2 c=0,0,0 s=4"}));
    Draw_Set_Line_Width(3);
    EXPECT_EQ(Drawn([] { World_Line(0, 0, 2, 10); }),
              (Lines{"pxSLn 4", "pxLine 1 0 3 10 c=0,0,0 s=4", "pxSLn 4",
                     "pxLine 0 0 2 10 c=0,0,0 s=4", "pxSLn 4", "pxLine -1 0 1 10 c=0,0,0 s=4"}));
    Draw_Set_Line_Width(4);
    EXPECT_EQ(Drawn([] { World_Line(0, 0, 2, 10); }), Lines{"pxTkLn 0 0 2 10 4 c=0,0,0 s=4"});
}

TEST_F(ScreenDraw, FilledShapes) {
    // The width is spread evenly about the segment: 2 gives x from -1 to 1. Without a pattern no
    // area style is set.
    EXPECT_EQ(Drawn([] { World_Thick_Segment(0, 0, 0, 10, 2, nullptr); }),
              Lines{"pxFill 4 -1 0 -1 10 1 10 1 0 c=0,0,0"});
    // The other fifteen rows are zero. The pattern is loaded before the fill and switched off by
    // pxSFA 0 afterwards, so that it does not carry over into later fills.
    static const unsigned short rows[16] = {0xFFFF};
    EXPECT_EQ(Drawn([] { World_Thick_Segment(0, 0, 10, 0, 4, rows); }),
              (Lines{"pxSUFA FFFF 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                     "0000 0000 0000",
                     "pxFill 4 0 2 10 2 10 -2 0 -2 c=0,0,0 a=1", "pxSFA 0"}));

    Draw_Set_Line_Width(2);
    // Unlike line ends, this dot is cut toward zero: 3.7 to 3 and -2.7 to -2. At width 3 it
    // becomes a filled polygon of 72 points.
    EXPECT_EQ(Drawn([] { World_Dot(3.7, -2.7); }), Lines{"pxDot 3 -2 c=0,0,0"});
    Draw_Set_Line_Width(3);
    const Lines dot = Drawn([] { World_Dot(10, 20); });
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].rfind("pxFill 72 12 20 ", 0), 0u) << dot[0];  // radius 2 at 0 degrees

    // Clearing paints the window background and keeps the colour.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(Drawn([] { World_Rect_Clear(0, 0, 4, 2); }),
              (Lines{"pxFgc -1", "pxRect 0 0 4 2 c=-1", "pxFgc 255"}));

    // In the first arrow the head length 10 is cut to 3 and the width 8 to 3 as well; half of
    // that, 1.5, rounds to the 2 and -2 expected. The last argument selects a filled head (1) or
    // two open strokes (0).
    Draw_Set_Line_Width(1);
    // A head longer than the arrow is cut to it, and no wider than long.
    EXPECT_EQ(Drawn([] { World_Arrow(0, 0, 3, 0, 10, 8, 1); }),
              (Lines{"pxLine 0 0 3 0 c=255,0,0 s=0", "pxFill 3 3 0 0 2 0 -2 c=255,0,0"}));
    EXPECT_EQ(Drawn([] { World_Arrow(0, 0, 20, 0, 10, 4, 0); }),
              (Lines{"pxLine 0 0 20 0 c=255,0,0 s=0", "pxLine 10 2 20 0 c=255,0,0 s=0",
                     "pxLine 10 -2 20 0 c=255,0,0 s=0"}));
}

TEST_F(ScreenDraw, PatternsAndSmallTools) {
    EXPECT_EQ(Drawn([] { Fill_Pattern_Rings(); }),
              Lines{"pxSUFA 0810 0660 9189 6006 0810 0660 9189 6006 0810 0660 9189 6006 0810 0660 "
                    "9189 6006"});
    EXPECT_EQ(Drawn([] { Fill_Pattern_Dots(); })[0].substr(0, 21), "pxSUFA 5555 0000 5555");

    const int plain = pxQTxX("Wert", -1);
    EXPECT_EQ(Font_Text_Width("Wert", RFONT_STANDARD), plain + 3);
    EXPECT_EQ(Font_Text_Width("Wert", RFONT_STANDARD | RFONT_BOLD), plain + 5);
    // Measuring in bold must not leave the bold font selected for the texts that follow.
    EXPECT_EQ(Current_RFont(), RFONT_STANDARD);

    Bit_Array bits{};
    // Taken before the allocation, so that the difference proves exactly one new block, which the
    // test then has to free itself.
    const int blocks = Mem_Block_Count();
    EXPECT_EQ(Bit_Array_Init(&bits, 9, 7), 0);
    EXPECT_EQ(bits.bit_count, 9);
    EXPECT_EQ(bits.value, 7);
    EXPECT_EQ(bits.reserved, 0);
    ASSERT_NE(bits.bits, nullptr);
    EXPECT_EQ(bits.bits[0] | bits.bits[1], 0);
    EXPECT_EQ(Mem_Block_Count(), blocks + 1);
    Mem_Free_Null(&bits.bits);
}

// The cases below 1 m are written in centimetres, the others in metres. A half centimetre becomes
// a separate small 5: 0.375 m is 37.5 cm, so "37" and "5", while 0.378 rounds to "38" and 0.372 to
// "37" without one.
TEST_F(ScreenDraw, DimensionTextsInCentimetresAndMetres) {
    struct Case {
        double length;
        const char* text;
        const char* small_text;  // nullptr: none drawn
    };
    const Case cases[] = {
        {0.375, "37", "5"},   {0.378, "38", nullptr},   {0.372, "37", nullptr},
        {2.345, "2.34", "5"}, {2.348, "2.35", nullptr}, {1.002, "1.00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Lines texts;
        // Keeps the text calls alone and cuts off the colour and what follows it, which are not
        // under test here.
        for (const std::string& line : Drawn([&] { Dimension_Metres(2, 0, 0, c.length, 0, 0); }))
            if (line.rfind("pxGBTt", 0) == 0) texts.push_back(line.substr(0, line.find(" c=")));
        ASSERT_EQ(texts.size(), c.small_text ? 2u : 1u);
        EXPECT_NE(texts[0].find(std::string(" \"") + c.text + "\" "), std::string::npos)
            << texts[0];
        EXPECT_NE(texts[0].find(" 210"), std::string::npos);
        if (c.small_text) {
            EXPECT_NE(texts[1].find(" \"5\" 1 210"), std::string::npos) << texts[1];
        }
    }
    // Below one centimetre nothing at all is drawn, not even the lines.
    EXPECT_EQ(Drawn([] { Dimension_Metres(2, 0, 0, 0.009, 0, 0); }), Lines{});
}

TEST_F(ScreenDraw, DimensionLineGeometry) {
    // A horizontal line 100 pixels long (scale 100 px/m, y down the screen).
    Screen_Transform_Set(0, 0, 0, 100, -100);
    Lines lines;
    // The 20 is already in pixels: unlike the points, it is not multiplied by the scale of 100.
    for (const std::string& line : Drawn([] { Dimension_Line(2, 0, 0, 1, 0, "", "", 20); }))
        if (line.rfind("pxLine", 0) == 0) lines.push_back(line.substr(0, line.find(" c=")));
    // Dimension line 5 pixels beyond both points; extension lines from 5
    // pixels below the line to 20 above it.
    EXPECT_EQ(lines, (Lines{"pxLine -5 0 105 0", "pxLine 0 5 0 -20", "pxLine 100 5 100 -20"}));
}

TEST_F(ScreenDraw, WorldTexts) {
    // The final 1 asks for a second copy one pixel to the right, which thickens the text.
    EXPECT_EQ(Drawn([] { World_Text(2, 3, "Ab", RFONT_SMALL, 1); }),
              (Lines{"pxText 2 3 \"Ab\" 2 c=0,0,0 f=4098", "pxText 3 3 \"Ab\" 2 c=0,0,0 f=4098"}));
    const int w = pxQTxX("Ab", -1);
    // The start is found from the measured width less 2, so that the text ends near x = 100.
    EXPECT_EQ(Drawn([] { World_Text_Right(100, 3, "Ab", RFONT_STANDARD); }),
              Lines{"pxText " + std::to_string(100 - (w - 2)) + " 3 \"Ab\" 2 c=0,0,0 f=4096"});
    // The box reaches 5 pixels to each side of the point, from (5, 15) to (15, 25). The last two
    // arguments leave it alone and change just the number after the text.
    EXPECT_EQ(Drawn([] { World_Text_Aligned(10, 20, "A", RFONT_STANDARD, 4, 4); }),
              Lines{"pxBTxt 5 15 15 25 \"A\" 1 210 c=0,0,0 f=4096"});
    EXPECT_EQ(Drawn([] { World_Text_Aligned(10, 20, "A", RFONT_STANDARD, 0, 7); }),
              Lines{"pxBTxt 5 15 15 25 \"A\" 1 201 c=0,0,0 f=4096"});
    EXPECT_EQ(Drawn([] { World_Text_Aligned(10, 20, "A", RFONT_STANDARD, 2, 1); }),
              Lines{"pxBTxt 5 15 15 25 \"A\" 1 228 c=0,0,0 f=4096"});
}

// The sizes 100 and 50 give axes half as long: x runs from 10 to 60 and y from 20 to 45. Each head
// is 5 long and 4 wide, and each label stands 3 pixels off its tip.
TEST_F(ScreenDraw, AxesWithLabelledArrows) {
    EXPECT_EQ(
        Drawn([] { Draw_World_Axes(10, 20, "y", "z", 100, 50, 0, 2); }),
        (Lines{"pxLine 10 20 60 20 c=0,0,0 s=0", "pxFill 3 60 20 55 22 55 18 c=0,0,0",
               "pxLine 10 20 10 45 c=0,0,0 s=0", "pxFill 3 10 45 8 40 12 40 c=0,0,0",
               "pxText 13 45 \"z\" 1 c=0,0,0 f=4096", "pxText 60 17 \"y\" 1 c=0,0,0 f=4096"}));
}

}  // namespace
