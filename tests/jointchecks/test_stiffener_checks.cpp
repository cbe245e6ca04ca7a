#include <gtest/gtest.h>

#include <string>

#include "jointchecks/joint_fixture.h"
#include "jointchecks/stiffener_checks.h"
#include "method/rib_weld_hook.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

Plate Steel_Plate(double t, double b, double l) {
    Plate p;
    Plate_Init(&p);
    Material_Init_Default(&p.material);
    p.t = t, p.b = b, p.l = l;
    return p;
}

// A welded beam (face section h 400, flanges 15, z_s 200: z_b = 385,
// z_bo = z_bu = 192.5) on a stiffened column with flanges 20 mm thick
// (ds = 10 mm); M_d = 50 kNm, N_d = 10 kN, V_d = 80 kN at the face.
struct Stiffened : Joint {
    explicit Stiffened(double t_st = 12.0) {
        Joint_Connection& c = r.connection;
        c.right.connection_kind = kConnection_Welded;
        Steel_Profile& col = c.column.profile;
        col.d4 = col.d6 = 20.0;
        Material_Init_Default(&col.material);
        c.column.stiffeners = 1;
        c.column.stiffener_plate = Steel_Plate(t_st, 0.0, 0.0);
        c.column.stiffener_weld_flange = c.column.stiffener_weld_web = 5.0;
        c.column.stiffener_cope = 20.0;
        r.weld_method = 1;
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        Joint_Result_Side& s = Right();
        Steel_Profile& f = s.beam.face_profile;
        f = joint_fixture::I_Section();
        f.d1 = 400.0, f.d4 = f.d6 = 15.0, f.z_s = 200.0;
        s.beam.profile = f;
        s.N_d = 10e3, s.M_d = 50e6, s.V_d = 80e3;
    }
    Joint_Result_Side& Right() { return r.results[0].side[0]; }
    std::string Run(int level, int* status = nullptr) {
        Print_Capture pc;
        const int result = Stiffeners_Check(&r, 0, &r.results[0], 0, pc.file(), level);
        if (status) *status = result;
        return pc.Text();
    }
};

}  // namespace

// N_R,t = (-10 . 192.5 + 50000 + 80 . 10)/385 = 126.95 kN and N_R,c =
// (10 . 192.5 + 50000 + 80 . 10)/385 = 136.95 kN; both stiffeners are
// checked and their utilisation reaches the side and the combination.
TEST(Stiffeners_Check, Flange_Forces_And_Stiffeners) {
    Stiffened j;
    int status = -1;
    const std::string text = j.Run(2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Has(text, "Nachweis der Stegsteifen"));
    EXPECT_TRUE(Has(text, ") / z = 126.95 kN"));
    EXPECT_TRUE(Has(text, ") / z = 136.95 kN"));
    EXPECT_TRUE(Has(text, ",  ús = t╬\\fc╬r/2 = 10.0 mm"_cp));
    EXPECT_TRUE(Has(text, "Drucksteife (unten)"));
    EXPECT_TRUE(Has(text, "Zugsteife (oben)"));
    EXPECT_TRUE(Has(text, "F╬\\c,Ed╬r = N╬\\R,c╬r = 136.95 kN"_cp));
    const Joint_Result_Side& s = j.Right();
    EXPECT_GT(s.U_ss, 0.0);
    EXPECT_GE(s.U, s.U_ss);
    EXPECT_GE(j->results[0].max_utilisation, s.U_ss);
    // Without a print list the same utilisation.
    const double U = s.U_ss;
    j.Right().U_ss = 0.0;
    EXPECT_EQ(Stiffeners_Check(&j.r, 0, &j->results[0], 0, nullptr, 2), 0);
    EXPECT_DOUBLE_EQ(j.Right().U_ss, U);
}

// A stiffener thinner than 2.5 mm is not checked; 2.5 mm is.
TEST(Stiffeners_Check, Thin_Stiffeners_Are_Not_Checked) {
    for (double t : {2.0, 2.5}) {
        Stiffened j(t);
        const std::string text = j.Run(1);
        EXPECT_EQ(Has(text, "Drucksteife (unten)"), t > 2.4) << t;
    }
}

// A joint without column stiffeners, haunch stiffener or rib has nothing
// to check and writes nothing.
TEST(Stiffeners_Check, Nothing_To_Check) {
    Stiffened j;
    j->connection.column.stiffeners = 0;
    int status = -1;
    const std::string text = j.Run(2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(text.empty()) << text;
    EXPECT_EQ(j.Right().U_ss, 0.0);
}

// The triangular rib takes 20 % of N_R,c and is checked also while the
// diagonal stiffener is in tension.
TEST(Stiffeners_Check, Triangular_Rib_Whatever_The_Diagonal) {
    Stiffened j;
    Column_Member& col = j->connection.column;
    col.stiffeners = 2;
    col.diagonal_present = 1;
    col.diagonal_angle = 45.0;
    col.diagonal_plate = Steel_Plate(10.0, 100.0, 300.0);
    j.Right().M_c = -500e6;
    j.Right().rib = 1;
    Joint_Side& s = j->connection.right;
    s.rib_plate = Steel_Plate(10.0, 80.0, 100.0);
    s.rib_weld = 4.0;
    s.rib_cope = 15.0;
    const std::string text = j.Run(2);
    EXPECT_TRUE(Has(text, " < 0 (Zugkraft)"));
    EXPECT_TRUE(Has(text, "Dreieckrippe (Druck)"));
    EXPECT_TRUE(Has(text, "Annahme: F╬\\c,Ed╬r = 20%"_cp));
    EXPECT_TRUE(Has(text, "Schweißnähte an der Stütze"_cp));
    EXPECT_FALSE(Has(text, "wird nicht nachgewiesen"));
}

// The component method reaches the rib check through its hook once the
// joint checks have registered it.
TEST(Stiffeners_Check, Registers_The_Rib_Check) {
    Stiffener_Checks_Register();
    Steel_Profile p = joint_fixture::I_Section();
    Material_Init_Default(&p.material);
    const Plate rib = Steel_Plate(10.0, 80.0, 0.0);
    double U_hook = -5.0, U = -5.0;
    const int hook = Rib_Weld_Check_Call(&p, 1, 1, 0, 100e3, 2, &rib, 20.0, 4.0, 4.0, 0.0, 1.0,
                                         1.25, &U_hook, nullptr, nullptr, 0);
    EXPECT_EQ(hook, Check_Rib_Welds(&p, 1, 1, 0, 100e3, 2, &rib, 20.0, 4.0, 4.0, 0.0, 1.0, 1.25, &U,
                                    nullptr, nullptr, 0));
    EXPECT_GT(U_hook, 0.0);
    EXPECT_DOUBLE_EQ(U_hook, U);
}
