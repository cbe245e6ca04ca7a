#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/cp850.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/print_file.h"

namespace {

class Heading_Test : public ::testing::Test {
  protected:
    Print_File print;
    void SetUp() override {
        Oli_Headings = Oli_Heading_State{};
        Oli_Layout = Oli_Layout_State{};
        Oli_Grafic = Oli_Grafic_State{};
    }
    void TearDown() override { SetUp(); }

    // The print-list header's settings: compact numbers, every level
    // bookmarked, only level 1 opens a group.
    void Configure_Like_The_Header(int mode) {
        Oli_Heading_Config(0, 0, mode);
        Oli_Set_Bookmark_Depth(6);
        Oli_Set_Group_Depth(1);
    }

    // The lines of the print list that begin with the prefix.
    std::string Lines(const std::string& prefix) const {
        std::istringstream in(print.Text());
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) out += line + "\n";
        return out;
    }
};

TEST_F(Heading_Test, NumbersAndBookmarksOfTheChecks) {
    Configure_Like_The_Header(1);
    Oli_Heading(print.f, 1, "%s", "Eingabe");
    Oli_Heading(print.f, 2, "%s %d", "Gk", 5);
    Oli_Heading(print.f, 1, "%s", "Nachweise");
    Oli_Heading(print.f, 2, "%s", "Schrauben");
    EXPECT_EQ(Lines("#BOOKMARK"),
              "#BOOKMARK 16 «╬@1. Eingabe»\n"
              "#BOOKMARK 0 «╬@1.1. Gk 5»\n"
              "#BOOKMARK 17\n"
              "#BOOKMARK 16 «╬@2. Nachweise»\n"
              "#BOOKMARK 0 «╬@2.1. Schrauben»\n"_cp);
    // Level 1 plain in style 5, deeper levels highlighted.
    EXPECT_EQ(Lines(" "),
              " ╬@1. Eingabe\n ╬H╬@1.1. Gk 5╬r\n ╬@2. Nachweise\n ╬H╬@2.1. Schrauben╬r\n"_cp);
    EXPECT_EQ(Lines("#Y_POSITION_CM 1 -0.19").size(), 2 * 23u);
    EXPECT_EQ(Lines("#MARGINS"), "");  // compact: margins stay
    EXPECT_STREQ(Oli_Last_Heading_Number(), "2.1.");

    Oli_Close_Bookmark_Groups(print.f);
    EXPECT_EQ(Lines("#BOOKMARK 17"), "#BOOKMARK 17\n#BOOKMARK 17\n");
}

TEST_F(Heading_Test, HeadingTextStandsAtTheTabOfItsDepth) {
    Oli_Heading_Config(3, 0, 0);  // three levels, wide spacing 0.48 cm, not compact
    Oli_Heading(print.f, 1, "%s", "A");
    EXPECT_EQ(Lines("#MARGINS"), "#MARGINS_CM 0x1 0 0\n#MARGINS_CM 0x1 1.74 0\n");
    EXPECT_EQ(Lines("1 1.74"), "1 1.74\n");  // the tab stop of the paragraph
    EXPECT_EQ(Lines(" "), " ╬@1.╬tA\n"_cp);
}

// A heading after a text that is still open closes the text block first:
// its layout commands (margins, position, reserve, bookmark) stand between
// blocks, and the space before that was asked for the heading closes the
// text as its value line.
TEST_F(Heading_Test, LayoutCommandsOfAHeadingStandBetweenBlocks) {
    for (int mode : {0, 1}) {  // wide and compact
        SCOPED_TRACE(mode);
        Print_File out;
        Oli_Heading_Config(3, 0, mode);
        Oli_Set_Bookmark_Depth(6);
        OLI_Printf(out.f, "%s", "Übertragungsparameter\n"_cp);
        OLI_Add_Space_Before(0.3);
        Oli_Heading(out.f, 2, "%s", "Biegetragfähigkeit"_cp);
        OLI_End_Text(out.f);
        const std::string text = out.Text();
        const std::size_t closed = text.find("#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
        ASSERT_NE(closed, std::string::npos) << text;
        for (const char* command :
             {"#MARGINS_CM", "#Y_POSITION_CM", "#RESERVE_SPACE_CM", "#BOOKMARK"})
            EXPECT_GT(text.find(command), closed) << command << "\n" << text;
    }
}

TEST_F(Heading_Test, LevelsOutsideTheNumbering) {
    Configure_Like_The_Header(1);
    Oli_Heading(print.f, -1, "%s", "nichts");
    EXPECT_EQ(print.Text(), "");
    Oli_Heading(print.f, 0, "%s", "Titel");
    EXPECT_EQ(Lines(" "), " ╬HTitel╬r\n"_cp);
    EXPECT_EQ(Lines("#BOOKMARK"), "");
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 0);

    Oli_Heading(print.f, 1, "%s", "Eins");
    Oli_Heading(print.f, 9, "%s", "Tief");  // counts and numbers as level 6
    EXPECT_STREQ(Oli_Last_Heading_Number(), "1.0.0.0.0.1.");
    Oli_Heading(print.f, 1, "%s", "Zwei");
    EXPECT_EQ(Oli_Get_Heading_Counter(6), 0);
}

TEST_F(Heading_Test, UnnumberedHeadings) {
    Oli_Heading_Config(0, 0, 2);
    Oli_Heading(print.f, 2, "%s", "Ohne Nummer");
    // The text alone, no tab stop in the property block, margin back to 0.
    EXPECT_EQ(print.Text(),
              std::string("#MARGINS_CM 0x1 0 0\n#Y_POSITION_CM 1 0.254\n#RESERVE_SPACE_CM 3\n"
                          "#BOOKMARK 0 «Ohne Nummer»\n"_cp) +
                  kParaHead + " ╬HOhne Nummer╬r\n#END_OF_TEXT\n0x0\n-1\n#MARGINS_CM 0x1 0 0\n"_cp);
    EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
}

// A text longer than a formatted heading's (a caller's own) is numbered
// and bookmarked whole; a counter set below zero numbers as it stands.
TEST_F(Heading_Test, LongTextAndCountersBelowZero) {
    Configure_Like_The_Header(1);
    Oli_Set_Heading_Counter(1, -3);
    const std::string text(300, 'x');
    Oli_Heading_Number_Text(print.f, 2, text.c_str(), 1, 0);
    EXPECT_EQ(Lines("#BOOKMARK"), "#BOOKMARK 0 «╬@-3.1. "_cp + text + "»\n"_cp);
    EXPECT_EQ(Lines(" "), " ╬H╬@-3.1. "_cp + text + "╬r\n"_cp);
    EXPECT_STREQ(Oli_Last_Heading_Number(), "-3.1.");
}

TEST_F(Heading_Test, SilentHeadingCountsAndBookmarksOnly) {
    Configure_Like_The_Header(1);
    Oli_Heading_Silent(print.f, 1, "%s", "Still");
    EXPECT_EQ(print.Text(), "#BOOKMARK 16 «╬@1. Still»\n#Y_POSITION_CM 1 -0.19\n"_cp);
    EXPECT_STREQ(Oli_Last_Heading_Number(), "1.");
}

TEST_F(Heading_Test, GraphicFormOfTheOlderFormat) {
    Oli_Set_Format_Version(334);
    Oli_Heading_Config(3, 0, 0);
    Oli_Heading(print.f, 1, "%s", "A");
    Oli_Heading(print.f, 2, "%s", "B");
    const std::string text = print.Text();
    EXPECT_EQ(text.substr(0, text.find("#MARGINS_CM 0x1 0 0", 10)),
              "#MARGINS_CM 0x1 0 0\n#RESERVE_SPACE_CM 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 «1.»\n 2 1.740000 0.200000 «A»\n -1\n"
              "#BOOKMARK 16 «A»\n#BOOKMARK 15 «»\n#Y_POSITION_CM 1 -0.6\n"
              "#MARGINS_CM 0x1 1.74 0\n#Y_POSITION_CM 1 -0.19\n"_cp);
    // Level 2 is drawn bold: four times, and bookmarked with kind 0.
    EXPECT_NE(text.find(" 2 0.000000 0.100000 «1.»\n 2 0.010000 0.100000 «1.»\n"
                        " 2 0.000000 0.110000 «1.»\n 2 0.010000 0.110000 «1.»\n"
                        " 2 0.480000 0.100000 «1.»\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find("#BOOKMARK 0 «B»\n#BOOKMARK 15 «»\n"_cp), std::string::npos);
}

TEST_F(Heading_Test, CharactersPerLine) {
    EXPECT_EQ(Oli_Chars_Per_Line(4), 96);
    Oli_Set_Left_Margin(print.f, 8.5);
    EXPECT_EQ(Oli_Chars_Per_Line(4), 48);
    EXPECT_EQ(Oli_Chars_Per_Line(99), 48);
    EXPECT_EQ(Oli_Chars_Per_Line(2), 83);  // 82.5 rounds away from zero
    Oli_Set_Right_Margin(print.f, 1.0);
    EXPECT_EQ(print.Text(), "#MARGINS_CM 0x1 8.5 0\n#MARGINS_CM 0x1 8.5 1\n");
}

}  // namespace
