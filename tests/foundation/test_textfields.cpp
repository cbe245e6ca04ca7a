/*
 * Checks readers and writers of delimited strings, copying and trimming of text fields, the search
 * for key lines, line readers and a table of stdio functions. The reading tests make several calls
 * on one scratch file, mostly going on where the one before stopped, so the order of the calls
 * matters. What is left in the file shows how far a call has read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/file_fixture.h"
#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/wrx_stdio.h"

namespace {

TEST(QuotedString, ReadsBetweenGuillemets) {
    char buf[kQuotedStringSize];
    auto f = test::File_With(" \n«AB»«Träger HEA 200»  7«»"_cpv);
    EXPECT_EQ(Read_Quoted_String(f.get(), buf), 2);
    EXPECT_STREQ(buf, "AB");
    // The count is in bytes: 14 holds because ä takes one byte in code page 850.
    EXPECT_EQ(Read_Quoted_String(f.get(), buf), 14);
    EXPECT_STREQ(buf, "Träger HEA 200"_cp);
    EXPECT_EQ(Read_Quoted_String(f.get(), buf), 0);  // a digit: consumed, empty string
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(test::Rest_Of(f.get()), "«»"_cpv);

    auto open_end = test::File_With("«abc"_cpv);
    EXPECT_EQ(Read_Quoted_String(open_end.get(), buf), 3);
    EXPECT_STREQ(buf, "abc");
    // The same 0 comes for a wrong first character, at the end of the file and for a null file, so
    // it does not tell them apart.
    EXPECT_EQ(Read_Quoted_String(open_end.get(), buf), 0);
    EXPECT_EQ(Read_Quoted_String(nullptr, buf), 0);
}

// A string that is too long is not skipped to its close: 99 characters are kept, the one at index
// 99 is read and lost, and the file then stands at index 100, still inside the text.
TEST(QuotedString, LongStringKeeps99) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += char('A' + i % 26);
    auto f = test::File_With("\xAE" + text + "\xAF");
    char buf[kQuotedStringSize];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(Read_Quoted_String(f.get(), buf), 99);
    EXPECT_EQ(std::string(buf), text.substr(0, 99));
    EXPECT_EQ(test::Rest_Of(f.get()), text.substr(100) + "\xAF");
}

TEST(QuotedString, WriteAndReadBack) {
    test::File f(std::tmpfile());
    EXPECT_EQ(Write_Quoted_String(f.get(), "Stütze links"_cp), 0);
    EXPECT_EQ(Write_Quoted_String(f.get(), nullptr), 0);
    EXPECT_EQ(Write_Delimited_String(f.get(), "A B", '(', ')'), 0);
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '(', ')'), 1);
    EXPECT_EQ(test::Content_Of(f.get()), "«Stütze links»«»(A B)"_cpv);
    std::rewind(f.get());
    char buf[kQuotedStringSize];
    EXPECT_EQ(Read_Quoted_String(f.get(), buf), 12);
    EXPECT_STREQ(buf, "Stütze links"_cp);
}

TEST(DelimitedString, CutsToBufferAndSkipsToClose) {
    auto f = test::File_With("  (ABCDEFG)rest [x");
    char buf[5];
    // Size 5 holds four characters and the zero. EFG and the close are read and dropped, so the
    // next call meets the r.
    EXPECT_EQ(Read_Delimited_String(f.get(), buf, 5, '(', ')'), 4);
    EXPECT_STREQ(buf, "ABCD");
    EXPECT_EQ(Read_Delimited_String(f.get(), buf, 5, '(', ')'), 0);  // 'r' is no opening
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(test::Rest_Of(f.get()), "est [x");

    auto g = test::File_With("\t[x");
    EXPECT_EQ(Read_Delimited_String(g.get(), buf, 5, '[', ']'), 1);  // ends at end of file
    EXPECT_STREQ(buf, "x");
    EXPECT_EQ(Read_Delimited_String(g.get(), buf, 0, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(nullptr, buf, 5, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(g.get(), nullptr, 5, '[', ']'), -1);
}

TEST(TextField, TrimAndCopy) {
    struct Case {
        const char* source;
        int width;
        int flags;
        const char* field;
    };
    // The width counts the terminating zero: width 6 gives AB and three blanks, width 1 leaves
    // room for the zero alone. Trailing blanks are trimmed after the cut: width 9 first keeps "IPE
    // 300 " with its blank, then loses it.
    const Case cases[] = {
        {" AB", 6, kTrimLeading | kPadBlanks, "AB   "},
        {"  HEA 200  \n", 20, kTrimLeading | kTrimTrailing, "HEA 200"},
        {"IPE 300 S235", 8, 0, "IPE 300"},
        {"IPE 300 S235", 9, kTrimTrailing, "IPE 300"},
        {nullptr, 4, kPadBlanks, "   "},
        {"abc", 1, kPadBlanks, ""},
    };
    for (const auto& c : cases) {
        char field[32];
        std::memset(field, 'x', sizeof field);
        EXPECT_EQ(Copy_String_Field(c.source, field, c.width, c.flags), int(std::strlen(c.field)));
        EXPECT_STREQ(field, c.field) << (c.source ? c.source : "NULL");
    }
    EXPECT_EQ(Copy_String_Field("a", nullptr, 5, 0), 0);
    char field[2] = "z";
    EXPECT_EQ(Copy_String_Field("a", field, 0, 0), 0);
    EXPECT_STREQ(field, "z");

    char blanks[] = " \t \n";
    EXPECT_EQ(Trim_String(blanks, kTrimTrailing), 0);
    EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

TEST(LineKey, FindsLinesBeginningWithKeyword) {
    auto f = test::File_With("#EO\n #EOC\n#EOCX tail\nA\n#EOC\nB\n");
    EXPECT_EQ(Find_Line_Key(f.get(), "#EOC", 0), 1);  // #EOCX, not the indented line
    EXPECT_EQ(test::Rest_Of(f.get()), "A\n#EOC\nB\n");
    // With 1 the search starts again at the top and meets #EOCX once more; the next call, with 0,
    // goes on from there to the plain #EOC.
    EXPECT_EQ(Find_Line_Key(f.get(), "#EOC", 1), 1);
    EXPECT_EQ(Find_Line_Key(f.get(), "#EOC", 0), 1);
    EXPECT_EQ(test::Rest_Of(f.get()), "B\n");
    EXPECT_EQ(Find_Line_Key(f.get(), "#EOC", 0), 0);
    EXPECT_EQ(Find_Line_Key(f.get(), "", 1), 0);
    EXPECT_EQ(Find_Line_Key(nullptr, "#EOC", 1), 0);

    auto last = test::File_With("x\n#WXP_HEADER");  // last line without line end
    EXPECT_EQ(Find_Line_Key(last.get(), "#WXP_HEADER", 0), 1);
}

TEST(ReadLine, CutsLongLinesAndSkipsTheirRest) {
    auto f = test::File_With("ABCDEF\nXY\n\nZ");
    char buf[4];
    // The result is the length kept plus one for the zero: ABC gives 4, and DEF is skipped. An
    // empty line and the end of the file both give 1, so a caller cannot tell them apart by it.
    EXPECT_EQ(Read_Line(f.get(), buf, 4), 4);
    EXPECT_STREQ(buf, "ABC");
    EXPECT_EQ(Read_Line(f.get(), buf, 4), 3);
    EXPECT_STREQ(buf, "XY");
    EXPECT_EQ(Read_Line(f.get(), buf, 4), 1);
    EXPECT_EQ(Read_Line(f.get(), buf, 4), 2);
    EXPECT_STREQ(buf, "Z");
    EXPECT_EQ(Read_Line(f.get(), buf, 4), 1);  // end of file
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Line(nullptr, buf, 4), 1);
    EXPECT_EQ(Read_Line(f.get(), buf, 0), -1);

    auto g = test::File_With("  \t x\nrest");
    EXPECT_EQ(Skip_Blanks(g.get()), 'x');
    EXPECT_EQ(Skip_Rest_Of_Line(g.get()), '\n');
    EXPECT_EQ(Skip_Rest_Of_Line(g.get()), EOF);
}

}  // namespace

namespace {

TEST(StdioTable, TheProgramsFunctionsActOnItsFiles) {
    // The table must be set before a call goes through it. Its functions have to work on a stream
    // the test itself opened.
    Set_WRX_Stdio_Table();
    ASSERT_EQ(WRX_STDIO_FCT->count, 18);
    test::File f(std::tmpfile());
    EXPECT_EQ(WRX_STDIO_FCT->Fprintf(f.get(), "#SHOWPARA %d\n", 3), 12);
    char buf[32];
    EXPECT_EQ(WRX_STDIO_FCT->Sprintf(buf, "%.2f", 2.5), 4);
    int n = 0;
    EXPECT_EQ(WRX_STDIO_FCT->Sscanf("17", "%d", &n), 1);
    EXPECT_EQ(n, 17);
    EXPECT_EQ(test::Content_Of(f.get()), "#SHOWPARA 3\n");
}

}  // namespace
