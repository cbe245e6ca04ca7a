// Strain-plane solver: start values, residual helpers and the drivers on
// rectangles whose elastic and plastic resistances have closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/ptrarr.h"
#include "sections/composite/xmasque_build.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_solve.h"

namespace {

using xmb::kPi;

// Elastic-plastic steel without hardening: f_y 235 N/mm², 150 per mille.
XMasque_Law_Params Steel() {
    XMasque_Law_Params p{};
    XMasque_Steel_Law_Params(210000, 235, 150, 0, &p);
    return p;
}
constexpr double kFy = 235000.0;  // kN/m²

// Plate of 10 cm × 100 cm (in m), centred at (y0, z0), the long side along z.
struct Plate : xmb::Section {
    explicit Plate(const XMasque_Law_Params& p, double y0 = 0, double z0 = 0) {
        Rectangle(Law(2, p), y0 - 0.05, y0 + 0.05, z0 - 0.5, z0 + 0.5);
    }
};

TEST(StrainPlaneStart, LimitParameterForCompressionBendingAndSteepForces) {
    Plate s(Steel());
    struct Case {
        XMasque_Forces T;
        double t0;
        double theta;
    } cases[] = {
        {{-1000, 0, 0, 0}, 1.0, 0.0},        // pure compression
        {{0, 100, 0, 0}, 16.0, kPi / 2},     // pure bending about y: gradient along z
        {{0, 0, 100, 0}, 16.0, kPi},         // M2 = −∫σ·y dA > 0: tension at −y
        {{1000, 100, 0, 0}, 20.0, kPi / 2},  // steeper than 24°
        {{1000, 0, 0, 0}, 33.0, 0.0},        // pure tension: the uniform limit strain
    };
    for (const Case& c : cases) {
        const double T[4] = {c.T.N, c.T.M1, c.T.M2, c.T.B};
        double start[2] = {-1, -1};
        ASSERT_EQ(XMasque_Limit_Start(s.m, T, start, 1.0, 0, 0), 1);
        EXPECT_NEAR(start[1], c.t0, 1e-12) << c.T.N << " " << c.T.M1;
        EXPECT_NEAR(std::remainder(start[0] - c.theta, 2 * kPi), 0, 1e-9) << c.T.M2;
    }
}

TEST(StrainPlaneStart, StepLimiterOfTheLimitSurface) {
    struct Case {
        double t, pt, ptheta, et, etheta;
    } cases[] = {
        {10, 0.1, 0.1, 0.1, 0.1},  // inside: unchanged
        {10, 0, 1.0, 0, 0.35},     // θ by at most 0.35 rad
        {10, 4.0, 0, 2.0, 0},      // t by at most 2
        {0.5, 1.0, 0, 0.5, 0},     // near t = 0 by at most 0.5
        {31, -3.0, 0, -1.0, 0},    // 33 − t = 2: by at most 1
    };
    for (const Case& c : cases) {
        double x[2] = {c.t, 0}, step[2] = {c.pt, c.ptheta}, fjac[4];
        int n = 2, ld = 2, iflag = 3;
        XMasque_Surface_Equations(&n, x, step, fjac, &ld, &iflag);
        EXPECT_EQ(iflag, 3);
        EXPECT_NEAR(step[0], c.et, 1e-12) << c.t;
        EXPECT_NEAR(step[1], c.etheta, 1e-12) << c.t;
    }
}

TEST(StrainPlaneStart, DirectionBasisIsOrthonormal) {
    ASSERT_EQ(XMasque_Direction_Basis(nullptr), XMasque_Direction_Basis(nullptr));
    const double zero[4] = {};
    XMasque_Direction_Basis(zero);
    const XMasque_Solver_State& s = XMasque_Solver;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.d[i], i == 0);
        EXPECT_EQ(s.B3[i], i == 1);
        EXPECT_EQ(s.B2[i], i == 2);
        EXPECT_EQ(s.B1[i], i == 3);
    }
    const double v[4] = {3, -1, 2, 0.5};
    XMasque_Direction_Basis(v);
    const double* b[4] = {s.d, s.B1, s.B2, s.B3};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double dot = 0;
            for (int k = 0; k < 4; ++k) dot += b[i][k] * b[j][k];
            EXPECT_NEAR(dot, i == j, 1e-12) << i << " " << j;
        }
}

TEST(StrainPlaneStart, ResidualsAndElasticStart) {
    Plate s(Steel());
    const double T[4] = {-3, 2, 1, 0};
    XMasque_Direction_Basis(T);
    XMasque_Solver.y_r = XMasque_Solver.z_r = 0;
    for (double c : {2.5, -2.0}) {
        XMasque_Forces f = {c * T[0], c * T[1], c * T[2], 0};
        const double point[2] = {0, 10};
        double r[2] = {1, 1};
        ASSERT_EQ(XMasque_Projection_Residuals(point, &f, r), 1);
        EXPECT_NEAR(r[0], 0, 1e-15) << c;
        EXPECT_NEAR(r[1], 0, 1e-15) << c;
    }
    // Angle residuals: the angles between target and resultant in the plane
    // of N and moment length, and between the moment vectors.
    XMasque_Solver.target = T;
    XMasque_Solver.target_moment = std::hypot(T[1], T[2]);
    XMasque_Solver.s_N = XMasque_Solver.s_M1 = XMasque_Solver.s_M2 = XMasque_Solver.s_B = 1;
    XMasque_Solver.a1 = XMasque_Solver.a2 = 1;
    struct Angles {
        XMasque_Forces f;
        double r0, r1;
    } angles[] = {
        {{-6, 4, 2, 0}, 0, 0},
        {{0, 4, 2, 0}, std::atan2(3, std::hypot(2, 1)), 0},  // N turned to 0
        {{-3, -1, 2, 0}, 0, kPi / 2},                        // moment turned by 90°
    };
    for (Angles& a : angles) {
        double r[2];
        ASSERT_EQ(XMasque_Angle_Residuals(&a.f, r), 1);
        EXPECT_NEAR(r[0], a.r0, 1e-12) << a.f.N;
        EXPECT_NEAR(r[1], a.r1, 1e-12) << a.f.M1;
    }
    XMasque_Solver.target = nullptr;
    XMasque_Solver.model = s.m;
    const double zero[4] = {};
    XMasque_Strain_State e;
    ASSERT_EQ(XMasque_Elastic_Start(zero, &e), 1);
    EXPECT_EQ(e.theta, 0);
    EXPECT_EQ(e.eps0, -0.0001);
    EXPECT_EQ(e.kappa, 0);
    // Bending about y: the elastic gradient points along z.
    const double M1[4] = {0, 1, 0, 0};
    ASSERT_EQ(XMasque_Elastic_Start(M1, &e), 1);
    EXPECT_NEAR(e.theta, kPi / 2, 1e-12);
    XMasque_Solver.model = nullptr;
}

// I-like section with warping fields on the flanges (φ = −y·z): the fourth
// strain component and its bimoment are independent of N, M1 and M2.
struct Warping_I : xmb::Section {
    int32_t mode = XMasque_Get_Mode();
    explicit Warping_I(const XMasque_Law_Params& p) {
        XMasque_Set_Mode(mode | XMASQUE_MODE_FOURTH);  // fields are taken only in this mode
        XMasque_Law* law = Law(2, p);
        for (double z : {-0.15, 0.15}) {
            XMasque_Group* g = Rectangle(law, -0.1, 0.1, z - 0.01, z + 0.01);
            const XMasque_Group_Field f = {0, -z, 0, XMASQUE_FIELD_ACTIVE, 0};
            XMasque_Set_Group_Field(g, &f);
        }
        Rectangle(law, -0.005, 0.005, -0.14, 0.14);
        XMasque_Options o{};
        XMasque_Get_Options(m, &o);
        o.word |= XMASQUE_OPT_FOURTH;
        XMasque_Set_Options(m, &o);
        XMasque_Update_Model(m, XMASQUE_CLEARABLE);
    }
    ~Warping_I() { XMasque_Set_Mode(mode); }
};

TEST(StrainPlaneSolver, EquilibriumWithTheFourthComponent) {
    Warping_I s(xmb::Unit_Linear_Params());
    ASSERT_EQ(XMasque_Model_Field_Active(s.m), 1);
    const XMasque_Strain_State given = {0.3, -0.5, 2.0, 3.0};
    XMasque_Forces F{};
    XMasque_Element_Integrals(s.m, &given, 1.0, &F);
    ASSERT_NE(F.B, 0);
    Equilibrium_Result r{};
    ASSERT_EQ(XMasque_Equilibrium(s.m, &F, 1.0, nullptr, &r, XMASQUE_SOLVE_NO_FALLBACK), 1);
    // A linear law: the state is found again.
    EXPECT_NEAR(r.state.theta, given.theta, 1e-4);
    EXPECT_NEAR(r.state.eps0, given.eps0, 1e-4);
    EXPECT_NEAR(r.state.kappa, given.kappa, 1e-4);
    EXPECT_NEAR(r.state.w, given.w, 1e-4);
}

TEST(StrainPlaneSolver, UltimateBimoment) {
    Warping_I s(Steel());
    const XMasque_Forces T = {0, 0, 0, 1.0};
    Strain_Plane_Result r{};
    ASSERT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &r, 0), 1);
    // Flanges fully plastic in opposite bending: B = f_y · 2 · (t b²/4) · h/2.
    const double B_pl = kFy * 2 * (0.02 * 0.2 * 0.2 / 4) * 0.15;
    EXPECT_NEAR(r.load_factor / B_pl, 1.0, 1e-3);
    EXPECT_NEAR(r.forces.M1, 0, 1e-6 * B_pl);
    double u[3];
    ASSERT_EQ(XMasque_Strain_Utilisation(s.m, &r.state, u), 1);
    EXPECT_NEAR(u[2], 1.0, 1e-4);
}

// The ultimate moment of a plate over f_y is its plastic modulus:
// W_pl = t·h²/4 about the strong axis, h·t²/4 about the weak one.
TEST(StrainPlaneSolver, UltimateBendingGivesThePlasticModulus) {
    Plate s(Steel());
    struct Case {
        XMasque_Forces T;
        double W;  // m³
    } cases[] = {
        {{0, kFy, 0, 0}, 0.1 * 1.0 * 1.0 / 4},
        {{0, -kFy, 0, 0}, 0.1 * 1.0 * 1.0 / 4},
        {{0, 0, kFy, 0}, 1.0 * 0.1 * 0.1 / 4},
    };
    for (const Case& c : cases) {
        Strain_Plane_Result r{};
        ASSERT_EQ(XMasque_Strain_Plane(s.m, &c.T, 1.0, nullptr, &r, 0), 1) << c.T.M1;
        EXPECT_EQ(r.status, 0);
        // Only the elastic core of ε_y/ε_u = 1/150 is missing.
        EXPECT_NEAR(r.load_factor / c.W, 1.0, 1e-4) << c.T.M1;
        EXPECT_NEAR(r.forces.N, 0.0, 1e-6 * kFy * c.W);
        double u[3];
        ASSERT_EQ(XMasque_Strain_Utilisation(s.m, &r.state, u), 1);
        EXPECT_NEAR(u[2], 1.0, 1e-4);
    }
    EXPECT_EQ(XMasque_Solver.model, nullptr);
}

TEST(StrainPlaneSolver, LoadFactorOfZeroForcesIsFar) {
    Plate s(Steel());
    const XMasque_Forces zero = {};
    Strain_Plane_Result r{};
    XMasque_Limit_In_Direction(s.m, &zero, nullptr, 1.0, 0, 0, &r, 0, 1.0);
    EXPECT_EQ(r.load_factor, 1e10);
    EXPECT_EQ(XMasque_Limit_In_Direction(nullptr, &zero, nullptr, 1.0, 0, 0, &r, 0, 1.0), 0);
    EXPECT_EQ(XMasque_Strain_Plane(s.m, nullptr, 1.0, nullptr, &r, 0), 0);
}

// Small forces are enlarged before the solution and the load factor is
// scaled back: N_pl / N of a plate in compression, off the origin too.
TEST(StrainPlaneSolver, LoadFactorDoesNotDependOnTheEnlargement) {
    Plate s(Steel(), 0.2, -0.3);
    const double Npl = kFy * 0.1;
    for (double N : {-0.5 * Npl, -1e-6 * Npl}) {
        // Compression through the centroid (0.2, −0.3): M1 = z·N, M2 = −y·N.
        const XMasque_Forces T = {N, -0.3 * N, -0.2 * N, 0};
        Strain_Plane_Result r{};
        ASSERT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &r, 0), 1) << N;
        EXPECT_NEAR(r.load_factor * N / -Npl, 1.0, 1e-4) << N;
    }
}

// A centric normal force alone: the ultimate state is the uniform limit
// strain, N = A·f_y in tension and in compression (EN 1993-1-1, 6.2.3 and
// 6.2.4 for a class 1 section), whatever the size of the given force.
TEST(StrainPlaneSolver, CentricForceReachesAfy) {
    Plate s(Steel());
    const double Npl = kFy * 0.1;
    for (double N : {Npl, 0.3 * Npl, -Npl, -0.3 * Npl}) {
        const XMasque_Forces T = {N, 0, 0, 0};
        Strain_Plane_Result r{};
        ASSERT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &r, 0), 1) << N;
        EXPECT_NEAR(r.load_factor * N / (N > 0 ? Npl : -Npl), 1.0, 1e-4) << N;
        EXPECT_NEAR(r.forces.N / (r.load_factor * N), 1.0, 1e-4) << N;
    }
}

TEST(StrainPlaneSolver, EquilibriumReproducesTheForces) {
    Plate s(Steel());
    const double Mpl = kFy * 0.025;
    const XMasque_Forces cases[] = {
        {0, 0.5 * Mpl, 0, 0},                          // elastic
        {-0.2 * kFy * 0.1, 0.8 * Mpl, 0.02 * Mpl, 0},  // partly plastic, skew
        {0, 0, 0, 0},
    };
    for (const XMasque_Forces& F : cases) {
        Equilibrium_Result r{};
        ASSERT_EQ(XMasque_Equilibrium(s.m, &F, 1.0, nullptr, &r, 0), 1) << F.M1;
        EXPECT_EQ(r.status, 0);
        XMasque_Forces R{};
        XMasque_Element_Integrals(s.m, &r.state, 1.0, &R);
        EXPECT_NEAR(R.N, F.N, 1e-3 * kFy * 0.1) << F.M1;
        EXPECT_NEAR(R.M1, F.M1, 1e-3 * Mpl) << F.M1;
        EXPECT_NEAR(R.M2, F.M2, 1e-3 * Mpl) << F.M1;
    }
    // Beyond the resistance there is no equilibrium, with or without the
    // fallbacks, which leave the initial-strain factor at 1.
    const XMasque_Forces beyond = {0, 1.1 * Mpl, 0, 0};
    for (int32_t flags : {XMASQUE_SOLVE_NO_FALLBACK, 0}) {
        Equilibrium_Result r{};
        EXPECT_EQ(XMasque_Equilibrium(s.m, &beyond, 1.0, nullptr, &r, flags), 0);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(XMasque_Initial_Strain_Factor, 1.0);
    }
}

TEST(StrainPlaneSolver, LimitSurfaceMeetsTheForceDirection) {
    Plate s(Steel());
    const XMasque_Forces T = {-0.3 * kFy * 0.1, 0.3 * kFy * 0.025, 0, 0};
    Limit_Surface_Result r{};
    ASSERT_EQ(XMasque_Limit_Surface(s.m, &T, 1.0, nullptr, &r, 0), 1);
    // The limit resultants point along T.
    EXPECT_NEAR(r.forces.N / T.N, r.forces.M1 / T.M1, 1e-3 * std::fabs(r.forces.M1 / T.M1));
    EXPECT_NEAR(r.load_factor, r.forces.M1 / T.M1, 1e-3 * r.load_factor);
    EXPECT_GT(r.load_factor, 1.0);
}

// While a memo of the integrated resultants lives, every solution gives
// the same doubles as without one: the two bending senses share their start
// states, and other law factors or a turned frame under the same memo are
// integrated (and the groups measured) anew (a resultant of the other state would move the start
// values, and with them the last bits of the result or the result itself).
// A tee, whose start states differ between the frames and factors: flange
// 100 × 10 cm, web 10 × 50 cm below it.
TEST(StrainPlaneSolver, IntegralsMemoGivesTheSameSolutions) {
    xmb::Section s;
    XMasque_Law* law = s.Law(2, Steel());
    s.Rectangle(law, -0.5, 0.5, 0.5, 0.6);
    s.Rectangle(law, -0.05, 0.05, 0.0, 0.5);
    constexpr int kRuns = 8;
    const auto solve_all = [&s](Strain_Plane_Result(&out)[kRuns]) {
        int k = 0;
        for (double angle : {0.0, kPi / 6}) {
            Geom_Set_Frame(s.m, 0, 0, angle, 0);
            XMasque_Update_Model(s.m, 0);
            for (double f : {1.0, 0.8}) {
                const double factors[4] = {1.25 * f, f, f, f};
                XMasque_Set_Law_Factors(f == 1.0 ? nullptr : factors);
                for (double sense : {1.0, -1.0}) {
                    const XMasque_Forces T = {0, sense * kFy, 0, 0};
                    out[k] = Strain_Plane_Result{};
                    out[k].status = 1;
                    EXPECT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &out[k], 0), 1) << k;
                    ++k;
                }
            }
        }
        XMasque_Set_Law_Factors(nullptr);
        Geom_Set_Frame(s.m, 0, 0, 0, 0);
        XMasque_Update_Model(s.m, 0);
    };
    Strain_Plane_Result plain[kRuns], kept[kRuns];
    solve_all(plain);
    {
        XMasque_Integrals_Memo memo;
        solve_all(kept);
        EXPECT_FALSE(memo.entries.empty());
        EXPECT_FALSE(memo.ranges.empty());  // the extents of the groups, frame by frame
    }
    for (int k = 0; k < kRuns; ++k) {
        EXPECT_EQ(kept[k].load_factor, plain[k].load_factor) << k;
        EXPECT_EQ(std::memcmp(&kept[k].state, &plain[k].state, sizeof kept[k].state), 0) << k;
        EXPECT_EQ(std::memcmp(&kept[k].forces, &plain[k].forces, sizeof kept[k].forces), 0) << k;
    }
    for (int k : {2, 4})  // other law factors, the turned frame
        EXPECT_GT(std::fabs(plain[k].load_factor / plain[0].load_factor - 1), 0.01) << k;
}

// The enlargement of the forces is settled by the bounds of the resultants
// only for area groups that are closed chains through the model's nodes in
// their order (only the model's nodes are placed in a frame): a tee built
// so needs fewer limit states with the bounds; with a corner that is not a
// node of the model the bounds are left out.  Either way every solution is
// that of the whole reference resistance, bit for bit.
TEST(StrainPlaneSolver, BoundedEnlargementOnlyForChainsOfTheModelsNodes) {
    for (bool foreign : {false, true}) {
        // A corner outside the model's nodes, freed after the model.
        XMasque_Node* outside = foreign ? XMasque_New_Node(0, 0.0, -0.01) : nullptr;
        Strain_Plane_Result r[2][2];
        std::size_t kept[2];
        {
            xmb::Section s;
            XMasque_Law* law = s.Law(2, Steel());
            s.Rectangle(law, -0.5, 0.5, 0.5, 0.6);
            XMasque_Group* web = s.Rectangle(law, -0.05, 0.05, 0.0, 0.5);
            if (outside) {
                auto* closing = static_cast<XMasque_Edge*>(PtrArr_Get(web->items, 3));
                XMasque_Group_Add_Item(web, s.Edge(closing->end, outside));
                XMasque_Group_Add_Item(web, s.Edge(outside, closing->end));
            }
            for (int bounded = 0; bounded < 2; ++bounded) {
                const int32_t previous = XMasque_Set_Reference_Bounds(bounded);
                XMasque_Integrals_Memo memo;
                for (int k = 0; k < 2; ++k) {
                    const XMasque_Forces T = {0, k ? -kFy : kFy, 0, 0};
                    r[bounded][k] = Strain_Plane_Result{};
                    r[bounded][k].status = 1;
                    EXPECT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &r[bounded][k], 0), 1);
                }
                kept[bounded] = memo.limit_states.size();
                XMasque_Set_Reference_Bounds(previous);
            }
        }
        XMasque_Free_Node(outside);
        if (foreign)
            EXPECT_EQ(kept[1], kept[0]);
        else
            EXPECT_LT(kept[1], kept[0]);
        for (int k = 0; k < 2; ++k) {
            const Strain_Plane_Result &a = r[1][k], &b = r[0][k];
            EXPECT_EQ(std::memcmp(&a.state, &b.state, sizeof a.state), 0) << foreign << k;
            EXPECT_EQ(std::memcmp(&a.forces, &b.forces, sizeof a.forces), 0) << foreign << k;
            EXPECT_EQ(std::memcmp(&a.load_factor, &b.load_factor, sizeof(double)), 0) << k;
            EXPECT_EQ(std::memcmp(&a.residual, &b.residual, sizeof(double)), 0) << k;
            EXPECT_EQ(a.iterations, b.iterations) << foreign << k;
            EXPECT_EQ(a.status, b.status) << foreign << k;
        }
    }
}

TEST(StrainPlaneSolver, EvaluationCounters) {
    Plate s(Steel());
    XMasque_Reset_Eval_Counts();
    EXPECT_EQ(XMasque_Set_Eval_Counting(1), 0);
    const XMasque_Forces T = {-0.3 * kFy * 0.1, 0.3 * kFy * 0.025, 0.1 * kFy * 0.0025, 0};
    Strain_Plane_Result r{};
    EXPECT_EQ(XMasque_Strain_Plane(s.m, &T, 1.0, nullptr, &r, 0), 1);
    EXPECT_EQ(XMasque_Set_Eval_Counting(0), 1);
    // A skew ultimate state: its resultants are the forces times the load factor.
    EXPECT_NEAR(r.forces.N / T.N, r.load_factor, 1e-3 * r.load_factor);
    EXPECT_NEAR(r.forces.M1 / T.M1, r.load_factor, 1e-3 * r.load_factor);
    EXPECT_NEAR(r.forces.M2 / T.M2, r.load_factor, 1e-3 * r.load_factor);
    int32_t f = 0, j = 0;
    XMasque_Get_Eval_Counts(&f, &j);
    EXPECT_GT(f, 0);
    EXPECT_GT(j, 0);
    XMasque_Get_Eval_Counts(nullptr, nullptr);
    XMasque_Reset_Eval_Counts();
    XMasque_Get_Eval_Counts(&f, &j);
    EXPECT_EQ(f + j, 0);
}

}  // namespace
