// Opening and closing of the print list, list items, result-table cells and
// module codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/temp_dir.h"
#include "print_file.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_lists.h"
#include "printlist/print_header.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written; a file that cannot be opened gives an empty string.
std::string Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A private base directory with the print list P001_01.OLI, application 153.
class Print_List_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = temp_.Path();
        Set_Base_Dir((dir_ / "P001").c_str());
        // The suffix is joined to the base path ending in P001, which gives the file that
        // Print_List() reads.
        Register_Print_List_Name("_01.OLI");
        ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
        OLI_Reset_Stream();
    }
    // These settings belong to the whole process. Left in place, they would point later tests at a
    // directory that is removed with the fixture.
    void TearDown() override {
        Register_Print_List_Name(nullptr);
        Register_Version_Text_Reader(nullptr);
        Set_Base_Dir(nullptr);
        ::unsetenv("WRX_APPLICATION_NUMBER");
    }
    std::string Print_List() const { return Read_File(dir_ / "P001_01.OLI"); }
    Temp_Dir temp_;  // removed with the fixture
    fs::path dir_;
};

// The version file of the module "X7-EC353" as the annex module reads it.
char* Version_Of(const char* module_dir) {
    static char text[256];
    // Null for other names makes the test depend on the header asking for the directory that
    // belongs to application 153.
    if (std::strcmp(module_dir, "X7-EC353") != 0) return nullptr;
    std::strcpy(text, "X7-EC3?? 2.4.07");
    return text;
}

// Stands at the start of the list when the third argument of the header is 0; with 1 the list
// begins at #RESERVE_SPACE_CM.
const std::string kNewPage = "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n";

}  // namespace

TEST_F(Print_List_Test, HeaderNamesThePositionAndTheModuleVersion) {
    Register_Version_Text_Reader(Version_Of);
    FILE* f = Write_Print_List_Header("12", "Stoß"_cp, 0, 16.0, 0);
    ASSERT_NE(f, nullptr);
    // The list is read only after closing, when all buffered output has reached the file.
    EXPECT_EQ(Close_Print_List(f), 0);
    EXPECT_EQ(Print_List(), kNewPage +
                                "#RESERVE_SPACE_CM 16\n#CONTENTS\n POS. 12: Stoß\n"
                                "#STORE_Y_POSITION 1\n#MARGINS_CM 0x1 13 0\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SX7-EC3KD 2.4.07\n#END_OF_TEXT\n"
                                "#RESTORE_Y_POSITION 1\n#MARGINS_CM 0x1 0 0\n"_cp);
}

TEST_F(Print_List_Test, ContentsEntryAndWithoutVersionFile) {
    struct Case {
        const char *position, *title;
        int skip;
        std::string want;
    };
    // "POS." needs a position, and the colon needs both a position and a title. Null for both
    // leaves an empty contents entry.
    const Case cases[] = {
        {"", "Stoß"_cp, 1, "#RESERVE_SPACE_CM 6\n#CONTENTS\n Stoß\n"_cp},
        {"7", "", 1, "#RESERVE_SPACE_CM 6\n#CONTENTS\n POS. 7\n"},
        // A markup byte of the title file is text: written doubled.
        {"7╬"_cp, "╬BStoß"_cp, 1, "#RESERVE_SPACE_CM 6\n#CONTENTS\n POS. 7╬╬: ╬╬BStoß\n"_cp},
        {nullptr, nullptr, 0, kNewPage + "#RESERVE_SPACE_CM 6\n#CONTENTS\n\n"},
    };
    for (const Case& c : cases) {
        FILE* f = Write_Print_List_Header(c.position, c.title, c.skip, 6.0, 1);
        ASSERT_NE(f, nullptr);
        Close_Print_List(f);
        // Comparing the whole file also shows that each header starts it afresh, since text from
        // the case before would stand in front.
        EXPECT_EQ(Print_List(), c.want);
    }
    // The directory does not exist, so the file cannot be opened and the header returns null.
    // Closing accepts that null and still reports 0.
    Set_Base_Dir((dir_ / "missing" / "P001").c_str());
    EXPECT_EQ(Write_Print_List_Header("1", "x", 1, 6.0, 0), nullptr);
    EXPECT_EQ(Close_Print_List(nullptr), 0);
}

// Every list starts from the header's state, whatever was left before it:
// its first numbered heading is "1.", and its literature list holds its own
// sources only (nothing else clears that list).
TEST_F(Print_List_Test, EveryListStartsFromTheHeadersState) {
    auto list = [&] {
        FILE* f = Write_Print_List_Header("12", "Stoß"_cp, 1, 6.0, 0);
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in
        // a lambda that returns a string.
        EXPECT_NE(f, nullptr);
        Oli_Heading(f, 1, "%s", "Nachweis");
        Oli_Literature_Number("EN 1993-1-8");
        Oli_Literature_List(f);
        EXPECT_EQ(Close_Print_List(f), 0);
        return Print_List();
    };
    const std::string first = list();
    EXPECT_NE(first.find("\xCE@1. Nachweis"), std::string::npos) << first;
    EXPECT_NE(first.find("[1] EN 1993-1-8"), std::string::npos) << first;
    // What a computation without the header, or the list before, leaves.
    Oli_Heading_Config(3, 1, 0);
    // Without the reset in the header, the next heading of level 1 would no longer be "1.".
    Oli_Set_Heading_Counter(1, 5);
    Oli_Set_Bookmark_Depth(2);
    Oli_Set_Group_Depth(3);
    Oli_Literature_Number("EN 1993-1-1");
    // The whole file must match, so a leftover counter, depth or source that changes the output
    // shows up here.
    EXPECT_EQ(list(), first);

    Oli_Set_Heading_Counter(1, 475);
    Oli_Literature_Number("EN 1990");
    // The argument decides the unnumbered flag, 1 setting it and 0 clearing it; the counters and
    // the literature list are reset as well.
    Print_List_Start_State(1);
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 0);
    EXPECT_TRUE(Oli_Headings.compact);
    EXPECT_TRUE(Oli_Headings.unnumbered);
    EXPECT_EQ(Oli_Headings.bookmark_depth, 6);
    EXPECT_EQ(Oli_Headings.group_depth, 1);
    // Number 1 proves that the list was emptied: with "EN 1990" still in it, this source would
    // come second.
    EXPECT_EQ(Oli_Literature_Number("EN 1993-1-8"), 1);
    Print_List_Start_State(0);
    EXPECT_FALSE(Oli_Headings.unnumbered);
}

TEST_F(Print_List_Test, CopyOfATextFile) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is copied.
    std::ofstream(dir_ / "a.txt") << "Zeile 1\nZeile 2\n";
    EXPECT_EQ(Copy_Text_File((dir_ / "a.txt").c_str(), (dir_ / "b.txt").c_str()), 0);
    EXPECT_EQ(Read_File(dir_ / "b.txt"), "Zeile 1\nZeile 2\n");
    // A missing source gives 1, and the target must not be created.
    EXPECT_EQ(Copy_Text_File((dir_ / "none.txt").c_str(), (dir_ / "c.txt").c_str()), 1);
    EXPECT_FALSE(fs::exists(dir_ / "c.txt"));
}

TEST(PrintHeader, ListItemsInRowsAndPercentSigns) {
    Print_File p;
    const char* const items[] = {"a", "b", "c", "d", "e", "f", "50% Last"};
    // The index decides the layout: items 0, 3 and 6 open a row, the others follow a semicolon.
    // "50% Last" must come out unchanged, so an item is not treated as a format.
    for (int i = 0; i < 7; ++i) Write_List_Item(p.f, i, 0, items[i]);
    Write_List_Item(p.f, 7, 0, "");  // nothing for an empty item
    OLI_End_Text(p.f);
    EXPECT_EQ(p.Text(), kParaHead + " a;  b;  c\n d;  e;  f\n 50% Last\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(PrintHeader, UtilisationCells) {
    const std::string red = Markup_Color_Red(), reset = Markup_Color_Reset();
    struct Case {
        // r is the reference and v the value printed. The cell is underlined when v equals r, and
        // without a valid r even 1.5 stays plain.
        double r, v;
        std::string want;
    };
    const Case cases[] = {
        {0.85, 0.85, " ╬u  0.850╬r"_cp},                   // governing: underlined
        {1.2, 1.2, " " + red + "╬u  1.200╬r"_cp + reset},  // above 1.001: red as well
        {1.2, 0.5, "   0.500"},
        {1.0, 0.0, "   ---  "},  // not computed
        {1.0, -1.0, red + "  Fehler" + reset},
        {-2.0, 1.5, "   1.500"},  // no reference: the bare number
    };
    std::string row = "|";  // the same text appended to a row in memory
    for (const Case& c : cases) {
        Print_File p;
        Format_Cell_3(p.f, c.r, c.v);
        EXPECT_EQ(p.Text(), c.want) << c.r << " " << c.v;
        // The file version and the string version must give the same text, so both are held
        // against one expectation.
        Append_Cell_3(row, c.r, c.v);
        EXPECT_EQ(row, "|" + c.want) << c.r << " " << c.v;
        row = "|";
    }
    Print_File p;
    Format_Cell_2(p.f, 1.2, 1.2);
    Format_Cell_2(p.f, 1.0, 0.0);
    // The same numbers go to both mark functions. The difference of 0.0004 counts as equal with
    // two places and gets the underline, but not with three, although both values would print as
    // 2.500.
    Format_Cell_Mark_2(p.f, 3.0, 2.5, 2.5004);
    Format_Cell_Mark_3(p.f, 3.0, 2.5, 2.5004);
    Format_Cell_8_1(p.f, 12.34);
    EXPECT_EQ(p.Text(), " ╬u   1.20╬r    ---  ╬u    2.50╬r    2.500     12.3"_cp);
    // A null file is accepted; the call only has to return.
    Format_Cell_3(nullptr, 1.0, 1.0);
}

TEST(PrintHeader, PictureGraphic) {
    Print_File p;
    Write_Grafic_Header(p.f, "Gk1", 0.9, 2.0);  // too narrow
    Write_Grafic_Header(p.f, "Gk1", 2.0, 0.4);  // too low
    Write_Grafic_Header(p.f, "", 2.0, 1.0);
    // One check covers the three calls above: each must be refused before its first byte is
    // written, so that no half-finished graphic block remains.
    EXPECT_EQ(p.Text(), "");
    Write_Grafic_Header(p.f, "Gk1", 2.0, 1.0);
    EXPECT_EQ(p.Text(),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.000000\n"
              "27 0 1.000000 %FONT%\\Gk1.ocm\n-1\n");
}

TEST(PrintHeader, ModuleCodesAndPaths) {
    struct Case {
        const char* application;
        std::string code, number, dir;
    };
    const Case cases[] = {
        {"153", "KD", "53", "X7-EC353"},
        {"180", "LE", "80", "X7-EC380"},
        {"126", "BB", "02", "X7-EC202"},
        {"200", "??", "??", "X7-EC3??"},
    };
    for (const Case& c : cases) {
        ::setenv("WRX_APPLICATION_NUMBER", c.application, 1);
        // The functions fill exactly two characters and no terminating zero, so the strings below
        // are built with the length 2.
        char code[2], number[2], code2[2], number2[2];
        Application_Module_Code(code);
        Application_Module_Number(number);
        Application_Module_Code_EC2(code2);
        Application_Module_Number_EC2(number2);
        const bool ec2 = c.code[0] == 'B';
        EXPECT_EQ(std::string(ec2 ? code2 : code, 2), c.code) << c.application;
        // The number is not simply the last two digits: 153 gives 53, but 126 gives 02.
        EXPECT_EQ(std::string(ec2 ? number2 : number, 2), c.number) << c.application;
        EXPECT_EQ(std::string(ec2 ? code : code2, 2), "??") << c.application;
        EXPECT_STREQ(Module_Version_Dir(), c.dir.c_str());
    }
    ::unsetenv("WRX_APPLICATION_NUMBER");

    EXPECT_STREQ(Path_Drive_Dir("/tmp/a/b.txt"), "/tmp/a/");
    EXPECT_STREQ(Path_Drive_Dir(nullptr), "");
    // A bare file name yields the current directory, with the closing slash that a path with
    // directories keeps too.
    EXPECT_EQ(std::string(Path_Drive_Dir("x.txt")), fs::current_path().string() + "/");
}
