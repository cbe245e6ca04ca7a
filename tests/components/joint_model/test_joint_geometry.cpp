#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "components/joint_model/joint_geometry.h"
#include "platform/cp850.h"

namespace {

Steel_Profile I_Profile(double h, double t_w, double b, double t_f, double r) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = 4;
    p.rolled = 1;
    p.d1 = h, p.d2 = t_w, p.d3 = b, p.d4 = t_f, p.d5 = b, p.d6 = t_f, p.r = r;
    p.z_s = h / 2.0;
    return p;
}

Joint_Connection Beam_Column(int side) {
    Joint_Connection c{};
    c.variant = 1;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = side;
    c.column.profile = I_Profile(270.0, 8.0, 280.0, 13.0, 24.0);
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->beam.profile = I_Profile(400.0, 8.6, 180.0, 13.5, 21.0);
        s->beam.face_profile = s->beam.profile;
        s->connection_kind = kConnection_End_Plate;
    }
    return c;
}

}  // namespace

TEST(Joint_Geometry, Column_Web_Plate_Clear_Length) {
    // Left beam 50 mm higher, faces of 400 mm: the web plate spans both.
    Joint_Connection c = Beam_Column(kSide_Both);
    c.beam_level_offset = -50.0;
    c.column.web_plate_count = 1;
    EXPECT_DOUBLE_EQ(Joint_Side_Clear_Length(&c, 0, 0, 0), 450.0);
    c.column.web_plate_count = 0;
    EXPECT_DOUBLE_EQ(Joint_Side_Clear_Length(&c, 0, 0, 0), 0.0);

    // One-sided with column stiffeners 400 mm apart and 10 mm thick:
    // L = d_st - 2 leg - 2 h_s with leg = sqrt(2) a_s.
    c = Beam_Column(kSide_Right);
    c.column.web_plate_count = 1;
    c.column.web_plate_weld = 5.0;
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 10.0;
    c.column.stiffener_distance = 400.0;
    EXPECT_NEAR(Joint_Side_Clear_Length(&c, 0, 0, 0), 400.0 - 2.0 * std::sqrt(2.0) * 5.0 - 10.0,
                1e-9);
}

// A column web plate runs through the effective widths of the web in
// tension and compression (EN 1993-1-8 6.2.6.1(10), Figure 6.5).  HE 240 B
// (t_fc 17, r 21) with IPE 360 (t_f 12.7) welded, a_f = 7 mm: each flange's
// zone b_eff = t_fb + 2 sqrt2 a_f + 5 (t_fc + r) = 12.7 + 19.799 + 190 =
// 222.499 mm (eq. 6.11 = eq. 6.16), centred on the flange: from 6.35 -
// 111.249 = -104.899 to 360 - 6.35 + 111.249 = 464.899 mm, 569.799 mm long
// (b_eff,c + b_eff,t = 445.0 mm leaves the web between the zones bare).  With
// an IPE 330 (t_f 11.5) on the left, 50 mm higher: its zones 221.299 mm, from
// -50 + 5.75 - 110.649 = -154.899 to -50 + 330 - 5.75 + 110.649 = 384.899;
// the plate spans both, -154.899 to 464.899 = 619.799 mm.  A bolted side or
// a stiffened web leaves the span to the component method or the stiffeners.
TEST(Joint_Geometry, Column_Web_Plate_Span_Through_The_Effective_Widths) {
    const auto joint = [](int sides) {
        Joint_Connection c = Beam_Column(sides);
        c.column.profile = I_Profile(240.0, 10.0, 240.0, 17.0, 21.0);
        c.column.web_plate_count = 1;
        c.column.web_plate.t = 10.0;
        for (Joint_Side* s : {&c.right, &c.left}) {
            s->connection_kind = kConnection_Welded;
            s->beam.profile = s->beam.face_profile = I_Profile(360.0, 8.0, 170.0, 12.7, 18.0);
            s->weld_flange_top.a = s->weld_flange_bottom.a = 7.0;
        }
        return c;
    };
    const struct {
        const char* what;
        Joint_Connection c;
        int spans;
        double top, bottom;
    } cases[] = {
        {"one IPE 360", joint(kSide_Right), 1, -104.8995, 464.8995},
        {"IPE 360 right, IPE 330 left 50 higher",
         [&] {
             Joint_Connection c = joint(kSide_Both);
             c.left.beam.profile = c.left.beam.face_profile =
                 I_Profile(330.0, 7.5, 160.0, 11.5, 18.0);
             c.beam_level_offset = -50.0;
             return c;
         }(),
         1, -154.8995, 464.8995},
        {"end plate",
         [&] {
             Joint_Connection c = joint(kSide_Right);
             c.right.connection_kind = kConnection_End_Plate;
             return c;
         }(),
         0, 0.0, 0.0},
        {"column stiffeners",
         [&] {
             Joint_Connection c = joint(kSide_Right);
             c.column.stiffeners = 1;
             return c;
         }(),
         0, 0.0, 0.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        double top = 0.0, bottom = 0.0;
        ASSERT_EQ(Column_Web_Plate_Span(&k.c, &top, &bottom), k.spans);
        if (!k.spans) continue;
        EXPECT_NEAR(top, k.top, 1e-3);
        EXPECT_NEAR(bottom, k.bottom, 1e-3);
        // The plate of open length takes the span; a given length is kept.
        int present = 0;
        Plate plate;
        Joint_Get_Side_Web_Plate(&k.c, 0, 0, &present, nullptr, nullptr, &plate, 0);
        EXPECT_NEAR(plate.l, k.bottom - k.top, 1e-3);
        Joint_Connection given = k.c;
        given.column.web_plate.l = 500.0;
        Joint_Get_Side_Web_Plate(&given, 0, 0, &present, nullptr, nullptr, &plate, 0);
        EXPECT_DOUBLE_EQ(plate.l, 500.0);
    }
}

TEST(Joint_Geometry, Beam_Web_Plate_Clear_Length_Of_Either_Side) {
    Joint_Connection c = Beam_Column(kSide_Both);
    c.right.beam.web_plate_count = 1;
    c.right.beam.stiffener_distance = 300.0;
    c.left.beam.web_plate_count = 1;
    c.left.beam.stiffener_distance = 200.0;
    EXPECT_DOUBLE_EQ(Joint_Side_Clear_Length(&c, 0, 0, 1), 300.0);
    EXPECT_DOUBLE_EQ(Joint_Side_Clear_Length(&c, 1, 0, 1), 200.0);
}

TEST(Joint_Geometry, Stiffener_Defaults_Below_A_Tenth_Of_A_Millimetre) {
    Joint_Connection c = Beam_Column(kSide_Right);
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 12.0;
    c.column.stiffener_plate.b = 0.05;  // not given
    c.column.stiffener_plate.l = 0.1;   // given
    c.column.stiffener_weld_flange = 5.0;
    int present = 0;
    double cope = -1, a_f = -1, a_w = -1;
    Plate p;
    Joint_Get_Side_Plate(&c, 0, 0, &present, &cope, &a_f, &a_w, &p);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(p.b, (280.0 - 8.0) / 2.0);
    EXPECT_DOUBLE_EQ(p.l, 0.1);
    EXPECT_DOUBLE_EQ(a_f, 5.0);

    c.column.stiffener_plate.l = 0.05;
    Joint_Get_Side_Plate(&c, 0, 0, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_DOUBLE_EQ(p.l, 270.0 - 26.0);
}

TEST(Joint_Geometry, Beam_Splice_Has_No_Plates_Angles_Or_Lengths) {
    Joint_Connection c = Beam_Column(kSide_Right);
    c.joint_type = kJoint_Beam_Splice;
    c.column.stiffeners = 1;
    c.column.web_plate_count = 1;
    int present = 7;
    Plate p;
    Joint_Get_Side_Plate(&c, 0, 0, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_EQ(present, 0);
    present = 7;
    Joint_Get_Side_Web_Plate(&c, 0, 0, &present, nullptr, nullptr, &p, 0);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(Joint_Inclination_Angle(&c, 0), 0.0);
    EXPECT_EQ(Joint_Side_Clear_Length(&c, 0, 0, 0), 0.0);
}

TEST(Joint_Geometry, Head_Plate_And_Welded_Frame_Corner_Tension_Plate) {
    Joint_Connection c = Beam_Column(kSide_Right);
    c.head_plate_effective = 1;
    c.head_plate_thickness = 15.0;
    c.plate_weld_flange = 6.0;
    int present = 0;
    double a_f = 0;
    Plate p;
    Joint_Get_Side_Plate(&c, 0, 0, &present, nullptr, &a_f, nullptr, &p);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(p.t, 15.0);
    EXPECT_DOUBLE_EQ(p.b, 280.0);
    EXPECT_DOUBLE_EQ(p.l, 270.0 - 26.0);
    EXPECT_DOUBLE_EQ(a_f, 6.0);

    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    c.right.connection_kind = kConnection_Welded;
    Joint_Get_Side_Plate(&c, 0, 0, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_DOUBLE_EQ(p.t, 13.5);  // the beam's flange
    EXPECT_DOUBLE_EQ(p.b, 180.0);
    EXPECT_DOUBLE_EQ(p.l, 270.0 - 13.0);
    // As a stiffener with the switch set it is one outstand beside the column web.
    Joint_Get_Side_Plate_Variant(&c, 0, 1, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_DOUBLE_EQ(p.b, (180.0 - 8.0) / 2.0);
    Joint_Get_Side_Plate_Ext(&c, 0, 1, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_DOUBLE_EQ(p.b, 180.0);
}

TEST(Joint_Geometry, Haunch_Height_And_Angle) {
    char text[200] = "unchanged";
    EXPECT_DOUBLE_EQ(Joint_Haunch_Height(500.0, 0.0, 0.1, text, sizeof text), 0.0);
    EXPECT_DOUBLE_EQ(Joint_Haunch_Height(0.1, 0.0, 20.0, text, sizeof text), 0.0);
    EXPECT_STREQ(text, "unchanged");
    const double h_v = Joint_Haunch_Height(500.0, 0.0, 45.0, text, sizeof text);
    EXPECT_NEAR(h_v, 500.0, 1e-9);
    EXPECT_NE(std::string(text).find(" = 500.0 mm"), std::string::npos);
    EXPECT_EQ(std::string(text).rfind("Voutenh"_cp, 0), 0u);

    EXPECT_EQ(Haunch_Angle_From_Rise(0.1, 0.0, 100.0), 0.0);
    EXPECT_EQ(Haunch_Angle_From_Rise(100.0, 0.0, 0.1), 0.0);
    EXPECT_NEAR(Haunch_Angle_From_Rise(100.0, 0.0, 100.0), 45.0, 1e-9);
}

TEST(Joint_Geometry, Clear_Web_Depth_And_Depth_In_Joint_Plane) {
    Steel_Profile p = I_Profile(400.0, 8.6, 180.0, 13.5, 21.0);
    // A weld above the web thickness does not raise the corner legs.
    EXPECT_DOUBLE_EQ(Web_Clear_Depth_In_Joint_Plane(&p, 20.0, 0.0, 0.0), 400.0 - 27.0 - 42.0);
    // A weld leg larger than the root radius does.
    EXPECT_NEAR(Web_Clear_Depth_In_Joint_Plane(&p, 16.0, 20.0, 0.0),
                400.0 - 27.0 - 2.0 * std::sqrt(2.0) * 16.0, 1e-9);
    EXPECT_NEAR(Web_Clear_Depth_In_Joint_Plane(&p, 0.0, 0.0, 60.0), 2.0 * (400.0 - 27.0 - 42.0),
                1e-9);

    Beam_Member b{};
    b.profile = p;
    b.beam_angle = 60.0;
    EXPECT_NEAR(Section_Depth_In_Joint_Plane(&b), 800.0, 1e-9);
    b.profile.type = 6;
    EXPECT_EQ(Section_Depth_In_Joint_Plane(&b), 0.0);
}

TEST(Joint_Geometry, Column_Head_Inclination_And_Side_Offset) {
    Joint_Connection c = Beam_Column(kSide_Both);
    c.joint_type = kJoint_T_Joint;
    c.variant = 1;
    c.beam_level_offset = 270.0;
    EXPECT_NEAR(Joint_Inclination_Angle(&c, 0), M_PI / 4.0, 1e-12);
    EXPECT_EQ(Joint_Inclination_Angle(&c, 1), 0.0);

    Joint_Connection h = Beam_Column(kSide_Both);
    h.beam_level_offset = 30.0;
    EXPECT_DOUBLE_EQ(Joint_Side_Height_Offset(&h), 30.0);
    h.joint_side = kSide_Right;
    EXPECT_EQ(Joint_Side_Height_Offset(&h), 0.0);
    EXPECT_DOUBLE_EQ(Half_Depth_With_Offset(10.0, -20.0), 15.0);
    EXPECT_DOUBLE_EQ(Half_Depth_With_Offset(10.0, 20.0), 5.0);
}
