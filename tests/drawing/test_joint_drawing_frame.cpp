// Frame of the joint drawing: label room, paper scale, styles, opening codes
// and the note on a fixed scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawing/joint_drawing_frame.h"
#include "platform/cp850.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/text_utils.h"

namespace {

// Each expected R is ten times the scale's denominator, since a paper centimetre is 10 mm: 1:15
// gives 150. Width governs in the measured cases: 1000 mm over 12.8 cm needs 78.1 mm per cm, 500
// mm over 19.6 cm only 25.5.
TEST(Joint_Drawing_Frame, Paper_Scale) {
    struct Case {
        double W, H;
        // Going from n = 4 to n = 6 takes the usable width from 12.8 to 11.6 cm, 0.6 cm a column.
        int n, m;
        // Zero lets the size choose the scale; another value n is used as 1:n without rounding, so
        // 12.5 stays 12.5 although the standard scales would lift it to 15.
        double fixed;
        double R;  // object mm per paper cm
    };
    // The drawing fits at 1:(R_exact / 10) with R_exact = k / 100 and is
    // drawn at the next standard scale.
    const Case cases[] = {
        // 1000 x 500 mm into 12.8 cm x 19.6 cm: k = 7812.5 + 0.999 -> 7813,
        // 1:7.813 -> 1:10.
        {1000.0, 500.0, 4, 2, 0.0, 100.0},
        // Six label columns leave 11.6 cm: k = 8620.7 + 0.999 -> 8621,
        // 1:8.621 -> 1:10.
        {1000.0, 500.0, 6, 2, 0.0, 100.0},
        // 1900 mm into 12.8 cm: k = 14843.75 + 0.999 -> 14844, 1:14.844 -> 1:15.
        {1900.0, 500.0, 4, 2, 0.0, 150.0},
        // 100 mm: k = 781.25 + 0.999 -> 782, 1:0.782 -> 1:1.
        {100.0, 50.0, 4, 2, 0.0, 10.0},
        // A fixed 1:20 overrides the measured size, a fixed 1:12.5 too.
        {1000.0, 500.0, 4, 2, 20.0, 200.0},
        {1000.0, 500.0, 4, 2, 12.5, 125.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        const double w = Joint_Drawing_Paper_Scale(c.W, c.H, c.n, c.m, c.fixed);
        // The function returns paper cm per object mm, the reciprocal of R.
        EXPECT_NEAR(1.0 / w, c.R, 1e-9);
    }
}

// The result is the nearest standard denominator not below the input, so rounding cannot make the
// drawing outgrow its paper: 10.0 stays 10 but 10.01 becomes 15. Inputs under 1 give 1.
TEST(Joint_Drawing_Frame, Standard_Scales) {
    const double cases[][2] = {{0.4, 1.0},    {1.0, 1.0},    {1.2, 2.0},    {2.5, 5.0},
                               {7.813, 10.0}, {10.0, 10.0},  {10.01, 15.0}, {16.0, 20.0},
                               {21.0, 25.0},  {26.0, 30.0},  {31.0, 40.0},  {41.0, 50.0},
                               {51.0, 75.0},  {76.0, 100.0}, {101.0, 150.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Joint_Drawing_Standard_Scale(c[0]), c[1]) << c[0];
}

// The left side's labels widen n from 4 to 6 on a two-sided joint, yet with the tension plate n is
// 4 again and m grows to 3.
TEST(Joint_Drawing_Frame, Label_Room_By_Joint_And_Side) {
    struct Case {
        int joint_type, joint_side, right_kind, tension_plate, side;
        int n, m;
    };
    const Case cases[] = {
        {kJoint_Beam_Column, kSide_Right, kConnection_End_Plate, 0, 2, 4, 2},  // one side, "all"
        {kJoint_Beam_Column, kSide_Both, kConnection_End_Plate, 0, 0, 4, 2},   // right alone
        {kJoint_Beam_Column, kSide_Both, kConnection_End_Plate, 0, 1, 6, 2},   // left alone
        {kJoint_Beam_Column, kSide_Both, kConnection_End_Plate, 0, 2, 6, 2},   // both
        {kJoint_Beam_Column, kSide_Both, kConnection_End_Plate, 1, 2, 4, 3},   // tension plate
        {kJoint_Beam_Splice, kSide_Right, kConnection_Cover_Plates, 0, 2, 4, 3},
    };
    for (const Case& c : cases) {
        Joint_Connection con{};
        con.joint_type = c.joint_type;
        con.joint_side = c.joint_side;
        con.right.connection_kind = c.right_kind;
        con.has_tension_plate = c.tension_plate;
        // Zeroed for each case, so an output left unwritten fails instead of passing on the
        // previous case's value.
        int n = 0, m = 0;
        Joint_Drawing_Label_Room(&con, c.side, &n, &m);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(m, c.m);
    }
}

TEST(Joint_Drawing_Frame, Styles_Take_Their_Colour_Rows) {
    Joint_Drawing_Styles s{};
    Joint_Drawing_Styles_Init(&s);
    struct Case {
        Joint_Drawing_Style style;
        int pattern, r, g, b;
    };
    const Case cases[] = {
        {s.layer_style, 26, 128, 64, 0},        {s.weld_style, 64, 110, 110, 110},
        {s.bolt_style, 59, 30, 150, 30},        {s.plate_style, 43, 72, 69, 126},
        {s.stiffener_style, 26, 224, 224, 224}, {s.flange_style, 26, 30, 30, 255},
        {s.web_style, 34, 125, 125, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(c.style.pattern, c.pattern);
        // Stops the test before a negative row is used as an index below.
        ASSERT_GE(c.style.row, 0);
        // Colours are compared through the row, not by row number, so the table may be reordered
        // freely.
        EXPECT_EQ(Plot_Style_Table[c.style.row][0], c.r);
        EXPECT_EQ(Plot_Style_Table[c.style.row][1], c.g);
        EXPECT_EQ(Plot_Style_Table[c.style.row][2], c.b);
    }
}

TEST(Joint_Drawing_Frame, Opening_Codes_And_Scale_Note) {
    FILE* f = std::tmpfile();
    Oli_Grafic_Begin_Uniform(f, 0.0, 0.0, 100.0, 100.0, 0.05, 0.0, nullptr);
    // Skips whatever the begin call has already written.
    const long from = std::ftell(f);
    Joint_Drawing_Opening_Codes(f);
    Oli_Grafic_End();
    std::string text(static_cast<size_t>(std::ftell(f) - from), '\0');
    // A stream must be repositioned between writing and reading.
    std::fseek(f, from, SEEK_SET);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    // A prefix test: codes that follow, such as those of the end call, do not matter.
    EXPECT_EQ(text.rfind(" 8 6\n 7 9\n 4 1\n 38 0   0\n", 0), 0u) << text;

    char note[40];
    // 200 mm per paper cm is divided by 10 to print 1:20.0.
    Joint_Drawing_Scale_Note(200.0, note, sizeof note);
    EXPECT_STREQ(note, "Maßstab 1:20.0"_cp);
}

TEST(Trim_Trailing_Blanks, Trims_Both_Ends_In_Place) {
    // An array, because the trimming writes into it and a string literal must not be modified.
    char name[] = "  HE280A   ";
    Trim_Trailing_Blanks(name);
    EXPECT_STREQ(name, "HE280A");
    // Null is accepted; returning without a crash is the whole check.
    Trim_Trailing_Blanks(nullptr);
}

}  // namespace
