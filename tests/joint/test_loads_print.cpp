// The load tables of the input protocol: the list up to four combinations,
// the table from five on, the column forces of a frame corner computed from
// the equilibrium of its beams.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/annex_fixture.h"
#include "joint/loads.h"
#include "joint/loads_print.h"
#include "joint_test.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

namespace {

using annex_test::Written_By;

// Runs Loads_Print_Tables into the file that Written_By supplies and returns what was written
// there. The second OLI_End_Text has to stay inside the lambda: it closes the paragraph while that
// file is still open, so the closing output belongs to the returned text.
std::string Printed(const Joint_Record* r, int level = 1) {
    OLI_End_Text(nullptr);  // no paragraph of an earlier print stays open
    return Written_By([&](FILE* f) {
        Loads_Print_Tables(r, f, level);
        OLI_End_Text(f);
    });
}

// A joint with `count` combinations in `mode`, no sketches.
void With_Loads(Joint& j, int count, int mode) {
    // The old loads are released first because a test may call this twice on one joint, as the
    // first test does with 1 and then 2 combinations.
    Loads_Free(&j->loads);
    Loads_Alloc(&j->loads, count, mode);
    j->print_options.sketches = 0;
}

// Fetch the pointer anew after each With_Loads, which frees the loads it pointed into.
Load_Combination* In_Force(Joint& j) {
    return Loads_Array_In_Force(&j->loads);
}

TEST(Loads_Print_Tables, Combinations_Without_Forces) {
    Application app(153);
    Joint j;
    With_Loads(j, 1, kLoads_Face_Axis_EC3);
    EXPECT_EQ(Printed(&j.r), "");  // not even the heading

    With_Loads(j, 2, kLoads_Face_Axis_EC3);
    std::strcpy(In_Force(j)[1].name, "  Wind  ");
    const std::string text = Printed(&j.r);
    EXPECT_NE(
        text.find("Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen"_cp),
        std::string::npos)
        << text;
    // The line break directly after the colon shows that a combination with neither name nor
    // forces prints its bare number. It appears here because the other combination has a name;
    // alone, as above, it prints nothing.
    EXPECT_NE(text.find("Lk 1:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Lk 2: \xCEt"), std::string::npos) << text;
    EXPECT_NE(text.find("Wind"), std::string::npos) << text;
    // Searching for "kN" rules out moments as well, since "kNm" contains it.
    EXPECT_EQ(text.find("kN"), std::string::npos) << text;
}

TEST(Loads_Print_Tables, List_Lines_By_Section_And_Joint) {
    // The twelve forces are four sections of three, each in the order N, M, V: beam 1, beam 2,
    // column 1, column 2. Index 4 is therefore 3 * 1 + 1, the moment of beam 2, and index 11 is 3
    // * 3 + 2, the shear force of column 2.
    struct Case {
        int application;
        int joint_side;
        int mode;
        int force;     // index into the twelve forces
        double value;  // N or N mm
        const char* line;
    };
    // Forces are printed in kN and moments in kNm with two decimals: -12500 N becomes -12.50 kN
    // and 25e6 N mm becomes 25.00 kNm. The index of the symbol depends on the mode as well as on
    // the section, so a new mode needs its own row.
    const Case cases[] = {
        // Cantilever moment of a one-sided beam-to-column connection: 25 kNm.
        {153, kSide_Right, kLoads_Face_Axis_EC3, 4, 25e6,
         " \xCEtM\xCE\\b2,Ed\xCEr = 25.00 kNm  (Kragarm)\n"},
        // Two-sided: section 1 is numbered and marked right.
        {153, kSide_Both, kLoads_Face_Axis_EC3, 0, -12500,
         " \xCEtN\xCE\\b1,Ed\xCEr = -12.50 kN  (rechts)\n"},
        {153, kSide_Both, kLoads_Node, 5, 3000, " \xCEtV\xCE\\j,b2,Ed\xCEr = 3.00 kN  (links)\n"},
        // Perpendicular to the connection plane, section 2: three blanks.
        {153, kSide_Right, kLoads_Face_Plane, 3, 1000,
         " \xCEtN\xCE\\d2\xCEr = 1.00 kN   (Kragarm)\n"},
        {153, kSide_Right, kLoads_Face_Axis_EC3, 7, -2e6,
         " \xCEtM\xCE\\c1,Ed\xCEr = -2.00 kNm  (unten)\n"},
        {153, kSide_Right, kLoads_Face_Axis_EC3, 11, 500,
         " \xCEtV\xCE\\c2,Ed\xCEr = 0.50 kN  (oben)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Application app(c.application);
        Joint j;
        With_Loads(j, 1, c.mode);
        j->connection.joint_side = c.joint_side;
        In_Force(j)[0].forces[c.force] = c.value;
        const std::string text = Printed(&j.r);
        // The label is joined to the expected line so that the force must follow "Lk 1:" at once;
        // a further force printed before it would fail the test.
        EXPECT_NE(text.find("Lk 1:" + std::string(c.line)), std::string::npos) << text;
    }
}

TEST(Loads_Print_Tables, Node_Forces_Show_The_Utilisation_Of_The_Last_Computation) {
    Application app(153);
    Joint j;
    With_Loads(j, 1, kLoads_Node);
    In_Force(j)[0].forces[1] = 80e6;
    // Without allocated results a node line ends after the forces, as in the kLoads_Node row of
    // the list test. With them, the value of the same combination index is appended with three
    // decimals, 0.8734 as 0.873.
    Joint_Results_Alloc(&j.r);
    j->results[0].max_utilisation = 0.8734;
    const std::string text = Printed(&j.r);
    EXPECT_NE(text.find("M\xCE\\j,b,Ed\xCEr = 80.00 kNm  U = 0.873\n"), std::string::npos) << text;
}

TEST(Loads_Print_Tables, Frame_Corner_Column_Forces_From_Equilibrium) {
    // Horizontal beam on the right: N = V2 - V1, V = N1 - N2, M = M1 - M2.
    Application app(154);
    Joint j;
    With_Loads(j, 1, kLoads_Node);
    j->connection.joint_type = kJoint_Frame_Corner;
    j->connection.variant = 1;
    j->connection.joint_side = kSide_Right;
    j->connection.right.beam.face_angle = 0.0;
    double* f = In_Force(j)[0].forces;
    f[0] = 10e3;  // N1
    f[1] = 50e6;  // M1
    f[2] = 20e3;  // V1
    const std::string text = Printed(&j.r);
    // Section 2 carries no forces, so the equilibrium gives N = 0 - 20 = -20 kN, V = 10 - 0 = 10
    // kN and M = 50 - 0 = 50 kNm.
    EXPECT_NE(text.find(" \xCEtN\xCE\\j,c1,Ed\xCEr = -20.00 kN  M\xCE\\j,c1,Ed\xCEr = 50.00 kNm  "
                        "V\xCE\\j,c1,Ed\xCEr = 10.00 kN  (berechnet)\n"),
              std::string::npos)
        << text;

    // Beam at 30°, left side: N = s N1 + c V1, V = -c N1 + s V1, M = -M1.
    j->connection.joint_side = kSide_Left;
    // The angle goes to the left beam because the side was switched; the three forces set above
    // stay as they are. Here s = sin 30° = 0.5 and c = cos 30° = 0.8660.
    j->connection.left.beam.face_angle = 30.0;
    const std::string left = Printed(&j.r);
    // 0.5 * 10 + 0.8660 * 20 = 22.32; -0.8660 * 10 + 0.5 * 20 = 1.34.
    EXPECT_NE(left.find("N\xCE\\j,c1,Ed\xCEr = 22.32 kN  M\xCE\\j,c1,Ed\xCEr = -50.00 kNm  "
                        "V\xCE\\j,c1,Ed\xCEr = 1.34 kN  (berechnet)\n"),
              std::string::npos)
        << left;
}

TEST(Loads_Print_Tables, Table_From_Five_Combinations) {
    Application app(153);
    Joint j;
    With_Loads(j, 5, kLoads_Face_Axis_EC3);
    for (int i = 0; i < 5; ++i) {
        In_Force(j)[i].forces[0] = 1000.0 * (i + 1);        // N1
        In_Force(j)[i].forces[2] = i == 2 ? 0.0 : 12345.0;  // V1, missing in Lk 3
        // A column is printed only for a force that counts in some combination. This tiny moment
        // must not open an M column, which would change the head compared below.
        In_Force(j)[i].forces[4] = 0.0005;                  // M2 within the tolerance
    }
    std::strcpy(In_Force(j)[4].name, " Schnee ");
    const std::string text = Printed(&j.r);
    // Compared as one piece, so that the title, column widths, units and first rows must follow
    // each other without a gap. The literal is split after \xE1 because the next letter, e, is a
    // hexadecimal digit and would be read as part of the escape.
    const std::string head =
        "#SHOWTABLE\n0 0 1\n N\xCE\\b,Ed\xCEr,V\xCE\\b,Ed\xCEr: Schnittgr\x94\xE1"
        "en nach der Vorzeichenregel des EC 3-1-8\n"
        "1 1 -1 -1 6\n4.4 4.6 24.5 24.5 24.5 24.5\n"
        " Lk      N\xCE\\b,Ed\xCEr     V\xCE\\b,Ed\xCEr \n"
        " --       kN        kN   \n"
        " 1        1.00     12.35 \n"
        " 2        2.00     12.35 \n"
        " 3        3.00      ---  \n";
    EXPECT_NE(text.find(head), std::string::npos) << text;
    // The name loses its trailing blank, and the end mark follows the last row directly.
    EXPECT_NE(text.find(" 5        5.00     12.35   Schnee\n#END_OF_TEXT\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("schweissnaht_2"), std::string::npos);
    // This is the suffix that widens the table; five combinations must not get it, while the 21 of
    // the next test do.
    EXPECT_EQ(text.find(" 0 0 0 0 0 0 0 2"), std::string::npos);
}

TEST(Loads_Print_Tables, More_Than_20_Combinations_Widen_The_Table) {
    Application app(153);
    Joint j;
    With_Loads(j, 21, kLoads_Node);
    for (int i = 0; i < 21; ++i) In_Force(j)[i].forces[1] = 1e6;
    const std::string text = Printed(&j.r);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Vorzeichenregel der Statik\n1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 14.5"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 21       1.00 \n"), std::string::npos) << text;
}

TEST(Loads_Print_Tables, Coordinate_Picture_By_Joint) {
    struct Case {
        int application;
        int joint_type;
        int joint_side;
        int variant;
        int mode;
        const char* picture;
    };
    // In these rows the picture name ends in _1 for kLoads_Node and kLoads_Face_Axis_Statics, and
    // in _0 for the EC3 and plane modes. The part before it follows the joint type, the side and,
    // for a frame corner, the row's variant.
    const Case cases[] = {
        {153, kJoint_Beam_Column, kSide_Right, 0, kLoads_Face_Axis_EC3, "kos_lasten1_0"},
        {153, kJoint_Beam_Column, kSide_Both, 0, kLoads_Node, "kos_lasten1b_1"},
        {153, kJoint_Beam_Splice, kSide_Right, 0, kLoads_Face_Axis_Statics, "kos_lasten_1"},
        {154, kJoint_Frame_Corner, kSide_Left, 3, kLoads_Face_Plane, "kos_lasten3a_0"},
        {154, kJoint_T_Joint, kSide_Both, 1, kLoads_Node, "kos_lasten2_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Application app(c.application);
        Joint j;
        With_Loads(j, 1, c.mode);
        // Must come after With_Loads, which switches the sketches off.
        j->print_options.sketches = 1;
        j->connection.joint_type = c.joint_type;
        j->connection.joint_side = c.joint_side;
        j->connection.variant = c.variant;
        // A single combination without forces prints nothing, so one force is needed to get any
        // output to search for the picture.
        In_Force(j)[0].forces[1] = 1e6;
        const std::string text = Printed(&j.r);
        EXPECT_NE(text.find(std::string(c.picture) + ".ocm"), std::string::npos) << text;
    }
}

}  // namespace
