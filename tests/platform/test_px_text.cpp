#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"
#include "platform/px_pictures.h"

namespace {

// Keeps the glyph runs the front hands to the canvas.
class Glyph_Canvas : public Px_Canvas {
  public:
    void Draw_Glyphs(const Px_State&, const Px_Glyph_Run& run) override { runs.push_back(run); }
    std::vector<Px_Glyph_Run> runs;
};

class PxText : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = Px_Set_Canvas(&canvas_);
        Px_Reset_State();
    }
    void TearDown() override {
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    Glyph_Canvas canvas_;
    Px_Canvas* old_ = nullptr;
};

double Advances(const Px_Glyph_Run& run) {
    double sum = 0;
    for (const auto& g : run.glyphs) sum += g.advance;
    return sum;
}

// "Nachweis" is 56 pixels wide in the standard font: ascent 12, line 16.
TEST_F(PxText, FlagWordsPlaceTheBaselineAsTheTableSays) {
    struct Case {
        int x1, y1, x2, y2, flags;
        double x, y;  // start of the baseline
    };
    const Case cases[] = {
        {100, 50, 100, 50, 10, 72, 62},        // centred, top at the point
        {100, 50, 100, 50, 17, 100, 54},       // from the point, centred vertically
        {100, 50, 100, 50, 18, 72, 54},        // centred on the point
        {100, 50, 100, 50, 34, 72, 50},        // centred, standing on the point
        {95, 45, 105, 55, 201, 95, 57},        // from x1, top at y1
        {95, 45, 105, 55, 210, 72, 54},        // centred in the box
        {95, 45, 105, 55, 228, 49, 55},        // ends at x2, baseline at y2
        {105, 55, 95, 45, 204, 49, 57},        // corners in any order
        {100, 50, 100, 50, 0, 100, 62},        // no bits: from the point, top at it
        {100, 50, 100, 50, 256, 112, 50},      // turned 90 degrees: reads upward
        {100, 50, 100, 50, 1024, 88, 50},      // turned 270 degrees: reads downward
        {100, 50, 100, 50, 512 + 4, 156, 38},  // turned 180 degrees, ending at the point
    };
    for (const auto& c : cases) {
        canvas_.runs.clear();
        pxBTxt(c.x1, c.y1, c.x2, c.y2, "Nachweis", 8, c.flags);
        ASSERT_EQ(canvas_.runs.size(), 1u) << c.flags;
        EXPECT_DOUBLE_EQ(canvas_.runs[0].x, c.x) << c.flags;
        EXPECT_DOUBLE_EQ(canvas_.runs[0].y, c.y) << c.flags;
    }
    canvas_.runs.clear();
    pxRTxt(100, 50, "Nachweis", 8, 34);
    ASSERT_EQ(canvas_.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas_.runs[0].x, 72);
    EXPECT_DOUBLE_EQ(canvas_.runs[0].y, 50);
}

TEST_F(PxText, FlagWord192BreaksTheTextIntoTheBoxCentred) {
    pxBTxt(0, 0, 59, 99, "Nachweis ok", 11, 192);  // 74 pixels: two lines
    ASSERT_EQ(canvas_.runs.size(), 2u);
    EXPECT_EQ(canvas_.runs[0].glyphs.size(), 8u);
    EXPECT_DOUBLE_EQ(canvas_.runs[0].x, 2);   // (60 - 56) / 2
    EXPECT_DOUBLE_EQ(canvas_.runs[0].y, 46);  // block of 32 centred in 100, ascent 12
    EXPECT_EQ(canvas_.runs[1].glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(canvas_.runs[1].x, 23);
    EXPECT_DOUBLE_EQ(canvas_.runs[1].y, 62);
}

TEST_F(PxText, GlyphAdvancesAddUpToTheMeasuredWidth) {
    for (int font : {RFONT_STANDARD, RFONT_SMALL, 4097}) {
        Pop_RFont(font);
        canvas_.runs.clear();
        const char* text = "Schraube M20 - Größe ß ╬"_cp;
        pxText(3, 20, text, 99);
        ASSERT_EQ(canvas_.runs.size(), 1u);
        EXPECT_DOUBLE_EQ(Advances(canvas_.runs[0]), pxQTxX(text, -1)) << font;
        Push_RFont();
    }
    // Bold draws the text a second time one pixel further on.
    Pop_RFont(RFONT_STANDARD | RFONT_BOLD);
    canvas_.runs.clear();
    pxText(10, 20, "ab", 2);
    ASSERT_EQ(canvas_.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(canvas_.runs[1].x - canvas_.runs[0].x, 1);
    EXPECT_DOUBLE_EQ(Advances(canvas_.runs[0]) + 1, pxQTxX("ab", 2));
    Push_RFont();
}

TEST_F(PxText, GraphicTextExtentFollowsHeightExpansionSpacingAndOrientation) {
    pxChH(12);
    pxExpF(0.7);
    pxSpac(0.1);
    int x1, y1, x2, y2;
    pxQGTX("M", 1, &x1, &y1, &x2, &y2);  // 11 x 0.7 + 1.2 = 8.9 wide, 12 up, 3 down
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, -12, 9, 3}));
    pxOrnt(std::numbers::pi / 2, 0);
    pxQGTX("M", 1, &x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({-12, -9, 3, 0}));
    pxGBTt(50, 50, 50, 50, "MM", 2, 210);
    ASSERT_EQ(canvas_.runs.size(), 1u);
    EXPECT_NEAR(Advances(canvas_.runs[0]), 17.8, 1e-9);
}

TEST(PxPictures, NamesResolveUnderThePictureFolder) {
    const char* old = std::getenv("DATA");
    std::string kept = old ? old : "";
    setenv("DATA", "/opt/Data", 1);
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"NAD\\Buttons.bmp", "nad/buttons.png"},
        {"Buttons.BMP", "buttons.png"},
        {"tools\\bemop_fcd.bmp", "tools/bemop_fcd.png"},
        {"/opt/Data\\NAD\\EuroFlags.bmp", "nad/euroflags.png"},  // under DATA
        {"/OPT/data/act_but.bmp", "act_but.png"},
        {"anima1", "anima1.png"},
        {"..\\..\\etc\\passwd", ""},
        {"NAD\\..\\x.bmp", ""},
        {"C:\\x.bmp", ""},
        {"a|b.bmp", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Px_Picture_File(c.name), c.file) << c.file;
    EXPECT_EQ(Px_Picture_Path("NAD\\EuroFlags.bmp"), "/opt/Data/pictures/nad/euroflags.png");
    unsetenv("DATA");
    EXPECT_EQ(Px_Picture_Path("Buttons.bmp"), "");
    if (old) setenv("DATA", kept.c_str(), 1);
}

}  // namespace
