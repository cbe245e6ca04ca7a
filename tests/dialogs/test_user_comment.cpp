// The user comment dialog, driven by scripted events on the headless
// window system.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "dialogs/user_comment.h"
#include "edit_fixture.h"
#include "foundation/memory.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// On a 1280 x 1024 screen the sheet spans (340, 312)-(939, 711); its area
// starts at (345, 346) and is 589 x 360: the buttons cancel, help and
// confirm lie at x 814, 854 and 894 from y 361, the text box from (350, 406).
constexpr int kButtonY = 375;
constexpr int kCancelX = 830, kHelpX = 870, kConfirmX = 910;

char* Copy(const char* text) {
    return Mem_Strdup(__FILE__, __LINE__, "char", text);
}

// Into the text box, at the text's start.
void Into_Text() {
    Wrx_Script_Click(400, 430);
    Wrx_Script_Key(WRX_KEY_TEXT_START);
}

class UserComment : public Edit_Fixture {
  protected:
    void SetUp() override {
        Edit_Fixture::SetUp();
        Wrx_Reset_Sheets();  // the dialog defines its own sheet
        Set_MouseWheel_Activity(1);
    }
};

TEST_F(UserComment, CancellingGivesBackTheVeryPointerPassedIn) {
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"cancel button",
         [] {
             Into_Text();
             Wrx_Script_Keys("weg");
             Wrx_Script_Click(kCancelX, kButtonY);  // leaves the text box and cancels
         }},
        {"window closed",
         [] {
             Into_Text();
             Wrx_Script_Keys("weg");
             Wrx_Script_Click(100, 100);  // leaves the text box
             Wrx_Script_Close();
         }},
        {"no more input", [] {}},
    };
    for (const Case& c : cases) {
        char* text = Copy("Bemerkung\n");
        c.script();
        char* result = Edit_User_Comment(text, "Anmerkungen");
        EXPECT_EQ(result, text) << c.what;
        EXPECT_STREQ(result, "Bemerkung\n") << c.what;
        EXPECT_EQ(Current_Prop_Sheet(), 0) << c.what;
        Mem_Free(__FILE__, __LINE__, "char", result);
        Wrx_Script_Clear();
    }
    Wrx_Script_Click(kCancelX, kButtonY);
    EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkungen"), nullptr);
}

TEST_F(UserComment, ConfirmingGivesANewTextAndHelpShowsItsPage) {
    char* text = Copy("alt\n");
    Wrx_Script_Click(kHelpX, kButtonY);
    Into_Text();
    Wrx_Script_Keys("neu ");
    Wrx_Script_Click(kConfirmX, kButtonY);  // leaves the text box and confirms
    char* result = Edit_User_Comment(text, "Anmerkungen");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "neu alt\n");
    EXPECT_EQ(Wrx_Script_Pending(), 0) << "one click leaves the text and confirms";
    ASSERT_EQ(Wrx_Headless_Help_Shown().size(), 1u);
    EXPECT_EQ(Wrx_Headless_Help_Shown()[0], "USER_COMMENT");
    Mem_Free(__FILE__, __LINE__, "char", result);

    // Without a text the box starts with one line feed.
    Into_Text();
    Wrx_Script_Keys("x");
    Wrx_Script_Click(kConfirmX, kButtonY);
    result = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "x\n");
    Mem_Free(__FILE__, __LINE__, "char", result);
}

TEST_F(UserComment, TheBoxHoldsFourTimesTheTextOrAtLeast5000Characters) {
    struct Case {
        std::string text;
        std::size_t room;
    };
    for (const Case& c : {Case{std::string(1999, 'a') + "\n", 8000}, Case{"kurz\n", 5000}}) {
        EXPECT_EQ(User_Comment_Capacity(c.text.c_str()), static_cast<int>(c.room));
        // Two full pastes fill what room there is.
        WRXSetClipboardText(std::string(5000, 'p').c_str());
        Into_Text();
        Wrx_Script_Key(WRX_KEY_CTRL_V);
        Wrx_Script_Key(WRX_KEY_CTRL_V);
        Wrx_Script_Click(kConfirmX, kButtonY);
        char* result = Edit_User_Comment(Copy(c.text.c_str()), "Anmerkungen");
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::strlen(result), c.room);
        EXPECT_EQ(std::string(result).substr(c.room - c.text.size()), c.text);
        Mem_Free(__FILE__, __LINE__, "char", result);
    }
    EXPECT_EQ(User_Comment_Capacity(nullptr), 5000);
}

}  // namespace
