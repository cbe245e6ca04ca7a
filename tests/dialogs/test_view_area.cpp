// View areas on the headless window system: the slot table, scrolling, the
// nodes and their drawing on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "foundation/text_services.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Checks view areas by building nodes in a slot, scrolling or drawing them, and then reading the
// slot's fields or the calls a recording canvas logged. The fixture gives each test an empty slot
// table, one fresh sheet for the areas to sit on, and its own canvas in place of the global one.
// Slots, sheets and canvas are global state, so TearDown has to undo what SetUp did. The log keeps
// growing during a test, so a test that draws twice clears it in between to tell the drawings
// apart.
class ViewArea : public ::testing::Test {
  protected:
    void SetUp() override {
        // Leftover areas would shift the slot numbers, and the first test counts on getting slot 0
        // first.
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 10, 1);
        // The former canvas is kept because log_ dies with the fixture; the global pointer must
        // not refer to it after TearDown.
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
    }
    void TearDown() override {
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    // Content taller than the area by `extra` pixels.
    static void Fill(int slot, int height) {
        // The height is the rectangle's lower edge measured from y 0, so it is the whole content
        // height: 1000 in an area 100 high leaves 900 pixels to scroll.
        Add_Filled_Rect_to_View_Area(slot, 0, 0, 10, height, BLACK_CI);
    }
    std::vector<std::string> Lines_With(const std::string& part) const {
        std::vector<std::string> out;
        // Matches anywhere in a line and keeps the drawing order, so element 0 of the result is
        // the first matching call.
        for (const auto& l : log_.Lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(ViewArea, TheTwentyFirstAreaIsRefusedWithItsMessageEachTime) {
    // Slots are handed out from 0 upwards. ASSERT stops the test at a gap, since all that follows
    // needs a full table.
    for (int i = 0; i < MAX_VIEW_AREAS; ++i) ASSERT_EQ(Create_View_Area(0, 0, 99, 99, 0, 0), i);
    // Capturing begins once the table is full. Creating and reserving each print the message,
    // which is why it is expected twice.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(0, 0, 99, 99, 0, 0), -1);
    EXPECT_EQ(Reserve_View_Area(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // The freed slot in the middle of the table is the one given out next.
    Free_View_Area(7);
    EXPECT_EQ(Create_View_Area(0, 0, 99, 99, 0, 0), 7);
    // Index -1 (a failed create) and free slots are ignored.
    Add_Text_to_View_Area(-1, 0, 0, "x", 0, BLACK_CI, 0);
    Free_View_Area(3);
    EXPECT_EQ(Get_View_Area_Background(3), -1);
    EXPECT_EQ(Get_View_Area_Background(-1), -1);
}

TEST_F(ViewArea, SlidersTakeSeventeenPixelsOffTheRectangle) {
    struct Case {
        int hslider, vslider;
        int x2, y2;
    };
    // The extent is the difference of the corners: without sliders 300 - 100 = 200 wide, with a
    // vertical one 283 - 100 = 183. A vertical slider narrows the width, a horizontal one the
    // height.
    for (const Case& c :
         {Case{0, 0, 300, 200}, Case{0, 1, 283, 200}, Case{1, 0, 300, 183}, Case{1, 1, 283, 183}}) {
        const int slot = Create_View_Area(100, 50, 300, 200, c.hslider, c.vslider);
        int w = 0, h = 0;
        Get_View_Area_Extent(slot, &w, &h);
        EXPECT_EQ(w, c.x2 - 100) << c.hslider << c.vslider;
        EXPECT_EQ(h, c.y2 - 50) << c.hslider << c.vslider;
        EXPECT_EQ(View_Areas[slot].vertical_slider != 0, c.vslider == 1);
        EXPECT_EQ(View_Areas[slot].horizontal_slider != 0, c.hslider == 1);
        Free_View_Area(slot);
    }
}

TEST_F(ViewArea, ARebuiltPageKeepsTheUsersScrollPositionAFreshAreaStartsAtZero) {
    int slot = Create_View_Area(0, 0, 200, 100, 0, 1);
    Fill(slot, 1000);
    Update_View_Area(slot);
    // The position is set on the sheet's scrollable area, not in the slot, so the view area has to
    // take it over from there to report 300 later.
    Set_Scrollable_Area_PS(View_Areas[slot].handle, 0, 300);  // the user drags the slider
    // Clearing drops the nodes and the virtual size but keeps the scroll position, which is valid
    // again once content of the same height is back.
    Clear_View_Area(slot);
    int w = -1, h = -1;
    Get_View_Area_Virtual_Size(slot, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    Fill(slot, 1000);
    Update_View_Area(slot);
    int x = -1, y = -1;
    Get_View_Area_Scroll_Position(slot, &x, &y);
    EXPECT_EQ(y, 300);

    // The table was empty at the start, so the new area reuses the same slot; a position left
    // behind in it would show up as 300 here.
    Free_View_Area(slot);
    slot = Create_View_Area(0, 0, 200, 100, 0, 1);
    Fill(slot, 1000);
    Update_View_Area(slot);
    Get_View_Area_Scroll_Position(slot, &x, &y);
    EXPECT_EQ(y, 0);
}

TEST_F(ViewArea, SliderIsActiveOnlyWhileTheContentDoesNotFit) {
    const int slot = Create_View_Area(0, 0, 217, 100, 1, 1);  // 200 x 83 visible
    // With 0 the content is exactly as large as the visible part (217 - 17 = 200, 100 - 17 = 83)
    // and both sliders are inactive, shown as -1. One pixel more in each direction activates them.
    for (int extra : {0, 1}) {
        Clear_View_Area(slot);
        Add_Filled_Rect_to_View_Area(slot, 0, 0, 200 + extra, 83 + extra, BLACK_CI);
        Update_View_Area(slot);
        EXPECT_EQ(ActivState_of_Button_PS(View_Areas[slot].vertical_slider), extra ? 1 : -1);
        EXPECT_EQ(ActivState_of_Button_PS(View_Areas[slot].horizontal_slider), extra ? 1 : -1);
    }
}

TEST_F(ViewArea, ScrollingByADeltaStopsAtTheEndsAndGivesBackWhatItApplied) {
    const int slot = Create_View_Area(0, 0, 200, 100, 0, 1);       // 183 x 100 visible
    Add_Filled_Rect_to_View_Area(slot, 0, 0, 383, 200, BLACK_CI);  // ranges 200 and 100
    Update_View_Area(slot);
    struct Case {
        int from, delta;
        int origin, applied;
    };
    // The vertical range is 0 to 100. From 5 by -20 would give -15, so it stops at 0 and -5 was
    // applied; from 90 by 30 would give 120, so it stops at 100 and 10 was applied.
    for (const Case& c : {Case{5, -20, 0, -5}, Case{50, 30, 80, 30}, Case{90, 30, 100, 10}}) {
        Set_Scrollable_Area_PS(View_Areas[slot].handle, 0, c.from);
        int dx = c.delta, dy = c.delta;
        Scroll_View_Area_By(slot, &dx, &dy);
        EXPECT_EQ(View_Areas[slot].scroll_y, c.origin) << c.from << " " << c.delta;
        EXPECT_EQ(dy, c.applied) << c.from << " " << c.delta;
        // The content is 200 pixels wider than the view, yet without a horizontal slider dx comes
        // back unchanged. A caller cannot read it as the distance moved in that case.
        EXPECT_EQ(dx, c.delta) << "no horizontal slider: nothing to apply";
        EXPECT_EQ(View_Areas[slot].scroll_x, 0);
    }
    double fx = 0, fy = 0;
    // The fields are written directly, so scroll_x holds a value that no slider backs. The x
    // fraction is still 0, while y gives 25 / 100 = 0.25.
    View_Areas[slot].scroll_x = 50;
    View_Areas[slot].scroll_y = 25;
    Get_View_Area_Scroll_Fraction(slot, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0) << "no horizontal slider";
    EXPECT_DOUBLE_EQ(fy, 0.25);
    // A fraction above 1 is limited to the end of the range, here 100. The x value is left alone
    // for want of a slider.
    Set_View_Area_Scroll_Fraction(slot, 0.5, 2.0);
    EXPECT_EQ(View_Areas[slot].scroll_x, 50);
    EXPECT_EQ(View_Areas[slot].scroll_y, 100);
}

int draws = 0;
// Called once for each redraw, as the area holds a single callback box. It counts even after the
// box at y 0 to 10 has scrolled out of view.
void Count_Draw(int, int, int, int, void*) {
    ++draws;
}

TEST_F(ViewArea, ScrollingToAHiddenTargetTakesTenStepsAVisibleOneNone) {
    const int slot = Create_View_Area(0, 0, 217, 100, 0, 1);  // 200 x 100 visible
    Add_Callback_Box_to_View_Area(slot, 0, 0, 10, 10, nullptr, Count_Draw);
    Fill(slot, 1000);
    Activate_Prop_Sheet();
    Update_View_Area(slot);
    // Activating the sheet and updating the area may draw as well, so counting starts only here.
    draws = 0;
    // The target from y 50 to 90 already lies within the visible 0 to 100, so nothing moves and
    // nothing is redrawn.
    Scroll_View_Area_To(slot, 0, 50, 100, 90);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(View_Areas[slot].scroll_y, 0);

    const auto start = std::chrono::steady_clock::now();
    // The target's bottom edge decides the new origin: 540 - 100 = 440.
    Scroll_View_Area_To(slot, 0, 500, 100, 540);  // below: its bottom at the view's bottom
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    EXPECT_EQ(draws, 10);
    // Ten steps with a pause between them take at least this long. Only a lower bound is checked,
    // since a busy machine can stretch the time.
    EXPECT_GE(ms, 290);
    EXPECT_EQ(View_Areas[slot].scroll_y, 440);
    int x = 0, y = 0;
    Get_View_Area_Scroll_Position(slot, &x, &y);
    EXPECT_EQ(y, 440);
}

TEST_F(ViewArea, AddersStoreWhatTheyShowAndGrowTheVirtualSize) {
    const int slot = Create_View_Area(0, 0, 639, 479, 0, 0);
    // Measured in the same font as the node, because the last argument 1 aligns the text to the
    // right: the node stores its left edge, 392 minus this width.
    const int width = Text_Width_In_Font("Summe", 4096);
    Add_Text_to_View_Area(slot, 392, 20, "Summe", 4096 | RFONT_BOLD, BLACK_CI, 1);
    const View_Node* text = View_Areas[slot].last_node;
    EXPECT_EQ(text->x, 392 - width);
    EXPECT_EQ(text->x2, 1);  // bold
    // The bold bit is taken out of the font number and survives only as the style in x2.
    EXPECT_EQ(text->font, 4096);
    int w = 0, h = 0;
    Get_View_Area_Virtual_Size(slot, &w, &h);
    // A text adds a margin of 10 beyond its right end and below its baseline: 392 + 10 = 402 and
    // 20 + 10 = 30.
    EXPECT_EQ(w, 402);
    EXPECT_EQ(h, 30);

    // Shadow styles: 0x20000 wins over 0x40000, either over bold.
    Add_Text_to_View_Area(slot, 0, 0, "s", RFONT_BOLD | RFONT_SHADOW_1 | RFONT_SHADOW_2, 0, 0);
    EXPECT_EQ(View_Areas[slot].last_node->x2, 2);
    Add_Text_to_View_Area(slot, 0, 0, "s", RFONT_BOLD | RFONT_SHADOW_2, 0, 0);
    EXPECT_EQ(View_Areas[slot].last_node->x2, 3);

    double value = 12345.67;
    Add_Float_to_View_Area(slot, 10, 40, &value, "%6.1f", 4096, BLACK_CI, nullptr);
    // The field's length comes from formatting zero, not the current value. "%6.1f" turns 12345.67
    // into the seven characters "12345.7", so drawing cuts it to the six of "12345.".
    EXPECT_EQ(View_Areas[slot].last_node->aux, 6);  // "   0.0"
    Draw_View_Area_Nodes(0, 0, 0, 0, 639, 479, &View_Areas[slot]);
    EXPECT_EQ(Lines_With("\"12345.").size(), 1u);
    EXPECT_TRUE(Lines_With("\"12345.7").empty());

    const View_Choice_Entry entries[4] = {
        {BLACK_CI, "a"}, {BLACK_CI, "b"}, {BLACK_CI, "c"}, {BLACK_CI, "d"}};
    // Valid indices are 0 to 3. The adder writes 0 into the caller's variable for 7, -1 and 4, and
    // leaves 3 as it is.
    for (int start : {7, -1, 4, 3}) {
        int index = start;
        Add_Choice_Field_to_View_Area(slot, 10, 60, entries, 4096, 10, 4, &index, nullptr);
        EXPECT_EQ(index, start == 3 ? 3 : 0) << start;
    }
    char buffer[40] = "Kommentar";
    Add_Text_Field_to_View_Area(slot, 10, 80, buffer, 4096, BLACK_CI, nullptr);
    // The smaller of the text's present length and the given limit counts: "Kommentar" has 9
    // characters, so 50 gives 9 and 4 gives 4. The 40 bytes of the buffer play no part.
    Set_Text_Field_Max_Length(slot, 50);
    EXPECT_EQ(View_Areas[slot].last_node->y2, 9);
    Set_Text_Field_Max_Length(slot, 4);
    EXPECT_EQ(View_Areas[slot].last_node->y2, 4);

    Add_Filled_Rect_to_View_Area(slot, 10, 10, 700, 600, BLACK_CI);
    Get_View_Area_Virtual_Size(slot, &w, &h);
    EXPECT_EQ(w, 700);  // without margin
    EXPECT_EQ(h, 600);
    Add_Marker_to_View_Area(slot, 1);
    Get_View_Area_Virtual_Size(slot, &w, &h);
    EXPECT_EQ(w, 700);
}

TEST_F(ViewArea, NodesFreeWhatTheyOwnAndMarkersCutTheTail) {
    const int slot = Create_View_Area(0, 0, 639, 479, 0, 0);
    // Taken before the first node exists, so that a node, text or button caption left unfreed
    // shows up as a difference at the end.
    const int before = Mem_Block_Count();
    int target = 0;
    double value = 1;
    Add_Marker_to_View_Area(slot, 1);
    Add_Text_to_View_Area(slot, 0, 10, "Text", 4096, BLACK_CI, 0);
    Add_Float_to_View_Area(slot, 0, 30, &value, "%g", 4096, BLACK_CI, nullptr);
    Set_Field_Disabled_Text(slot, "gesperrt");
    // The second text replaces the first, which has to be freed at that moment for the block count
    // to come out even.
    Set_Field_Disabled_Text(slot, "gesperrt!");
    Add_Marker_to_View_Area(slot, 2);
    const View_Node* second_marker = View_Areas[slot].last_node;
    Add_Button_to_View_Area(slot, 0, 40, 50, 60, 3, &target);
    Set_Button_Text(slot, "erste", 4096, BLACK_CI, 1);
    Set_Button_Text(slot, "zweite", 4096 | RFONT_BOLD, BLACK_CI, 1);
    EXPECT_EQ(View_Areas[slot].last_node->aux2, 17);
    EXPECT_STREQ(View_Areas[slot].last_node->text, "zweite");
    Add_Image_Button_to_View_Area(slot, 0, 70, 20, 20, "knopf.bmp", 0, WHITE_CI, 18, "Hilfe", 4,
                                  &target, nullptr);
    Set_Button_Text(slot, "keiner", 4096, BLACK_CI, 0);  // the last node is no button
    EXPECT_STREQ(View_Areas[slot].last_node->second_text, "Hilfe");
    int w = 0, h = 0;
    Get_View_Area_Virtual_Size(slot, &w, &h);

    // An unknown marker number removes nothing; the tail is cut only from a marker that exists.
    Remove_View_Nodes_From_Marker(slot, 9);  // no such marker
    EXPECT_EQ(View_Areas[slot].last_node->kind, VIEW_IMAGE_BUTTON);
    // The marker goes together with the nodes after it, so the number field before it becomes the
    // last node and its next pointer must be null.
    Remove_View_Nodes_From_Marker(slot, 2);
    EXPECT_EQ(View_Areas[slot].last_node->kind, VIEW_FLOAT);
    EXPECT_EQ(View_Areas[slot].last_node->next, nullptr);
    EXPECT_NE(View_Areas[slot].last_node, second_marker);
    int w2 = 0, h2 = 0;
    Get_View_Area_Virtual_Size(slot, &w2, &h2);
    EXPECT_EQ(w2, w);  // the virtual size stays
    EXPECT_EQ(h2, h);
    // This marker is the very first node, so the list becomes empty and both of its ends must be
    // reset.
    Remove_View_Nodes_From_Marker(slot, 1);
    EXPECT_EQ(View_Areas[slot].first_node, nullptr);
    EXPECT_EQ(View_Areas[slot].last_node, nullptr);
    EXPECT_EQ(Mem_Block_Count(), before);

    Add_Text_to_View_Area(slot, 0, 10, "Text", 4096, BLACK_CI, 0);
    Clear_View_Area(slot);
    EXPECT_EQ(Mem_Block_Count(), before);
}

TEST_F(ViewArea, AnAreaThatIsNotActiveDrawsNothing) {
    const int slot = Create_View_Area(100, 100, 299, 199, 0, 0);
    Add_Text_to_View_Area(slot, 10, 20, "Text", 4096, BLACK_CI, 0);
    Set_View_Area_Activity(slot, 0);
    // The callback is called directly with the slot as its last argument, so activity is the only
    // thing that decides whether lines are logged.
    View_Area_Draw_Callback(View_Areas[slot].handle, 0, 0, 100, 100, 299, 199, &View_Areas[slot]);
    EXPECT_TRUE(log_.Lines().empty());
    Set_View_Area_Activity(slot, 1);
    View_Area_Draw_Callback(View_Areas[slot].handle, 0, 0, 100, 100, 299, 199, &View_Areas[slot]);
    // The area's origin is added to the node's place: 100 + 10 and 100 + 20. The frame lies two
    // pixels outside the area on each side.
    EXPECT_EQ(Lines_With("pxText 110 120 \"Text\"").size(), 1u);
    EXPECT_EQ(Lines_With("Draw_Funny_Area_to_PS 4 98 98 301 201").size(), 1u);
}

TEST_F(ViewArea, TextsAreDrawnWhileTheirBaselineIsAtMostTwelvePixelsBelow) {
    const int slot = Create_View_Area(100, 100, 299, 199, 0, 0);
    // The limit is the area's bottom plus 12, 199 + 12 = 211, so 211 is drawn and 212 is not. At
    // the top there is no such allowance: a baseline at 99 is skipped.
    Add_Text_to_View_Area(slot, 10, 111, "zwoelf", 4096, BLACK_CI, 0);    // baseline 211
    Add_Text_to_View_Area(slot, 10, 112, "dreizehn", 4096, BLACK_CI, 0);  // baseline 212
    Add_Text_to_View_Area(slot, 10, -1, "oben", 4096, BLACK_CI, 0);
    Add_Line_to_View_Area(slot, 0, -50, 10, 10, BLACK_CI);  // starts above: clipped
    Draw_View_Area_Nodes(0, 0, 100, 100, 299, 199, &View_Areas[slot]);
    EXPECT_EQ(Lines_With("\"zwoelf\"").size(), 1u);
    EXPECT_TRUE(Lines_With("\"dreizehn\"").empty());
    EXPECT_TRUE(Lines_With("\"oben\"").empty());
    EXPECT_EQ(Lines_With("pxLine 100 50 110 110").size(), 1u);
    // Scrolled by 20: the twelve-pixel text is inside now, the other one too.
    log_.Clear();
    // The scroll offset is subtracted, so the baseline 212 moves up to 192.
    Draw_View_Area_Nodes(0, 20, 100, 100, 299, 199, &View_Areas[slot]);
    EXPECT_EQ(Lines_With("\"dreizehn\"").size(), 1u);
}

TEST_F(ViewArea, ADisabledNumberFieldHasNoBoxAGreyFrameAndItsDisabledText) {
    const int slot = Create_View_Area(0, 0, 299, 199, 0, 0);
    Set_View_Area_Frameflag(slot, 0);
    double value = 2.5;
    int enabled = 0;
    // 4096 and 0x1000 are the same bit. The number is drawn without it, as f=0, whereas the
    // disabled text set below keeps it, as f=4096.
    Add_Float_to_View_Area(slot, 20, 30, &value, "%4.1f", 4096 | 0x1000, 0xFF0000, &enabled);
    Draw_View_Area_Nodes(0, 0, 0, 0, 299, 199, &View_Areas[slot]);
    const int white = Nearest_Color_Index(255, 255, 255);
    int r, g, b;
    // The colour is read back from the index, so the comparison holds even where the nearest entry
    // is not exactly 255,255,255.
    pxQCR(white, &r, &g, &b);
    const std::string white_rgb =
        "c=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    EXPECT_TRUE(Lines_With("pxRect 14 17").empty()) << "no white box";
    const auto text = Lines_With("pxText 20 30");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NE(text[0].find("\" 2.5\""), std::string::npos) << text[0];
    EXPECT_NE(text[0].find("f=0"), std::string::npos) << "font id without 0x1000";
    const auto frame = Lines_With("pxLine");
    ASSERT_EQ(frame.size(), 4u);
    for (const auto& l : frame) EXPECT_NE(l.find("c=190,190,190 s=0xAAAAAAAA"), std::string::npos);

    Set_Field_Disabled_Text(slot, "---");
    log_.Clear();
    Draw_View_Area_Nodes(0, 0, 0, 0, 299, 199, &View_Areas[slot]);
    EXPECT_EQ(Lines_With("pxText 20 30 \"---\" 3").size(), 1u);
    EXPECT_NE(Lines_With("pxText 20 30")[0].find("f=4096"), std::string::npos);

    // The node keeps the pointer to this variable, so changing it is enough for the next drawing;
    // nothing has to be added again.
    enabled = 1;
    log_.Clear();
    Draw_View_Area_Nodes(0, 0, 0, 0, 299, 199, &View_Areas[slot]);
    const auto box = Lines_With("pxRect 14 17");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NE(box[0].find(white_rgb), std::string::npos) << box[0];
    for (const auto& l : Lines_With("pxLine")) EXPECT_NE(l.find("c=0,0,0"), std::string::npos);
}

TEST_F(ViewArea, AChoiceTextIsCutAtTheFieldsEnd) {
    const int slot = Create_View_Area(0, 0, 299, 199, 0, 0);
    const View_Choice_Entry entries[] = {{0x0000FF, "S 235 JR warmgewalzt"}};
    int index = 0;
    Add_Choice_Field_to_View_Area(slot, 20, 30, entries, 4096, 3, 1, &index, nullptr);
    const int w = 22;  // 3 characters of 7 pixels, rounded up to even
    Draw_View_Area_Nodes(0, 0, 0, 0, 299, 199, &View_Areas[slot]);
    const auto& lines = log_.Lines();
    const std::string narrowed = "pxView 0 0 " + std::to_string(20 + w + 6) + " 199";
    // The order of the four calls matters: the view is narrowed to x 20 + 22 + 6 = 48, the colour
    // set, the text drawn and the view widened again. Without the last step, later nodes would be
    // cut off too.
    const auto cut = std::find(lines.begin(), lines.end(), narrowed);
    ASSERT_NE(cut, lines.end());
    // Guards the accesses to cut[1] to cut[3] below.
    ASSERT_LT(cut + 3, lines.end());
    EXPECT_EQ(cut[1], "pxFgc 255");  // the entry's colour
    EXPECT_EQ(cut[2].rfind("pxText 20 30 \"S 235", 0), 0u) << cut[2];
    EXPECT_EQ(cut[3], "pxView 0 0 299 199");
    EXPECT_EQ(Lines_With("pxMask " + std::to_string(20 + w + 10)).size(), 1u);  // the arrow
}

TEST_F(ViewArea, AWrappedTextBecomesOneTextNodeALine) {
    const int slot = Create_View_Area(0, 0, 639, 479, 0, 0);
    int y = 20;
    // The width fits four characters, so "aaa bbb" breaks after the blank, which stays with the
    // first line. y is moved on by 16 for each line: 20, 36, and 52 on return.
    Add_Wrapped_Text_to_View_Area(slot, 10, Text_Width_In_Font("aaaa", 4096), &y, "aaa bbb", 4096,
                                  BLACK_CI, 16);
    const View_Node* first = View_Areas[slot].first_node;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next, nullptr);
    EXPECT_STREQ(first->text, "aaa ");
    EXPECT_STREQ(first->next->text, "bbb");
    EXPECT_EQ(first->y, 20);
    EXPECT_EQ(first->next->y, 36);
    EXPECT_EQ(first->next->next, nullptr);
    EXPECT_EQ(y, 52);

    Clear_View_Area(slot);
    y = 0;
    // The empty line takes up height as well, so "b" lands at 2 * 16 = 32.
    Add_Wrapped_Text_to_View_Area(slot, 10, 600, &y, "a\n\nb", 4096, BLACK_CI, 16);
    ASSERT_NE(View_Areas[slot].last_node, nullptr);
    EXPECT_EQ(View_Areas[slot].last_node->y, 32);  // one empty line between
}

TEST(SkipWhite, ReturnsTheFirstByteThatIsNoBlankTabOrLineFeed) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(" \t\n x", f);
    // Switching a stream from writing to reading requires repositioning, and the reading has to
    // start at the first byte.
    std::rewind(f);
    EXPECT_EQ(Skip_White(f), 'x');
    // The 'x' was consumed by the call before, so only the end of the file is left.
    EXPECT_EQ(Skip_White(f), EOF);
    std::fclose(f);
    EXPECT_EQ(Skip_White(nullptr), EOF);
}

}  // namespace
