// Design-code names, list of standards and version file.
#include <gtest/gtest.h>

#include <cstring>

#include "annex/design_code.h"
#include "annex_fixture.h"
#include "platform/cp850.h"

using annex_test::Annex_Test;
using annex_test::Write_Text;

// Checks three lookups: the printed name of a design code, the bibliography lines for a code type,
// and the version text read from a program's directory under EXEC. Names and bibliography depend
// on settings made by earlier calls (edition context, active annex, bibliography variant), so the
// order of calls within a test matters. The annex and file tests use the fixture's private
// directories; the name test runs without it.
TEST(Design_Code_Name, NamesByTypeFormAndEdition) {
    struct Case {
        int type, with_edition, short_form;
        const char* expected;
    };
    // Types 16 and 25 share one name here, though their bibliographies differ in length; types
    // without a name give an empty string, not null.
    const Case cases[] = {
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {13, 1, 0, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp},
        {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp},
        {12, 0, 1, "EC 3-1-1"},
        {24, 1, 1, "EC 3-1-5 (10.19)"},
        {3, 1, 1, "ÖN B 4700 (6.01)"_cp},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {16, 1, 0, "DIN 18800 (11.08)"},
        {25, 1, 0, "DIN 18800 (11.08)"},
        {14, 1, 0, ""},
        {-1, 0, 0, ""},
        {33, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Design_Code_Name(c.type, c.with_edition, c.short_form), c.expected)
            << "type " << c.type;
    // The newer editions of the national concrete codes.
    Set_Design_Code_Context(0);
    EXPECT_STREQ(Design_Code_Name(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Design_Code_Name(2, 1, 1), "DIN-Fb 102 (3.09)");
    EXPECT_STREQ(Design_Code_Name(13, 1, 1), "EC 3-1-8 (12.10)");
    // Context 1 brings back the older edition, 3.03 instead of 3.09. No fixture resets the context
    // here, so the test ends by setting it.
    Set_Design_Code_Context(1);
    EXPECT_STREQ(Design_Code_Name(2, 1, 1), "DIN-Fb 102 (3.03)");
}

TEST_F(Annex_Test, BibliographyListsTheGermanAnnexWhileItIsActive) {
    Install_Builtin_Annexes();
    const char* lines[6] = {};
    ASSERT_STREQ(NAD_Get_Name(), "Deutschland");
    ASSERT_EQ(Design_Code_Bibliography(12, lines), 5);
    EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[4],
                 "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018");
    EXPECT_EQ(Design_Code_Bibliography(16, lines), 4);  // all three parts of DIN 18800
    EXPECT_EQ(Design_Code_Bibliography(25, lines), 1);  // part 1 only
    EXPECT_EQ(Design_Code_Bibliography(19, lines), 6);  // with NA and DIN 1052-10
    EXPECT_EQ(Design_Code_Bibliography(6, lines), 0);
    EXPECT_EQ(Design_Code_Bibliography(7, lines), 0);
    // Type 40 yields one empty line, whereas types 6 and 7 yield none.
    ASSERT_EQ(Design_Code_Bibliography(40, lines), 1);
    EXPECT_STREQ(lines[0], "");
    Set_Bibliography_Variant(1);
    ASSERT_EQ(Design_Code_Bibliography(10, lines), 4);
    EXPECT_EQ(std::strncmp(lines[0], "ENV 1992-1-2", 12), 0);
    Set_Bibliography_Variant(0);

    // Setting the name comes first, then activation; type 12 drops from 5 lines to 4 and type 19
    // from 6 to 3.
    NAD_Set_Current_Name("EC-Standardparameter");
    NAD_Activate();
    EXPECT_EQ(Design_Code_Bibliography(12, lines), 4);  // no national-annex line
    EXPECT_EQ(Design_Code_Bibliography(19, lines), 3);
}

TEST_F(Annex_Test, BibliographyLinesFitTheirSlots) {
    const char* lines[6] = {};
    for (int type = 0; type <= 32; ++type) {
        const int n = Design_Code_Bibliography(type, lines);
        // Stops before the loop below could index past the six slots.
        ASSERT_LE(n, 6);
        for (int i = 0; i < n; ++i) EXPECT_LE(std::strlen(lines[i]), 104u) << type;
    }
}

TEST_F(Annex_Test, VersionFileEndsInTheSuffixOfTheLastChange) {
    struct Case {
        const char* file;
        const char* expected;  // none: no version
    };
    // The last mark wins: with <05 and then <07, the final two characters of 2.4.03 become 07.
    const Case cases[] = {
        {"jointdesign 2.4.03\n- first <05 change\n- second <07 change\n", "jointdesign 2.4.07"},
        {"jointdesign 2.4.03\nno mark\n", "jointdesign 2.4.03"},
        {"jointdesign 2.4.03\r\n<1", "jointdesign 2.4.03"},  // a mark without two characters
        {"", nullptr},
    };
    // Each case overwrites the same file, so a text kept from an earlier read would fail the next
    // case.
    for (const Case& c : cases) {
        Write_Text(exec_ / "ec3" / "version", c.file);  // found without regard to case
        const char* text = Read_Version_File("EC3");
        if (c.expected)
            EXPECT_STREQ(text, c.expected);
        else
            EXPECT_EQ(text, nullptr);
    }
    EXPECT_EQ(Read_Version_File("missing"), nullptr);
    ::unsetenv("EXEC");
    EXPECT_EQ(Read_Version_File("EC3"), nullptr);
}
