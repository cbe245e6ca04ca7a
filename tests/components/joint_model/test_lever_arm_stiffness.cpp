#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "components/joint_model/joint_stiffness.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "foundation/memo_scope.h"
#include "parts/bolt.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

constexpr double kE = 210000.0;

// Beam 400 deep with 20 mm flanges, centroid at mid-depth; column web
// t_wc 11, clear depth d_c 208, flange t_fc 19, shear area A_vc 4743 mm²;
// end plate 20 mm, M20 10.9 bolts (preloaded, not slip resistant).
struct Fixture {
    Joint_Record j{};
    Joint_Result element{};

    explicit Fixture(int kind) {
        Joint_Side& s = j.connection.right;
        s.connection_kind = kind;
        s.bolts_per_row = 2;
        s.row_count = 2;
        j.connection.rows_individually = 1;  // every row in tension counts
        s.end_plate.t = 20.0;
        s.end_plate.material.E = kE;
        s.end_plate.material.f_u = 360.0;
        Bolt_Init_Default(&s.bolt);
        Steel_Profile& col = j.connection.column.profile;
        col.d2 = 11.0;
        col.d4 = 19.0;
        col.d_w = 208.0;
        col.A_vz = 4743.0;
        Joint_Result_Side& r = rs();
        Steel_Profile& b = r.beam.profile;
        b.d1 = 400.0;
        b.d4 = b.d6 = 20.0;
        b.z_s = 200.0;
        b.A = 8450.0;
        b.material.E = kE;
        b.material.f_y = 235.0;
        r.beta_j = 1.0;
        r.M_j_Rd = 200e6;
        j.safety_factors.gamma_M0 = 1.0;
    }
    Joint_Result_Side& rs() { return element.side[0]; }
    // One bolted row: the T-stub values of components 4 and 5.
    void Row(int i, double l_eff, double h_r) {
        Joint_Result_Side& r = rs();
        r.tension_bolts[i] = 2;
        r.h_r[i] = h_r;
        r.fc.l_eff[i] = r.ep.l_eff[i] = l_eff;
        r.fc.row_values[kTStub_Row_M][i] = 30.0;
        r.ep.row_values[kTStub_Row_M][i] = 35.0;
    }
    void Done(std::initializer_list<int> ks) {
        for (int k : ks) rs().components_done |= Component_Bit(k);
    }
    double Lever_Arm() {
        return Joint_Lever_Arm_By_Type(&j.connection, 0, &rs(), nullptr, nullptr, nullptr, 0);
    }
};

// Table 6.11 by hand for the fixture (one row, l_eff = 200):
//   k_3 = 0.7 x 200 x 11 / 208 = 7.4038    k_4 = 0.9 x 200 x 19³ / 30³ = 45.726
//   k_5 = 0.9 x 200 x 20³ / 35³ = 33.586   k_10 = 1.6 A_s / L_b = 1.6 x 245 / 61.25 = 6.4
//   (L_b = t_fc + t_p + 2 washers 4 + (t_k 12.5 + t_m 16)/2 = 61.25)
constexpr double kK3 = 0.7 * 200.0 * 11.0 / 208.0;
constexpr double kK4 = 0.9 * 200.0 * 19.0 * 19.0 * 19.0 / (30.0 * 30.0 * 30.0);
constexpr double kK5 = 0.9 * 200.0 * 8000.0 / (35.0 * 35.0 * 35.0);
constexpr double kK10 = 1.6 * 245.0 / 61.25;

}  // namespace

// The lever arm of each kind, and the name a print line gives it after "z":
// z_eq only for the equivalent lever arm (or its approximation), z_b for
// the flange centres, nothing for the z of one row or of Figure 6.15(c).
TEST(Lever_Arm, By_Connection_Kind) {
    const std::string z_eq = " = z╬\\eq╬r"_cp, z_b = " = z╬\\b╬r"_cp;
    const struct {
        const char* name;
        int kind, load_case, tension_rows;
        double h_po, h_pu, e_o;
        double z, z_c;
        std::string symbol;
    } cases[] = {
        // Welded, h_b 400, t_f 20: z = 400 - 10 - 10, z_c = 400 - 200 - 10.
        {"welded", kConnection_Welded, 0, 0, 0.0, 0.0, 0.0, 380.0, 190.0, ""},
        // One tension row: z = 400 + 80 - 40 - 10.
        {"one row", kConnection_End_Plate, 0, 1, 80.0, 0.0, 40.0, 430.0, 190.0, ""},
        // The plate ends 5 mm inside the lower flange: K = 12.5.
        {"short plate", kConnection_End_Plate, 0, 1, 80.0, -5.0, 40.0, 427.5, 187.5, ""},
        // Two rows, the first in the overhang (EN 1993-1-8 Figure 6.15(c),
        // midway between them): z = 400 + 80 - (100/2 + 40) - 10.
        {"overhang", kConnection_End_Plate, 0, 2, 80.0, 0.0, 40.0, 380.0, 190.0, ""},
        // Two rows below the plate's edge 80 mm, nothing computed: z_eq
        // cannot be formed, its approximation with one row
        // 400 + 80 - 100 - 10.
        {"two rows inside", kConnection_End_Plate, 0, 2, 80.0, 0.0, 100.0, 370.0, 190.0, z_eq},
        // Both flanges in compression: the flange centres, whatever the rows.
        {"compression", kConnection_End_Plate, 1, 2, 80.0, 0.0, 40.0, 380.0, 190.0, z_b},
        {"cover plates", kConnection_Cover_Plates, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, ""},
    };
    for (const auto& c : cases) {
        Fixture f(c.kind);
        Joint_Result_Side& r = f.rs();
        r.load_case = c.load_case;
        r.tension_rows = c.tension_rows;
        r.plate_projection_tension = c.h_po;
        r.plate_projection_compression = c.h_pu;
        r.end_tension = c.e_o;
        r.row_pitch[0] = 100.0;
        double z_t = -1.0, z_c = -1.0;
        const double z = Joint_Lever_Arm_By_Type(&f.j.connection, 0, &r, &z_t, &z_c, nullptr, 0);
        EXPECT_NEAR(z, c.z, 1e-9) << c.name;
        EXPECT_NEAR(z_c, c.z_c, 1e-9) << c.name;
        EXPECT_NEAR(z_t + z_c, z, 1e-9) << c.name;
        EXPECT_EQ(Lever_Arm_Name(&f.j.connection, 0, &r), c.symbol) << c.name;
    }

    // Flange angles L 100 x 10 with the row 60 from the edge: 400 + 40 + 5.
    Fixture a(kConnection_Flange_Angles);
    a.j.connection.right.angle_profile.d1 = 100.0;
    a.j.connection.right.angle_profile.d2 = 10.0;
    a.j.connection.right.first_row_edge = 60.0;
    EXPECT_NEAR(a.Lever_Arm(), 445.0, 1e-9);
    EXPECT_STREQ(Lever_Arm_Name(&a.j.connection, 0, &a.rs()), "");
    // No result side.
    EXPECT_EQ(Joint_Lever_Arm_By_Type(&a.j.connection, 0, nullptr, nullptr, nullptr, nullptr, 0),
              0.0);
}

TEST(Lever_Arm, Equivalent_And_Approximate) {
    Fixture f(kConnection_End_Plate);
    f.Done({3, 4, 5, 10});
    f.Row(0, 200.0, 450.0);
    f.Row(1, 200.0, 350.0);
    f.Row(2, 200.0, 250.0);
    Joint_Result_Side& r = f.rs();
    r.end_tension = 50.0;
    r.row_pitch[0] = 100.0;
    r.row_pitch[1] = 100.0;
    // Equal rows: z_eq = sum h² / sum h.
    r.tension_rows = 2;
    EXPECT_NEAR(f.Lever_Arm(), (450.0 * 450.0 + 350.0 * 350.0) / 800.0, 1e-9);
    // A weaker second row (l_eff 100) counts less.
    f.Row(1, 100.0, 350.0);
    const double k1 = 1.0 / (1.0 / kK3 + 1.0 / kK4 + 1.0 / kK5 + 1.0 / kK10);
    const double k2 = 1.0 / (2.0 / kK3 + 2.0 / kK4 + 2.0 / kK5 + 1.0 / kK10);
    const double z_eq = (k1 * 450.0 * 450.0 + k2 * 350.0 * 350.0) / (k1 * 450.0 + k2 * 350.0);
    Print_Capture out;
    EXPECT_NEAR(Equivalent_Lever_Arm(&f.j.connection, 0, &r, out.file(), 2), z_eq, 1e-9);
    EXPECT_TRUE(Has(out.Text(), Fmt_Static(" = %.1lf mm\n", z_eq))) << out.Text();
    EXPECT_NEAR(Bolt_Row_Effective_Stiffness(&f.j.connection, 0, 0, &r, nullptr, 0), k1, 1e-9);

    // The imposed count wins; the approximation replaces z_eq: three rows
    // give z = 400 + 0 - (50 + 100/2) - 10.
    r.imposed_tension_rows = 3;
    Lever_Arm_Approximation = 1;
    EXPECT_NEAR(f.Lever_Arm(), 290.0, 1e-9);
    Lever_Arm_Approximation = 0;

    // Every row infinitely stiff (nothing computed), or an invalid row:
    // z_eq cannot be formed.
    r.components_done = 0;
    EXPECT_EQ(Equivalent_Lever_Arm(&f.j.connection, 0, &r, nullptr, 0), -1.0);
    f.Done({3, 4, 5, 10});
    r.fc.row_values[kTStub_Row_M][0] = 0.0;  // k_4 = 0
    EXPECT_EQ(Bolt_Row_Effective_Stiffness(&f.j.connection, 0, 0, &r, nullptr, 0), -1.0);
    EXPECT_EQ(Equivalent_Lever_Arm(&f.j.connection, 0, &r, nullptr, 0), -1.0);
}

// Within one computation of a joint the silent z_eq is kept for the inputs
// of the row stiffnesses: every one of them that changes, alone, gives
// the value a fresh computation gives, in whatever order they come.
TEST(Lever_Arm, Kept_Equivalent_Lever_Arm_Follows_Each_Input) {
    auto three_rows = [](Fixture& f) {
        f.Done({3, 4, 5, 10});
        f.Row(0, 200.0, 450.0);
        f.Row(1, 160.0, 350.0);
        f.Row(2, 120.0, 250.0);
        f.rs().tension_rows = 3;
    };
    const struct {
        const char* name;
        std::function<void(Fixture&)> change;
    } cases[] = {
        {"unchanged", [](Fixture&) {}},
        {"end plate t_p", [](Fixture& f) { f.j.connection.right.end_plate.t = 25.0; }},
        {"column flange t_fc", [](Fixture& f) { f.j.connection.column.profile.d4 = 24.0; }},
        {"column web plate",
         [](Fixture& f) {
             Column_Member& col = f.j.connection.column;
             col.web_plate_count = 1;
             col.web_plate.t = col.web_plate_weld = 10.0;
         }},
        {"one washer", [](Fixture& f) { f.j.connection.right.bolt.washers = 1; }},
        {"packing",
         [](Fixture& f) {
             f.j.connection.right.has_packing = 1;
             f.j.connection.right.packing_plate.t = 10.0;
         }},
        {"l_eff of component 4, row 2", [](Fixture& f) { f.rs().fc.l_eff[1] = 100.0; }},
        {"group length of component 5, row 3",
         [](Fixture& f) { f.rs().ep.row_values[kTStub_Row_L_Eff_Min][2] = 60.0; }},
        {"m of component 5, row 1",
         [](Fixture& f) { f.rs().ep.row_values[kTStub_Row_M][0] = 45.0; }},
        {"h_r of row 3", [](Fixture& f) { f.rs().h_r[2] = 200.0; }},
        {"two rows in tension", [](Fixture& f) { f.rs().tension_rows = 2; }},
        {"row 2 inactive", [](Fixture& f) { f.rs().tension_bolts[1] = 0; }},
        {"component 3 not computed",
         [](Fixture& f) { f.rs().components_done &= ~Component_Bit(3); }},
        {"m of component 4, row 3",
         [](Fixture& f) { f.rs().fc.row_values[kTStub_Row_M][2] = 45.0; }},
        {"component 4 failed", [](Fixture& f) { f.rs().components_failed |= Component_Bit(4); }},
    };
    auto z_eq = [](Fixture& f) {
        return Equivalent_Lever_Arm(&f.j.connection, 0, &f.rs(), nullptr, 0);
    };
    std::vector<double> fresh;
    for (const auto& c : cases) {
        Fixture f(kConnection_End_Plate);
        three_rows(f);
        c.change(f);
        fresh.push_back(z_eq(f));
        if (fresh.size() > 1) {
            EXPECT_NE(fresh.back(), fresh[0]) << c.name;
        }
    }
    // The unchanged side by hand: k_eff 1.0/(1/k_3 + 1/k_4 + 1/k_5 + 1/k_10)
    // with the lengths in proportion 200 : 160 : 120.
    double sum_kh = 0.0, sum_kh2 = 0.0;
    for (const auto& [scale, h] : {std::pair{1.0, 450.0}, {0.8, 350.0}, {0.6, 250.0}}) {
        const double k = 1.0 / ((1.0 / kK3 + 1.0 / kK4 + 1.0 / kK5) / scale + 1.0 / kK10);
        sum_kh += k * h;
        sum_kh2 += k * h * h;
    }
    EXPECT_NEAR(fresh[0], sum_kh2 / sum_kh, 1e-9);
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            Fixture f(kConnection_End_Plate);
            three_rows(f);
            EXPECT_EQ(z_eq(f), fresh[0]) << round << " " << cases[i].name;
            cases[i].change(f);
            EXPECT_EQ(z_eq(f), fresh[i]) << round << " " << cases[i].name;
        }
    Memo_Scope_End();
}

TEST(Stiffness, Coefficients_Of_Table_6_11) {
    Fixture f(kConnection_End_Plate);
    f.Done({2, 3, 4, 5, 10, 11, 12});
    f.Row(0, 200.0, 430.0);
    Joint_Result_Side& r = f.rs();
    r.b_eff_c_wc = 250.0;
    r.shear_rows = 2;
    r.end_tension = 50.0;
    r.row_pitch[0] = 80.0;
    auto k = [&](int n) {
        return Component_Stiffness_Coefficient(&f.j.connection, 0, 0, n, &r, nullptr, 0);
    };
    EXPECT_NEAR(k(2), 0.7 * 250.0 * 11.0 / 208.0, 1e-9);
    EXPECT_NEAR(k(3), kK3, 1e-9);
    EXPECT_NEAR(k(4), kK4, 1e-9);
    EXPECT_NEAR(k(5), kK5, 1e-9);
    EXPECT_NEAR(k(10), kK10, 1e-9);
    // k_11 = 16 n_b d² f_ub / (E d_M16) = 16 x 2 x 400 x 1000 / (210000 x 16)
    EXPECT_NEAR(k(11), 3.8095238, 1e-6);
    // k_12 = 24 n_b k_b k_t d f_u / E, e_b = 50, p_b = 80: k_b1 = 1.125,
    // k_b2 = 1.375 -> 1.25; k_b = 1.125, k_t = 1.5 x 20/16 = 1.875.
    EXPECT_NEAR(k(12), 24.0 * 2 * 1.125 * 1.875 * 20.0 * 360.0 / kE, 1e-9);
    EXPECT_EQ(k(7), kStiffness_Infinite);
    EXPECT_EQ(k(1), kStiffness_Infinite);  // not computed for this side

    // Preloaded slip-resistant bolts: k_10 keeps 1.6 A_s / L_b, k_11 and
    // k_12 are infinite (EN 1993-1-8 Table 6.11).
    f.j.connection.right.bolt.slip_resistant = 1;
    EXPECT_NEAR(k(10), kK10, 1e-9);
    EXPECT_EQ(k(11), kStiffness_Infinite);
    EXPECT_EQ(k(12), kStiffness_Infinite);

    // Column stiffened over the full depth: k_2 infinite; inactive row: 0.
    f.j.connection.column.stiffener_full_depth = 1;
    EXPECT_EQ(k(2), kStiffness_Infinite);
    r.tension_bolts[0] = 0;
    EXPECT_EQ(k(3), 0.0);
    EXPECT_EQ(Bolt_Row_Effective_Stiffness(&f.j.connection, 0, 0, &r, nullptr, 0), 0.0);

    // Separation layer: k_15 = A_eff E_e / (t_e E_p).
    f.Done({15});
    r.F_c_e_partner = 6591.0;
    f.j.connection.right.thermal_layer.t = 10.0;
    f.j.connection.right.thermal_layer.material.E = 3000.0;
    EXPECT_NEAR(k(15), 6591.0 * 3000.0 / (10.0 * kE), 1e-9);
}

// Two-row flush end plate, rows at h_r 300 and 220 (p = 80), where the
// rows' lengths as part of their group govern k_3, k_4 and k_5 (EN 1993-1-8
// Table 6.11, notes: the smallest of the effective lengths taken alone and
// as part of a group).  By hand (Tables 6.4, 6.6):
//   column flange, m 30, e 50, both end rows of the group:
//     alone min(2 pi m, 4 m + 1.25 e) = min(188.50, 182.5) = 182.5,
//     in the group min(pi m + p, 2 m + 0.625 e + 0.5 p) = min(174.25, 131.25) = 131.25;
//   end plate, m 35, e 50: row 1 below the beam flange (alpha 6):
//     alone min(2 pi m, alpha m) = 210, in the group
//     min(pi m + p, 0.5 p + alpha m - (2 m + 0.625 e)) = min(189.96, 148.75) = 148.75;
//   row 2, the group's other end row: alone 202.5, in the group 141.25.
//   k_3 = 0.7 131.25 11/208 = 4.8588, k_4 = 0.9 131.25 19³/30³ = 30.008,
//   k_5,1 = 0.9 148.75 20³/35³ = 24.980, k_5,2 = 0.9 141.25 20³/35³ = 23.720,
//   k_10 = 6.4: k_eff,1 = 2.29663, k_eff,2 = 2.28547;
//   z_eq = (2.29663 300² + 2.28547 220²) / (2.29663 300 + 2.28547 220) = 266.25,
//   k_eq = (2.29663 300 + 2.28547 220) / z_eq = 4.4762,
//   no moment (k_1 left out), k_2 = 0.7 250 11/208 = 9.2548:
//   S_j,ini = E z_eq² / (1/k_2 + 1/k_eq) = 210000 266.25² / 0.33145 = 44913 kNm/rad.
// With the rows' own lengths (182.5, 210, 202.5): 51172 kNm/rad, 14 % stiffer.
TEST(Stiffness, Group_Length_Governs_K3_K4_K5) {
    Fixture f(kConnection_End_Plate);
    f.Done({2, 3, 4, 5, 10});
    Joint_Result_Side& r = f.rs();
    f.Row(0, 182.5, 300.0);
    f.Row(1, 182.5, 220.0);
    r.ep.l_eff[0] = 210.0;
    r.ep.l_eff[1] = 202.5;
    for (int i = 0; i < 2; ++i) r.fc.row_values[kTStub_Row_L_Eff_Min][i] = 131.25;
    r.ep.row_values[kTStub_Row_L_Eff_Min][0] = 148.75;
    r.ep.row_values[kTStub_Row_L_Eff_Min][1] = 141.25;
    r.tension_rows = 2;
    r.end_tension = 50.0;
    r.row_pitch[0] = 80.0;
    r.b_eff_c_wc = 250.0;
    auto k = [&](int row, int n) {
        return Component_Stiffness_Coefficient(&f.j.connection, 0, row, n, &r, nullptr, 0);
    };
    const double k3 = 0.7 * 131.25 * 11.0 / 208.0, k4 = 0.9 * 131.25 * 19.0 * 19.0 * 19.0 / 27000.0;
    const double k5[2] = {0.9 * 148.75 * 8000.0 / 42875.0, 0.9 * 141.25 * 8000.0 / 42875.0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(k(i, 3), k3, 1e-9) << i;
        EXPECT_NEAR(k(i, 4), k4, 1e-9) << i;
        EXPECT_NEAR(k(i, 5), k5[i], 1e-9) << i;
    }
    EXPECT_NEAR(k3, 4.8588, 5e-5);
    EXPECT_NEAR(k4, 30.008, 5e-4);
    const double k_eff[2] = {1.0 / (1.0 / k3 + 1.0 / k4 + 1.0 / k5[0] + 1.0 / kK10),
                             1.0 / (1.0 / k3 + 1.0 / k4 + 1.0 / k5[1] + 1.0 / kK10)};
    EXPECT_NEAR(k_eff[0], 2.29663, 5e-6);
    EXPECT_NEAR(k_eff[1], 2.28547, 5e-6);
    const double sum_kh = k_eff[0] * 300.0 + k_eff[1] * 220.0;
    const double z_eq = (k_eff[0] * 90000.0 + k_eff[1] * 48400.0) / sum_kh;
    EXPECT_NEAR(z_eq, 266.25, 5e-3);
    const double sum = 1.0 / (0.7 * 250.0 * 11.0 / 208.0) + z_eq / sum_kh;
    Print_Capture out;
    EXPECT_EQ(Joint_Rotational_Stiffness(&f.j, 0, &f.element, 0, out.file(), 3), 0);
    EXPECT_NEAR(r.S_j_ini, kE * z_eq * z_eq / sum, 1e-6 * r.S_j_ini);
    EXPECT_NEAR(r.S_j_ini * 1e-6, 44913.0, 1.0);
    // The print shows the length used.
    EXPECT_TRUE(Has(out.Text(), ",  l╬\\eff╬r = 131.2 mm,  m = 30.0 mm"_cp)) << out.Text();
    EXPECT_TRUE(Has(out.Text(), ",  l╬\\eff╬r = 148.8 mm,  m = 35.0 mm"_cp)) << out.Text();
}

// Four-bolt rows after B. Schmidt on a stiffened column: the flange part of
// component 4 bends the column flange (EN 1993-1-8 Table 6.11, k_4 with
// t_fc).  Row 2 (the first row's reach c = 20/2 - 40 + 80 = 50 > 0, f = 0.9),
// alpha_F 0.4, l_eff 200, m_2 25:
//   k_4,F = 0.9 0.4 200 19³ / 25³ = 31.606 (not 36.864 with t_p = 20).
TEST(Stiffness, Four_Bolt_Flange_Part_Of_Component_4_Takes_t_fc) {
    Fixture f(kConnection_End_Plate);
    f.Done({4});
    f.j.connection.right.bolts_per_row = 4;
    f.j.connection.four_bolt_method = 1;
    f.j.connection.column.stiffeners = 1;
    Joint_Result_Side& r = f.rs();
    f.Row(0, 200.0, 430.0);
    f.Row(1, 200.0, 350.0);
    r.tension_bolts[0] = r.tension_bolts[1] = 4;
    r.end_tension = 40.0;
    r.plate_projection_tension = 80.0;
    r.fc.row_values[kTStub_Row_Alpha_F][1] = 0.4;
    r.fc.row_values[kTStub_Row_M2][1] = 25.0;
    Print_Capture out;
    const double k4F = Component_Stiffness_Coefficient(&f.j.connection, 0, 1, 4, &r, out.file(), 2);
    EXPECT_NEAR(k4F, 0.9 * 0.4 * 200.0 * 6859.0 / 15625.0, 1e-9);
    EXPECT_NEAR(k4F, 31.606, 5e-4);
    EXPECT_TRUE(Has(out.Text(), "t╬\\fc╬r· / m╬\\2╬r· = 31.61 mm"_cp)) << out.Text();
}

// S_j,ini = E z² / sum(1/k_i) (EN 1993-1-8 6.3.1) of a welded and an
// end-plate side, one-sided (beta = 1), with M_j,Rd = 200 kNm.
TEST(Stiffness, Initial_And_Secant_Stiffness_By_Hand) {
    // Welded: z = 380; k_1 = 0.38 x 4743 / 380, k_2 = k_3 = 0.7 x 250 x 11 / 208.
    Fixture w(kConnection_Welded);
    w.Done({1, 2, 3});
    w.rs().b_eff_c_wc = w.rs().b_eff_t_wc = 250.0;
    w.rs().d.M = 100e6;
    const double k1 = 0.38 * 4743.0 / 380.0, k23 = 0.7 * 250.0 * 11.0 / 208.0;
    const double S_w = kE * 380.0 * 380.0 / (1.0 / k1 + 2.0 / k23);
    Print_Capture out;
    EXPECT_EQ(Joint_Rotational_Stiffness(&w.j, 0, &w.element, 0, out.file(), 2), 0);
    EXPECT_NEAR(w.rs().S_j_ini, S_w, 1e-6 * S_w);
    // 100 kNm <= 2/3 M_j,Rd: mu = 1.
    EXPECT_NEAR(w.rs().S_j, S_w, 1e-6 * S_w);
    EXPECT_NEAR(w.rs().phi_j, 100e6 / S_w, 1e-12);
    EXPECT_TRUE(Has(out.Text(), Fmt_Static("= %.1lf kNm/rad", S_w * 1e-6))) << out.Text();

    // End plate, one tension row at h_r = z = 430 (h_po 80, e_o 40).
    Fixture e(kConnection_End_Plate);
    e.Done({1, 2, 3, 4, 5, 10});
    e.Row(0, 200.0, 430.0);
    e.rs().tension_rows = 1;
    e.rs().plate_projection_tension = 80.0;
    e.rs().end_tension = 40.0;
    e.rs().b_eff_c_wc = 250.0;
    e.rs().d.M = 200e6;  // = M_j,Rd: mu = 1.5^2.7
    const double sum =
        1.0 / (0.38 * 4743.0 / 430.0) + 1.0 / k23 + 1.0 / kK3 + 1.0 / kK4 + 1.0 / kK5 + 1.0 / kK10;
    const double S_e = kE * 430.0 * 430.0 / sum;
    Print_Capture out2;
    EXPECT_EQ(Joint_Rotational_Stiffness(&e.j, 0, &e.element, 0, out2.file(), 1), 0);
    EXPECT_NEAR(e.rs().S_j_ini, S_e, 1e-6 * S_e);
    EXPECT_NEAR(e.rs().S_j_ini / e.rs().S_j, 2.9885, 5e-5);
    EXPECT_TRUE(Has(out2.Text(), "= 2.988,  © = 2.7"_cp)) << out2.Text();
}

// The 5 % limit of EN 1993-1-8 6.3.1(4) on N_pl,Rd of the beam's own
// cross-section.  The fixture's beam (A 8450 mm², S235) inclined by 15°,
// welded, N_d = 105 kN, M_d = 100 kNm: N_b,Ed = 105 cos 15° = 101.42 kN >
// 5 % N_pl,Rd = 0.05 8450 235 = 99.29 kN, the stiffness may be inaccurate
// (the vertical cut at the face, A/cos 15° = 8748 mm², would allow
// 102.80 kN).
TEST(Stiffness, Normal_Force_Limit_On_The_Beam_Section) {
    Fixture w(kConnection_Welded);
    w.Done({1, 2, 3});
    Joint_Result_Side& r = w.rs();
    r.b_eff_c_wc = r.b_eff_t_wc = 250.0;
    const double c = std::cos(15.0 * kPi / 180.0);
    r.beam.beam_angle = 15.0;
    r.beam.inclined = 1;
    Steel_Profile& f = r.beam.face_profile;
    f = r.beam.profile;
    f.d1 /= c, f.d4 /= c, f.d6 /= c, f.z_s /= c, f.A /= c;
    r.d.N = 105e3;
    r.d.M = 100e6;
    Print_Capture out;
    EXPECT_EQ(Joint_Rotational_Stiffness(&w.j, 0, &w.element, 0, out.file(), 2), 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "|N╬\\b,Ed╬r| = 101.42 kN  >  5%"_cp)) << text;
    EXPECT_TRUE(Has(text, "N╬\\pl,Rd╬r = 99.29 kN  ê  Rotationssteifigkeit ggf. ungenau"_cp))
        << text;
    EXPECT_TRUE(Has(text, "/ └╬\\M0╬r = 1985.75 kN\n"_cp)) << text;
}

// k_1 with one supplementary web plate takes the plate the components take
// (EN 1993-1-8 6.2.6.1(6): A_vc + b_s t_wc): a width left open is the web
// depth clear of the root radii and of the plate's weld legs.  Column
// h 270, t_f 19, r 12 (d_c = 270 - 38 - 24 = 208), t_wc 11, plate t_s 12;
// welded, z = 380, beta 1:
//   a_s 8: leg 11.31 < r, b_s = d_c = 208, A_vc = 4743 + 208 x 11 = 7031
//   a_s 10: leg 14.142 > r, b_s = 270 - 38 - 28.284 = 203.716,
//           A_vc = 4743 + 203.716 x 11 = 6983.87 (with d_c: 7031, 0.7 % stiffer)
//   b_s given 180: A_vc = 4743 + 180 x 11 = 6723
TEST(Stiffness, Column_Web_Shear_Takes_The_Web_Plate_Of_The_Components) {
    const struct {
        double a_s, b_s, A_vc;
    } cases[] = {
        {8.0, 0.0, 4743.0 + 208.0 * 11.0},
        {10.0, 0.0, 4743.0 + (270.0 - 38.0 - 2.0 * std::sqrt(2.0) * 10.0) * 11.0},
        {10.0, 180.0, 4743.0 + 180.0 * 11.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.a_s + k.b_s);
        Fixture f(kConnection_Welded);
        f.Done({1});
        Column_Member& col = f.j.connection.column;
        col.profile.d1 = 270.0;
        col.profile.d6 = 19.0;
        col.profile.r = 12.0;
        col.profile.rolled = 1;
        col.web_plate_count = 1;
        col.web_plate.t = 12.0;
        col.web_plate.b = k.b_s;
        col.web_plate_weld = k.a_s;
        EXPECT_NEAR(Component_Stiffness_Coefficient(&f.j.connection, 0, 0, 1, &f.rs(), nullptr, 0),
                    0.38 * k.A_vc / 380.0, 1e-9);
    }
}

// Table 6.11 names no web plate: k_1, k_2 and k_3 take it as the
// resistances do and the list says so below each value.  The column of the
// test above with one plate t_s 12, a_s 10 (t_s/sqrt 2 = 8.49 <= a_s < t_s,
// S235), welded, z = 380, beta 1, b_eff = 250, d_c = 208:
//   k_1 = 0.38 x 6983.87 / 380 = 6.98 mm (A_vc + b_s t_wc, 6.2.6.1(6))
//   k_2 = 0.7 x 250 x 16.5 / 208 = 13.88 mm (t_w,eff = 1.5 t_wc, 6.2.6.2(6))
//   k_3 = 0.7 x 250 x 15.4 / 208 = 12.96 mm (t_w,eff = 1.4 t_wc, 6.2.6.3(8))
// On an end plate with two rows in tension the k_3 note stands once.
TEST(Stiffness, Web_Plate_Readings_Stand_Below_The_Values) {
    for (const int plates : {1, 0}) {
        Fixture f(kConnection_Welded);
        f.Done({1, 2, 3});
        f.rs().b_eff_c_wc = f.rs().b_eff_t_wc = 250.0;
        Column_Member& col = f.j.connection.column;
        col.profile.d1 = 270.0;
        col.profile.d6 = 19.0;
        col.profile.r = 12.0;
        col.profile.rolled = 1;
        col.web_plate_count = plates;
        col.web_plate.t = 12.0;
        col.web_plate_weld = 10.0;
        Print_Capture out;
        for (int k = 1; k <= 3; ++k)
            Component_Stiffness_Coefficient(&f.j.connection, 0, 0, k, &f.rs(), out.file(), 1);
        const std::string text = out.Text();
        if (plates == 0) {
            EXPECT_FALSE(Has(text, "Stegblech")) << text;
            continue;
        }
        for (const char* line :
             {"/ (╗╬/.╬rz) = 6.98 mm\n Stegblech: A╬\\vc╬r + b╬\\s╬r╬/.╬rt╬\\wc╬r analog EC "
              "3-1-8, 6.2.6.1(6) (in Tabelle 6.11 nicht geregelt)\n"_cp,
              "d╬\\c╬r = 13.88 mm\n Stegblech: t╬\\w,eff╬r = 16.5 mm analog EC 3-1-8, "
              "6.2.6.2(6) (in Tabelle 6.11 nicht geregelt)\n"_cp,
              "d╬\\c╬r = 12.96 mm\n Stegblech: t╬\\w,eff╬r = 15.4 mm analog EC 3-1-8, "
              "6.2.6.3(8) (in Tabelle 6.11 nicht geregelt)\n"_cp})
            EXPECT_TRUE(Has(text, line)) << text;
    }

    Fixture e(kConnection_End_Plate);
    e.Done({3});
    e.Row(0, 200.0, 430.0);
    e.Row(1, 200.0, 350.0);
    Column_Member& col = e.j.connection.column;
    col.web_plate_count = 1;
    col.web_plate.t = 12.0;
    col.web_plate_weld = 10.0;
    Print_Capture out;
    for (int row = 0; row < 2; ++row)
        Component_Stiffness_Coefficient(&e.j.connection, 0, row, 3, &e.rs(), out.file(), 1);
    const std::string text = out.Text();
    EXPECT_EQ(text.find("6.2.6.3(8)"), text.rfind("6.2.6.3(8)")) << text;
    EXPECT_TRUE(Has(text, "6.2.6.3(8)")) << text;
}

TEST(Stiffness, Cases_Without_Stiffness) {
    const struct {
        const char* name;
        void (*change)(Fixture&);
        int result;
        double S_j_ini, S_j, phi;
        const char* line;
    } cases[] = {
        {"compression", [](Fixture& f) { f.rs().load_case = 1; }, 0, 0.0, 0.0, 0.0,
         "nur für biegebeanspruchte Verbindungen"_cp},
        {"layer",
         [](Fixture& f) {
             f.j.connection.right.connection_kind = kConnection_End_Plate;
             f.j.connection.right.has_thermal_layer = 1;
         },
         0, 0.0, 0.0, 0.0, "thermischen Trennschicht nicht ermittelt"},
        {"no M_j,Rd", [](Fixture& f) { f.rs().M_j_Rd = 0.0; }, 0, -2.0, 0.0, 0.0,
         "Rotationssteifigkeit und Verdrehung nicht ermittelbar"},
        {"small moment", [](Fixture& f) { f.rs().d.M = 50000.0; }, 0, -2.0, 0.0, 0.0, nullptr},
        {"cover plates",
         [](Fixture& f) { f.j.connection.right.connection_kind = kConnection_Cover_Plates; }, 0,
         kStiffness_Infinite, kStiffness_Infinite, 0.0, "▓(1/k╬\\i╬r) = 0"_cp},
        {"column web missing", [](Fixture& f) { f.j.connection.column.profile.d_w = 0.0; }, 1, 0.0,
         0.0, 0.0, "Fehler bei der Berechnung"},
    };
    for (const auto& c : cases) {
        Fixture f(kConnection_Welded);
        f.Done({1, 2, 3});
        f.rs().b_eff_c_wc = f.rs().b_eff_t_wc = 250.0;
        f.rs().d.M = 100e6;
        c.change(f);
        Print_Capture out;
        EXPECT_EQ(Joint_Rotational_Stiffness(&f.j, 0, &f.element, 0, out.file(), 1), c.result)
            << c.name;
        if (c.S_j_ini > -1.0) {
            EXPECT_EQ(f.rs().S_j_ini, c.S_j_ini) << c.name;
        } else {
            EXPECT_GT(f.rs().S_j_ini, 1e9) << c.name;  // written
        }
        EXPECT_EQ(f.rs().S_j, c.S_j) << c.name;
        EXPECT_EQ(f.rs().phi_j, c.phi) << c.name;
        if (c.line) {
            EXPECT_TRUE(Has(out.Text(), c.line)) << c.name << "\n" << out.Text();
        }
    }

    // Two-sided joint with equal moments: k_1 drops out.
    Fixture f(kConnection_Welded);
    f.Done({1, 2, 3});
    f.rs().b_eff_c_wc = f.rs().b_eff_t_wc = 250.0;
    f.rs().d.M = f.rs().d2.M = 100e6;
    EXPECT_EQ(Joint_Rotational_Stiffness(&f.j, 0, &f.element, 0, nullptr, 0), 0);
    const double k23 = 0.7 * 250.0 * 11.0 / 208.0;
    EXPECT_NEAR(f.rs().S_j_ini, kE * 380.0 * 380.0 / (2.0 / k23), 1e-3);

    // Flange angles: psi = 3.1, mu = 1.5^3.1 at M_j,Ed = M_j,Rd (only k_2
    // computed here).
    Fixture a(kConnection_Flange_Angles);
    a.Done({2});
    a.rs().b_eff_c_wc = 250.0;
    a.rs().d.M = 200e6;
    a.j.connection.right.angle_profile.d1 = 100.0;
    a.j.connection.right.angle_profile.d2 = 10.0;
    a.j.connection.right.first_row_edge = 60.0;
    a.rs().d2.M = 200e6;  // no k_1
    EXPECT_EQ(Joint_Rotational_Stiffness(&a.j, 0, &a.element, 0, nullptr, 0), 0);
    EXPECT_NEAR(a.rs().S_j_ini / a.rs().S_j, 3.5147, 5e-5);
}

TEST(Lever_Arm, Bolt_Rows_Centroid) {
    // Plate 500 long, lower flange 20, first row 40 below the top: rows at
    // 500 - 10 - 40 = 450 and 350 above the centre of compression.
    Fixture f(kConnection_End_Plate);
    Joint_Side& s = f.j.connection.right;
    s.end_plate.l = 500.0;
    s.first_row_edge = 40.0;
    s.row_pitches[0] = 100.0;
    s.beam.profile.d6 = 20.0;
    const struct {
        int per_row, bolts_1, bolts_2;
        double y;
    } cases[] = {
        {2, 2, 2, 400.0},
        {2, 2, 0, 450.0},                        // a row without bolts counts 0
        {4, 4, 2, (450.0 + 0.5 * 350.0) / 1.5},  // weighted by bolts / full row
        {2, 0, 0, 0.0},                          // no weight
    };
    for (const auto& c : cases) {
        s.bolts_per_row = c.per_row;
        s.row_bolts[0] = c.bolts_1;
        s.row_bolts[1] = c.bolts_2;
        EXPECT_NEAR(Bolt_Rows_Centroid(&f.j.connection, 0, nullptr), c.y, 1e-9) << c.y;
    }
    // From the result side: its tension rows only, with its overhang h_pu
    // -5 (the flange counts 25 thick): 500 - 12.5 - (-5 + 40).
    Joint_Result_Side& r = f.rs();
    s.row_bolts[0] = s.row_bolts[1] = 2;
    s.bolts_per_row = 2;
    r.tension_rows = 1;
    r.tension_bolts[0] = r.tension_bolts[1] = 2;
    r.end_tension = 40.0;
    r.plate_projection_compression = -5.0;
    EXPECT_NEAR(Bolt_Rows_Centroid(&f.j.connection, 0, &r), 452.5, 1e-9);
    s.connection_kind = kConnection_Welded;
    EXPECT_EQ(Bolt_Rows_Centroid(&f.j.connection, 0, nullptr), 0.0);
}

// Flange cleats: the bolts in the beam legs bear on the cleats and on the
// beam flanges, four k_12 (EN 1993-1-8 Table 6.10), each ply with its own
// rows, thickness and free edge in the direction of load (Table 6.11).
// Cleats L 150 x 10 (leg on the beam flange 150 long, t = 10), gap 10,
// beam flanges 20, f_u = 360, M20, only component 12 computed, z = 400 +
// 90 + 5 = 495 mm (bolt row 60 from the column leg's edge).
//   one row, e_t = 40:  k_t,cleat = 1.5 x 10/16 = 0.9375, k_t,flange =
//     1.5 x 20/16 = 1.875; k_b = k_b1 (no k_b2 with one row):
//     cleat, tension:  e_b = 40            -> k_b = 1.0
//     flange, tension: e_b = 150 - 40 - 10 -> k_b = 0.25 x 100/20 + 0.5 = 1.25
//     compression: no free edge            -> k_b = 1.25
//   k_12 = 24 n_b k_b k_t d f_u / E with n_b = 1.
//   two rows, e_t = 40, p_t = 50: n_b = 2, k_b2 = 0.25 x 50/20 + 0.375 =
//     1.0 caps every k_b; flange e_b = 150 - 40 - 50 - 10 = 50: k_b1 = 1.125.
TEST(Stiffness, Flange_Cleats_Bearing_Of_Each_Ply) {
    struct Case {
        int rows;
        double p_t;
        double k_b[4];  // cleat, flange in tension; cleat, flange in compression
    } cases[] = {{1, 70.0, {1.0, 1.25, 1.25, 1.25}}, {2, 50.0, {1.0, 1.0, 1.0, 1.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Fixture a(kConnection_Flange_Angles);
        Joint_Side& s = a.j.connection.right;
        s.angle_profile.d1 = s.angle_profile.d3 = 150.0;
        s.angle_profile.d2 = s.angle_profile.d4 = 10.0;
        s.angle_profile.material.E = kE;
        s.angle_profile.material.f_u = 360.0;
        s.first_row_edge = 60.0;
        s.angle_gap = 10.0;
        s.angle_rows = c.rows;
        s.angle_end_et = 40.0;
        s.angle_pitch_pt = c.p_t;
        a.rs().beam.profile.material.f_u = 360.0;
        a.rs().d.M = 100e6;
        a.rs().d2.M = 100e6;  // no k_1
        a.Done({12});
        const double k_t[4] = {0.9375, 1.875, 0.9375, 1.875};
        double sum = 0.0;
        for (int i = 0; i < 4; ++i)
            sum += 1.0 / (24.0 * c.rows * c.k_b[i] * k_t[i] * 20 * 360 / kE);
        Print_Capture out;
        EXPECT_EQ(Joint_Rotational_Stiffness(&a.j, 0, &a.element, 0, out.file(), 2), 0);
        const double z = 495.0;
        EXPECT_NEAR(a.rs().S_j_ini, kE * z * z / sum, 1e-6 * kE * z * z / sum) << out.Text();
        EXPECT_TRUE(Has(out.Text(), "(Trägerflansch, Zugseite)"_cp)) << out.Text();
    }
    // The row in the leg at the column alone: one row, k_b = k_b1 =
    // min(0.25 x 60/20 + 0.5, 1.25) = 1.25.
    Fixture a(kConnection_Flange_Angles);
    Joint_Side& s = a.j.connection.right;
    s.angle_profile.d2 = 10.0;
    s.angle_profile.material.E = kE;
    s.angle_profile.material.f_u = 360.0;
    s.first_row_edge = 60.0;
    a.rs().shear_rows = 1;
    a.Done({12});
    EXPECT_NEAR(Component_Stiffness_Coefficient(&a.j.connection, 0, 0, 12, &a.rs(), nullptr, 0),
                24.0 * 1.25 * 0.9375 * 20 * 360 / kE, 1e-9);
    // k_11 counts the rows of bolts in shear, those in the beam leg (n_b =
    // n_t = 1, not the connection's 3 rows): 16 x 1 x 20² x 1000 / (210000
    // x 16) = 1.9048 mm.
    a.Done({11});
    a.rs().shear_rows = 3;
    s.angle_rows = 1;
    EXPECT_NEAR(Component_Stiffness_Coefficient(&a.j.connection, 0, 0, 11, &a.rs(), nullptr, 0),
                16.0 * 400.0 * 1000.0 / (kE * 16.0), 1e-9);
}
