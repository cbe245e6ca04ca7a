/*
 * Compares the text of plot files, byte for byte in code page 850, with what the plot calls should
 * have written. The fixture makes a named temporary file for each test, an opening call takes its
 * stream and writes the head, drawing calls append entities, and closing ends the file so that it
 * can be read back by name. The plot functions share one state for the open stream, the style and
 * the running numbers, so the order of calls shapes the output, and no plot may stay open when a
 * test ends. The expected texts fix numbering, number formats and clamping together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/file_fixture.h"
#include "foundation/plotfile.h"
#include "platform/cp850.h"

namespace {

// Head of the colour plot of the area (0, 0)-(20, 10) at factor 5 (scale
// 1:20, 100 x 50 plot units), ending with the opened entities section.
constexpr std::string_view kColourHead =
    "zyra-Planschau (1.0)A\n"
    "Position 1\n"
    "100.000000 50.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1  0 0 194\n"
    " 2  255 0 0\n"
    " 3  68 255 0\n"
    " 4  255 101 255\n"
    " 5  255 255 0\n"
    "-pens 42\n"
    " 0  0.180000 0\n"
    " 1  0.200000 0\n"
    " 2  0.350000 0\n"
    " 3  0.500000 0\n"
    " 4  0.750000 0\n"
    " 5  1.000000 0\n"
    " 6  0.020000 0\n"
    " 7  0.180000 1\n"
    " 8  0.200000 1\n"
    " 9  0.350000 1\n"
    " 10  0.500000 1\n"
    " 11  0.750000 1\n"
    " 12  1.000000 1\n"
    " 13  0.020000 1\n"
    " 14  0.180000 2\n"
    " 15  0.200000 2\n"
    " 16  0.350000 2\n"
    " 17  0.500000 2\n"
    " 18  0.750000 2\n"
    " 19  1.000000 2\n"
    " 20  0.020000 2\n"
    " 21  0.180000 3\n"
    " 22  0.200000 3\n"
    " 23  0.350000 3\n"
    " 24  0.500000 3\n"
    " 25  0.750000 3\n"
    " 26  1.000000 3\n"
    " 27  0.020000 3\n"
    " 28  0.180000 4\n"
    " 29  0.200000 4\n"
    " 30  0.350000 4\n"
    " 31  0.500000 4\n"
    " 32  0.750000 4\n"
    " 33  1.000000 4\n"
    " 34  0.020000 4\n"
    " 35  0.180000 5\n"
    " 36  0.200000 5\n"
    " 37  0.350000 5\n"
    " 38  0.500000 5\n"
    " 39  0.750000 5\n"
    " 40  1.000000 5\n"
    " 41  0.020000 5\n"
    "-linetypes 4\n"
    " 0 0 1\n"
    " 1 1 0 2.0 1.0\n"
    " 2 2 0 3.0 1.0 1.0 1.0\n"
    " 3 1 0 1.0 2.0\n"
    "-fonts 12\n"
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 18\n"
    " 0 -45.000000 1   0 1.000000 6 0\n"
    " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
    " 2 0.000000 1   0 0.010000 0 0\n"
    " 3 -45.000000 1   0 1.000000 13 0\n"
    " 4 45.000000 2   0 1.000000 13 0    1 1.000000 13 1 \n"
    " 5 0.000000 1   0 0.010000 7 0\n"
    " 6 -45.000000 1   0 1.000000 20 0\n"
    " 7 45.000000 2   0 1.000000 20 0    1 1.000000 20 1 \n"
    " 8 0.000000 1   0 0.010000 14 0\n"
    " 9 -45.000000 1   0 1.000000 27 0\n"
    " 10 45.000000 2   0 1.000000 27 0    1 1.000000 27 1 \n"
    " 11 0.000000 1   0 0.010000 21 0\n"
    " 12 -45.000000 1   0 1.000000 34 0\n"
    " 13 45.000000 2   0 1.000000 34 0    1 1.000000 34 1 \n"
    " 14 0.000000 1   0 0.010000 28 0\n"
    " 15 -45.000000 1   0 1.000000 41 0\n"
    " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
    " 17 0.000000 1   0 0.010000 35 0\n"
    "-coordinates 1\n"
    " 0 «1:20» 20 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n"_cpv;

// The plot is closed by Plot_Close, so the tests write to a named file and
// read it afterwards.
class Plot_File : public testing::Test {
  protected:
    void SetUp() override {
        // mkstemp overwrites the six X with a unique name, so this has to be a writable array and
        // not a pointer to a literal.
        char name[] = "/tmp/plotXXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        path_ = name;
        // The stream takes over the descriptor, so closing the stream closes both.
        file_ = fdopen(fd, "w+b");
    }
    void TearDown() override {
        // Some tests end with the plot still open, and a plot left open would carry over into the
        // next test, as the plot state belongs to the process and not to the fixture.
        if (Plot_Is_Open()) Plot_Close();
        std::remove(path_.c_str());
    }
    // Closes the plot and gives everything written.
    std::string Closed_Text() {
        // Closing comes first because it writes the end mark and flushes the stream; file_ must
        // not be used afterwards.
        EXPECT_EQ(Plot_Close(), 0);
        test::File f(std::fopen(path_.c_str(), "rb"));
        return test::Rest_Of(f.get());
    }
    // The entity lines after the head.
    std::string Entities() {
        const std::string all = Closed_Text();
        const auto at = all.find("-setlayer 0\n");
        // The marker is 12 characters long, newline included. find gives its first place, the one
        // in the head, so a later layer change stays in the result.
        return all.substr(at + 12);
    }
    // Outlives the stream: the file is read back, reopened and removed by this name.
    std::string path_;
    // Passed to an opening call by each test and closed through Plot_Close, not by the fixture
    // itself.
    FILE* file_ = nullptr;
};

TEST_F(Plot_File, ColourHeadForTheAreaAtFactorFive) {
    EXPECT_EQ(Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "Position %d", 1), 0);
    // Nothing was drawn, so the end mark follows directly on the head.
    EXPECT_EQ(Closed_Text(), std::string(kColourHead) + "*EOI\n\n");
}

TEST_F(Plot_File, TurnedAreaSwapsWidthAndHeight) {
    // A quarter turn makes the 20 x 10 area 10 wide and 20 high, at factor 5 that is 50 x 100 plot
    // units.
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, M_PI / 2, "%s", "gedreht");
    const std::string text = Closed_Text();
    // 53 characters cover the first line (22), the title line (8), the size line (21) and the "0"
    // line (2).
    EXPECT_EQ(text.substr(0, 53), "zyra-Planschau (1.0)A\ngedreht\n50.000000 100.000000\n0\n");
    // The turned area lies at y' = -20 .. 0: the origin moves 20 up (100 plot units).
    EXPECT_NE(text.find(" 0 «1:20» 20 0 0.000000 100.000000 0 0.0 0.0 0 0.0 0.0\n"_cp),
              std::string::npos);
}

TEST_F(Plot_File, TitleIsCutAt255Characters) {
    const std::string long_title(300, 'T');
    Plot_Open_Colour(file_, 0, 0, 1, 1, 1, 0, "%s", long_title.c_str());
    const std::string text = Closed_Text();
    // The title starts at 22, after the first line. 257 characters are the 255 kept ones, the
    // newline and the first digit of the size, which proves that nothing of the title follows the
    // cut.
    EXPECT_EQ(text.substr(22, 257), std::string(255, 'T') + "\n1");
}

TEST_F(Plot_File, GreyHeadTables) {
    Plot_Open_Grey(file_, 0, 0, 20, 10, 5, 0, "Grau");
    const std::string text = Closed_Text();
    // Pieces are searched for, not the whole head. They cover what sets it apart from the colour
    // head: 43 pens for 42, five line types for four, 8 fillings for 18, and a spacing of its own
    // in several tables.
    for (const char* part : {
             "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
             " 5  230 230 230\n-pens 43\n 0  0.180000 0\n",
             " 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
             "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n",
             "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n",
             "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
             " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
             " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
             "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n",
             " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
             " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n 0 «1:20» 20 0 ",
         }) {
        // The literals are UTF-8, where « and » take two bytes each; in code page 850 they take
        // one, so an unconverted piece would not be found.
        const std::string bytes = *cp850::From_Utf8(part);
        EXPECT_NE(text.find(bytes), std::string::npos) << part;
    }
}

// The caller's header writer gets the title, the offsets and the plot size.
TEST_F(Plot_File, PlainOpeningHandsTheHeadToTheCaller) {
    // Static, so that the lambda can fill it without a capture; a lambda with captures does not
    // convert to a plain function pointer.
    static double got[4];
    auto writer = [](FILE* f, const char* title, double xo, double yo, double w, double h) {
        std::fprintf(f, "head %s\n", title);
        got[0] = xo, got[1] = yo, got[2] = w, got[3] = h;
    };
    // The offsets are the negated lower left corner in the area's own units, (2, -1), while the
    // size is already scaled: 10 * 10 = 100 by 5 * 10 = 50.
    Plot_Open_Plain(file_, -2, 1, 8, 6, 10, 0, "Eigen", writer);
    // The caller's writer supplies the head alone; the entities section, its first settings and
    // the end mark still come from the plot functions.
    EXPECT_EQ(Closed_Text(), "head Eigen\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n");
    EXPECT_DOUBLE_EQ(got[0], 2);
    EXPECT_DOUBLE_EQ(got[1], -1);
    EXPECT_DOUBLE_EQ(got[2], 100);
    EXPECT_DOUBLE_EQ(got[3], 50);
}

TEST_F(Plot_File, LinesNumberEntitiesAndPointsFromOne) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    // Expected with pen 0 and line type 0, although other tests in the same process set different
    // ones: opening a plot is relied on to reset the style.
    Plot_Write_Line(0, 0, 1, 0);
    Plot_Set_Pen(9);
    Plot_Set_Linetype(2);
    Plot_Write_Line(1, 0, 1, 2.5);
    // Each line uses one entity number and two point numbers, even where it starts at the previous
    // line's end: two lines leave 3 and 5 as the next ones.
    EXPECT_EQ(Plot_Current_State().next_entity, 3);
    EXPECT_EQ(Plot_Current_State().next_point, 5);
    EXPECT_EQ(Entities(),
              "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
              "-point @2 1.000000 0.000000\n"
              "-line @2 ( @3 1.000000 0.000000 ) #4 9 2 1 0.0\n"
              "-point @4 1.000000 2.500000\n"
              "*EOI\n\n");
}

// A chain of lines is each line written in turn: numbers going on from the
// line before it, the pen and line type of each, "%lf" of every value; the
// 40 points of the long chain (39 lines, some 3.3 kB) pass the writer's
// buffer more than once, a huge value among them.  A chain of one point
// writes nothing.
TEST_F(Plot_File, ChainOfLinesIsEachLineInTurn) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    Plot_Write_Line(0, 0, 1, 0);
    Plot_Set_Pen(9);
    Plot_Set_Linetype(2);
    // Three points make two lines; the first repeats the second line of the test above, so chain
    // and single call can be compared directly.
    const double x[3] = {1, 1, 0.25}, y[3] = {0, 2.5, 2.5};
    Plot_Write_Line_Chain(3, x, y);
    Plot_Write_Line_Chain(1, x, y);
    std::string expected =
        "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
        "-point @2 1.000000 0.000000\n"
        "-line @2 ( @3 1.000000 0.000000 ) #4 9 2 1 0.0\n"
        "-point @4 1.000000 2.500000\n"
        "-line @3 ( @5 1.000000 2.500000 ) #6 9 2 1 0.0\n"
        "-point @6 0.250000 2.500000\n";
    double long_x[40], long_y[40];
    for (int i = 0; i < 40; ++i) {
        long_x[i] = 1000.0 / 3.0 + i * std::cos(i / 7.0);
        // The first value, -1e-7, rounds to zero at six decimals but keeps its sign, "-0.000000";
        // the -0.0 set below has to print the same way.
        long_y[i] = -1e-7 - i * std::sin(i / 7.0) / 3.0;
    }
    long_x[31] = 1e300;  // no short text: the full form from there on
    long_y[35] = -0.0;
    // Just the pen changes; line type 2 stays in force, hence the 3 and 2 in the expected lines.
    Plot_Set_Pen(3);
    Plot_Write_Line_Chain(40, long_x, long_y);
    for (int i = 0; i + 1 < 40; ++i) {
        // 1e300 prints as 301 digits, a point and six decimals, 308 characters, and it occurs once
        // in each of the two strings it touches, so 800 is enough.
        char line[800];
        std::snprintf(line, sizeof line,
                      "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n-point @%d %lf %lf\n", 4 + i,
                      7 + 2 * i, long_x[i], long_y[i], 8 + 2 * i, 3, 2, 8 + 2 * i, long_x[i + 1],
                      long_y[i + 1]);
        expected += line;
    }
    // Three lines came before, so the chain starts at entity 4 and point 7; its 39 lines lead to 4
    // + 39 = 43 and 7 + 78 = 85.
    EXPECT_EQ(Plot_Current_State().next_entity, 43);
    EXPECT_EQ(Plot_Current_State().next_point, 85);
    EXPECT_EQ(Entities(), expected + "*EOI\n\n");
}

// The numbers of a chain's lines stepped on as texts: chains of 39 lines
// one after another take the entity numbers past 9, 99, 999 and 9999 and
// the point numbers (two a line) past 99 999, each line as its format
// writes it.
TEST_F(Plot_File, ChainNumbersPassEveryPowerOfTen) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    double x[40], y[40];
    // Multiples of 0.5 and 0.25 are exact in binary, so rounding plays no part and a mismatch
    // points to the numbering.
    for (int i = 0; i < 40; ++i) x[i] = 0.5 * i, y[i] = -0.25 * i;
    std::string expected;
    // A chain uses 78 point numbers, so the loop stops after 1284 chains at point 100153, with
    // 50076 lines written.
    while (Plot_Current_State().next_point < 100100) {
        // Read before the chain is written, as the call moves both numbers on.
        const int e = Plot_Current_State().next_entity, p = Plot_Current_State().next_point;
        Plot_Write_Line_Chain(40, x, y);
        for (int i = 0; i + 1 < 40; ++i) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "-line @%d ( @%d %lf %lf ) #%d 0 0 1 0.0\n-point @%d %lf %lf\n", e + i,
                          p + 2 * i, x[i], y[i], p + 2 * i + 1, p + 2 * i + 1, x[i + 1], y[i + 1]);
            expected += line;
        }
    }
    expected += "*EOI\n\n";
    const std::string text = Entities();
    // The text runs to several megabytes; going line by line and stopping at the first mismatch
    // keeps a failure message readable.
    for (std::size_t at = 0, end; at < expected.size(); at = end + 1) {  // the first line apart
        end = expected.find('\n', at);
        ASSERT_EQ(text.substr(at, end - at), expected.substr(at, end - at));
    }
    // The loop ends with the expected text, so the size is what catches surplus output.
    EXPECT_EQ(text.size(), expected.size());
}

TEST_F(Plot_File, FilledTriangleAfterALineClosesOnItsFirstPoint) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    Plot_Write_Line(0, 0, 1, 0);
    Plot_Set_Filling(4);
    const double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    // Returns 0 when an area was begun; the contour may follow only then.
    ASSERT_EQ(Plot_Area_Begin(0, 3), 0);
    // Unlike single lines, the edges of a contour share their points: three edges use points 3, 4
    // and 5, and the last edge ends on #3 again.
    Plot_Area_Contour(3, x, y, Plot_Edge::Polygon);
    EXPECT_EQ(Entities(),
              "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
              "-point @2 1.000000 0.000000\n"
              "-area / 0 4\n"
              " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 0 0 1 0.0 )\n"
              " 0 ( @3 ( @4 4.000000 0.000000 ) #5 0 0 1 0.0 )\n"
              " 0 ( @4 ( @5 0.000000 3.000000 ) #3 0 0 1 0.0 )\n"
              "*EOI\n\n");
}

TEST_F(Plot_File, RectangleRingTextsAndGroups) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    Plot_Set_Pen(3);
    Plot_Set_Font(4);
    const double x[4] = {0, 0, 2, 2}, y[4] = {0, 1, 1, 0};
    Plot_Area_Begin(0, 4);
    // Rectangle edges carry 0 where Polygon edges carry 1 before the closing 0.0, and the last
    // corner is written with four decimals, not six.
    Plot_Area_Contour(4, x, y, Plot_Edge::Rectangle);
    // Two radii give a ring: one area with two contours, inside a group. Each circle is two arcs
    // between its top and bottom, (5, 7) and (5, 3) for radius 2, with the radius as last value of
    // the edge.
    Plot_Write_Circle_Area(5, 5, 2, 1);
    Plot_Write_Text("Gk 1", 7, 1.5, 2, 30);
    // The fixed form writes its direction as "90.", where the free form above prints the angle
    // with six decimals. An empty text still produces its entity.
    Plot_Write_Text_Fixed("", 5, 0, 0, Plot_Text_Direction::Vertical);
    // 9 is brought down to the last layer, 4, before the line is written.
    Plot_Set_Layer(9);
    EXPECT_EQ(Entities(),
              "-area / 0 0\n"
              " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 3 0 0 0.0 )\n"
              " 0 ( @2 ( @2 0.000000 1.000000 ) #3 3 0 0 0.0 )\n"
              " 0 ( @3 ( @3 2.000000 1.000000 ) #4 3 0 0 0.0 )\n"
              " 0 ( @4 ( @4 2.0000 0.0000 ) #1 3 0 0 0.0 )\n"
              "-opengroup\n"
              "-area / 1 0\n"
              " 2 0 ( @5 ( @5 5.000000 7.000000 ) #6 3 0 0 2.000000 )\n"
              " 0 ( @6 ( @6 5.000000 3.000000 ) #5 3 0 0 2.000000 )\n"
              " 2 0 ( @7 ( @7 5.000000 6.000000 ) #8 3 0 0 1.000000 )\n"
              " 0 ( @8 ( @8 5.000000 4.000000 ) #7 3 0 0 1.000000 )\n"
              "-closegroup\n"
              "-text / 1 5 4 2 1 7 1.500000 2.000000 30.000000 1.2 0. 0.\n"
              "    «Gk 1»\n"
              "-text / 1 1 4 2 1 5 0.000000 0.000000 90. 1.2 0. 0.\n"
              "    «»\n"
              "-setlayer 4\n"
              "*EOI\n\n"_cp);
}

TEST_F(Plot_File, NoAreaWithoutFilling) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    // Values below -1 are stored as -1, which stands for no filling. The area call then reports 1
    // and the circle call writes nothing, so neither leaves a half-written entity.
    Plot_Set_Filling(-3);
    EXPECT_EQ(Plot_Area_Begin(0, 3), 1);
    Plot_Write_Circle_Area(0, 0, 1);
    EXPECT_EQ(Entities(), "*EOI\n\n");
}

TEST(Plot_Closed, WritesNothingAndKeepsTheStyle) {
    ASSERT_FALSE(Plot_Is_Open());
    // A null stream is refused with 1 and leaves the plot closed, so the calls below have nowhere
    // to write.
    EXPECT_EQ(Plot_Open_Colour(nullptr, 0, 0, 1, 1, 1, 0, "P"), 1);
    Plot_Write_Line(0, 0, 1, 1);
    EXPECT_EQ(Plot_Set_Layer(2), 2);
    EXPECT_EQ(Plot_Close(), 0);
    // Style changes are stored even without an open plot.
    EXPECT_EQ(Plot_Set_Font(7), 7);
    EXPECT_EQ(Plot_Get_Style().font, 7);
}

// A setter with a value and what it is expected to keep; the pointer lets one loop drive all five
// setters, since each returns the stored value.
struct Clamp_Case {
    int (*setter)(int);
    int given;
    int stored;
};

TEST(Plot_Style, SettersClampToTheColourTables) {
    // Limits are the highest numbers of the colour head: pen 41, filling 17, line type 3, font 11,
    // layer 4. The lower limit is 0 except for the filling, where -1 is valid.
    for (const Clamp_Case& c : {Clamp_Case{Plot_Set_Pen, 50, 41},
                                {Plot_Set_Pen, -3, 0},
                                {Plot_Set_Pen, 41, 41},
                                {Plot_Set_Filling, -3, -1},
                                {Plot_Set_Filling, 30, 17},
                                {Plot_Set_Filling, 0, 0},
                                {Plot_Set_Linetype, 4, 3},
                                {Plot_Set_Linetype, -1, 0},
                                {Plot_Set_Font, 12, 11},
                                {Plot_Set_Font, -1, 0},
                                {Plot_Set_Layer, 9, 4},
                                {Plot_Set_Layer, -1, 0}}) {
        EXPECT_EQ(c.setter(c.given), c.stored) << c.given;
    }
}

// The grey head declares 8 fillings: fillings beyond them would refer to
// patterns the file does not have.
TEST_F(Plot_File, GreyPlotKeepsFillingsToTheDeclaredEight) {
    Plot_Open_Grey(file_, 0, 0, 20, 10, 5, 0, "Grau");
    EXPECT_EQ(Plot_Set_Filling(30), 7);
    // Pens still stop at 41, although the grey head also lists a pen 42.
    EXPECT_EQ(Plot_Set_Pen(50), 41);
    Plot_Close();
    // The first stream went with Plot_Close, so the file is opened afresh. The limit of 7 has to
    // follow from the grey header writer too, not just from Plot_Open_Grey.
    Plot_Open_Plain(std::fopen(path_.c_str(), "wb"), 0, 0, 20, 10, 5, 0, "Grau",
                    Plot_Write_Header_Grey);
    EXPECT_EQ(Plot_Set_Filling(30), 7);
    Plot_Close();
    Plot_Open_Colour(std::fopen(path_.c_str(), "wb"), 0, 0, 20, 10, 5, 0, "Farbe");
    // A colour plot lifts the limit again, so it does not stick from the grey plots before.
    EXPECT_EQ(Plot_Set_Filling(30), 17);
}

TEST_F(Plot_File, ScopeStyleIsSavedAndRestored) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    Plot_Set_Pen(8);
    Plot_Set_Filling(2);
    // A copy, untouched by the setters that follow; otherwise the restore would bring back the
    // changed values.
    const Plot_Style saved = Plot_Get_Style();
    Plot_Set_Pen(1);
    Plot_Set_Filling(-1);
    Plot_Restore_Style(saved);
    EXPECT_EQ(Plot_Get_Style().pen, 8);
    EXPECT_EQ(Plot_Get_Style().filling, 2);
}

TEST_F(Plot_File, EveryHeadStartsTheNumbersAgain) {
    Plot_Open_Colour(file_, 0, 0, 20, 10, 5, 0, "P");
    Plot_Write_Line(0, 0, 1, 0);
    Plot_Close();
    // Mode "wb" empties the file, so the text read at the end holds the second plot alone.
    Plot_Open_Colour(std::fopen(path_.c_str(), "wb"), 0, 0, 20, 10, 5, 0, "P");
    EXPECT_EQ(Plot_Current_State().next_entity, 1);
    EXPECT_EQ(Plot_Current_State().next_point, 1);
    Plot_Write_Line(0, 0, 1, 0);
    EXPECT_NE(Entities().find("-line @1 ( @1 "), std::string::npos);
}

}  // namespace
