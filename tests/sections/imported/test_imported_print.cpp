// Print list of imported sections: the drawing form with its node and line
// tables, and the value table of a thick-walled section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "sections/imported/import_fixture.h"
#include "sections/imported/imported_print.h"

using namespace std::string_literals;

namespace {

// Everything a print operation writes.
template <class Print>
std::string Printed(Print print) {
    FILE* f = std::tmpfile();
    print(f);
    std::string out(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    size_t n = std::fread(out.data(), 1, out.size(), f);
    out.resize(n);
    std::fclose(f);
    return out;
}

std::string Exchange(const std::string& nodes, const std::string& lines,
                     const std::string& values = "") {
    return "\nOBJECT\n1 0 1\n\xAEQuerschnitt A           \xAF\n" + nodes + lines + values;
}

class Imported_Print : public Import_Test {};

// The angle of the fixture: 10 cm and 5 cm legs, 1.0 and 0.9 cm thick.  Its
// extents 11 x 6 cm grow by d = sqrt(17²/4 + 33) - 8.5 to 12.759 x 7.759 cm,
// wider than 7:9, so the drawing is 7 cm wide and 4.257 cm high.
TEST_F(Imported_Print, DrawingFormOfAnAngle) {
    Imported_Section* s = Section_From(Angle_Exchange());
    const std::string out = Printed([&](FILE* f) { QImport_Print_Section_Graphic(f, s, 0); });
    const std::string head =
        "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n"
        " Sonderquerschnitt: Winkel 100x50           \n"s +
        " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dünnwandig\n"_cp +
        "0 0 0\n50954\n113.795711 -13.795711 63.795711 -13.795711\n20 11\n"
        "18 4\n0.00 5.00  0.00 -5.00  100.00 -5.00  100.00 5.00\n"
        "18 4\n-4.50 0.00  4.50 0.00  4.50 50.00  -4.50 50.00\n"
        " 7 3\n 20 0\n 21 1\n 23 1 0\n"
        " 6 0.01\n"
        " 1 0.000000 5.000000 0.000000 -5.000000\n"
        " 1 0.000000 -5.000000 100.000000 -5.000000\n"
        " 1 100.000000 -5.000000 100.000000 5.000000\n"
        " 1 100.000000 5.000000 0.000000 5.000000\n"
        " 6 0.03\n 1 0.000000 0.000000 100.000000 0.000000\n 4 1\n"
        " 9 50.000000 0.000000 50.000000 0.000000 210 \xAE"
        "1 \xAF\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    // Node number 2 at (100, 0) mm moved by (-0.2 s, -0.1 s), s = 18.227 mm/cm.
    EXPECT_NE(out.find(" 34 100.000000 0.000000 Global_Node_Mask\n"
                       " 9 96.354531 -1.822735 96.354531 -1.822735 210 \xAE 2  \xAF\n"),
              std::string::npos);
    const std::string tail =
        "-1\n\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"
        "#SHOWTABLE\n 0 1 0\n"s +
        " ╬H╬_Punktkoordinaten╬r\n"_cp +
        " 1 1 -1 -1 1\n 5.4\n   Nr.      y       z\n    -      mm      mm\n" +
        " ╬b   1╬r      0.0     0.0\n"_cp + " ╬b   2╬r    100.0     0.0\n"_cp +
        " ╬b   3╬r      0.0    50.0\n"_cp + "#END_OF_TEXT\n#SHOWTABLE\n 0 1 0\n" +
        " ╬H╬_Linienelemente╬r\n"_cp +
        " 1 1 -1 -1 1\n 5.4\n   Nr.  PktA PktE Dicke\n    -     -    -    mm\n" +
        " ╬b   1╬r     1    2   10.0\n"_cp + " ╬b   2╬r     1    3    9.0\n"_cp +
        "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// A section twice as high as wide is drawn 9 cm high, and its tables stand
// beside the drawing (margin = drawing width + 1.5 cm).  Mode 4 leaves out
// the caption and the y position of the caption.  A line of zero length
// gets no plate, no outline and no number.
TEST_F(Imported_Print, TallSectionWithoutCaptionAndZeroLengthLine) {
    Imported_Section* s = Section_From(
        Exchange("\nNODES 3\n1 0 0\n2 0 10\n3 0 10\n", "\nLINES 2\n1 1 2 1\n7 2 3 1\n"));
    const std::string out = Printed([&](FILE* f) { QImport_Print_Section_Graphic(f, s, 4); });
    EXPECT_NE(out.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"), std::string::npos);
    EXPECT_EQ(out.find("Sonderquerschnitt"), std::string::npos);
    EXPECT_NE(out.find("#SETMARGINS\n257 2.634276 0\n#SETYPOS\n1024 1\n#SHOWTABLE\n"),
              std::string::npos);
    EXPECT_EQ(out.find("#SETYPOS\n256"), std::string::npos);
    EXPECT_EQ(out.find("18 4\n"), out.rfind("18 4\n"));  // one plate
    EXPECT_EQ(out.find("\xAE"
                       "7 \xAF"),
              std::string::npos);
    EXPECT_NE(out.find(" ╬b   7╬r     2    3   10.0\n"_cp), std::string::npos);  // still listed
}

// The centroid gets the two axis arrows m and n and the mark S.
TEST_F(Imported_Print, CentroidAxes) {
    Imported_Section* s = Section_From(Angle_Exchange() + ".EY_ 2\n.EZ_ 1\n");
    const std::string out = Printed([&](FILE* f) { QImport_Print_Section_Graphic(f, s, 0); });
    // Window y -1.3796 .. 11.3796, z -1.3796 .. 6.3796: the least distance
    // from (2, 1) is 2.3796, the arrows are 1.1898 cm long.
    EXPECT_NE(out.find(" 6 0.04\n 1 20.000000 10.000000 31.897856 10.000000\n"), std::string::npos);
    EXPECT_NE(out.find(" 1 20.000000 10.000000 20.000000 21.897856\n"), std::string::npos);
    EXPECT_NE(out.find("210 \xAEm\xAF\n"), std::string::npos);
    EXPECT_NE(out.find("210 \xAEn\xAF\n"), std::string::npos);
    EXPECT_NE(out.find(" 34 20.000000 10.000000 Global_Node_Mask\n"
                       " 9 14.531796 8.177265 14.531796 8.177265 210 \xAES\xAF\n"),
              std::string::npos);
}

// Nothing is written without NODES or LINES, when a line names a node that
// does not exist, or when a coordinate or thickness is no length of a
// section (not finite, or beyond 100 m).
TEST_F(Imported_Print, IncompleteSectionsAreNotDrawn) {
    const std::string cases[] = {
        Exchange("\nNODES 2\n1 0 0\n2 10 0\n", ""),
        Exchange("", "\nLINES 1\n1 1 2 1\n"),
        Exchange("\nNODES 2\n1 0 0\n2 10 0\n", "\nLINES 1\n1 1 9 1\n"),
        Exchange("\nNODES 3\n1 0 0\n2 10 0\n", "\nLINES 1\n1 1 2 1\n"),  // a node row missing
        Exchange("\nNODES 2\n1 0 0\n2 10 0\n", "\nLINES 1\n1 1 2 0.81e308\n"),
        Exchange("\nNODES 2\n1 0 0\n2 10 0\n", "\nLINES 1\n1 1 2 10001\n"),
        Exchange("\nNODES 2\n1 0 0\n2 nan 0\n", "\nLINES 1\n1 1 2 1\n"),
    };
    for (const std::string& text : cases) {
        Imported_Section* s = Section_From(text);
        EXPECT_EQ(Printed([&](FILE* f) { QImport_Print_Section_Graphic(f, s, 0); }), "") << text;
    }
}

TEST_F(Imported_Print, ThickWalledTable) {
    Imported_Section* s = Section_From(
        "\nOBJECT\n2 0 1\n\xAEVollquerschnitt         \xAF\n\nPOLYS 0\nVALUES\n.A__ 12.5\n");
    const std::string head =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"s +
        " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp +
        " 1 0 -1 -1 0\n Kennwerte\n";
    EXPECT_EQ(Printed([&](FILE* f) { QImport_Print_Section_Table(f, s); }),
              head + "     Querschnittsfläche         A   =        12.50 cm╬/2╬r\n"_cp +
                  "#END_OF_TEXT\n");

    Imported_Section* full = Section_From(
        "\nOBJECT\n2 0 1\n\xAEVollquerschnitt         \xAF\nVALUES\n.ALF 0.5\n.I22 80\n"
        ".W2- -16\n");
    EXPECT_EQ(Printed([&](FILE* f) { QImport_Print_Section_Table(f, full); }),
              head + "     Hauptachsenwinkel          ║   =         0.50 °\n"_cp +
                  "     Trägheitsmoment            I╬\\"_cp + "\xD3"s +
                  "╬r  =        80.00 cm╬/4╬r\n"_cp + "     Widerstandsmoment          W\xD3"s +
                  "- =        16.00 cm╬/3╬r\n"_cp + "#END_OF_TEXT\n");
}

}  // namespace

namespace {

class Imported_Print_Values : public Import_Test {};

// The value form of the fixture's angle: its model holds the NEWLINES rows
// with k = 0 (the first plate, 10 cm long and 1 cm thick), the values that
// exist are listed, the others left out.
TEST_F(Imported_Print_Values, ValueForm) {
    Imported_Section* s = Section_From(Angle_Exchange() + ".CM_ 4.5\n");
    const std::string cm = Printed([&](FILE* f) { QImport_Print_Section(f, s, QPRINT_VALUES); });
    const std::string text_block =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Winkel 100x50           \n"s +
        " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dünnwandig\n"_cp + " 0 0 -1 -1 0\n" +
        " Querschnittsabmessungen:  y╬\\min╬r = 0.00 cm, y╬\\max╬r = 0.00 cm, z╬\\min╬r = 0.00 cm, z╬\\max╬r = 0.00 cm\n"_cp +
        " Querschnittsbreite/höhe:  b = 10.00 cm, h = 1.00 cm\n"_cp +
        " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = 0.00 cm, e╬\\z╬r = 0.00 cm, ║ = 0.00 °\n"_cp +
        "#END_OF_TEXT\n#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
        "0.000000 6.000000 0.000000 0.600000\n";
    EXPECT_EQ(cm.substr(0, text_block.size()), text_block);
    const std::string values =
        "-1\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n"
        "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"s +
        " Querschnittsfläche         A   =        19.50 cm╬/2╬r\n"_cp +
        " Biegeträgheitsmoment       I╬\\"_cp + "\xC1" + "╬r  =       210.25 cm╬/4╬r\n"_cp +
        " Torsionsträgheitsmoment    I╬\\T╬r  =         0.25 cm╬/4╬r\n"_cp +
        "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    ASSERT_GE(cm.size(), values.size());
    EXPECT_EQ(cm.substr(cm.size() - values.size()), values);

    // Mode 2 adds the shear centre and the warping constant; mode 8 gives mm.
    const std::string more = Printed([&](FILE* f) { QImport_Print_Section(f, s, 1 | 2 | 4 | 8); });
    EXPECT_EQ(
        more.rfind(
            "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n Querschnittsabmessungen:  y╬\\min╬r = 0.0 mm"_cp, 0),
        0u);
    EXPECT_NE(more.find(" Querschnittsbreite/höhe:  b = 100.0 mm, h = 10.0 mm\n"_cp),
              std::string::npos);
    EXPECT_NE(
        more.find(
            " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = 0.0 mm, z╬\\SM╬r = 0.0 mm\n"_cp),
        std::string::npos);
    EXPECT_NE(more.find(" Wölbträgheitsmoment        I╬\\"_cp + "\xD0"s +
                        "╬r  =         4.50 cm╬/6╬r\n"_cp),
              std::string::npos);
}

// The plate of the fixture's angle as the value form draws it: a 10 x 1 cm
// strip with square ends (end angles 0 in the exchange file), scaled by
// min(6 / 10, 0.6 / 1) = 0.6 into the 6 x 0.6 box, so its outline polygon
// encloses 0.36 · 10 cm² = 3.6 and spans the whole box.  The outline is
// built without any message of the thin-walled solver.
TEST_F(Imported_Print_Values, ValueFormOutlineOfTheAngle) {
    Imported_Section* s = Section_From(Angle_Exchange());
    testing::internal::CaptureStdout();
    const std::string out = Printed([&](FILE* f) { QImport_Print_Section(f, s, QPRINT_VALUES); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const size_t at = out.find(" 18 ");
    ASSERT_NE(at, std::string::npos);
    const char* p = out.c_str() + at + 4;
    char* next = nullptr;
    const long n = std::strtol(p, &next, 10);
    ASSERT_GE(n, 4);
    std::vector<double> x(n), y(n);
    for (long j = 0; j < n; ++j) {
        x[j] = std::strtod(next, &next);
        y[j] = std::strtod(next, &next);
    }
    double twice_area = 0.0;
    for (long j = 0; j < n; ++j) {
        const long k = (j + 1) % n;
        twice_area += x[j] * y[k] - x[k] * y[j];
    }
    EXPECT_NEAR(std::abs(twice_area) / 2, 3.6, 1e-5);
    EXPECT_NEAR(*std::min_element(x.begin(), x.end()), 0.0, 1e-6);
    EXPECT_NEAR(*std::max_element(x.begin(), x.end()), 6.0, 1e-6);
    EXPECT_NEAR(*std::min_element(y.begin(), y.end()), 0.0, 1e-6);
    EXPECT_NEAR(*std::max_element(y.begin(), y.end()), 0.6, 1e-6);
}

// Without NEWLINES the value form falls back to the drawing form.
TEST_F(Imported_Print_Values, ValueFormFallsBackToDrawing) {
    const std::string nodes = "\nNODES 2\n1 0 0\n2 10 0\n", lines = "\nLINES 1\n1 1 2 1\n";
    const std::string cases[] = {
        Exchange(nodes, lines),
        // A line of the model whose rise or thickness is no length of a section.
        Exchange(nodes, lines + "\nNEWLINES\n1 1 2 0 0 1.2 1.2 nan 0 0 0 0 0 1 0 0 0\n -1\n"),
        Exchange(nodes, lines + "\nNEWLINES\n1 1 2 0 0 0.1e308 1 0 0 0 0 0 0 1 0 0 0\n -1\n"),
        Exchange(nodes, lines + "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 inf 0 0\n -1\n"),
        Exchange(nodes, lines + "\nNEWLINES\n1 1 2 0 0 0 1 5 0 0 1e308 0 2 0 0 0\n -1\n"),
    };
    for (const std::string& text : cases) {
        Imported_Section* s = Section_From(text);
        EXPECT_EQ(Printed([&](FILE* f) { QImport_Print_Section(f, s, QPRINT_VALUES); }),
                  Printed([&](FILE* f) { QImport_Print_Section_Graphic_Plain(f, s); }))
            << text;
    }
}

// Only the marked sections are printed, thin-walled ones in the chosen
// form, the others as tables.
TEST_F(Imported_Print_Values, PrintAllMarked) {
    Imported_Section* thin = Section_From(Angle_Exchange());
    Section_From(Angle_Exchange("Nicht gedruckt          "));
    Imported_Section* thick =
        Section_From("\nOBJECT\n2 0 1\n\xAEVollquerschnitt         \xAF\nVALUES\n.A__ 12.5\n");
    EXPECT_EQ(Printed([](FILE* f) { QImport_Print_All_Default(f); }), "");
    QImport_Mark_For_Print(thin);
    QImport_Mark_For_Print(thick);
    EXPECT_EQ(Printed([](FILE* f) { QImport_Print_All_Default(f); }), Printed([&](FILE* f) {
                  QImport_Print_Section_Graphic(f, thin, 0);
                  QImport_Print_Section_Table(f, thick);
              }));
    EXPECT_EQ(Printed([](FILE* f) {
                  QImport_Print_All(f, QPRINT_VALUES);
              }).rfind("#SHOWTABLE\n1 0 1\n", 0),
              0u);
}

}  // namespace
