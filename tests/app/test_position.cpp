/*
 * Checks how a position's identity becomes file names and how its number and title are read from a
 * text stream. Position_Set_Identity reports through its status and a message buffer, and leaves
 * its results in shared names that the tests read afterwards. Position_Read_Title_From fills
 * Position_Number and Position_Title in the same way, so each check has to follow its own call
 * directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/position.h"
#include "platform/cp850.h"

namespace {

TEST(Position, IdentityBuildsTheFileNames) {
    char msg[200];
    ASSERT_EQ(Position_Set_Identity("P001", 7, 12, 1, msg, sizeof msg), 0) << msg;
    EXPECT_STREQ(Component_Id, "P001");
    EXPECT_STREQ(Print_List_Name, "_07.OLI");
    EXPECT_STREQ(Position_Plot_File_Name, "P0010012.SPF");
    EXPECT_STREQ(Position_File_Suffix(), "_07");
    EXPECT_STREQ(Position_Title_File_Name(), "P001_07.TXT");
    EXPECT_EQ(Refresh_Mode, 1);

    // The title file name takes just the first four characters of the identifier (BAUT), while the
    // plot file name keeps all eleven and appends the second number padded to four digits:
    // BAUTEIL0001 + 0001.
    ASSERT_EQ(Position_Set_Identity("BAUTEIL0001", 1, 1, 0, msg, sizeof msg), 0) << msg;
    EXPECT_STREQ(Position_Title_File_Name(), "BAUT_01.TXT");
    EXPECT_STREQ(Position_Plot_File_Name, "BAUTEIL00010001.SPF");
    EXPECT_EQ(Refresh_Mode, 0);
}

TEST(Position, ComponentIdentifierIsCheckedAsOutsideInput) {
    struct Case {
        const char* id;
        bool ok;
    };
    // Eleven characters are the longest identifier accepted, twelve fail. A single dot inside the
    // name passes, but "..", separators, a colon and a line break do not.
    const Case cases[] = {
        {"P001", true},   {"ABCDEFGHIJK", true}, {"ABCDEFGHIJKL", false}, {"", false},
        {nullptr, false}, {"../P001", false},    {"..", false},           {"a/b", false},
        {"a\\b", false},  {"C:P001", false},     {"P0\n1", false},        {"P.001", true},
    };
    for (const auto& c : cases) {
        char msg[200] = "";
        int status = Position_Set_Identity(c.id, 1, 1, 0, msg, sizeof msg);
        EXPECT_EQ(status == 0, c.ok) << (c.id ? c.id : "(null)");
        // A refused identifier must also clear the names: the accepted ABCDEFGHIJK comes just
        // before a refused case, so stale names would show here.
        if (!c.ok) {
            EXPECT_NE(msg[0], '\0');
            EXPECT_STREQ(Print_List_Name, "");
            EXPECT_STREQ(Component_Id, "");
        }
    }
}

// The limits match the padded widths in the names: two digits up to 99, four up to 9999.
TEST(Position, FileAndPositionIdsAreBounded) {
    char msg[200];
    EXPECT_NE(Position_Set_Identity("P001", 100, 1, 0, msg, sizeof msg), 0);
    EXPECT_NE(Position_Set_Identity("P001", -1, 1, 0, msg, sizeof msg), 0);
    EXPECT_NE(Position_Set_Identity("P001", 1, 10000, 0, msg, sizeof msg), 0);
    EXPECT_EQ(Position_Set_Identity("P001", 99, 9999, 0, msg, sizeof msg), 0);
}

TEST(Position, TitleFileLayouts) {
    struct Case {
        std::string content;
        const char* number;
        const char* title;
        int status;
    };
    // With a colon, one line gives number and title. Without it, three lines are heading, number
    // and title, with blanks around the number dropped, and a lone line is the number.
    const Case cases[] = {
        {"12: Sto\xE1\n", "12", "Stoß"_cp, 0},
        {"12:Sto\xE1", "12", "Stoß"_cp, 0},
        {"Kopf\n 3a \nRahmenecke Achse B\n", "3a", "Rahmenecke Achse B", 0},
        {"7\n", "7", "", 0},
        {"", "", "", 1},
        // Lines past the first 4 kB are read; nothing past 64 kB is: the
        // file below then holds two lines, the first taken as the number.
        {std::string(5000, 'K') + "\n 3a \nRahmenecke Achse B\n", "3a", "Rahmenecke Achse B", 0},
        {"Kopf\n" + std::string(70000, 'y') + "\n 3a \nRahmenecke\n", "Kopf", "", 0},
    };
    for (const auto& c : cases) {
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        std::fputs(c.content.c_str(), f);
        // The stream was just written, so it must be repositioned before it can be read from the
        // start.
        std::rewind(f);
        EXPECT_EQ(Position_Read_Title_From(f), c.status) << c.content;
        EXPECT_STREQ(Position_Number, c.number) << c.content;
        EXPECT_STREQ(Position_Title, c.title) << c.content;
        std::fclose(f);
    }
    EXPECT_EQ(Position_Read_Title_From(nullptr), 1);
}

TEST(Position, OverlongTitleIsCutToItsField) {
    std::FILE* f = std::tmpfile();
    std::string title(5000, 'x');
    std::fprintf(f, "1:%s\n", title.c_str());
    std::rewind(f);
    EXPECT_EQ(Position_Read_Title_From(f), 0);
    // One byte of the field stays reserved for the terminating null.
    EXPECT_EQ(std::string(Position_Title).size(), sizeof Position_Title - 1);
    std::fclose(f);
}

TEST(Position, EveryParameterGroupCounts) {
    for (int g : {0, 1, 17, 999}) EXPECT_EQ(Count_One(g), 1);
    EXPECT_EQ(Page_Row_Height, 22);
    EXPECT_EQ(Page_Radio_Height, 18);
}

}  // namespace
