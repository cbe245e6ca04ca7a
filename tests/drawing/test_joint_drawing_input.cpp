// The drawing shows the joint as entered: the welds labelled with their
// throats, the details that belong to the side's kind of connection, the
// plate view with the section in the connection plane, the column
// stiffeners at the levels of the right beam.  The default joint has HE280A
// column and beams (h = 270, t_w = 8, t_f = 13) and a 20 mm end plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/column_beam_details.h"
#include "drawing_fixture.h"
#include "elevation_codes.h"
#include "joint/exchange_file.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A beam welded to the column with fillet welds a = 7 at the flanges and
// a = 4 at the web: every leader of the elevation names a throat, never the
// flange (13) or web (8) thickness, whatever the execution flag of the
// side says (its full-penetration form belongs to the butt welds of a
// splice).  A splice without an intermediate plate set full penetration
// shows its grooves without leaders; a fillet-welded one names a_o, a_u
// and a_w.
TEST_F(Joint_Drawing_Test, Weld_Leaders_Name_The_Throats) {
    struct Case {
        int joint_type, execution;
        std::vector<std::string> labels;  // sorted
    };
    for (const Case& k :
         {Case{kJoint_Beam_Column, 1, {"a4", "a7", "a7"}},
          Case{kJoint_Beam_Column, 0, {"a4", "a7", "a7"}}, Case{kJoint_Beam_Splice, 1, {}},
          Case{kJoint_Beam_Splice, 0, {"a4", "a7", "a7"}}}) {
        SCOPED_TRACE(k.joint_type * 10 + k.execution);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = k.joint_type;
        Joint_Side& s = c.right;
        s.connection_kind = kConnection_Welded;
        s.weld_execution = k.execution;
        s.weld_flange_top.a = s.weld_flange_bottom.a = 7.0;
        s.weld_web.a = 4.0;
        ASSERT_NEAR(s.beam.face_profile.d4, 13.0, 1e-5);
        const std::string elevation = First_Block(Draw(&j.r, 0, 0.1).text);
        EXPECT_EQ(Sorted(Texts_Starting(elevation, "a")), k.labels);
    }
}

// The end-plate details ("oben Zug", the bolt rows in front view) belong to
// end plates; a side with flange angles gets the detail section of its
// angle (Schnitt A - A) with its bolts: one in the column leg and the
// angle_rows (2 by default) in the beam leg, numbered 1 to 3.
TEST_F(Joint_Drawing_Test, Flange_Angles_Get_Their_Own_Details_Only) {
    j->connection.right.connection_kind = kConnection_Flange_Angles;
    const std::string text = Draw(&j.r, 0).text;
    EXPECT_EQ(Count(text, "Details ╬S(Schnitt A - A)\n"_cp), 1u);
    EXPECT_FALSE(Has(text, "oben Zug"));
    EXPECT_FALSE(Has(text, "unten Zug"));
    OLI_End_Text(nullptr);
    const std::string details = Written_By([&](FILE* f) {
        EXPECT_EQ(
            Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 1.0, 0, nullptr, f, 14, 0),
            0.0);
    });
    EXPECT_EQ(details, "");
}

// The flange angle's detail drawn at a user's 1:40: the lengths of each
// upright chain beside the section (texts turned by 90 degrees, 0.2 cm a
// digit along the line)
// stand apart, the rest of the leg below the bolt row beyond the leg's end
// where it does not fit, not onto the edge distance above it.
TEST_F(Joint_Drawing_Test, Flange_Angle_Detail_Chain_Texts_Apart) {
    j->connection.right.connection_kind = kConnection_Flange_Angles;
    const std::string text = Draw(&j.r, 0, 40.0).text;
    const size_t details = text.find("Details");
    ASSERT_NE(details, std::string::npos);
    std::vector<std::pair<double, std::pair<double, double>>> texts;  // x, y extent
    std::istringstream in(text.substr(details));
    double angle = 0.0;  // of the next text (" 14 degrees 0")
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 14 ", 0) == 0) angle = std::atof(line.c_str() + 4);
        if (line.rfind(" 10 ", 0) != 0 ||
            std::fabs(std::fmod(std::fabs(angle), 180.0) - 90.0) > 1.0)
            continue;
        const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
        if (open == std::string::npos || close < open) continue;
        std::istringstream ls(line.substr(4, open - 4));
        double x = 0, y = 0;
        ls >> x >> y;
        const double w = 0.2 * double(close - open - 1);
        texts.push_back({x, {y - w / 2.0, y + w / 2.0}});
    }
    ASSERT_GE(texts.size(), 3u);
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            if (std::fabs(texts[a].first - texts[b].first) > 0.2) continue;  // another chain
            const auto& p = texts[a].second;
            const auto& q = texts[b].second;
            EXPECT_LE(std::min(p.second, q.second) - std::max(p.first, q.first), 0.0)
                << "texts at x " << texts[a].first << " over each other";
        }
}

// The plate view of a haunched side shows the section in the connection
// plane: a face section 150 mm deeper than the beam (the haunch below it)
// makes the view of a 480 mm plate H = h_po + 420 + h_pu = 80 + 420 + 20
// = 520 mm high, its chain of the bolt columns under it at H + 0.6 s, and
// the section's outline reaches down to 80 + 420 = 500, below the plate's
// end at 480.  Drawn at s = 1 mm per cm.
TEST_F(Joint_Drawing_Test, Plate_View_Shows_The_Face_Section) {
    Joint_Side& s = j->connection.right;
    ASSERT_DOUBLE_EQ(s.end_plate_top, 80.0);
    ASSERT_DOUBLE_EQ(s.end_plate_bottom, 20.0);
    s.beam.face_profile = s.beam.profile;
    s.beam.face_profile.d1 = 420.0;
    s.end_plate.l = 480.0;
    OLI_End_Text(nullptr);
    const std::string text = Written_By([&](FILE* f) {
        Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 1.0, 0, nullptr, f, 6, 0);
    });
    const std::vector<Entity> lines = Of_Kind(Entities_Of(First_Block(text)), 'L', kBlack);
    double bottom = 0.0;
    bool chain = false;
    for (const Entity& e : lines) {
        if (std::fabs(e.Y(0) - e.Y(1)) < 1e-6 && std::fabs(e.Y(0) - 520.6) < 0.01) chain = true;
        if (e.Y(0) < 520.0 && e.Y(1) < 520.0) bottom = std::max({bottom, e.Y(0), e.Y(1)});
    }
    EXPECT_TRUE(chain) << "the bolt columns' chain under the face section";
    EXPECT_NEAR(bottom, 500.0, 0.01) << "the outline of the section in the connection plane";
}

// Text keeps its height on paper: in the plate view drawn small (s = 400
// mm per cm) the edge distances e_2 under the plate go beyond it and the
// gauge b_p - 2 e_2 between them stays on their line, at their height,
// instead of being lifted onto the plate and its tension word.
TEST_F(Joint_Drawing_Test, Plate_View_Gauge_Not_Lifted_At_A_Small_Scale) {
    const Joint_Side& s = j->connection.right;
    const int gauge = int(std::lround(s.end_plate.b - 2.0 * s.edge_e2));
    const int edge = int(std::lround(s.edge_e2));
    ASSERT_NE(gauge, edge);
    OLI_End_Text(nullptr);
    const std::string text = Written_By([&](FILE* f) {
        Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 400.0, 0, nullptr, f, 6, 0);
    });
    std::vector<double> y_gauge, y_edge;
    std::istringstream in(First_Block(text));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 10 ", 0) != 0) continue;
        std::istringstream ls(line.substr(4));
        double x = 0, y = 0;
        ls >> x >> y;
        if (line.find("\xAE" + std::to_string(gauge) + "\xAF") != std::string::npos)
            y_gauge.push_back(y);
        if (line.find("\xAE" + std::to_string(edge) + "\xAF") != std::string::npos)
            y_edge.push_back(y);
    }
    ASSERT_EQ(y_gauge.size(), 1u);
    ASSERT_GE(y_edge.size(), 2u);
    EXPECT_NEAR(y_gauge[0], y_edge[0], 1e-6);
}

// A two-sided T-joint of variant 1 with end plates of 20 mm on both beams,
// inclined at alpha_r and alpha_l, the left beam 30 mm lower: the right pass
// draws the lower stiffener (12 thick) at y_1,r + 200; the left pass draws
// only its intermediate stiffener (10 thick), 50 below the same upper level
// y_1,r.  Each pass measures from its beam's upper edge at the face line,
// y_of = level - t_p tan(alpha_b), and the levels differ by v: the left
// pass's reference lies y_of,l - y_of,r = 30 + 20 tan(alpha_r) - 20
// tan(alpha_l) lower (10 and 5 degrees: 30 + 3.527 - 1.750 = 31.777 mm).
// Taking the t_p terms the other way round (28.223 mm) would draw the left
// stiffener 3.55 mm too low.
TEST_F(Joint_Drawing_Test, Left_Intermediate_Stiffener_At_The_Right_Beams_Levels) {
    struct Case {
        double alpha_r, alpha_l;
    };
    for (const Case& k : {Case{10.0, 5.0}, Case{5.0, 10.0}, Case{8.0, 8.0}}) {
        SCOPED_TRACE(k.alpha_r * 100 + k.alpha_l);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = kJoint_T_Joint;
        c.variant = 1;
        c.joint_side = kSide_Both;
        c.left = c.right;
        c.beam_level_offset = 30.0;
        c.right.beam.inclined = c.left.beam.inclined = 1;
        c.right.beam.beam_angle = k.alpha_r;
        c.left.beam.beam_angle = k.alpha_l;
        Column_Member& col = c.column;
        col.stiffeners = 1;
        col.stiffener_layout = 0;
        col.stiffener_top_position = 0.0;
        col.stiffener_distance = 200.0;
        col.stiffener_plate.t = 12.0;
        c.left.intermediate_stiffeners_given = 1;
        c.left.intermediate_stiffener_position = 50.0;
        c.left.intermediate_stiffener_thickness = 10.0;

        const std::vector<Entity> all = Entities_Of(First_Block(Draw(&j.r, 2, 0.1).text));
        std::vector<double> levels;
        double lower = 1e100;
        for (const Entity& e : Of_Kind(all, 'P', kStiffenerGrey)) {
            if (e.Corners() != 4) continue;
            double y0 = 1e100, y1 = -1e100;
            for (int i = 0; i < 4; ++i) y0 = std::min(y0, e.Y(i)), y1 = std::max(y1, e.Y(i));
            if (std::fabs(y1 - y0 - 10.0) < 0.01) levels.push_back((y0 + y1) / 2.0);
            if (std::fabs(y1 - y0 - 12.0) < 0.01) lower = std::min(lower, (y0 + y1) / 2.0);
        }
        ASSERT_EQ(levels.size(), 1u);
        ASSERT_LT(lower, 1e99) << "the lower stiffener of the right pass";
        const double y_1r = lower - 200.0;
        EXPECT_NEAR(levels[0], y_1r + 50.0, 0.01);
    }
}

// The stiffener at the upper flange of a beam inclined at 5 degrees on a
// frame corner of variant 1 lies under the flange across the clear web
// (270 - 2 x 13 = 244 mm) and falls with the beam: its far corners lie
// 244 tan 5 = 21.35 mm lower than its near ones.
TEST_F(Joint_Drawing_Test, Frame_Corner_Flange_Stiffener_Follows_The_Beam) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 13.0;
    c.right.beam.inclined = 1;
    c.right.beam.beam_angle = 5.0;
    const std::vector<Entity> all = Entities_Of(First_Block(Draw(&j.r, 0, 0.1).text));
    int found = 0;
    for (const Entity& e : Of_Kind(all, 'P', kStiffenerGrey)) {
        if (e.Corners() != 4) continue;
        const double dx = e.X(1) - e.X(0), dy = e.Y(1) - e.Y(0);
        if (std::fabs(std::fabs(dx) - 244.0) > 0.01) continue;
        ++found;
        EXPECT_NEAR(dy, 244.0 * std::tan(5.0 * kDeg), 0.01);
    }
    EXPECT_EQ(found, 1) << "one stiffener at the upper flange";
}

// A haunch longer than the drawn beam is cut where the side ends, at
// x_c = x_f + t_p + l_b = 270 + 20 + 270 = 560 (the 600 mm haunch at 15
// degrees): a black break line crosses beam and haunch there, its two
// straight parts from 0.15 cm above the beam's upper edge (y_of = 215, the
// room above: half the column depth 135 and the plate's overhang 80) and to
// 0.15 cm below the haunch's edge.  The 500 mm haunch drawn whole has
// none.
TEST_F(Joint_Drawing_Test, Cut_Haunch_Ends_In_A_Break_Line) {
    for (const double L_v : {600.0, 500.0}) {
        SCOPED_TRACE(L_v);
        Joint_Reset(&j.r);
        Beam_Member& b = j->connection.right.beam;
        b.has_haunch = 1;
        b.haunch_angle = 15.0;
        b.haunch_length = L_v;
        b.haunch_flange_thickness = 0.0;
        const std::vector<Entity> all = Entities_Of(First_Block(Draw(&j.r, 0, 0.1).text));
        const std::vector<Entity> breaks = Vertical_At(Of_Kind(all, 'L', kBlack), 560.0);
        if (L_v < 550.0) {
            EXPECT_TRUE(breaks.empty());
            continue;
        }
        ASSERT_EQ(breaks.size(), 2u);
        double top = 1e100, bottom = -1e100;
        for (const Entity& e : breaks)
            top = std::min({top, e.Y(0), e.Y(1)}), bottom = std::max({bottom, e.Y(0), e.Y(1)});
        EXPECT_NEAR(top, 215.0 - 0.15, 0.01);
        // The haunch's edge at the cut: 215 + 270 + h_v - 270 tan 15.
        const double h_v = 600.0 * std::tan(15.0 * 3.14159265358979323846 / 180.0);
        EXPECT_NEAR(
            bottom,
            215.0 + 270.0 + h_v - 270.0 * std::tan(15.0 * 3.14159265358979323846 / 180.0) + 0.15,
            0.01);
    }
}

// A one-sided end-plate splice with a thermal layer 20 thick and 380 long
// (20 inside the plate's upper end): the elevation shows the splice whole,
// the right plate from x_j + 10 to x_j + 30 and its mirror from x_j - 30 to
// x_j - 10 about the joint line x_j, the layer between them and a beam on
// either side.  The bolts are drawn once per row, each shank (d = 20) from
// the one plate's outer face to the other's; the layer's length stands
// left of the left beam, inside the drawing's window (x >= -0.4 R); its
// line reaches 0.1 beyond both ends.
TEST_F(Joint_Drawing_Test, End_Plate_Splice_Shows_Both_Halves) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Splice;
    c.joint_side = kSide_Right;
    Joint_Side& s = c.right;
    s.has_thermal_layer = 1;
    s.thermal_layer.t = 20.0;
    s.thermal_layer.l = 380.0;
    s.thermal_layer_edge = 20.0;
    ASSERT_EQ(s.row_count, 3);
    ASSERT_NEAR(s.bolt.d, 20.0, 1e-9);
    const std::vector<Entity> all = Entities_Of(First_Block(Draw(&j.r, 0, 0.1).text));
    const Rgb kLayerBrown{128, 64, 0};
    std::vector<Entity> layer;  // the layer seen edge-on, 380 high
    for (const Entity& e : Of_Kind(all, 'P', kLayerBrown)) {
        double y0 = 1e100, y1 = -1e100;
        for (int i = 0; i < e.Corners(); ++i) y0 = std::min(y0, e.Y(i)), y1 = std::max(y1, e.Y(i));
        if (std::fabs(y1 - y0 - 380.0) < 0.01) layer.push_back(e);
    }
    ASSERT_EQ(layer.size(), 1u);
    double lx0 = 1e100, lx1 = -1e100;
    for (int i = 0; i < layer[0].Corners(); ++i)
        lx0 = std::min(lx0, layer[0].X(i)), lx1 = std::max(lx1, layer[0].X(i));
    const double x_j = (lx0 + lx1) / 2.0;
    EXPECT_NEAR(lx1 - lx0, 20.0, 0.01);
    std::vector<std::pair<double, double>> plates;
    for (const Entity& e : Of_Kind(all, 'P', kPlateSlate)) {
        if (e.Corners() != 4) continue;  // the section marker's heads
        double x0 = 1e100, x1 = -1e100;
        for (int i = 0; i < e.Corners(); ++i) x0 = std::min(x0, e.X(i)), x1 = std::max(x1, e.X(i));
        if (x1 < x_j + 100.0) plates.emplace_back(x0 - x_j, x1 - x_j);  // the elevation's
    }
    ASSERT_EQ(plates.size(), 2u);
    std::sort(plates.begin(), plates.end());
    EXPECT_NEAR(plates[0].first, -30.0, 0.01);
    EXPECT_NEAR(plates[0].second, -10.0, 0.01);
    EXPECT_NEAR(plates[1].first, 10.0, 0.01);
    EXPECT_NEAR(plates[1].second, 30.0, 0.01);
    int webs_left = 0, webs_right = 0;
    for (const Entity& e : Of_Kind(all, 'P', kWebBlue)) {
        double x0 = 1e100, x1 = -1e100;
        for (int i = 0; i < e.Corners(); ++i) x0 = std::min(x0, e.X(i)), x1 = std::max(x1, e.X(i));
        if (x1 <= x_j - 30.0 + 0.01 && x1 - x0 > 100.0) ++webs_left;
        if (x0 >= x_j + 30.0 - 0.01 && x0 < x_j + 100.0 && x1 - x0 > 100.0) ++webs_right;
    }
    EXPECT_GE(webs_left, 1);
    EXPECT_GE(webs_right, 1);
    // The shank's two edges, d = 20 apart, run from beyond the one plate's
    // outer face to beyond the other's.
    int edges = 0;
    for (const Entity& e : all) {
        if (e.kind != 'L' || std::fabs(e.Y(0) - e.Y(1)) > 1e-6) continue;
        const double x0 = std::min(e.X(0), e.X(1)), x1 = std::max(e.X(0), e.X(1));
        if (x0 <= x_j - 30.0 + 0.01 && x1 >= x_j + 30.0 - 0.01 && x1 - x0 < 100.0) ++edges;
    }
    const int shanks = edges / 2;
    EXPECT_EQ(shanks, 3) << "one bolt per row through both plates and the layer";
    double left = 1e100;
    bool length = false;
    for (const Entity& e : all)
        for (int i = 0; i < e.Corners(); ++i) left = std::min(left, e.X(i));
    for (const Entity& e : Of_Kind(all, 'L', kBlack))
        if (std::fabs(e.X(0) - e.X(1)) < 1e-6 && std::fabs(Length_Of(e) - 380.0) < 0.5 &&
            e.X(0) < x_j - 30.0)
            length = true;
    EXPECT_TRUE(length) << "the layer's length left of the left beam";
    EXPECT_GE(left, -0.4 - 1e-6) << "nothing left of the window";
}

// The plan has no fills: the separation layer of that splice, whose edges
// lie on the plates' inner faces and the bolt shanks, is hatched there (the
// plot file's layer 3, filling 0) as one area of four corners 20 wide and
// 380 high.
TEST_F(Joint_Drawing_Test, Plan_Hatches_The_Separation_Layer) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Splice;
    c.joint_side = kSide_Right;
    Joint_Side& s = c.right;
    s.has_thermal_layer = 1;
    s.thermal_layer.t = 20.0;
    s.thermal_layer.l = 380.0;
    s.thermal_layer_edge = 20.0;
    const Drawn d = Draw(&j.r, 0, 0.0, 1);
    ASSERT_GT(d.R, 0.0);
    const std::string plot = Temp_Dir::Read(plot_name);
    const size_t at = plot.find("-setlayer 3\n-area / 0 0\n 4");
    ASSERT_NE(at, std::string::npos) << "the layer's hatched area";
    EXPECT_EQ(Count(plot, "-area "), 1u) << "no other part is filled in the plan";
    std::istringstream in(plot.substr(plot.find('\n', plot.find("-area", at)) + 1));
    double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
    for (int k = 0; k < 4; ++k) {
        std::string line;
        std::getline(in, line);
        const size_t p = line.find("( @", line.find("( @") + 1);
        ASSERT_NE(p, std::string::npos) << line;
        std::istringstream ls(line.substr(line.find(' ', p + 3)));
        double x = 0, y = 0;
        ls >> x >> y;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    EXPECT_NEAR(x1 - x0, 20.0, 1e-3);
    EXPECT_NEAR(y1 - y0, 380.0, 1e-3);
}

// A rolled beam with a haunch (500 mm at 15 degrees, h_v = 500 tan 15 =
// 133.97 mm) shows in the plate view as the end view shows it: the rolled
// section with its lower flange, whose outer face lies at h_po + 270 = 350,
// and the haunch's tee under it down to 80 + 270 + 133.97 = 483.97.
TEST_F(Joint_Drawing_Test, Plate_View_Of_A_Haunch_Shows_Beam_And_Tee) {
    Joint_Side& s = j->connection.right;
    Beam_Member& b = s.beam;
    ASSERT_TRUE(b.profile.rolled);
    b.has_haunch = 1;
    b.haunch_angle = 15.0;
    b.haunch_length = 500.0;
    b.haunch_web_thickness = 8.0;
    b.haunch_flange_width = 150.0;
    b.haunch_flange_thickness = 10.0;
    const double h_v = 500.0 * std::tan(15.0 * 3.14159265358979323846 / 180.0);
    b.face_profile = b.profile;
    b.face_profile.d1 = 270.0 + h_v;
    s.end_plate.l = 520.0;
    OLI_End_Text(nullptr);
    const std::string text = Written_By([&](FILE* f) {
        Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 1.0, 0, nullptr, f, 6, 0);
    });
    bool flange = false;
    double bottom = 0.0;
    for (const Entity& e : Entities_Of(First_Block(text))) {
        if (e.kind != 'L' || std::fabs(e.Y(0) - e.Y(1)) > 1e-6) continue;
        const double w = std::fabs(e.X(1) - e.X(0));
        if (std::fabs(e.Y(0) - 350.0) < 0.01 && w > 100.0) flange = true;
        if (e.Y(0) < 500.0 && w > 100.0) bottom = std::max(bottom, e.Y(0));
    }
    EXPECT_TRUE(flange) << "the rolled beam's lower flange";
    EXPECT_NEAR(bottom, 80.0 + 270.0 + h_v, 0.01) << "the haunch's flange";
}

// The window of the first graphic block as its code gives it: x1 x2 y1 y2
// in paper cm (y1 the lower edge).
std::vector<double> Window_Of(const std::string& text) {
    const size_t at = text.find("#SHOWGRAFIC\n");
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at));
    std::string line;
    for (int i = 0; i < 5 && std::getline(in, line); ++i) {
    }
    std::istringstream ls(line);
    std::vector<double> w(4);
    for (double& v : w)
        if (!(ls >> v)) return {};
    return w;
}

// Every line and filled shape of the elevation lies inside its window, for
// each kind of connection and the joints of the examples' kinds: an end
// plate, a welded side, flange angles, a frame corner with a long haunch
// cut at the reach, an end-plate splice with its layer.
TEST_F(Joint_Drawing_Test, Elevation_Inside_Its_Window) {
    struct Case {
        const char* name;
        void (*set)(Joint_Connection&);
    };
    const Case cases[] = {
        {"end plate", [](Joint_Connection&) {}},
        {"welded",
         [](Joint_Connection& c) {
             c.right.connection_kind = kConnection_Welded;
             c.right.weld_flange_top.a = c.right.weld_flange_bottom.a = 7.0;
             c.right.weld_web.a = 4.0;
         }},
        {"flange angles",
         [](Joint_Connection& c) { c.right.connection_kind = kConnection_Flange_Angles; }},
        {"frame corner, haunch",
         [](Joint_Connection& c) {
             c.joint_type = kJoint_Frame_Corner;
             c.variant = 1;
             Beam_Member& b = c.right.beam;
             b.inclined = 1;
             b.beam_angle = 5.0;
             b.has_haunch = 1;
             b.haunch_angle = 20.0;
             b.haunch_length = 900.0;
         }},
        {"splice with layer",
         [](Joint_Connection& c) {
             c.joint_type = kJoint_Beam_Splice;
             c.right.has_thermal_layer = 1;
             c.right.thermal_layer.t = 20.0;
             c.right.thermal_layer.l = 380.0;
             c.right.thermal_layer_edge = 20.0;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Joint_Reset(&j.r);
        k.set(j->connection);
        const std::string block = First_Block(Draw(&j.r, 0).text);
        const std::vector<double> w = Window_Of(block);
        ASSERT_EQ(w.size(), 4u);
        const double x1 = w[0], x2 = w[1], y_low = w[2], y_top = w[3], e = 1e-6;
        int outside = 0;
        const std::vector<Entity> all = Entities_Of(block);
        EXPECT_GT(all.size(), 50u);
        for (const Entity& en : all)
            for (int i = 0; i < en.Corners(); ++i)
                if (en.X(i) < x1 - e || en.X(i) > x2 + e || en.Y(i) > y_low + e ||
                    en.Y(i) < y_top - e)
                    ++outside;
        EXPECT_EQ(outside, 0);
    }
}

// A text of the graphic codes with its box on the paper (cm, y downwards) as
// the viewer sets it: size 0.25 cm, at most 0.16 cm a character; anchored by
// the code's alignment 200 + horizontal (1 left, 2 centre, 4 right end at the
// point) + vertical part (0: hanging from the point, 8: its middle there, 24:
// standing on it), the plain text code 2 standing on the point from its left
// end.  Turned texts (the column's name) are left out.
struct Text_Box {
    std::string text;
    double x1, y1, x2, y2;
};

std::vector<Text_Box> Text_Boxes(const std::string& codes) {
    std::vector<Text_Box> out;
    std::istringstream in(codes);
    for (std::string line; std::getline(in, line);) {
        const bool plain = line.rfind(" 2 ", 0) == 0;
        if (!plain && line.rfind(" 9 ", 0) != 0 && line.rfind(" 10 ", 0) != 0) continue;
        const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::istringstream ls(line.substr(3, open - 3));
        double x = 0, y = 0, ignored = 0;
        int align = 225;
        if (!(ls >> x >> y)) continue;
        if (!plain && !(ls >> ignored >> ignored >> align)) continue;
        if (align >= 256) continue;
        const std::string t = line.substr(open + 1, close - open - 1);
        const double em = 0.25, w = 0.16 * double(t.size());
        const int h = (align - 200) & 7, v = (align - 200) & ~7;
        const double x1 = h == 2 ? x - w / 2.0 : h == 4 ? x - w : x;
        const double top = v == 0 ? y : v == 8 ? y - 0.4 * em : y - 0.75 * em;
        out.push_back({t, x1, top, x1 + w, top + 0.95 * em});
    }
    return out;
}

bool Overlap(double a1, double a2, double b1, double b2, double slack) {
    return std::min(a2, b2) - std::max(a1, b1) > slack;
}

// Whether the line l passes through the text's box shrunk by slack on each
// side (clipped to the box along its parameter).
bool Crosses(const Entity& l, const Text_Box& t, double slack) {
    const double x0 = l.X(0), y0 = l.Y(0), dx = l.X(1) - x0, dy = l.Y(1) - y0;
    double lo = 0, hi = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - (t.x1 + slack), (t.x2 - slack) - x0, y0 - (t.y1 + slack),
                         (t.y2 - slack) - y0};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            lo = std::max(lo, r);
        else
            hi = std::min(hi, r);
    }
    return lo < hi;
}

// The elevation and end views of the examples' kinds of joint, read from
// their input files and drawn as the print list draws them: no text stands
// over another text (the frame corner's stiffener thickness above the
// plate, clear of its web weld's label) or over the head of a section
// marker (the weld labels "a8" of the end plate, the angle's bolts and legs,
// the labels "a7" of the welded flanges keep the markers "A" and "B" clear), every text and shape
// lies inside the window ("Schenkel 2" above the flange angle, the angle below the caption "Schnitt
// A-A"), and the beam's profile name stands inside the beam under its upper flange, clear of the
// flange's inner face (not on the flange line).  Text keeps its height on paper: at a user's 1:20
// the frame corner's lower stiffener (15 mm, 0.075 cm on paper) has its thickness above it, away
// from the weld labels "a6" and "a5" under it.
TEST_F(Joint_Drawing_Test, Example_Labels_Clear_Of_Marks_And_Window) {
    struct Case {
        const char* example;
        int application;
        const char* beam;  // the profile name in the elevation
        int side = 0;
        double scale = 0.0;  // 1:n given, 0 chosen by the drawing
    };
    for (const Case& k :
         {Case{"153-end-plate", 153, "IPE400"}, Case{"153-flange-angles", 153, "IPE300"},
          Case{"165-cover-plates", 165, "IPE400"}, Case{"153-inclined-end-plate", 153, "IPE330"},
          Case{"154-frame-corner-haunch", 154, "IPE360"}, Case{"153-welded", 153, "IPE300"},
          Case{"153-two-sided-web-plate", 153, "IPE330", 2},
          Case{"154-frame-corner-haunch", 154, "IPE360", 0, 20.0}}) {
        SCOPED_TRACE(std::string(k.example) + " 1:" + std::to_string(k.scale));
        Application application{k.application};
        Joint_Reset(&j.r);
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/" + k.example + "/P001_01.INP";
        ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
        const std::string block = First_Block(Draw(&j.r, k.side, k.scale).text);
        const std::vector<double> w = Window_Of(block);
        ASSERT_EQ(w.size(), 4u);
        const double e = 1e-6;
        const std::vector<Text_Box> texts = Text_Boxes(block);
        ASSERT_GT(texts.size(), 3u);
        for (const Text_Box& t : texts) {
            EXPECT_GE(t.x1, w[0] - e) << t.text;
            EXPECT_LE(t.x2, w[1] + e) << t.text;
            EXPECT_GE(t.y1, w[3] - e) << t.text;
            EXPECT_LE(t.y2, w[2] + e) << t.text;
        }
        const std::vector<Entity> all = Entities_Of(block);
        for (const Entity& en : all)
            for (int i = 0; i < en.Corners(); ++i) {
                EXPECT_GE(en.X(i), w[0] - e);
                EXPECT_LE(en.X(i), w[1] + e);
                EXPECT_LE(en.Y(i), w[2] + e);
                EXPECT_GE(en.Y(i), w[3] - e);
            }
        // The section markers' heads: the slate triangles.
        int heads = 0;
        for (const Entity& en : Of_Kind(all, 'P', kPlateSlate)) {
            if (en.Corners() != 3) continue;
            ++heads;
            double x1 = 1e100, x2 = -1e100, y1 = 1e100, y2 = -1e100;
            for (int i = 0; i < 3; ++i) {
                x1 = std::min(x1, en.X(i)), x2 = std::max(x2, en.X(i));
                y1 = std::min(y1, en.Y(i)), y2 = std::max(y2, en.Y(i));
            }
            for (const Text_Box& t : texts)
                EXPECT_FALSE(Overlap(t.x1, t.x2, x1, x2, 0.01) && Overlap(t.y1, t.y2, y1, y2, 0.01))
                    << "\"" << t.text << "\" over a section marker's head";
        }
        EXPECT_EQ(heads, Has(std::string(k.example), "165") ? 0 : k.side == 2 ? 4 : 2);
        // No text over another.
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b) {
                const Text_Box &p = texts[a], &q = texts[b];
                EXPECT_FALSE(Overlap(p.x1, p.x2, q.x1, q.x2, 0.02) &&
                             Overlap(p.y1, p.y2, q.y1, q.y2, 0.02))
                    << "\"" << p.text << "\" over \"" << q.text << "\"";
            }
        // The beam's name between the flanges' inner faces where it stands:
        // below every black line of the upper edge's flange and above the
        // lower one at its ends.
        const Text_Box* name = nullptr;
        for (const Text_Box& t : texts)
            if (t.text == k.beam && (!name || t.x1 > name->x1)) name = &t;
        ASSERT_NE(name, nullptr);
        const Steel_Profile& p = j->connection.right.beam.profile;
        int crossed = 0;
        for (const Entity& l : Of_Kind(all, 'L', kBlack)) {
            if (std::fabs(l.X(1) - l.X(0)) < 1e-6) continue;
            const double lo = std::min(l.X(0), l.X(1)), hi = std::max(l.X(0), l.X(1));
            if (!Overlap(lo, hi, name->x1, name->x2, 0.01)) continue;
            // The line's height where the name stands, at both of its ends.
            for (const double x : {std::max(lo, name->x1), std::min(hi, name->x2)}) {
                const double y = l.Y(0) + (l.Y(1) - l.Y(0)) * (x - l.X(0)) / (l.X(1) - l.X(0));
                if (y > name->y1 + 0.01 && y < name->y2 - 0.01) ++crossed;
            }
        }
        EXPECT_EQ(crossed, 0) << "a line through the name " << k.beam;
        // No line through the inclinations' numbers (the rising beam's under
        // its upper flange, not over the flange line; a number may touch its
        // own reference line), and the fasteners' label 0.05 cm clear of
        // every line (the cover plates' under the plate length's dimension,
        // not hanging from it).
        char fasteners[128];
        Joint_Fastener_Label_Text(&j.r, 0, fasteners, sizeof fasteners);
        for (const Text_Box& t : texts) {
            if (!t.text.ends_with("\xF8") && t.text != fasteners) continue;
            for (const Entity& l : all) {
                if (l.kind != 'L') continue;
                EXPECT_FALSE(Crosses(l, t, t.text == fasteners ? -0.05 : 0.01))
                    << "a line through \"" << t.text << "\": " << l.X(0) << " " << l.Y(0) << " "
                    << l.X(1) << " " << l.Y(1);
            }
        }
        EXPECT_GT(p.d1, 0.0);
    }
}

// The flange angle's detail is two graphics side by side under one heading:
// the room the heading reserves holds the taller of them (the front view,
// at a scale of its own), so that it cannot go on to the next page alone,
// without the heading (the example's L 150x15 cleat: the section, wide
// with the column flange and the beam, takes a smaller scale than the
// front view).
TEST_F(Joint_Drawing_Test, Flange_Angle_Detail_Reserves_Both_Views) {
    const std::string input =
        std::string(JD_SOURCE_DIR) + "/examples/153-flange-angles/P001_01.INP";
    ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
    const std::string text = Draw(&j.r, 0).text;
    const size_t heading = text.find("Details ╬S(Schnitt A - A)"_cp);
    ASSERT_NE(heading, std::string::npos);
    const size_t reserve = text.rfind("#RESERVE_SPACE_CM ", heading);
    ASSERT_NE(reserve, std::string::npos);
    const double room = std::atof(text.c_str() + reserve + 18);
    double tallest = 0.0;
    int views = 0;
    for (size_t at = text.find("#SHOWGRAFIC\n", heading); at != std::string::npos && views < 2;
         at = text.find("#SHOWGRAFIC\n", at + 1), ++views) {
        const std::vector<double> w = Window_Of(text.substr(at));
        ASSERT_EQ(w.size(), 4u);
        tallest = std::max(tallest, std::fabs(w[2] - w[3]));
    }
    ASSERT_EQ(views, 2);
    EXPECT_GE(room, tallest);
}

// The chain of the bolt rows beside the plate's end view: the lengths are
// rotated texts (code 10) centred on their place, 0.21 cm high across the
// line and 0.2 cm a digit along it.  A text that does not fit its piece
// (the flange's 10.7 and 13.5, the edge distances) stands in a column of its
// own off the line, so that no two overlap, and the chain stands off the
// plate far enough that none lies over it (its bolts): at the chosen scale
// and at a user's 1:20 alike.
TEST_F(Joint_Drawing_Test, End_View_Chain_Texts_Stand_Apart) {
    struct Case {
        const char* example;
        int application;
        double scale;
    };
    for (const Case& k : {Case{"161-thermal-layer", 161, 0.0}, Case{"161-thermal-layer", 161, 20.0},
                          Case{"153-end-plate", 153, 20.0}, Case{"153-end-plate", 153, 0.0}}) {
        SCOPED_TRACE(std::string(k.example) + " 1:" + std::to_string(k.scale));
        Application application{k.application};
        Joint_Reset(&j.r);
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/" + k.example + "/P001_01.INP";
        ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
        const Drawn d = Draw(&j.r, 0, k.scale);
        const std::string block = First_Block(d.text);
        // The plate in the end view: the slate polygon farthest right.
        double plate_x = -1e100, plate_x0 = 0.0, plate_y0 = 0.0, plate_y1 = 0.0;
        for (const Entity& e : Of_Kind(Entities_Of(block), 'P', kPlateSlate)) {
            double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
            for (int i = 0; i < e.Corners(); ++i) {
                x0 = std::min(x0, e.X(i)), x1 = std::max(x1, e.X(i));
                y0 = std::min(y0, e.Y(i)), y1 = std::max(y1, e.Y(i));
            }
            if (x1 > plate_x) plate_x = x1, plate_x0 = x0, plate_y0 = y0, plate_y1 = y1;
        }
        struct Box {
            std::string text;
            double x1, x2, y1, y2;
        };
        std::vector<Box> boxes;
        std::istringstream in(block);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(" 10 ", 0) != 0) continue;
            const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
            if (open == std::string::npos || close < open) continue;
            std::istringstream ls(line.substr(4, open - 4));
            double x = 0, y = 0;
            ls >> x >> y;
            const std::string t = line.substr(open + 1, close - open - 1);
            if (x <= plate_x0 || y < plate_y0 || y > plate_y1 || t.empty() ||
                !std::isdigit(static_cast<unsigned char>(t[0])))
                continue;  // the chains beside the plate
            const double w = 0.2 * double(t.size());
            boxes.push_back({t, x - 0.105, x + 0.105, y - w / 2.0, y + w / 2.0});
        }
        ASSERT_GE(boxes.size(), 6u);
        for (size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_GT(boxes[a].x1, plate_x + 0.05) << boxes[a].text << " over the plate";
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Box &p = boxes[a], &q = boxes[b];
                EXPECT_FALSE(Overlap(p.x1, p.x2, q.x1, q.x2, 0.0) &&
                             Overlap(p.y1, p.y2, q.y1, q.y2, 0.0))
                    << "\"" << p.text << "\" over \"" << q.text << "\"";
            }
        }
    }
}

// The row chain beside the plate view ("Details (Schnitt A - A)"): its
// lengths are rotated texts (code 10) centred on their place, 0.21 cm high
// across the line and 0.2 cm a digit along it, right of the row numbers
// (code 9, counted from the bottom, 0.2 cm right of the plate).  At a
// user's 1:20 most pieces are too short for their text (the frame corner's
// 70, 110 and 53.8 mm are 0.35, 0.55 and 0.27 cm on paper, the text 0.4 to
// 0.6 cm): each stands beyond the chain's end or in a column of its own, the
// chain off the numbers by the columns it uses, so that no text lies over
// another, a row number or a bolt.  At the chosen scale as before.
TEST_F(Joint_Drawing_Test, Plate_View_Row_Chain_Clear_Of_Bolts_And_Numbers) {
    struct Case {
        const char* example;
        int application;
        double scale;  // 1:n given, 0 chosen by the view
        size_t texts;  // the chain's lengths and the plate's length
    };
    for (const Case& k :
         {Case{"154-frame-corner-haunch", 154, 20.0, 7},
          Case{"154-frame-corner-haunch", 154, 0.0, 7}, Case{"161-thermal-layer", 161, 20.0, 7},
          Case{"153-end-plate", 153, 20.0, 6}, Case{"153-end-plate", 153, 0.0, 6}}) {
        SCOPED_TRACE(std::string(k.example) + " 1:" + std::to_string(k.scale));
        Application application{k.application};
        Joint_Reset(&j.r);
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/" + k.example + "/P001_01.INP";
        ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
        OLI_End_Text(nullptr);
        const std::string block = First_Block(Written_By([&](FILE* f) {
            Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 10.0 * k.scale, 0, nullptr,
                                     f, 6, 0);
        }));
        struct Text {
            std::string text;
            double x, y;
        };
        std::vector<Text> numbers, lengths;
        std::istringstream in(block);
        for (std::string line; std::getline(in, line);) {
            const bool turned = line.rfind(" 10 ", 0) == 0;
            if (!turned && line.rfind(" 9 ", 0) != 0) continue;
            const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
            if (open == std::string::npos || close < open + 2) continue;
            const std::string t = line.substr(open + 1, close - open - 1);
            if (!std::isdigit(static_cast<unsigned char>(t[0]))) continue;
            std::istringstream ls(line.substr(turned ? 4 : 3, open));
            double x = 0, y = 0;
            ls >> x >> y;
            (turned ? lengths : numbers).push_back({t, x, y});
        }
        ASSERT_GE(numbers.size(), 8u);
        double right = -1e100;  // the row numbers right of the plate
        for (const Text& n : numbers) right = std::max(right, n.x);
        struct Box {
            std::string text;
            double x1, x2, y1, y2;
        };
        std::vector<Box> boxes;
        for (const Text& t : lengths) {
            if (t.x <= right + 1e-6) continue;  // the chains under the plate
            const double w = 0.2 * double(t.text.size());
            boxes.push_back({t.text, t.x - 0.105, t.x + 0.105, t.y - w / 2.0, t.y + w / 2.0});
        }
        // A length lifted towards the plate stands left of the numbers.
        ASSERT_EQ(boxes.size(), k.texts) << "a length over the row numbers or the plate";
        for (size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_GT(boxes[a].x1, right + 0.1) << boxes[a].text << " over the row numbers";
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Box &p = boxes[a], &q = boxes[b];
                EXPECT_FALSE(Overlap(p.x1, p.x2, q.x1, q.x2, 0.0) &&
                             Overlap(p.y1, p.y2, q.y1, q.y2, 0.0))
                    << "\"" << p.text << "\" over \"" << q.text << "\"";
            }
        }
    }
}

}  // namespace

// A two-sided T-joint of variant 1, the left beam 30 mm lower, end plates of
// 20 mm (right) and 10 mm (left) on inclined beams, the column ending 50 mm
// above the first row on both sides: the column head runs from above the
// right beam's upper edge at its end plate to as far above the left one's,
// y_of,l - y_of,r = 30 + 20 tan(alpha_r) - 10 tan(alpha_l) over h_c = 270:
//   10 and 5 degrees: 30 + 3.527 - 0.875 = 32.652 mm
//   5 and 10 degrees: 30 + 1.750 - 1.763 = 29.987 mm
// (the t_p terms taken the other way round, 27.348 and 30.013 mm, leave the
// head 5.30 and 0.03 mm off the left beam).
TEST_F(Joint_Drawing_Test, Sloped_Column_Head_Meets_Both_Beams) {
    struct Case {
        double alpha_r, alpha_l, rise;
    };
    for (const Case& k : {Case{10.0, 5.0, 32.652}, Case{5.0, 10.0, 29.987}}) {
        SCOPED_TRACE(k.alpha_r * 100 + k.alpha_l);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = kJoint_T_Joint;
        c.variant = 1;
        c.joint_side = kSide_Both;
        c.right.column_end_e1 = 50.0;
        c.left = c.right;
        c.left.end_plate.t = 10.0;
        c.beam_level_offset = 30.0;
        c.right.beam.inclined = c.left.beam.inclined = 1;
        c.right.beam.beam_angle = k.alpha_r;
        c.left.beam.beam_angle = k.alpha_l;
        const std::vector<Entity> webs =
            Of_Kind(Entities_Of(First_Block(Draw(&j.r, 2, 0.1).text)), 'P', kWebBlue);
        ASSERT_FALSE(webs.empty());
        const Entity& column = webs[0];  // x_c, bottom, bottom, x_c - h_c
        ASSERT_EQ(column.Corners(), 4);
        ASSERT_NEAR(column.X(0) - column.X(3), 270.0, 0.01);
        const Entity *right = nullptr, *left = nullptr;
        for (const Entity& e : webs) {
            if (e.Corners() != 4) continue;
            if (std::fabs(e.X(0) - (column.X(0) + 20.0)) < 0.01) right = &e;
            if (std::fabs(e.X(0) - (column.X(3) - 10.0)) < 0.01) left = &e;
        }
        ASSERT_TRUE(right && left) << "the beams' webs at their end plates";
        EXPECT_NEAR(left->Y(0) - right->Y(0), k.rise, 0.001);
        EXPECT_NEAR(column.Y(3) - column.Y(0), k.rise, 0.001);
        EXPECT_NEAR(right->Y(0) - column.Y(0), 50.0 + 80.0 - c.right.first_row_edge, 0.01);
    }
}
