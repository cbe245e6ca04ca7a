/*
 * These tests draw through the px calls while a recording canvas stands in for the screen, and
 * compare the text lines it kept with the lines expected. Settings such as colour, line style,
 * font and XOR mode live in shared state that later drawing calls pick up, so the order of calls
 * decides what a line says. The fixture puts a fresh state and the canvas in place before a test
 * and gives the old canvas back after it. Further tests check that refused calls log nothing, and
 * that queries, buffering and saved rectangles answer correctly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"

namespace {

// A fresh state and a recording canvas for each test, the old canvas back
// after it.
class PxRecording : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        // The screen size is global and a test may change it, so it is kept here for TearDown.
        saved_x_ = NPIXEL_X;
        saved_y_ = NPIXEL_Y;
    }
    void TearDown() override {
        NPIXEL_X = saved_x_;
        NPIXEL_Y = saved_y_;
        Px_Reset_State();
        // The log dies with the fixture, so the global canvas pointer must not be left on it.
        Px_Set_Canvas(old_);
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
    int saved_x_ = 0, saved_y_ = 0;
};

TEST_F(PxRecording, ASequenceGivesItsLogLineForLine) {
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(30, 40, 10, 20);
    pxSLn(5);
    pxTkLn(0, 0, 10, 10, 2);
    pxSLn(0);
    // Pop_RFont selects a font and Push_RFont goes back to the one before: neither logs a line,
    // but the texts show f=4098 between them and f=4096 afterwards.
    Pop_RFont(RFONT_SMALL);
    // The count is in code page 850 bytes, one per letter: 5 takes "Größe" and leaves the quoted 1
    // out of the log.
    pxBTxt(0, 0, 100, 20, "Größe \"1\""_cp, 5, 192);
    Push_RFont();
    pxSBop(PX_MODE_XOR);
    pxLine(1, 2, 3, 4);
    pxSBop(0);
    pxFgc(-21);
    const int xs[] = {0, 10, 5}, ys[] = {0, 0, 8};
    pxFill(3, xs, ys);
    pxSULn(0xAAAAAAAA);
    pxCrcl(50, 60, 6);
    // The 13 words not given are zero, and the log writes out all 16. The pattern then shows as
    // a=1 on the triangle.
    const unsigned short dots[16] = {0x5555, 0, 0x5555};
    pxSUFA(dots);
    pxTri(0, 0, 4, 0, 2, 3);
    pxSFA(0);
    // The count of 9 exceeds the two bytes of the text, and the log ends at its terminator.
    pxText(5, 16, "Ó\\"_cp, 9);
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, 342, 25, 360, 5, 5, 29, 23, 201, -1, 255,
                                251, 240);
    // The literal is split after \xE1 because the following "e" is a hex digit and would be read
    // as part of the escape.
    const std::vector<std::string> want = {
        "pxFgc 255",
        "pxRect 30 40 10 20 c=255,0,0",
        "pxSLn 5",
        "pxTkLn 0 0 10 10 2 c=255,0,0 s=5",
        "pxSLn 0",
        "pxBTxt 0 0 100 20 \"Gr\x94\xE1"
        "e\" 5 192 c=255,0,0 f=4098",
        "pxSBop 3",
        "pxLine 1 2 3 4 c=255,0,0 s=0 xor",
        "pxSBop 0",
        "pxFgc -21",
        "pxFill 3 0 0 10 0 5 8 c=-21",
        "pxSULn 0xAAAAAAAA",
        "pxCrcl 50 60 6 c=-21 s=0xAAAAAAAA",
        "pxSUFA 5555 0000 5555 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000",
        "pxTri 0 0 4 0 2 3 c=-21 a=1",
        "pxSFA 0",
        "pxText 5 16 \"\xE0\\\\\" 9 c=-21 f=4096",
        "pxDrawPartialTransparentDIB \"NAD\\\\EuroFlags.bmp\" 0 342 25 360 5 5 29 23 201 -1 255 "
        "251 240",
    };
    EXPECT_EQ(log_.Lines(), want);
}

// Every call is total: what it cannot draw it leaves alone, state included.
TEST_F(PxRecording, CallsThatCannotDrawLeaveNoTraceAndKeepTheState) {
    const int xs[] = {0, 10, 5}, ys[] = {0, 0, 8};
    // It fits an int, but the distance from -huge to huge is 4000000000, which does not.
    const int huge = 2000000000;
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"NULL x array", [&] { pxFill(3, nullptr, ys); }},
        {"NULL y array", [&] { pxFill(3, xs, nullptr); }},
        {"negative count", [&] { pxFill(-3, xs, ys); }},
        {"zero count", [&] { pxFill(0, xs, ys); }},
        {"coordinate beyond the screens", [&] { pxRect(0, 0, huge, 10); }},
        {"overflowing line", [&] { pxLine(-huge, 0, huge, 0); }},
        {"thick line of width 0", [&] { pxTkLn(0, 0, 5, 5, 0); }},
        {"negative radius", [&] { pxCrcl(5, 5, -1); }},
        {"infinite arc", [&] { pxArc(5, 5, 3, 3, INFINITY, 1.0); }},
        {"NaN sweep", [&] { pxArc(5, 5, 3, 3, 0.0, NAN); }},
        {"NULL text", [&] { pxText(0, 0, nullptr, 3); }},
        {"negative text count", [&] { pxBTxt(0, 0, 9, 9, "abc", -1, 192); }},
        {"NULL mask", [&] { pxMask(0, 0, 4, 4, nullptr, 1); }},
        {"mask above 64 pixels", [&] { pxMask(0, 0, 64, 4, "\xFF", 1); }},
        {"NULL picture", [&] { pxDrawDIB(nullptr, 0, 0, 9, 9, 0, 0); }},
        {"NULL tree image", [&] { Draw_TreeViewImage(nullptr, 5, 5, 0); }},
        {"NULL fill pattern", [&] { pxSUFA(nullptr); }},
        {"NaN orientation", [&] { pxOrnt(NAN, 0); }},
        {"infinite height", [&] { pxChH(INFINITY); }},
        {"NULL save buffer", [&] { pxSvRc(0, 0, 9, 9, nullptr); }},
        {"huge viewport", [&] { pxView(0, 0, huge, huge); }},
        {"restoring what was never saved",
         [&] { EXPECT_EQ(Restore_Screen_Rectangle(0, 0, 9, 9), 1); }},
    };
    for (const auto& [what, call] : cases) {
        log_.Clear();
        call();
        // The message is evaluated only on failure, when the log has a line, so front() is not
        // called on an empty log.
        EXPECT_TRUE(log_.Lines().empty()) << what << ": " << log_.Lines().front();
    }
    int x1, y1, x2, y2;
    // The cases run on one state, so a viewport still reaching the right edge shows that the huge
    // one was refused.
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, NPIXEL_X - 1);
    EXPECT_EQ(pxQSvR(0, 0, 5000, 10), 0);  // too big to save
}

TEST_F(PxRecording, ViewportAndBufferingGiveTheirStateBack) {
    // This comes after the reset in SetUp, yet the full viewport below must follow the new size:
    // 640 by 480 ends at 639, 479.
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{0, 0, 639, 479}));
    pxView(100, 80, 20, 10);  // corners in any order
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{20, 10, 100, 80}));

    // The return value is the setting before the call, so a caller can hand it back later.
    EXPECT_EQ(pxBuff(-1), 0);  // switched on, was off
    EXPECT_EQ(pxBuff(-1), 1);
    EXPECT_EQ(pxBuff(0), 1);  // the kept state restores it
    EXPECT_EQ(pxBuff(-1), 0);

    int colour = 0;
    pxFgc(-6);
    pxQFgc(&colour);
    EXPECT_EQ(colour, -6);
    EXPECT_NE(GetWRXColor(-6), GetWRXColor(-1));  // the state colours of screen texts
    EXPECT_NE(GetWRXColor(-9), GetWRXColor(-1));
    EXPECT_NE(GetWRXColor(-9), GetWRXColor(-6));
}

TEST_F(PxRecording, SavedRectanglesAreKeptUpToSixtyFour) {
    // The 65 rectangles overlap but differ in their corners, so each takes a place of its own and
    // the last, k = 64, pushes out k = 0.
    for (int k = 0; k <= 64; ++k) ASSERT_EQ(Save_Screen_Rectangle(k, 0, k + 9, 9), 0);
    EXPECT_EQ(Restore_Screen_Rectangle(0, 0, 9, 9), 1);  // the oldest was dropped
    EXPECT_EQ(Restore_Screen_Rectangle(64, 0, 73, 9), 0);
    // The oldest one left; with the newest restored above, both ends of the 64 kept are checked.
    EXPECT_EQ(Restore_Screen_Rectangle(1, 0, 10, 9), 0);
    EXPECT_EQ(log_.Lines().back(), "Restore_Screen_Rectangle 1 0 10 9");
}

}  // namespace
