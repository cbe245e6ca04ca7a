// Single resistances of a fastener against hand calculations to
// EN 1993-1-8 Tables 3.4, 3.6, 3.7, 3.10 and 3.10.2; d = 20 mm, d0 = 22 mm,
// t = 10 mm, f_u = 360 N/mm², gamma_M2 = 1.25.
#include <cmath>

#include "checks/fastener_resistance.h"
#include "connection_fixture.h"
#include "printlist/markup.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The text with every '*' replaced by the multiplication sign of formulas.
std::string Formula(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '*' ? std::string(Times_Sign) : std::string(1, c);
    return out;
}

class Resistance_Test : public Connection_Test {
  protected:
    double Shear(FILE* file = nullptr, int detail = 0) {
        EXPECT_EQ(Bolt_Shear_Resistance(&c_, file, detail), 0);
        return c_.results.f_v_rd;
    }
    double Bearing(int plate = 1, FILE* file = nullptr, int detail = 0) {
        EXPECT_EQ(Bolt_Bearing_Resistance(&c_, file, detail, plate), 0);
        return plate == 2 ? c_.results.f_b_rd_2 : c_.results.f_b_rd_1;
    }
    void Distances() {
        c_.e1_1 = c_.e1_2 = 40;
        c_.p1 = 70;
        c_.e2 = 30;
        c_.p2 = 60;
    }
};

TEST_F(Resistance_Test, ShearThroughShankAndThread) {
    const double shank = 0.6 * 800 * kPi * 100 / 1.25;
    Print_File p;
    EXPECT_NEAR(Shear(p.f, 2), shank, 1e-6);  // 120.64 kN
    EXPECT_TRUE(Contains(p.Text(),
                         Formula("Schaft in der Scherfuge:  ║╬\\v╬r = 0.6,  A = 3.14 cm²\n"_cpv)));
    EXPECT_TRUE(Contains(
        p.Text(),
        Formula(
            "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = ║╬\\v╬r*f╬\\ub╬r*A / └╬\\M2╬r = 120.64 kN,  f╬\\ub╬r = 800.0 N/mm²\n"_cpv)));

    // Thread in the shear plane: alpha_v 0.6 for 8.8, 0.5 for 10.9 and the
    // stainless class 80 (the latter with f_ub = 800 N/mm² gives 78.40 kN).
    c_.flags = kBC_Thread_In_Shear_Plane;
    const struct {
        int grade;
        double expected;
    } grades[] = {{5, 94080}, {6, 98000}, {9, 78400}, {0, 0.6 * 400 * 245 / 1.25}};
    for (const auto& g : grades) {
        c_.bolt = Checked_M20(g.grade);
        EXPECT_NEAR(Shear(), g.expected, 1e-6) << g.grade;
    }
    Print_File q;
    Shear(q.f, 2);
    EXPECT_TRUE(Contains(
        q.Text(), "Gewinde in der Scherfuge: ║╬\\v╬r = 0.6 für FK 4.6,  A = 2.45 cm²\n"_cpv));

    // No partial factors: no resistance, reported.
    c_.safety_factors = nullptr;
    EXPECT_EQ(Bolt_Shear_Resistance(&c_, nullptr, 0), 1);
    EXPECT_EQ(c_.results.f_v_rd, 0);
}

TEST_F(Resistance_Test, LongJointsAndPackingPlates) {
    const double shank = 0.6 * 800 * kPi * 100 / 1.25;
    const struct {
        double L_j, beta_Lf;
    } joints[] = {{300, 1.0}, {301, 0.99975}, {400, 0.975}, {2000, 0.75}};
    for (const auto& j : joints) {
        c_.joint_length = j.L_j;
        EXPECT_NEAR(Shear(), j.beta_Lf * shank, 1e-6) << j.L_j;
    }
    EXPECT_NEAR(0.975 * shank, 117621.2, 0.1);
    c_.joint_length = 1100;
    Print_File p;
    EXPECT_NEAR(Shear(p.f, 2), 0.8 * shank, 1e-6);
    EXPECT_TRUE(Contains(
        p.Text(),
        Formula(
            "langer Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15*d)/(200*d) = 0.80 ‗ 0.75,  L╬\\j╬r = 1100.0 mm\n"_cpv)));
    EXPECT_TRUE(Contains(p.Text(), Formula("F╬\\v,Rd╬r = ╗╬\\Lf╬r*║╬\\v╬r"_cpv)));
    c_.joint_length = 301;  // 120.61 kN, printed without beta_Lf
    Print_File q;
    Shear(q.f, 1);
    EXPECT_TRUE(Contains(
        q.Text(),
        Formula(" F╬\\v,Rd╬r = ║╬\\v╬r*f╬\\ub╬r*A / └╬\\M2╬r = 120.61 kN,  ║╬\\v╬r = 0.60\n"_cpv)));

    // Packing plate: beta_p = 9 d/(8 d + 3 t_p) = 0.95 for t_p = 10 mm, on shear and bearing.
    c_.joint_length = 0;
    c_.has_packing = 1;
    c_.packing_thickness = 10;
    const double beta_p = 180.0 / 190.0;
    Print_File r;
    EXPECT_NEAR(Shear(r.f, 1), beta_p * shank, 1e-6);
    EXPECT_NEAR(Bearing(), beta_p * 144000, 1e-6);
    EXPECT_TRUE(Contains(
        r.Text(),
        Formula(
            "Futterblech mit t╬\\p╬r = 10.0 mm > d/3 = 6.7 mm:  Abminderungsfaktor ╗╬\\p╬r = 9*d/(8*d+3*t╬\\p╬r) = 0.95  ê  F╬\\v,Rd╬r = 114.29 kN\n"_cpv)));
    c_.packing_thickness = 6.6675;  // above d/3, but not by 0.001
    EXPECT_NEAR(Shear(), shank, 1e-6);
    EXPECT_NEAR(Bearing(), 144000, 1e-6);
}

TEST_F(Resistance_Test, OversizeHolesAndTheM12Rule) {
    // EN 1993-1-8 3.6.1(5): the bearing rule for M12 and M14 of every grade
    // in holes of more than 1 and up to 2 mm clearance, the factor 0.85 on
    // F_v,Rd for 4.8, 5.8, 6.8, 8.8 and 10.9 only.
    struct Case {
        int size, grade, hole_type;
        double delta_d, oversize;
        int rule, applies;
    };
    const Case cases[] = {
        {4, 5, 0, 2.0, 0, 1, 1},    // M12 8.8, normal hole with 2 mm
        {4, 0, 0, 2.0, 0, 1, 0},    // 4.6: the bearing rule, no factor
        {4, 2, 0, 2.0, 0, 1, 0},    // 5.6
        {5, 5, 0, 2.0, 0, 0, 0},    // M16
        {4, 5, 0, 1.0, 0, 0, 0},    // 1 mm clearance
        {4, 6, 1, 1.0, 1.5, 1, 1},  // oversize hole of 1.5 mm
        {4, 6, 1, 1.0, 2.5, 0, 0},
    };
    for (const Case& k : cases) {
        Bolt b = Make_Bolt(k.size, k.grade);
        Bolt_Check(&b, nullptr, 0);
        b.delta_d = k.delta_d;
        b.hole_type = k.hole_type;
        b.oversize = k.oversize;
        double factor = 0;
        EXPECT_EQ(Clearance_Hole_Rule_Applies(&b), k.rule) << k.size << " " << k.grade;
        EXPECT_EQ(Oversize_Hole_Shear_Factor(&b, &factor), k.applies) << k.size << " " << k.grade;
        EXPECT_EQ(factor, k.applies ? 0.85 : 1.0);
    }
    // M14 exists only with the user's dimensions.
    Bolt m14 = Make_Bolt(5, 5);
    m14.user_dimensions = 1;
    Bolt_Check(&m14, nullptr, 0);
    m14.d = 14.0;
    m14.delta_d = 2.0;
    EXPECT_EQ(Clearance_Hole_Rule_Applies(&m14), 1);
    EXPECT_EQ(Clearance_Hole_Rule_Applies(nullptr), 0);
    EXPECT_EQ(Oversize_Hole_Shear_Factor(nullptr, nullptr), 0);

    // M12 in an oversize hole of 1.5 mm keeps 0.85 of its shear resistance.
    c_.bolt = Make_Bolt(4, 5);
    Bolt_Check(&c_.bolt, nullptr, 0);
    c_.bolt.hole_type = 1;
    c_.bolt.oversize = 1.5;
    Print_File p;
    EXPECT_NEAR(Shear(p.f, 1), 0.85 * 0.6 * 800 * kPi * 36 / 1.25, 1e-6);
    EXPECT_TRUE(Contains(
        p.Text(),
        "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor 0.85"_cpv));
    EXPECT_NEAR(Bearing(), 2.5 * 360 * 12 * 10 / 1.25, 1e-6);  // no 0.8 either

    // M20 in an oversize hole of 3 mm: no shear resistance, the hint; bearing with d0 = 23 times
    // 0.8.
    c_.bolt = Checked_M20(5);
    c_.bolt.hole_type = 1;
    c_.bolt.oversize = 3;
    Print_File q;
    EXPECT_EQ(Shear(q.f, 1), 0);
    EXPECT_TRUE(Contains(
        q.Text(),
        "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"_cpv));
    c_.e1_1 = 69;  // alpha_d = e1/(3 d0) = 1 only with d0 = 23
    EXPECT_NEAR(Bearing(1, q.f, 1), 0.8 * 144000, 1e-6);
    EXPECT_TRUE(Contains(
        q.Text(),
        "Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = 115.20 kN)\n"_cpv));
    c_.bolt.oversize = 2.0;  // no more than the nominal clearance
    c_.e1_1 = 0;
    EXPECT_NEAR(Bearing(), 144000, 1e-6);
}

TEST_F(Resistance_Test, BearingFactorsOfTable34) {
    Distances();
    Print_File p;
    // alpha_b = 40/66 = 0.61, k1 = 2.8*30/22 - 1.7 = 2.12
    const double expected = (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 360 * 20 * 10 / 1.25;
    EXPECT_NEAR(Bearing(1, p.f, 2), expected, 1e-6);
    EXPECT_NEAR(expected, 73944, 1);
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(
        text,
        Formula(
            "in Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3*d╬\\0╬r)-1/4 = 0.81  (innen liegende Schraube)\n"_cpv)));
    EXPECT_TRUE(Contains(
        text,
        "  ê  ║╬\\b╬r = 0.61  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)\n"_cpv));
    EXPECT_TRUE(Contains(
        text,
        Formula(
            "k╬\\1,a╬r = min(2.8*e╬\\2╬r/d╬\\0╬r-1.7, 1.4*p╬\\2╬r/d╬\\0╬r-1.7) = 2.12  (am Rand liegende Schraube)\n"_cpv)));
    EXPECT_TRUE(Contains(
        text,
        Formula(
            "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r*║╬\\b╬r*f╬\\u╬r*d*t) / └╬\\M2╬r = 73.94 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_cpv)));

    // One bolt row in a one-shear connection: k1 alpha_b = 2.12 limited to 1.5.
    c_.flags = kBC_One_Row_Limit;
    c_.p1 = 0;
    c_.e1_1 = 100;
    Print_File q;
    EXPECT_NEAR(Bearing(1, q.f, 1), 86400, 1e-6);
    EXPECT_TRUE(Contains(q.Text(), Formula(" = 86.40 kN,  k╬\\1╬r*║╬\\b╬r = 1.50\n"_cpv)));

    // Without distances alpha_b = 1 and k1 = 2.5; a far edge alone leaves k1 = 2.5.
    c_.flags = 0;
    c_.e1_1 = c_.e2 = c_.p2 = 0;
    EXPECT_NEAR(Bearing(), 144000, 1e-6);
    c_.e2 = 300;
    Print_File r;
    EXPECT_NEAR(Bearing(1, r.f, 2), 144000, 1e-6);
    EXPECT_TRUE(Contains(r.Text(), " = 36.48  (am Rand liegende Schraube)\n"));
    EXPECT_TRUE(Contains(r.Text(), "  ê  k╬\\1╬r = 2.50  (der kleinste Wert"_cpv));
}

TEST_F(Resistance_Test, BearingOfSpecialFastenersAndHoles) {
    // Slot along the force: the given share; none below 0.1 %.
    c_.bolt.hole_type = 3;
    c_.slot_bearing_percent = 45;
    Print_File p;
    EXPECT_NEAR(Bearing(1, p.f, 1), 0.45 * 144000, 1e-6);
    EXPECT_TRUE(Contains(p.Text(), "wird mit 0.5 abgemindert (F╬\\b,Rd╬r = 64.80 kN)"_cpv));
    c_.slot_bearing_percent = 0.05;
    EXPECT_EQ(Bearing(), 0);
    c_.bolt.hole_type = 4;  // slot across the force
    EXPECT_NEAR(Bearing(), 0.6 * 144000, 1e-6);

    // Countersunk bolt: t_k,s = 4 mm, t_m,s = 3 mm.
    c_.bolt.hole_type = 0;
    c_.bolt.countersunk = 1;
    c_.bolt.t_ks = 4;
    c_.bolt.t_ms = 3;
    EXPECT_NEAR(Bearing(1), 144000 * 0.8, 1e-6);   // t = 8 mm
    EXPECT_NEAR(Bearing(2), 144000 * 0.85, 1e-6);  // t = 8.5 mm
    c_.shear_planes = 2;
    EXPECT_NEAR(Bearing(1), 144000, 1e-6);
    EXPECT_NEAR(Bearing(2), 144000 * 0.8, 1e-6);  // 10 - max(4, 3)/2

    // Stainless class 80: f_u = 0.5 235 + 0.6 360 = 333.5 N/mm².
    c_.shear_planes = 1;
    c_.bolt = Checked_M20(9);
    Distances();
    Print_File q;
    EXPECT_NEAR(Bearing(1, q.f, 2), (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 333.5 * 200 / 1.25, 1e-6);
    EXPECT_TRUE(Contains(q.Text(), "f╬\\ub╬r/f╬\\u╬r = 2.40"_cpv));
    EXPECT_TRUE(Contains(
        q.Text(),
        Formula(
            "  mit f╬\\u╬r = 0.5*f╬\\y╬r + 0.6*f╬\\u╬r = 333.5 N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cpv)));
    EXPECT_TRUE(Contains(q.Text(), "f╬\\u╬r = 333.5 N/mm² (s.o.),  t = 10.0 mm"_cpv));

    // Pin (Table 3.10): 1.5 t d f_y,min / gamma_M0.
    c_.bolt = Make_Bolt(6, 0, kBolt_Pin);
    c_.bolt.pin_diameter = 30;
    c_.bolt.material.f_y = 300;
    EXPECT_NEAR(Bearing(), 105750, 1e-6);

    // Blind hole: plate 2 bears over the engagement depth.
    c_.bolt = Checked_M20(5);
    c_.bolt.blind_hole = 1;
    c_.bolt.delta_e = 8;
    c_.e1_1 = c_.e1_2 = c_.p1 = c_.e2 = c_.p2 = 0;
    EXPECT_NEAR(Bearing(2), 144000 * 0.8, 1e-6);
}

TEST_F(Resistance_Test, TensionAndPunching) {
    Print_File p;
    EXPECT_EQ(Print_Bolt_Tension_Resistance(&c_, p.f, 2), 0);
    EXPECT_NEAR(c_.results.f_t_rd, 141120, 1e-6);
    EXPECT_TRUE(Contains(
        p.Text(),
        Formula(
            "Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = (k╬\\2╬r*f╬\\ub╬r*A╬\\s╬r) / └╬\\M2╬r = 141.12 kN"_cpv)));
    c_.tension_rupture = 1;
    Print_File q;
    Print_Bolt_Tension_Resistance(&c_, q.f, 2);
    EXPECT_NEAR(c_.results.f_t_rd, 156800, 1e-6);
    EXPECT_TRUE(Contains(q.Text(), "(Bruchversagen)"));
    c_.tension_rupture = 0;
    c_.bolt.countersunk = 1;
    Print_Bolt_Tension_Resistance(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.f_t_rd, 98784, 1e-6);
    c_.bolt.kind = kBolt_Injection;
    c_.results.f_t_rd = -5;
    EXPECT_EQ(Print_Bolt_Tension_Resistance(&c_, nullptr, 0), 0);
    EXPECT_EQ(c_.results.f_t_rd, -5);  // untouched

    // Punching with d_m = (30 + 33)/2 = 31.5 mm.
    c_.bolt = Checked_M20(5);
    c_.bolt.s = 30;
    c_.bolt.e = 33;
    c_.plate1 = S235_Plate(12);
    Print_File r;
    EXPECT_EQ(Punching_Shear_Resistance(&c_, r.f, 2), 0);
    EXPECT_NEAR(c_.results.b_p_rd, 0.6 * kPi * 31.5 * 10 * 360 / 1.25, 1e-6);  // 171.00 kN
    EXPECT_TRUE(Contains(
        r.Text(),
        " = 171.00 kN,  d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 10.0 mm,  f╬\\u╬r = 360.0 N/mm²\n"_cpv));
    c_.plate1 = S235_Plate(8);  // one shear plane: the weaker plate
    Punching_Shear_Resistance(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.b_p_rd, 0.6 * kPi * 31.5 * 8 * 360 / 1.25, 1e-6);  // 136.80 kN
    c_.shear_planes = 2;  // two shear planes: the outer plates
    Punching_Shear_Resistance(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.b_p_rd, 0.6 * kPi * 31.5 * 10 * 360 / 1.25, 1e-6);
    c_.bolt.blind_hole = 1;
    c_.results.b_p_rd = -5;
    EXPECT_EQ(Punching_Shear_Resistance(&c_, nullptr, 0), 0);
    EXPECT_EQ(c_.results.b_p_rd, -5);
}

TEST_F(Resistance_Test, SlipResistance) {
    c_.bolt = Checked_M20(5, 1);
    c_.bolt.slip_resistant = 1;
    c_.tension_category = kTension_Category_E;
    // F_p,C = 0.7 800 245 = 137.2 kN; k_s n mu F_p,C / gamma_M3.
    Print_File p;
    EXPECT_EQ(Slip_Resistance_ULS(&c_, p.f, 2), 0);
    EXPECT_NEAR(c_.results.f_p_c, 137200, 1e-6);
    EXPECT_NEAR(c_.results.f_s_rd, 54880, 1e-6);
    EXPECT_TRUE(Contains(p.Text(), "Normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.00\n"_cpv));
    EXPECT_TRUE(Contains(
        p.Text(),
        Formula(
            "Gleitwiderstand im GZT:  F╬\\s,Rd╬r = (k╬\\s╬r*n*ã*F╬\\p,C╬r) / └╬\\M3╬r = 54.88 kN\n"_cpv)));

    // Combined shear and tension: F_p,C - 0.8 F_t,Ed.
    c_.with_forces = 1;
    c_.f_t_ed = 50000;
    Print_File q;
    Slip_Resistance_ULS(&c_, q.f, 1);
    EXPECT_NEAR(c_.results.f_s_rd, 38880, 1e-6);
    EXPECT_TRUE(Contains(q.Text(), "(kombinierte Scher- und Zugbeanspr.)\n"));
    EXPECT_TRUE(Contains(q.Text(), ",  k╬\\s╬r = 1.00,  n = 1\n"_cpv));
    c_.f_t_ed = 0;

    // A given preload counts only below the computed one.
    c_.bolt.F_pC_given = 200000;
    Slip_Resistance_ULS(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.f_p_c, 137200, 1e-6);
    c_.bolt.F_pC_given = 100000;
    Slip_Resistance_ULS(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.f_s_rd, 40000, 1e-6);
    c_.bolt.F_pC_given = 0;

    // k_s of the hole types (Table 3.6) and mu of the classes (Table 3.7).
    const double k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
    for (int type = 0; type < 6; ++type) {
        c_.bolt.hole_type = type;
        Slip_Resistance_ULS(&c_, nullptr, 0);
        EXPECT_NEAR(c_.results.f_s_rd, k_s[type] * 54880, 1e-6) << type;
    }
    c_.bolt.hole_type = 0;
    c_.slip_class = 3;
    c_.shear_planes = 2;
    Slip_Resistance_ULS(&c_, nullptr, 0);
    EXPECT_NEAR(c_.results.f_s_rd, 2 * 0.2 * 137200 / 1.25, 1e-6);

    // Not slip-resistant: the red line and 1.
    c_.bolt.slip_resistant = 0;
    Print_File r;
    EXPECT_EQ(Slip_Resistance_ULS(&c_, r.f, 1), 1);
    EXPECT_TRUE(Contains(r.Text(), "Schraube nicht gleitfest (kontrolliert voll) vorgespannt"));
}

TEST(Block_Tearing, ConcentricAndEccentricGroups) {
    const double shear = 235 * 1500 / std::sqrt(3.0);
    EXPECT_NEAR(Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 1.0, 1.25, nullptr, 0),
                360 * 500 / 1.25 + shear, 1e-6);
    Print_File p;
    EXPECT_NEAR(Block_Tearing_Resistance(0, 10, 50, 150, 235, 360, 1.0, 1.25, p.f, 2),
                0.5 * 360 * 500 / 1.25 + shear, 1e-6);
    EXPECT_TRUE(Contains(p.Text(), "Schraubengruppe unter exzentrischer Belastung:\n"));
    EXPECT_TRUE(Contains(
        p.Text(),
        Formula(
            "Schubwiderstand V╬\\eff,Rd╬r = (0.5*A╬\\nt╬r*f╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r*f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = 275.52 kN,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"_cpv)));
    Print_File q;
    EXPECT_EQ(Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 1.0, 0.0, q.f, 2), 0);
    EXPECT_EQ(q.Text(), "");
}

}  // namespace
