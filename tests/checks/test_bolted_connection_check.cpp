// Complete check of a bolted connection against hand calculations to
// EN 1993-1-8: the outcome bits of each failure, the utilisation rule and
// the closing verdict, connections that cannot be determined, pins and eye
// bars (3.13), a bolt in bending through a separation layer, slip at
// serviceability (3.9), angles on one leg (3.10.3) and blind holes.
// M20 8.8 (A = 314.16 mm², A_s = 245 mm²), d0 = 22 mm, S235 plates of 10 mm.
#include <cmath>
#include <functional>

#include "checks/bolted_connection_check.h"
#include "checks/fastener_resistance.h"
#include "connection_fixture.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Material Steel(double f_y, double f_u) {
    Material m;
    Material_Init_Default(&m);
    m.user_defined = 1;
    m.f_y40 = m.f_y80 = m.f_y_over80 = m.f_y = f_y;
    m.f_u40 = m.f_u80 = m.f_u_over80 = m.f_u = f_u;
    return m;
}

// A pin of S235 (d = 30 mm, d0 = 31 mm) through eye bar 1 (t1 = 20 mm) and
// two eye bars 2 (t2 = 12 mm) with a gap of 2 mm: F_v,Rd = 0.6 · 360 ·
// 706.86 / 1.25 = 122.15 kN per plane, M_Rd = 1.5 · 235 · 2650.7 = 0.934
// kNm, lever (20 + 8 + 24)/8 = 6.5 mm.
void Set_Pin(Bolted_Connection& c) {
    Bolt& b = c.bolt;
    Bolt_Init(&b);
    b.kind = kBolt_Pin;
    b.material_choice = 2;
    b.material = Steel(235, 360);
    b.pin_diameter = 30;
    b.d0 = 31;
    c.plate1 = S235_Plate(20);
    c.plate2 = S235_Plate(12);
    c.eye_bar_gap = 2;
    c.f_v_ed = 100000;
    c.e1_1 = 60, c.e2 = 40;
}

class Check_Test : public Connection_Test {
  protected:
    Check_Test() {
        sf_.gamma_M3_ser = 1.1;
        sf_.gamma_M4 = 1.25;
        sf_.gamma_M6_ser = 1.0;
        c_.shear_category = kShear_Category_None;
        c_.tension_category = kTension_Category_None;
        c_.with_forces = 1;
        c_.closing_verdict = 1;
        c_.e1_1 = c_.e1_2 = 40, c_.p1 = 70, c_.e2 = 30, c_.p2 = 60;
    }
    int Run(FILE* file = nullptr, int detail = 1) {
        return Check_Bolted_Connection(&c_, file, detail);
    }
    std::string Printed(int detail) {
        Print_File p;
        const double indent = OLI_Get_Left_Indent();
        Run(p.f, detail);
        EXPECT_EQ(OLI_Get_Left_Indent(), indent);
        return p.Text();
    }
};

TEST_F(Check_Test, EachFailureSetsItsOutcomeBits) {
    const struct {
        const char* what;
        std::function<void(Bolted_Connection&)> set;
        uint32_t outcome;
    } cases[] = {
        {"angle on one leg: N_u,Rd = 2 (30 - 11) 10 360 / 1.25 = 109.44 kN",
         [](Bolted_Connection& c) { c.check_angle = 1, c.n_ed = 120000; }, 0x1},
        {"blind hole in a 40 mm plate: e = 25 mm < 1.567 d = 31.33 mm (no punching)",
         [](Bolted_Connection& c) {
             c.bolt.blind_hole = 1, c.bolt.delta_e = 25, c.plate2 = S235_Plate(40);
             c.tension_category = kTension_Category_D, c.f_t_ed = 50000;
         },
         0x1},
        {"shear: F_v,Rd = 120.64 kN",
         [](Bolted_Connection& c) {
             c.shear_category = kShear_Category_A, c.check_bearing = 0, c.f_v_ed = 130000;
         },
         0x3},
        {"tension: F_t,Rd = 141.12 kN, punching passes",
         [](Bolted_Connection& c) { c.tension_category = kTension_Category_D, c.f_t_ed = 150000; },
         0x5},
        {"shear 0.663 + tension 100/(1.4 141.12) = 1.169",
         [](Bolted_Connection& c) {
             c.shear_category = kShear_Category_A, c.check_bearing = 0, c.f_v_ed = 80000;
             c.tension_category = kTension_Category_D, c.f_t_ed = 100000;
         },
         0x7},
        {"pin bending: M_Ed = 150 kN 6.5 mm = 0.975 kNm > 0.934 kNm",
         [](Bolted_Connection& c) { Set_Pin(c), c.f_v_ed = 150000; }, 0x81},
        {"bearing: F_b,Rd = 2.118 0.606 360 20 10 / 1.25 = 73.94 kN",
         [](Bolted_Connection& c) {
             c.shear_category = kShear_Category_A, c.check_shear = 0, c.f_v_ed = 80000;
         },
         0x101},
        {"eye bar type B: e1 = 49.6 mm = 1.6 d0",
         [](Bolted_Connection& c) { Set_Pin(c), c.eye_bar_geometry = 2, c.e1_1 = 49.6; }, 0x201},
        {"punching of a 4 mm plate: B_p,Rd = 68.4 kN",
         [](Bolted_Connection& c) {
             c.tension_category = kTension_Category_D, c.f_t_ed = 100000;
             c.plate2 = S235_Plate(4);
         },
         0x401},
    };
    const Bolted_Connection base = c_;
    for (const auto& k : cases) {
        c_ = base;
        k.set(c_);
        EXPECT_EQ(Run(), 1) << k.what;
        EXPECT_EQ(c_.outcome, k.outcome) << k.what;
    }
    // The pin of the bending case passes at 100 kN: u_max from its bending,
    // 0.65 / 0.934.
    c_ = base;
    Set_Pin(c_);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_NEAR(c_.results.u_max, 650000 / (1.5 * 235 * kPi * 27000 / 32), 1e-9);
}

TEST_F(Check_Test, UtilisationJustAboveOneCountsAsOne) {
    c_.shear_category = kShear_Category_A;
    c_.check_bearing = 0;
    const double F_v = 0.6 * 800 * kPi * 100 / 1.25;
    c_.f_v_ed = 1.0005 * F_v;
    std::string text = Printed(1);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_EQ(c_.results.u_max, 1.0);
    EXPECT_TRUE(Contains(text, std::string("U = 1.000  ") + Relation_Sign_Le(1.0f, 1.0f) + "  1  " +
                                   Markup_Ok() + "\n"));
    EXPECT_TRUE(Contains(text, std::string("╬B"_cp) + Markup_Check_Passed()));

    c_.f_v_ed = 1.0011 * F_v;
    text = Printed(1);
    EXPECT_EQ(c_.outcome, 0x3u);
    EXPECT_NEAR(c_.results.u_max, 1.0011, 1e-9);
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung U╬\\max╬r = 1.001  >  1  "_cpv));
    EXPECT_TRUE(Contains(text, Markup_Capacity_Not_Given()));
}

// M12 in holes of 2 mm clearance (d0 = 14 mm, no 0.8 on bearing), EN 1993-1-8 3.6.1(5): the
// bearing resistance must reach the shear resistance without the factor
// 0.85, for every grade; equality passes.  Shank in the shear plane:
// F_v = 0.6 f_ub 113.10 / 1.25 = 21.71 kN (4.6), 43.43 kN (8.8, then 0.85
// times that, 36.92 kN).  End bolt: alpha_b = 40/42 = 0.952, k1 =
// min(2.8 30/14 - 1.7, 2.5) = 2.5: F_b = 2.5 0.952 360 12 t / 1.25 =
// 8228.6 t N, reaching F_v at t = 2.639 mm (4.6) and 5.278 mm (8.8).
TEST_F(Check_Test, M12InTwoMillimetreHolesForEveryGrade) {
    const double F_b_per_mm = 2.5 * (40.0 / 42.0) * 360 * 12 / 1.25;
    const struct {
        int grade;
        double f_ub, t_delta;
        uint32_t outcome;
    } cases[] = {
        {0, 400, 0.0, 0},
        {0, 400, -0.001, 0x3},
        {5, 800, 0.0, 0},
        {5, 800, -0.001, 0x3},
    };
    for (const auto& k : cases) {
        const double F_v = 0.6 * k.f_ub * kPi * 36 / 1.25;
        c_.bolt = Make_Bolt(4, k.grade);
        Bolt_Check(&c_.bolt, nullptr, 0);
        c_.bolt.hole_type = 1;  // the nominal clearance comes from the table
        c_.bolt.oversize = 2.0;
        c_.shear_category = kShear_Category_A;
        c_.f_v_ed = 1000;
        c_.plate1 = c_.plate2 = S235_Plate(F_v / F_b_per_mm + k.t_delta);
        const std::string text = Printed(1);
        EXPECT_NEAR(c_.results.f_v_rd, F_v * (k.grade == 5 ? 0.85 : 1.0), 1e-6) << k.grade;
        EXPECT_EQ(c_.outcome, k.outcome) << k.grade << " " << k.t_delta;
        EXPECT_TRUE(Contains(text, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cpv));
        if (k.grade == 5) {
            EXPECT_TRUE(Contains(text, "F╬\\v,Rd╬r/0.85 = 43.43 kN"_cpv)) << k.t_delta;
        }
    }
}

TEST_F(Check_Test, TwoShearPlanesHalveShearAndBearingOfPlate2) {
    c_.shear_category = kShear_Category_A;
    c_.shear_planes = 2;
    c_.f_v_ed = 60000;
    const std::string text = Printed(2);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r/2 = 30.0 kN  <  F╬\\v,Rd╬r = 120.64 kN"_cpv));
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = 60.0 kN  <  F╬\\b,Rd╬r"_cpv));
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r/2 = 30.0 kN  <  F╬\\b,Rd╬r"_cpv));
    // Bearing of plate 1 governs: 60 kN against 73.94 kN.
    EXPECT_NEAR(c_.results.u_max, 60000 / c_.results.f_b_rd_1, 1e-12);
    EXPECT_NEAR(c_.results.f_b_rd_1, (2.8 * 30 / 22 - 1.7) * (40 / 66.0) * 360 * 20 * 10 / 1.25,
                1e-6);
}

TEST_F(Check_Test, CategoryCAndInjectionBolts) {
    // Category C, M20 10.9 HV: F_s,Rd = 0.5 · 171.5 / 1.25 = 68.6 kN, F_b,Rd
    // = 73.94 kN, N_net,Rd = 1000 · 235 = 235 kN; check_shear has no effect.
    Bolt hv = Make_Bolt(6, 6);
    hv.large_wrench = hv.slip_resistant = 1;
    Material_Init_Default(&hv.material);
    Bolt_Check(&hv, nullptr, 0);
    c_.bolt = hv;
    c_.shear_category = kShear_Category_C;
    c_.check_shear = 0;
    c_.a_net_slip = 1000;
    c_.f_v_ed = 40000, c_.sum_f_v_ed = 200000;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(c_.results.f_s_rd, 68600, 1e-6);
    EXPECT_EQ(c_.results.f_v_rd, 0.0);
    EXPECT_NEAR(c_.results.n_net_rd, 235000, 1e-6);
    EXPECT_NEAR(c_.results.u_max, 200000 / 235000.0, 1e-12);
    c_.sum_f_v_ed = 240000;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(c_.outcome, 0x7u);

    // Injection bolt in category A: the resin, then nothing but the verdict
    // (no tension, no block tearing).  F_b,Rd,resin = 1.2 · 1 · 20 · 10 ·
    // 4/3 · 150 / 1.25 = 38.4 kN.
    Bolt injection = Make_Bolt(6, 5, kBolt_Injection);
    Material_Init_Default(&injection.material);
    Bolt_Check(&injection, nullptr, 0);
    c_.bolt = injection;
    c_.shear_category = kShear_Category_A;
    c_.check_shear = 1;
    c_.tension_category = kTension_Category_D;
    c_.f_t_ed = 10000;
    c_.check_block_tearing = 1, c_.a_nt = 500, c_.a_nv = 900, c_.v_eff_ed = 1e6;
    c_.f_v_ed = 30000;
    const std::string text = Printed(1);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_NEAR(c_.results.f_b_rd_resin, 38400, 1e-6);
    EXPECT_NEAR(c_.results.u_max, 30000 / 38400.0, 1e-12);
    EXPECT_EQ(c_.results.f_t_rd, 0.0);
    EXPECT_EQ(c_.results.v_eff_rd, 0.0);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = 30.0 kN  <  F╬\\b,Rd,resin╬r = 38.40 kN"_cpv));
}

TEST_F(Check_Test, ConnectionWithoutDeterminableUtilisation) {
    // No category and no other check: nothing has been verified.
    std::string text = Printed(1);
    EXPECT_EQ(c_.outcome, 0x1u);
    EXPECT_EQ(c_.results.u_max, -1.0);
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung nicht ermittelbar\n"));
    EXPECT_TRUE(Contains(text, Markup_Capacity_Not_Given()));
    EXPECT_FALSE(Contains(text, Markup_Check_Passed()));

    // Without forces only resistances are asked for.
    c_.with_forces = 0;
    EXPECT_EQ(Printed(1), "");
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_EQ(c_.results.u_max, 0.0);

    // A pin whose bending resistance is zero under a moment.
    c_.with_forces = 1;
    Set_Pin(c_);
    c_.flags = kBC_Pin_No_Bearing;
    sf_.gamma_M0 = 0;
    text = Printed(1);
    EXPECT_TRUE(Contains(text, "M╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt"_cpv));
    EXPECT_EQ(c_.outcome, 0x1u);
    EXPECT_EQ(c_.results.u_max, -1.0);
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung nicht ermittelbar\n"));
}

TEST_F(Check_Test, SlipAtServiceabilityInCategoryB) {
    // M20 10.9 HV: F_p,C = 0.7 · 1000 · 245 = 171.5 kN; k_s = 1, n = 1,
    // mu = 0.5, gamma_M3,ser = 1.1.
    auto slip_bolt = [](int kind) {
        Bolt b = Make_Bolt(6, 6, kind);
        b.large_wrench = 1;
        b.slip_resistant = 1;
        Material_Init_Default(&b.material);
        Bolt_Check(&b, nullptr, 0);
        return b;
    };
    const double full = 0.5 * 171500 / 1.1, reduced = 0.5 * (171500 - 0.8 * 20000) / 1.1;
    const struct {
        int kind, tension_category, forces;
        double expected;
    } cases[] = {
        {kBolt_Screw, kTension_Category_E, 1, reduced},
        {kBolt_Screw, kTension_Category_None, 1, full},
        {kBolt_Screw, kTension_Category_E, 0, full},
        {kBolt_Injection, kTension_Category_E, 1, full},
    };
    c_.f_t_ed_ser = 20000;
    for (const auto& k : cases) {
        c_.bolt = slip_bolt(k.kind);
        c_.tension_category = k.tension_category;
        c_.with_forces = k.forces;
        EXPECT_EQ(Slip_Resistance_SLS(&c_, nullptr, 0), 0);
        EXPECT_NEAR(c_.results.f_s_rd_ser, k.expected, 1e-9) << k.kind << k.tension_category;
        EXPECT_NEAR(c_.results.f_p_c, 171500, 1e-9);
    }
    Print_File combined;
    c_.bolt = slip_bolt(kBolt_Screw);
    c_.tension_category = kTension_Category_E;
    c_.with_forces = 1;
    Slip_Resistance_SLS(&c_, combined.f, 1);
    EXPECT_TRUE(
        Contains(combined.Text(), "Gleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)\n"));
    EXPECT_TRUE(
        Contains(combined.Text(), "/ └╬\\M3,ser╬r = 70.68 kN,  k╬\\s╬r = 1.00,  n = 1\n"_cpv));

    // A bolt that is not preloaded has no slip resistance.
    c_.bolt = Checked_M20(5);
    Print_File p;
    EXPECT_EQ(Slip_Resistance_SLS(&c_, p.f, 1), 1);
    EXPECT_EQ(c_.results.f_s_rd_ser, 0.0);
    EXPECT_TRUE(Contains(p.Text(), "Schraube nicht gleitfest (kontrolliert voll) vorgespannt"));

    // A tension that takes the whole preload: the fault names F_s,Rd,ser.
    c_.bolt = slip_bolt(kBolt_Screw);
    c_.shear_category = kShear_Category_B;
    c_.tension_category = kTension_Category_E;
    c_.with_forces = 1;
    c_.f_v_ed = c_.f_v_ed_ser = 20000;
    c_.f_t_ed_ser = 220000;
    const std::string text = Printed(1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\s,Rd,ser╬r < 0 "_cpv));
    EXPECT_EQ(c_.outcome & 0x3u, 0x3u);
    EXPECT_EQ(c_.results.u_max, -1.0);
}

TEST_F(Check_Test, AngleOnOneLegReductionFactors) {
    // d0 = 22 mm, A_net = 500 mm², f_u = 360 N/mm², gamma_M2 = 1.25.
    c_.a_net_angle = 500;
    const struct {
        int n;
        double p1, beta;
    } cases[] = {{2, 2.5 * 22, 0.4}, {3, 3.75 * 22, 0.6}, {2, 5 * 22, 0.7}, {3, 6 * 22, 0.7}};
    for (const auto& k : cases) {
        c_.angle_bolts_per_row = k.n;
        c_.p1 = k.p1;
        EXPECT_EQ(Angle_One_Leg_Resistance(&c_, nullptr, 0), 0);
        EXPECT_NEAR(c_.results.n_u_rd, k.beta * 500 * 360 / 1.25, 1e-6) << k.n << " " << k.p1;
    }
    Print_File p;
    c_.angle_bolts_per_row = 3;
    c_.p1 = 3.75 * 22;
    Angle_One_Leg_Resistance(&c_, p.f, 2);
    EXPECT_TRUE(
        Contains(p.Text(), "Abminderungsbeiwert ╗╬\\3╬r = 0.60 für p╬\\1╬r = 82.5 mm\n"_cpv));

    // No pitch: the formula of one bolt, 2 (e2 - 0.5 d0) t f_u / gamma_M2.
    c_.angle_bolts_per_row = 2;
    c_.p1 = 0;
    Angle_One_Leg_Resistance(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.n_u_rd, 2 * (30 - 11) * 10 * 360 / 1.25, 1e-6);
}

TEST_F(Check_Test, BlindHoleEngagementDepthIsAMultipleOfTheDiameter) {
    // 8.8 in S235: (600/360)(0.3 + 0.0008 · 800) = 1.567, times d = 20 mm.
    const double e_req = 600.0 / 360 * (0.3 + 0.64) * 20;  // 31.33 mm
    const struct {
        double e;
        int result;
        const char* shown;
    } cases[] = {{32, 0, "= 31.33 mm"},
                 {e_req - 0.005, 0, "= 31.33 mm"},
                 {31.32, 1, "= 31.33 mm"},
                 {20, 1, "= 31.33 mm"}};
    for (const auto& k : cases) {
        Print_File p;
        EXPECT_EQ(Blind_Hole_Depth_Check(360, 800, 20, k.e, p.f, 1), k.result) << k.e;
        EXPECT_TRUE(Contains(p.Text(), k.shown)) << p.Text();
        EXPECT_TRUE(Contains(p.Text(), k.result ? Markup_Not_Ok() : Markup_Ok()));
    }
    // Within 0.01 mm the depth given is taken as the required one.
    Print_File q;
    EXPECT_EQ(Blind_Hole_Depth_Check(360, 800, 20, 31.325, q.f, 0), 0);
    EXPECT_TRUE(Contains(q.Text(), std::string("= 31.32 mm  ") + Relation_Sign_Le(1.0f, 1.0f)));
    // A bolt not stronger than the plate: not determinable.
    Print_File r;
    EXPECT_EQ(Blind_Hole_Depth_Check(360, 360, 20, 50, r.f, 1), 1);
    EXPECT_TRUE(Contains(r.Text(), "f╬\\u╬r > f╬\\ub╬r: Ð nicht ermittelbar"_cpv));
}

// ---- Pins and eye bars ------------------------------------------------------------

class Pin_Test : public Check_Test {
  protected:
    Pin_Test() { Set_Pin(c_); }
};

TEST_F(Pin_Test, ShearHalvedAndMomentFromTheEyeBars) {
    std::string text = Printed(2);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 122.15 kN"_cpv));
    EXPECT_EQ(c_.m_ed, 650000);  // N mm
    EXPECT_TRUE(Contains(text, "M╬\\Ed╬r = 0.65 kNm  <  M╬\\Rd╬r = 0.934 kNm"_cpv));
    EXPECT_TRUE(Contains(text, "F╬\\b,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN  <  F╬\\b,Rd╬r = 126.90 kN"_cpv));
    const double v = 50000 / c_.results.f_v_rd, m = 650000 / c_.results.m_rd;
    EXPECT_NEAR(c_.results.u_shear_bending, v * v + m * m, 1e-12);

    // A bolt through a separation layer carries the whole force per plane.
    c_.flags = kBC_Pin_Through_Layer;
    text = Printed(1);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = F╬\\Ed╬r = 100.0 kN"_cpv));

    // No lever: the moment is kept.
    c_.flags = 0;
    c_.plate1.t = c_.plate2.t = 1, c_.eye_bar_gap = -1.5;
    c_.m_ed = 123;
    Run();
    EXPECT_EQ(c_.m_ed, 123);
}

TEST_F(Pin_Test, EyeBarGeometryTypeB) {
    // d0 = 31 mm: min e1 = 49.6 mm; e2 = 40 mm keeps c, e1 - e2 and e2.
    c_.eye_bar_geometry = 2;
    c_.e2 = 40;
    const struct {
        double e1;
        uint32_t outcome;
    } cases[] = {{49.6, 0x201}, {49.605, 0x201}, {49.61, 0}};
    for (const auto& k : cases) {
        c_.e1_1 = k.e1;
        Run();
        EXPECT_EQ(c_.outcome, k.outcome) << k.e1;
    }
    c_.e1_1 = 49.605;
    const std::string text = Printed(1);
    EXPECT_TRUE(Contains(text, std::string("e╬\\1╬r = 49.6 mm  "_cp) + Relation_Sign_Ge(1, 1) +
                                   "  min e╬\\1╬r = 49.6 mm  "_cp + Markup_Not_Ok()));
    EXPECT_TRUE(Contains(text, "Kontrolle der Abstände s. Augenstab 1\n"_cpv));
    EXPECT_TRUE(Contains(text, "Voraussetzungen nicht erfüllt (Geometrie)"_cpv));

    // Eye bar 1 not checked: eye bar 2 checks the distances itself.
    c_.flags = kBC_Plate1_Unchecked;
    EXPECT_FALSE(Contains(Printed(1), "Kontrolle der Abstände"_cpv));
    EXPECT_EQ(c_.outcome, 0x201u);
    // Neither eye bar checked: no geometry, no bearing.
    c_.flags = kBC_Plate1_Unchecked | kBC_Plate2_Unchecked;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(c_.results.f_b_rd_1, 0.0);
}

TEST_F(Pin_Test, EyeBarGeometryTypeAWithTolerance) {
    // Eye bar 1: F = 100 kN, t = 20 mm: a_min = 100000/(2 · 20 · 235) + 2/3 · 31.
    c_.eye_bar_geometry = 1;
    const double a_min = 100000.0 / (2 * 20 * 235) + 2.0 / 3 * 31;
    c_.e1_1 = a_min + 15.5 - 0.0005;
    EXPECT_EQ(Run(), 0);
    c_.e1_1 = a_min + 15.5 - 0.002;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(c_.outcome, 0x201u);
}

TEST_F(Pin_Test, ReplaceablePinServiceability) {
    const double F_ser = 72000;
    c_.bolt.pin_replaceable = 1;
    c_.f_v_ed_ser = F_ser;
    const std::string text = Printed(1);
    // Eye bar 1: F_b,Rd,ser = 0.6 · 30 · 20 · 235 = 84.6 kN; sigma_h,Ed =
    // 0.591 (E F (d0 - d) / (d² t))^1/2 with d0 - d = 1 mm.
    EXPECT_NEAR(c_.results.f_b_rd_ser_1, 84600, 1e-6);
    EXPECT_NEAR(c_.results.sigma_h_ed_1, 0.591 * std::sqrt(210000.0 * F_ser / (900 * 20)), 1e-9);
    EXPECT_NEAR(c_.results.f_h_rd_1, 2.5 * 235, 1e-9);
    EXPECT_NEAR(c_.results.sigma_h_ed_2, 0.591 * std::sqrt(210000.0 * F_ser / 2 / (900 * 12)),
                1e-9);
    EXPECT_NEAR(c_.m_ed_ser, F_ser * 6.5, 1e-9);
    EXPECT_NEAR(c_.results.m_rd_ser, 0.8 * 235 * kPi * 27000 / 32, 1e-6);
    EXPECT_TRUE(Contains(text, "M╬\\Ed,ser╬r = 0.47 kNm  <  M╬\\Rd,ser╬r = 0.498 kNm"_cpv));
    EXPECT_EQ(c_.outcome, 0u);

    // A hole that fits the pin gives no contact stress; a hole smaller than
    // the pin or no eye bar thickness gives none that can be determined.
    const struct {
        double d0, t;
        int result;
        double sigma;
    } cases[] = {{30, 20, 0, 0.0}, {29.5, 20, 1, -1.0}, {31, 0, 1, -1.0}};
    for (const auto& k : cases) {
        c_.bolt.d0 = k.d0, c_.plate1.t = k.t;
        EXPECT_EQ(Pin_Contact_Bearing_Stress(&c_, nullptr, 0, 1), k.result) << k.d0;
        EXPECT_EQ(c_.results.sigma_h_ed_1, k.sigma) << k.d0;
    }
}

// A bolt through a separation layer checked in bending: M20 8.8 with the
// diameter of its stress area, d = 2 (245/pi)^1/2, the moment given.
TEST_F(Pin_Test, BoltInBendingThroughALayerReturnsUMax) {
    Bolt& b = c_.bolt;
    b.pin_diameter = 2 * std::sqrt(245 / kPi);
    b.d0 = b.pin_diameter;
    b.material = Steel(640, 800);
    b.derived_grade = 5;
    b.f_ub = 800, b.A_s = 245;
    c_.plate1 = c_.plate2 = S235_Plate(10);
    c_.flags = 0xE800;
    c_.closing_verdict = 0;
    c_.f_v_ed = 60000;
    c_.m_ed = 200000;  // N mm
    c_.f_t_ed = 50000;
    std::string text = Printed(2);
    EXPECT_EQ(c_.outcome, 0u);
    EXPECT_NEAR(c_.results.f_v_rd, 94080, 1e-6);   // 0.6 · 800 · 245 / 1.25
    EXPECT_NEAR(c_.results.f_t_rd, 141120, 1e-6);  // 0.9 · 800 · 245 / 1.25
    const double W_pl = std::pow(b.pin_diameter, 3) / 6;
    EXPECT_NEAR(c_.results.m_rd, 0.9 * 640 * W_pl, 1e-6);
    EXPECT_EQ(c_.m_ed, 200000);
    EXPECT_TRUE(Contains(text, "M╬\\Ed╬r = 0.20 kNm  <  M╬\\Rd╬r = 0.529 kNm"_cpv));
    EXPECT_TRUE(Contains(text, "Widerstandsmoment der Schraube:  W╬\\el╬r"_cpv));
    const double shear_tension = 60000 / 94080.0 + 50000 / (1.4 * 141120);
    EXPECT_NEAR(c_.results.u_max, shear_tension, 1e-12);
    EXPECT_FALSE(Contains(text, "Maximale Ausnutzung"));

    // Shear and tension pass up to 1.01 here, taken as 1.
    c_.f_t_ed = (1.005 - 60000 / 94080.0) * 1.4 * 141120;
    text = Printed(1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(c_.results.u_max, 1.0);
    EXPECT_TRUE(Contains(text, "F╬\\t,Rd╬r) = 1.000  "_cpv));
    c_.f_t_ed = (1.012 - 60000 / 94080.0) * 1.4 * 141120;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(c_.outcome, 0x1u);
    EXPECT_NEAR(c_.results.u_max, 1.012, 1e-9);
}

}  // namespace
