// The progress box (its frame, bars, counters and fillings) and the wait box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/progress_box.h"
#include "dialogs/tool_clients.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "foundation/messages.h"
#include "foundation/screen_bars.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

class ProgressBox : public Dialog_Fixture {
  protected:
    // The title, labels and width are filled in after Progress_Box_Init; the test with fifteen
    // bars likewise sets the width again after its own call.
    void SetUp() override {
        Dialog_Fixture::SetUp();
        Progress_Display_On();
        Progress_Box_Init(&record_, 2);
        std::snprintf(record_.title, sizeof record_.title, "Berechnung");
        std::snprintf(record_.bars[0].label, sizeof record_.bars[0].label, "Schrauben");
        std::snprintf(record_.bars[1].label, sizeof record_.bars[1].label, "Schweissnaehte");
        record_.width = 400;
    }
    // A failed test may leave the box open or a switch off. The box is closed while record_ still
    // exists, and the global display and message switches are turned on again for the next test.
    void TearDown() override {
        Progress_Box_Close();
        Progress_Display_On();
        Wait_Box_Close();
        Messages_On();
        Dialog_Fixture::TearDown();
    }
    const Wrx_Sheet* Sheet() const { return Wrx_Sheet_Of(Current_Prop_Sheet()); }
    // The filled rectangles of the box's area in one colour.
    std::vector<const View_Node*> Fills(int colour) const {
        // The pointers lead into the live area, so a test collects them anew after changing a bar.
        std::vector<const View_Node*> out;
        for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
            if (const Scrollable_View_Area* a = View_Area_Slot(slot))
                for (const View_Node* n = a->first_node; n; n = n->next)
                    if (n->kind == VIEW_FILLED_RECT && n->colour == colour) out.push_back(n);
        return out;
    }
    // Compares whole texts, so "5 von 10" is not found inside a longer counter such as "15 von
    // 100".
    bool Shows_Text(const std::string& text) const {
        for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
            if (const Scrollable_View_Area* a = View_Area_Slot(slot))
                for (const View_Node* n = a->first_node; n; n = n->next)
                    if (n->text && text == n->text) return true;
        return false;
    }
    Progress_Box record_;
};

TEST_F(ProgressBox, WithTheDisplayOffNothingIsShownAndTheStepsOnlyCount) {
    Progress_Display_Off();
    Progress_Box_Open(&record_);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    EXPECT_EQ(Progress_Box_Is_Open(), 0);
    Progress_Set_Maximum(0, 10);
    Progress_Step(0);
    Progress_Step_Text(0, "Reihe 2");
    // Progress_Step and Progress_Step_Text both add one, and the value is kept although no box
    // exists to show it.
    EXPECT_EQ(Progress_Value(0), 2);
    EXPECT_TRUE(log_.Lines().empty()) << "nothing drawn";
}

TEST_F(ProgressBox, HalfwayFillsHalfTheBarAndReadsTheCounter) {
    Progress_Box_Open(&record_);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->title, "Berechnung");
    EXPECT_EQ(Progress_Box_Is_Open(), 1);
    Progress_Set_Maximum(0, 10);
    Progress_Set_Value(0, 5);
    EXPECT_TRUE(Shows_Text("5 von 10"));
    // The strip in the bar colour runs from 22 over half of W - 64 = 336.
    const auto strips = Fills(Nearest_RGB_Color(0, 88, 176));
    // The width of 400 leaves 400 - 64 = 336 pixels for a full bar. Half of it is 168, so the
    // strip ends at 22 + 168 = 190.
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0]->x, 22);
    EXPECT_EQ(strips[0]->x2, 22 + 168);
    // Six lighter strips inside it, each a pixel narrower above and below.
    const auto lightest = Fills(Shade_Color(Nearest_RGB_Color(0, 88, 176), 60));
    ASSERT_EQ(lightest.size(), 1u);
    // The sixth strip is the lightest. Six steps of one pixel above and one below make it 12
    // pixels lower than the outer strip.
    EXPECT_EQ(lightest[0]->y2 - lightest[0]->y, strips[0]->y2 - strips[0]->y - 12);

    // The second bar has no maximum: grey and empty, steps do not count.
    Progress_Step(1);
    // Without a maximum there is nothing to measure a step against, so the value stays 0.
    EXPECT_EQ(Progress_Value(1), 0);
    EXPECT_EQ(Fills(Nearest_RGB_Color(225, 225, 225)).size(), 1u);
    Progress_Hide_Bar(0);
    // Hiding a bar draws it grey and empty like one without a maximum, and takes its counter away
    // too.
    EXPECT_EQ(Fills(Nearest_RGB_Color(225, 225, 225)).size(), 2u);
    EXPECT_FALSE(Shows_Text("5 von 10"));
}

TEST_F(ProgressBox, CountersAndSlotNumbers) {
    // Set before the box is opened; it changes the wording of the counter from "von" to "von
    // maximal".
    record_.bars[0].of_maximum = 1;
    Progress_Box_Open(&record_);
    Progress_Set_Maximum(0, 4);
    Progress_Step(0);
    EXPECT_TRUE(Shows_Text("1 von maximal 4"));
    // The box has bars 0 and 1 only. Setting or stepping another number does nothing, and asking
    // for its value gives -1, while bar 0 keeps its count.
    Progress_Set_Value(7, 3);
    Progress_Step(-1);
    EXPECT_EQ(Progress_Value(7), -1);
    EXPECT_EQ(Progress_Value(-1), -1);
    EXPECT_EQ(Progress_Value(0), 1);
}

TEST_F(ProgressBox, FifteenBarsOn768LinesAreCutTo681) {
    Progress_Box_Init(&record_, 15);
    record_.width = 400;
    Progress_Box_Open(&record_);
    ASSERT_NE(Sheet(), nullptr);
    // The height formula gives 48 * 15 + 31 = 751, which the limit cuts to 681. The frame adds 42
    // to the height and 14 to the width.
    EXPECT_EQ(Sheet()->y2 - Sheet()->y1 + 1, 681 + 42) << "not 48 x 15 + 31 = 751";
    EXPECT_EQ(Sheet()->x2 - Sheet()->x1 + 1, 400 + 14);
    Progress_Box_Close();
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    EXPECT_EQ(Progress_Box_Is_Open(), 0);
}

TEST_F(ProgressBox, ClosingAfterTheDisplayWasSwitchedOffRemovesTheSheet) {
    Progress_Box_Open(&record_);
    Progress_Display_Off();
    // Closing must not depend on the display switch, or a sheet opened before the switch went off
    // would stay on the screen.
    Progress_Box_Close();
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(ProgressBox, TheWaitBoxShowsItsStatusLineUntilClosed) {
    Wait_Box_Update("Schritt %d", 1);
    EXPECT_EQ(Messages(), "") << "an update before the first print shows nothing";
    Wait_Box_Printf("Schritt %d", 2);
    EXPECT_NE(Messages().find("Bitte etwas Geduld"), std::string::npos);
    // The frame number also tells whether the wait box stands: it is at least 0 while open and -1
    // otherwise.
    EXPECT_GE(Wait_Animation_Frame(), 0);
    Wait_Box_Update("Schritt %d", 3);
    bool drawn = false;
    // The text is searched for with its quotes, as the drawing log writes it, so that only the
    // complete status line matches.
    for (const std::string& l : log_.Lines())
        if (l.find("\"Schritt 3\"") != std::string::npos) drawn = true;
    EXPECT_TRUE(drawn);
    Wait_Box_Close();
    EXPECT_EQ(Wait_Animation_Frame(), -1);
    Messages_Off();
    Wait_Box_Printf("Schritt %d", 4);
    EXPECT_EQ(Wait_Animation_Frame(), -1) << "messages off: no wait box";
}

}  // namespace
