#include <gtest/gtest.h>

#include <string>

#include "printlist/text_utils.h"

namespace {

struct Case {
    const char* text;
    int (*op)(char*);
    const char* want;
    int result;
};

TEST(TextUtils, InPlaceOperations) {
    const Case cases[] = {
        {"  ab ", Trim_Blanks_In_Place, "ab", 1},
        {"   ", Trim_Blanks_In_Place, "", 1},
        {"", Trim_Blanks_In_Place, "", 0},
        {" a b c ", Remove_Blanks, "abc", 1},
        {"   ", Remove_Blanks, "", 0},
        {"IPE~300", Tilde_To_Blanks, "IPE 300", 1},
        {"~~", Tilde_To_Blanks, "  ", 0},
        {"", Tilde_To_Blanks, "", 0},
        {"LK 1 max", Blanks_To_Tilde, "LK~1~max", 1},
    };
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(c.op(s.data()), c.result) << '"' << c.text << '"';
        EXPECT_STREQ(s.c_str(), c.want) << '"' << c.text << '"';
    }
}

TEST(TextUtils, FieldOperations) {
    char field[8] = "abc";
    Pad_String_With_Blanks(field, 6);
    EXPECT_STREQ(field, "abc  ");
    Pad_String_With_Blanks(field, 3);
    EXPECT_STREQ(field, "ab");

    char name[16] = "hea 200 \x84";
    String_To_Upper(name);
    EXPECT_STREQ(name, "HEA 200 \x84");

    char empty[8] = "";
    Replace_Field_Text(empty, "S355", sizeof empty);
    EXPECT_STREQ(empty, "") << "an empty field stays empty";
    char grade[5] = "S235";
    Replace_Field_Text(grade, "S355 J2", sizeof grade);
    EXPECT_STREQ(grade, "S355");
}

TEST(TextUtils, FileVersion) {
    EXPECT_EQ(Check_File_Version(7, 7, 0), 1);
    EXPECT_EQ(Check_File_Version(8, 7, 2), 0);
    const int refresh = 1;
    Register_Refresh_Mode(&refresh);
    EXPECT_EQ(Check_File_Version(8, 7, 0), 0);
    Register_Refresh_Mode(nullptr);
}

}  // namespace
