// The user's remarks in the print list.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_services.h"
#include "platform/text_metrics.h"
#include "print_file.h"
#include "printlist/user_comment_print.h"

namespace {

using Printer = void (*)(FILE*, const char*);

// Width of the text in pixels in the standard font. The result depends on the selected font, so
// the measurement stands between Pop_RFont, which is given the font, and Push_RFont; the width is
// held in a variable so that the closing call runs before the return.
int Text_Width_Of(const std::string& text) {
    Pop_RFont(RFONT_STANDARD);
    const int width = pxQTxX(text.c_str(), -1);
    Push_RFont();
    return width;
}

TEST(UserCommentPrint, ATextWithoutContentWritesNothingAtAll) {
    for (Printer print : {Print_User_Comment_With_Logo, Print_User_Comment})
        for (const char* text : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
            Print_File file;
            print(file.f, text);
            EXPECT_EQ(file.Text(), "") << (text ? text : "NULL");
        }
    // A null file must be accepted too; the check is that both calls return.
    Print_User_Comment_With_Logo(nullptr, "Text\n");
    Print_User_Comment(nullptr, "Text\n");
}

TEST(UserCommentPrint, TheLogoComesFirstAndTheTextLevelWithItIndented) {
    Print_File file;
    Print_User_Comment_With_Logo(file.f, "Hallo Welt\n");
    const std::string out = file.Text();
    // The block is searched for in one piece, so nothing may come between its lines.
    const std::string logo =
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
        "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n";
    const std::size_t at_logo = out.find(logo);
    ASSERT_NE(at_logo, std::string::npos) << out;
    // Storing the height before the logo and restoring it afterwards lets the text start level
    // with it; the margin of 1.4 cm clears the 1.2 cm of the logo.
    const std::size_t at_store = out.find("#STORE_Y_POSITION 1\n");
    const std::size_t at_restore = out.find("#RESTORE_Y_POSITION 1\n");
    const std::size_t at_text = out.find("Hallo Welt");
    const std::size_t at_pop = out.find("#POP_MARGINS 0x100000\n");
    EXPECT_LT(at_store, at_logo);
    EXPECT_LT(at_logo, out.find("#MARGINS_CM 0x1 1.4 0\n"));
    EXPECT_LT(at_logo, at_restore);
    EXPECT_LT(at_restore, at_text);
    EXPECT_LT(at_text, at_pop);
    // The search starts at the pop, so this position command has to follow it.
    EXPECT_NE(out.find("#Y_POSITION_CM 4 0\n", at_pop), std::string::npos);
}

TEST(UserCommentPrint, TheLogoLeavesLessWidthForTheText) {
    // Words up to a width between 600 and 675 pixels of the standard font.
    std::string text;
    while (Text_Width_Of(text + "Wort ") <= 600) text += "Wort ";
    text += "Ende\n";
    // The text must still fit the plain line, or a break would say nothing about the logo.
    ASSERT_LE(Text_Width_Of(text.substr(0, text.size() - 1)), 675);
    // The wrap width is shared state, so the narrower one must be given back.
    const int width_before = Wrap_Line_Width;
    Print_File plain, with_logo;
    Print_User_Comment(plain.f, text.c_str());
    Print_User_Comment_With_Logo(with_logo.f, text.c_str());
    // Without the logo the line stays whole; with it the line is broken, yet its last word is
    // still printed.
    EXPECT_NE(plain.Text().find(text.substr(0, text.size() - 1)), std::string::npos);
    EXPECT_EQ(with_logo.Text().find(text.substr(0, text.size() - 1)), std::string::npos);
    EXPECT_NE(with_logo.Text().find("Ende"), std::string::npos);
    EXPECT_EQ(Wrap_Line_Width, width_before);
}

}  // namespace
