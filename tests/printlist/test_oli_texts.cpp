/*
 * Prints into a Print_File, or into the work text, and compares the result with the expected
 * markup byte for byte. Zero stripping, the format version and the registered version reader are
 * settings that outlast a call, so a test that changes one sets it again before its checks.
 * Relation signs and check texts are compared directly, without a file.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.h"
#include "print_file.h"
#include "printlist/oli_compare.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_text.h"
#include "printlist/print_header.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(OliText, StripZerosCleansNumbers) {
    const int old = Oli_Set_Strip_Zeros(1);
    Print_File pf;
    // Stripping works on the finished text, not on the arguments: 12.500 becomes 12.5, 3.0 becomes
    // 3, and the 10.50 typed in the format becomes 10.5. The point after "Nr. 3" goes too, as no
    // digit follows it.
    Oli_Text(pf.f, "F = %.3f kN, n = %.1f, Nr. 3. Abs, 10.50", 12.5, 3.0);
    Oli_Set_Strip_Zeros(old);
    EXPECT_TRUE(Has(pf.Text(), " F = 12.5 kN, n = 3, Nr. 3 Abs, 10.5\n#END_OF_TEXT\n"))
        << pf.Text();
}

// The raised 2 and 3 keep the markup that is open at their place, and the
// whole result is kept, however much the replacements add.
TEST(OliText, RaisedDigitsReopenOpenMarkup) {
    std::string text = "╬bA"_cp;
    // Each byte grows to seven, ╬/2 then ╬r then ╬b, because the ╬r that ends the raised digit
    // also ends the open ╬b. The 60 bytes thus become 420.
    for (int i = 0; i < 60; ++i) text += "\xFD";
    text += " B" + std::string("╬r"_cp) + " \xFA";
    // Without a file the text is still built, and Oli_Work_Text gives access to it.
    Oli_Text(nullptr, "%s", text.c_str());
    std::string expected = "╬bA"_cp;
    for (int i = 0; i < 60; ++i) expected += "╬/2╬r╬b"_cp;
    expected += " B╬r ╬/3╬r"_cp;
    EXPECT_EQ(Oli_Work_Text(), expected);
}

TEST(OliText, OlderFormatWritesATableAndMovesBack) {
    Oli_Set_Format_Version(334);
    Print_File pf;
    Oli_Text(pf.f, "%s", "╬_Titel"_cp);
    Oli_One_Line_Text(pf.f, "x");
    Oli_Set_Format_Version(338);
    EXPECT_EQ(pf.Text(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Titel\n \n#END_OF_TEXT\n"
              "#Y_POSITION_CM 1 -0.38\n#Y_POSITION_CM 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 1\n x\n 0 0 0 0\n#Y_POSITION_CM 1 -0.85\n"_cp);
}

TEST(OliText, VersionLineWithoutVersionFile) {
    Print_File pf;
    Oli_Version_Line(pf.f, "x7-ec306");
    EXPECT_TRUE(Has(pf.Text(), " X7-EC306 Version: ???\n")) << pf.Text();
}

// The version text of the registered reader, right-aligned: the left margin
// moves to L + W + 1 - 0.13333 cm per character and back.
TEST(OliText, VersionLineFromTheRegisteredReader) {
    const Version_Text_Reader old = Registered_Version_Text_Reader();
    Register_Version_Text_Reader([](const char*) {
        // Static, because the text is read after the reader has returned.
        static char text[] = "Version 2.01";
        return text;
    });
    Print_File pf;
    Oli_Version_Line(pf.f, "X7-EC306");
    Register_Version_Text_Reader(old);
    const std::string text = pf.Text();
    // rfind from position 0 can only match at the very start, so the margin command must come
    // first.
    EXPECT_EQ(text.rfind("#MARGINS_CM 0x1 16.4", 0), 0u) << text;  // 17 + 1 - 12 x 0.13333
    EXPECT_NE(text.find(" Version 2.01\n"), std::string::npos);
    EXPECT_NE(text.find("#MARGINS_CM 0x1 0 0\n"), std::string::npos);
}

// The tolerance softens only the lower side here: 9.99 is 0.01 below 10.0 and within 0.02, but
// 10.2 stays '>' although 0.2 is within 0.5.
TEST(OliCompare, RelationSigns) {
    struct Case {
        double a, b;
        int n;
        double tol;
        char sign;
    } const cases[] = {
        {10.0, 10.004, 2, 0.01, '='},
        {9.99, 10.0, 2, 0.02, Oli_Below_Within_Tolerance},
        {9.9, 10.0, 2, 0.02, '<'},
        {10.2, 10.0, 2, 0.5, '>'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Oli_Relation_Char_Tol(c.a, c.b, c.n, c.tol), c.sign) << c.a << " " << c.b;
}

TEST(OliCompare, TextsWithGoverningTail) {
    EXPECT_STREQ(Oli_Compare_Text(1.5, 2.0, 2, 0.0, 0, "N", "kN"),
                 "1.50 kN < 2.00 kN  ê N = 1.50 kN"_cp);
    EXPECT_STREQ(Oli_Compare_Text(1.5, 2.0, 2, 0.0, 2, "N", "kN"), "1.50 kN < 2.00 kN");
    char out[Oli_Compare_Text_Max + 1];
    // The sign printed is the relation found, not the one asked for. The "%d" in the name must
    // survive, so the name may not be used as a format.
    EXPECT_STREQ(Oli_Check_Text("F%d", 3.0, "<=", 2.0, 1, out), "3.0 > 2.0  ê  F%d = 2.0"_cp);
    EXPECT_STREQ(Oli_Check_Text("F", 1.0, "<=", 2.0, 1, out), "1.0 < 2.0");
}

TEST(OliCompare, CheckLineFlagsOnlyAFailure) {
    Print_File pf;
    // Equality satisfies "<=", so the result is 1 and no "!!" is written.
    EXPECT_EQ(Oli_Check_Line(pf.f, "a:", 2.0, "<=", 2.0, 2, "", "ok", "nicht ok"), 1);
    EXPECT_FALSE(Has(pf.Text(), "!!"));
    EXPECT_EQ(Oli_Check_Line(pf.f, "a:", 2.5, "<=", 2.0, 2, "", "ok", "nicht ok"), 0);
    EXPECT_TRUE(Has(pf.Text(), " a: ╬b2.50 > 2.00╬r  ╬bnicht ok\n"_cp)) << pf.Text();
    EXPECT_TRUE(Has(pf.Text(), " ╬b!!\n"_cp));
}

TEST(OliRows, ThreeColumnsFromTheMargin) {
    Print_File pf;
    // The column at 0.0 is the margin itself, so three columns need two tab stops and two ╬t.
    Oli_Row_Layout3(0.0, 4.0, 9.0);
    Oli_Row_Cell(pf.f, "%s", "a");
    Oli_Row_Cell(pf.f, "%s", "b");
    Oli_Row_Cell(pf.f, "%d", 3);
    Oli_Row_End(pf.f);
    // Oli_Row_End has closed the row, so this cell must leave no text.
    Oli_Row_Cell(pf.f, "%s", "after the end");
    const std::string text = pf.Text();
    EXPECT_TRUE(Has(text, "0x0 2\n2 4\n2 9\n")) << text;  // tab stops at 4 and 9 cm
    EXPECT_TRUE(Has(text, "\n a╬tb╬t3\n#END_OF_TEXT\n"_cp)) << text;
    EXPECT_FALSE(Has(text, "after"));
}

}  // namespace
