// Hover help and hot buttons driven by the sheet's idle work, and the import
// buttons of the load pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "dialogs/form_rows.h"
#include "form_fixture.h"
#include "platform/temp_dir.h"
#include "platform/wrx_colours.h"

namespace {

class Hover : public Form_Fixture {
  protected:
    void SetUp() override {
        Form_Fixture::SetUp();
        escape_ = Add_Escape_Area_to_PS(20, 30, 420, 330, 1, 77);
        Register_Page_Area(escape_, area_, 20, 30, 420, 330, &dx_, &dy_);
        Begin_Form(area_);
    }
    // The mouse moves to the screen point, the window system idles, and the
    // sheet's edit runs until the script ends.
    void Mouse_At(int x, int y) {
        log_.Clear();
        Wrx_Script_Move(x, y);
        Wrx_Script_Idle();
        Edit_Prop_Sheet();
    }
    // A number row at form y whose help is `text`.
    void Row_With_Tip(int y, const char* text, int below = 0, int align = 0) {
        Add_Form_Float(10, y, &values_[0], 8, 1, nullptr);  // (10, y - 13) to (89, y + 5)
        Add_Tooltip(text, below, align);
    }
    int escape_ = 0;
    int dx_ = 0, dy_ = 0;
};

TEST_F(Hover, TipShowsFiveLinesNextToItsElement) {
    Row_With_Tip(150, "1\n2\n3\n4\n5\n6\n7");
    // Form (40, 145) is the screen point (60, 175); the tip, 5 lines and 66
    // high, opens above the row from its centre (49 + 20) to the right.
    Mouse_At(60, 175);
    const auto texts = Lines_With("pxText");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NE(texts[0].find("pxText 72 108 \"1\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[4].find("\"5\""), std::string::npos);
    EXPECT_EQ(Lines_With("pxRect").size(), 1u);

    // Leaving the element puts the screen back.
    Mouse_At(600, 400);
    EXPECT_TRUE(Lines_With("pxText").empty());
    EXPECT_EQ(Lines_With("pxStRc").size(), 1u);
}

TEST_F(Hover, TipFollowsTheMovedDialogAndStaysAcrossAdjacentElements) {
    Row_With_Tip(150, "oben");
    Row_With_Tip(168, "unten", 1, 3);
    dx_ = 30;
    Mouse_At(90, 175);
    auto texts = Lines_With("pxText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("pxText 102 156 \"oben\""), std::string::npos) << texts[0];
    // Onto the row below without leaving the tips' rectangles: no new tip.
    Mouse_At(90, 190);
    EXPECT_TRUE(Lines_With("pxText").empty());
    Mouse_At(600, 400);
    Mouse_At(90, 195);
    texts = Lines_With("pxText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\"unten\""), std::string::npos);
}

TEST_F(Hover, NoTipWithoutPageAreasOrForDisabledElements) {
    const int disabled = 0;
    Add_Form_Float(10, 100, &values_[0], 8, 1, &disabled);
    Add_Tooltip("grau", 0, 0);
    EXPECT_EQ(Form_Tooltip_Count(), 0);
    Row_With_Tip(150, "Hilfe");
    EXPECT_EQ(Form_Tooltip_Count(), 1);
    Unregister_Page_Area();
    Mouse_At(60, 175);
    EXPECT_TRUE(Lines_With("pxText").empty());
    Add_Tooltip("aus", 0, 0);
    EXPECT_EQ(Form_Tooltip_Count(), 1);
    Begin_Form(area_);
    EXPECT_EQ(Form_Tooltip_Count(), 0);
}

TEST_F(Hover, LongTipLinesContinueOnTheNextLine) {
    // 99 characters a line: 150 letters and a second line make three lines.
    const std::string text = std::string(150, 'a') + "\nzwei";
    Row_With_Tip(150, text.c_str());
    Mouse_At(60, 175);
    const auto texts = Lines_With("pxText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find(" 99 "), std::string::npos) << texts[0];  // its count
    EXPECT_NE(texts[1].find(" 51 "), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("\"zwei\""), std::string::npos) << texts[2];
}

TEST_F(Hover, HotTextButtonSwapsItsLookUnderTheMouse) {
    int clicked = 0;
    Add_Hot_Text_Button(area_, 100, 100, 81, 0, 0, "Weiter", 3, &clicked, 1);
    EXPECT_EQ(Form_Hot_Button_Count(), 1);
    const auto buttons = Nodes(VIEW_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x2, 180);
    EXPECT_EQ(buttons[0]->y2, 118);
    Mouse_At(160, 140);
    EXPECT_EQ(Lines_With("TextButtonBg_ro.bmp").size(), 1u);
    EXPECT_EQ(Lines_With("\"Weiter\"").size(), 2u);  // bold: twice
    Mouse_At(600, 400);
    EXPECT_EQ(Lines_With("TextButtonBg.bmp").size(), 1u);

    // Disabled: grey, no button, the inactive looks.
    Begin_Form(area_);
    Clear_View_Area(area_);
    Add_Hot_Text_Button(area_, 100, 100, 81, 0, 0, "Weiter", 3, &clicked, 0);
    EXPECT_TRUE(Nodes(VIEW_BUTTON).empty());
    EXPECT_EQ(Nodes(VIEW_TEXT)[0]->colour, Form_Grey());
}

TEST_F(Hover, ComponentImportNeedsTheSectionForceTool) {
    Temp_Dir exec;
    setenv("EXEC", exec.Path().c_str(), 1);
    int enable = 1, result = 0;
    const int width = Add_Component_Import_Button(10, 50, nullptr, 5, &result, &enable);
    const View_Node* button = Last_Node();
    ASSERT_EQ(button->kind, VIEW_IMAGE_BUTTON);
    EXPECT_EQ(*button->enable, 0);
    for (const View_Node* text : Nodes(VIEW_TEXT)) EXPECT_EQ(text->colour, Form_Grey());
    EXPECT_GT(width, 54);

    chmod(exec.Write("Kraftwahl.exe", "#!/bin/sh\n").c_str(), 0755);
    Rebuild();
    Add_Component_Import_Button(10, 50, nullptr, 5, &result, &enable);
    EXPECT_EQ(*Last_Node()->enable, 1);
    for (const View_Node* text : Nodes(VIEW_TEXT)) EXPECT_EQ(text->colour, BLACK_CI);
    unsetenv("EXEC");
}

// A form begun on an area without a page-area entry keeps the last entry's
// displacement counters, but not once that entry is unregistered: the
// dialog that owned them may be gone (a later hover read them freed).
TEST_F(Hover, FormForgetsTheCountersOfAnUnregisteredPageArea) {
    auto counters = std::make_unique<int[]>(2);
    const int area = Create_View_Area(30, 40, 200, 200, 0, 0);
    Register_Page_Area(escape_, area, 30, 40, 200, 200, &counters[0], &counters[1]);
    Begin_Form(area);
    EXPECT_EQ(Current_Form().displacement_x, &counters[0]);
    Begin_Form(-1);  // no entry: the counters stay
    EXPECT_EQ(Current_Form().displacement_x, &counters[0]);
    EXPECT_EQ(Current_Form().displacement_y, &counters[1]);
    Unregister_Page_Area();
    counters.reset();
    EXPECT_EQ(Current_Form().displacement_x, nullptr);
    EXPECT_EQ(Current_Form().displacement_y, nullptr);
    Begin_Form(area_);  // the fixture's entry is still there
    EXPECT_EQ(Current_Form().displacement_x, &dx_);
}

}  // namespace
