// The component records as their sketches read them.
#include <gtest/gtest.h>

#include "components/component_sketches.h"

namespace {

TEST(Component_Sketches, ExtentsFromTheRecords) {
    Gk07_Record beam{};
    beam.h = 300.0;
    beam.t_f = 10.7;
    double w1 = 0, w2 = 0, h = 0;
    Sketch_Size_BeamFlangeCompression(&beam, &w1, &w2, &h);
    EXPECT_EQ(w1, 300.0);
    EXPECT_EQ(w2, 300.0);
    EXPECT_EQ(h, 300.0);

    // Haunch at 0 degrees: beam depth + 18 t_fb; L_v + 12 t_fb; the wider flange.
    Gk20_Record haunch{};
    haunch.h_b = 400.0;
    haunch.t_f_b = 13.5;
    haunch.b_f_b = 180.0;
    haunch.b_f_v = 200.0;
    haunch.L_v = 600.0;
    Sketch_Size_HaunchCompression(&haunch, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(w1, 762.0);
    EXPECT_DOUBLE_EQ(w2, 200.0);
    EXPECT_DOUBLE_EQ(h, 643.0);
}

TEST(Component_Sketches, FieldsTheRecordsLeaveOpen) {
    // The end plate's compression flange and weld default to the tension
    // flange's, the column flange width to the plate's.
    Gk05_Record r{};
    r.t_fb = 12.0;
    r.a_f = 6.0;
    r.end_plate.b = 220.0;
    Gk05_Sketch s = Sketch_Fields(&r);
    EXPECT_EQ(s.t_fb2, 12.0);
    EXPECT_EQ(s.a_f2, 6.0);
    EXPECT_EQ(s.b_fc, 220.0);
    r.t_fb2 = 15.0;
    r.a_f2 = 4.0;
    r.b_fc = 300.0;
    s = Sketch_Fields(&r);
    EXPECT_EQ(s.t_fb2, 15.0);
    EXPECT_EQ(s.a_f2, 4.0);
    EXPECT_EQ(s.b_fc, 300.0);

    // The column profile is handed on only when the record takes it.
    Gk02_Record c{};
    EXPECT_EQ(Sketch_Fields(&c).column_profile, nullptr);
    c.profile_source = 1;
    EXPECT_EQ(Sketch_Fields(&c).column_profile, &c.column_profile);

    // The tension flange's axis offset of component 4 travels with it.
    Gk04_Record f{};
    f.bolted = 2;
    f.transfer_distance = -30.0;
    EXPECT_EQ(Sketch_Fields(&f).variant, 2);
    EXPECT_EQ(Sketch_Fields(&f).v_b, -30.0);
}

}  // namespace

namespace {

TEST(Component_Sketches, SeparationLayerFromItsRecord) {
    // 2 max(150, 200) + 2 x 20 + 10 wide, no second view, 300 + 2 x 10 high.
    Gk15_Record r{};
    r.layer.t = 10.0;
    r.layer.l = 300.0;
    r.h_b = 300.0;
    r.t_p = 20.0;
    r.u_e = 10.0;
    r.n_s = 2;
    r.z_r[0] = -105.0;
    r.z_r[1] = 105.0;
    double w1 = 0, w2 = -1, h = 0;
    Sketch_Size_ThermalLayer(&r, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(w1, 450.0);
    EXPECT_EQ(w2, 0.0);
    EXPECT_DOUBLE_EQ(h, 320.0);
    const Gk15_Sketch s = Sketch_Fields(&r);
    EXPECT_EQ(s.n, 2);
    EXPECT_EQ(s.z_r[1], 105.0);
    EXPECT_EQ(s.z_r[2], 0.0);
}

}  // namespace
