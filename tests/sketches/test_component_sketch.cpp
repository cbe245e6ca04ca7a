// Component sketches: the extents of every component and the drawings of the
// column web, bending, beam and haunch components.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "parts/bolt.h"
#include "platform/cp850.h"
#include "sketches/component_sketch.h"
#include "sketches/sketch_fixture.h"

namespace {

// ---- Small records ---------------------------------------------------------------

// An M20 bolt: e 32.95 across corners, washer 37 x 4, head 13, nut 16.
Bolt M20() {
    Bolt b{};
    b.size = 6;
    b.d = 20.0;
    b.e = 32.95;
    b.d_p = 37.0;
    b.t_p = 4.0;
    b.t_k = 13.0;
    b.t_m = 16.0;
    return b;
}

// HEB 300 column web: d_c = 300 - 2 (19 + 27) = 208.
Gk01_Sketch Web_Panel() {
    Gk01_Sketch r{};
    r.d_c = 208.0;
    r.t_wc = 11.0;
    r.t_fc = 19.0;
    r.b_fc = 300.0;
    r.s = 27.0;
    return r;
}

Gk04_Sketch Column_Flange(int variant) {
    Gk04_Sketch r{};
    r.t_wc = 11.0;
    r.column_flange.t = 15.0;
    r.column_flange.b = 220.0;
    r.s_c = 15.0;
    r.variant = variant;
    r.n = 2;
    r.bolt = M20();
    r.p[0] = 80.0;
    r.n_sr = 2;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    r.t_ep = 20.0;
    r.b_ep = 200.0;
    r.beam_flange.t = 15.0;
    r.beam_flange.b = 200.0;
    r.a = 6.0;
    return r;
}

Gk20_Sketch Haunch(double alpha) {
    Gk20_Sketch r{};
    r.t_wv = 8.6;
    r.b_fv = 180.0;
    r.b_fb = 180.0;
    r.t_wb = 8.6;
    r.t_fb = 13.5;
    r.h_b = 400.0;
    r.t_fv = 13.5;
    r.L_v = 600.0;
    r.alpha_v = alpha;
    r.a_v = 4.0;
    r.s_b = 21.0;
    return r;
}

// End plates 20 thick about a layer 10 thick and 300 long with 10 mm
// margins; the system axis 150 in from the layer's edge, the beam 300 deep
// centred on it.
Gk15_Sketch Layer() {
    Gk15_Sketch r{};
    r.layer.t = 10.0;
    r.layer.l = 300.0;
    r.h_b = 300.0;
    r.t_fb = 10.7;
    r.z_b = 150.0;
    r.z_se = 150.0;
    r.t_p = 20.0;
    r.u_e = 10.0;
    r.bolt = M20();
    return r;
}

struct Extents {
    double w1, w2, h;
};

template <class R>
Extents Size(void (*size)(const R*, double*, double*, double*), const R& r) {
    Extents e{-1.0, -1.0, -1.0};
    size(&r, &e.w1, &e.w2, &e.h);
    return e;
}

// ---- Extents -------------------------------------------------------------------------

TEST(Component_Sketch_Extents, HandCalculatedCases) {
    Gk07_Sketch beam{0.0, 300.0, 10.7};
    Gk15_Sketch layer = Layer();
    Gk12_Sketch bearing{};
    bearing.bolt = M20();
    bearing.plate.t = 10.0;
    bearing.n_1 = 1;
    bearing.n_2 = 1;
    bearing.e_1 = 40.0;
    Gk19_Sketch butt{};
    butt.seam.kind = kWeld_Butt;
    butt.seam.angle = 0.0;
    butt.plate1.t = 13.0;
    butt.plate2.t = 20.0;
    Gk08_Sketch web{10.0, 200.0};

    struct Case {
        const char* what;
        Extents got, expected;
    };
    const Case cases[] = {
        // Component 7: a square piece of the member, all three the depth.
        {"7", Size(Sketch_Size_BeamFlangeCompression, beam), {300.0, 300.0, 300.0}},
        // Component 15: 2 max(150, 200) + 2 x 20 + 10, no second view, 300 + 2 x 10.
        {"15", Size(Sketch_Size_ThermalLayer, layer), {450.0, 0.0, 320.0}},
        // Component 20 with alpha 0: no haunch height, 400 + 18 x 13.5.
        {"20", Size(Sketch_Size_HaunchCompression, Haunch(0.0)), {762.0, 180.0, 643.0}},
        // Component 12, one row, no pitch: e_1 + 5 d; height 3 d on both
        // sides of the row against the bolt's length 10 + 16 + 19.5 + 5 + 8 + 3.
        {"12", Size(Sketch_Size_PlateBearing, bearing), {140.0, 140.0, 120.0}},
        // Component 1 without stiffeners or plates: h_c = 208 + 2 (27 + 19).
        {"1", Size(Sketch_Size_ColumnWebShear, Web_Panel()), {300.0, 424.8, 300.0}},
        // Component 19, butt weld in line: 3 x 20 wide, 20 high.
        {"19", Size(Sketch_Size_WeldComponent, butt), {60.0, 60.0, 20.0}},
        // Component 8: 200 + 4.5 x 10, 1.5 x 200.
        {"8", Size(Sketch_Size_BeamWebTension, web), {245.0, 300.0, 245.0}},
        // Component 4 welded: 16 s_c + s_c + t_fc, b_bf + 4 t_fc.
        {"4 welded",
         Size(Sketch_Size_ColumnFlangeBending, Column_Flange(0)),
         {270.0, 220.0, 260.0}},
        // Component 4 end plate, two rows 80 apart, e = 32.95: X = max(120,
        // 100) = 120, H = 140, C = 2e, D = max(200, e + 15 + 80) = 200,
        // E = max(200 + 2e - 7.5, 2e + 200 + e + 7.5 - e), height E + e.
        {"4 end plate",
         Size(Sketch_Size_ColumnFlangeBending, Column_Flange(1)),
         {290.0, 220.0, 2 * 32.95 + 207.5 + 32.95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.got.w1, c.expected.w1, 1e-9);
        EXPECT_NEAR(c.got.w2, c.expected.w2, 1e-9);
        EXPECT_NEAR(c.got.h, c.expected.h, 1e-9);
    }
}

TEST(Component_Sketch_Extents, WebPlatesAndStiffenersRaiseTheColumnWebHeight) {
    // Stiffeners 15 thick, 250 apart: H1 = 15 + 250 + 0.4 x 208 = 348.2.
    Gk01_Sketch r = Web_Panel();
    r.stiffeners = 1;
    r.stiffener.t = 15.0;
    r.d_st = 250.0;
    EXPECT_NEAR(Size(Sketch_Size_ColumnWebShear, r).h, 348.2, 1e-9);
    // A web plate without stiffeners: 0.4 d_c + 0.8 d_c; it governs a deep
    // welded web (d_c 1000, h_c 1054) but not the rolled one (249.6 < 300).
    Gk01_Sketch p = Web_Panel();
    p.web_plates = 1;
    EXPECT_NEAR(Size(Sketch_Size_ColumnWebShear, p).h, 300.0, 1e-9);
    p.d_c = 1000.0;
    p.s = 7.0;
    p.t_fc = 20.0;
    EXPECT_NEAR(Size(Sketch_Size_ColumnWebShear, p).h, 1200.0, 1e-9);
}

TEST(Component_Sketch_Extents, NullOutputsAreSkipped) {
    Gk20_Sketch haunch = Haunch(30.0);
    Gk04_Sketch flange = Column_Flange(1);
    Gk05_Sketch plate{};
    plate.end_plate = {{}, 20.0, 200.0, 400.0};
    plate.h_b = 300.0;
    plate.h_pu = 60.0;
    plate.bolt = M20();
    const std::vector<std::function<void(double*, double*, double*)>> sizes = {
        [&](double* a, double* b, double* c) { Sketch_Size_HaunchCompression(&haunch, a, b, c); },
        [&](double* a, double* b, double* c) { Sketch_Size_ColumnFlangeBending(&flange, a, b, c); },
        [&](double* a, double* b, double* c) { Sketch_Size_EndPlateBending(&plate, a, b, c); },
    };
    for (const auto& size : sizes) {
        size(nullptr, nullptr, nullptr);
        double w1, w2, h_all, h_only = -1.0;
        size(&w1, &w2, &h_all);
        size(nullptr, nullptr, &h_only);
        EXPECT_EQ(h_only, h_all);
    }
}

// ---- Drawings ----------------------------------------------------------------------

using Draw = std::function<void(int view)>;

class Component_Sketch_Draw : public Sketch_Test {
  protected:
    std::string Drawn(const Draw& draw, int view) {
        Restart();
        draw(view);
        return Codes();
    }
    static int Labels(const std::string& codes, const std::string& label) {
        const std::vector<std::string> t = Texts_Of(codes);
        return int(std::count(t.begin(), t.end(), label));
    }
};

TEST_F(Component_Sketch_Draw, EveryViewCalledDrawsWithClosedScopesAnotherNothing) {
    const double S = 50.0;
    Gk01_Sketch c1 = Web_Panel();
    Gk02_Sketch c2{};
    c2.d_wc = 208.0;
    c2.t_wc = 11.0;
    c2.kind = 1;
    c2.t_fb = 13.5;
    c2.a = 5.0;
    c2.t_fc = 19.0;
    c2.s_c = 27.0;
    c2.s_p = 40.0;
    Gk03_Sketch c3{};
    c3.d_c = 208.0;
    c3.t_wc = 11.0;
    c3.bolted = 1;
    c3.t_fb = 13.5;
    c3.a_b = 5.0;
    c3.t_fc = 19.0;
    c3.s_c = 27.0;
    c3.b_eff_t = 180.0;
    Gk04_Sketch c4 = Column_Flange(1);
    Gk05_Sketch c5{};
    c5.end_plate = {{}, 20.0, 200.0, 400.0};
    c5.n = 2;
    c5.bolt = M20();
    c5.e_1 = 40.0;
    c5.p[0] = 90.0;
    c5.h_b = 300.0;
    c5.t_fb = c5.t_fb2 = 10.7;
    c5.a_f = c5.a_f2 = 6.0;
    c5.a_w = 4.0;
    c5.h_pu = 60.0;
    c5.b_fc = 300.0;
    c5.t_fc = 19.0;
    c5.row_bolts[0] = c5.row_bolts[1] = 2;
    Gk06_Sketch c6{10.0, 100.0, 10.0, 12.0, 150.0, 10.0, 45.0, M20(), 19.0, nullptr};
    Gk07_Sketch c7{50000.0, 300.0, 10.7};
    Gk08_Sketch c8{7.1, 180.0};
    Gk20_Sketch c20 = Haunch(20.0);
    c20.haunch_beam_check = c20.haunch_column_check = 1;
    Gk09_Sketch c9{10.0, 200.0, 400.0, 1, 0, 1, 178.0, 1, 0.0};
    Gk10_Sketch c10{M20()};
    Gk11_Sketch c11{4, M20()};
    Gk12_Sketch c12{};
    c12.bolt = M20();
    c12.plate.t = 10.0;
    c12.n_1 = c12.n_2 = 2;
    c12.e_1 = 40.0;
    c12.p_1 = 70.0;
    c12.e_2 = 40.0;
    c12.p_2 = 80.0;
    Gk15_Sketch c15 = Layer();
    Gk19_Sketch c19{};
    c19.seam.kind = kWeld_Fillet;
    c19.seam.a = 5.0;
    c19.seam.angle = 90.0;
    c19.plate1.t = 13.0;
    c19.plate2.t = 20.0;

    struct Case {
        const char* name;
        Draw draw;
        int view;  // the view the component print draws
    };
    const Case cases[] = {
        {"1", [&](int v) { Sketch_Draw_ColumnWebShear(&c1, nullptr, S, 424.8, 0, 0.6, 0.6, v); },
         2},
        {"2", [&](int v) { Sketch_Draw_ColumnWebCompression(&c2, nullptr, S, 0, 0, 0.6, 0.6, v); },
         2},
        {"3", [&](int v) { Sketch_Draw_ColumnWebTension(&c3, nullptr, S, 0, 0, 0.6, 0.6, v); }, 2},
        {"4", [&](int v) { Sketch_Draw_ColumnFlangeBending(&c4, nullptr, S, 0, 0, 0.6, 0.6, v); },
         1},
        {"5", [&](int v) { Sketch_Draw_EndPlateBending(&c5, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1},
        {"6", [&](int v) { Sketch_Draw_FlangeCleatBending(&c6, nullptr, S, 0, 0, 0.6, 0.6, v); },
         1},
        {"7", [&](int v) { Sketch_Draw_BeamFlangeCompression(&c7, nullptr, S, 0, 0, 0.6, 0, v); },
         1},
        {"8", [&](int v) { Sketch_Draw_BeamWebTension(&c8, nullptr, S, 0, 0, 0.6, 0.6, v); }, 2},
        {"20", [&](int v) { Sketch_Draw_HaunchCompression(&c20, nullptr, S, 0, 0, 0.6, 0.6, v); },
         1},
        {"9",
         [&](int v) { Sketch_Draw_PlateTensionCompression(&c9, nullptr, S, 0, 0, 0.6, 0.6, v); },
         1},
        {"10", [&](int v) { Sketch_Draw_BoltsTension(&c10, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1},
        {"11", [&](int v) { Sketch_Draw_BoltsShear(&c11, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1},
        {"12", [&](int v) { Sketch_Draw_PlateBearing(&c12, nullptr, S, 0, 0, 0.6, 0.6, v); }, 2},
        {"15", [&](int v) { Sketch_Draw_ThermalLayer(&c15, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1},
        {"19", [&](int v) { Sketch_Draw_WeldComponent(&c19, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string codes = Drawn(c.draw, c.view);
        EXPECT_GT(Lines_Of(codes, " 1 ").size(), 4u);
        EXPECT_EQ(Lines_Of(codes, " 30").size(), Lines_Of(codes, " 31").size());
        // Every sketch ends in black.
        EXPECT_EQ(codes.substr(codes.rfind("50 ")), "50 0 0 0\n");
        EXPECT_EQ(Drawn(c.draw, 3), "");
    }
    // Component 7 offers no elevation.
    EXPECT_EQ(Drawn(cases[6].draw, 2), "");
    // The views no caller draws: the front views of the column flange (two
    // rows of two bolts), of the end plate (a row of four bolts and one of
    // two) and of the flange cleat (its two bolts), all in end view, and the
    // section along the force of the plate in bearing (two bolts from the
    // side, each with one six-corner outline); drawn like the others.
    c5.n_sr = 4;
    c5.e_2 = 30.0;
    c5.w_2 = 80.0;
    c5.row_bolts[0] = 4;
    for (const auto& [index, view, hexagons] : {std::tuple{3, 2, 4u}, std::tuple{4, 2, 6u},
                                                std::tuple{5, 2, 2u}, std::tuple{12, 1, 2u}}) {
        SCOPED_TRACE(cases[index].name);
        const std::string codes = Drawn(cases[index].draw, view);
        EXPECT_GT(Lines_Of(codes, " 1 ").size(), 4u);
        EXPECT_EQ(Lines_Of(codes, " 30").size(), Lines_Of(codes, " 31").size());
        EXPECT_EQ(codes.substr(codes.rfind("50 ")), "50 0 0 0\n");
        EXPECT_EQ(Lines_Of(codes, " 18 6 ").size(), hexagons);
    }
}

TEST_F(Component_Sketch_Draw, ForceLabelsFollowTheComponent) {
    const double S = 50.0;
    Gk07_Sketch c7{0.05, 300.0, 10.7};
    Gk20_Sketch plain = Haunch(20.0);
    Gk04_Sketch welded = Column_Flange(0);
    Gk01_Sketch panel = Web_Panel();
    // Component 7: no shear arrows for |V_Ed| <= 0.1 N, two above.
    std::string codes = Drawn(
        [&](int v) { Sketch_Draw_BeamFlangeCompression(&c7, nullptr, S, 0, 0, 0.6, 0, v); }, 1);
    EXPECT_EQ(Labels(codes, "Fc"), 2);
    EXPECT_EQ(Labels(codes, "V"), 0);
    c7.V_Ed = -20000.0;
    codes = Drawn(
        [&](int v) { Sketch_Draw_BeamFlangeCompression(&c7, nullptr, S, 0, 0, 0.6, 0, v); }, 1);
    EXPECT_EQ(Labels(codes, "V"), 2);
    // Component 20 without check flags: no arrows, but the angle.
    codes = Drawn(
        [&](int v) { Sketch_Draw_HaunchCompression(&plain, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    EXPECT_EQ(Labels(codes, "Fcf") + Labels(codes, "Fcw"), 0);
    EXPECT_EQ(Labels(codes, "20°"_cp), 1);
    // Component 4 welded: no bolts, the pair of forces at the beam flange.
    codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnFlangeBending(&welded, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    EXPECT_EQ(Labels(codes, "M20"), 0);
    EXPECT_EQ(Labels(codes, "Ffc"), 2);
    // The same with an end plate: one size text per bolt row.
    Gk04_Sketch plate = Column_Flange(1);
    codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnFlangeBending(&plate, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    EXPECT_EQ(Labels(codes, "M20"), 2);
    // Component 1: the shear pair "Vwp" at two corners of the panel.
    codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnWebShear(&panel, nullptr, S, 424.8, 0, 0.6, 0.6, v); }, 2);
    EXPECT_EQ(Labels(codes, "Vwp"), 2);
}

// Component 4 with an end plate: the right force arrow's label "Ffc" (0.2
// cm beyond the arrow's head, three letters of 0.17 cm) ends before the
// rotated texts of the row chain on the right (0.105 cm half height in
// front of their anchor), here the pitch "80": drawn small (S = 400 units
// per cm), where the labels take more room than the parts.
TEST_F(Component_Sketch_Draw, RowChainClearOfTheForceLabel) {
    const double S = 400.0;
    Gk04_Sketch plate = Column_Flange(1);
    const std::string codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnFlangeBending(&plate, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    double label_x = -1e100, chain_x = 1e100;
    std::istringstream in(codes);
    for (std::string line; std::getline(in, line);) {
        const std::vector<double> v = Numbers_Of(line);
        if (v.size() < 2) continue;  // x and y of " 10 x y x y align «text»"
        if (line.find("\xAE"
                      "Ffc\xAF") != std::string::npos)
            label_x = std::max(label_x, v[0]);
        if (line.find("\xAE"
                      "80\xAF") != std::string::npos)
            chain_x = std::min(chain_x, v[0]);
    }
    ASSERT_GT(label_x, -1e100);
    ASSERT_LT(chain_x, 1e100);
    EXPECT_LT(label_x + 3.0 * 0.17 * S, chain_x - 0.105 * S);
}

TEST_F(Component_Sketch_Draw, BeamWebTensionArrowsPointAtTheStripEnds) {
    // Strip 1.5 x 180 = 270 long ending at x0 = 300; the arrows sit on the
    // middle of the effective width, 4.5 x 7.1 + 90 above y0.
    Gk08_Sketch r{7.1, 180.0};
    const std::string codes = Drawn(
        [&](int v) { Sketch_Draw_BeamWebTension(&r, nullptr, 50.0, 300.0, 0.0, 0.6, 0.6, v); }, 2);
    std::vector<Point> tips;
    for (const std::string& line : Lines_Of(codes, " 18 3 ")) tips.push_back(Corners_Of(line)[0]);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NEAR(tips[0].x, 30.0, 1e-6);
    EXPECT_NEAR(tips[1].x, 300.0, 1e-6);
    for (const Point& p : tips) EXPECT_NEAR(p.y, 4.5 * 7.1 + 90.0, 1e-6);
}

TEST_F(Component_Sketch_Draw, PlateSketchesDrawWhatThePlateCarries) {
    const double S = 50.0;
    // Plate in compression alone, class 4: nothing in view 1, the effective
    // strip in view 2.
    Gk09_Sketch plate{10.0, 200.0, 400.0, 0, 1, 0, 200.0, 4, 150.0};
    auto draw9 = [&](int v) {
        Sketch_Draw_PlateTensionCompression(&plate, nullptr, S, 0, 0, 0.6, 0.6, v);
    };
    EXPECT_EQ(Drawn(draw9, 1), "");
    EXPECT_EQ(Labels(Drawn(draw9, 2), "Fc"), 2);
    // In tension with b_net = b: no hole, but the thickness text.
    plate = {10.0, 200.0, 400.0, 1, 0, 0, 200.0, 1, 0.0};
    std::string codes = Drawn(draw9, 1);
    EXPECT_EQ(Labels(codes, "Blechdicke 10.0 mm"), 1);
    EXPECT_EQ(Labels(codes, "Ft"), 2);
    EXPECT_EQ(Lines_Of(codes, " 18 32 ").size(), 0u);
    plate.b_net = 178.0;
    EXPECT_EQ(Lines_Of(Drawn(draw9, 1), " 18 32 ").size(), 1u);

    // Plate in bearing: a single bolt with both pitches given shows four
    // bolts and one force "Fb"; three by three nine bolts and "Fb/9".
    Gk12_Sketch bearing{};
    bearing.bolt = M20();
    bearing.plate.t = 10.0;
    bearing.n_1 = bearing.n_2 = 1;
    bearing.e_1 = 40.0;
    bearing.p_1 = 70.0;
    bearing.e_2 = 40.0;
    bearing.p_2 = 80.0;
    auto draw12 = [&](int v) { Sketch_Draw_PlateBearing(&bearing, nullptr, S, 0, 0, 0.6, 0.6, v); };
    codes = Drawn(draw12, 2);
    EXPECT_EQ(Lines_Of(codes, " 18 6 ").size(), 4u);
    EXPECT_EQ(Labels(codes, "Fb"), 1);
    bearing.n_1 = bearing.n_2 = 3;
    codes = Drawn(draw12, 2);
    EXPECT_EQ(Lines_Of(codes, " 18 6 ").size(), 9u);
    EXPECT_EQ(Labels(codes, "Fb/9"), 3);
    // The section along the force: three bolts with their size labels, no
    // arrows.
    codes = Drawn(draw12, 1);
    EXPECT_EQ(Labels(codes, "M20 "), 3);
    EXPECT_EQ(Labels(codes, "Fb/9"), 0);
    // A single bolt with p_1 given: the added column is drawn without label.
    bearing.n_1 = bearing.n_2 = 1;
    EXPECT_EQ(Labels(Drawn(draw12, 1), "M20 "), 1);

    // Separation layer: one bolt per row about the system axis.
    Gk15_Sketch layer = Layer();
    layer.n = 2;
    layer.z_r[0] = -105.0;
    layer.z_r[1] = 105.0;
    codes =
        Drawn([&](int v) { Sketch_Draw_ThermalLayer(&layer, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    EXPECT_EQ(Labels(codes, "M20"), 2);
    EXPECT_EQ(Labels(codes, "Fc"), 2);
}

// The anchors (y) of the texts of the codes that read label.
std::vector<double> Text_Levels(const std::string& codes, const std::string& label) {
    std::vector<double> out;
    for (const std::string& line : Lines_Of(codes, " 9 ")) {
        if (line.find("\xAE" + label + "\xAF") == std::string::npos) continue;
        const std::vector<double> v = Numbers_Of(line.substr(0, line.find('\xAE')));
        if (v.size() >= 2) out.push_back(v[1]);
    }
    return out;
}

// The layer's sketch names the bolt size beside the rows whose text (0.15 cm
// either side of the row, 7.5 mm at S = 50) stays clear of the flanges
// (10 to 20.7 and 299.3 to 310) and of the system axis (y_s = 160): of the
// rows at 15, 55, 160 and 265 those at 55 and 265.  Every row has its bolt;
// both "Fc" stand under the beam, not on its flange.
TEST_F(Component_Sketch_Draw, LayerLabelsClearOfFlangesAndAxis) {
    const double S = 50.0;
    Gk15_Sketch layer = Layer();
    layer.n = 4;
    const double z[4] = {-145.0, -105.0, 0.0, 105.0};
    std::copy(z, z + 4, layer.z_r);
    const std::string codes =
        Drawn([&](int v) { Sketch_Draw_ThermalLayer(&layer, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    std::vector<double> m20 = Text_Levels(codes, "M20");
    std::sort(m20.begin(), m20.end());
    ASSERT_EQ(m20.size(), 2u);
    EXPECT_NEAR(m20[0], 55.0, 1e-6);
    EXPECT_NEAR(m20[1], 265.0, 1e-6);
    const std::vector<double> fc = Text_Levels(codes, "Fc");
    ASSERT_EQ(fc.size(), 2u);
    for (const double y : fc) EXPECT_GT(y, 310.0);
}

// The thicknesses under the layer's sketch (plates t_p = 20 from x = -25 to
// -5 and 5 to 25, the layer 10 between, their lower ends at y = 320): the
// chain stands 0.3 cm under the plates (y = 335 at S = 50), so that its
// texts (0.21 cm high, centred 0.16 cm under the line) end inside the
// window, 0.8 cm under the plates (y = 360); the plates' "20" stand beyond
// their outer faces and the layer's "10" between them, none over another
// (0.2 cm a digit).
TEST_F(Component_Sketch_Draw, LayerThicknessesInsideTheWindowApart) {
    const double S = 50.0;
    Gk15_Sketch layer = Layer();
    layer.n = 2;
    layer.z_r[0] = -105.0;
    layer.z_r[1] = 105.0;
    const std::string codes =
        Drawn([&](int v) { Sketch_Draw_ThermalLayer(&layer, nullptr, S, 0, 0, 0.6, 0.6, v); }, 1);
    std::vector<std::pair<double, std::string>> texts;  // x of the chain's texts
    for (const std::string& line : Lines_Of(codes, " 10 ")) {
        const size_t open = line.find('\xAE');
        const std::vector<double> v = Numbers_Of(line.substr(0, open));
        const std::string t = line.substr(open + 1, line.rfind('\xAF') - open - 1);
        if (v.size() < 2 || v[1] < 320.0) continue;  // the thickness chain only
        EXPECT_LE(v[1] + 0.105 * S, 360.0) << t << " inside the window";
        texts.emplace_back(v[0], t);
    }
    std::sort(texts.begin(), texts.end());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].second, "20");
    EXPECT_EQ(texts[1].second, "10");
    EXPECT_EQ(texts[2].second, "20");
    EXPECT_LT(texts[0].first, -25.0);
    EXPECT_GT(texts[2].first, 25.0);
    for (int i = 0; i < 2; ++i) EXPECT_GE(texts[i + 1].first - texts[i].first, 0.4 * S);
}

TEST_F(Component_Sketch_Draw, WeldLengthOnlyWhenGiven) {
    Gk19_Sketch weld{};
    weld.seam.kind = kWeld_Fillet;
    weld.seam.a = 5.0;
    weld.seam.angle = 90.0;
    weld.plate1.t = 13.0;
    weld.plate2.t = 20.0;
    auto draw = [&](int v) { Sketch_Draw_WeldComponent(&weld, nullptr, 50.0, 0, 0, 0.6, 0.6, v); };
    EXPECT_EQ(Labels(Drawn(draw, 1), "lw = 200.0 mm"), 0);
    weld.seam.l_w = 200.0;
    EXPECT_EQ(Labels(Drawn(draw, 1), "lw = 200.0 mm"), 1);
}

}  // namespace

namespace {

Gk02_Sketch Compression_Web(int kind) {
    Gk02_Sketch r{};
    r.d_wc = 208.0;
    r.t_wc = 11.0;
    r.kind = kind;
    r.t_fb = 13.5;
    r.a = 5.0;
    r.t_fc = 19.0;
    r.s_c = 27.0;
    r.s_p = 40.0;
    return r;
}

// The corners of the first filled polygon drawn after the colour line.
std::vector<Point> Polygon_After(const std::string& codes, const std::string& colour) {
    const size_t at = codes.find(colour);
    if (at == std::string::npos) return {};
    const std::vector<std::string> polygons = Lines_Of(codes.substr(at), " 18 ");
    return polygons.empty() ? std::vector<Point>{} : Corners_Of(polygons[0]);
}

TEST_F(Component_Sketch_Draw, ColumnWebElevationsPlaceTheBeam) {
    // End plate (kind 1): h_c = H = 300, flanges 0.3 d_wc = 62.4 from the
    // bottom and the top; the plate (slate) reaches 2a below the lower flange
    // and sqrt2 a + s_p/2 above the compression flange.
    Gk02_Sketch c2 = Compression_Web(1);
    std::string codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnWebCompression(&c2, nullptr, 50.0, 0, 0, 0.6, 0.6, v); }, 2);
    const auto plate = Extent_Of(Polygon_After(codes, "50 72 69 126\n"), 1);
    EXPECT_NEAR(plate.first, 62.4 - 6.75 - 10.0, 1e-5);
    EXPECT_NEAR(plate.second, 300.0 - 62.4 + 6.75 + 5.0 * std::sqrt(2.0) + 20.0, 1e-5);

    // Welded tension flange (component 3): at 0.3 d_c, both arrows there,
    // no effective width dimensioned.
    Gk03_Sketch c3{};
    c3.d_c = 208.0;
    c3.t_wc = 11.0;
    c3.t_fb = 13.5;
    c3.a_b = 5.0;
    c3.t_fc = 19.0;
    c3.s_c = 27.0;
    c3.b_eff_t = 180.0;
    codes = Drawn(
        [&](int v) { Sketch_Draw_ColumnWebTension(&c3, nullptr, 50.0, 0, 0, 0.6, 0.6, v); }, 2);
    // The arrows follow the red colour; the labels are arrows of length 0.
    const std::vector<std::string> heads =
        Lines_Of(codes.substr(codes.find("50 255 50 50\n")), " 18 3 ");
    ASSERT_EQ(heads.size(), 4u);
    for (const std::string& head : heads) EXPECT_NEAR(Corners_Of(head)[0].y, 62.4, 1e-5);
    EXPECT_EQ(Labels(codes, "180"), 0);
}

TEST_F(Component_Sketch_Draw, WebPlateElevation) {
    Gk01_Sketch r = Web_Panel();
    r.web_plate.t = 8.0;
    r.web_plate.b = 150.0;
    r.a_s = 5.0;
    auto draw = [&](int v) {
        Sketch_Draw_ColumnWebShear(&r, nullptr, 50.0, 424.8, 0, 0.6, 0.6, v);
    };
    // One plate or two: the elevation shows one.
    r.web_plates = 1;
    const std::string one = Drawn(draw, 2);
    r.web_plates = 2;
    EXPECT_EQ(Drawn(draw, 2), one);
    // The weld band (pattern 64) and its leader only for a throat thinner
    // than the plate.
    EXPECT_EQ(Count_Of(one, " 20  64\n"), 1);
    EXPECT_EQ(Labels(one, "a5"), 1);
    r.a_s = 8.0;
    const std::string full = Drawn(draw, 2);
    EXPECT_EQ(Count_Of(full, " 20  64\n"), 0);
    EXPECT_EQ(Labels(full, "a8"), 0);
}

}  // namespace
