// Small screen services: pick test, progress bars, zoom animation,
// countdown and sand clock, rubber band, picture box.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/screen_services.h"
#include "edit_fixture.h"
#include "platform/px_graphics.h"
#include "platform/wrx_env.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

TEST(PickTest, PointsWithinTheToleranceOfASegment) {
    struct Case {
        int ax, ay, bx, by, px, py, tolerance, near;
    };
    // The limit is inclusive: with tolerance 3 a point 3 pixels off is near and one 4 off is not,
    // both beside the segment and beyond its end (13 against 14). On the diagonal, (5,7) lies
    // about 1.4 away and (2,8) about 4.2. The segment of zero length gives 0 even for the point on
    // it.
    const Case cases[] = {
        {0, 0, 10, 0, 5, 3, 3, 1},  {0, 0, 10, 0, 5, 4, 3, 0},  {0, 0, 10, 0, 5, -3, 3, 1},
        {0, 0, 10, 0, 13, 0, 3, 1}, {0, 0, 10, 0, 14, 0, 3, 0}, {0, 0, 10, 10, 5, 7, 3, 1},
        {0, 0, 10, 10, 2, 8, 3, 0}, {3, 3, 3, 3, 3, 3, 3, 0},   {0, 0, 10, 0, 5, 4, 5, 1},
    };
    EXPECT_EQ(Get_Pick_Tolerance(), 3) << "the default";
    for (const Case& c : cases) {
        Set_Pick_Tolerance(c.tolerance);
        EXPECT_EQ(Point_Near_Segment(c.ax, c.ay, c.bx, c.by, c.px, c.py), c.near)
            << c.px << "," << c.py << " to (" << c.ax << "," << c.ay << ")-(" << c.bx << "," << c.by
            << ")";
    }
    // The tolerance outlives the test, so the default is put back for whatever runs next.
    Set_Pick_Tolerance(3);
}

TEST(SignOf, ZeroCountsAsPositive) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-0.0), 1);
    EXPECT_EQ(Sign_Of(2.5), 1);
    EXPECT_EQ(Sign_Of(-1e-9), -1);
}

TEST(Countdown, ExpiresAfterItsTimeOnTheWallClock) {
    Start_Countdown(1.0);
    EXPECT_EQ(Countdown_Expired(), 0);
    WRXSleep(300);  // waiting uses no processor time, yet the countdown runs
    EXPECT_EQ(Countdown_Expired(), 0);
    // Together 1050 ms, just past the second that was set.
    WRXSleep(750);
    EXPECT_EQ(Countdown_Expired(), 1);
}

class ScreenServices : public Edit_Fixture {
  protected:
    // Matches any part of a log line. Callers end a part with a blank where a longer last number,
    // such as 500 for 50, must not match.
    int Count(const std::string& part) const { return int(Lines_With(part).size()); }
};

TEST_F(ScreenServices, SixProgressBarsAtMostAndTheShareIsCutToTheBar) {
    std::vector<int> slots;
    // Bar i has its top at 10 + 20 * i, so slot 2, used below, starts at y 50 and runs from x 10
    // to 110.
    for (int i = 0; i < 6; ++i) slots.push_back(Create_Progress_Bar(10, 10 + 20 * i, 100, 0));
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Create_Progress_Bar(10, 200, 100, 0), -1) << "the seventh";

    log_.Clear();
    Set_Progress_Bar(2, 1.7);
    EXPECT_EQ(Count("pxLine 10 50 110 50 "), 1) << "the top row over the whole length";
    EXPECT_EQ(Count("pxLine 110 50 110 57 c=0,0,0"), 1) << "the end mark";
    log_.Clear();
    // The 1.7 before was stored as 1.0, so this is the same share again.
    Set_Progress_Bar(2, 1.0);
    EXPECT_TRUE(log_.Lines().empty()) << "no change, no drawing";
    Set_Progress_Bar(2, -0.5);
    EXPECT_EQ(Count("pxRect 10 50 110 57 c=235,245,225"), 1) << "emptied";
    log_.Clear();
    Set_Progress_Bar(2, 0.255);
    EXPECT_EQ(Count("pxLine 35 50 35 57 c=0,0,0"), 1) << "25.5 pixels are cut to 25";

    Remove_Progress_Bar(3);
    EXPECT_EQ(Create_Progress_Bar(10, 200, 100, 0), 3) << "a removed bar frees its slot";
    // Slots outlive the test and must be given back. Slot 3 belongs to the newer bar by now.
    for (int slot : slots) Remove_Progress_Bar(slot);
    log_.Clear();
    Set_Progress_Bar(2, 0.5);
    Set_Progress_Bar(6, 0.5);
    Set_Progress_Bar(-1, 0.5);
    EXPECT_TRUE(log_.Lines().empty()) << "free and invalid slots are ignored";
}

TEST_F(ScreenServices, AFramedBarSavesTheBackgroundAndGivesItBack) {
    const int slot = Create_Progress_Bar(100, 100, 200, 1);
    EXPECT_EQ(Count("Save_Screen_Rectangle 90 90 320 128"), 1);
    log_.Clear();
    // The restore has to name the same rectangle as the save, or part of the frame would stay on
    // the screen.
    Remove_Progress_Bar(slot);
    EXPECT_EQ(Count("Restore_Screen_Rectangle 90 90 320 128"), 1);
}

TEST_F(ScreenServices, TheZoomAnimationEndsOneStepShortAndDefaultsCanBeRestored) {
    Set_Zoom_Animation(3, 0);
    Animate_Zoom_Box(0, 0, 100, 100, 40, 40, 60, 60);
    // Four rectangles, each drawn and erased: t = 0, 1/4, 2/4, 3/4.
    EXPECT_EQ(Count("pxLine"), 4 * 2 * 4);
    // The last rectangle, at t = 3/4: 0 + 0.75 * 40 = 30 and 100 - 0.75 * 40 = 70. It appears
    // twice because the second exclusive-or drawing erases the first.
    EXPECT_EQ(Count("pxLine 30 30 70 30 "), 2);
    EXPECT_EQ(Count("pxLine 40 40 60 40 "), 0) << "the target itself is not drawn";
    for (const std::string& l : Lines_With("pxLine")) EXPECT_NE(l.find(" xor"), std::string::npos);

    // A negative step count brings back both defaults; the 100 passed with it is not taken as the
    // delay.
    Set_Zoom_Animation(-1, 100);
    int steps = 0, delay = 0;
    Get_Zoom_Animation(&steps, &delay);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(delay, 15);
}

TEST_F(ScreenServices, TheSandClockAdvancesEvery50MsAndCyclesThroughTwelveFrames) {
    Start_Sand_Clock(20, 30, WHITE_CI);
    Step_Sand_Clock();
    Step_Sand_Clock();  // too soon: nothing
    EXPECT_EQ(Sand_Clock_Frame(), 1);
    EXPECT_EQ(Count("pxDrawPartialTransparentDIB \"animsandclock.bmp\" 0 0"), 1);
    // The first step already drew frame 0, so eleven more reach frame 11. Each wait of 55 ms
    // exceeds the 50 ms limit.
    for (int i = 1; i < 12; ++i) {
        WRXSleep(55);
        Step_Sand_Clock();
    }
    EXPECT_EQ(Count("pxDrawPartialTransparentDIB \"animsandclock.bmp\" 341 0"), 1)
        << "the twelfth frame";
    EXPECT_EQ(Sand_Clock_Frame(), 0) << "back to the first";
}

TEST_F(ScreenServices, TheRubberBandFollowsThePointerWhileTheButtonIsDown) {
    Wrx_Script_Press(20, 30);
    Wrx_Script_Move(25, 35);
    // A move to the same place must not redraw: the band is drawn four times with four sides each,
    // which gives the 16 lines below.
    Wrx_Script_Move(25, 35);
    Wrx_Script_Release(40, 50);
    int x = -1, y = -1;
    Drag_Rubber_Rectangle(5, 5, &x, &y);
    EXPECT_EQ(x, 25);
    EXPECT_EQ(y, 35) << "the release's position is not taken";
    // Drawn, erased and drawn anew once, erased at the end: all exclusive or.
    EXPECT_EQ(Count("pxLine"), 16);
    EXPECT_EQ(Count(" xor"), 16);
    EXPECT_EQ(Mouse_Pointer_Hidden(), 0);

    Wrx_Script_Move(60, 70);
    x = y = -1;
    Drag_Rubber_Rectangle(5, 5, &x, &y);
    EXPECT_EQ(x, -1) << "the button was up from the start";
}

TEST_F(ScreenServices, ThePictureBoxIsCentredAndClosesWithItsButton) {
    Wrx_Reset_Sheets();
    NPIXEL_X = 1280;
    NPIXEL_Y = 1024;
    // 300 x 200 pixels: the sheet spans (488, 379)-(791, 644), the close
    // button lies at (622, 616).
    Wrx_Script_Click(630, 620);
    Show_Picture_Box("Foto", "foto.bmp", 300, 200);
    EXPECT_EQ(Count("pxDrawDIB \"foto.bmp\" 490 411 789 610"), 1);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    // What is still queued is the release belonging to the click.
    EXPECT_EQ(Wrx_Script_Pending(), 1) << "the press closed it";
}

}  // namespace
