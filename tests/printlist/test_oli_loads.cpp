// Arrow shapes, line loads and member loads: head styles, label alignment by
// direction, arrow counts and labels written as they stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/plane.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_loads.h"
#include "symbol_codes.h"

namespace {

class Load_Test : public Grafic_Test {};

TEST_F(Load_Test, FilledHeadWithoutFillingIsShaftOnly) {
    Begin(0.0, 0.0, 100.0, 100.0);
    Oli_Set_Filling(0);
    Oli_Arrow_At(0.0, 0.0, 0.0, 10.0, 2.0, 1.0, 2);
    EXPECT_EQ(Codes(), " 30\n 52\n 20  0\n 1  -2.000000 0.000000 -10.000000 0.000000\n 31\n 53\n");

    Begin(0.0, 0.0, 100.0, 100.0);
    Oli_Set_Filling(1);
    Oli_Arrow_At(0.0, 0.0, 0.0, 10.0, 2.0, 1.0, 2);
    const std::string c = Codes();
    EXPECT_EQ(Lines_Of(c, " 18 ").size(), 1u);
    EXPECT_NE(c.find(" 20  55\n"), std::string::npos);
}

TEST_F(Load_Test, LabelAlignmentFollowsTheNormalisedAngle) {
    struct Case {
        double angle;
        int code;
    };
    const Case cases[] = {
        {0.0, 212},        {0.5 * kPi, 226}, {kPi, 209},
        {-0.5 * kPi, 202}, {1.9 * kPi, 212}, {2.25 * kPi, 212},  // not reduced
        {-4.5 * kPi, 202},                                       // -4.5 pi + 6 pi
    };
    for (const Case& k : cases) {
        Begin(-100.0, -100.0, 100.0, 100.0);
        Oli_Arrow_At_Label(0.0, 0.0, k.angle, 10.0, 2.0, 1.0, 2, 0.3, "F");
        const auto text = Lines_Of(Codes(), " 10 ");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(static_cast<int>(Numbers_Of(text[0])[4]), k.code) << k.angle;
    }
    // Pointing down: the label stands length + head width above the tip.
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Arrow_At_Label(0.0, 0.0, -0.5 * kPi, 10.0, 2.0, 1.0, 2, 0.3, "F");
    const auto v = Numbers_Of(Lines_Of(Codes(), " 10 ")[0]);
    EXPECT_NEAR(v[0], 0.0, 1e-9);
    EXPECT_NEAR(v[1], 11.0, 1e-9);
}

TEST_F(Load_Test, LabelsAreTextNotFormats) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Arrow_At_Label(0.0, 0.0, 0.0, 10.0, 2.0, 1.0, 3, 0.3, "100% %s%n");
    Oli_Moment_Arrow(0.0, 0.0, 5.0, 0.0, kPi, 1.0, 1.0, 2, 0.3, "M %d");
    const auto texts = Texts_Of(Codes());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "100% %s%n");
    EXPECT_EQ(texts[1], "M %d");
}

TEST_F(Load_Test, LineLoadArrowCounts) {
    // A vertical line draws nothing, not even the scope.
    Begin(0.0, 0.0, 100.0, 100.0);
    Oli_Line_Load(5.0, 0.0, 5.0, 10.0, 2.0, 0.3, "q");
    Oli_Trapezoid_Load(5.0, 0.0, 5.0, 10.0, 2.0, 3.0, 0.3, "q");
    EXPECT_EQ(Codes(), "");

    // 5 s (x2 - x1) = 1.5 < 2: three arrows, one empty label each, the load
    // label last in its blank box.
    Begin(0.0, 0.0, 100.0, 100.0);
    Oli_Line_Load(0.0, 0.0, 0.3, 0.0, 2.0, 0.3, "q = 5%");
    const std::string c = Codes();
    EXPECT_EQ(Lines_Of(c, " 18 ").size(), 3u);
    const auto texts = Texts_Of(c);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "", "", "q = 5%"}));
    EXPECT_EQ(Lines_Of(c, " 24 ").size(), 1u);

    // Trapezoid: tips on (x, -y); a short one has three arrows as well.
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Trapezoid_Load(0.0, 1.0, 2.0, 1.0, 2.0, 2.0, 0.3, "q");
    const auto polys = Lines_Of(Codes(), " 18 ");
    ASSERT_EQ(polys.size(), 3u);
    const auto tip = Numbers_Of(polys[0]);
    EXPECT_NEAR(tip[1], 0.0, 1e-9);
    EXPECT_NEAR(tip[2], -1.0, 1e-9);
}

TEST_F(Load_Test, MemberLoadStations) {
    // Below 200 units one segment: two arrows of three lines each, after the
    // member and the load line.
    Begin(-500.0, -500.0, 500.0, 500.0);
    Oli_Member_Load_Y(0.0, 0.0, 150.0, 0.0, 10.0, 20.0);
    auto lines = Lines_Of(Codes(), " 1 ");
    ASSERT_EQ(lines.size(), 2u + 2u * 3u);
    EXPECT_EQ(Numbers_Of(lines[1]), (std::vector<double>{0.0, 10.0, 150.0, 20.0}));

    // Axial load falling to 0: the last station carries no arrow.
    Begin(-500.0, -500.0, 500.0, 500.0);
    Oli_Member_Load_Axial(0.0, 0.0, 600.0, 0.0, 10.0, 0.0);
    EXPECT_EQ(Lines_Of(Codes(), " 1 ").size(), 1u + 2u * 3u);
    // Both values 0: the member line only.
    Begin(-500.0, -500.0, 500.0, 500.0);
    Oli_Member_Load_Axial(0.0, 0.0, 600.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Lines_Of(Codes(), " 1 ").size(), 1u);
}

}  // namespace
