#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/lineal.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"

namespace {

// A drawing at 2 pixels a unit: y = 100 at pixel x 50 and growing to the
// left, z = 0 at pixel y 30 and growing downwards.
int Y_Px(float y) {
    return int((100 - y) * 2 + 50);
}
int Z_Px(float z) {
    return int(z * 2 + 30);
}
double Px_Y(int x) {
    return 100 - (x - 50) / 2.0;
}
double Px_Z(int y) {
    return (y - 30) / 2.0;
}

class LinealTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Set_Lineal_Type(15);
        Set_Lineal_Color(Nearest_RGB_Color(237, 228, 203), Nearest_RGB_Color(168, 137, 57), 4);
        Set_Lineal_Viewport(17, 30, 10, 270, 150);
        Set_Lineal_Transform(Y_Px, Z_Px, Px_Y, Px_Z);
    }
    void TearDown() override {
        Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

struct Label {
    int x, y;
    double value;
};

std::vector<Label> Labels(const std::vector<std::string>& lines) {
    std::vector<Label> labels;
    for (const std::string& line : lines) {
        Label l{};
        if (std::sscanf(line.c_str(), "pxRTxt %d %d \"%lf\"", &l.x, &l.y, &l.value) == 3)
            labels.push_back(l);
    }
    return labels;
}

TEST_F(LinealTest, ValuesSitAtTheirPixelsOfTheDrawingsTransform) {
    const int old_colour = Nearest_RGB_Color(1, 2, 3);
    pxFgc(old_colour);
    pxView(0, 0, 400, 300);
    log_.Clear();
    Draw_Lineal();
    const std::vector<std::string>& lines = log_.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "pxView 30 10 270 150");
    EXPECT_EQ(lines[1], "pxFgc 13362413");
    EXPECT_EQ(lines[2], "pxRect 30 10 270 26 c=237,228,203");

    std::vector<double> top, left;
    for (const Label& l : Labels(lines)) {
        if (l.y == 11) {
            EXPECT_EQ(l.x, Y_Px(float(l.value)) + 2) << l.value;
            top.push_back(l.value);
        } else {
            EXPECT_EQ(l.x, 31);
            EXPECT_EQ(l.y, Z_Px(float(l.value)) + 2) << l.value;
            left.push_back(l.value);
        }
    }
    // 40 pixels are 20 units: every 20 units a value; y = 100 at pixel 50
    // falls to -10 at the right edge.  z = 60 has its tick at the band's
    // end, pixel 150: its value would run past the band and is left out.
    EXPECT_EQ(top, (std::vector<double>{0, 20, 40, 60, 80, 100}));
    EXPECT_EQ(left, (std::vector<double>{0, 20, 40}));
    // Short ticks halfway: y = 90 at pixel 70, 4 pixels long.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "pxLine 70 26 70 22 c=168,137,57 s=0"),
              lines.end());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "pxView 0 0 400 300");
    EXPECT_EQ(lines.back(), "pxFgc " + std::to_string(old_colour));
}

TEST_F(LinealTest, TypeBitsAndMissingTransformLimitTheDrawing) {
    Set_Lineal_Type(LINEAL_LEFT | LINEAL_TICKS);
    Draw_Lineal();
    int rects = 0;
    for (const std::string& line : log_.Lines()) {
        EXPECT_EQ(line.find("pxRTxt"), std::string::npos) << line;
        rects += line.rfind("pxRect", 0) == 0;
    }
    EXPECT_EQ(rects, 1);

    log_.Clear();
    Set_Lineal_Transform(Y_Px, Z_Px, Px_Y, nullptr);
    Draw_Lineal();
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
