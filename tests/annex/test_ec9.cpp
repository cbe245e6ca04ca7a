// EN 1999-1-1 part of a national annex: defaults, section body of every
// version, equality, copy and the print table.
#include <gtest/gtest.h>

#include "annex/ec9.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

using namespace annex_test;

namespace {

// Checks the EN 1999-1-1 part of an annex from its text form to its printed table. Read_Body turns
// a text into a parameter set, which serves both the table of body versions and the round trip of
// a written body. The last test takes the whole path: a record is saved as a user file, listed,
// chosen by name, activated and printed.
EC9_Params Read_Body(const std::string& text) {
    // The set starts at zero, so any default found in it afterwards was put there by EC9_Read
    // itself.
    EC9_Params p{};
    FILE* f = Stream_Of(text);
    // A body that is cut short or empty also counts as read. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    EXPECT_EQ(EC9_Read(f, &p), 1);
    std::fclose(f);
    return p;
}

}  // namespace

TEST(EC9, RecommendedValuesAndTheirBody) {
    EC9_Params p, q;
    // The text expected below holds the version 4, the variant 0, nine factors and, on a line of
    // its own, the constant C.
    EC9_Defaults(&p);
    // EN 1999-1-1 6.1.3 and 8.1.1: gamma_M1 = 1.10, gamma_M2 = 1.25, gamma_Ma = 3.0.
    EXPECT_EQ(Written_By([&](FILE* f) { EC9_Write(f, &p); }),
              " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000"
              " 1.000000\n 1.200000\n");
    // The function hands back its argument, which is what lets the variant be read in the same
    // expression.
    EXPECT_EQ(EC9_Defaults_Variant1(&q)->variant, 1);
    EXPECT_EQ(EC9_Equal(&p, &q), 0);  // the sets differ only in the variant
    q.variant = 0;
    EXPECT_EQ(EC9_Equal(&p, &q), 1);
    EXPECT_EQ(EC9_Defaults(nullptr), nullptr);
}

TEST(EC9, BodiesOfEveryVersion) {
    struct Case {
        const char* body;
        int version;
        double M0, M1, M2, Mp, Mw, Ma, C;
    };
    // Neighbouring factors differ in the full bodies, so a value read into the wrong field shows.
    // In version 3 the first factor 1.2 fills both gamma_M0 and gamma_M1, and 1.4 is then
    // gamma_M2; in version 2 the trailing 9.9 is ignored and C keeps its default 1.2.
    const Case cases[] = {
        {" 4\n 1\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 2.9 1.05\n 1.1\n", 4, 1.2, 1.3, 1.4, 1.5, 1.6, 2.9,
         1.1},
        // Version 3: one factor for cross-sections and members, then gamma_M2.
        {" 3 0 1.2 1.4 1.5 1.6 1.7 1.8 2.9 1.05 1.1", 3, 1.2, 1.2, 1.4, 1.5, 1.6, 2.9, 1.1},
        // Version 2: no constant C.
        {" 2 0 1.2 1.4 1.5 1.6 1.7 1.8 2.9 1.05 9.9", 2, 1.2, 1.2, 1.4, 1.5, 1.6, 2.9, 1.2},
        // Version 1: gamma_M0, gamma_M2 and gamma_Mp only.
        {" 1 0 1.2 1.4 1.5 1.6", 1, 1.2, 1.2, 1.4, 1.5, 1.25, 3.0, 1.2},
        // A body cut short keeps the defaults from there on.
        {" 4 0 1.2 1.3", 4, 1.2, 1.3, 1.25, 1.25, 1.25, 3.0, 1.2},
        // No body (the section of an older file): the defaults.
        {"", 4, 1.1, 1.1, 1.25, 1.25, 1.25, 3.0, 1.2},
    };
    for (const Case& c : cases) {
        const EC9_Params p = Read_Body(c.body);
        // The record keeps the version of the body it came from; without a body it is 4.
        EXPECT_EQ(p.version, c.version) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_M0, c.M0) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_M1, c.M1) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_M2, c.M2) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_Mp, c.Mp) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_Mw, c.Mw) << c.body;
        EXPECT_DOUBLE_EQ(p.gamma_Ma, c.Ma) << c.body;
        EXPECT_DOUBLE_EQ(p.C, c.C) << c.body;
    }
    // A null stream is reported by 0, unlike an empty one, which gives the defaults and 1.
    EXPECT_EQ(EC9_Read(nullptr, nullptr), 0);
}

TEST(EC9, WrittenBodyReadsBackEqualAndCopyKeepsTheVersion) {
    EC9_Params p;
    EC9_Defaults_Variant1(&p);
    p.gamma_M1 = 1.2;
    p.gamma_Ms_ult = 1.3;
    const EC9_Params back = Read_Body(Written_By([&](FILE* f) { EC9_Write(f, &p); }));
    EXPECT_EQ(EC9_Equal(&back, &p), 1);
    // A short body of version 3 supplies a target whose version and factors both differ from the
    // source.
    EC9_Params target = Read_Body(" 3 0 1.0 1.0");
    EC9_Copy(&target, &p);
    // The copy takes over the values but leaves the version of the target, and EC9_Equal still
    // finds the two sets equal.
    EXPECT_EQ(target.version, 3);
    EXPECT_EQ(EC9_Equal(&target, &p), 1);
}

TEST_F(Annex_Test, EC9FactorsComeFromTheActiveAnnexAndArePrinted) {
    // A user annex with its own aluminium factors is written and read back.
    NAD_Record record;
    NAD_Record_Defaults(&record);
    std::snprintf(record.name, sizeof record.name, "Alu");
    record.ec9.gamma_M0 = 1.15;
    record.ec9.gamma_M1 = 1.2;
    Scan_NAD_List();  // creates the user folder
    // NAD_Save returns 0 for success, while NAD_Activate below returns 1.
    ASSERT_EQ(NAD_Save(1, &record), 0);
    // The second scan brings the new file into the list. A name that is not listed falls back to
    // the German annex, and the two factors below would then differ.
    Scan_NAD_List();
    NAD_Set_Current_Name("Alu");
    ASSERT_EQ(NAD_Activate(), 1);
    const EC9_Params* p = NAD_Get_EC9();
    EXPECT_DOUBLE_EQ(p->gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(p->gamma_M1, 1.2);

    OLI_Reset_Stream();
    // The factors 1.15 and 1.20 come from the user file; the other values are the defaults written
    // along with them.
    EXPECT_EQ(
        Written_By(EC9_Print),
        "#FLAGS 0x380\n#RESERVE_SPACE_CM 6\n"
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#Y_POSITION_CM 1 -0.5\n"
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
        " Kapitel      Wert                          Bedeutung\n"
        " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"
        "              └╬\\M0╬r     = 1.15                Querschnittsversagen                    \n"
        "              └╬\\M1╬r     = 1.20                Stabilitätsversagen                     \n"
        "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n"
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"
        "              └╬\\Mp╬r     = 1.25                Bolzenverbindungen                      \n"
        "              └╬\\Mw╬r     = 1.25                Schweißverbindungen                     \n"
        "              └╬\\Ms,ser╬r = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    \n"
        "              └╬\\Ms,ult╬r = 1.25                Gleitwiderstand im GZ d. Tragf.         \n"
        "              └╬\\Ma╬r     = 3.00                Geklebte Verbindungen                   \n"
        "              └╬\\Mp,ser╬r = 1.00                Bolzen im GZ d. Gebrauchst.             \n"
        "\n#END_OF_TEXT\n"_cp);
}
