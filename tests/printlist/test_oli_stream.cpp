/*
 * Compares the text that the OLI paragraph writer leaves in a stream with the exact expected
 * characters. The setters take no file: they change properties held between calls, and the next
 * OLI_Printf finds out from them whether a new run must come before its text. OLI_End_Text closes
 * the block and resets those properties, so the order of calls is part of what is tested. The
 * block writers are also called directly, with their properties passed in, and one test writes
 * through the program's own stdio table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "print_file.h"
#include "printlist/oli_stream.h"

namespace {

TEST(OliStream, WorkedExampleIndentAndSpaceBefore) {
    Print_File p;
    OLI_Printf(p.f, "Nachweis A\n");
    // Nothing reaches the file here; both settings wait for the next text. The space before then
    // travels in the word 0x1004 with its value 0.3, the indent in the property block under bit
    // 0x20, where left and right are written as a pair: "2 1.5 2 0".
    OLI_Set_Left_Indent(1.5);
    OLI_Add_Space_Before(0.3);
    OLI_Printf(p.f, "Nachweis B\n");
    EXPECT_EQ(OLI_End_Text(p.f), 0);
    EXPECT_EQ(p.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n Nachweis A\n"
              "#END_OF_TEXT\n0x1004\n2 0.3\n0x20\n4\n2 1.5 2 0\n-1\n Nachweis B\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(OliStream, TextLines) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything; each one gets
        // the stream as its argument.
        void (*write)(FILE*);
        std::string want;
    };
    const Case cases[] = {
        {"two calls make one line",
         [](FILE* f) {
             // No line end yet, so the line stays open. The blank in front belongs to the start of
             // a line, not to a call, which is why the second call adds none.
             OLI_Printf(f, "M = ");
             OLI_Printf(f, "%.2f kNm\n", 12.5);
         },
         kParaHead + " M = 12.50 kNm\n"},
        {"one call with two lines", [](FILE* f) { OLI_Printf(f, "a\nb\n"); },
         kParaHead + " a\n b\n"},
        {"empty lines, then a line left open for the next call",
         [](FILE* f) {
             OLI_Printf(f, "\n\na");
             OLI_Printf(f, "b\n");
         },
         kParaHead + " \n \n ab\n"},
        {"a text of several lines after an open line",
         [](FILE* f) {
             OLI_Printf(f, "a");
             OLI_Printf(f, "b\nc");
             OLI_Printf(f, "\n");
         },
         kParaHead + " ab\n c\n"},
        {"user text with percent signs goes as it is",
         [](FILE* f) { OLI_Printf(f, "%s: %s\n", "100 %", "%d %s %%"); },
         kParaHead + " 100 %: %d %s %%\n"},
        {"a zero put by %c ends the text",
         [](FILE* f) {
             // The formatted text is handled as a C string: it stops at the zero, so "b" and its
             // line end are lost. The line is still open when "c" arrives, which gives " ac".
             OLI_Printf(f, "a%cb\n", '\0');
             OLI_Printf(f, "c\n");
         },
         kParaHead + " ac\n"},
        {"the longest text of line ends only: a blank and a line end each",
         [](FILE* f) { OLI_Printf(f, "%s", std::string(OLI_Text_Max, '\n').c_str()); },
         kParaHead +
             [] {
                 // The output is twice as long as the text: each of the OLI_Text_Max line ends
                 // becomes a blank and a line end. A buffer sized for the text alone would not
                 // hold it.
                 std::string lines;
                 for (int i = 0; i < OLI_Text_Max; ++i) lines += " \n";
                 return lines;
             }()},
        {"an empty text opens the block and writes no line",
         [](FILE* f) { OLI_Printf(f, "%s", ""); }, kParaHead},
        {"a new text between default properties",
         [](FILE* f) {
             OLI_Printf(f, "a\n");
             // Starts a new run although no property differs: the word is the plain 0x4, the mask
             // 0x0 and the style the default 4.
             OLI_New_Text();
             OLI_Printf(f, "b\n");
         },
         kParaHead + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"},
        {"space before inside an open block travels in the word",
         [](FILE* f) {
             OLI_Printf(f, "a\n");
             // The spaces add up, 0.3 + 0.3 = 0.6. With a block already open the sum goes out once
             // with the word, 0x4 plus 0x1000, and the property mask stays 0x0.
             OLI_Add_Space_Before(0.3);
             OLI_Add_Space_Before(0.3);
             OLI_Printf(f, "b\n");
         },
         kParaHead + " a\n#END_OF_TEXT\n0x1004\n2 0.6\n0x0\n4\n-1\n b\n"},
        {"space before the first text sits in the property block",
         [](FILE* f) {
             // With no block open there is no word to carry the space, so the sum 0.6 appears
             // under property bit 0x10 of the opening block.
             OLI_Add_Space_Before(0.3);
             OLI_Add_Space_Before(0.3);
             OLI_Printf(f, "a\n");
         },
         "\n#SHOWPARA\n0x10\n4\n2 0.6\n-1\n a\n"},
        {"an open line is closed before a new run",
         [](FILE* f) {
             OLI_Printf(f, "a");
             // The style has no mask bit of its own; it is the number after the mask. The pending
             // change ends the open line first, so that #END_OF_TEXT starts a line.
             OLI_Set_Text_Style(3);
             OLI_Printf(f, "b\n");
         },
         kParaHead + " a\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n b\n"},
        {"a negative zero indent is the default indent",
         [](FILE* f) {
             OLI_Printf(f, "a\n");
             // Indents are compared by value, and -0.0 equals 0.0, so no run is written. Tab
             // positions are treated differently, see the tab list test below.
             OLI_Set_Left_Indent(-0.0);
             OLI_Printf(f, "b\n");
         },
         kParaHead + " a\n b\n"},
        {"a property set back writes no run; a change after that does",
         [](FILE* f) {
             OLI_Printf(f, "a\n");
             // The properties count as they stand when text is printed. Going to 1.0 and back to
             // 0.0 between two texts leaves no trace, and the later style change must still be
             // noticed.
             OLI_Set_Left_Indent(1.0);
             OLI_Set_Left_Indent(0.0);
             OLI_Printf(f, "b\n");
             OLI_Printf(f, "c\n");
             OLI_Set_Text_Style(3);
             OLI_Printf(f, "d\n");
         },
         kParaHead + " a\n b\n c\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n d\n"},
        {"a forced run carries bit 0x2000",
         [](FILE* f) {
             OLI_Printf(f, "a\n");
             OLI_Force_Para_Output();
             OLI_Printf(f, "b\n");
         },
         kParaHead + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n"},
        {"factor, extra length, extra numbers and caller bits",
         [](FILE* f) {
             OLI_Set_Factor(0.8);
             OLI_Set_Extra_Length(1.25);
             // The caller's bits are masked: of 0xFFFF the block shows 0xd88. Bits 0x10, 0x20,
             // 0x40 and 0x200 stay clear, because space before, indents, tabs and extra numbers
             // are at their defaults and a set bit would announce values that do not follow.
             OLI_Set_Para_Flags(0xFFFF);
             OLI_Printf(f, "a\n");
         },
         "\n#SHOWPARA\n0xd88\n4\n0.8\n2 1.25\n-1\n a\n"},
    };
    for (const auto& c : cases) {
        Print_File p;
        c.write(p.f);
        EXPECT_EQ(p.Text(), c.want) << c.name;
    }
}

// One tab set by OLI_Set_Tab uses the short form "0x2" with its kind and position; a list writes
// "0x0" with the number of stops, then one line for each stop.
TEST(OliStream, TabStops) {
    struct Case {
        const char* name;
        void (*set)();
        std::string want;
    };
    const Case cases[] = {
        {"one tab", [] { OLI_Set_Tab(2, 1.74); }, "0x40\n4\n0x2\n2 1.74\n-1\n"},
        {"150 tabs keep 100",
         [] {
             double pos[150];
             // Positions 1 to 150 show which end is cut: the list keeps 1 to 100 and drops the
             // rest.
             for (int i = 0; i < 150; ++i) pos[i] = i + 1;
             OLI_Set_Tabs(2, nullptr, pos, 150);
         },
         [] {
             std::string s = "0x40\n4\n0x0 100\n";
             for (int i = 1; i <= 100; ++i) s += "2 " + std::to_string(i) + "\n";
             return s + "-1\n";
         }()},
        {"100 tabs of the longest texts, in several writes",
         [] {
             double pos[100];
             // A position such as -1.23457e-300 takes 13 characters, so its line has 16 with kind,
             // blank and line end. A hundred of them come to about 1600 characters.
             for (int i = 0; i < 100; ++i) pos[i] = -1.2345678e-300 * (i + 1);
             OLI_Set_Tabs(1, nullptr, pos, 100);
         },
         [] {
             std::string s = "0x40\n4\n0x0 100\n";
             for (int i = 0; i < 100; ++i) {
                 char line[40];
                 // Positions are written with six significant digits; the expected text must round
                 // the same way.
                 std::snprintf(line, sizeof line, "1 %.6g\n", -1.2345678e-300 * (i + 1));
                 s += line;
             }
             return s + "-1\n";
         }()},
        {"kinds per tab",
         [] {
             const double pos[] = {2.5, 7};
             // Kinds given for each tab replace the common kind 2. Kind 0 is written as code 4,
             // hence "4 7".
             const int kinds[] = {1, 0};
             OLI_Set_Tabs(2, kinds, pos, 2);
         },
         "0x40\n4\n0x0 2\n1 2.5\n4 7\n-1\n"},
        {"a tab at 0 after tabs writes an empty list",
         [] {
             OLI_Set_Tab(2, 3.0);
             // The second call replaces the first tab and does not add to it. Bit 0x40 is still
             // written, with a count of 0.
             OLI_Set_Tab(2, 0.0);
         },
         "0x40\n4\n0x0 0\n-1\n"},
    };
    for (const auto& c : cases) {
        Print_File p;
        // The text must come before the setter, since tabs set ahead of the first text are
        // dropped.
        OLI_Printf(p.f, "a\n");
        c.set();
        OLI_Printf(p.f, "b\n");
        EXPECT_EQ(p.Text(), kParaHead + " a\n#END_OF_TEXT\n0x4\n" + c.want + " b\n") << c.name;
    }
}

// Block after block with the same tab stops writes the same list; a
// change of a kind, of a position's bits (a negative zero) or of their
// number writes the new one, a list longer than four stops too.
TEST(OliStream, TabListsOfBlockAfterBlock) {
    Print_File p;
    const double pos[] = {1.5, 2.0, 0.0, 4.0, 5.0};
    // Differs from the first three positions only in the sign of the zero, which shows in the file
    // as "-0".
    const double zero[] = {1.5, 2.0, -0.0};
    const int kinds[] = {2, 1, 2, 2, 2};
    const auto block = [&](int kind, const int* k, const double* at, int n) {
        OLI_Set_Tabs(kind, k, at, n);
        OLI_Printf(p.f, "x\n");
    };
    OLI_Printf(p.f, "a\n");
    block(2, nullptr, pos, 3);
    // Setting the same list again still begins a new run with the full list, unlike an indent set
    // to the value it already has.
    block(2, nullptr, pos, 3);
    block(2, kinds, pos, 3);
    block(2, kinds, zero, 3);
    block(2, nullptr, pos, 5);
    // Going from five stops back to three must not leave stops four and five in the list.
    block(2, nullptr, pos, 3);
    const std::string run = "#END_OF_TEXT\n0x4\n0x40\n4\n";
    EXPECT_EQ(p.Text(), kParaHead + " a\n" + run + "0x0 3\n2 1.5\n2 2\n2 0\n-1\n x\n" + run +
                            "0x0 3\n2 1.5\n2 2\n2 0\n-1\n x\n" + run +
                            "0x0 3\n2 1.5\n1 2\n2 0\n-1\n x\n" + run +
                            "0x0 3\n2 1.5\n1 2\n2 -0\n-1\n x\n" + run +
                            "0x0 5\n2 1.5\n2 2\n2 0\n2 4\n2 5\n-1\n x\n" + run +
                            "0x0 3\n2 1.5\n2 2\n2 0\n-1\n x\n");
}

TEST(OliStream, TabsBeforeTheFirstTextAreDropped) {
    Print_File p;
    // Set with no block open, the tab is forgotten; the space before in the same position is kept.
    OLI_Set_Tab(2, 1.0);
    OLI_Printf(p.f, "a\n");
    EXPECT_EQ(p.Text(), kParaHead + " a\n");
}

TEST(OliStream, TextLengthLimit) {
    Print_File p;
    const std::string longest(OLI_Text_Max, 'x');
    // One character over the limit is refused before anything is written, the block head included.
    // The next call, exactly at the limit, therefore still opens the block; the blank in front of
    // the line does not count towards the limit.
    EXPECT_EQ(OLI_Printf(p.f, "%s", (longest + "y").c_str()), -1);
    EXPECT_EQ(p.Text(), "") << "a refused text changes nothing";
    EXPECT_EQ(OLI_Printf(p.f, "%s", longest.c_str()), 0);
    EXPECT_EQ(p.Text(), kParaHead + " " + longest);
}

// A finished text ("%s") goes to the stream as it is, whatever its length
// (three times the longest text of a line here), and so does a formatted
// piece; the result is the stream's byte count, 0 without a file.
TEST(OliStream, FprintfWritesTheTextAsItIs) {
    Print_File p;
    const std::string long_text = std::string(3 * OLI_Text_Max, 'x') + "\n";
    EXPECT_EQ(OLI_Fprintf(p.f, "%s", long_text.c_str()), int(long_text.size()));
    // "42 a b|" has 7 characters. No block is opened and no blank is put in front, unlike with
    // OLI_Printf.
    EXPECT_EQ(OLI_Fprintf(p.f, "%d %s|", 42, "a b"), 7);
    EXPECT_EQ(OLI_Fprintf(p.f, "%s", "#END_OF_TEXT\n"), 13);
    EXPECT_EQ(p.Text(), long_text + "42 a b|#END_OF_TEXT\n");
    EXPECT_EQ(OLI_Fprintf(nullptr, "%s", "a"), 0);
}

TEST(OliStream, EndTextAndNoFile) {
    Print_File p;
    EXPECT_EQ(OLI_Printf(nullptr, "a\n"), -1);
    EXPECT_EQ(OLI_End_Text(nullptr), -1);
    OLI_Printf(p.f, "a");
    EXPECT_EQ(OLI_End_Text(p.f), 0);
    const std::string closed = kParaHead + " a\n#END_OF_TEXT\n0x0\n-1\n";
    EXPECT_EQ(p.Text(), closed);
    EXPECT_EQ(OLI_End_Text(p.f), -1);
    EXPECT_EQ(p.Text(), closed) << "a second close writes nothing";

    // The refused close below still leaves the indent at 0, so a setting made after the end does
    // not reach a later text.
    OLI_Set_Left_Indent(2);
    EXPECT_EQ(OLI_End_Text(p.f), -1);
    EXPECT_EQ(OLI_Get_Left_Indent(), 0.0) << "closing resets the properties";
}

TEST(OliStream, BlockWriters) {
    Print_File p;
    OLI_Para_Props props = OLI_Para_Defaults;
    props.right_indent = 0.5;
    props.extra_int2 = 7;
    // The hook writes the tab list while the property block is being written, between the indents
    // and the extra numbers, and hands back the writer's result. Having a hook puts bit 0x40 into
    // the mask: 0x260 is 0x200, 0x40 and 0x20.
    props.tab_hook = [](FILE* f, void*) {
        const double pos[] = {1.5};
        return OLI_Write_Tab_List(f, 2, nullptr, pos, 1);
    };
    OLI_Text_Word word;
    word.value = 0.25;
    // A null pointer stands for the defaults. The start functions leave out the closing "-1",
    // which OLI_Write_Block_End adds.
    EXPECT_EQ(OLI_Write_Para_Start(p.f, nullptr), 0);
    EXPECT_EQ(OLI_Write_Text_Start(p.f, &word, &props), 0);
    EXPECT_EQ(OLI_Write_Block_End(p.f), 0);
    EXPECT_EQ(OLI_Write_End_Of_Text(p.f), 0);
    EXPECT_EQ(OLI_Write_Text_Close(p.f, nullptr), 0);
    EXPECT_EQ(OLI_Write_Single_Tab(nullptr, 2, 1.0), 0);
    EXPECT_EQ(p.Text(),
              "\n#SHOWPARA\n0x0\n4\n"
              "0x1004\n2 0.25\n0x260\n4\n2 0 2 0.5\n0x0 1\n2 1.5\n0 7\n-1\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(OliStream, KindCodes) {
    EXPECT_EQ(Kind_Code(2), 2);
    // Codes 1 and 2 stand for themselves, 3 is folded into 2, and both 0 and 4 give 4.
    EXPECT_EQ(Kind_Code(3), 2);
    EXPECT_EQ(Kind_Code(1), 1);
    EXPECT_EQ(Kind_Code(0), 4);
    EXPECT_EQ(Kind_Code(4), 4);
}

}  // namespace

#include "platform/wrx_sheets.h"
#include "platform/wrx_stdio.h"

namespace {

TEST(OliStream, WritesThroughTheProgramsStdioTable) {
    // Cleared first, so that the 1 read afterwards can only come from the start-up.
    Set_MouseWheel_Activity(0);
    Init_WRX_Stdio();
    EXPECT_NE(WRX_STDIO_FCT, WRX_Runtime_Stdio_Table());
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);  // the start-up switches the wheel on
    Print_File p;
    OLI_Printf(p.f, "a\n");
    EXPECT_EQ(p.Text(), kParaHead + " a\n");
    // The table is global to the process; putting the runtime's one back keeps later tests from
    // writing through the program's table.
    WRXSetStdioFctPtr(WRX_Runtime_Stdio_Table());
}

}  // namespace
