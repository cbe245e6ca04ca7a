// Dimension lines: length texts by the three unit rules, the code sequence of
// one dimension, text placement and lifting, styles and the chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/plane.h"
#include "platform/cp850.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "symbol_codes.h"

namespace {

using Texts = std::vector<std::string>;

class Dimension_Test : public Grafic_Test {};

enum class Rule { Mm, Div, Div_Checked, M };

struct Text_Case {
    Rule rule;
    double length;
    double divisor;
    int style;
    Texts texts;  // main text and, where written, the raised text
};

TEST_F(Dimension_Test, LengthTextsFollowTheUnitRules) {
    const Text_Case cases[] = {
        // millimetres: whole part and the tenth raised, a blank when it rounds away
        {Rule::Mm, 124.96, 0, 0, {"125", " "}},
        {Rule::Mm, 124.34, 0, 0, {"124", "3"}},
        // divided into centimetres: a raised "5" for the half, hundreds from 100 on
        {Rule::Div, 245.0, 10.0, 0, {"24", "5"}},
        {Rule::Div, 248.0, 10.0, 0, {"25"}},
        {Rule::Div, 242.0, 10.0, 0, {"24"}},
        {Rule::Div, 1235.0, 10.0, 0, {"1.23", "5"}},
        {Rule::Div, 1235.0, 10.0, 16, {"123", "5"}},
        // a negative divisor: the raised tenth, no minus signs
        {Rule::Div, 1234.0, -10.0, 0, {"1.23", "4"}},
        {Rule::Div, 564.0, -10.0, 0, {"56", "4"}},
        {Rule::Div_Checked, 245.0, 10.0, 0, {"24", "5"}},
        {Rule::Div_Checked, 245.0, 0.000001, 0, {}},
        // metres: centimetres below 1 m, metres with two decimals from 1 m on
        {Rule::M, 0.245, 0, 0, {"24", "5"}},
        {Rule::M, 0.249, 0, 0, {"25"}},
        {Rule::M, 1.249, 0, 0, {"1.25"}},
        {Rule::M, 1.245, 0, 0, {"1.24", "5"}},
        {Rule::M, 0.24, 0, 16, {"0.24"}},
        // metres kept below 1 m: a half centimetre still as the centimetre integer
        {Rule::M, 0.245, 0, 16, {"24", "5"}},
        {Rule::M, 0.004, 0, 0, {}},
    };
    for (const Text_Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.rule) << " " << c.length << " " << c.divisor << " style " << c.style);
        Begin(0.0, 0.0, 2000.0, 100.0);
        Oli_Set_Dimension_Style(c.style);
        switch (c.rule) {
            case Rule::Mm:
                Oli_Dimension_Line_Mm(0.0, 0.0, c.length, 0.0, 0.1, 0);
                break;
            case Rule::Div:
                Oli_Dimension_Line_Div(0, 0.0, 0.0, c.length, 0.0, 0.1, c.divisor);
                break;
            case Rule::Div_Checked:
                Oli_Dimension_Line_Div_Checked(0.0, 0.0, c.length, 0.0, 0.1, c.divisor, 0);
                break;
            case Rule::M:
                Oli_Dimension_Line_M(0.0, 0.0, c.length, 0.0, 0.1);
                break;
        }
        EXPECT_EQ(Texts_Of(Codes()), c.texts);
        if (c.texts.empty()) {
            EXPECT_EQ(Codes(), "");
        }
    }
}

TEST_F(Dimension_Test, OneDimensionWritesItsCodesInOrder) {
    Begin(0.0, 0.0, 200.0, 50.0);
    EXPECT_EQ(Oli_Dimension_Line_Mm(0.0, 0.0, 100.0, 0.0, 0.1, 0), 0.0);
    const std::string expected =
        " 30\n 52\n 4 1\n 38 0   0\n"
        " 1  -0.100000 0.000000 100.100000 0.000000\n"  // one size beyond both points
        " 1  0.000000 0.400000 0.000000 -0.200000\n"    // extension lines
        " 1  100.000000 0.400000 100.000000 -0.200000\n"
        " 1  -0.060000 -0.060000 0.060000 0.060000\n"  // ticks
        " 1  99.940000 -0.060000 100.060000 0.060000\n"
        " 13 0.210000\n 8 6\n"
        " 14 0.000000 0\n 10 50.000000 0.160000 50.000000 0.160000 210 «100»\n"
        " 13 0.157500\n 14 0.000000 0\n 3 50.252000 0.212500 « »\n"
        " 31\n 53\n"_cp;
    EXPECT_EQ(Codes(), expected);
}

TEST_F(Dimension_Test, TurnedDrawingDimensionsInTheFinalOrientationAndKeepsItsState) {
    Oli_Grafic_Begin(print.f, 0.0, 0.0, 50.0, 200.0, 1.0, 1.0, kPi / 2, nullptr);
    Oli_Set_Text_Angle(0.3);
    Oli_Dimension_Line_Mm(0.0, 0.0, 0.0, 100.0, 0.1, 0);
    // (0, 100) turned by a quarter lies on the x axis: the text is level.
    EXPECT_NE(print.Text().find(" 14 0.000000 0\n 10 50.000000 0.160000"), std::string::npos);
    EXPECT_DOUBLE_EQ(Oli_Grafic.rotation, kPi / 2);
    EXPECT_DOUBLE_EQ(Oli_Grafic.text_angle, 0.3);
}

// Position of the main text (the first code 10).
std::vector<double> Main_Text_Point(const std::string& codes) {
    const std::vector<double> v = Numbers_Of(Lines_Of(codes, " 10 ").at(0));
    return {v[0], v[1]};
}

TEST_F(Dimension_Test, PlacementPutsWideTextsOutsideAndLiftsThemAlternately) {
    struct Placement_Case {
        double length;
        int placement;
        std::vector<double> point;
    };
    const Placement_Case cases[] = {
        {100.0, -2, {50.0, 1.6}},  // fits: centred
        {1.0, -2, {-1.0, 1.6}},    // too wide: before the first point
        {1.0, 2, {2.0, 1.6}},      // beyond the second point
        {100.0, 1, {103.0, 1.6}},  // always beyond
    };
    for (const Placement_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " placement " << c.placement);
        Begin(0.0, 0.0, 200.0, 50.0);
        EXPECT_EQ(Oli_Dimension_Line_Mm(0.0, 0.0, c.length, 0.0, 1.0, c.placement), 0.0);
        EXPECT_EQ(Main_Text_Point(Codes()), c.point);
    }

    struct Lift_Case {
        int mode;
        std::vector<double> lengths;
        std::vector<double> lifts;
    };
    const Lift_Case lifts[] = {
        {1, {1.0, 1.0, 1.0}, {2.0, 3.2, 2.0}},
        {0, {1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}},
        {1, {1.0, 100.0, 1.0}, {2.0, 0.0, 2.0}},  // a fitting text restarts the sequence
    };
    for (const Lift_Case& c : lifts) {
        Begin(0.0, 0.0, 200.0, 50.0);
        c.mode ? Oli_Dimension_Mode_On() : Oli_Dimension_Mode_Off();
        std::vector<double> got;
        for (double l : c.lengths) got.push_back(Oli_Dimension_Line_Mm(0.0, 0.0, l, 0.0, 1.0, 0));
        EXPECT_EQ(got, c.lifts) << "mode " << c.mode;
    }
    // The lift of 2.8 and 4.0 times 2 size above the line.
    Begin(0.0, 0.0, 200.0, 50.0);
    Oli_Dimension_Mode_On();
    Oli_Dimension_Line_Mm(0.0, 0.0, 1.0, 0.0, 1.0, 0);
    Oli_Dimension_Line_Mm(0.0, 0.0, 1.0, 0.0, 1.0, 0);
    const std::vector<std::string> texts = Lines_Of(Codes(), " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(Numbers_Of(texts[0])[1], 5.6);
    EXPECT_DOUBLE_EQ(Numbers_Of(texts[1])[1], 8.0);
}

TEST_F(Dimension_Test, StylesLeaveOutEndMarksOrDrawDots) {
    Begin(0.0, 0.0, 200.0, 50.0);
    Oli_Set_Dimension_Style(3);
    Oli_Dimension_Line_Mm(0.0, 0.0, 100.0, 0.0, 0.1, 0);
    std::string codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 1u);  // the dimension line alone
    EXPECT_EQ(Texts_Of(codes), (Texts{"100", " "}));

    Begin(0.0, 0.0, 200.0, 50.0);
    Oli_Set_Dimension_Style(8);
    Oli_Dimension_Line_Mm(0.0, 0.0, 100.0, 0.0, 0.1, 0);
    codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 20  0").size(), 1u);
    EXPECT_EQ(Lines_Of(codes, " 18 32").size(), 2u);  // a dot at each end
}

TEST_F(Dimension_Test, DownwardWindowTurnsTheTextAndMirrorsTheTicks) {
    Begin(0.0, 50.0, 200.0, 0.0);
    Oli_Dimension_Line_Mm(0.0, 0.0, 100.0, 0.0, 0.1, 0);
    const std::string codes = Codes();
    EXPECT_NE(codes.find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
    EXPECT_NE(codes.find(" 14 -180.000000 0\n"), std::string::npos);
}

TEST_F(Dimension_Test, ChainDimensionsTheProjectedPointsInOrder) {
    Begin(0.0, 0.0, 10.0, 10.0);
    const double xs[] = {0.5, 0.0, 1.245};
    const double ys[] = {0.3, 0.1, -0.2};
    Oli_Dimension_Chain_M(3, xs, ys, 0.0, 0.0, 2.0, 0.0, 0.1);
    EXPECT_EQ(Texts_Of(Codes()), (Texts{"50", "74", "5"}));

    Begin(0.0, 0.0, 10.0, 10.0);  // along y, downwards
    const double vx[] = {0.0, 0.0, 0.0};
    const double vy[] = {0.0, 1.5, 0.5};
    Oli_Dimension_Chain_M(3, vx, vy, 0.0, 2.0, 0.0, 0.0, 0.1);
    EXPECT_EQ(Texts_Of(Codes()), (Texts{"1.00", "50"}));

    Begin(0.0, 0.0, 10.0, 10.0);
    Oli_Dimension_Chain_M(1, xs, ys, 0.0, 0.0, 2.0, 0.0, 0.1);
    EXPECT_EQ(Codes(), "");
}

}  // namespace
