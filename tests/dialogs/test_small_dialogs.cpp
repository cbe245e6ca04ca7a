// The main window's small dialogs: check callbacks, the click protocol of
// the bitmap buttons, the end menu and the query box driven by scripted
// events, and the utilisation bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/small_dialogs.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "platform/cp850.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Picks the nodes of one kind in list order. The pointers lead into the area's own list, so use
// them before the area is cleared or freed.
std::vector<const View_Node*> Nodes(int slot, int kind) {
    std::vector<const View_Node*> out;
    for (const View_Node* n = View_Areas[slot].first_node; n; n = n->next)
        if (n->kind == kind) out.push_back(n);
    return out;
}

TEST(CheckCallbacks, CorrectTheValueInPlace) {
    struct Case {
        double* (*check)(double*);
        double in, out;
    };
    const Case cases[] = {
        {Clamp_To_Unit_Range, 1.7, 1.0}, {Clamp_To_Unit_Range, -0.2, 0.0},
        {Clamp_To_Unit_Range, 0.4, 0.4}, {Make_Positive, -3.0, 3.0},
        {Make_Positive, 3.0, 3.0},       {Clamp_Nonnegative, -0.5, 0.0},
        {Clamp_Nonnegative, 2.5, 2.5},   {Clamp_At_Least_One, 0.5, 1.0},
        {Clamp_At_Least_One, 1.5, 1.5},
    };
    for (const Case& c : cases) {
        double v = c.in;
        // The callback returns the pointer it was given, with the value behind it already
        // corrected.
        EXPECT_EQ(c.check(&v), &v);
        EXPECT_EQ(v, c.out) << c.in;
    }
    EXPECT_EQ(Make_Positive(nullptr), nullptr);
}

// Buttons on an area whose content origin is at screen (100, 50).
class ButtonClicks : public Edit_Fixture {
  protected:
    int Area() { return Create_View_Area(100, 50, 500, 350, 0, 0); }
    // One build of a page with two action buttons and the up/down pair.
    void Build(int slot) {
        // Every build starts from an empty area, as a page redraw does, and hands each button the
        // same flag address as before. The tests call this repeatedly because a click is delivered
        // by the Add call of the following build, not by the edit itself.
        Clear_View_Area(slot);
        Add_Action_Button(slot, 60, 40, &first, "Weiter", 0);
        Add_Action_Button(slot, 60, 80, &second, "Zurück"_cp, 0);
        Add_Up_Down_Buttons(slot, 200, 40, &updown);
        Update_View_Area(slot);
    }
    int first = 0, second = 0, updown = 0;
};

TEST_F(ButtonClicks, TheFlagIsSetAtTheFirstBuildAfterAClickAndAtNoOther) {
    const int slot = Area();
    Build(slot);
    EXPECT_EQ(first + second + updown, 0);
    // The second action button: its bitmap spans content (40, 71)-(53, 84).
    Wrx_Script_Click(145, 127);
    // Screen (145, 127) less the origin (100, 50) is content (45, 77), inside the second bitmap.
    // The edit only reports that something was clicked.
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(second, 0) << "not before the next build";
    Build(slot);
    EXPECT_EQ(first, 0) << "a button of the same kind with another flag";
    EXPECT_EQ(second, 1);
    // The test resets the flag itself; otherwise the next build could not show that it leaves the
    // flag alone.
    second = 0;
    Build(slot);
    EXPECT_EQ(second, 0) << "the click is reported once";

    // Up/down: the upper half (content y 28..37) gives 1, the lower 2.
    struct Case {
        int y, flag;
    };
    // Screen y 80 is content y 30, in the upper half; 92 is content y 42, in the lower.
    for (const Case& c : {Case{80, 1}, Case{92, 2}}) {
        Wrx_Script_Click(305, c.y);
        EXPECT_EQ(Edit_View_Area(slot), 1);
        Build(slot);
        EXPECT_EQ(updown, c.flag) << c.y;
        updown = 0;
        Build(slot);
        EXPECT_EQ(updown, 0);
    }
}

TEST_F(ButtonClicks, TheLabelDecidesTextNodeCaptionAndClickArea) {
    struct Case {
        const char* label;
        int no_label;
        int texts;
        bool caption;
        int right;  // content x of the button's right edge
    };
    // An empty label counts as none. A shown label widens the click area by 6 pixels a character,
    // so "Weiter" adds 36 and the edge moves from 53 to 89. With no_label set the button node
    // keeps its caption, but no text node is added and the click area stays at the bitmap.
    const Case cases[] = {
        {nullptr, 0, 0, false, 53},
        {"", 0, 0, false, 53},
        {"Weiter", 0, 1, true, 53 + 6 * 6},
        {"Weiter", 1, 0, true, 53},
    };
    for (const Case& c : cases) {
        const int slot = Area();
        int flag = 0;
        EXPECT_EQ(Add_Action_Button(slot, 60, 40, &flag, c.label, c.no_label), &flag);
        EXPECT_EQ(Nodes(slot, VIEW_TEXT).size(), std::size_t(c.texts)) << c.right;
        const auto buttons = Nodes(slot, VIEW_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        const View_Node& b = *buttons[0];
        // The button lies 20 left of and 9 above the position passed in: (60, 40) gives (40, 31).
        EXPECT_EQ(b.x, 40);
        EXPECT_EQ(b.y, 31);
        EXPECT_EQ(b.x2, c.right);
        EXPECT_EQ(b.y2, 44);
        EXPECT_EQ(b.text != nullptr, c.caption);
        EXPECT_EQ(b.aux, 18) << "hand cursor";
        const auto bitmaps = Nodes(slot, VIEW_BITMAP);
        ASSERT_EQ(bitmaps.size(), 1u);
        EXPECT_STREQ(bitmaps[0]->text, "act_but.bmp");
        Free_View_Area(slot);
    }
}

// A window system that keeps every sheet it was shown and has no events.
class Sheet_Recorder : public Wrx_Window_System {
  public:
    // No event and an ended window make a dialog give up as soon as it has been shown, so a run
    // needs no script.
    bool Next_Event(Wrx_Event&, int) override { return false; }
    bool Ended() const override { return true; }
    // Stores a copy, since the dialog takes its sheet away again when it closes.
    void Sheet_Shown(const Wrx_Sheet& sheet) override { sheets.push_back(sheet); }
    std::vector<Wrx_Sheet> sheets;
};

class SmallDialogs : public Edit_Fixture {
  protected:
    // The click coordinates in these tests hold only for a 1280 x 1024 screen and dialogs that
    // open centred, so the positions remembered from earlier tests are dropped and the screen size
    // is set each time.
    void SetUp() override {
        Edit_Fixture::SetUp();
        Wrx_Reset_Sheets();  // the dialogs define their own sheets
        Forget_Dialog_Positions();
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
    }
    void TearDown() override {
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Edit_Fixture::TearDown();
    }
    // The sheets that one run of the dialog shows.
    std::vector<Wrx_Sheet> Shown(const std::function<void()>& run) {
        Sheet_Recorder recorder;
        Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
        run();
        // The recorder is local to this function, so the previous window system must be back in
        // place before it goes out of scope.
        Wrx_Set_Window_System(before);
        return recorder.sheets;
    }
};

// The two-state end menu spans (510, 435)-(769, 589) on the 1280 x 1024
// screen: cancel at (540, 561), confirm at (719, 561); its area starts at
// (520, 475), so the radio buttons lie at x 560, y 513 and 531.  The three
// states (application 166) span (510, 415)-(769, 609): cancel at (540, 581),
// confirm at (719, 581), the radio buttons at y 493, 523 and 553.
TEST_F(SmallDialogs, TheEndMenuReturnsTheChosenStateOrMinusOneWhenCancelled) {
    struct Case {
        const char* what;
        const char* application;
        std::function<void()> script;
        int result;
    };
    // The result is a code, not the index of the radio button. With two states, confirming at once
    // gives 1 and the second button 0; with three states the second gives 2 and the third 0.
    // Cancelling, closing the window or running out of events gives -1, even after another state
    // was picked.
    const Case cases[] = {
        {"confirm at once", "153", [] { Wrx_Script_Click(725, 570); }, 1},
        {"end without saving", "153",
         [] {
             Wrx_Script_Click(555, 528);
             Wrx_Script_Click(725, 570);
         },
         0},
        {"cancel", "153",
         [] {
             Wrx_Script_Click(555, 528);
             Wrx_Script_Click(545, 570);
         },
         -1},
        {"window closed", "153", [] { Wrx_Script_Close(); }, -1},
        {"no more input", "153", [] {}, -1},
        {"save without computing", "166",
         [] {
             Wrx_Script_Click(555, 520);
             Wrx_Script_Click(725, 590);
         },
         2},
        {"do not save", "166",
         [] {
             Wrx_Script_Click(555, 550);
             Wrx_Script_Click(725, 590);
         },
         0},
    };
    for (const Case& c : cases) {
        ::setenv("WRX_APPLICATION_NUMBER", c.application, 1);
        // The events are queued before the dialog opens, because the call below returns only when
        // it has ended.
        c.script();
        EXPECT_EQ(Edit_End_Menu(), c.result) << c.what;
        EXPECT_EQ(Current_Prop_Sheet(), 0) << c.what;
        // Drops events the dialog did not consume, which would otherwise act on the next case.
        Wrx_Script_Clear();
    }
}

TEST_F(SmallDialogs, OnALowScreenTheEndMenuGetsASliderAndASheetOfScreenHeightLess20) {
    NPIXEL_Y = 160;
    const auto sheets = Shown([] { EXPECT_EQ(Edit_End_Menu(), -1); });
    ASSERT_EQ(sheets.size(), 1u);
    const Wrx_Sheet& s = sheets[0];
    EXPECT_EQ(s.title, "BEARBEITUNG BEENDEN");
    EXPECT_EQ(s.y2 - s.y1 + 1, 140);
    // This comes to 260, the same width as the menu at full height (510 to 769); only the height
    // gives way, to 160 - 20 = 140.
    EXPECT_EQ(s.x2 - s.x1 + 1, 280 - 57 + 20 + 17);
    int sliders = 0;
    for (const Wrx_Member& m : s.members) sliders += m.kind == Wrx_Member_Kind::Slider;
    EXPECT_EQ(sliders, 1);
}

// What the query box's sheet offers, seen from its draw callback.
struct Query_Seen {
    std::string title;
    bool confirm = false;
    bool help = false;
    bool mouse_on_confirm = false;
    int x1 = 0, y1 = 0;
    int calls = 0;
};

// Draw callback of the query box, called for every drawing of its content. It notes what the
// current sheet offers in the Query_Seen passed as user, then adds one line of text and moves y on
// by its height of 18. The user pointer must not be null here.
int* See_Query_Box(int area, int x, int* y, void* user) {
    auto* seen = static_cast<Query_Seen*>(user);
    const Wrx_Sheet* s = Wrx_Sheet_Of(Current_Prop_Sheet());
    seen->title = s->title;
    // The sheet's own corner plus its displacement gives the place where it stands on the screen.
    seen->x1 = s->x1 + s->disp_x;
    seen->y1 = s->y1 + s->disp_y;
    for (const Wrx_Member& m : s->members) {
        if (m.kind == Wrx_Member_Kind::Help) seen->help = true;
        // Code 2 marks the confirm button; other buttons, such as cancel, are skipped.
        if (m.kind != Wrx_Member_Kind::Button || m.code != 2) continue;
        seen->confirm = true;
        // Only the first drawing tells where the dialog put the mouse; later the scripted clicks
        // have moved it.
        if (seen->calls == 0)
            seen->mouse_on_confirm =
                M_XPOS >= m.x1 && M_XPOS <= m.x2 && M_YPOS >= m.y1 && M_YPOS <= m.y2;
    }
    ++seen->calls;
    Add_Text_to_View_Area(area, x, *y, "Frage", 0, BLACK_CI, 0);
    *y += 18;
    return y;
}

// A box of 400 x 200 spans (430, 370)-(849, 654): cancel at (460, 626),
// confirm at (799, 626).
TEST_F(SmallDialogs, TheQueryBoxModeDecidesTitleButtonsAndResult) {
    struct Case {
        int mode;
        const char* title;
        bool confirm, mouse_on_confirm;
        int result;  // after a click on the confirm button's place, then cancel
    };
    const Case cases[] = {
        {-1, "Info", false, false, 0},
        {0, "Nachfrage", true, false, 1},
        {1, "Nachfrage", true, true, 1},
        {2, "Nachfrage", false, false, 0},
    };
    for (const Case& c : cases) {
        Query_Seen seen;
        // The first click lands where the confirm button would be. In modes 0 and 1 it ends the
        // box with 1 and the second click is not needed; in modes -1 and 2 it hits nothing and the
        // second click cancels with 0.
        Wrx_Script_Click(805, 630);
        Wrx_Script_Click(465, 630);
        EXPECT_EQ(
            Show_Query_Box(c.mode, 400, 200, c.mode == 0 ? "HILFE" : nullptr, &seen, See_Query_Box),
            c.result)
            << c.mode;
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.confirm, c.confirm) << c.mode;
        EXPECT_EQ(seen.mouse_on_confirm, c.mouse_on_confirm) << c.mode;
        // Help appears only in the case that passes a help text.
        EXPECT_EQ(seen.help, c.mode == 0) << c.mode;
        EXPECT_EQ(seen.x1, 430);
        EXPECT_EQ(seen.y1, 370);
        Wrx_Script_Clear();
    }
}

TEST_F(SmallDialogs, AMovedQueryBoxReopensWhereItWasLeftAndTheEndMenuKeepsItsPlace) {
    Query_Seen first, second;
    Wrx_Script_Drag_Sheet(30, -20);
    // Cancel moved along with the sheet, so the click is shifted by the same 30 and -20. The
    // second run uses it without any drag, which works only if the box reopens at the new place.
    Wrx_Script_Click(465 + 30, 630 - 20);
    EXPECT_EQ(Show_Query_Box(-1, 400, 200, nullptr, &first, See_Query_Box), 0);
    EXPECT_EQ(first.x1, 430) << "drawn before the drag";
    EXPECT_EQ(first.y1, 370);
    Wrx_Script_Click(465 + 30, 630 - 20);
    EXPECT_EQ(Show_Query_Box(-1, 400, 200, nullptr, &second, See_Query_Box), 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.x1, 460);
    EXPECT_EQ(second.y1, 350);

    // The query box's position must not carry over: the end menu still opens centred at (510,
    // 435).
    const auto sheets = Shown([] { Edit_End_Menu(); });
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].x1, 510);
    EXPECT_EQ(sheets[0].y1, 435);
}

TEST_F(SmallDialogs, AQueryBoxTallerThanTheScreenGetsASlider) {
    const auto sheets = Shown([] { Show_Query_Box(-1, 700, 920, nullptr, nullptr, nullptr); });
    ASSERT_EQ(sheets.size(), 1u);
    // A box is 85 pixels taller than its content, so 920 would need 1005. That is one more than
    // the screen height less 20, and the sheet is cut to 1004.
    EXPECT_EQ(sheets[0].y2 - sheets[0].y1 + 1, 1024 - 105 + 85);
    EXPECT_EQ(sheets[0].x2 - sheets[0].x1 + 1, 700 + 20);
}

TEST_F(ButtonClicks, TheUtilisationBarFillsRoundedPixelsOrShowsTheRedBox) {
    struct Case {
        double share;
        int length;  // -1: the red box
    };
    // Length is share times 100 pixels, but the step to the next pixel comes early: 0.44 gives 0
    // while 0.45 already gives 1. Shares outside 0 to 1 are not cut to the bar; they show the red
    // box instead, even at 1.0001.
    const Case cases[] = {
        {0.0, 0}, {1.0, 100}, {0.5, 50}, {0.0044, 0}, {0.0045, 1}, {1.0001, -1}, {-0.01, -1},
    };
    for (const Case& c : cases) {
        const int slot = Area();
        Draw_Utilisation_Bar(slot, 10, 30, c.share);
        const auto lines = Nodes(slot, VIEW_LINE);
        const auto texts = Nodes(slot, VIEW_TEXT);
        const auto fills = Nodes(slot, VIEW_FILLED_RECT);
        if (c.length < 0) {
            EXPECT_EQ(lines.size(), 4u) << c.share << ": the frame alone";
            ASSERT_EQ(texts.size(), 1u) << c.share;
            EXPECT_STREQ(texts[0]->text, "xxxxxxxxxxxx");
            ASSERT_EQ(fills.size(), 2u);
            EXPECT_EQ(fills[1]->colour, 0x0000FF) << "red";
        } else {
            // Four lines of frame come first, then ten rows of filling, hence the offset 4 below.
            // The rows are present even at length 0, where they start and end at x 10.
            ASSERT_EQ(lines.size(), 14u) << c.share;
            EXPECT_TRUE(texts.empty());
            for (int i = 0; i < 10; ++i) {
                const View_Node& row = *lines[std::size_t(4 + i)];
                // The bar stands on the y passed in: ten rows from 21 to 30 for y 30.
                EXPECT_EQ(row.y, 21 + i);
                EXPECT_EQ(row.x, 10);
                EXPECT_EQ(row.x2, 10 + c.length) << c.share;
            }
            EXPECT_EQ(lines[4 + 5]->colour, 230 * 256) << "the brightest row";
        }
        Free_View_Area(slot);
    }
}

TEST(ImportSources, TheWholeTextComesBack) {
    const std::string text = Get_Force_Import_Sources_Text();
    EXPECT_EQ(text,
              "Schnittgrößenimport aus\nX7-ZABEL² (2D-Rahmen)\nX7-ORVIK² (3D-Stabtragwerk)\n"
              "X7-TUMPA (Durchlaufträger)"_cp);
    // The count holds for CP850, where each umlaut, ß and ² takes a single byte; in UTF-8 the text
    // would be longer.
    EXPECT_EQ(text.size(), 100u) << "longer than the 99 bytes of the first buffer";
}

}  // namespace
