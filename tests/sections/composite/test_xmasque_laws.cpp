// Stress-strain laws of the composite model: preparation into strain segments
// and their evaluation, checked against the design laws of EN 1992-1-1 3.1.7
// (parabola-rectangle) and 3.2.7 (bilinear reinforcing steel).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/composite/xmasque.h"

namespace {

XMasque_Law* Clone(const char* name) {
    return XMasque_Clone_Law(XMasque_Find_Builtin_Law(name));
}

// Stress of a prepared law at a strain, 0 where no segment covers it.
double Stress(const XMasque_Law& law, double eps) {
    double s = 0.0;
    XMasque_Table_Stress(&law.table, 1.0, eps, &s, nullptr);
    return s;
}

XMasque_Law* Custom_Law(uint32_t type_word, XMasque_Law_Params p) {
    return XMasque_New_Law(1, type_word, nullptr, &p);
}

XMasque_Law_Params Params(double fD, double fZ, double eD, double eZ, double eu, double n,
                          double s) {
    XMasque_Law_Params p{};
    p.betaD = fD;
    p.betaZ = fZ;
    p.epsD = eD;
    p.epsZ = eZ;
    p.epsu = eu;
    p.exponent = n;
    p.steigung = s;
    return p;
}

// Every stress jump between neighbouring segments equals the segment's stress
// step, and every kink its tangent step.
void Expect_Steps_Consistent(const XMasque_Law& law) {
    const XMasque_Law_Table& t = law.table;
    for (int i = 0; i + 1 < t.count; ++i) {
        SCOPED_TRACE(i);
        const XMasque_Law_Segment &a = t.segments[i], &b = t.segments[i + 1];
        const double e = a.eps_upper;
        double sa, ta, sb, tb;
        XMasque_Segment_Stress(&a, 1.0, e, &sa, &ta);
        XMasque_Segment_Stress(&b, 1.0, e, &sb, &tb);
        if (a.type <= 0) ta = 0;
        if (b.type <= 0) tb = 0;
        const double tol = 1e-9 * (std::fabs(law.params.betaD) + std::fabs(law.params.betaZ) + 1);
        EXPECT_NEAR(sb - sa, a.stress_step, tol);
        EXPECT_NEAR(tb - ta, a.tangent_step, tol * 1e3);
    }
}

}  // namespace

TEST(XMasqueLawPreparation, ConcreteParabolaRectangle) {
    XMasque_Law* b25 = Clone("B25");
    ASSERT_EQ(XMasque_Prepare_Law(b25, nullptr), 1);
    const XMasque_Law_Table& t = b25->table;
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(t.segments[0].type, 0);
    EXPECT_EQ(t.segments[0].eps_upper, -2);
    EXPECT_EQ(t.segments[0].sigma_base, -17500);
    EXPECT_EQ(t.segments[1].type, 2);
    EXPECT_EQ(t.segments[1].eps_upper, 0);
    EXPECT_EQ(t.segments[2].type, -1);
    EXPECT_EQ(t.segments[2].eps_upper, XMASQUE_FLT_MAX);
    // σ = −fcd·[1 − (1 − ε/εc2)²] on (−2, 0]; constant −fcd below.
    struct Point {
        double eps, sigma;
    };
    const Point points[] = {{-5, -17500}, {-3.5, -17500},   {-2, -17500}, {-1.5, -16406.25},
                            {-1, -13125}, {-0.5, -7656.25}, {0, 0},       {0.3, 0},
                            {10, 0}};
    for (const Point& p : points) EXPECT_NEAR(Stress(*b25, p.eps), p.sigma, 1e-9) << p.eps;
    double tangent;
    XMasque_Table_Stress(&t, 1.0, 0.0, nullptr, &tangent);
    EXPECT_NEAR(tangent, 2 * 17500 / 2.0, 1e-9);  // 2 fcd / εc2 at the origin
    Expect_Steps_Consistent(*b25);
    XMasque_Free_Law(b25);
}

TEST(XMasqueLawPreparation, HighStrengthConcretePowerCurve) {
    // C55/67: n = 1.75, εc2 = −2.2 per mille (EN 1992-1-1 Table 3.1).
    XMasque_Law* c55 = Clone("C55/67");
    XMasque_Prepare_Law(c55, nullptr);
    const double eps = -1.1;
    EXPECT_NEAR(Stress(*c55, eps), -55000 * (1 - std::pow(1 - eps / -2.2, 1.75)), 1e-9);
    EXPECT_NEAR(Stress(*c55, -3.0), -55000, 1e-9);
    Expect_Steps_Consistent(*c55);
    XMasque_Free_Law(c55);
}

TEST(XMasqueLawPreparation, ReinforcingSteelBilinear) {
    XMasque_Law* st = Clone("BSt 500 S");
    XMasque_Prepare_Law(st, nullptr);
    const XMasque_Law_Table& t = st->table;
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(t.segments[0].eps_upper, -2.381);
    EXPECT_EQ(t.segments[0].sigma_base, -500000);
    EXPECT_EQ(t.segments[1].type, 1);
    EXPECT_NEAR(t.segments[1].sigma_amp * t.segments[1].scale, 500000 / 2.381, 1e-6);
    EXPECT_EQ(t.segments[2].sigma_base, 500000);
    EXPECT_NEAR(Stress(*st, 1.0), 500000 / 2.381, 1e-6);
    EXPECT_NEAR(Stress(*st, -1.0), -500000 / 2.381, 1e-6);
    EXPECT_EQ(Stress(*st, 7.0), 500000);
    Expect_Steps_Consistent(*st);
    XMasque_Free_Law(st);
}

TEST(XMasqueLawPreparation, RigidPlasticAndStiffening) {
    XMasque_Law* rp = Custom_Law(2, Params(235e3, 235e3, -1, 1, 20, 10000, 0));
    XMasque_Prepare_Law(rp, nullptr);
    ASSERT_EQ(rp->table.count, 2);
    EXPECT_EQ(rp->table.segments[0].eps_upper, 0);
    EXPECT_EQ(rp->table.segments[0].stress_step, 470e3);
    EXPECT_EQ(Stress(*rp, -1e-6), -235e3);
    EXPECT_EQ(Stress(*rp, 1e-6), 235e3);
    EXPECT_EQ(Stress(*rp, 0.0), -235e3);  // a bound belongs to the segment below
    Expect_Steps_Consistent(*rp);
    XMasque_Free_Law(rp);

    XMasque_Law_Params p;
    XMasque_Steel_Law_Params(210000, 235, 0, 0, &p);
    XMasque_Law* steel = Custom_Law(2, p);
    const XMasque_Options stiff = {XMASQUE_OPT_STIFFEN, 0, 0.01};
    XMasque_Prepare_Law(steel, &stiff);
    const double d = (235e3 + 235e3) * 0.01 / (2 * 235e3 / 210000);
    EXPECT_NEAR(Stress(*steel, 160), 235e3 + d * 10, 1e-6);
    EXPECT_NEAR(Stress(*steel, -160), -235e3 - d * 10, 1e-6);
    EXPECT_NEAR(Stress(*steel, 100), 235e3, 1e-6);
    Expect_Steps_Consistent(*steel);
    // Excluding the symmetric laws keeps the plateau.
    const XMasque_Options excluded = {XMASQUE_OPT_STIFFEN | XMASQUE_OPT_NO_STIFFEN_SYM, 0, 0.01};
    XMasque_Prepare_Law(steel, &excluded);
    EXPECT_NEAR(Stress(*steel, 160), 235e3, 1e-6);
    XMasque_Free_Law(steel);
}

TEST(XMasqueLawPreparation, CurveFamilies) {
    struct Case {
        const char* what;
        uint32_t type_word;
        XMasque_Law_Params p;
        std::vector<std::pair<double, double>> points;  // (ε, σ)
    };
    auto with = [](XMasque_Law_Params p, double r, double k) {
        p.residual_ratio = r;
        p.softening_length = k;
        return p;
    };
    const double fZ = 2000;
    const Case cases[] = {
        // Concrete with a linear tension branch cut off at the tensile strength.
        {"tension cut-off",
         1,
         Params(20000, fZ, -2, 0.1, -3.5, 2, 0),
         {{0.05, 1000}, {0.1, 2000}, {0.11, 0}, {-2, -20000}}},
        // Family 8: softening to 20 % over three times epsZ.
        {"softening",
         1u | (8u << 24),
         with(Params(20000, fZ, -2, 0.1, -3.5, 2, 0), 0.2, 3),
         {{0.1, 2000}, {0.25, 1200}, {0.4, 400}, {5, 400}}},
        // Family 8 without softening length: a step to the residual stress.
        {"residual step",
         1u | (8u << 24),
         with(Params(20000, fZ, -2, 0.1, -3.5, 2, 0), 0.5, 0),
         {{0.1, 2000}, {0.1000001, 1000}, {3, 1000}}},
        // Family 9: linear up to fZ, then the plateau.
        {"tension plateau",
         1u | (9u << 24),
         Params(20000, fZ, -2, 0.1, -3.5, 2, 0),
         {{0.05, 1000}, {1.0, 2000}}},
        // Family 4: falls linearly from −fD at eD to 0 at the limit strain.
        {"linear softening in compression",
         1u | (4u << 24),
         Params(20000, 0, -2, 0, -3.5, 2, 0),
         {{-2.75, -10000}, {-3.5, 0}, {-4, 0}, {-1, -20000 * 1.5 / 2.125}}},
        // Family 1: rational shape of EN 1992-1-1 3.1.5 with k = 2 equals the parabola.
        {"rational shape",
         1u | (1u << 24),
         Params(20000, 0, -2, 0, -3.5, 2, 0),
         {{-1, -15000}, {-2, -20000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XMasque_Law* law = Custom_Law(c.type_word, c.p);
        ASSERT_EQ(XMasque_Prepare_Law(law, nullptr), 1);
        for (auto [eps, sigma] : c.points) EXPECT_NEAR(Stress(*law, eps), sigma, 1e-6) << eps;
        Expect_Steps_Consistent(*law);
        XMasque_Free_Law(law);
    }
}

TEST(XMasqueLawPreparation, RoundedKneeFamilies) {
    // Families 5 and 6: E = 70000, fZ = 200000 (elastic limit 2.857), fD = 240000
    // at eD = 8, plateau to eZ = 20, limit eu = 50.
    for (uint32_t family : {5u, 6u}) {
        SCOPED_TRACE(family);
        XMasque_Law* law =
            Custom_Law(2u | (family << 24), Params(240000, 200000, 8, 20, 50, 0, 70000));
        ASSERT_EQ(XMasque_Prepare_Law(law, nullptr), 1);
        const double e_el = 200000.0 / 70000;
        for (double sign : {1.0, -1.0}) {
            EXPECT_NEAR(Stress(*law, sign * e_el / 2), sign * 100000, 1e-6);
            EXPECT_NEAR(Stress(*law, sign * e_el), sign * 200000, 1e-6);
            EXPECT_NEAR(Stress(*law, sign * 8), sign * 240000, 1e-6);
            EXPECT_NEAR(Stress(*law, sign * 15), sign * 240000, 1e-6);
            const double s35 = Stress(*law, sign * 35);
            EXPECT_NEAR(s35, family == 5 ? sign * 240000 : sign * 120000, 1e-6);
            EXPECT_NEAR(Stress(*law, sign * 60), family == 5 ? sign * 240000 : 0.0, 1e-6);
            // The knee rises monotonically between the elastic limit and eD.
            EXPECT_GT(sign * Stress(*law, sign * 5), 200000);
            EXPECT_LT(sign * Stress(*law, sign * 5), 240000);
        }
        Expect_Steps_Consistent(*law);
        XMasque_Free_Law(law);
    }
}

TEST(XMasqueLawPreparation, ModelPreparationAndTrim) {
    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    XMasque_Add_Law(m, Clone("BSt 500 S"));
    XMasque_Add_Law(m, Clone("B25"));
    ASSERT_EQ(XMasque_Trim_Laws(m, 1), 1);
    const XMasque_Law* steel = XMasque_Get_Law(m, 0);
    EXPECT_EQ(Stress(*steel, -1), 0.0);
    EXPECT_NEAR(Stress(*steel, 1), 500000 / 2.381, 1e-6);
    EXPECT_EQ(Stress(*XMasque_Get_Law(m, 1), -1), 0.0);
    EXPECT_EQ(steel->table.count, 3);  // emptied segments keep their place

    // Mode 2 keeps the segments up to strain 0 (whole segments only).
    ASSERT_EQ(XMasque_Trim_Laws(m, 2), 1);
    EXPECT_EQ(Stress(*steel, 1), 0.0);
    EXPECT_EQ(Stress(*steel, -3), -500000);
    EXPECT_NEAR(Stress(*XMasque_Get_Law(m, 1), -1), -13125, 1e-9);
    EXPECT_EQ(Stress(*XMasque_Get_Law(m, 1), 1), 0.0);

    // Initial strains are noticed, or ignored with the option.
    XMasque_Law* extra = Clone("B35");
    extra->params.epsV = 0.1;
    XMasque_Add_Law(m, extra);
    ASSERT_EQ(XMasque_Prepare_Laws(m), 1);
    EXPECT_TRUE(m->flags & XMASQUE_HAS_INITIAL);
    EXPECT_EQ(extra->table.initial.eps0, 0.1);
    const XMasque_Options no_initial = {XMASQUE_OPT_NO_INITIAL, 0, 0};
    XMasque_Set_Options(m, &no_initial);
    XMasque_Prepare_Laws(m);
    EXPECT_FALSE(m->flags & XMASQUE_HAS_INITIAL);
    XMasque_Free_Model(m);
}

TEST(XMasqueLawEvaluation, ShapeFunctions) {
    struct Case {
        int type;
        double eta, p, f, df;
    };
    const Case cases[] = {
        {-1, 0.5, 2, 0, 0},
        {0, 0.5, 0, 0, 0},
        {0, 1.5, 2, 0, 0},
        {1, 2.0, 0, 2, 1},
        {2, 0.5, 0, 0.75, 1},
        {2, 2.0, 0, 0, -2},
        {3, 0.5, 2, 0.75, 1},
        {3, 1.5, 2, 1, 0},
        {3, 0.5, 1.4, 1 - std::pow(0.5, 1.4), 1.4 * std::pow(0.5, 0.4)},
        {4, 0.5, 2, 0.75, 1},
        {4, 1.5, 2, 1, 0},
        {4, 0.5, 3, 1.25 / 1.5, 1.75 / 2.25},
        {5, 1.0, 0, 1, 0},
        {5, 0.5, 0, 1.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
        {6, 0.6, 0, 0.2, 0.75},
        {6, 1.2, 0, 1, 0},
        {9, 0.5, 2, 0.75, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " eta " << c.eta);
        EXPECT_NEAR(XMasque_Law_Value(c.type, c.eta, c.p), c.f, 1e-12);
        EXPECT_NEAR(XMasque_Law_Derivative(c.type, c.eta, c.p), c.df, 1e-12);
    }
}

TEST(XMasqueLawEvaluation, SegmentChoiceAndModification) {
    XMasque_Law* b25 = Clone("B25");
    XMasque_Prepare_Law(b25, nullptr);
    // A strain equal to a bound belongs to the segment below it.
    EXPECT_EQ(Stress(*b25, -2.0), -17500);

    // The compression side evaluated at twice the strain.
    XMasque_Law_Modification saved, mod;
    XMasque_Get_Law_Modification(&saved);
    EXPECT_EQ(saved.flags, 0);
    mod = saved;
    mod.flags = 1;
    mod.strain1 = 2.0;
    mod.stress1 = 0.85;
    mod.tangent1 = 0.5;
    XMasque_Set_Law_Modification(&mod);
    double ks, kt;
    EXPECT_EQ(XMasque_Law_Modification_Factors(-1, &ks, &kt), 2.0);
    EXPECT_EQ(ks, 0.85);
    EXPECT_EQ(XMasque_Law_Modification_Factors(1, &ks, &kt), 1.0);
    EXPECT_EQ(ks, 1.0);
    double s, t;
    XMasque_Table_Stress(&b25->table, 1.0, -1.0, &s, &t);
    EXPECT_NEAR(s, -17500 * 0.85, 1e-9);  // evaluated at −2
    EXPECT_NEAR(t, 0.0, 1e-9);
    XMasque_Table_Stress(&b25->table, 1.0, -0.5, &s, &t);
    EXPECT_NEAR(s, -13125 * 0.85, 1e-9);      // evaluated at −1
    EXPECT_NEAR(t, 17500 / 2.0 * 0.5, 1e-9);  // f'·scale·σ_amp times the tangent factor
    double ls;
    XMasque_Law_Stress(b25, -0.5, &ls);
    EXPECT_NEAR(ls, -13125 * 0.85, 1e-9);
    XMasque_Set_Law_Modification(&saved);

    // Beyond the last segment nothing is written.
    XMasque_Law_Table short_table{};
    short_table.count = 1;
    short_table.segments[0] = b25->table.segments[0];
    s = 42;
    XMasque_Table_Stress(&short_table, 1.0, 1.0, &s, nullptr);
    EXPECT_EQ(s, 42);
    // The law stress prepares a private copy and leaves the law untouched.
    XMasque_Law* fresh = Clone("BSt 500 S");
    ASSERT_EQ(XMasque_Law_Stress(fresh, 1.0, &ls), 1);
    EXPECT_NEAR(ls, 500000 / 2.381, 1e-6);
    EXPECT_EQ(fresh->table.count, 0);
    EXPECT_EQ(XMasque_Law_Stress(nullptr, 1.0, &ls), 0);
    EXPECT_EQ(ls, 0.0);
    XMasque_Free_Law(fresh);
    XMasque_Free_Law(b25);
}

TEST(XMasqueLawEvaluation, PointStressWithInitialStrainAndFourthComponent) {
    XMasque_Law* law = Clone("BSt 500 S");
    law->params.epsV = 0.5;
    XMasque_Prepare_Law(law, nullptr);
    XMasque_Group* g = XMasque_New_Point_Group(1, law);
    // ε = 0.2 + 0.1·(y cos θ + z sin θ) at (2, 0) with θ = 0.
    const XMasque_Strain_State s = {0.0, 0.2, 0.1, 0.0};
    double eps, sigma;
    ASSERT_EQ(XMasque_Point_Stress(nullptr, g, &s, 2.0, 0.0, &eps, &sigma), 1);
    EXPECT_NEAR(eps, 0.4 + 0.5, 1e-12);
    EXPECT_NEAR(sigma, 0.9 * 500000 / 2.381, 1e-6);
    XMasque_Initial_Strain_Factor = 0.5;
    XMasque_Point_Stress(nullptr, g, &s, 2.0, 0.0, &eps, nullptr);
    XMasque_Initial_Strain_Factor = 1.0;
    EXPECT_NEAR(eps, 0.4 + 0.25, 1e-12);

    // The fourth component uses the stored field as it is.
    g->field = {1.0, 0.0, 0.5, 0, 0};
    const XMasque_Strain_State s4 = {0.0, 0.2, 0.0, 0.1};
    XMasque_Point_Stress(nullptr, g, &s4, 0.0, 2.0, &eps, nullptr);
    EXPECT_NEAR(eps, 0.2 + 0.5 - 0.1 * 2.0, 1e-12);

    // No state counts as zero; no law gives no stress.
    XMasque_Point_Stress(nullptr, nullptr, nullptr, 1.0, 1.0, &eps, nullptr);
    EXPECT_EQ(eps, 0.0);
    EXPECT_EQ(XMasque_Point_Stress(nullptr, nullptr, &s, 1.0, 1.0, &eps, &sigma), 0);
    EXPECT_EQ(sigma, 0.0);
    XMasque_Free_Group(g);
    XMasque_Free_Law(law);
}
