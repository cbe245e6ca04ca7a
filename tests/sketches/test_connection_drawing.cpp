// Drawings of a single welded and a single bolted connection: the scale
// note, the plates' roles, the fastener positions, the section view of an
// eye bar, and no block at all for a faulty input.
#include <gtest/gtest.h>

#include <string>

#include "parts/bolt.h"
#include "parts/weld_test.h"
#include "platform/cp850.h"
#include "sketch_fixture.h"
#include "sketches/connection_drawing.h"
#include "sketches/fastener_plot.h"

namespace {

class Connection_Drawing_Test : public Sketch_Test {
  protected:
    Safety_Factors sf_ = Factors_With_Gamma_M2(1.25);
    std::string Drawing() { return Read_From(print.f, codes_start); }

    static Bolted_Drawing_Input Bolted() {
        Bolted_Drawing_Input in;
        Bolt_Init_Default(&in.bolt);  // M20, hole clearance 2 mm
        Bolt_Check(&in.bolt, nullptr, 0);
        in.t1 = 10.0;
        in.t2 = 12.0;
        return in;
    }
};

// The x extents (scaled) of the " 24" rectangles.
std::vector<std::pair<double, double>> Rectangles_X(const std::string& codes) {
    std::vector<std::pair<double, double>> r;
    for (const std::string& line : Lines_Of(codes, " 24 ")) {
        const auto v = Numbers_Of(line);
        r.push_back({v[0], v[2]});
    }
    return r;
}

TEST_F(Connection_Drawing_Test, ScaleNoteOnlyForAGivenScale) {
    Restart();
    const Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    Plot_Welded_Connection(&c, print.f, 10.0);
    std::string d = Drawing();
    ASSERT_NE(d.find("#SHOWGRAFIC"), std::string::npos);
    // At the lower left corner (-1/m, -1/m), m = 0.01 cm per mm.
    EXPECT_NE(d.find(" 9 -1.000000 -1.000000 -1.000000 -1.000000 201 «Maßstab 1:10.0»"_cp),
              std::string::npos);
    Restart();
    Plot_Welded_Connection(&c, print.f, 0.0);
    d = Drawing();
    EXPECT_NE(d.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(d.find("Maßstab"_cp), std::string::npos);
}

TEST_F(Connection_Drawing_Test, ButtWeldInLineWithTheThickerPlate2OnTheLeft) {
    Restart();
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.seam.kind = kWeld_Butt;
    c.seam.angle = 0.0;
    c.seam.full_penetration = 1;
    c.plate1 = Steel_Plate(0, 10.0);
    c.plate2 = Steel_Plate(0, 20.0);
    Plot_Welded_Connection(&c, print.f, 10.0);
    const std::string d = Drawing();
    // Window from -1/m to W + 1/m with W = 3 t2 = 60 mm: -1 ... 1.6 cm.
    EXPECT_NE(d.find("\n-1.000000 1.600000 "), std::string::npos);
    const auto texts = Texts_Of(d);
    const auto two = std::find(texts.begin(), texts.end(), "2");
    const auto one = std::find(texts.begin(), texts.end(), "1");
    ASSERT_NE(two, texts.end());
    ASSERT_NE(one, texts.end());
    EXPECT_LT(two - texts.begin(), one - texts.begin());  // plate a is written first
}

TEST_F(Connection_Drawing_Test, FaultyInputOpensNoBlock) {
    Restart();
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.plate1.t = 0.0;
    Plot_Welded_Connection(&c, print.f, 10.0);
    EXPECT_EQ(Drawing(), "");
    // Without registered checks a bolted connection draws nothing either.
    Plot_Bolted_Connection(reinterpret_cast<const Bolted_Connection*>(&c), print.f, 10.0);
    EXPECT_EQ(Drawing(), "");
}

TEST_F(Connection_Drawing_Test, FastenerPositions) {
    // No pitch: e1 defaults 2 d = 40, one fastener at 1.5 e11 + (e11 + e12)/2
    // = 100; plate 1 from x_f - e11 = 60 to the hole at x_f - 11.
    Restart();
    Bolted_Drawing_Input in = Bolted();
    Plot_Bolted_Connection_Input(&in, print.f, 10.0);
    auto r = Rectangles_X(Drawing());
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r[0].first, 0.60, 1e-9);
    EXPECT_NEAR(r[0].second, 0.89, 1e-9);
    EXPECT_EQ(r.size(), 4u);  // two parts of plate 1, two of plate 2

    // A given pitch: two fasteners at 1.5 e11 and 1.5 e11 + p1, a closed part
    // between their holes in both plates.
    Restart();
    in.e1_1 = 30.0, in.e1_2 = 30.0, in.p1 = 70.0;
    Plot_Bolted_Connection_Input(&in, print.f, 10.0);
    r = Rectangles_X(Drawing());
    ASSERT_EQ(r.size(), 6u);
    EXPECT_NEAR(r[2].first, 0.56, 1e-9);   // 45 + 11
    EXPECT_NEAR(r[2].second, 1.04, 1e-9);  // 115 - 11
    EXPECT_EQ(Fastener_Emphasis, 1);
}

TEST_F(Connection_Drawing_Test, PinSectionViewOnlyWithEyeBarGeometry) {
    Bolted_Drawing_Input in = Bolted();
    in.bolt.kind = 3;
    in.bolt.d0 = 31.0;
    in.bolt.pin_diameter = 30.0;
    in.eye_bar_gap = 2.0;
    in.e1_1 = 50.0, in.e2 = 40.0;
    Restart();
    Plot_Bolted_Connection_Input(&in, print.f, 10.0);
    EXPECT_EQ(Drawing().find("Schnitt A-A"), std::string::npos);
    Restart();
    in.eye_bar_geometry = 1;
    Plot_Bolted_Connection_Input(&in, print.f, 10.0);
    EXPECT_NE(Drawing().find("Schnitt A-A"), std::string::npos);
}

}  // namespace
