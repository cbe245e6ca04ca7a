// Shapes in plot-style colours: rings, circles, arc bands, wide lines and the
// label of a reinforcement layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_styled.h"
#include "symbol_codes.h"

namespace {

// Starts each test with the plot styles initialised and a drawing open from -10 to 10 both ways.
// Tests call Begin again between cases, so that Codes holds only the output of the latest shape.
class Styled_Test : public Grafic_Test {
  protected:
    void SetUp() override {
        Grafic_Test::SetUp();
        Init_Plot_Styles();
        Begin(-10.0, -10.0, 10.0, 10.0);
    }
};

// With an inner radius the ring is a single polygon: for 8 corners, 9 outer and 9 inner points, as
// each circle returns to its start, hence 18. The outline has 8 + 8 = 16 edges. Without an inner
// radius the polygon needs just its 8 corners. Negative radii draw like positive ones.
TEST_F(Styled_Test, RingPolygonAndOutline) {
    const struct {
        double r1, r2;
        int n, pen, outline_row;
        const char* polygon;  // head of the code-18 line, or "" for nothing drawn
        size_t lines;
    } cases[] = {
        {2.0, 1.0, 8, 1, 0, " 18 18 ", 16},  // outer and inner edges
        {2.0, 0.0, 8, 1, 0, " 18 8 ", 8},    // a filled octagon
        {-2.0, -1.0, 8, 1, 0, " 18 18 ", 16},
        {2.0, 1.0, 8, -1, 0, " 18 18 ", 0},  // not outlined without a pen
        {2.0, 1.0, 65, 1, 0, "", 0},         // more than 64 corners: nothing
        {2.0, 1.0, 0, 1, 0, "", 0},
        {2.0, 1.0, 8, -1, -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2 << " n " << c.n);
        Begin(-10.0, -10.0, 10.0, 10.0);
        Plot_Ring_Styled(0.0, 0.0, c.r1, c.r2, c.n, Style_Red, 34, c.pen, c.outline_row);
        const std::string codes = Codes();
        if (!c.polygon[0]) {
            EXPECT_EQ(codes, "");
            continue;
        }
        // A rfind that may only match at position 0 tests for a prefix, here the code and the
        // number of points.
        EXPECT_EQ(Lines_Of(codes, " 18 ").at(0).rfind(c.polygon, 0), 0u);
        EXPECT_EQ(Lines_Of(codes, " 1 ").size(), c.lines);
        // The pen is set once and only when an outline follows.
        EXPECT_EQ(Lines_Of(codes, " 4 2").size(), c.lines ? 1u : 0u);
    }
    // The last inner edge runs from the point at 90 degrees back to the start (1, 0).
    Begin(-10.0, -10.0, 10.0, 10.0);
    // The inner circle is run backwards: from (1, 0) over 270, 180 and 90 degrees to the start
    // again, so its last edge leaves (0, 1).
    Plot_Ring_Styled(0.0, 0.0, 2.0, 1.0, 4, Style_Red, 34, 1, Style_Black);
    const std::vector<std::string> lines = Lines_Of(Codes(), " 1 ");
    EXPECT_EQ(lines.back(), " 1  0.000000 1.000000 1.000000 0.000000");
}

TEST_F(Styled_Test, CircleOutlineWithoutPen) {
    // Style -1 leaves out the filling and pen -1 the pen code; the outline is still drawn because
    // its own style is valid.
    Plot_Circle_Styled(0.0, 0.0, 1.0, -1, 34, -1, Style_Black);
    const std::string codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 4 ").empty());
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    EXPECT_GE(Lines_Of(codes, " 1 ").size(), 32u);  // the outline circle

    Begin(-10.0, -10.0, 10.0, 10.0);
    Plot_Circle_Styled(0.0, 0.0, 1.0, Style_Red, 34, 3, Style_Black);
    const std::string filled = Codes();
    EXPECT_EQ(Lines_Of(filled, " 18 32").size(), 1u);
    EXPECT_EQ(Lines_Of(filled, " 4 3").size(), 1u);
    EXPECT_EQ(Lines_Of(filled, " 20  34").size(), 1u);
}

TEST_F(Styled_Test, ArcBandPoints) {
    // The angle counts from the negative x axis, so 0 degrees lies at (5 - 2, 1) = (3, 1). Of the
    // numbers read back, the first is the count of points: 90 / 11.25 = 8 steps, 9 points.
    Plot_Arc_Styled(5.0, 1.0, 2.0, 0.0, 90.0, Style_Red, 34, -1, 0.1, 0);
    std::vector<double> v = Numbers_Of(Lines_Of(Codes(), " 18 ").at(0));
    EXPECT_EQ(v[0], 9);           // 0 to 90 degrees in steps of 11.25
    EXPECT_DOUBLE_EQ(v[1], 3.0);  // from the negative x axis
    EXPECT_DOUBLE_EQ(v[2], 1.0);

    Begin(-10.0, -10.0, 10.0, 10.0);
    // 720 degrees are cut to 360, which gives 32 steps. The polygon has 33 points, the last on the
    // first, and the outline 32 lines.
    Plot_Arc_Styled(0.0, 0.0, 2.0, 0.0, 720.0, Style_Red, 34, Style_Black, 0.0, 0);
    const std::string codes = Codes();
    EXPECT_EQ(Numbers_Of(Lines_Of(codes, " 18 ").at(0))[0], 33);  // one turn at most
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 32u);

    Begin(-10.0, -10.0, 10.0, 10.0);
    // An arc this short is left out altogether, filling and outline.
    Plot_Arc_Styled(0.0, 0.0, 2.0, 0.0, 0.0005, Style_Red, 34, Style_Black, 0.0, 0);
    EXPECT_EQ(Codes(), "");
}

TEST_F(Styled_Test, WideLineIsABandOrALine) {
    // The band is a rectangle half the width, 0.25, to either side of the line.
    Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 0.5, 0);
    EXPECT_EQ(Codes(),
              " 18 4 0.000000 0.250000 4.000000 0.250000 4.000000 -0.250000 0.000000 -0.250000 \n");
    Begin(-10.0, -10.0, 10.0, 10.0);
    // Two ways to a plain line: a width too small for a band, and a last argument of 1 despite the
    // width 0.5.
    Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 0.005, 0);
    Plot_Wide_Line(0.0, 0.0, 4.0, 0.0, 0.5, 1);
    EXPECT_EQ(Lines_Of(Codes(), " 1 ").size(), 2u);

    Begin(-10.0, -10.0, 10.0, 10.0);
    // Either a style or a pen of -1 suppresses the line.
    Plot_Line_Styled(0.0, 0.0, 1.0, 1.0, -1, 1);
    Plot_Line_Styled(0.0, 0.0, 1.0, 1.0, Style_Red, -1);
    EXPECT_EQ(Codes(), "");
}

// The diameter is printed times ten, 1.2 as 12. If it then needs a decimal, the spacing gets one
// too: 1.25 and 15 give "12.5/15.0". A count of 0 drops the number in front and a spacing of 0 the
// part after the slash; with both 0, or a diameter near 0, nothing is drawn.
TEST_F(Styled_Test, BarLabels) {
    const struct {
        int n;
        double d, s;
        const char* label;
        const char* box;
    } cases[] = {
        {5, 1.2, 15.0, "5î12/15"_cp, "    "}, {5, 1.25, 15.0, "5î12.5/15.0"_cp, "     "},
        {5, 1.2, 0.0, "5î12"_cp, "   "},      {5, 1.25, 0.0, "5î12.5"_cp, "    "},
        {0, 1.2, 15.0, "î12/15"_cp, "   "},   {0, 1.25, 15.0, "î12.5/15.0"_cp, "    "},
        {0, 1.2, 0.0, nullptr, nullptr},      {5, 0.0005, 15.0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.d << " " << c.s);
        Begin(-10.0, -10.0, 10.0, 10.0);
        Plot_Bar_Label(0.0, 0.0, c.n, c.d, c.s);
        if (!c.label) {
            EXPECT_EQ(Codes(), "");
            continue;
        }
        // The blanks come first and the label after them, so the label lies on top. The number of
        // blanks is less than the length of the label: 4 for the 7 characters of the first case.
        EXPECT_EQ(Texts_Of(Codes()), (std::vector<std::string>{c.box, c.label}));
    }
}

}  // namespace
