// Fasteners from the side and along the axis: parts drawn, lengths, label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parts/bolt.h"
#include "sketch_fixture.h"
#include "sketches/fastener_plot.h"

namespace {

class Fastener_Test : public Sketch_Test {
  protected:
    Bolt bolt;
    void SetUp() override {
        Sketch_Test::SetUp();
        Set_Fastener_Emphasis(1);
        Bolt_Init_Default(&bolt);  // M20
        Bolt_Check(&bolt, nullptr, 0);
        bolt.washers = 2;
    }
    void TearDown() override {
        Set_Fastener_Emphasis(1);
        Sketch_Test::TearDown();
    }
};

TEST_F(Fastener_Test, BoltPartsThroughTheClampedPlates) {
    ASSERT_EQ(bolt.d, 20.0);
    ASSERT_GT(bolt.t_p, 0.0);
    const struct {
        const char* what;
        double t2;
        int blind;
        double delta_e;
        size_t parts;      // filled shapes: shank, washers, nut, head
        double shank_end;  // top of the shank's sides
        size_t thread_lines;
    } cases[] = {
        // Through two plates: the bolt stands out half a head height above the nut.
        {"two plates", 12, 0, 0, 5, 12 + bolt.t_p + 0.5 * bolt.t_k + bolt.t_m, 6},
        // One plate: shank cut off at y + t3, no thread, nut or nut washer.
        {"one plate", 0, 0, 0, 3, 0, 0},
        // Blind hole: the shank ends delta_e inside plate 2, no nut or nut washer.
        {"blind hole", 12, 1, 8, 3, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        bolt.blind_hole = c.blind;
        bolt.delta_e = c.delta_e;
        Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, c.t2, 0.0, 0.0, 0);
        const std::string codes = Codes();
        const std::vector<std::string> parts = Lines_Of(codes, " 18 ");
        ASSERT_EQ(parts.size(), c.parts);
        const std::vector<Point> shank = Corners_Of(parts[0]);
        EXPECT_DOUBLE_EQ(shank[0].y, -10.0 - bolt.t_p);  // under the head washer
        EXPECT_DOUBLE_EQ(shank[1].y, c.shank_end);
        EXPECT_DOUBLE_EQ(shank[2].y - shank[1].y, c.thread_lines ? 3.0 : 0.0);
        EXPECT_EQ(Lines_Of(codes, " 4 2").size(), c.thread_lines ? 2u : 1u);
        EXPECT_EQ(Lines_Of(codes, " 4 1").size(), c.thread_lines ? 2u : 1u);
    }
}

TEST_F(Fastener_Test, SizeLabelAndEmphasis) {
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, 12.0, 0.0, 0.0, 0);
    std::string codes = Codes();
    EXPECT_EQ(Texts_Of(codes), std::vector<std::string>{"M20 "});
    EXPECT_NE(codes.find(" 7 7\n 9 "), std::string::npos);
    EXPECT_NE(codes.find(" 7 9\n 4 1\n"), std::string::npos);

    Restart();
    Set_Fastener_Emphasis(0);
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, 12.0, 0.0, 0.0, 0);
    codes = Codes();
    EXPECT_TRUE(Texts_Of(codes).empty());
    EXPECT_TRUE(Lines_Of(codes, " 4 2").empty());

    Restart();
    Set_Fastener_Emphasis(1);
    bolt.user_dimensions = 1;
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, 12.0, 0.0, 0.0, 0);
    EXPECT_TRUE(Texts_Of(Codes()).empty());

    Restart();
    bolt.kind = 4;
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, 12.0, 0.0, 0.0, 0);
    EXPECT_EQ(Codes(), "");  // not even the pen line
}

TEST_F(Fastener_Test, RivetAndPin) {
    bolt.kind = 1;
    bolt.d0 = 21.0;
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 10.0, 12.0, 0.0, 0.0, 0);
    std::string codes = Codes();
    const std::vector<std::string> parts = Lines_Of(codes, " 18 ");
    ASSERT_EQ(parts.size(), 3u);  // shank and two heads
    EXPECT_EQ(Extent_Of(Corners_Of(parts[0]), 1), (std::pair<double, double>{-10, 12}));
    EXPECT_EQ(Texts_Of(codes).at(0), "21");  // the hole diameter

    Restart();
    bolt.kind = 3;
    bolt.pin_diameter = 30.0;
    Plot_Fastener(nullptr, 10.0, 0.0, 0.0, &bolt, 20.0, 10.0, 0.0, 2.0, 0);
    // y1 = -2 - 10 - 10 - 15 = -37, y2 = y1 + 20 + 20 + 4 + 30 = 37; chamfer 4.5.
    const std::vector<Point> pin = Corners_Of(Lines_Of(Codes(), " 18 ").at(0));
    EXPECT_EQ(Extent_Of(pin, 1), (std::pair<double, double>{-41.5, 41.5}));
}

TEST_F(Fastener_Test, HexagonWasherOnlyWithWashersOnBothSides) {
    Plot_Bolt_Hexagon(nullptr, 10.0, 0.0, 0.0, &bolt, 0);
    std::string codes = Codes();
    EXPECT_EQ(Lines_Of(codes, " 18 32").size(), 1u);
    const std::vector<Point> hex = Corners_Of(Lines_Of(codes, " 18 6 ").at(0));
    EXPECT_EQ(hex[0], (Point{-bolt.e / 2.0, 0.0}));
    EXPECT_EQ(hex[3], (Point{bolt.e / 2.0, 0.0}));
    EXPECT_NE(codes.find(" 38 2 0.1 0.1 0\n"), std::string::npos);

    Restart();
    bolt.washers = 1;
    Plot_Bolt_Hexagon(nullptr, 10.0, 0.0, 0.0, &bolt, 1);
    codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 18 32").empty());
    EXPECT_EQ(Lines_Of(codes, " 18 ").size(), 1u);
}

}  // namespace
