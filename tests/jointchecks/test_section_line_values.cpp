#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "jointchecks/section_line_values.h"
#include "printlist/oli_graphic.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_stress.h"

namespace {

// Two lines 10 and 11 whose outline curves the tests set by hand; every
// curve starts absent.  The model's results count as present.
struct Curves {
    int32_t saved_flags = DWQB_Global_Section.flags;
    int32_t saved_option = DWQB_Outline_Option;
    Curves() {
        DWQB_Init_Model();
        DWQB_Add_Node(1, 0.0, 0.0);
        DWQB_Add_Node(2, 0.0, 100.0);
        DWQB_Add_Node(3, 100.0, 100.0);
        DWQB_Add_Line_Const(10, 1, 2, 10.0);
        DWQB_Add_Line_Const(11, 2, 3, 10.0);
        DWQB_Export_Arrays();
        DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
        DWQB_Outline_Option = 0;
        for (int id : {10, 11})
            for (int c = 0; c < 10; ++c) DWQB_Find_Line_Result(id)[c].flags = DWQB_EDGE_UNSET;
    }
    ~Curves() {
        DWQB_Clear_Model();
        DWQB_Global_Section.flags = saved_flags;
        DWQB_Outline_Option = saved_option;
    }
    // A straight curve from (-1, 0) to (1, 0): its point at t is (t, 0).
    static void Set(int id, int c, uint32_t flags, int segments) {
        DWQB_Outline_Edge& e = DWQB_Find_Line_Result(id)[c];
        e = DWQB_Outline_Edge{};
        e.flags = flags;
        e.segments = segments;
        e.y1 = -1.0, e.y2 = 1.0;
    }
};

constexpr uint32_t kPresent = DWQB_EDGE_SET;
constexpr uint32_t kSubdivided = DWQB_EDGE_SET | DWQB_EDGE_ARC;

}  // namespace

// Curve 2 of a subdivided line with n_c = 3 has twice the segments: six
// points t = -2/3, -1/3, 0, 1/3, 2/3, 1 (the start t = -1 is not written).
TEST(Section_Line_Values, Subdivided_Curve_Points) {
    Curves m;
    Curves::Set(10, 2, kSubdivided, 3);
    double x[20] = {}, y[20] = {};
    ASSERT_EQ(Section_Line_Values_Sample(x, y, 20, 20), 6);
    const double t[] = {-2.0 / 3.0, -1.0 / 3.0, 0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(x[i], t[i], 1e-9) << i;
    EXPECT_EQ(x[5], 1.0);
}

// Points per curve by its flags and count.
TEST(Section_Line_Values, Points_Per_Curve) {
    const struct {
        int curve;
        uint32_t flags;
        int segments;
        int points;
    } cases[] = {
        {5, kSubdivided, 3, 3},                    // not doubled outside curves 2 and 7
        {7, kSubdivided, 2, 4},                    // doubled
        {2, kPresent, 3, 1},                       // not subdivided
        {2, kSubdivided, 1, 1},                    // n_c = 1
        {2, kSubdivided | DWQB_EDGE_UNSET, 3, 0},  // bit 31: skipped
        {2, DWQB_EDGE_ARC, 3, 0},                  // without bit 28: skipped
    };
    for (const auto& c : cases) {
        Curves m;
        Curves::Set(11, c.curve, c.flags, c.segments);
        double x[20] = {}, y[20] = {};
        EXPECT_EQ(Section_Line_Values_Sample(x, y, 20, 20), c.points) << c.curve;
    }
}

// Each line ends at n points; the next line goes on right after them; the
// arrays' capacity ends everything.
TEST(Section_Line_Values, Limits_Per_Line_And_In_All) {
    Curves m;
    for (int c : {0, 1}) Curves::Set(10, c, kSubdivided, 5);  // ten points
    Curves::Set(11, 0, kPresent, 0);
    Curves::Set(11, 1, kPresent, 0);
    double x[20] = {}, y[20] = {};
    for (double& v : x) v = 99.0;
    EXPECT_EQ(Section_Line_Values_Sample(x, y, 4, 20), 6);
    EXPECT_NEAR(x[3], 0.6, 1e-9);  // the fourth point of line 10
    EXPECT_EQ(x[4], 1.0);          // line 11
    EXPECT_EQ(x[6], 99.0);
    EXPECT_EQ(Section_Line_Values_Sample(x, y, 4, 5), 5);
    EXPECT_EQ(Section_Line_Values_Sample(x, y, 0, 20), 0);
}

// Without results neither routine reads a curve.
TEST(Section_Line_Values, No_Results) {
    Curves m;
    Curves::Set(10, 2, kSubdivided, 3);
    DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
    double x[20] = {}, y[20] = {};
    EXPECT_EQ(Section_Line_Values_Sample(x, y, 20, 20), 0);
    DWQB_Outline_Option = 1;
    EXPECT_EQ(Section_Line_Values_Sample(x, y, 20, 20), 6);
}

// The plot draws every segment from t = -1 on, in an attribute scope per
// line with the pen code 2.
TEST(Section_Line_Values, Plot_Draws_Segments) {
    Curves m;
    Curves::Set(10, 2, kSubdivided, 3);
    Curves::Set(11, 4, kPresent, 0);
    FILE* f = std::tmpfile();
    Oli_Grafic_Begin_Uniform(f, 0.0, 0.0, 100.0, 100.0, 1.0, 0.0, nullptr);
    Section_Line_Values_Plot(10.0, 20.0, 2.0);
    Oli_Grafic_End();
    Oli_Grafic.out = nullptr;
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
    std::fclose(f);
    int lines = 0, pens = 0;
    for (size_t i = text.find("\n 1  "); i != std::string::npos; i = text.find("\n 1  ", i + 1))
        ++lines;
    for (size_t i = text.find(" 4 2\n"); i != std::string::npos; i = text.find(" 4 2\n", i + 1))
        ++pens;
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(pens, 2);
    // The first piece runs from t = -1 to -2/3: x from 10 - 2 to 10 - 4/3.
    EXPECT_NE(text.find(" 1  8.000000 20.000000 8.666667 20.000000"), std::string::npos) << text;
}
