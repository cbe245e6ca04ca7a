/*
 * Exercises a versioned text format in which each item is read against the version that introduced
 * it. Begin_Data_Read and Begin_Data_Write name the stream once. The item calls after them take no
 * stream, so they all depend on that shared current file and on its position. Items must therefore
 * be read back in the order they were written, and a nested structure brings its own version until
 * End_Structure_Read restores the outer one.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/files/data_file.h"
#include "foundation/file_fixture.h"
#include "foundation/memory.h"
#include "platform/capture.h"
#include "platform/cp850.h"

using test::Content_Of;
using test::File_With;

namespace {

// Three outcomes are kept apart: 2 for a file newer than the program (2.5 against 2.0), the
// negative number itself when the file holds -1, and 1 when only a comment and no version is
// found.
TEST(DataFile, NewerDataAreRefusedWithAMessage) {
    Message_Capture capture;
    auto f = File_With("# Kopf\n 2.5  # Datenversionsnummer\n");
    EXPECT_EQ(Begin_Data_Read(f.get(), 2.0), 2);
    EXPECT_NE(capture.Text().find("Alte Programmversion -> kann Daten nicht lesen!"),
              std::string::npos);
    auto g = File_With(" -1\n");
    EXPECT_EQ(Begin_Data_Read(g.get(), 2.0), -1);
    auto h = File_With("# nur Kommentar\n");
    EXPECT_EQ(Begin_Data_Read(h.get(), 2.0), 1);
}

TEST(DataFile, ItemsRoundTripAndOlderFilesGiveDefaults) {
    test::File f(std::tmpfile());
    ASSERT_EQ(Begin_Data_Write(f.get(), 1.2), 0);
    const char c = 'Q';
    const double d = -0.125;
    const int i = 42;
    char* long_text = const_cast<char*>("ab\ncd e");
    const char* none = nullptr;
    EXPECT_EQ(Write_Data_Item(&c, 'c'), 0);
    EXPECT_EQ(Write_Data_Item(&d, 'd'), 0);
    Write_Comment("zwischen # zwei Items");
    EXPECT_EQ(Write_Data_Item(&i, 'i'), 0);
    EXPECT_EQ(Write_Data_Item("Wort", 's'), 0);
    EXPECT_EQ(Write_Data_Item("zwei Worte", 't'), 0);
    EXPECT_EQ(Write_Data_Item("", 't'), 0);
    EXPECT_EQ(Write_Long_Text_Item(&long_text), 0);
    EXPECT_EQ(Write_Long_Text_Item(&none), 0);
    Begin_Structure_Write(3.0);
    Write_Data_Item(&i, 'i');
    const std::string s = Content_Of(f.get());
    // The blank inside a 't' text is stored as another byte, since a plain blank would end the
    // item on reading.
    EXPECT_NE(s.find(" zwei\x8CWorte "), std::string::npos);
    EXPECT_NE(s.find(" !\xA7$%&/()=? "), std::string::npos);
    EXPECT_NE(s.find(" 0 \n"), std::string::npos);

    std::rewind(f.get());
    ASSERT_EQ(Begin_Data_Read(f.get(), 2.0), 0);
    char rc = 0, word[20], text[20] = "x", empty[20] = "x";
    double rd = 0;
    int ri = 0;
    EXPECT_EQ(Read_Data_Item(&rc, 'c', 1.0, 0), 0);
    EXPECT_EQ(Read_Data_Item(&rd, 'd', 1.0, 0), 0);
    // An item of a later version takes its default and leaves the file.
    const long at = Data_Read_Position();
    // The file is version 1.2, so an item of 1.3 is not in it. The default -2.5 comes back as -3,
    // not cut off to -2.
    EXPECT_EQ(Read_Int_Item(1.3, -2.5), -3);
    EXPECT_EQ(Read_Text_Item(text, 1.3, "neu", sizeof text), 0);
    EXPECT_STREQ(text, "neu");
    EXPECT_EQ(Data_Read_Position(), at);
    // An item of exactly the file's version is read from the file; only later ones take the
    // default.
    EXPECT_EQ(Read_Data_Item(&ri, 'i', 1.2, 0), 0);
    EXPECT_EQ(Read_Data_Item(word, 's', 0, 0, sizeof word), 0);
    EXPECT_EQ(Read_Text_Item(text, 1.0, nullptr, sizeof text), 0);
    EXPECT_EQ(Read_Data_Item(empty, 't', 0, 0, sizeof empty), 0);
    char* back = nullptr;
    EXPECT_EQ(Read_Long_Text_Item(&back, 1.0, nullptr), 0);
    char* back_none = nullptr;
    EXPECT_EQ(Read_Long_Text_Item(&back_none, 1.0, nullptr), 0);
    EXPECT_EQ(Begin_Structure_Read(3.0), 0);
    EXPECT_EQ(Read_Int_Item_Current(), 42);
    End_Structure_Read();
    // The structure's 3.0 no longer counts once it is ended.
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.2);

    EXPECT_EQ(rc, 'Q');
    EXPECT_DOUBLE_EQ(rd, -0.125);
    EXPECT_EQ(ri, 42);
    EXPECT_STREQ(word, "Wort");
    EXPECT_STREQ(text, "zwei Worte");
    EXPECT_STREQ(empty, "");
    EXPECT_STREQ(back, "ab\ncd e");
    EXPECT_EQ(back_none, nullptr);
    // The long text was allocated by the read and belongs to the caller.
    Mem_Free_Null(&back);
}

TEST(DataFile, ReadErrorsAreToldApartFromTheValueOne) {
    auto f = File_With(" 1.0 1 x");
    ASSERT_EQ(Begin_Data_Read(f.get(), 1.0), 0);
    // Starts at -1 so that a successful read has to set it to 0; the returned 1 alone could be a
    // value or a failure.
    int error = -1;
    EXPECT_EQ(Read_Int_Item(0.5, 0, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Read_Int_Item_Current(&error), 1);
    EXPECT_EQ(error, 1);
}

TEST(DataFile, BoundsOfWordsLevelsAndLongTexts) {
    const std::string long_word(300, 'w');
    auto f = File_With(" 1.0 " + long_word + " 7 100 abc");
    ASSERT_EQ(Begin_Data_Read(f.get(), 1.0), 0);
    char word[10];
    // Nine characters and the terminator fit. The other 291 must still be consumed, or the next
    // item would not be 7.
    EXPECT_EQ(Read_Data_Item(word, 's', 0, 0, sizeof word), 0);
    EXPECT_EQ(std::string(word), std::string(9, 'w'));
    EXPECT_EQ(Read_Int_Item_Current(), 7);
    // A long text announcing more bytes than the file holds.
    char* text = nullptr;
    EXPECT_EQ(Read_Long_Text_Item(&text, 0, nullptr), 1);
    EXPECT_EQ(text, nullptr);

    std::string levels = " 1.0";
    // More nested versions than there are levels, so that the level limit ends the loop below and
    // not the end of the file.
    for (int k = 0; k < 25; ++k) levels += " 1.0";
    auto g = File_With(levels);
    ASSERT_EQ(Begin_Data_Read(g.get(), 1.0), 0);
    int opened = 0;
    while (Begin_Structure_Read(1.0) == 0) ++opened;
    EXPECT_EQ(opened, kDataVersionLevels - 1);
    // Levels are shared state and have to be closed as often as they were opened.
    for (int k = 0; k < opened; ++k) End_Structure_Read();
}

}  // namespace
