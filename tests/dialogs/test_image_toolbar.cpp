// The image toolbar's own event loop, driven by scripted mouse events: the
// looks it draws from the atlas, hints, inactive items and sub-bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/image_toolbar.h"
#include "edit_fixture.h"
#include "platform/text_metrics.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// An item of 42 x 37 pixels whose four looks lie in one atlas column at
// y = 51, 89, 127 and 165.
Image_Toolbar_Item Item(int column, int offset_x, int state, int command, const char* hint,
                        Image_Toolbar* sub = nullptr) {
    const int x = 42 * column;
    return {42, 37, x, 51, x, 89, x, 127, x, 165, offset_x, 2, state, command, hint, sub};
}

// The main bar spans (100, 10)-(300, 50): items at screen x 102, 146 (the
// inactive one) and 190, each 37 pixels high from y 12.  The sub-bar below
// the third item spans (190, 52)-(300, 92) with one item at (195, 54).
class ImageToolbar : public Edit_Fixture {
  protected:
    void SetUp() override {
        Edit_Fixture::SetUp();
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        sub_items_ = {Item(3, 5, 1, 21, "Plot")};
        sub_ = {1, 190, 52, 300, 92, "Buttons.bmp", sub_items_.data()};
        items_ = {Item(0, 2, 1, 11, "Drucken"), Item(1, 46, 0, 12, "Vorschau"),
                  Item(2, 90, 1, 13, nullptr, &sub_)};
        bar_ = {3, 100, 10, 300, 50, "Buttons.bmp", items_.data()};
    }
    // Runs the bar with the pointer starting at (x, y).
    int Run(int x, int y) {
        msStCu(x, y);
        log_.Clear();
        return Run_Image_Toolbar(&bar_);
    }
    // The atlas cells drawn, in order, as "x,y".
    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        for (const std::string& l : Lines_With("pxDrawPartialTransparentDIB")) {
            int x = 0, y = 0;
            if (std::sscanf(l.c_str(), "pxDrawPartialTransparentDIB \"Buttons.bmp\" %d %d", &x,
                            &y) == 2)
                out.push_back(std::to_string(x) + "," + std::to_string(y));
        }
        return out;
    }
    int Count(const std::string& part) const { return int(Lines_With(part).size()); }
    std::vector<Image_Toolbar_Item> items_, sub_items_;
    Image_Toolbar bar_{}, sub_{};
};

TEST_F(ImageToolbar, AClickReturnsTheCommandAfterTheReleaseWithThePressedLookMeanwhile) {
    Wrx_Script_Move(120, 30);
    Wrx_Script_Press(120, 30);
    Wrx_Script_Release(120, 30);
    EXPECT_EQ(Run(110, 20), 11);
    EXPECT_EQ(Wrx_Script_Pending(), 0) << "the release was waited for";
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"0,89", "0,165", "0,51"}))
        << "hover, pressed, normal";
    EXPECT_EQ(Count("pxRect 102 12 143 48"), 3) << "the background under every look";
}

TEST_F(ImageToolbar, InactiveItemsGapsAndLeavingTheBarGiveNoCommand) {
    struct Case {
        const char* what;
        std::vector<int> moves;  // x, y pairs; a last pair with -1 presses there
        int pending;
    };
    const Case cases[] = {
        {"a click on the inactive item", {150, 30, -1}, 0},
        {"a click on a gap", {144, 30, -1}, 0},
        {"hover, then away from the bar", {120, 30, 400, 30}, 0},
    };
    for (const Case& c : cases) {
        const std::size_t n = c.moves.size();
        for (std::size_t i = 0; i + 1 < n; i += 2) Wrx_Script_Move(c.moves[i], c.moves[i + 1]);
        if (n % 2) {
            Wrx_Script_Press(c.moves[n - 3], c.moves[n - 2]);
            Wrx_Script_Release(c.moves[n - 3], c.moves[n - 2]);
        }
        EXPECT_EQ(Run(110, 20), 0) << c.what;
        EXPECT_EQ(Wrx_Script_Pending(), c.pending) << c.what;
        for (const std::string& cell : Cells()) EXPECT_NE(cell, "42,89") << c.what;
        Wrx_Script_Clear();
        M_LEFT = 0;
    }
}

TEST_F(ImageToolbar, AHintAppearsWhenThePointerRestsAndStaysOnTheScreen) {
    struct Case {
        const char* hint;
        int screen_width;
        int x1, x2;  // of the saved rectangle; 0, 0 none
    };
    const char* wide = "Druckliste mit allen Nachweisen ausgeben";
    Pop_RFont(4096);
    const int narrow_w = pxQTxX("Drucken", -1) + 10, wide_w = pxQTxX(wide, -1) + 10;
    Push_RFont();
    const Case cases[] = {
        {"Drucken", 1280, 120, 120 + narrow_w},
        {wide, 300, 295 - wide_w, 295},
        {nullptr, 1280, 0, 0},
    };
    for (const Case& c : cases) {
        NPIXEL_X = c.screen_width;
        items_[0].hint = c.hint;
        Wrx_Script_Move(120, 30);
        Wrx_Script_Idle();  // the timer's message while the mouse rests
        Wrx_Script_Move(120, 60);
        EXPECT_EQ(Run(110, 20), 0);
        const auto saves = Lines_With("Save_Screen_Rectangle");
        if (!c.hint) {
            EXPECT_TRUE(saves.empty());
            continue;
        }
        ASSERT_EQ(saves.size(), 1u) << c.hint;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::sscanf(saves[0].c_str(), "Save_Screen_Rectangle %d %d %d %d", &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.x1) << c.hint;
        EXPECT_EQ(x2, c.x2) << c.hint;
        EXPECT_EQ(y1, 50) << "20 pixels below the pointer";
        EXPECT_EQ(y2, 50 + 16 + 5);
        EXPECT_EQ(Count("Restore_Screen_Rectangle"), 1) << "taken away when leaving the item";
        Wrx_Script_Clear();
    }
}

TEST_F(ImageToolbar, ASubBarStaysOpenWhileThePointerMovesDownIntoItAndClosesUpwards) {
    // Straight down into the sub-bar, and a click on its item.
    Wrx_Script_Move(200, 30);
    Wrx_Script_Move(200, 45);
    Wrx_Script_Move(200, 60);
    Wrx_Script_Move(205, 70);
    Wrx_Script_Press(205, 70);
    Wrx_Script_Release(205, 70);
    EXPECT_EQ(Run(195, 20), 21);
    EXPECT_EQ(Count("Save_Screen_Rectangle 183 50 307 94"), 1) << "the panel";
    EXPECT_EQ(Count("Restore_Screen_Rectangle 183 50 307 94"), 1);
    EXPECT_EQ(M_LEFT, 0);
    Wrx_Script_Clear();

    // Off the item beside the sub-bar, then upwards: the panel closes.
    Wrx_Script_Move(200, 30);
    Wrx_Script_Move(240, 45);
    Wrx_Script_Move(240, 40);
    EXPECT_EQ(Run(195, 20), 0);
    EXPECT_EQ(Count("Restore_Screen_Rectangle 183 50 307 94"), 1);
    EXPECT_EQ(Wrx_Script_Pending(), 0);
}

TEST_F(ImageToolbar, DrawingUsesTheInactiveLookForPassiveItemsAndTheFillSwitch) {
    Draw_Image_Toolbar(&bar_);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"0,51", "42,127", "84,51"}));
    EXPECT_EQ(Count("pxRect"), 3);
    log_.Clear();
    Set_Toolbar_Background_Fill(0);
    Draw_Toolbar_Item(&bar_, &items_[1], TOOLBAR_LOOK_HOVER);
    Set_Toolbar_Background_Fill(1);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"42,127"}));
    EXPECT_EQ(Count("pxRect"), 0);
}

}  // namespace
