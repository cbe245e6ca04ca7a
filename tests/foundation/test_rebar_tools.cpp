// Reinforcing-bar tools and the bar-area window on the headless window system.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/rebar_tools.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Rebar, DiameterBelowIsStrictlySmallerAndCappedAtBothEnds) {
    const std::pair<double, double> cases[] = {
        {0.02, 0.016},   {0.021, 0.02}, {0.05, 0.032},  {0.006, -1.0},
        {0.0061, 0.006}, {0.001, -1.0}, {0.032, 0.028},
    };
    for (auto [d, expected] : cases) EXPECT_EQ(Bar_Diameter_Below(d), expected) << d;
}

TEST(Rebar, CountsAndSpacingsByHand) {
    // 4 x pi 0.01² / 4 = 0.000314159 just covers 0.000314.
    EXPECT_EQ(Bar_Count_For_Area(0.000314, 0.01), 4);
    // Two legs of Ø10 carry 0.000157 each; 0.0005 - 0.0001 needs 2.55 -> 3.
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.0005, 0.01, 2, 0.0001), 3);
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.0005, 0.01, -2, 0.0001), 3);
    // Ø10 at 0.000628 m²/m: 12.506 cm -> 12.5 cm; at 0.0005: 15.708 -> 15.5.
    EXPECT_DOUBLE_EQ(Bar_Spacing_Half_Cm(0.000628, 0.01), 0.125);
    EXPECT_DOUBLE_EQ(Bar_Spacing_Half_Cm(0.0005, 0.01), 0.155);
    // 0.000314159 / 0.0025 = 0.125664 m at 6 decimals; no area: no spacing.
    EXPECT_DOUBLE_EQ(Bar_Spacing(0.0025, 0.02), 0.125664);
    EXPECT_EQ(Bar_Spacing(5e-9, 0.02), 0.0);
    EXPECT_EQ(Bar_Spacing_Half_Cm(-5e-9, 0.02), 0.0);
    EXPECT_EQ(Bar_Count_From_Spacing(0.1, 0.2), 2);
    EXPECT_EQ(Bar_Count_From_Spacing(1.0, 0.25), 5);
    // 0.3 - 0.02 - 2 x 0.03 = 0.22 over 0.07 a space.
    EXPECT_EQ(Bar_Spaces_Count(0.3, 0.03, 0.05, 0.02), 3);
    EXPECT_EQ(Bar_Spaces_Count(0.1, 0.03, 0.05, 0.02), 0);
    EXPECT_NEAR(Bar_Spacing_On_Circle(6, 0.1), 0.1, 1e-12);
    EXPECT_EQ(Bar_Spacing_On_Circle(0, 0.1), 1e100);
    // Ø10 bars 0.05 apart on a radius of 0.1: pi / asin(0.25) = 12.4.
    EXPECT_EQ(Bar_Count_On_Circle(0.05, 0.1), 12);
    EXPECT_EQ(Bar_Count_On_Circle(0.2, 0.1), 2);
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Count(5, 1.0), 0.25);
    EXPECT_EQ(Bar_Spacing_For_Count(1, 1.0), 1e100);
    EXPECT_DOUBLE_EQ(Bar_Centre_Offset(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Centre_Offset(0.03, 0.01, 2, 0.02), 0.06);
    // Two layers of four Ø10: 8 x 0.0000785398.
    EXPECT_NEAR(Bar_Area_Layers(4, 2, 0.01), 8 * kPi * 0.0001 / 4, 1e-15);
    EXPECT_EQ(Bar_Area_Layers(4, -2, 0.01), 0.0);
    EXPECT_DOUBLE_EQ(Bar_Area(3, 0.02), 0.000942);
}

TEST(Rebar, QuotientsWithoutMeaningGiveZeroCounts) {
    // Each of these divides by zero or takes asin beyond 1.
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.0005, 0.01, 0, 0.0), 0);
    EXPECT_EQ(Bar_Count_On_Circle(0.25, 0.1), 0);  // above the diameter
    EXPECT_EQ(Bar_Count_On_Circle(0.0, 0.1), 0);
    EXPECT_EQ(Bar_Count_On_Circle(kNaN, 0.1), 0);
    EXPECT_EQ(Bar_Count_For_Area(0.0005, 0.0), 0);
    EXPECT_EQ(Bar_Count_From_Spacing(1.0, 0.0), 2);
    EXPECT_EQ(Bar_Spaces_Count(0.3, 0.03, -0.02, 0.02), 0);  // no room per bar
}

TEST(Rebar, DiameterAndCountSearches) {
    // Three bars: Ø20 gives exactly 0.000942 at 6 decimals.
    EXPECT_EQ(Bar_Diameter_For_Area(0.000942, 3, 1.0), 6);
    EXPECT_EQ(Bar_Diameter_For_Area(0.000943, 3, 1.0), 7);
    EXPECT_EQ(Bar_Diameter_For_Area(0.000942, 3, 0.5), 9);
    EXPECT_EQ(Bar_Diameter_For_Area(0.01, 3, 1.0), -1);

    // Two bars need d >= 0.0245: Ø25; limited to Ø6 .. Ø16 five Ø16 do.
    int n = -7, i = -7;
    EXPECT_EQ(Bar_Count_And_Diameter(0.000942, 2, 0, 9, 1.0, &n, &i), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(Bar_Count_And_Diameter(0.000942, 2, 0, 5, 1.0, &n, &i), 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(i, 5);
    // An index range beyond the table is limited to it.
    EXPECT_EQ(Bar_Count_And_Diameter(0.000942, 1, -3, 40, 1.0, &n, &i), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(i, 7);

    // Searches that could not end write nothing.
    struct Case {
        double area;
        int first, last;
        double k;
    };
    const Case refused[] = {
        {0.000942, 0, 9, 0.0}, {0.000942, 0, 9, -1.0}, {0.000942, 5, 4, 1.0}, {kNaN, 0, 9, 1.0},
        {kInf, 0, 9, 1.0},     {0.000942, 0, 9, kNaN}, {1e12, 0, 9, 1.0},  // beyond any int count
    };
    for (const Case& c : refused) {
        n = i = -7;
        EXPECT_EQ(Bar_Count_And_Diameter(c.area, 1, c.first, c.last, c.k, &n, &i), 1)
            << c.area << " " << c.first << ".." << c.last << " k " << c.k;
        EXPECT_EQ(n, -7);
        EXPECT_EQ(i, -7);
    }
}

// ---------------------------------------------------------------- window

class Bar_Window : public ::testing::Test {
  protected:
    void SetUp() override {
        Wrx_Reset_Sheets();
        Wrx_Script_Clear();
        Reset_Bar_Area_Table();
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
    }
    void TearDown() override {
        Wrx_Script_Clear();
        Wrx_Reset_Sheets();
        Reset_Bar_Area_Table();
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    std::vector<std::string> Lines_With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : log_.Lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    // Top left corner of the window at its first opening.
    const int x1_ = NPIXEL_X / 2 - 109, y1_ = NPIXEL_Y / 2 - 165;
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(Bar_Window, CancelGivesMinusOneAndKeepsTheCounts) {
    // Three Ø20 (row 6) and two Ø8 (row 1), then "abbrechen".
    Wrx_Script_Click(x1_ + 20, y1_ + 42 + 150 + 5);
    Wrx_Script_Keys("3");
    Wrx_Script_Key(WRX_KEY_RETURN);
    Wrx_Script_Click(x1_ + 20, y1_ + 42 + 25 + 5);
    Wrx_Script_Keys("2");
    Wrx_Script_Key(WRX_KEY_RETURN);
    Wrx_Script_Click(x1_ + 12 + 5, y1_ + 301 + 5);
    EXPECT_EQ(Bar_Area_Table(), -1.0);
    EXPECT_EQ(Bar_Area_Table_Counts()[6], 3.0);
    EXPECT_EQ(Bar_Area_Table_Counts()[1], 2.0);
    // 9.42 + 1.01 = 10.43 cm² (each row at 6 decimals of m²) was the sum.
    EXPECT_FALSE(Lines_With(" 10.43 cm").empty());

    // Opened again, the counts are there: "übernehmen" gives their area.
    log_.Clear();
    Wrx_Script_Click(x1_ + 179 + 5, y1_ + 302 + 5);
    EXPECT_DOUBLE_EQ(Bar_Area_Table(), Bar_Area(3, 0.02) + Bar_Area(2, 0.008));
    EXPECT_FALSE(Lines_With("  9.42 cm").empty());
}

TEST_F(Bar_Window, OpensWhereTheUserLeftItAndClosingCancels) {
    Wrx_Script_Drag_Sheet(40, -20);
    Wrx_Script_Close();
    EXPECT_EQ(Bar_Area_Table(), -1.0);

    // The second opening stands 40 right and 20 up: its confirm button too.
    Wrx_Script_Click(x1_ + 40 + 179 + 5, y1_ - 20 + 302 + 5);
    EXPECT_EQ(Bar_Area_Table(), 0.0);
}

}  // namespace
