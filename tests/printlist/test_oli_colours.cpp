/*
 * Checks the colour and pattern codes of the drawings, from the lightening arithmetic through the
 * written code lines to the sheet of fill patterns. Drawing tests call Begin, change the state
 * kept in Oli_Grafic, and compare the codes written since then. That state outlives a single call:
 * the percentage, for example, stays when a new colour is set, so the order of calls decides which
 * lines appear.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/wrxbase.h"
#include "grafic_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_colours.h"

namespace {

TEST(Oli_Colours, LighteningInHslSpace) {
    struct Case {
        int r, g, b;
        double p;
        int R, G, B;
    };
    // Lightness is multiplied by 1 + p/100, while hue and saturation stay. For 200, 100, 50 the
    // middle between largest and smallest value is 125; 50 percent makes it 187.5 and narrows the
    // spread from 150 to 81, which gives 228 and 147 with 174 between them. Grey 128 x 1.2 = 153.6
    // is rounded to 154, and black stays black because its lightness is 0.
    const Case cases[] = {
        {200, 100, 50, 0, 200, 100, 50},
        {200, 100, 50, 50, 228, 174, 147},
        {200, 100, 50, -50, 100, 50, 25},
        {128, 128, 128, 20, 154, 154, 154},
        {255, 0, 0, 100, 255, 255, 255},
        {255, 0, 0, 0, 255, 0, 0},
        {0, 0, 0, 50, 0, 0, 0},
        // Lightened beyond white (383 before limiting): kept at 255.
        {255, 255, 255, 50, 255, 255, 255},
        {250, 240, 240, 80, 255, 255, 255},
    };
    for (const Case& c : cases) {
        int r, g, b;
        Oli_Lighten_Rgb(c.r, c.g, c.b, c.p, &r, &g, &b);
        EXPECT_EQ(r, c.R) << c.r << " " << c.g << " " << c.b << " by " << c.p;
        EXPECT_EQ(g, c.G) << c.r << " " << c.g << " " << c.b << " by " << c.p;
        EXPECT_EQ(b, c.B) << c.r << " " << c.g << " " << c.b << " by " << c.p;
    }
}

TEST_F(Grafic_Test, ColourCodesAndTheirSwitch) {
    Begin(0, 0, 10, 10);
    Oli_Colour_Rgb(200, 100, 50);
    Oli_Colour_Lighten(50);
    // Each lightening starts from the stored colour, not from the lightened one: -50 gives 100 50
    // 25, half of 200 100 50.
    Oli_Colour_Lighten(-50);
    EXPECT_EQ(Codes(), "50 200 100 50\n50 228 174 147\n50 100 50 25\n");

    Begin(0, 0, 10, 10);
    Oli_Set_Extended_Codes(0);
    Oli_Colour_Rgb(1, 2, 3);  // stored, not written
    Oli_Set_Extended_Codes(1);
    Oli_Colour_Lighten(0);
    Oli_Second_Colour_Rgb(10, 20, 30);
    Oli_Colour_Lighten(10);
    // The second colour is written as the first with the 10 percent still in force: 10 20 30 gives
    // 11 22 33. The 50 is kept in second_colour.percent.
    Oli_Colour_From_Second(50);
    EXPECT_EQ(Codes(), "50 1 2 3\n51 10 20 30\n50 1 2 3\n50 11 22 33\n");
    EXPECT_EQ(Oli_Grafic.second_colour.percent, 50.0);
}

// The colour lines written last are written again for the same colour,
// code and percentage: alternating colours, more of them than are kept, a
// percentage changed and back, the second colour with the same numbers;
// each line what the lightening gives.
TEST_F(Grafic_Test, ColourMetAgainWritesItsLine) {
    struct Step {
        bool second;
        int r, g, b;
        double percent;
    };
    // The percentage carries over: after 30, 150, 30 at 40 percent, setting 1, 2, 3 first writes 1
    // 3 4 and only the following lightening by 0 writes 1 2 3.
    const Step steps[] = {{false, 0, 0, 0, 0},     {false, 30, 150, 30, 0},  {false, 0, 0, 0, 0},
                          {false, 30, 150, 30, 0}, {false, 30, 150, 30, 40}, {true, 30, 150, 30, 0},
                          {false, 1, 2, 3, 0},     {false, 4, 5, 6, 0},      {false, 7, 8, 9, 0},
                          {false, 30, 150, 30, 0}, {false, 30, 150, 30, 40}, {false, 0, 0, 0, 0}};
    Begin(0, 0, 10, 10);
    std::string expected;
    double percent = 0.0;  // the colour keeps its percentage when it is set
    for (const Step& s : steps) {
        if (s.second) {
            Oli_Second_Colour_Rgb(s.r, s.g, s.b);
        } else {
            Oli_Colour_Rgb(s.r, s.g, s.b);
            Oli_Colour_Lighten(s.percent);
        }
        int r, g, b;
        // The expected line is calculated afresh in each step, so a kept line written for the
        // wrong colour, code or percentage would show up.
        Oli_Lighten_Rgb(s.r, s.g, s.b, s.second ? Oli_Grafic.second_colour.percent : percent, &r,
                        &g, &b);
        const int code = s.second ? 51 : 50;
        expected += std::to_string(code) + " " + std::to_string(r) + " " + std::to_string(g) + " " +
                    std::to_string(b) + "\n";
        // A second-colour step writes one line, without a lightening, and must leave the first
        // colour's percentage alone.
        if (s.second) continue;
        percent = s.percent;
        Oli_Lighten_Rgb(s.r, s.g, s.b, s.percent, &r, &g, &b);
        expected +=
            "50 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\n";
    }
    EXPECT_EQ(Codes(), expected);
}

TEST_F(Grafic_Test, FillAndDashPatterns) {
    Begin(0, 0, 10, 10);
    Oli_Fill_Pattern(7);
    Oli_Set_Filling(0);
    Oli_Fill_Pattern(7);
    // With filling off, the pattern numbers are ignored and only "20 0" is written, here without
    // the leading blanks of Oli_Fill_Pattern.
    Oli_Pattern_Fill(5, 6);
    Oli_Set_Filling(1);
    Oli_Pattern_Fill(5, 6);
    EXPECT_EQ(Codes(), " 20  7\n 20  0\n20 0\n61\n62 5\n59\n 20  6\n60\n");
    EXPECT_EQ(Oli_Grafic.pattern_62, 5);

    const std::string dashes[] = {
        " 38 0   0\n",         " 38 2 0.1 0.1 0\n",
        " 38 2 0.03 0.05 0\n", " 38 4 0.28 0.05 0.04 0.05 0\n",
        " 38 2 0.01 0.28 0\n",
    };
    for (unsigned type = 0; type < 5; ++type) {
        Begin(0, 0, 10, 10);
        Oli_Dash_Pattern(type);
        EXPECT_EQ(Codes(), dashes[type]);
    }
    // Types beyond the table fall back to pattern 0; unsigned(-1) is what a type of -1 turns into.
    for (unsigned type : {5u, unsigned(-1)}) {
        Begin(0, 0, 10, 10);
        Oli_Dash_Pattern(type);
        EXPECT_EQ(Codes(), dashes[0]);
    }
}

TEST(Oli_Colours, PackedColours) {
    // Values are limited to 0..255 first (300 to 255, -5 to 0). Red takes the lowest byte and blue
    // the third, so unpacking 0x102030 gives red 0x30. A null pointer skips that component.
    EXPECT_EQ(Oli_Rgb_Pack(300, -5, 16), 255 + 16 * 65536);
    int r = -1, b = -1;
    Oli_Rgb_Unpack(0x102030, &r, nullptr, &b);
    EXPECT_EQ(r, 0x30);
    EXPECT_EQ(b, 0x10);
}

TEST_F(Grafic_Test, PlotStyleRows) {
    // Has to run before the style variables are compared with their rows.
    Init_Plot_Styles();
    EXPECT_EQ(Style_Crimson, 20);
    EXPECT_EQ(Style_Purple, 19);
    EXPECT_EQ(Style_Pattern_A, 34);
    EXPECT_EQ(Style_Pattern_B, 43);
    EXPECT_EQ(Style_Pattern_C, 26);
    EXPECT_EQ(Style_Pattern_D, 59);

    int r = 9, g = 9, b = 9;
    EXPECT_EQ(Plot_Get_Style_Rgb(Style_Slate, &r, &g, &b), 0);
    // Packs the three values into one number, three digits each: 72, 69, 126.
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 72069126);
    // A row without a colour returns 1 and sets all three values to 0 rather than leaving the old
    // ones.
    EXPECT_EQ(Plot_Get_Style_Rgb(25, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0);

    Begin(0, 0, 10, 10);
    // Five calls give two lines: a row can be passed over without any output.
    for (int row : {21, 30, -1, 29, Style_Light_Red}) Plot_Set_Style_Color(row);
    EXPECT_EQ(Codes(), "50 0 0 0\n50 255 100 100\n");
}

TEST(Oli_Colours, PixelRoundingAndUnitSnapping) {
    // Rounding goes away from zero from 0.45 on, not 0.5, and alike for both signs.
    EXPECT_EQ(Round_To_Pixel(0.45), 1);
    EXPECT_EQ(Round_To_Pixel(-0.44), 0);
    EXPECT_EQ(Round_To_Pixel(-0.45), -1);
    // Values very close to -1, 0 or 1 become exactly that number; 0.998 is already too far off and
    // stays as it is.
    EXPECT_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_EQ(Snap_Unit_Value(-0.9995), -1.0);
    EXPECT_EQ(Snap_Unit_Value(0.0004), 0.0);
    EXPECT_EQ(Snap_Unit_Value(0.998), 0.998);
    Page_Field_Slots[3] = 7;
    EXPECT_EQ(Reset_Page_Fields(), 0);
    EXPECT_EQ(Page_Field_Slots[3], 0);
    EXPECT_EQ(Page_Field_Index, -1);
}

// The sample sheet goes to a fresh temporary file of its own, never to a
// fixed name in the position's directory.
std::string g_shown;
// Stands in for the viewer. The path goes into a global because the callback has no parameter for
// the test's own data, and the 7 shows that the viewer's result is passed back to the caller.
int Capture_Viewer(const char*, const char* path) {
    g_shown = path;
    return 7;
}

TEST_F(Grafic_Test, FillPatternSheetIsShownFromAFreshTemporaryFile) {
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path() / "jd_pl2_sheet";
    fs::create_directories(temp);
    ::setenv("TEMP", temp.c_str(), 1);
    Set_Base_Dir((temp / "P001").c_str());

    Begin(0, 0, 10, 10);  // the caller's drawing goes on afterwards
    Oli_Set_Viewer(Capture_Viewer);
    EXPECT_EQ(Oli_Show_Fill_Patterns(), 7);
    // Copied here, since the next call overwrites g_shown.
    std::string first = g_shown;
    EXPECT_EQ(Oli_Show_Fill_Patterns(), 7);
    Oli_Set_Viewer(nullptr);
    EXPECT_NE(first, g_shown);
    EXPECT_FALSE(fs::exists(temp / "P001.TMP"));
    // The sheet is drawn into its own file, and afterwards the output must point to the caller's
    // file again.
    EXPECT_EQ(Oli_Grafic.out, print.f);

    std::ifstream in(first, std::ios::binary);
    std::stringstream sheet;
    sheet << in.rdbuf();
    const std::string text = sheet.str();
    EXPECT_NE(text.find("╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
                        " 20  0\n 24  0.000000 0.000000 2.500000 2.000000\n"),
              std::string::npos);
    // The first field uses pattern 0 and the last label is 64; 130 is twice those 65 patterns.
    EXPECT_EQ(Count_Of(text, " 24  "), 130);
    EXPECT_NE(text.find(" 9 11.250000 21.000000 11.250000 21.000000 210 «64»\n -1\n"_cp),
              std::string::npos);
    fs::remove(first);
    fs::remove(g_shown);
}

}  // namespace
