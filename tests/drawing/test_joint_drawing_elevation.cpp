// Elements of the elevation checked at their coordinates: drawn at 1:0.1
// (R = 1 mm per paper cm) the codes carry object millimetres.  The default
// joint has HE280A column and beams (h = 270, t_f = 13) and a 20 mm end
// plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing_fixture.h"
#include "elevation_codes.h"
#include "platform/cp850.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Elevation_Test : public Joint_Drawing_Test {
  protected:
    void SetUp() override {
        Joint_Drawing_Test::SetUp();
        ASSERT_NEAR(j->connection.column.profile.d1, 270.0, 1e-5);
        ASSERT_NEAR(j->connection.right.beam.profile.d4, 13.0, 1e-5);
        ASSERT_DOUBLE_EQ(j->connection.right.end_plate.t, 20.0);
    }
    // The drawing at R = 1: its entities in drawing order.
    std::vector<Entity> Entities(int side = 0) {
        const Drawn d = Draw(&j.r, side, 0.1);
        EXPECT_DOUBLE_EQ(d.R, 1.0);
        return Entities_Of(d.text);
    }
};

double Min_X(const Entity& e) {
    double m = 1e100;
    for (int i = 0; i < e.Corners(); ++i) m = std::min(m, e.X(i));
    return m;
}
double Max_X(const Entity& e) {
    double m = -1e100;
    for (int i = 0; i < e.Corners(); ++i) m = std::max(m, e.X(i));
    return m;
}
double Min_Y(const Entity& e) {
    double m = 1e100;
    for (int i = 0; i < e.Corners(); ++i) m = std::min(m, e.Y(i));
    return m;
}
double Max_Y(const Entity& e) {
    double m = -1e100;
    for (int i = 0; i < e.Corners(); ++i) m = std::max(m, e.Y(i));
    return m;
}

bool Has_Corner(const Entity& e, double x, double y, double tol = 0.01) {
    for (int i = 0; i < e.Corners(); ++i)
        if (std::fabs(e.X(i) - x) < tol && std::fabs(e.Y(i) - y) < tol) return true;
    return false;
}

// A haunch of L_v under the horizontal right beam at 15 degrees: the
// haunch depth at the face is L_v tan 15.  The side ends at its reach
// x_c = x_f + t_p + l_b (l_b = h_c = 270) when 3 l_b < L_v + l_b: the
// 600 mm haunch is cut there, closed by the break line across beam and
// haunch alone (Cut_Haunch_Ends_In_A_Break_Line), no edge in the web's
// colour; the 500 mm haunch is drawn whole, with its depth dimension at
// 0.6 R beside its end.
TEST_F(Elevation_Test, Haunch_Depth_And_Cut_At_The_Reach) {
    struct Case {
        double L_v, h_v;
        bool cut;
    };
    for (const Case& k : {Case{600.0, 160.770, true}, Case{500.0, 133.975, false}}) {
        SCOPED_TRACE(k.L_v);
        Joint_Reset(&j.r);
        Beam_Member& b = j->connection.right.beam;
        b.has_haunch = 1;
        b.haunch_angle = 15.0;
        b.haunch_length = k.L_v;
        b.haunch_flange_thickness = 0.0;
        const std::vector<Entity> all = Entities();
        const double x_f = 270.0, x_e = x_f + 20.0, x_c = x_e + 270.0;
        // The haunch web: the polygon whose face edge at x_e is h_v deep.
        std::optional<Entity> haunch;
        for (const Entity& e : Of_Kind(all, 'P', kWebBlue)) {
            std::vector<double> at_face;
            for (int i = 0; i < e.Corners(); ++i)
                if (std::fabs(e.X(i) - x_e) < 0.01) at_face.push_back(e.Y(i));
            if (at_face.size() == 2 && std::fabs(std::fabs(at_face[1] - at_face[0]) - k.h_v) < 0.01)
                haunch = e;
        }
        ASSERT_TRUE(haunch) << "haunch web h_v deep at the face";
        const std::vector<Entity> cut_lines = Vertical_At(Of_Kind(all, 'L', kWebBlue), x_c);
        const std::vector<Entity> dimension =
            Vertical_At(Of_Kind(all, 'L', kBlack), x_e + k.L_v + 0.6);
        if (k.cut) {
            EXPECT_NEAR(Max_X(*haunch), x_c, 0.01);
            EXPECT_TRUE(cut_lines.empty());
            EXPECT_TRUE(dimension.empty()) << "a cut haunch has no depth dimension";
        } else {
            EXPECT_NEAR(Max_X(*haunch), x_e + k.L_v, 0.01);
            EXPECT_TRUE(cut_lines.empty());
            EXPECT_FALSE(dimension.empty()) << "the depth h_v beside the haunch's end";
        }
    }
}

// Bolts of the tension plate hang from its upper face through the plate
// (t_z = 15) and the beam's upper flange (13), at right angles to the column
// head: vertical on a frame corner, turned with the head of a two-sided
// T-joint whose beams lie 27 mm apart (tan a_k = 27 / 270 = 0.1).  On the
// frame corner the first bolt stands e_z1 = 40 from the plate's free end,
// which lies l_z = 200 + h_c beyond the far flange's middle:
// x = x_f - (270 - 6.5 - 470) - 40 = x_f + 166.5, the second 80 further in.
TEST_F(Elevation_Test, Tension_Plate_Bolts_Hang_At_Right_Angles_To_The_Head) {
    struct Case {
        int joint_type, variant, joint_side;
        double level_offset, slope;  // dx / dy of the bolt axes
    };
    for (const Case& k : {Case{kJoint_Frame_Corner, 1, kSide_Right, 0.0, 0.0},
                          Case{kJoint_T_Joint, 1, kSide_Both, 27.0, 0.1}}) {
        SCOPED_TRACE(k.joint_type);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = k.joint_type;
        c.variant = k.variant;
        c.joint_side = k.joint_side;
        c.has_tension_plate = 1;
        c.beam_level_offset = k.level_offset;
        ASSERT_DOUBLE_EQ(c.head_plate_thickness, 15.0);
        ASSERT_DOUBLE_EQ(c.tension_plate_length, 470.0);
        const double d = c.tension_plate_bolt.d;
        const std::vector<Entity> all = Entities(k.joint_side == kSide_Both ? 2 : 0);
        // Shanks: green bands d wide whose long edges run along the bolt axis.
        std::vector<Entity> shanks;
        for (const Entity& e : Of_Kind(all, 'P', kBoltGreen)) {
            if (e.Corners() != 4) continue;
            const double dx = e.X(1) - e.X(0), dy = e.Y(1) - e.Y(0);
            const double across = std::hypot(e.X(3) - e.X(0), e.Y(3) - e.Y(0));
            if (std::fabs(dy) < 25.0 || std::fabs(across - d) > 0.01) continue;
            shanks.push_back(e);
            EXPECT_NEAR(dx / dy, k.slope, 1e-6);
        }
        ASSERT_EQ(shanks.size(), size_t(k.joint_side == kSide_Both ? 4 : 2));
        if (k.joint_type == kJoint_Frame_Corner) {
            // The beam's upper edge y_of: the top of its web at the end face x_f + 20.
            const double x_f = 270.0;
            double y_of = 1e100;
            for (const Entity& e : Of_Kind(all, 'P', kWebBlue))
                if (std::fabs(Min_X(e) - (x_f + 20.0)) < 0.01) y_of = std::min(y_of, Min_Y(e));
            const Bolt& b = c.tension_plate_bolt;
            const double t1 = b.washers == 2 ? b.t_p : 0.0, t2 = b.t_p;
            for (const Entity& e : shanks) {
                EXPECT_NEAR(Min_Y(e), y_of - 15.0 - t1, 0.01) << "from the plate's upper face";
                EXPECT_NEAR(Max_Y(e), y_of + 13.0 + t2, 0.01) << "through the beam's flange";
            }
            EXPECT_NEAR((Min_X(shanks[0]) + Max_X(shanks[0])) / 2.0, x_f + 166.5, 0.01);
            EXPECT_NEAR((Min_X(shanks[1]) + Max_X(shanks[1])) / 2.0, x_f + 86.5, 0.01);
        }
    }
}

// The plate under the end of a beam resting on the column (frame corner of
// variant 2, horizontal beam): the column's flanges are welded to its lower
// face, at the near face x_f and the far face x_f - 270, each seam a
// triangle of legs a sqrt 2 = 7.071 below the plate outside the column.  The
// plate reaches h_pu = 20 beyond x_f; the beam runs on over the column to
// the far end plate, x_e - h_c - h_po = x_f + 20 - 270 - 20.
TEST_F(Elevation_Test, Plate_Under_A_Beam_On_The_Column) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 2;
    Joint_Side& s = c.right;
    ASSERT_DOUBLE_EQ(s.end_plate_bottom, 20.0);
    s.end_plate_top = 20.0;
    for (Weld_Seam* w : {&s.weld_flange_top, &s.weld_web, &s.weld_flange_bottom}) w->a = 5.0;
    const std::vector<Entity> all = Entities();
    std::vector<Entity> plates;  // 20 mm thick, beside the section marker's slate
    for (const Entity& e : Of_Kind(all, 'P', kPlateSlate))
        if (e.Corners() == 4 && std::fabs(Max_Y(e) - Min_Y(e) - 20.0) < 0.01) plates.push_back(e);
    // The elevation's plate, and the same plate in the end view right of it.
    ASSERT_EQ(plates.size(), 2u);
    ASSERT_LT(Max_X(plates[0]), Min_X(plates[1]));
    const double x_f = Max_X(plates[0]) - 20.0, y_low = Max_Y(plates[0]);
    const double r = 5.0 * std::sqrt(2.0);
    int near = 0, far = 0;
    for (const Entity& e : Of_Kind(all, 'P', kWeldGrey)) {
        if (e.Corners() != 3) continue;
        if (Has_Corner(e, x_f, y_low) && Has_Corner(e, x_f, y_low + r) &&
            Has_Corner(e, x_f + r, y_low))
            ++near;
        if (Has_Corner(e, x_f - 270.0, y_low) && Has_Corner(e, x_f - 270.0, y_low + r) &&
            Has_Corner(e, x_f - 270.0 - r, y_low))
            ++far;
        EXPECT_FALSE(Has_Corner(e, x_f, y_low - 20.0)) << "no seam inside the plate";
    }
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 1);
    // The beam's web starts at the far end plate beyond the column.
    double web_start = 1e100;
    for (const Entity& e : Of_Kind(all, 'P', kWebBlue))
        if (Max_Y(e) < y_low - 20.0 + 0.01) web_start = std::min(web_start, Min_X(e));
    EXPECT_NEAR(web_start, x_f - 270.0, 0.01);
}

// Triangular ribs of l_R = 100 (width 0: also 100) with the cope taken from
// the upper flange weld, 3/sqrt 2 x 5 = 10.607: in the corner at the beam's
// end face x_e = x_f + 20, or on the column face x_f where the end plate has
// no overhang; over the upper flange only on beam-to-column joints; none
// under a haunched beam.
TEST_F(Elevation_Test, Ribs_In_The_Corners_Of_Face_And_Flange) {
    struct Case {
        int joint_type;
        double overhang_bottom;
        int haunch;
        int ribs;
        double x_lower;  // x of the lower rib's corner from x_f
    };
    const Case cases[] = {
        {kJoint_Beam_Column, 20.0, 0, 2, 20.0},
        {kJoint_Beam_Column, 0.0, 0, 2, 0.0},
        {kJoint_T_Joint, 20.0, 0, 1, 20.0},
        {kJoint_Beam_Column, 20.0, 1, 0, 0.0},
    };
    const double c = 15.0 / std::sqrt(2.0);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.joint_type << " " << k.overhang_bottom << " " << k.haunch);
        Joint_Reset(&j.r);
        Joint_Connection& con = j->connection;
        con.joint_type = k.joint_type;
        Joint_Side& s = con.right;
        s.end_plate_bottom = k.overhang_bottom;
        s.weld_flange_top.a = 5.0;
        s.rib = 1;
        s.rib_plate.l = 100.0;
        s.rib_plate.b = 0.0;
        s.rib_cope = 0.0;
        s.beam.has_haunch = k.haunch;
        s.beam.haunch_angle = 15.0;
        s.beam.haunch_length = 300.0;
        const double x_f = 270.0;
        int upper = 0, lower = 0;
        for (const Entity& e : Of_Kind(Entities(), 'P', kStiffenerGrey)) {
            if (e.Corners() != 4) continue;
            const double x = e.X(0), y = e.Y(2);  // corner K: (x, y)
            if (std::fabs(e.X(2) - (x + 100.0)) > 0.01 || std::fabs(e.X(3) - (x + c)) > 0.01)
                continue;
            if (Has_Corner(e, x, y - c) && Has_Corner(e, x, y - 100.0)) ++upper;
            if (Has_Corner(e, x, y + c) && Has_Corner(e, x, y + 100.0)) {
                ++lower;
                EXPECT_NEAR(x, x_f + k.x_lower, 0.01);
            }
        }
        EXPECT_EQ(upper + lower, k.ribs);
        EXPECT_EQ(lower, k.ribs > 0 ? 1 : 0);
    }
}

// A transverse stiffener of 10 mm at the end of a 500 mm haunch: its foot
// on the lower flange's inner face at x_e + 500, and without a given length
// it spans the clear web 270 - 2 x 13 = 244 up to the upper flange's inner
// face.  Flange welds of 5 mm put a triangle of legs 7.071 at each foot
// corner; a flange weld of 0 draws none.
TEST_F(Elevation_Test, Beam_Stiffener_At_The_Haunch_End) {
    for (double a_f : {5.0, 0.0}) {
        SCOPED_TRACE(a_f);
        Joint_Reset(&j.r);
        Beam_Member& b = j->connection.right.beam;
        b.has_haunch = 1;
        b.haunch_angle = 15.0;
        b.haunch_length = 500.0;
        b.stiffeners = 1;
        b.stiffener_plate.t = 10.0;
        b.stiffener_plate.l = 0.0;
        b.stiffener_weld_flange = a_f;
        const std::vector<Entity> all = Entities();
        const double x0 = 290.0 + 500.0;
        std::vector<Entity> plates;
        for (const Entity& e : Of_Kind(all, 'P', kStiffenerGrey))
            if (e.Corners() == 4 && std::fabs(Min_X(e) - x0) < 0.01) plates.push_back(e);
        ASSERT_EQ(plates.size(), 1u);
        const Entity& p = plates[0];
        EXPECT_NEAR(Max_X(p), x0 + 10.0, 0.01);
        const double foot = Max_Y(p);
        EXPECT_TRUE(Has_Corner(p, x0, foot - 244.0));
        int welds = 0;
        for (const Entity& e : Of_Kind(all, 'P', kWeldGrey))
            if (e.Corners() == 3 && (Has_Corner(e, x0, foot) || Has_Corner(e, x0 + 10.0, foot)))
                ++welds;
        EXPECT_EQ(welds, a_f > 0.0 ? 2 : 0);
    }
}

// The stiffener pair over the column of a frame corner of variant 1 whose
// beam rises at 10 degrees, t = 10, over the clear web 270 - 2 x 13 = 244,
// centred on the flange middles x_f - 263.5 and x_f - 6.5 (x_f = 270):
// at right angles to the beam its edges run 244 (-sin 10, -cos 10) and
// 10 (cos 10, -sin 10); in the plane of the vertical end plate
// (stiffener_mode 2) they run 244 / cos 10 = 247.764 upwards and 10 along
// x, the foot starting 5 before the middle.  A flange weld of 5 fills the
// foot's outer corner of 90 + 10 degrees with legs 5 / cos 50 = 7.779.
TEST_F(Elevation_Test, Beam_Stiffener_Pair_Over_The_Column) {
    const double a = 10.0 * kPi / 180.0, s = std::sin(a), c = std::cos(a);
    struct Case {
        int mode;
        double up_x, up_y, along_x, along_y, leg;
    };
    const Case cases[] = {
        {0, -244.0 * s, -244.0 * c, 10.0 * c, -10.0 * s, 5.0 * std::sqrt(2.0)},
        {2, 0.0, -247.764, 10.0, -10.0 * std::tan(a), 7.779},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        Joint_Reset(&j.r);
        Joint_Connection& con = j->connection;
        con.joint_type = kJoint_Frame_Corner;
        con.variant = 1;
        Joint_Side& side = con.right;
        side.stiffener_mode = k.mode;
        Beam_Member& b = side.beam;
        b.inclined = 1;
        b.beam_angle = 10.0;
        b.stiffeners = 1;
        b.stiffener_plate.t = 10.0;
        b.stiffener_plate.l = 0.0;
        b.stiffener_weld_flange = 5.0;
        const std::vector<Entity> all = Entities();
        std::vector<Entity> pair;
        for (const Entity& e : Of_Kind(all, 'P', kStiffenerGrey)) {
            if (e.Corners() != 4) continue;
            if (std::fabs(e.X(3) - e.X(0) - k.up_x) > 0.01 ||
                std::fabs(e.Y(3) - e.Y(0) - k.up_y) > 0.01)
                continue;
            pair.push_back(e);
            EXPECT_NEAR(e.X(1) - e.X(0), k.along_x, 0.01);
            EXPECT_NEAR(e.Y(1) - e.Y(0), k.along_y, 0.01);
        }
        ASSERT_EQ(pair.size(), 2u);
        std::vector<double> middles;
        for (const Entity& e : pair) middles.push_back((e.X(0) + e.X(1)) / 2.0);
        std::sort(middles.begin(), middles.end());
        EXPECT_NEAR(middles[0], 6.5, 0.01);
        EXPECT_NEAR(middles[1], 263.5, 0.01);
        int welds = 0;
        for (const Entity& w : Of_Kind(all, 'P', kWeldGrey)) {
            if (w.Corners() != 3) continue;
            for (const Entity& e : pair) {
                const double ux = k.up_x / 244.0, uy = k.up_y / 244.0;
                const double f = std::hypot(ux, uy);
                if (Has_Corner(w, e.X(0), e.Y(0)) &&
                    Has_Corner(w, e.X(0) + k.leg * ux / f, e.Y(0) + k.leg * uy / f))
                    ++welds;
            }
        }
        EXPECT_EQ(welds, 2) << "one fillet at each foot's outer corner";
    }
}

// The head plate (t_k = 15) of a frame corner of variant 1 without tension
// plate sits on the column top from the middle of one flange to the middle
// of the other: (13 + 13)/2 + 244 = 257 long.
TEST_F(Elevation_Test, Head_Plate_Spans_Between_The_Flange_Middles) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    ASSERT_DOUBLE_EQ(c.head_plate_thickness, 15.0);
    const double x_f = 270.0;
    int found = 0;
    for (const Entity& e : Of_Kind(Entities(), 'P', kFlangeBlue)) {
        if (e.Corners() != 4) continue;
        if (std::fabs(Min_X(e) - (x_f - 263.5)) < 0.01 && std::fabs(Max_X(e) - (x_f - 6.5)) < 0.01)
            ++found;
    }
    EXPECT_EQ(found, 1);
}

// A column web plate of open length is drawn as long as it must be: through
// the effective widths of the web in tension and compression, each flange's
// dispersion b_eff = t_fb + 2 sqrt2 a_f + 5 (t_fc + r) = 13 + 14.14 + 5 (13 +
// 24) = 212.14 mm (a_f = 5 mm) centred on the flange, the flanges z = 270 -
// 13 = 257 mm apart: 257 + 212.14 = 469.14 mm (the clear length, the beam
// depth 270 mm, before), centred on the beam; its weld band a leg sqrt2 a_s
// = 5.66 mm wider all round.  A length given is drawn as given.
TEST_F(Elevation_Test, Column_Web_Plate_Through_The_Effective_Widths) {
    Joint_Connection& c = j->connection;
    ASSERT_NEAR(c.column.profile.r, 24.0, 1e-5);
    ASSERT_NEAR(c.column.profile.d4, 13.0, 1e-5);
    c.right.connection_kind = kConnection_Welded;
    c.right.weld_flange_top.a = c.right.weld_flange_bottom.a = 5.0;
    c.column.web_plate_count = 1;
    c.column.web_plate.t = 10.0;
    c.column.web_plate_weld = 4.0;
    for (const double given : {0.0, 300.0}) {
        SCOPED_TRACE(given);
        c.column.web_plate.l = given;
        const double L = given > 0.0 ? given : 257.0 + 13.0 + 2.0 * std::sqrt(2.0) * 5.0 + 185.0;
        const std::vector<Entity> all = Entities();
        std::vector<double> flanges;  // the beam's flanges, beside the column
        for (const Entity& e : Of_Kind(all, 'P', kFlangeBlue))
            if (e.Corners() == 4 && Min_X(e) > 270.0 - 0.01 &&
                std::fabs(Max_Y(e) - Min_Y(e) - 13.0) < 0.01)
                flanges.push_back(Min_Y(e)), flanges.push_back(Max_Y(e));
        ASSERT_EQ(flanges.size(), 4u);
        const double beam_mid = (*std::min_element(flanges.begin(), flanges.end()) +
                                 *std::max_element(flanges.begin(), flanges.end())) /
                                2.0;
        int plates = 0, bands = 0;
        for (const Entity& e : all) {
            if (e.kind != 'P' || e.Corners() != 4) continue;
            const double h = Max_Y(e) - Min_Y(e), mid = (Max_Y(e) + Min_Y(e)) / 2.0;
            if (given <= 0.0 && std::fabs(mid - beam_mid) > 0.01) continue;
            if (std::fabs(h - L) < 0.01) ++plates;
            if (std::fabs(h - L - 2.0 * std::sqrt(2.0) * 4.0) < 0.01) ++bands;
        }
        EXPECT_EQ(plates, 1);
        EXPECT_EQ(bands, 1);
    }
}

// The web plate of a beam resting on the column: a frame corner of variant
// 2 writes its note under the drawing, a T-joint of variant 2 none.
TEST_F(Elevation_Test, Beam_Web_Plate_Note) {
    struct Case {
        int joint_type, count;
        double t;
        const char* note;
    };
    const Case cases[] = {
        {kJoint_Frame_Corner, 1, 8.0, "Stegblechverstärkung (einseitig), t = 8.0 mm"_cp},
        {kJoint_Frame_Corner, 2, 10.0, "Stegblechverstärkung (beidseitig), t = 10.0 mm"_cp},
        {kJoint_T_Joint, 1, 8.0, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.joint_type);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = k.joint_type;
        c.variant = 2;
        c.right.end_plate_top = 20.0;
        Beam_Member& b = c.right.beam;
        b.web_plate_count = k.count;
        b.web_plate.t = k.t;
        b.web_plate.l = 150.0;
        b.web_plate_weld = 4.0;
        const Drawn d = Draw(&j.r, 0);
        EXPECT_EQ(Has(d.text, "Stegblech"), k.note != nullptr);
        if (k.note) {
            EXPECT_TRUE(Has(d.text, "\xAE" + std::string(k.note) + "\xAF"));
        }
    }
}

// Line types of a steel drawing.  The members go on beyond the drawing: the
// column's ends (x 0 to 270, the column running on above the beam) and the
// beam's far end (x_e + l_b = 290 + 270 = 560, from y_of = 215 to 215 +
// 270) are thin black break lines, straight with a jag in the middle and
// 0.15 beyond both edges at R = 1.  In the plan the column web behind the
// flange of "Schnitt A-A" is dashed (line type 1; t_w = 8 apart), and no
// line is drawn in the dotted type that hidden edges took before.
TEST_F(Elevation_Test, Member_Ends_Break_And_Hidden_Edges_Dash) {
    const std::vector<Entity> all = Entities();
    const std::vector<Entity> black = Of_Kind(all, 'L', kBlack);
    const auto straight_parts = [&](bool across_x, double at, double from, double to) {
        std::vector<std::pair<double, double>> parts;
        for (const Entity& e : black) {
            const double c0 = across_x ? e.Y(0) : e.X(0), c1 = across_x ? e.Y(1) : e.X(1);
            const double a0 = across_x ? e.X(0) : e.Y(0), a1 = across_x ? e.X(1) : e.Y(1);
            if (std::fabs(c0 - at) < 1e-3 && std::fabs(c1 - at) < 1e-3 &&
                std::min(a0, a1) > from - 1.0 && std::max(a0, a1) < to + 1.0)
                parts.emplace_back(std::min(a0, a1), std::max(a0, a1));
        }
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    const auto expect_break = [](const std::vector<std::pair<double, double>>& parts, double from,
                                 double to) {
        ASSERT_EQ(parts.size(), 2u);
        const double m = (from + to) / 2.0;
        EXPECT_NEAR(parts[0].first, from - 0.15, 1e-3);
        EXPECT_NEAR(parts[0].second, m - 0.15, 1e-3);
        EXPECT_NEAR(parts[1].first, m + 0.15, 1e-3);
        EXPECT_NEAR(parts[1].second, to + 0.15, 1e-3);
    };
    {
        SCOPED_TRACE("beam end");
        expect_break(straight_parts(false, 560.0, 215.0, 485.0), 215.0, 485.0);
    }
    double H = 0.0;  // the column web's foot
    for (const Entity& e : Of_Kind(all, 'P', kWebBlue))
        if (std::fabs(Min_X(e)) < 1e-3 && std::fabs(Max_X(e) - 270.0) < 1e-3) H = Max_Y(e);
    {
        SCOPED_TRACE("column foot");
        expect_break(straight_parts(true, H, 0.0, 270.0), 0.0, 270.0);
    }

    Draw(&j.r, 0, 0.0, 1);
    std::istringstream plot(Temp_Dir::Read(plot_name));
    std::vector<std::pair<double, double>> dashed;  // x and length of vertical lines
    int dotted = 0;
    for (std::string line, point; std::getline(plot, line);) {
        if (line.rfind("-line ", 0) != 0 || !std::getline(plot, point)) continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int pen = 0, type = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "-line @%*d ( @%*d %lf %lf ) #%*d %d %d", &x1, &y1,
                              &pen, &type),
                  4)
            << line;
        ASSERT_EQ(std::sscanf(point.c_str(), "-point @%*d %lf %lf", &x2, &y2), 2) << point;
        if (type == 3) ++dotted;
        if (type == 1 && std::fabs(x1 - x2) < 1e-6) dashed.emplace_back(x1, std::fabs(y2 - y1));
    }
    EXPECT_EQ(dotted, 0);
    ASSERT_EQ(dashed.size(), 2u) << "the hidden web of the end view";
    EXPECT_NEAR(std::fabs(dashed[1].first - dashed[0].first), 8.0, 1e-3);
    EXPECT_NEAR(dashed[0].second, dashed[1].second, 1e-3);
    EXPECT_GT(dashed[0].second, 270.0);
}

// The end views beside the elevation are titled "Schnitt A-A" (the right
// side, or the one side of a one-sided joint) and "Schnitt B-B" (the left
// side of a two-sided joint, drawn with the right one or alone).
TEST_F(Elevation_Test, End_View_Titles) {
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    struct Case {
        int side;
        size_t a, b;
    };
    for (const Case& k : {Case{2, 1, 1}, Case{0, 1, 0}, Case{1, 0, 1}}) {
        SCOPED_TRACE(k.side);
        const std::string text = First_Block(Draw(&j.r, k.side).text);
        EXPECT_EQ(Count(text, "\xAESchnitt A-A\xAF"), k.a);
        EXPECT_EQ(Count(text, "\xAESchnitt B-B\xAF"), k.b);
    }
    j->connection.joint_side = kSide_Left;
    EXPECT_EQ(Count(First_Block(Draw(&j.r, 1).text), "\xAESchnitt A-A\xAF"), 1u);
    // A splice with end plates is cut beside the right plate, looking at it:
    // one marker "A" (not on the mirrored half) and the view titled; a
    // welded splice has no end view titled.
    Joint_Reset(&j.r);
    j->connection.joint_type = kJoint_Beam_Splice;
    const std::string splice = First_Block(Draw(&j.r, 0).text);
    EXPECT_EQ(Count(splice, "\xAESchnitt A-A\xAF"), 1u);
    EXPECT_EQ(Count(splice,
                    "\xAE"
                    "A\xAF"),
              2u)
        << "the marker's two letters";
    EXPECT_FALSE(Has(splice,
                     "\xAE"
                     "B\xAF"));
    j->connection.right.connection_kind = kConnection_Welded;
    EXPECT_FALSE(Has(First_Block(Draw(&j.r, 0).text), "Schnitt"));
}

// An end plate 200 mm wide on a column flange 300 mm wide: the first row
// under the end view reads 50, 200, 50 and the second the flange's 300.
TEST_F(Elevation_Test, End_View_Width_Rows) {
    auto dim = [](const char* value) { return "\xAE" + std::string(value) + "\xAF"; };
    Steel_Profile& col = j->connection.column.profile;
    col.d3 = col.d5 = 300.0;
    j->connection.right.end_plate.b = 200.0;
    const std::string text = First_Block(Draw(&j.r, 0).text);
    EXPECT_EQ(Count(text, dim("50")), 2u);
    EXPECT_EQ(Count(text, dim("200")), 1u);
    EXPECT_EQ(Count(text, dim("300")), 1u);
    j->connection.right.end_plate.b = 320.0;
    EXPECT_EQ(Count(First_Block(Draw(&j.r, 0).text), dim("50")), 0u)
        << "a plate wider than the flange";
}

// A cover-plate splice of application 165 drawn from its side is followed
// by the plan views of its plates, "Obergurt", "Untergurt" and "Steg", each
// a graphic block of its own; the drawing of all sides has no part views.
class Cover_Splice_Test : public Joint_Drawing_Test {
  protected:
    void SetUp() override {
        cover_app.emplace(165);
        Joint_Drawing_Test::SetUp();
        j->connection.joint_type = kJoint_Beam_Splice;
        j->connection.right.connection_kind = kConnection_Cover_Plates;
    }
    std::optional<Application> cover_app;
};

TEST_F(Cover_Splice_Test, Plate_Views_Follow_The_Drawing) {
    const Joint_Connection& c = j->connection;
    ASSERT_TRUE(c.cover_plates_top.outer_present && c.cover_plates_bottom.outer_present &&
                c.cover_plates_web.outer_present);
    const std::string text = Draw(&j.r, 0).text;
    for (const char* title : {"Obergurt", "Untergurt", "Steg"}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(Count(text, "\xAE" + std::string(title) + "\xAF"), 1u);
    }
    EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 4u) << "the drawing and three views";
    EXPECT_FALSE(Has(Draw(&j.r, 2).text, "Obergurt"));
}

// Every bolt of the input stands in the plan view of its plate, and the
// chain along the plate names each pitch.  A group holds "rows" one behind
// the other along the beam (e1, p1) and "cols" bolts in each row across it
// (e2, p2); a flange plate carries its rows on both sides of the web.  The
// 165 flange groups hold 3 rows of 1 bolt: 2 beams x 3 x 1 x 2 sides = 12
// bolts per flange plate (as many again on the inner plates), the chain
// along the plate naming p1 between each two rows; the web groups 3 x 3:
// 2 x 9 = 18 bolts.  A bolt seen end-on is one hexagon.
TEST_F(Cover_Splice_Test, Plan_Views_Show_Every_Bolt_Of_The_Groups) {
    Joint_Connection& c = j->connection;
    c.cover_plates_top.left.p1 = c.cover_plates_top.right.p1 = 73.0;  // a value of its own
    c.beam_gap = 10.0;
    const std::string text = Draw(&j.r, 0).text;
    auto block = [&](const char* title) {
        const size_t at = text.find("\xAE" + std::string(title) + "\xAF");
        if (at == std::string::npos) return std::string();
        const size_t begin = text.rfind("#SHOWGRAFIC", at);
        return text.substr(begin, text.find("\n -1\n", at) - begin);
    };
    struct Case {
        const char* title;
        const Splice_Plate_Set* set;
        int sides;
    } cases[] = {{"Obergurt", &c.cover_plates_top, 2},
                 {"Untergurt", &c.cover_plates_bottom, 2},
                 {"Steg", &c.cover_plates_web, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        const std::string view = block(k.title);
        ASSERT_FALSE(view.empty());
        const Splice_Bolt_Group &l = k.set->left, &r = k.set->right;
        ASSERT_GE(l.rows, 2);
        // Inner flange plates are drawn below the outer one with their bolts.
        const int figures = k.sides == 2 && k.set->inner_present ? 2 : 1;
        EXPECT_EQ(Count(view, "\n 18 6 "),
                  size_t((l.rows * l.cols + r.rows * r.cols) * k.sides * figures));
    }
    const std::string top = block("Obergurt");
    EXPECT_EQ(Count(top,
                    "\xAE"
                    "73"
                    "\xAF"),
              size_t(c.cover_plates_top.left.rows - 1));
}

// A splice of the web alone between flat bars 300 x 20 with equal groups
// of two columns: e1 = 40, p1 = 70 and a_g = 35 from the 10 mm gap, so the
// plate is 2 (35 + 70 + 40) + 10 = 300 long.  The chain 35, 70, 40 stands
// left of the gap's dimension and the plate's 300 above the drawing, the
// bar's height 300 beside the end view, in place of the web plate's plan
// view; unequal groups keep the plan view.
TEST_F(Cover_Splice_Test, Web_Only_Splice_Dimensions_Its_Bolts_In_The_Elevation) {
    auto dim = [](const char* value) { return "\xAE" + std::string(value) + "\xAF"; };
    for (int equal : {1, 0}) {
        SCOPED_TRACE(equal);
        Joint_Connection& c = j->connection;
        c.cover_plates_top.outer_present = c.cover_plates_bottom.outer_present = 0;
        Steel_Profile bar = c.right.beam.profile;
        bar.type = kType_Flat_Bar;
        bar.d1 = 300.0;
        bar.d2 = 20.0;
        bar.d3 = bar.d4 = bar.d5 = bar.d6 = 0.0;
        bar.z_s = 150.0;
        c.right.beam.profile = c.left.beam.profile = bar;
        c.beam_height_offset = c.web_plate_offset = 0.0;
        c.beam_gap = 10.0;
        Splice_Plate_Set& web = c.cover_plates_web;
        web.outer_present = 1;
        web.outer.t = 10.0;
        web.outer.b = 200.0;
        web.outer.l = 300.0;
        Splice_Bolt_Group& g = web.right;
        g.rows = 2, g.cols = 2;
        g.e1 = 40.0, g.p1 = 70.0, g.e1_joint = 35.0, g.e2 = 50.0, g.p2 = 100.0;
        web.left = g;
        if (!equal) web.left.cols = 3;
        const std::string text = Draw(&j.r, 0).text;
        const std::string drawing = First_Block(text);
        EXPECT_EQ(Count(drawing, dim("35")), equal ? 1u : 0u);
        EXPECT_EQ(Count(drawing, dim("40")), equal ? 1u : 0u);
        // The plate above the elevation, the beam's height beside the end view.
        EXPECT_EQ(Count(drawing, dim("300")), equal ? 2u : 0u);
        EXPECT_EQ(Count(text, "\xAESteg\xAF"), equal ? 0u : 1u);
    }
}

// The beam ends seen along the splice: equal beam ends share one view
// without a label; beams of different height get "Träger links" and
// "Träger rechts" side by side, which makes the drawing wider.
TEST_F(Cover_Splice_Test, End_Views_Of_Equal_And_Unequal_Beam_Ends) {
    Joint_Connection& c = j->connection;
    c.left.beam.profile = c.right.beam.profile;
    c.beam_height_offset = 0.0;
    for (Splice_Plate_Set* set : {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
        set->left = set->right;
    const Drawn equal = Draw(&j.r, 0, 0.1);
    const std::string one = First_Block(equal.text);
    EXPECT_FALSE(Has(one, "Träger links"_cp));
    EXPECT_FALSE(Has(one, "Träger rechts"_cp));
    c.left.beam.profile.d1 += 20.0;
    const std::string two = First_Block(Draw(&j.r, 0, 0.1).text);
    EXPECT_EQ(Count(two, "\xAE" + std::string("Träger links"_cp) + "\xAF"), 1u);
    EXPECT_EQ(Count(two, "\xAE" + std::string("Träger rechts"_cp) + "\xAF"), 1u);
}

// A diagonal frame corner draws its end view through the beam cut along
// the inclined end plate; the joint's own face profile is the same after
// the drawing, whichever sides were drawn.
TEST_F(Elevation_Test, Diagonal_Corner_Keeps_Its_Face_Profile) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 3;
    c.right.end_plate_angle = 60.0;
    c.right.beam.face_profile = c.right.beam.profile;
    const Steel_Profile before = c.right.beam.face_profile;
    for (int side : {0, 2}) {
        SCOPED_TRACE(side);
        Draw(&j.r, side);
        const Steel_Profile& after = c.right.beam.face_profile;
        EXPECT_DOUBLE_EQ(after.d1, before.d1);
        EXPECT_DOUBLE_EQ(after.d4, before.d4);
        EXPECT_DOUBLE_EQ(after.d6, before.d6);
        EXPECT_DOUBLE_EQ(after.A, before.A);
    }
}

}  // namespace

// The dash-dot lines of the first graphic block (pattern 3 of the system
// lines), as x1 y1 x2 y2.
std::vector<Entity> Dash_Dot_Lines(const std::string& codes) {
    std::vector<Entity> out;
    bool on = false;
    std::istringstream in(First_Block(codes));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 38 ", 0) == 0) on = line.rfind(" 38 4 0.28 0.05 0.04 0.05", 0) == 0;
        if (on && line.rfind(" 1 ", 0) == 0) {
            const std::vector<Entity> one = Entities_Of(line);
            out.insert(out.end(), one.begin(), one.end());
        }
    }
    return out;
}

// The system line of a cover-plate splice runs through both beams, from
// the far end of beam 1 to the far end of beam 2, on the beams' axis: the
// middle of the webs of the symmetric beams (z = h / 2), under the top
// outer plate.  Without a top outer plate the beams start at the drawing's
// top; a left beam (beam 2) 20 mm deeper, its axis 10 mm lower, has its
// own line from the splice line on.
TEST_F(Cover_Splice_Test, System_Line_Through_Both_Beams_On_Their_Axes) {
    struct Case {
        int top_plate;
        double deeper;
    };
    for (const Case& k : {Case{1, 0.0}, Case{0, 0.0}, Case{1, 20.0}}) {
        SCOPED_TRACE(testing::Message() << k.top_plate << " " << k.deeper);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = kJoint_Beam_Splice;
        c.right.connection_kind = kConnection_Cover_Plates;
        c.cover_plates_top.outer_present = k.top_plate;
        c.left.beam.profile.d1 += k.deeper;
        c.left.beam.profile.z_s += k.deeper / 2.0;
        c.beam_height_offset = 0.0;
        const Drawn d = Draw(&j.r, 0, 0.1);
        ASSERT_DOUBLE_EQ(d.R, 1.0);
        // The beam webs: the widest polygons in the web's blue, left and right.
        std::vector<Entity> webs;
        for (const Entity& e : Of_Kind(Entities_Of(First_Block(d.text)), 'P', kWebBlue))
            if (Max_X(e) - Min_X(e) > 100.0) webs.push_back(e);
        ASSERT_EQ(webs.size(), 2u);
        std::sort(webs.begin(), webs.end(),
                  [](const Entity& a, const Entity& b) { return Min_X(a) < Min_X(b); });
        const std::vector<Entity> lines = Dash_Dot_Lines(d.text);
        ASSERT_EQ(lines.size(), k.deeper > 0.0 ? 2u : 1u);
        const Entity &first = lines.front(), &last = lines.back();
        EXPECT_NEAR(std::min(first.X(0), first.X(1)), Min_X(webs[0]), 0.01);
        EXPECT_NEAR(std::max(last.X(0), last.X(1)), Max_X(webs[1]), 0.01);
        for (int i = 0; i < 2; ++i) {
            const Entity& line = lines[size_t(i) % lines.size()];
            const double axis = (Min_Y(webs[i]) + Max_Y(webs[i])) / 2.0;
            EXPECT_NEAR(line.Y(0), axis, 0.01) << i;
            EXPECT_NEAR(line.Y(1), axis, 0.01) << i;
        }
        if (k.deeper > 0.0) {
            EXPECT_NEAR(last.Y(0) - first.Y(0), 10.0, 0.01);
        }
    }
}
