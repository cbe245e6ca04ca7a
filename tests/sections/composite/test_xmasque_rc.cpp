// Limit-state queries of reinforced-concrete sections and the design of
// their reinforcement.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_rc.h"

namespace {

// Rectangle 0.3 x 0.5 about the origin with four bars of 10 cm² at
// (±0.1, ±0.2), B25 and BSt 500 SA; the bars variable (option word 1).
struct RC_Section {
    Composite_Section_Model* m;
    static constexpr double Ac = 0.15, As = 4 * 10e-4;
    RC_Section() {
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double by[4] = {-0.1, 0.1, 0.1, -0.1}, bz[4] = {-0.2, -0.2, 0.2, 0.2};
        const double ba[4] = {10e-4, 10e-4, 10e-4, 10e-4};
        m = XMasque_New_RC_Section(1, 4, y, z, 4, by, bz, ba, XMasque_Find_Builtin_Law("B25"),
                                   XMasque_Find_Builtin_Law("BSt 500 SA"));
        for (int i = 1; i <= 4; ++i) {
            XMasque_Group_Options o{1, 1.0};
            XMasque_Set_Group_Options(nullptr, XMasque_Get_Group(m, i), &o);
        }
    }
    ~RC_Section() {
        XMasque_Release_Limit_Model();
        XMasque_Delete_Model(m);
    }
};

bool All_Zero(const RC_Limit_Result& r) {
    const double* p = &r.input_N;
    for (size_t i = 0; i < sizeof r / sizeof(double); ++i)
        if (p[i] != 0) return false;
    return true;
}

}  // namespace

TEST(XMasqueRCQueries, PureCompressionReachesTheHandSum) {
    RC_Section s;
    RC_Limit_Result r{};
    XMasque_Forces f{-1000, 0, 0, 0};
    ASSERT_EQ(XMasque_RC_Ultimate_State(s.m, &f, &r), 1);
    // Uniform strain at the compression limit: concrete at its strength
    // (parabola up to -2 per mille), steel elastic at 200000 · ε.
    const double eps = r.eps0;
    EXPECT_NEAR(r.eps_c_min, eps, 1e-6);
    EXPECT_NEAR(r.eps_c_max, eps, 1e-6);
    const double e = std::max(eps, -2.0) / -2.0;
    const double sigma_c = 17500 * (1 - (1 - e) * (1 - e));
    const double sigma_s = std::min(500000.0, 200000 * -eps);
    const double N = -(RC_Section::Ac * sigma_c + RC_Section::As * sigma_s);
    EXPECT_NEAR(f.N, N, 1e-4 * std::fabs(N));
    EXPECT_NEAR(r.load_factor, N / -1000, 1e-4 * std::fabs(N / 1000));
    EXPECT_NEAR(r.N, -1000, 1e-6);  // the result state divided by λ
    EXPECT_NEAR(r.yc, 0, 1e-12);
    // The points: four corners, then the four bars.
    EXPECT_EQ(XMasque_RC_Point_Count(s.m), 8);
    EXPECT_NEAR(r.strain[7], eps, 1e-6);
    EXPECT_NEAR(r.stress[0], -sigma_c, 1e-6 * sigma_c);
}

TEST(XMasqueRCQueries, ServiceStateUpToTheUltimateState) {
    // Pure compression with N_u = Ac·17500 + As·400000 = 4225 kN at -2 per
    // mille.  Beyond it the steel carries more up to its yield strain -2.5:
    // 1.003 N_u is in equilibrium at a utilisation of about 1.008 (reported
    // as the ultimate state, λ = 1/1.003), 1.01 N_u has λ = 0.990 <= 0.995,
    // 1.09 N_u a utilisation of about 1.245 >= 1.2.
    RC_Section s;
    const double N_u = RC_Section::Ac * 17500 + RC_Section::As * 400000;
    struct Case {
        double factor;
        int ok;
        double eps0;
    } cases[] = {{0.5, 1, 0}, {1.003, 1, -2}, {1.01, 0, 0}, {1.09, 0, 0}};
    for (const Case& c : cases) {
        RC_Limit_Result r{};
        XMasque_Forces f{-c.factor * N_u, 0, 0, 0};
        EXPECT_EQ(XMasque_RC_Service_State(s.m, &f, &r), c.ok) << c.factor;
        if (c.ok && c.factor > 1) {
            EXPECT_NEAR(r.eps0, c.eps0, 1e-5);
        }
        if (c.ok && c.factor < 1) {
            EXPECT_GT(r.eps0, -2);
            EXPECT_NEAR(f.N, -c.factor * N_u, 1e-4 * N_u);  // in equilibrium
        }
    }
}

TEST(XMasqueRCQueries, ZoneValuesOfASectionWhollyInCompression) {
    // Strains -3 at the fibre z = -0.25 and -1 at z = +0.25 (θ = 90°):
    // ε = -2 + 4 z, no tension anywhere.  The reinforcement point is then
    // (0, 0): d = 0.25 from the most compressed fibre; the neutral axis at
    // z = 0.5 gives x = 0.75.
    RC_Section s;
    RC_Limit_Result r{};
    const double in[3] = {std::acos(-1.0) / 2, -3, -1};
    ASSERT_EQ(XMasque_RC_Zone_Values(s.m, in, 0x10, &r), 1);
    EXPECT_NEAR(r.axis_z, 0.25, 1e-9);  // d
    EXPECT_NEAR(r.axis_y, 0.75, 1e-9);  // x
    EXPECT_EQ(r.axis_angle, 0);         // no tension zone: no lever arm
    EXPECT_EQ(r.N, 0);                  // first zone (tension) empty
    EXPECT_LT(r.load_factor, 0);        // second zone: compression
    for (double v : {r.work, r.eps_s_min, r.eps_c_min, r.eps_c_max}) EXPECT_EQ(v, 0);
}

TEST(XMasqueRCQueries, CirclePointsOnTheEqualAreaPolygon) {
    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    XMasque_Law* law = XMasque_Clone_Law(XMasque_Find_Builtin_Law("B25"));
    XMasque_Add_Law(m, law);
    XMasque_Node* centre = XMasque_New_Node(1, 0, 0);
    XMasque_Add_Node(m, centre);
    XMasque_Add_Group(m, XMasque_New_Circle(1, law, centre, 10));
    ASSERT_EQ(XMasque_RC_Point_Count(m), 32);
    RC_Limit_Result r{};
    const XMasque_Strain_State y_strain{0, 0, 1, 0};  // ε = y
    ASSERT_EQ(XMasque_RC_Point_Results(m, &y_strain, &r), 1);
    EXPECT_DOUBLE_EQ(r.strain[0], 10.032220804984128);
    EXPECT_NEAR(r.strain[8], 0, 1e-12);
    EXPECT_NEAR(r.strain[16], -10.032220804984128, 1e-12);
    XMasque_Delete_Model(m);
}

TEST(XMasqueRCQueries, MoreThanTheRecordsPointsIsRefused) {
    std::vector<double> y(257), z(257, 0.1), a(257, 1e-4);
    for (int i = 0; i < 257; ++i) y[i] = 0.001 * i;
    Composite_Section_Model* m =
        XMasque_New_RC_Section(1, 0, nullptr, nullptr, 257, y.data(), z.data(), a.data(), nullptr,
                               XMasque_Find_Builtin_Law("BSt 500 SA"));
    ASSERT_EQ(XMasque_RC_Point_Count(m), 257);
    RC_Limit_Result r{};
    const XMasque_Strain_State s{0, -1, 0, 0};
    EXPECT_EQ(XMasque_RC_Point_Results(m, &s, &r), 0);
    XMasque_Register_Limit_Model(nullptr, nullptr, nullptr, m, 1, 1);
    const double in[6] = {0, 1, 1, 1, 0, 0};
    r.eps0 = 5;
    EXPECT_EQ(XMasque_Limit_Query(1, in, &r), 1);
    EXPECT_TRUE(All_Zero(r));
    XMasque_Release_Limit_Model();
    XMasque_Delete_Model(m);
}

TEST(XMasqueRCQueries, LimitQueryKinds) {
    RC_Section s;
    XMasque_Register_Limit_Model(nullptr, nullptr, nullptr, s.m, 1, 1);
    RC_Limit_Result r{};
    r.N = 3;
    const double in[6] = {90, -1, 1, 1, 0, 0};
    EXPECT_EQ(XMasque_Limit_Query(7, in, &r), 1);
    EXPECT_TRUE(All_Zero(r));
    EXPECT_EQ(XMasque_Limit_Query(0, in, &r), 1);
    EXPECT_TRUE(All_Zero(r));
    // Kind 1 takes its angle in degrees.
    ASSERT_EQ(XMasque_Limit_Query(1, in, &r), 1);
    RC_Limit_Result direct{};
    const double radians[3] = {90 * 0.017453292519943295, -1, 1};
    ASSERT_EQ(XMasque_RC_State_From_Strains(s.m, radians, 0x10, &direct), 1);
    EXPECT_FALSE(All_Zero(direct));
    EXPECT_EQ(r.theta, direct.theta);
    EXPECT_EQ(r.eps0, direct.eps0);
    EXPECT_EQ(r.strain[4], direct.strain[4]);
    // Kind 3 reports the input forces and λ.
    const double compression[6] = {-1000, 0, 0, 0, 0, 0};
    ASSERT_EQ(XMasque_Limit_Query(3, compression, &r), 1);
    EXPECT_EQ(r.input_N, -1000);
    EXPECT_GT(r.load_factor, 1);
}

TEST(XMasqueRCDesign, ResultCodes) {
    RC_Section s;
    // The capacity at w = 2 under pure compression.
    Strain_Plane_Result at_max{};
    XMasque_Forces unit{-1, 0, 0, 0};
    ASSERT_EQ(XMasque_Strain_Plane(s.m, &unit, 2.0, nullptr, &at_max, 0), 1);
    const double capacity = at_max.load_factor;  // kN
    struct Case {
        double w_min, w_max, N, gamma;
        int code;
        double w;
    } cases[] = {
        {0.5, 2, -2 * capacity, 1.5, 2, 2},       // even w_max is short
        {0.5, 2, -capacity / 1.5, 1.5, 0, 2},     // exactly w_max
        {0.5, 2, -0.01 * capacity, 1.5, 1, 0.5},  // w_min carries
        {2, 1, -2 * capacity, 1.5, 2, 2},         // w_max raised to w_min
        {-1, 2, -2 * capacity, 1.5, 2, 2},        // negative w_min counts as 0
    };
    for (const Case& c : cases) {
        const Design_Limits limits{c.w_min, c.w_max, 0, c.gamma};
        XMasque_Forces T{c.N, 0, 0, 0};
        Design_Result d{};
        XMasque_Design_Reinforcement(s.m, &T, &limits, nullptr, &d);
        EXPECT_EQ(d.code, c.code) << c.w_min << " " << c.w_max << " " << c.N;
        EXPECT_NEAR(d.w, c.w, 1e-9) << c.N;
    }
    // Between the bounds: the factor whose capacity is the forces times γ.
    const Design_Limits limits{0.01, 2, 0, 1.5};
    Strain_Plane_Result at_one{};
    ASSERT_EQ(XMasque_Strain_Plane(s.m, &unit, 1.0, nullptr, &at_one, 0), 1);
    XMasque_Forces T{-at_one.load_factor / 1.5, 0, 0, 0};
    Design_Result d{};
    EXPECT_EQ(XMasque_Design_Reinforcement(s.m, &T, &limits, nullptr, &d), 1);
    EXPECT_EQ(d.code, 0);
    EXPECT_NEAR(d.w, 1, 0.01);
}
