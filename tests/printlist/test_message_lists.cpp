/*
 * Checks the numbered message lists, the message channels printed through them, and the symbol and
 * literature lists. Entries are collected first and written afterwards as table blocks, mostly
 * compared by searching the file for a typical part. All these lists are global, so a test opens
 * or clears its list before using it. The _cp suffix turns a literal into code page 850, where the
 * markup sign is one byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/messages.h"
#include "platform/cp850.h"
#include "print_file.h"
#include "printlist/message_lists.h"
#include "printlist/oli_compare.h"
#include "printlist/oli_lists.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(MessageLists, FullListDropsAndIndexIsChecked) {
    Message_List_Open(3);
    // One text more than the list holds: "Text 100" is dropped, and the slots stay 0 to 99.
    for (int i = 0; i < 101; ++i) Message_List_Add(3, "Text %d", i);
    EXPECT_EQ(Message_List_Slots(3), 100);
    EXPECT_STREQ(Message_List_Text(3, 99), "Text 99");
    EXPECT_STREQ(Message_List_Text(3, 100), "?????");
    EXPECT_STREQ(Message_List_Text(3, -1), "?????");
    EXPECT_STREQ(Message_List_Text(11, 0), "?????");
    Message_List_Write(3, 0, nullptr);  // closes it
    EXPECT_STREQ(Message_List_Text(3, 0), "?????");
    // Adding to a closed list loses the text and does not open the list again.
    Message_List_Add(3, "dropped");
    EXPECT_EQ(Message_List_Is_Open(3), 0);
}

// A blank text is one " " line of the table and 0.38 cm more box.
TEST(MessageLists, BlankLineInTableAndBox) {
    Print_File pf;
    Message_List_Open(1);
    Message_List_Add(1, "%s", "eins");
    Message_List_Add(1, " ");
    // A leading "+" marks a continuation; it is not printed. This text and "eins" are the 2 lines
    // in the height below, the blank one being counted separately.
    Message_List_Add(1, "+weiter");
    Message_List_Print(pf.f, 1, 5.0);
    const std::string text = pf.Text();
    // Height (2 + 0.8) x 0.38 + 0.38, reserved with 0.5 cm more.
    EXPECT_TRUE(Has(text, "#RESERVE_SPACE_CM 1.944\n")) << text;
    EXPECT_TRUE(Has(text, "\n0.000000 5.000000 0.000000 1.444000\n")) << text;
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n eins\n \n weiter\n#END_OF_TEXT\n"));
}

TEST(MessageLists, NumberedAndColumnLayouts) {
    Print_File pf;
    Message_List_Open(2);
    Message_List_Add(2, "a");
    // In the numbered layout a continuation gets blanks in place of a number, so it lines up under
    // the text before it.
    Message_List_Add(2, "+b");
    Message_List_Write(2, 2, pf.f);
    EXPECT_EQ(pf.Text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  0 a\n    b\n#END_OF_TEXT\n");

    // With a second column, consecutive texts share a row, parted by the tab command.
    Message_List_Open2(2, 0.0, 6.0);
    Message_List_Add(2, "x");
    Message_List_Add(2, "y");
    Message_List_Write(2, 0, pf.f);
    EXPECT_TRUE(Has(pf.Text(), " x╬ty\n#END_OF_TEXT\n"_cp)) << pf.Text();
    Message_List_Open(2);  // back to one column
    Message_List_Add(2, "z");
    Message_List_Write(2, 0, pf.f);
    EXPECT_TRUE(Has(pf.Text(), "\n z\n#END_OF_TEXT\n"));
}

// The message channels print through list 4; a percent sign stays text.
TEST(MessageLists, ChannelPrintWritesItsMessages) {
    Register_Message_Lists();
    const int ch = Channel_Open();
    ASSERT_GE(ch, 0);
    // The percent sign comes in through an argument and must not be read as a format again when
    // the list is printed.
    Message_Printf_Channel("Schraube %s", "M20 zu 100%");
    Message_Printf_Channel("   ");
    Print_File pf;
    Channel_Print(pf.f);
    Channel_Close(ch);
    Set_Message_List_Hooks(nullptr);
    const std::string text = pf.Text();
    EXPECT_TRUE(Has(text, " ╬bSchraube M20 zu 100%\n ╬b   \n#END_OF_TEXT\n"_cp)) << text;
}

TEST(SymbolList, SymbolIsTextAndListsAreBounded) {
    Oli_Symbols_Clear();
    // The return value is the length of the formatted line in bytes: 3 + 2 + 3 + 10 + 2 = 20.
    EXPECT_EQ(Oli_Symbol_Add("50%", "Anteil %d %%", 7),
              int(std::string("50%╬r - Anteil 7 %╬r"_cp).size()));
    // A symbol already listed returns 0 and keeps its first description, as the output below
    // shows.
    EXPECT_EQ(Oli_Symbol_Add("50%", "anders"), 0);
    for (int i = 0; i < 80; ++i) Oli_Symbol_Printf("s%d", "Symbol %d", i);
    EXPECT_EQ(Oli_Symbol_Count(), Oli_Symbol_Max);
    // Both outputs must still hold the early entries after this. The table writes the description
    // as it was passed, the list writes it formatted.
    Oli_Symbol_Drop(70);
    Print_File pf;
    Oli_Symbol_Table(pf.f);
    EXPECT_TRUE(Has(pf.Text(), " 50%╬tAnteil %d %%\n"_cp)) << pf.Text();
    Oli_Symbol_List(pf.f);
    EXPECT_TRUE(Has(pf.Text(), " 50%╬r - Anteil 7 %╬r     s0╬r - Symbol 0╬r  "_cp)) << pf.Text();
    Oli_Symbols_Clear();
    Oli_Set_Row_Style(7);
}

TEST(LiteratureList, NumbersAndBlocks) {
    Oli_Literature_Clear();
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-8"), 1);
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-1"), 2);
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-8"), 1);
    // Together with the two above these titles overfill the list; after that a new title gets 0
    // instead of a number.
    for (int i = 0; i < 25; ++i) Oli_Literature_Number(std::to_string(i).c_str());
    EXPECT_EQ(Oli_Literature_Number("voll"), 0);
    Oli_Literature_Clear();
    Oli_Literature_Number("EN 1993-1-8");
    Oli_Literature_Number("EN 1993-1-1");
    Print_File pf;
    // After clearing, numbers start again at 1. The entries form a second table, with the
    // conversion flags set to 0x1 before it and back to 0x0 after it.
    Oli_Literature_List(pf.f);
    EXPECT_EQ(pf.Text(),
              "#RESERVE_SPACE_CM 1.43\n"
              "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#Y_POSITION_CM 1 -0.8\n#CONVERSION_FLAGS 0x1\n"
              "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#CONVERSION_FLAGS 0x0\n");
    Oli_Literature_Clear();
}

}  // namespace
