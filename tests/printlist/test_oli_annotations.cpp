// Leader texts, the hatched band with its plot strokes and dimension chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/ptrarr.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_annotations.h"
#include "printlist/oli_graphic.h"
#include "symbol_codes.h"

namespace {

class Annotation_Test : public Grafic_Test {};

TEST_F(Annotation_Test, LeaderTextLengthFromTheTrimmedText) {
    // Blanks only: n = 0, the reference line is one text height long.
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Leader_Text(0.0, 0.0, 10.0, 10.0, 0.5, "%s", "    ");
    std::string c = Codes();
    auto lines = Lines_Of(c, " 1 ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Numbers_Of(lines[1]), (std::vector<double>{10.0, 10.0, 10.5, 10.0}));
    EXPECT_EQ(Texts_Of(c), (std::vector<std::string>{""}));
    EXPECT_EQ(Lines_Of(c, " 10 ")[0].substr(Lines_Of(c, " 10 ")[0].find("225")), "225 \xAE\xAF");

    // 300 characters are cut to 255: xe = x2 + h (255 + 1).
    Begin(-1000.0, -1000.0, 1000.0, 1000.0);
    const std::string longer(300, 'x');
    Oli_Leader_Text_Mark(0.0, 0.0, 10.0, 10.0, 1, 1.0, "%s", longer.c_str());
    lines = Lines_Of(Codes(), " 1 ");
    ASSERT_EQ(lines.size(), 2u);  // kind 1: no triangle
    EXPECT_NEAR(Numbers_Of(lines[1])[2], 10.0 + 0.82 * 257.0, 1e-6);

    // The formatted text is not read as a format a second time.
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Leader_Text(0.0, 0.0, 10.0, 10.0, 0.5, "%s", "50%s");
    EXPECT_EQ(Texts_Of(Codes()), (std::vector<std::string>{"50%s"}));
}

TEST_F(Annotation_Test, LeaderToTheFarEndRightAligns) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Leader_Text(20.0, 0.0, 10.0, 10.0, 1.0, "ab");  // xe = 13
    const auto c = Codes();
    EXPECT_EQ(Numbers_Of(Lines_Of(c, " 1 ")[0]), (std::vector<double>{20.0, 0.0, 13.0, 10.0}));
    EXPECT_EQ(static_cast<int>(Numbers_Of(Lines_Of(c, " 10 ")[0])[4]), 228);
}

TEST_F(Annotation_Test, HatchedBandStrokesAreNumberedByThePlotWriter) {
    // Without a plot file: only the print-list lines.
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Hatched_Band(0.0, 0.0, 4.0, 0.0, 1.0, 1);
    EXPECT_EQ(Codes(),
              " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
              " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 1.000000 0.000000 1.000000 \n"
              " 31\n 53\n");

    // With a plot file: strokes from u = 0, 1, ..., 4 on the line, no area;
    // each takes the writer's next numbers.
    Open_Plot();
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Hatched_Band(0.0, 0.0, 4.0, 0.0, 1.0, 1);
    std::string p = Plot_Text();
    EXPECT_EQ(Count_Of(p, "-line"), 5);
    EXPECT_EQ(Count_Of(p, "-area"), 0);
    EXPECT_NE(
        p.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 -0.997021 0.997021"),
        std::string::npos);
    EXPECT_NE(p.find("-line @4 ( @7 3.000000 0.000000 )"), std::string::npos);
    EXPECT_EQ(Plot_Current_State().next_entity, 6);
    EXPECT_EQ(Lines_Of(Codes(), " 18 ").size(), 1u);
}

TEST_F(Annotation_Test, HatchedBandOddCasesEndWithoutStrokes) {
    Open_Plot();
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Hatched_Band(0.0, 0.0, 4.0, 0.0, 1.0, 4);
    Oli_Hatched_Band(0.0, 0.0, 4.0, 0.0, 0.0, 1);
    EXPECT_EQ(Count_Of(Plot_Text(), "-line"), 0);

    // Side 0 (band on -y): the strokes run from the far edge into the band.
    Oli_Hatched_Band(0.0, 0.0, 4.0, 0.0, 1.0, 0);
    const std::string p = Plot_Text();
    EXPECT_EQ(Count_Of(p, "-line"), 5);
    EXPECT_NE(p.find("( @1 0.000000 -1.000000 ) #2 0 0 1 0.0\n-point @2 -0.997021 -0.002979"),
              std::string::npos);
}

TEST_F(Annotation_Test, ChainsConsumeTheirPoints) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    Ptr_Array list;
    ASSERT_EQ(Oli_Chain_Add_Point(&list, 1.0, 2.0), 1);
    EXPECT_EQ(Oli_Chain_Draw(&list, "mm", 0, 0.0, 0.2, 1.0, 0), 0.0);
    EXPECT_EQ(PtrArr_Count(&list), 1);  // one point stays
    EXPECT_EQ(Oli_Chain_Draw(&list, "mm", 7, 0.0, 0.2, 1.0, 0), 0.0);

    // cm with divisor 0: nothing drawn, every point freed.
    Oli_Chain_Add_Point(&list, 30.0, 5.0);
    Oli_Chain_Add_Point(&list, 20.0, 7.0);
    const std::string before = Codes();
    EXPECT_EQ(Oli_Chain_Draw(&list, "cm", 2, 0.0, 0.2, 0.0, 0), 0.0);
    EXPECT_EQ(PtrArr_Count(&list), 0);
    EXPECT_EQ(Codes(), before);

    // Kind 0: sorted by x descending, projected to y = c; equal x skipped.
    for (double x : {10.0, 30.0, 10.0, 20.0}) Oli_Chain_Add_Point(&list, x, x);
    Oli_Chain_Draw(&list, "mm", 0, -5.0, 0.2, 1.0, 0);
    EXPECT_EQ(PtrArr_Count(&list), 0);
    const auto texts = Texts_Of(Codes());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("10")), 2);
}

}  // namespace
