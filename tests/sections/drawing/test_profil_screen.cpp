// Section models drawn on the screen, read back from the pixel-call log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "jd_test_paths.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "sections/drawing/profil_line_model.h"
#include "sections/drawing/profil_screen.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

using Lines = std::vector<std::string>;

// Draws plate models, bars and catalogue profiles onto a recording canvas and checks the calls it
// logged. The fixture puts its own canvas in place, switches the ruler off and builds one plate;
// each test then draws, counts log lines by their prefix and asks the Ruler functions for the
// transform the drawing left behind. Canvas, pixel state, screen style and DWQB model are shared
// by the whole program, so the fixture sets them back after each test.
int Count_Prefix(const Lines& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

class ProfilScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The previous canvas is kept here so that TearDown can restore it.
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        // The third argument is the ruler switch. With 0 the log starts with the section itself,
        // which the tests on lines[0] count on.
        Set_Line_Model_Screen_Style(SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT, 0,
                                    SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT);
        // One plate 10 x 2 about z = 1.
        plate_ = New_Line_Model(2, 1);
        Set_Line_Model_Node(plate_, 0, 0, 1);
        Set_Line_Model_Node(plate_, 1, 10, 1);
        // The nodes lie on the middle line, so thickness 2 about z = 1 covers z = 0 to 2.
        Set_Line_Model_Line(plate_, 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    }
    void TearDown() override {
        Free_Line_Model(plate_);
        // Outlines come from a calculation in the shared DWQB solver, so its state is reset for
        // the next test.
        DWQB_Init_Model();
        Set_Line_Model_Screen_Style(SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT, 1,
                                    SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT);
        Px_Reset_State();
        // log_ is a member and dies with the fixture; without this call the program would keep a
        // pointer to a destroyed canvas.
        Px_Set_Canvas(old_);
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
    Line_Model* plate_ = nullptr;
};

TEST_F(ProfilScreen, ModelFitsBySmallerScaleFromTheLeftAndTopEdges) {
    Draw_Line_Model_Screen(plate_, 30, 40, 130, 140);
    // min(100 / 10, 100 / 2) = 10 pixels a unit; y = 10 at the left edge.
    EXPECT_EQ(Ruler_Y_To_Pixel(10), 30);
    // y runs from right to left: pixel = 30 + (10 - y) · 10, so y = 0 lands on 130. z runs
    // downwards: pixel = 40 + 10 z, so z = 2 lands on 60. The two inverse calls below undo this,
    // e.g. 10 - (80 - 30) / 10 = 5.
    EXPECT_EQ(Ruler_Y_To_Pixel(0), 130);
    EXPECT_EQ(Ruler_Z_To_Pixel(2), 60);
    EXPECT_DOUBLE_EQ(Ruler_Pixel_To_Y(80), 5);
    EXPECT_DOUBLE_EQ(Ruler_Pixel_To_Z(50), 1);
    const Lines& lines = log_.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "pxFgc " + std::to_string(Nearest_RGB_Color(129, 157, 186)));
    // No junction on a single plate: every edge of its six outline points.
    EXPECT_EQ(Count_Prefix(lines, "pxFill 6 "), 1);
    // Four corners plus the node in the middle of each end face make six points, and so six edges.
    EXPECT_EQ(Count_Prefix(lines, "pxLine "), 6);
    EXPECT_EQ(Count_Prefix(lines, "pxView"), 0);  // ruler off
    for (const std::string& l : lines) {
        if (l.rfind("pxFill", 0) != 0) continue;
        // The blanks on both sides make a pair match whole numbers only; \" 30 40 \" can't be
        // found inside \"130 40\".
        for (const char* corner : {" 130 40 ", " 30 40 ", " 30 60 ", " 130 60 "})
            EXPECT_NE(l.find(corner), std::string::npos) << l << corner;
    }

    // Without extent: nothing drawn, the transform kept.
    log_.Clear();
    // Node 1 now coincides with node 0, so there is no scale to compute. The early return has to
    // come before the transform is set: y = 10 must still give 30 from the first box, not a value
    // from the new one.
    Set_Line_Model_Node(plate_, 1, 0, 1);
    Draw_Line_Model_Screen(plate_, 0, 0, 50, 50);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(Ruler_Y_To_Pixel(10), 30);
    Draw_Line_Model_Screen(nullptr, 0, 0, 50, 50);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ProfilScreen, EdgesAtAJunctionNodeAreLeftOut) {
    Line_Model* m = New_Line_Model(3, 2);
    Set_Line_Model_Node(m, 0, 9.5, 0);
    Set_Line_Model_Node(m, 1, 9.5, 9.5);
    Set_Line_Model_Node(m, 2, 0, 9.5);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Line_Model_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Draw_Line_Model_Screen(m, 0, 0, 100, 100);
    // Read after the drawing, which builds the outlines, and before the model is freed.
    const int points = m->lines[0]->outline_count + m->lines[1]->outline_count;
    EXPECT_EQ(Count_Prefix(log_.Lines(), "pxFill "), 2);
    // Each plate loses the two edges at the shared node; the free ends keep theirs.
    EXPECT_EQ(Count_Prefix(log_.Lines(), "pxLine "), points - 4);
    Free_Line_Model(m);
}

TEST_F(ProfilScreen, RulerSwitchAndStyleColours) {
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    // The first colour fills the plates, the second draws their edges.
    Set_Line_Model_Screen_Style(red, blue, 1, SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT);
    Draw_Line_Model_Screen(plate_, 30, 40, 130, 140);
    const Lines& lines = log_.Lines();
    ASSERT_FALSE(lines.empty());
    // The ruler 20 pixels around the drawing's box (100 x 20 pixels).
    EXPECT_EQ(lines[0], "pxView 10 20 150 80");
    // The ruler is logged before the section, so the section is painted over it.
    EXPECT_EQ(lines[1], "pxFgc " + std::to_string(Nearest_RGB_Color(237, 228, 203)));
    EXPECT_GT(Count_Prefix(lines, "pxRTxt "), 0);
    EXPECT_EQ(Count_Prefix(lines, "pxFill 6 "), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "pxFgc " + std::to_string(red)), lines.end());
    // Cutting the last line at \" c=\" drops the coordinates and leaves the colour and style of
    // the last edge.
    EXPECT_EQ(lines.back().substr(lines.back().find(" c=")), " c=0,0,255 s=0");

    log_.Clear();
    // The defaults must replace red and blue again, not just leave them in force.
    Set_Line_Model_Screen_Style(SCREEN_STYLE_DEFAULT, SCREEN_STYLE_DEFAULT, 0, SCREEN_STYLE_DEFAULT,
                                SCREEN_STYLE_DEFAULT);
    Draw_Line_Model_Screen(plate_, 30, 40, 130, 140);
    EXPECT_EQ(log_.Lines()[0], "pxFgc " + std::to_string(Nearest_RGB_Color(129, 157, 186)));
    EXPECT_EQ(log_.Lines().back().substr(log_.Lines().back().find(" c=")), " c=0,0,0 s=0");
}

TEST_F(ProfilScreen, FlatAndRoundBars) {
    ProfilData_Record flat;
    flat.family = 'F';
    flat.values[0] = 1, flat.values[1] = 4;  // 4 wide, 1 high
    // Scale min(8 / 4, 8 / 1) = 2, so the bar takes 8 x 2 pixels at the top of the box. The fourth
    // edge runs back to the first corner.
    Draw_Bar_Profile_Screen(&flat, 0, 0, 8, 8);
    const Lines want = {"pxFgc " + std::to_string(Nearest_RGB_Color(129, 157, 186)),
                        "pxFill 4 8 0 0 0 0 2 8 2 c=129,157,186",
                        "pxFgc 0",
                        "pxLine 8 0 0 0 c=0,0,0 s=0",
                        "pxLine 0 0 0 2 c=0,0,0 s=0",
                        "pxLine 0 2 8 2 c=0,0,0 s=0",
                        "pxLine 8 2 8 0 c=0,0,0 s=0"};
    EXPECT_EQ(log_.Lines(), want);

    ProfilData_Record round;
    round.family = 'O';
    round.values[0] = 2;
    log_.Clear();
    // Scale min(40 / 2, 80 / 2) = 20 for diameter 2: the circle is 40 pixels wide and its centre
    // lies at height 10 + 20 = 30.
    Draw_Bar_Profile_Screen(&round, 10, 10, 50, 90);
    EXPECT_EQ(Count_Prefix(log_.Lines(), "pxFill 60 10 30 "), 1);  // angle 0: y = r at the left
    EXPECT_EQ(Count_Prefix(log_.Lines(), "pxLine "), 60);
    EXPECT_EQ(Ruler_Z_To_Pixel(-1), 10);  // the top of the circle at the top edge

    // A zero dimension leaves no area, so neither kind of bar draws anything.
    for (ProfilData_Record* p : {&round, &flat}) {
        log_.Clear();
        p->values[0] = 0;
        Draw_Bar_Profile_Screen(p, 0, 0, 8, 8);
        EXPECT_TRUE(log_.Lines().empty());
    }
    // The size is valid again; it is the family, neither flat nor round, that stops the drawing.
    round.values[0] = 2, round.family = 'D';
    Draw_Bar_Profile_Screen(&round, 0, 0, 8, 8);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ProfilScreen, CatalogueProfileByName) {
    // The catalogue is looked up through DATA, which is unset at the end so that later tests don't
    // inherit it.
    setenv("DATA", JD_DATA_DIR, 1);
    Draw_Profile_Screen("IPE300", 0, 0, 150, 300);
    EXPECT_EQ(Count_Prefix(log_.Lines(), "pxFill "), 5);
    log_.Clear();
    Draw_Profile_Screen("NOSUCH", 0, 0, 150, 300);
    EXPECT_TRUE(log_.Lines().empty());
    unsetenv("DATA");
}

}  // namespace
