#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/plane.h"
#include "grafic_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"

namespace {

// ---- Block head and drawing state --------------------------------------------

TEST_F(Grafic_Test, BlockHeadOfTheSampleSheetWindow) {
    Oli_Grafic_Begin(print.f, 0, 26, 15, 0, 1.0, 1.0, 0.0, nullptr);
    EXPECT_EQ(print.Text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    EXPECT_EQ(Oli_Grafic.y_mode, 2);
    EXPECT_EQ(Oli_Grafic.y_mirror_sum, 26.0);
    EXPECT_EQ(Oli_Grafic.x_direction, 1);
    EXPECT_EQ(Oli_Grafic.direction_sign, -1.0);
    EXPECT_EQ(Oli_Grafic.y_down, 1);
}

TEST_F(Grafic_Test, TurnedWindowIsTheBoxOfItsTurnedCorners) {
    struct Case {
        double rotation;
        const char* window_line;
    };
    const Case cases[] = {
        {kHalfPi, "0.000000 5.000000 -10.000000 0.000000\n"},
        {0.0004, "0.000000 10.000000 0.000000 5.000000\n"},  // rounds to 0.000: as given
    };
    for (const Case& c : cases) {
        Print_File p;
        Oli_Grafic_Begin(p.f, 0, 0, 10, 5, 1.0, 1.0, c.rotation, nullptr);
        const std::string text = p.Text();
        EXPECT_EQ(text.substr(text.find("-1\n") + 3), c.window_line) << c.rotation;
    }
    Print_File p;
    Oli_Grafic_Begin(p.f, 0, 0, 10, 5, 1.0, 1.0, 0.0006, nullptr);
    EXPECT_EQ(p.Text().find("0.000000 10.000000 0.000000 5.000000"), std::string::npos);
}

TEST_F(Grafic_Test, CaptionsWriteOnlyTheirPresentLines) {
    Oli_Grafic_Captions captions{};
    std::strcpy(captions.line[1], "oben");
    std::strcpy(captions.line[4], "unten");
    Oli_Grafic_Begin(print.f, 0, 0, 1, 1, 1.0, 1.0, 0.0, &captions);
    EXPECT_EQ(print.Text().substr(0, 47), "#SHOWGRAFIC\n 0 1 0\n oben\n 0 1 0\n unten\n-1\n0.000");
}

TEST_F(Grafic_Test, TextAngleAndScopes) {
    struct Case {
        double sign, angle, stored;
    };
    for (const Case& c : {Case{1, 7.0, 7.0 - kTwoPi}, Case{1, -1.0, -1.0}, Case{-1, 1.0, -1.0}}) {
        Oli_Grafic.direction_sign = c.sign;
        Oli_Set_Text_Angle(c.angle);
        EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), c.stored);
    }

    Begin(0, 0, 10, 10);
    Oli_Set_Text_Angle(0.1);
    Oli_Scope_Begin();
    Oli_Set_Text_Angle(0.2);
    Oli_Scope_Begin();  // overwrites the first save
    Oli_Set_Text_Angle(0.3);
    Oli_Scope_End();
    EXPECT_DOUBLE_EQ(Oli_Get_Text_Angle(), 0.2);
    EXPECT_EQ(Codes(), " 30\n 52\n 30\n 52\n 31\n 53\n");

    Oli_Grafic.grafic_open = 0;
    Oli_Grafic_End();
    EXPECT_EQ(Codes(), " 30\n 52\n 30\n 52\n 31\n 53\n");
}

TEST_F(Grafic_Test, ScopeRestoresThePlotStyle) {
    Open_Plot();
    Plot_Set_Pen(3);
    Oli_Scope_Begin();
    Plot_Set_Pen(5);
    Plot_Set_Filling(-1);
    Oli_Scope_End();
    EXPECT_EQ(Plot_Current_State().pen, 3);
    EXPECT_EQ(Plot_Current_State().filling, 0);
}

TEST_F(Grafic_Test, ScaleChoiceTakesTheFirstFittingScale) {
    const double denominators[] = {10, 20, 50};
    // 0.06 on paper per unit: 1:10 is too large, 1:20 fits.
    EXPECT_EQ(Oli_Choose_Scale_Index(3.0, 3.0, 50.0, 40.0, 3, denominators), 1);
    EXPECT_EQ(Oli_Choose_Scale_Index(1.0, 1.0, 100.0, 100.0, 3, denominators), -1);
    EXPECT_EQ(Oli_Choose_Scale_Index(1.0, 1.0, 1.0, 1.0, 0, denominators), -1);
}

TEST(Grafic_Alignment, TableOfKinds) {
    struct Case {
        int vertical, horizontal, code, plot;
    };
    const Case cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4},
        {4, 4, 210, 5}, {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8},
        {2, 1, 228, 9}, {0, 7, 201, 5}, {9, 4, 226, 5},
    };
    for (const Case& c : cases) {
        const Oli_Alignment a = Oli_Text_Alignment(c.vertical, c.horizontal);
        EXPECT_EQ(a.code, c.code) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(a.plot, c.plot) << c.vertical << " " << c.horizontal;
    }
}

// The window's turn of the points and back: the bits of the plane's turn
// about the origin for every angle, the signed zeros at a turn of +0 and -0
// included (a "-0.000000" of the print list stays as it is).
TEST_F(Grafic_Test, TurnedPointsHaveTheBitsOfThePlaneTurn) {
    const double values[] = {0.0, -0.0, 1.5, -2.25, 1e-300, -7.1e5, 0.1};
    for (double rotation : {0.0, -0.0, kHalfPi, 0.3, -1e-9}) {
        Oli_Grafic.rotation = rotation;
        for (double x : values) {
            for (double y : values) {
                for (bool back : {false, true}) {
                    double tx = x, ty = y, px = x, py = y;
                    if (back)
                        Oli_Turn_Points_Back(&tx, &ty, 1);
                    else
                        Oli_Turn_Point(&tx, &ty);
                    Plane_Points_To_Local(&px, &py, 1, 0.0, 0.0, back ? -rotation : rotation, 1.0);
                    EXPECT_EQ(std::memcmp(&tx, &px, sizeof tx), 0)
                        << rotation << " " << x << " " << y;
                    EXPECT_EQ(std::memcmp(&ty, &py, sizeof ty), 0)
                        << rotation << " " << x << " " << y;
                }
            }
        }
    }
}

// ---- Lines, rectangles, texts -------------------------------------------------

TEST_F(Grafic_Test, LineAndItsPlotMirror) {
    Open_Plot();
    Begin(0, 0, 10, 10);
    Oli_Line(0, 0, 1, 0);
    EXPECT_EQ(Codes(), " 1  0.000000 0.000000 1.000000 0.000000\n");
    EXPECT_EQ(Plot_Text(),
              "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 1.000000 0.000000\n");
    EXPECT_EQ(Plot_Current_State().next_entity, 2);
    EXPECT_EQ(Plot_Current_State().next_point, 3);

    // A number without a short text in each of the four places: the line
    // in the full form, as its format writes it, in both files.
    for (int huge = 0; huge < 4; ++huge) {
        double c[4] = {0.5, 1.25, -2.0, 3.0625};
        c[huge] = huge % 2 ? -1e300 : 1e300;
        const long code_at = std::ftell(print.f), plot_at = std::ftell(plot);
        const int e = Plot_Current_State().next_entity, p = Plot_Current_State().next_point;
        Oli_Line(c[0], c[1], c[2], c[3]);
        char code[1400], line[1400];
        std::snprintf(code, sizeof code, " 1  %lf %lf %lf %lf\n", c[0] * Oli_Grafic.scale_x,
                      c[1] * Oli_Grafic.scale_y, c[2] * Oli_Grafic.scale_x,
                      c[3] * Oli_Grafic.scale_y);
        std::snprintf(line, sizeof line,
                      "-line @%d ( @%d %lf %lf ) #%d 0 0 1 0.0\n-point @%d %lf %lf\n", e, p, c[0],
                      Oli_Plot_Y(c[1]), p + 1, p + 1, c[2], Oli_Plot_Y(c[3]));
        EXPECT_EQ(Read_From(print.f, code_at), code) << huge;
        EXPECT_EQ(Read_From(plot, plot_at), line) << huge;
    }
}

TEST_F(Grafic_Test, RectangleCornersFollowTheWindow) {
    Open_Plot();
    Begin(0, 0, 10, 10);
    Oli_Rectangle(1, 2, 3, 4);
    EXPECT_EQ(Codes(), " 24  1.000000 4.000000 3.000000 2.000000\n");
    EXPECT_EQ(Plot_Text(),
              "-area / 0 0\n 4"
              " 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 0.0 )\n"
              " 0 ( @2 ( @2 1.000000 4.000000 ) #3 0 0 0 0.0 )\n"
              " 0 ( @3 ( @3 3.000000 4.000000 ) #4 0 0 0 0.0 )\n"
              " 0 ( @4 ( @4 3.0000 2.0000 ) #1 0 0 0 0.0 )\n");

    Print_File down;
    Oli_Grafic_Begin(down.f, 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);  // y runs downwards
    Plot_Set_Filling(-1);
    const long at = std::ftell(plot);
    Oli_Rectangle(1, 2, 3, 4);
    EXPECT_NE(down.Text().find(" 24  1.000000 2.000000 3.000000 4.000000\n"), std::string::npos);
    EXPECT_EQ(Read_From(plot, at), "");  // no area without plot filling
}

TEST_F(Grafic_Test, RectangleWithTouchingHoleHasNoHole) {
    Open_Plot();
    Begin(0, 0, 10, 10);
    Oli_Rectangle_With_Hole(0, 0, 4, 4, 0, 1, 2, 2);
    EXPECT_EQ(Count_Of(Codes(), " 24 "), 1);
    EXPECT_EQ(Plot_Text().rfind("-area / 0 0\n 4", 0), 0u);

    Oli_Rectangle_With_Hole(0, 0, 4, 4, 1, 1, 2, 2);
    EXPECT_EQ(Count_Of(Codes(), " 24 "), 3);
    EXPECT_NE(Plot_Text().find("-area / 1 0\n 4"), std::string::npos);
}

TEST_F(Grafic_Test, PolylineCountsItsSegments) {
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    Begin(0, 0, 10, 10);
    const struct { int n, lines; } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {-3, 2}, {3, 3}};
    int total = 0;
    for (const auto& c : cases) {
        Oli_Polyline(c.n, xs, ys);
        total += c.lines;
        EXPECT_EQ(Count_Of(Codes(), " 1  "), total) << c.n;
    }
}

// A chain is the " 1" line of each of its segments, "%lf" of every value:
// the point shared by two lines written alike at the end of one and the
// start of the next, also where a value has no short text (a huge one: the
// full form) and for a negative value that rounds to zero.
TEST_F(Grafic_Test, ChainIsTheLineOfEachSegment) {
    const double xs[6] = {0.1, -1e-7, 1e300, 2.5, 1.0 / 3.0, 4};
    const double ys[6] = {1, 2.0000005, -1e-7, 3, 1e300, -4e-7};
    for (int first : {0, 2}) {
        Begin(0, 0, 10, 10);
        Oli_Polyline(-(6 - first), xs + first, ys + first);
        std::string expected;
        for (int i = first; i + 1 < 6; ++i) {
            char line[1400];
            std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", xs[i], ys[i], xs[i + 1],
                          ys[i + 1]);
            expected += line;
        }
        EXPECT_EQ(Codes(), expected) << first;
    }
    // Points whose text is longer than the short block (two numbers of 16
    // characters) next to short ones, and points of the longest short texts
    // (two numbers of 21 characters: a point of 44).
    const double lx[5] = {-12345678.123456, 1.5, -87654321.5, -9123456789012.25, 0.5};
    const double ly[5] = {-7654321.25, 2.0, 3.0, -9012345678901.75, -9123456789012.5};
    Begin(0, 0, 10, 10);
    Oli_Polyline(-5, lx, ly);
    std::string expected;
    for (int i = 0; i + 1 < 5; ++i) {
        char line[200];
        std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", lx[i], ly[i], lx[i + 1],
                      ly[i + 1]);
        expected += line;
    }
    EXPECT_EQ(Codes(), expected);
}

// The outline drawn round a filled shape (its polygon, then the chain of
// its points) takes the texts of the polygon's points: each " 1" line as
// "%lf" of its values, for a round shape of 16 corners, a shape of 64
// corners (longer than a chain of columns), points whose two texts are
// longer than the short block, an outline of fewer points than the
// polygon, one after a polygon with a number without a short text and the
// outline in a turned window.
TEST_F(Grafic_Test, OutlineRoundAPolygonWritesWhatItsFormatWrites) {
    struct Case {
        int n, outline;
        double angle, huge;
    };
    for (const Case& c :
         {Case{16, 16, 0.0, 0.0}, Case{64, 64, 0.0, 0.0}, Case{4, 4, 0.0, 1.0},
          Case{16, 9, 0.0, 0.0}, Case{16, 16, 0.0, 1e300}, Case{16, 16, 0.7, 0.0}}) {
        double xs[64], ys[64];
        for (int i = 0; i < c.n; ++i) {
            xs[i] = 5.8 + 0.185 * std::sin(i * kPi / 8.0) - 0.37 * (i % 3);
            ys[i] = 1.5 + 0.185 * std::cos(i * kPi / 8.0);
        }
        if (c.huge == 1.0)  // two points of 2 x 16 characters each
            xs[1] = -12345678.123456, ys[1] = -7654321.25, xs[2] = -87654321.5;
        if (c.huge > 1.0) ys[3] = c.huge;
        Open_Plot();
        Oli_Grafic_Begin(print.f, 0, 0, 10, 10, 1.0, 1.0, c.angle, nullptr);
        Oli_Polygon(c.n, xs, ys);
        std::fflush(print.f);
        const long at = std::ftell(print.f);
        Oli_Polyline(-c.outline, xs, ys);
        double tx[64], ty[64];
        std::copy(xs, xs + c.n, tx);
        std::copy(ys, ys + c.n, ty);
        Oli_Turn_Points(tx, ty, c.n);
        std::string expected;
        for (int i = 0; i + 1 < c.outline; ++i) {
            char line[1400];
            std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", tx[i] * Oli_Grafic.scale_x,
                          ty[i] * Oli_Grafic.scale_y, tx[i + 1] * Oli_Grafic.scale_x,
                          ty[i + 1] * Oli_Grafic.scale_y);
            expected += line;
        }
        EXPECT_EQ(Read_From(print.f, at), expected) << c.n << " " << c.outline << " " << c.huge;
    }
}

TEST_F(Grafic_Test, PolygonIsWrittenTurnedAndGivenBack) {
    Open_Plot();
    Oli_Grafic_Begin(print.f, 0, 0, 10, 10, 1.0, 1.0, kHalfPi, nullptr);
    std::fflush(print.f);
    codes_start = std::ftell(print.f);
    double xs[3] = {1, 2, 1}, ys[3] = {0, 0, 1};
    Oli_Triangle(xs, ys);
    // (1, 0) turned by pi/2 is (0, -1).
    EXPECT_EQ(Codes().rfind(" 18 3 0.000000 -1.000000", 0), 0u);
    EXPECT_EQ(Codes().substr(Codes().size() - 2), " \n");
    EXPECT_NEAR(xs[0], 1.0, 1e-12);
    EXPECT_NEAR(ys[2], 1.0, 1e-12);
    EXPECT_NE(Plot_Text().find("#1 0 0 1 0.0 )\n"), std::string::npos);  // closes on itself
}

// The " 18" line of a polygon as " %d" and " %lf %lf" of each point write
// it: up to 64 points built in place, longer ones and those with a number
// without a short text in the full form.
TEST_F(Grafic_Test, PolygonLineWritesWhatItsFormatWrites) {
    Begin(0, 0, 10, 10);
    for (int n : {1, 5, 64, 65, 90}) {
        for (int huge = -1; huge < 2; huge += 2) {
            double xs[90], ys[90];
            for (int i = 0; i < n; ++i) xs[i] = 0.37 * i - 3.0, ys[i] = 1.0 / (i + 1);
            if (huge > 0) ys[n / 2] = 1e300;
            std::string expected = " 18 " + std::to_string(n);
            for (int i = 0; i < n; ++i) {
                char point[800];
                std::snprintf(point, sizeof point, " %lf %lf", xs[i] * Oli_Grafic.scale_x,
                              ys[i] * Oli_Grafic.scale_y);
                expected += point;
            }
            const long at = std::ftell(print.f);
            Oli_Polygon(n, xs, ys);
            EXPECT_EQ(Read_From(print.f, at), expected + " \n") << n << " " << huge;
        }
    }
}

TEST_F(Grafic_Test, TextsAreMirroredIntoThePlot) {
    Open_Plot();
    Oli_Grafic_Begin(print.f, 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);
    std::fflush(print.f);
    codes_start = std::ftell(print.f);
    Oli_Text_At(1, 2, "A");
    Oli_Text_Centred(1, 2, "B");
    Oli_Text_Rotated(1, 2, "");
    EXPECT_EQ(Codes(),
              " 2 1.000000 2.000000 «A»\n"
              " 9 1.000000 2.000000 1.000000 2.000000 210 «B»\n"
              " 14 0.000000 0\n"
              " 10 1.000000 2.000000 1.000000 2.000000 210 «»\n"_cp);
    EXPECT_EQ(Plot_Text(),
              "-text / 1 2 0 2 1 7 1.000000 8.000000 0. 1.2 0. 0.\n    «A»\n"
              "-text / 1 2 0 2 1 5 1.000000 8.000000 0. 1.2 0. 0.\n    «B»\n"
              "-text / 1 1 0 2 1 5 1.000000 8.000000 0.000000 1.2 0. 0.\n    «»\n"_cp);
}

// A text written as it is writes the lines that the same text formatted
// writes (the labels of a weld sketch, their number formatted once): in
// the print list and in the plot, for each alignment and numbers of one to
// three digits and a sign; a null text as an empty one.
TEST_F(Grafic_Test, AlignedTextWritesWhatItsFormattedFormWrites) {
    const int kinds[][2] = {{4, 3}, {4, 4}, {4, 1}, {1, 2}, {3, 5}};
    const int numbers[] = {0, 7, 12, 123, -4};
    Open_Plot();
    Oli_Grafic_Begin(print.f, 0, 10, 10, 0, 1.0, 1.0, 0.0, nullptr);
    for (const auto& k : kinds) {
        for (int n : numbers) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", n);
            std::fflush(print.f);
            codes_start = std::ftell(print.f);
            std::fflush(plot);
            plot_start = std::ftell(plot);
            Oli_Text_Printf(1.5, 2.25, k[0], k[1], "%d", n);
            const std::string codes = Codes(), plotted = Plot_Text();
            std::fflush(print.f);
            codes_start = std::ftell(print.f);
            std::fflush(plot);
            plot_start = std::ftell(plot);
            Oli_Text_Aligned(1.5, 2.25, k[0], k[1], text);
            EXPECT_EQ(Codes(), codes) << k[0] << " " << k[1] << " " << n;
            EXPECT_EQ(Plot_Text(), plotted) << k[0] << " " << k[1] << " " << n;
            EXPECT_NE(codes.find(text), std::string::npos);
        }
    }
    std::fflush(print.f);
    codes_start = std::ftell(print.f);
    Oli_Text_Printf(1.5, 2.25, 4, 4, "%s", "");
    const std::string empty = Codes();
    std::fflush(print.f);
    codes_start = std::ftell(print.f);
    Oli_Text_Aligned(1.5, 2.25, 4, 4, nullptr);
    EXPECT_EQ(Codes(), empty);
}

// The text lines as their printf formats write them: "%lf" of each
// coordinate on paper (a huge one in the C library's full form, a tiny
// negative one as "-0.000000"), the alignment code and the text's bytes.
TEST_F(Grafic_Test, TextLinesWriteWhatTheirFormatsWrite) {
    const double positions[][2] = {{1.0 / 3.0, 2.5}, {-1e-7, 7.25}, {1e300, -4.0}};
    const std::string text = "Schraube M20 «10.9» ╬bx"_cp;
    for (const auto& at : positions) {
        const double x = at[0], y = at[1];
        Begin(0, 0, 10, 10);
        Oli_Text_At(x, y, text.c_str());
        Oli_Text_Angled(x, y, text.c_str());
        Oli_Text_Centred(x, y, text.c_str());
        Oli_Text_Rotated(x, y, text.c_str());
        const std::string quoted = "«"_cp + text + "»"_cp;
        const char* q = quoted.c_str();
        char expected[4000];
        std::snprintf(expected, sizeof expected,
                      " 2 %lf %lf %s\n 14 %lf 0\n 3 %lf %lf %s\n"
                      " 9 %lf %lf %lf %lf %d %s\n 14 %lf 0\n 10 %lf %lf %lf %lf %d %s\n",
                      x, y, q, 0.0, x, y, q, x, y, x, y, 210, q, 0.0, x, y, x, y, 210, q);
        EXPECT_EQ(Codes(), expected) << x;
    }
}

// The one-number code lines as " 4 %d\n" and " 13 %lf\n" write them, for
// numbers of every length and sign and a height the C library formats.
TEST_F(Grafic_Test, CodeLinesWriteWhatTheirFormatsWrite) {
    const int pens[] = {0, 7, 42, 1234, 12345678, -3, std::numeric_limits<int>::min()};
    const double heights[] = {0.35, -0.0, 1.0 / 3.0, -2.5e-7, 1e300};
    Begin(0, 0, 10, 10);
    std::string expected;
    char line[400];
    for (int pen : pens) {
        Oli_Pen_Code(pen);
        std::snprintf(line, sizeof line, " 4 %d\n", pen);
        expected += line;
    }
    for (double h : heights) {
        Oli_Text_Height(h);
        std::snprintf(line, sizeof line, " 13 %lf\n", h);
        expected += line;
    }
    EXPECT_EQ(Codes(), expected);
}

TEST_F(Grafic_Test, BoxedLabelSize) {
    struct Case {
        const char* text;
        double half_width;
    };
    for (const Case& c : {Case{"A", 4.0}, Case{"ABC", 9.6}, Case{"", 0.0}}) {
        Oli_Reset_Bounding_Box();
        Begin(0, 0, 100, 100);
        Oli_Boxed_Label(c.text, 50, 50, 0.5, 0.1);
        double x0, y0, x1, y1;
        Oli_Get_Bounding_Box(&x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, 50 - c.half_width, 1e-12) << c.text;
        EXPECT_NEAR(x1, 50 + c.half_width, 1e-12) << c.text;
        EXPECT_NEAR(y1, 54.0, 1e-12) << c.text;
    }
}

// ---- Round shapes ------------------------------------------------------------

TEST_F(Grafic_Test, ArcChordCounts) {
    struct Case {
        double start, sweep;
        int lines;
    };
    for (const Case& c : {Case{0, 100, 18}, Case{-30, 60, 12}, Case{0, 360, 32}}) {
        Begin(0, 0, 100, 100);
        Oli_Arc(10, 20, 4, c.start, c.sweep);
        EXPECT_EQ(Count_Of(Codes(), " 1  "), c.lines) << c.start << " " << c.sweep;
    }
}

TEST_F(Grafic_Test, ArcOfAFullCircleEndsOnItsStart) {
    Open_Plot();
    Begin(0, 0, 100, 100);
    Oli_Arc(10, 20, 4, 0, 360);
    const std::string codes = Codes();
    EXPECT_EQ(codes.rfind(" 1  12.000000 20.000000", 0), 0u);
    EXPECT_NE(codes.find(" 12.000000 20.000000\n", codes.size() - 40), std::string::npos);
    const std::string plot_text = Plot_Text();
    EXPECT_EQ(plot_text.rfind("-opengroup\n-line @1 ", 0), 0u);
    EXPECT_EQ(Count_Of(plot_text, "-line"), 32);
    EXPECT_EQ(plot_text.substr(plot_text.size() - 12), "-closegroup\n");
}

// A dot drawn again at the same point (the point two dimension lines of a
// chain share) writes the same text, in the print list and in the plot
// file with the entity numbers going on; one elsewhere, then the first
// again, each its own.  A dot without short texts is written in full.
TEST_F(Grafic_Test, DotDrawnAgainWritesTheSameText) {
    Open_Plot();
    const auto dot = [&](double x, double y) {
        Begin(0, 0, 100, 100);
        const std::size_t plot_from = Plot_Text().size();
        Oli_Filled_Circle(x, y, 0.75);
        Oli_Arc(x, y, 0.75, 0.0, 360.0);
        std::string plot_text = Plot_Text().substr(plot_from);
        for (std::size_t at = 0; (at = plot_text.find_first_of("@#", at)) != std::string::npos;
             ++at)
            while (at + 1 < plot_text.size() && std::isdigit(plot_text[at + 1]))
                plot_text.erase(at + 1, 1);  // entity and point numbers
        return Codes() + plot_text;
    };
    const std::string first = dot(10.25, 20.5);
    EXPECT_EQ(dot(10.25, 20.5), first);
    const std::string other = dot(10.25, 30.5);
    EXPECT_NE(other, first);
    EXPECT_EQ(dot(10.25, 20.5), first);
    EXPECT_EQ(Count_Of(first, " 1  "), 32);

    Begin(0, 0, 100, 100);
    Oli_Filled_Circle(1e300, 2.0, 0.75);
    std::string expected = " 18 32";
    for (int k = 0; k < 32; ++k) {
        char point[800];
        std::snprintf(point, sizeof point, " %lf %lf", 1e300 + 0.375 * std::cos(k * kPi / 16.0),
                      2.0 + 0.375 * std::sin(k * kPi / 16.0));
        expected += point;
    }
    EXPECT_EQ(Codes(), expected + "\n");
}

// An arc drawn round a dot runs through points of the dot's circle, whose
// texts it takes: the same lines as the arc drawn after other shapes, for
// the full circle and for a part of it (some points shared, some not).
TEST_F(Grafic_Test, ArcRoundADotWritesWhatItWritesAlone) {
    const auto arc = [&](double sweep, bool after_dot) {
        Begin(0, 0, 100, 100);
        Oli_Filled_Circle(50.0, 60.0, 0.5);  // other points before
        Oli_Arc(40.0, 30.0, 2.0, 10.0, 300.0);
        if (after_dot) Oli_Filled_Circle(10.25, 20.5, 0.75);
        const std::string before = Codes();
        Oli_Arc(10.25, 20.5, 0.75, 0.0, sweep);
        return Codes().substr(before.size());
    };
    for (double sweep : {360.0, 100.0, 200.0}) {
        const std::string alone = arc(sweep, false);
        EXPECT_EQ(arc(sweep, true), alone) << sweep;
        EXPECT_EQ(alone.rfind(" 1  10.625000 20.500000 ", 0), 0u) << sweep;
    }
}

// The dots of a dimension chain lie on one line, where each dot's points
// share their y (or x) values with those of the dot before it, whose texts
// it takes: every dot of a row, a column and a diagonal writes the same
// lines in both files as the dot drawn after shapes elsewhere, at centres
// of -0.0, ties of the binary value (0.0078125), a zero diameter and
// arcs of a negative start.
TEST_F(Grafic_Test, DotsOnALineWriteWhatEachWritesAlone) {
    Open_Plot();
    struct Dot {
        double x, y, d, start, sweep;
    };
    const auto draw = [&](const Dot& p, bool alone) {
        Begin(-50, -50, 100, 100);
        if (alone)  // other columns, none of this dot's
            for (double at : {71.0, 83.0, 97.0}) {
                Oli_Filled_Circle(at, at + 1.0, 0.3);
                Oli_Arc(at, at + 1.0, 0.3, 0.0, 360.0);
            }
        const std::string before = Codes();
        const std::size_t plot_from = Plot_Text().size();
        Oli_Filled_Circle(p.x, p.y, p.d);
        Oli_Arc(p.x, p.y, p.d, p.start, p.sweep);
        std::string plot_text = Plot_Text().substr(plot_from);
        for (std::size_t at = 0; (at = plot_text.find_first_of("@#", at)) != std::string::npos;
             ++at)
            while (at + 1 < plot_text.size() && std::isdigit(plot_text[at + 1]))
                plot_text.erase(at + 1, 1);  // entity and point numbers
        return Codes().substr(before.size()) + plot_text;
    };
    const std::vector<std::vector<Dot>> lines = {
        {{-0.0, 20.5, 0.75, 0, 360}, {10.25, 20.5, 0.75, 0, 360}, {20.0078125, 20.5, 0.75, 0, 360}},
        {{10.25, -0.0, 0.75, 0, 360}, {10.25, 7.5, 0.75, 0, 360}, {10.25, 0.0078125, 0.75, 0, 360}},
        {{1.0, 1.0, 0.5, -30, 60}, {2.0, 2.0, 0.5, -30, 60}, {3.0, 3.0, 0.5, -390, 360}},
        {{5.0, 5.0, 0.0, 0, 360}, {6.0, 5.0, 0.0, 0, 360}, {6.0, 6.0, 0.0, 0, 360}},
    };
    for (const auto& line : lines) {
        std::vector<std::string> alone;
        for (const Dot& p : line) alone.push_back(draw(p, true));
        for (std::size_t i = 0; i < line.size(); ++i)
            EXPECT_EQ(draw(line[i], false), alone[i]) << line[i].x << " " << line[i].y;
    }
}

TEST_F(Grafic_Test, FilledRoundShapes) {
    Open_Plot();
    Begin(0, 0, 100, 100);
    Oli_Filled_Sector(10, 20, 4, 0, 100);
    EXPECT_EQ(Codes().rfind(" 18 11 10.000000 20.000000 12.000000 20.000000", 0), 0u);
    EXPECT_EQ(Plot_Text(), "-opengroup\n-closegroup\n");

    Begin(0, 0, 100, 100);
    Oli_Filled_Ring(10, 20, 4, 2);
    EXPECT_EQ(Count_Of(Codes(), " "), 2 + 2 * 66);
    EXPECT_NE(Plot_Text().find("-area / 1 0\n 2 0 ( @1 ( @1 10.000000 22.000000 ) #2 0 0 0 "
                               "2.000000 )\n 0 ( @2 ( @2 10.000000 18.000000 ) #1 0 0 0 "
                               "2.000000 )\n 2 0 ( @3 ( @3 10.000000 21.000000 ) #4 0 0 0 "
                               "1.000000 )\n"),
              std::string::npos);

    const long at = std::ftell(plot);
    Plot_Set_Filling(-1);
    Begin(0, 0, 100, 100);
    Oli_Filled_Circle(10, 20, 4);
    EXPECT_EQ(Codes().rfind(" 18 32 12.000000 20.000000", 0), 0u);
    EXPECT_EQ(Read_From(plot, at), "");
}

TEST_F(Grafic_Test, CircledLabelDiameter) {
    struct Case {
        const char* text;
        double diameter;
    };
    for (const Case& c : {Case{"A", 11.4}, Case{"ABC", 22.8}}) {
        Oli_Reset_Bounding_Box();
        Begin(0, 0, 100, 100);
        Oli_Circled_Label(50, 50, 0.5, 0.1, c.text);
        double x0, x1;
        Oli_Get_Bounding_Box(&x0, nullptr, &x1, nullptr);
        // The filled circle grows the box by one diameter about the centre.
        EXPECT_NEAR(x1 - 50, c.diameter, 1e-9) << c.text;
        EXPECT_EQ(Codes().rfind(" 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32", 0), 0u);
    }
}

TEST_F(Grafic_Test, PolygonWithHolesCountsAllHoles) {
    Open_Plot();
    Begin(0, 0, 100, 100);
    double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    const int sizes[2] = {3, 3};
    double hx[6] = {1, 2, 1, 5, 6, 5}, hy[6] = {1, 1, 2, 5, 5, 6};
    const double cx[3] = {8, 8, 3}, cy[3] = {2, 8, 8}, area[3] = {kPi, kPi, kPi};
    Oli_Polygon_With_Holes(4, xs, ys, 2, sizes, hx, hy, 3, cx, cy, area);
    const std::string codes = Codes();
    EXPECT_EQ(Count_Of(codes, " 18 "), 6);
    EXPECT_NE(codes.find(" \n 20  0\n 18 3 "), std::string::npos);
    const std::string plot_text = Plot_Text();
    EXPECT_EQ(plot_text.rfind("-area / 5 0\n 4 0 ( @1 ", 0), 0u);
    // A circular hole of area pi has radius 1: its top point is (8, 3).
    EXPECT_NE(plot_text.find(" 2 0 ( @11 ( @11 8.000000 3.000000 ) #12 0 0 0 1.000000 )"),
              std::string::npos);
}

}  // namespace
