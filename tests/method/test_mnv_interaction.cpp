#include <gtest/gtest.h>

#include "method/component_driver.h"
#include "method/mnv_interaction.h"

namespace {

// End-plate side with two tension rows at h_r = 300 and 200 mm above the
// centre of the lower flange of a beam h 270, t_f 13 (centroid 135 mm from
// the top), end plate in bending 200 and 150 kN per row, beam flange in
// compression 600 kN at either flange.
struct Side {
    Joint_Connection c{};
    Joint_Result_Side rs{};
    Side() {
        c.right.connection_kind = kConnection_End_Plate;
        c.right.row_count = 2;
        c.right.bolts_per_row = 2;
        c.auto_bolt_groups = 1;  // no group listed
        Steel_Profile& p = rs.beam.profile;
        p.type = kType_I;
        p.d1 = 270.0, p.d2 = 8.0, p.d3 = 280.0, p.d4 = 13.0, p.d5 = 280.0, p.d6 = 13.0;
        p.z_s = 135.0;
        rs.tension_rows = 2;
        rs.tension_bolts[0] = rs.tension_bolts[1] = 2;
        rs.h_r[0] = 300.0, rs.h_r[1] = 200.0;
        rs.components_done = Component_Bit(5) | Component_Bit(7);
        rs.ep.row[0] = 200e3, rs.ep.row[1] = 150e3;
        rs.F_c_fb_Rd_lower = rs.F_c_fb_Rd_upper = 600e3;
        rs.d.M = 100e6;  // tension at the top
        rs.tension_zone_listed = 1;
    }
    int Solve() { return MNV_Interaction_Solve(&c, 0, &rs); }
    // Bolts in tension: a full row carries 150 kN, the limit of a row of
    // two bolts 0.95 * 150 = 142.5 kN.
    void Bolts_In_Tension() {
        rs.components_done |= Component_Bit(10);
        rs.F_t_row_Rd = 150e3;
    }
};

}  // namespace

// Pure moment: both rows at their end-plate resistance, the lower flange
// takes their sum: M_Rd = 200 * 0.3 + 150 * 0.2 = 90 kNm, U = 100/90.
// Resultant tension 350 kN at (200 * 300 + 150 * 200)/350 = 257.14 mm.
TEST(MNV_Interaction, Pure_Moment_Distributes_Over_Rows_And_Lower_Flange) {
    Side s;
    ASSERT_EQ(s.Solve(), 0);
    EXPECT_NEAR(s.rs.U_m, 100.0 / 90.0, 1e-6);
    EXPECT_NEAR(s.rs.F_tr_Rd[0], 200e3, 1e-3);
    EXPECT_NEAR(s.rs.F_tr_Rd[1], 150e3, 1e-3);
    EXPECT_NEAR(s.rs.F_t_Rd_pure[1], 150e3, 1e-3);
    EXPECT_NEAR(s.rs.F_c_Rd_lower, 350e3, 1e-3);
    EXPECT_NEAR(s.rs.F_c_Rd_upper, 0.0, 1e-3);
    EXPECT_NEAR(s.rs.mnv_F_t_Rd, 350e3, 1e-3);
    EXPECT_NEAR(s.rs.mnv_h_t, 90000.0 / 350.0, 1e-6);
    EXPECT_NEAR(s.rs.mnv_F_c_Rd, 350e3, 1e-3);
    EXPECT_NEAR(s.rs.mnv_h_c, 0.0, 1e-6);
}

// Ways the resistance of the rows is bounded, each by hand:
//  - bolt-row limit as a bound: both rows 142.5 kN, M_Rd = 142.5 * 0.5 = 71.25 kNm;
//  - a group of both rows (automatic groups off) with F_t,ep,Rd = 300 kN:
//    200 + 100 kN, M_Rd = 60 + 20 = 80 kNm; the same as the listed group of
//    automatic groups by either method (EN 1993-1-8 6.2.7.2(8));
//  - linearisation about the lower flange with row 1 (200 kN > 142.5 kN) as
//    reference: F_2 <= 200/300 F_1 = 133.3 kN, M_Rd = 60 + 26.67 = 86.67 kNm;
//    the first solution's row forces stay in F_t_Rd_pure.
TEST(MNV_Interaction, Row_Limits_Groups_And_Linearisation) {
    {
        Side s;
        s.Bolts_In_Tension();
        s.c.limit_bolt_resistance = 1;
        ASSERT_EQ(s.Solve(), 0);
        EXPECT_NEAR(s.rs.U_m, 100.0 / 71.25, 1e-6);
        EXPECT_NEAR(s.rs.F_tr_Rd[0], 142.5e3, 1e-3);
        EXPECT_NEAR(s.rs.F_t_Rd_pure[0], 142.5e3, 1e-3);  // no second solution
    }
    {
        Side s;
        s.c.auto_bolt_groups = 0;
        s.rs.ep.row_in_group[0] = s.rs.ep.row_in_group[1] = 1;
        s.rs.ep.F_t_Rd = 300e3;
        ASSERT_EQ(s.Solve(), 0);
        EXPECT_NEAR(s.rs.U_m, 100.0 / 80.0, 1e-6);
        EXPECT_NEAR(s.rs.F_tr_Rd[1], 100e3, 1e-3);
    }
    for (int method : {0, 2}) {
        Side s;
        s.c.groups_all_rel_row1 = method;
        s.rs.ep.group_first[0] = 0, s.rs.ep.group_last[0] = 1;
        s.rs.ep.group_values[0] = 300e3;
        ASSERT_EQ(s.Solve(), 0);
        EXPECT_NEAR(s.rs.U_m, 100.0 / 80.0, 1e-6) << method;
        EXPECT_NEAR(s.rs.F_tr_Rd[1], 100e3, 1e-3) << method;
    }
    {
        Side s;
        s.Bolts_In_Tension();
        ASSERT_EQ(s.Solve(), 0);
        EXPECT_NEAR(s.rs.U_m, 100.0 / (60.0 + 200.0 / 3.0 * 0.4), 1e-6);
        EXPECT_NEAR(s.rs.F_tr_Rd[0], 200e3, 1e-3);
        EXPECT_NEAR(s.rs.F_tr_Rd[1], 400e3 / 3.0, 1e-2);
        EXPECT_NEAR(s.rs.F_t_Rd_pure[1], 150e3, 1e-3);
        EXPECT_NEAR(s.rs.F_c_Rd_lower, 200e3 + 400e3 / 3.0, 1e-2);
    }
}

// Shear on the last row only (F_v,Rd = 100 kN of a full row in shear),
// V = 10 kN with M = 100 kNm: the direction row keeps V = 0.1 M, so at
// lambda = 0.9 the row carries 150 kN and 9 kN with 5/7 + 0.09 <= 1
// (EN 1993-1-8 Table 3.4): the moment governs, U = 1/0.9.
TEST(MNV_Interaction, Shear_Rows_Carry_The_Shear) {
    Side s;
    s.rs.components_done |= Component_Bit(11);
    s.rs.F_v_row_Rd = 100e3;
    s.rs.shear_rows = 1;
    s.c.simplified_shear = 1;  // k_i = bolts per row
    s.rs.d.V = 10e3;
    ASSERT_EQ(s.Solve(), 0);
    EXPECT_NEAR(s.rs.U_m, 100.0 / 90.0, 1e-6);
    EXPECT_NEAR(s.rs.V_j_Rd, 9e3, 1e-3);  // total shear at the limit: 10 kN * 0.9
    EXPECT_NEAR(s.rs.F_vr_Rd[1], 9e3, 1e-3);
    EXPECT_NEAR(s.rs.F_vr_Rd[0], 0.0, 1e-9);  // first nt - n_v rows take no shear
}

// Nothing to do, or refused: no value is written.
TEST(MNV_Interaction, Skipped_And_Refused_Sides_Write_Nothing) {
    struct Case {
        const char* what;
        void (*change)(Side&);
        int result;
    } cases[] = {
        {"welded side", [](Side& s) { s.c.right.connection_kind = kConnection_Welded; }, 0},
        {"forces below 0.01",
         [](Side& s) {
             s.rs.d.M = 0.009;
             s.rs.d.N = -0.009;
             s.rs.d.V = 0.009;
         },
         0},
        {"compression joint without tension zone",
         [](Side& s) {
             s.rs.load_case = 1;
             s.rs.tension_zone_listed = 0;
         },
         0},
        {"no component resists N or M", [](Side& s) { s.rs.components_done = Component_Bit(11); },
         1},
        {"a group of resistance 0 switches off every tension row and no flange resists",
         [](Side& s) {
             s.rs.components_done = Component_Bit(5);
             s.c.auto_bolt_groups = 0;
             s.rs.ep.row_in_group[0] = s.rs.ep.row_in_group[1] = 1;
             s.rs.ep.F_t_Rd = 2e9;  // "no limit" enters as 0
         },
         1},
    };
    for (const Case& k : cases) {
        Side s;
        k.change(s);
        // The caller reports a failure in the print list; nothing goes to
        // standard output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(s.Solve(), k.result) << k.what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << k.what;
        EXPECT_EQ(s.rs.U_m, 0.0) << k.what;
        EXPECT_EQ(s.rs.F_tr_Rd[0], 0.0) << k.what;
        EXPECT_EQ(s.rs.F_c_Rd_lower, 0.0) << k.what;
    }
}

// A moment that the rows cannot carry at all in its direction (hogging,
// tension at the bottom, but no row below the centroid and no upper flange
// resistance): lambda = 0, the utilisation is refused (stored as 0).
TEST(MNV_Interaction, No_Load_Factor_Is_A_Failure) {
    Side s;
    s.rs.d.M = -100e6;
    s.rs.F_c_fb_Rd_upper = 0.0;
    EXPECT_EQ(s.Solve(), 1);
    EXPECT_EQ(s.rs.U_m, 0.0);
}
