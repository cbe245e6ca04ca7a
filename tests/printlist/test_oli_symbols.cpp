// Axis, level and support symbols: the code sequence of the coordinate axes,
// sizes, filling switched off and mirrored windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/plane.h"
#include "platform/cp850.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_symbols.h"
#include "symbol_codes.h"

namespace {

// Adds to the common fixture a start with separate scales for x and y.
class Symbol_Test : public Grafic_Test {
  protected:
    void Begin_Scaled(double x1, double y1, double x2, double y2, double sx, double sy) {
        Oli_Grafic_Begin(print.f, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
        // The stream is flushed and its position noted only after the drawing has begun, so that
        // Codes returns what the symbol wrote and not the drawing's own head.
        std::fflush(print.f);
        codes_start = std::ftell(print.f);
    }
};

TEST_F(Symbol_Test, LabelledMarkerDrawsTwoLabelledAxes) {
    Begin(0.0, 0.0, 10.0, 10.0);
    // For size 1 the head runs from its tip at 1.0 back to 0.8 and is 0.1 wide to either side; the
    // shaft ends at 0.9, inside the head. The second axis is the first turned by 90 degrees. Codes
    // 30 and 52 at the start have their partners 31 and 53 at the end.
    Oli_Labelled_Marker(0.0, 0.0, "z", "y", 1.0, 0.0);
    const std::string expected =
        " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
        " 1  0.000000 0.000000 0.900000 0.000000\n"
        " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
        " 9 1.000000 -0.300000 1.000000 -0.300000 210 «z»\n"
        " 1  0.000000 0.000000 0.000000 0.900000\n"
        " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
        " 9 -0.300000 1.000000 -0.300000 1.000000 210 «y»\n"
        " 31\n 53\n"_cp;
    EXPECT_EQ(Codes(), expected);
}

TEST_F(Symbol_Test, LabelledMarkerTextHeightAndFillingOff) {
    // The text height is a quarter of the size, but not below 0.1875, the height for size 0.75.
    // Size 0.6 would otherwise give 0.15.
    const struct {
        double size;
        const char* height;
    } cases[] = {{0.6, " 13 0.187500"},
                 {0.75, " 13 0.187500"},
                 {1.0, " 13 0.250000"},
                 {2.0, " 13 0.500000"}};
    for (const auto& c : cases) {
        Begin(0.0, 0.0, 10.0, 10.0);
        Oli_Labelled_Marker(0.0, 0.0, "z", "y", c.size, 0.0);
        EXPECT_EQ(Lines_Of(Codes(), " 13 ").at(0), c.height) << c.size;
    }
    Begin(0.0, 0.0, 10.0, 10.0);
    // With filling off the heads vanish, since they are filled triangles only. The two shafts and
    // both labels stay.
    Oli_Set_Filling(0);
    Oli_Labelled_Marker(0.0, 0.0, "z", "y", 1.0, 0.3);
    const std::string codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 20  0").size(), 1u);
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 2u);
    EXPECT_EQ(Texts_Of(codes), (std::vector<std::string>{"z", "y"}));
}

TEST_F(Symbol_Test, AxisArrowLengthFollowsItsDirection) {
    // Scales 1 and 2: size / s_x along x, size / s_y along y, size / s_max else.
    const struct {
        // A worked case for scales 1 and 2: along y the length is 1 / 2 = 0.5 in drawing units,
        // which the scale turns into 1.0 on paper. At 45 degrees the larger scale counts, again
        // 0.5 units, so the tip lies at about (0.354, 0.707) on paper.
        double angle;
        double tip_x, tip_y;  // the head's tip on paper
    } cases[] = {
        {0.0, 1.0, 0.0},
        {kPi, -1.0, 0.0},
        {kHalfPi, 0.0, 1.0},
        {kPi / 4, 0.5 * std::cos(kPi / 4), 2.0 * 0.5 * std::sin(kPi / 4)},
    };
    for (const auto& c : cases) {
        Begin_Scaled(-10.0, -10.0, 10.0, 10.0, 1.0, 2.0);
        Oli_Axis_Arrow(0.0, 0.0, 1.0, c.angle, "x");
        // The first number is the count of points, so the tip is in places 1 and 2.
        const std::vector<double> head = Numbers_Of(Lines_Of(Codes(), " 18 3").at(0));
        EXPECT_NEAR(head[1], c.tip_x, 1e-6) << c.angle;
        EXPECT_NEAR(head[2], c.tip_y, 1e-6) << c.angle;
    }
}

TEST_F(Symbol_Test, SupportSymbolParts) {
    // Triangle only: filled and outlined.
    Begin(0.0, 0.0, 10.0, 10.0);
    // Neither hinge nor roller is asked for, so the three lines are just the sides of the
    // triangle.
    Oli_Support_Symbol(0.0, 0.0, 0.0, 34, 0, 0, 1.0);
    std::string codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 18 3").size(), 1u);
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 3u);
    EXPECT_EQ(Lines_Of(codes, " 20  34").size(), 1u);

    // The roller line lies 0.04 size beyond the base, also in a downward window.
    const struct {
        // The second window runs downwards. The symbol must look the same on paper, so the sign of
        // its y offset changes with the window.
        double y1, y2;
        double base_y;
    } windows[] = {{0.0, 10.0, -0.19}, {10.0, 0.0, 0.19}};
    for (const auto& w : windows) {
        Begin(0.0, w.y1, 10.0, w.y2);
        Oli_Support_Symbol(0.0, 0.0, 0.0, 34, 1, 1, 1.0);
        codes = Codes();
        const std::vector<std::string> lines = Lines_Of(codes, " 1 ");
        const std::vector<double> base = Numbers_Of(lines.at(3));
        EXPECT_NEAR(base[1], w.base_y, 1e-9);
        EXPECT_NEAR(base[3], w.base_y, 1e-9);
        // Only the length is checked, whichever end is drawn first.
        EXPECT_NEAR(std::fabs(base[0] - base[2]), 0.16, 1e-9);
        EXPECT_EQ(Lines_Of(codes, " 20  0").size(), 1u);  // hinge: blank circle
        EXPECT_EQ(Lines_Of(codes, " 18 32").size(), 1u);
    }
}

// Offsets take the sign of the window's direction, separately for x and y. When x runs from 10 to
// 0, the corner moves from 0.16 to -0.16 and the text from -0.14 to 0.14, while both y values
// stay.
TEST_F(Symbol_Test, LevelTriangleMirrorsWithTheWindow) {
    const struct {
        double x1, y1, x2, y2;
        double corner_x, corner_y, text_x, text_y;
    } cases[] = {
        {0.0, 0.0, 10.0, 10.0, 0.16, 0.22, -0.14, 0.33},
        {0.0, 10.0, 10.0, 0.0, 0.16, -0.22, -0.14, -0.33},
        {10.0, 0.0, 0.0, 10.0, -0.16, 0.22, 0.14, 0.33},
    };
    for (const auto& c : cases) {
        Begin(c.x1, c.y1, c.x2, c.y2);
        Oli_Level_Triangle(0.0, 0.0, "+0.00", 1, 1.0);
        const std::string codes = Codes();
        const std::vector<double> t = Numbers_Of(Lines_Of(codes, " 18 3").at(0));
        // The count of points comes first and the anchor point next, so places 3 and 4 hold the
        // second corner.
        EXPECT_NEAR(t[3], c.corner_x, 1e-9);
        EXPECT_NEAR(t[4], c.corner_y, 1e-9);
        const std::vector<double> text = Numbers_Of(Lines_Of(codes, " 3 ").at(0));
        EXPECT_NEAR(text[0], c.text_x, 1e-9);
        EXPECT_NEAR(text[1], c.text_y, 1e-9);
        EXPECT_NE(codes.find(" 14 0.000000 0\n"), std::string::npos);  // level text
    }
}

TEST_F(Symbol_Test, FillingOffLeavesOutEveryFilledTriangle) {
    Begin(0.0, 0.0, 10.0, 10.0);
    // One switch has to reach all four symbols drawn after it; their lines and texts remain.
    Oli_Set_Filling(0);
    Oli_Axis_Arrow(0.0, 0.0, 1.0, 0.0, "x");
    Oli_Level_Mark(0.0, 0.0, 2.0, "+3.50", "OK Decke", 64, 1.0);
    Oli_Water_Level_Mark(0.0, 0.0, "GW", 1.0);
    Oli_Support_Symbol(0.0, 0.0, 30.0, 34, 0, 1, 1.0);
    const std::string codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    // Each code 20 that is written must be the blank one: the lines with 0 are as many as all
    // lines of that code.
    EXPECT_EQ(Lines_Of(codes, " 20  0").size(), Lines_Of(codes, " 20 ").size());
    EXPECT_EQ(Texts_Of(codes), (std::vector<std::string>{"x", "+3.50", "OK Decke", "GW"}));
    // Scopes balance, the nested one of the water level included.
    EXPECT_EQ(Lines_Of(codes, " 30").size(), 5u);
    EXPECT_EQ(Lines_Of(codes, " 31").size(), 5u);
}

TEST_F(Symbol_Test, GroundHatchAndBoldText) {
    Begin(0.0, 0.0, 10.0, 10.0);
    Oli_Ground_Hatch(0.0, 0.0, 0.0, 1.0);
    const std::string codes = Codes();
    const std::vector<std::string> lines = Lines_Of(codes, " 1 ");
    // One ground line and six strokes. The test stops here on another number, as the lines are
    // then read by index.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 1  0.150000 0.000000 -0.150000 0.000000");
    EXPECT_EQ(lines[1], " 1  -0.100000 0.000000 -0.150000 0.100000");  // first stroke
    // The line width must stand directly before a line.
    EXPECT_NE(codes.find(" 6 0.015000\n 1 "), std::string::npos);
    EXPECT_NE(codes.find(" 4 1\n"), std::string::npos);

    Begin(0.0, 0.0, 10.0, 10.0);
    // Bold is made by writing the text four times, shifted by 0.01 in x, in y and in both. The
    // position given is that of the first copy.
    Oli_Text_Bold(1.0, 2.0, "A");
    EXPECT_EQ(Codes(),
              " 2 1.000000 2.000000 «A»\n 2 1.010000 2.000000 «A»\n"
              " 2 1.000000 2.010000 «A»\n 2 1.010000 2.010000 «A»\n"_cp);
}

}  // namespace
