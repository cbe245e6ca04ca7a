#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointchecks/joint_fixture.h"
#include "jointchecks/stiffener_checks.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string& text, const char* part) {
    int n = 0;
    for (size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1)) ++n;
    return n;
}

// A welded beam splice with a plate 20 x 200 x 500 mm of S235 reaching
// 30 mm above and 40 mm below the beam; gamma_M0 1.0, gamma_M2 1.25.
struct Splice : Joint {
    Splice() : Joint(kJoint_Beam_Splice) {
        Joint_Connection& c = r.connection;
        c.right.connection_kind = kConnection_Welded;
        Plate& p = c.intermediate_plate;
        Plate_Init(&p);
        Material_Init_Default(&p.material);
        p.t = 20.0, p.b = 200.0, p.l = 500.0;
        c.intermediate_plate_top = 30.0;
        c.intermediate_plate_bottom = 40.0;
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        Beam(r.current->side[0]);
    }
    // The member at the plate: flanges 15 mm, web 10 mm, S235, no web weld.
    static void Beam(Joint_Result_Side& s) {
        Steel_Profile& p = s.beam.profile;
        p.d2 = 10.0, p.d4 = 15.0, p.d6 = 15.0;
        Material_Init_Default(&p.material);
        s.weld_web.a = 0.0;
    }
    Joint_Result_Side& Right() { return r.current->side[0]; }
    // The check with one element passed twice, as for a beam splice.
    std::string Run(int level, int* result = nullptr) {
        Print_Capture pc;
        const int status = Intermediate_Plate_Check(&r, r.current, r.current, pc.file(), level);
        if (result) *result = status;
        return pc.Text();
    }
};

}  // namespace

// One element passed twice counts twice: sum V_b,t = 40 kN, sum V_b,c =
// 60 kN, the larger one compresses the plate: N_c,Rd = 200 . 20 . 235 =
// 940.00 kN; in shear V_pl,Rd = 200 . 20 . 235 / 3^1/2 = 542.71 kN.
TEST(Intermediate_Plate, Compression_And_Shear_Resistances) {
    Splice j;
    j.Right().V_bt = 20e3, j.Right().V_bc = 30e3, j.Right().V_bw = 50e3;
    int result = -1;
    const std::string text = j.Run(2, &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Has(text, "Nachweis des Zwischenblechs"));
    EXPECT_TRUE(
        Has(text, "lokale Beanspruchung F╬\\zp,Ed╬r = max(▓V╬\\b,t╬r,▓V╬\\b,c╬r) = 60.00 kN"_cp));
    EXPECT_TRUE(Has(text, "F╬\\zp,Rd╬r = 940.00 kN"_cp));
    EXPECT_TRUE(Has(text, "Blech:  V╬\\zp,Rd╬r = 542.71 kN"_cp));
    EXPECT_TRUE(Has(text, "Druckbeanspruchbarkeit"_cp));
    // Both parts formed a utilisation; the field keeps the larger one, of
    // the shear part here.
    const double U_shear = 50e3 / (200.0 * 20.0 * 235.0 / std::sqrt(3.0));
    EXPECT_NEAR(j.Right().U_intermediate_plate, U_shear, 1e-12);
    EXPECT_NEAR(j->current->max_utilisation, U_shear, 1e-12);
}

// The plate in tension is checked against N_t,Rd = min(940, 0.9 . 200 .
// 20 . 360/1.25 = 1036.8) kN.  The field keeps the normal-force part's U
// although the shear part comes last with a smaller one.
TEST(Intermediate_Plate, Tension_Part_Governs_The_Field) {
    Splice j;
    j.Right().V_bt = -150e3, j.Right().V_bw = 50e3;
    const std::string text = j.Run(2);
    EXPECT_TRUE(Has(text, "Zugbeanspruchung"));
    EXPECT_TRUE(Has(text, "U╬\\zp╬r = 0.319"_cp));
    EXPECT_TRUE(Has(text, "U╬\\zp╬r = 0.092"_cp));
    EXPECT_NEAR(j.Right().U_intermediate_plate, 300.0 / 940.0, 1e-12);
    EXPECT_NEAR(j.Right().U, 300.0 / 940.0, 1e-12);
}

// Web welds of both members with a = 5 mm over l_eff = 500 - 30 - 40 - 15
// - 15 = 400 mm: directional 2 a l_eff f_1w,d / 3^1/2 with f_1w,d =
// 360/(0.8 . 1.25) = 360 N/mm² gives 831.38 kN; simplified 2 a l_eff
// f_vw,d with f_vw,d = 207.8 N/mm² gives 831.20 kN.
TEST(Intermediate_Plate, Web_Weld_Resistances) {
    const struct {
        int weld_method;
        double f_u;
    } cases[] = {{0, 360.0}, {1, 207.8 * 1.7320508075688772}};
    for (const auto& c : cases) {
        Splice j;
        j->weld_method = c.weld_method;
        Material& m = j->connection.intermediate_plate.material;
        m.user_defined = 1;
        m.f_y40 = 235.0, m.f_u40 = c.f_u, m.beta_w = 0.8;
        Material_Check(&m, 20.0, nullptr, 0, "");
        // f_u / (3^1/2 . 0.8 . 1.25) = 207.8 for the simplified method.
        Joint_Result_Side& s = j.Right();
        s.V_bw = -80e3;
        s.weld_web.a = 5.0;
        Joint_Result other = *j->current;
        other.side[0].V_bw = 50e3;
        Print_Capture pc;
        EXPECT_EQ(Intermediate_Plate_Check(&j.r, j->current, &other, pc.file(), 2), 0);
        const std::string text = pc.Text();
        const char* value = c.weld_method == 0 ? " = 831.38 kN" : " = 831.20 kN";
        EXPECT_EQ(Count(text, value), 2) << text;
        EXPECT_TRUE(Has(text, "Schweißnähte an der Stütze"_cp));
        // V_zp,Ed is the larger magnitude, not the sum.
        EXPECT_TRUE(Has(text, "V╬\\zp,Ed╬r = |V╬\\b,w╬r| = 80.00 kN"_cp));
        // The plate governs: 542.71 kN.
        EXPECT_TRUE(Has(text, "V╬\\zp,Rd╬r = 542.71 kN\n"_cp));
        EXPECT_NEAR(other.side[0].U_intermediate_plate, 80.0 / 542.7105, 1e-5);
    }
}

// Without forces neither part is required and nothing is stored; at level
// 0 only the heading and the notes appear.
TEST(Intermediate_Plate, Nothing_To_Check) {
    Splice j;
    j.Right().U_intermediate_plate = 0.25;
    int result = -1;
    const std::string text = j.Run(0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Count(text, "Nachweis nicht erforderlich"), 2);
    EXPECT_FALSE(Has(text, "Normalkraft"));
    EXPECT_EQ(j.Right().U_intermediate_plate, 0.25);
}

// Level 0 writes the verdict lines without "Nachweis:".
TEST(Intermediate_Plate, Minimal_Level_Verdicts) {
    Splice j;
    j.Right().V_bc = 30e3, j.Right().V_bw = 50e3;
    const std::string text = j.Run(0);
    EXPECT_TRUE(Has(text, "F╬\\zp,Ed╬r = 60.0 kN  <  F╬\\zp,Rd╬r = 940.0 kN"_cp));
    EXPECT_TRUE(Has(text, "V╬\\zp,Ed╬r = 50.0 kN"_cp));
    EXPECT_FALSE(Has(text, "Nachweis:"));
    EXPECT_FALSE(Has(text, "Tragfähigkeit"_cp));
}

// A plate without thickness fails the input check of both parts: the
// data-check line, no utilisation, a non-zero result.
TEST(Intermediate_Plate, Invalid_Plate) {
    Splice j;
    j->connection.intermediate_plate.t = 0.0;
    j.Right().V_bc = 30e3, j.Right().V_bw = 50e3;
    int result = 0;
    const std::string text = j.Run(1, &result);
    EXPECT_NE(result, 0);
    EXPECT_EQ(Count(text, "Fehler beim Datencheck"), 2);
    EXPECT_EQ(j.Right().U_intermediate_plate, 0.0);
}
