// Force arrows, section lines, arrow dimensions and reinforcement lines:
// their code sequences, labels written as they stand, and the edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_graphic.h"
#include "symbol_codes.h"

namespace {

using Texts = std::vector<std::string>;

// Adds nothing to Grafic_Test; it just gives these tests a group name of their own.
class Arrow_Test : public Grafic_Test {};

TEST_F(Arrow_Test, ForceArrowsWriteTheirCodesInOrder) {
    Begin(0.0, 0.0, 100.0, 100.0);
    // The arrow points at the given point. Its head has the tip at 0 and its base at 1.5, 0.75 to
    // each side; the shaft begins at that base and runs to 10, and the label stands 2.25 further
    // out at 12.25. Along x the same numbers apply with the coordinates exchanged.
    Oli_Arrow_Label_Y(0.0, 0.0, 10.0, "Fc");
    EXPECT_EQ(Codes(),
              " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
              " 1  0.000000 1.500000 0.000000 10.000000\n"
              " 18 3 0.000000 0.000000 0.750000 1.500000 -0.750000 1.500000 \n"
              " 13 0.220000\n 8 6\n"
              " 14 0.000000 0\n 10 0.000000 12.250000 0.000000 12.250000 210 «Fc»\n"
              " 31\n 53\n"_cp);

    // Codes() gives what was written since the latest Begin, so the second arrow is compared on
    // its own.
    Begin(0.0, 0.0, 100.0, 100.0);
    Oli_Arrow_Label_X(0.0, 0.0, 10.0, "Ft");
    EXPECT_EQ(Codes(),
              " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
              " 1  1.500000 0.000000 10.000000 0.000000\n"
              " 18 3 0.000000 0.000000 1.500000 0.750000 1.500000 -0.750000 \n"
              " 13 0.220000\n 8 6\n"
              " 14 0.000000 0\n 10 12.250000 0.000000 12.250000 0.000000 226 «Ft»\n"
              " 31\n 53\n"_cp);
}

TEST_F(Arrow_Test, ForceArrowCases) {
    struct Case {
        const char* name;
        bool along_y;
        double y1, y2;  // window; y1 >= y2 turns the arrow over
        int filling, extended;
        double length;
        const char* label;
        std::string shaft;  // the code-1 line
        std::string text;   // the code-10 line
        size_t polygons;
    };
    // A downward window turns the arrow over along x as well as along y, although only the y
    // limits are exchanged. A negative length in an upward window gives the same lines as a
    // positive one in a downward window. At length 0 shaft and label fall on the point, but the
    // head polygon is still written. A null label is written like an empty one.
    const Case cases[] = {
        {"label with percent signs as it stands", true, 0, 100, 1, 1, 10.0, "100% %d %s",
         " 1  0.000000 1.500000 0.000000 10.000000",
         " 10 0.000000 12.250000 0.000000 12.250000 210 «100% %d %s»"_cp, 1},
        {"downward window", true, 100, 0, 1, 1, 10.0, "V",
         " 1  0.000000 -1.500000 0.000000 -10.000000",
         " 10 0.000000 -12.250000 0.000000 -12.250000 210 «V»"_cp, 1},
        {"downward window, along x", false, 100, 0, 1, 1, 10.0, "N",
         " 1  -1.500000 0.000000 -10.000000 0.000000",
         " 10 -12.250000 0.000000 -12.250000 0.000000 226 «N»"_cp, 1},
        {"negative length", false, 0, 100, 1, 1, -10.0, "N",
         " 1  -1.500000 0.000000 -10.000000 0.000000",
         " 10 -12.250000 0.000000 -12.250000 0.000000 226 «N»"_cp, 1},
        {"length 0: the name alone at the point", false, 0, 100, 1, 1, 0.0, "Fc",
         " 1  0.000000 0.000000 0.000000 0.000000",
         " 10 0.000000 0.000000 0.000000 0.000000 226 «Fc»"_cp, 1},
        {"no filling: no head", true, 0, 100, 0, 1, 10.0, "",
         " 1  0.000000 1.500000 0.000000 10.000000",
         " 10 0.000000 12.250000 0.000000 12.250000 210 «»"_cp, 0},
        {"no extended codes", true, 0, 100, 1, 0, 10.0, nullptr,
         " 1  0.000000 1.500000 0.000000 10.000000",
         " 10 0.000000 12.250000 0.000000 12.250000 210 «»"_cp, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(0.0, c.y1, 100.0, c.y2);
        // Both switches are set in every round, so no case takes over the settings of the one
        // before.
        Oli_Set_Filling(c.filling);
        Oli_Set_Extended_Codes(c.extended);
        c.along_y ? Oli_Arrow_Label_Y(0.0, 0.0, c.length, c.label)
                  : Oli_Arrow_Label_X(0.0, 0.0, c.length, c.label);
        const std::string codes = Codes();
        // The blanks in the search text keep code 1 apart from 10, 13, 14 and 18. Comparing with a
        // one-element list also proves that there is exactly one shaft.
        EXPECT_EQ(Lines_Of(codes, " 1 "), Texts{c.shaft});
        EXPECT_EQ(Lines_Of(codes, " 10 "), Texts{c.text});
        EXPECT_EQ(Lines_Of(codes, " 18 ").size(), c.polygons);
        EXPECT_EQ(Lines_Of(codes, " 20  ").at(0), c.filling ? " 20  55" : " 20  0");
        // Code 52 appears only with extended codes on, while the closing 31 below is written in
        // either case.
        EXPECT_EQ(Lines_Of(codes, " 52").size(), size_t(c.extended));
        EXPECT_EQ(Lines_Of(codes, " 31").size(), 1u);
    }
}

TEST_F(Arrow_Test, SectionLineWritesStrokesHeadsAndLetters) {
    Begin(0.0, 0.0, 20.0, 20.0);
    // Each end gets a stroke 2 units long, drawn with the line in the dash-dot pattern. The
    // pattern is then set back to type 0 before the heads and letters. A head is an equilateral
    // triangle with its tip at y = 2: half its side is 0.13, its height 0.13 x 1.732 = 0.225167,
    // so the base lies at 1.774833. The letter stands 0.138889 beyond the tip.
    Oli_Dash_Dot_Marker(0.0, 0.0, 10.0, 0.0, 1.0, "A", "A");
    EXPECT_EQ(Codes(),
              " 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
              " 1  0.000000 2.000000 0.000000 0.000000\n"
              " 1  0.000000 0.000000 10.000000 0.000000\n"
              " 1  10.000000 0.000000 10.000000 2.000000\n"
              " 20  64\n 38 0   0\n"
              " 18 3 0.000000 2.000000 0.130000 1.774833 -0.130000 1.774833 \n"
              " 18 3 10.000000 2.000000 10.130000 1.774833 9.870000 1.774833 \n"
              " 13 0.250000\n 8 6\n"
              " 14 0.000000 0\n 10 0.000000 2.138889 0.000000 2.138889 210 «A»\n"
              " 14 0.000000 0\n 10 10.000000 2.138889 10.000000 2.138889 210 «A»\n"
              " 31\n 53\n"_cp);
}

TEST_F(Arrow_Test, SectionLineCases) {
    // No labels: the dash-dot line alone; no filling: no heads.
    Begin(0.0, 0.0, 20.0, 20.0);
    Oli_Set_Filling(0);
    // Null labels leave out the end strokes, unlike the empty label further down.
    Oli_Dash_Dot_Marker(0.0, 0.0, 10.0, 0.0, 1.0, nullptr, nullptr);
    std::string codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 1 "), Texts{" 1  0.000000 0.000000 10.000000 0.000000"});
    EXPECT_EQ(Lines_Of(codes, " 20 "), Texts{" 20  0"});
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    EXPECT_TRUE(Texts_Of(codes).empty());

    // A negative size puts strokes, heads and letters on the right; an empty
    // label keeps its stroke and head but writes no letter.
    Begin(0.0, 0.0, 20.0, 20.0);
    Oli_Set_Filling(1);
    Oli_Dash_Dot_Marker(0.0, 0.0, 10.0, 0.0, -1.0, "B", "");
    codes = Codes();
    // Against size 1 the whole end is turned by 180 degrees, so both signs change: the base corner
    // (0.13, 1.774833) becomes (-0.13, -1.774833).
    EXPECT_EQ(Lines_Of(codes, " 1 ").at(0), " 1  0.000000 -2.000000 0.000000 0.000000");
    EXPECT_EQ(Lines_Of(codes, " 18 3").at(0),
              " 18 3 0.000000 -2.000000 -0.130000 -1.774833 0.130000 -1.774833 ");
    EXPECT_EQ(Lines_Of(codes, " 18 3").size(), 2u);
    EXPECT_EQ(Lines_Of(codes, " 10 "),
              Texts{" 10 0.000000 -2.138889 0.000000 -2.138889 210 «B»"_cp});
}

TEST_F(Arrow_Test, ArrowDimensionGapsForASingleText) {
    Begin(0.0, 0.0, 20.0, 20.0);
    // With one text the line is broken around its middle, from 4.75 to 5.25, and the text sits on
    // the line at y = 0. With two texts the halves meet at 5, and the texts move 0.2 above and
    // below.
    Oli_Arrow_Dimension(0.0, 0.0, 10.0, 0.0, "", "ABCD");
    std::string codes = Codes();
    std::vector<std::string> lines = Lines_Of(codes, " 1 ");
    ASSERT_EQ(lines.size(), 6u);  // two halves and four head legs
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 4.750000 0.000000");
    EXPECT_EQ(lines[1], " 1  5.250000 0.000000 10.000000 0.000000");
    // The empty first text still writes its code-10 line, so "ABCD" is the second one.
    EXPECT_EQ(Lines_Of(codes, " 10 ").at(1),
              " 10 5.000000 0.000000 5.000000 0.000000 210 «ABCD»"_cp);

    Begin(0.0, 0.0, 20.0, 20.0);
    Oli_Arrow_Dimension(0.0, 0.0, 10.0, 0.0, "l = 10", "M20");
    codes = Codes();
    lines = Lines_Of(codes, " 1 ");
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 5.000000 0.000000");
    EXPECT_EQ(lines[1], " 1  5.000000 0.000000 10.000000 0.000000");
    EXPECT_EQ(Lines_Of(codes, " 10 "),
              (Texts{" 10 5.000000 0.200000 5.000000 0.200000 210 «l = 10»"_cp,
                     " 10 5.000000 -0.200000 5.000000 -0.200000 210 «M20»"_cp}));
}

TEST_F(Arrow_Test, ReinforcementLineLabelsAndLimits) {
    struct Case {
        double length;
        int grade, bar, number;
        Texts texts;
    };
    // Grade and bar are table indices: bar 0, 2 and 9 give diameters 6, 12 and 28, while 3 as
    // grade, 10 as bar and -1 as grade lie outside. The cover 0.03 is printed as 3 cm, and number
    // 0 leaves out the "Nr." part.
    const Case cases[] = {
        {5.0, 2, 2, 3, {" 5.65 cm²"_cp, "   12/15.0", "C=3cm V=2", "BSt 500S Nr. 3"}},
        {5.0, 2, 9, 0, {" 5.65 cm²"_cp, "   28/15.0", "C=3cm V=2", "BSt 500S"}},
        {5.0, 0, 0, 1, {" 5.65 cm²"_cp, "   6/15.0", "C=3cm V=2", "BSt 220/340 Nr. 1"}},
        {4.99, 2, 2, 3, {}},  // shorter than 5 units: nothing at all
        {5.0, 3, 2, 3, {}},   // outside the tables: nothing
        {5.0, 2, 10, 3, {}},
        {5.0, -1, 2, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " grade " << c.grade << " bar " << c.bar);
        Begin(0.0, 0.0, 20.0, 20.0);
        Oli_Reinforcement_Line(0.0, 0.0, c.length, 0.0, 0.1, c.grade, c.bar, 15.0, 5.65, 0.03, 2.0,
                               c.number);
        const std::string codes = Codes();
        EXPECT_EQ(Texts_Of(codes), c.texts);
        // A refused line must leave no code at all, not even the opening ones, so there is nothing
        // more to check.
        if (c.texts.empty()) {
            EXPECT_EQ(codes, "");
            continue;
        }
        EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 5u);  // line, two extension lines, two ticks
        // The position is written with one decimal: 1.652 becomes 1.7 and 0.61 becomes 0.6.
        EXPECT_EQ(Lines_Of(codes, " 27 "),
                  Texts{" 27 1.7 0.6 %FONT%\\DURCHM.OCM"});  // (2.5 - 0.848, 0.48 + 0.13)
    }
    // Unlike a dimension line, the ticks keep their slant in a downward window.
    Begin(0.0, 20.0, 20.0, 0.0);
    Oli_Reinforcement_Line(0.0, 0.0, 5.0, 0.0, 0.1, 2, 2, 15.0, 5.65, 0.03, 2.0, 0);
    // Index 3 is the first tick, after the line itself and its two extension lines.
    EXPECT_EQ(Lines_Of(Codes(), " 1 ").at(3), " 1  -0.060000 -0.060000 0.060000 0.060000");
}

}  // namespace
