// Plastic interaction of N, M and V for the five simple section models.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/request/plastic_interaction.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kF = 23.5;

struct Outcome {
    int32_t code;
    double M_lim, U;
    int32_t exceeded;
};

Outcome Interact(double N, double M, double V, const double values[6], int32_t model) {
    Outcome o{0, -77, -77, -77};
    o.code =
        Plastic_Interaction_By_Type(N, M, V, values, model, &o.M_lim, &o.exceeded, &o.U, nullptr);
    return o;
}

}  // namespace

TEST(Plastic_Interaction, ModelsAgainstHandCalculations) {
    // Model 3: A 100, A_w 30, h 40; N = V = 0: M_pl = f A (2 - A_w/A) h / 4.
    const double m3[6] = {100, 30, 40, 0, kF, 0};
    const double M_pl3 = kF * 100 * (2 - 0.3) * 40 / 4;
    // Model 5: d_m 20, t 1; n = 0.5 and a cap far away: M_pl cos(pi/4).
    const double m5[6] = {20, 1, 0, 0, kF, 1e12};
    const double N_pl5 = std::numbers::pi * 20 * kF, M_pl5 = N_pl5 * 20 / std::numbers::pi;
    // Model 3 with v = 0.33333 exactly: no reduction of the web.
    const double V_third = 0.33333 * 30 * kF / kSqrt3;
    struct Case {
        const char* what;
        double N, M, V;
        const double* values;
        int32_t model;
        Outcome expected;
    };
    const Case cases[] = {
        {"model 3, M only", 0, 1000, 0, m3, 3, {0, M_pl3, 1000 / M_pl3, 0}},
        {"model 3, v = 0.33333", 0, -1000, V_third, m3, 3, {0, -M_pl3, 0.33333, 0}},
        {"model 5, n = 0.5",
         0.5 * N_pl5,
         100,
         0,
         m5,
         5,
         {0, M_pl5 * std::cos(std::numbers::pi / 4), 0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Interact(c.N, c.M, c.V, c.values, c.model);
        EXPECT_EQ(o.code, c.expected.code);
        EXPECT_NEAR(o.M_lim, c.expected.M_lim, 1e-9 * std::fabs(c.expected.M_lim));
        EXPECT_NEAR(o.U, c.expected.U, 1e-9);
        EXPECT_EQ(o.exceeded, c.expected.exceeded);
    }
    EXPECT_NEAR(M_pl5 * std::cos(std::numbers::pi / 4) / M_pl5, 0.7071, 1e-4);
}

TEST(Plastic_Interaction, ExhaustedResistancesAndModelsOutside) {
    // Model 4: a_s 10, a_0 5, d 20: N_pl = 25 f; n = 0.999 passes, above stops.
    const double m4[6] = {10, 5, 20, 0, kF, 1e12};
    EXPECT_EQ(Interact(0.999 * 25 * kF, 0, 0, m4, 4).code, 0);
    Outcome o = Interact(0.9995 * 25 * kF, 0, 0, m4, 4);
    EXPECT_EQ(o.code, 1);
    EXPECT_NEAR(o.U, 0.9995, 1e-12);
    EXPECT_EQ(o.exceeded, 0);
    // Model 2: tension beyond N_pl gives code 3 with a negative ratio.
    const double m2[6] = {20, 20, 10, 30, kF, 0};
    double report[2] = {};
    double M_lim = 0, U = 0;
    int32_t exceeded = 0;
    EXPECT_EQ(
        Plastic_Interaction_By_Type(1.1 * 50 * kF, 100, 0, m2, 2, &M_lim, &exceeded, &U, report),
        3);
    EXPECT_NEAR(U, -1.1, 1e-12);
    EXPECT_NEAR(report[0], -1.1, 1e-12);
    EXPECT_EQ(report[1], 1);
    EXPECT_EQ(M_lim, 100);
    // Model 1 stops above v = 0.9 with the ratio against 0.9.
    const double m1[6] = {100, 30, 1, 1000, kF, 0};
    const double V = 0.95 * kF * 30 / kSqrt3;
    EXPECT_EQ(Plastic_Interaction_By_Type(0, 100, V, m1, 1, &M_lim, &exceeded, &U, report), 2);
    EXPECT_NEAR(report[0], 0.95, 1e-12);
    EXPECT_EQ(report[1], 0.9);
    EXPECT_NEAR(U, 0.95 / 0.9, 1e-12);
    // Models 0 and 6: -1, utilisation 0, limit moment and flag untouched.
    for (int32_t model : {0, 6}) {
        M_lim = 5;
        exceeded = 7;
        U = 3;
        EXPECT_EQ(Plastic_Interaction_By_Type(1, 1, 1, m1, model, &M_lim, &exceeded, &U, nullptr),
                  -1);
        EXPECT_EQ(U, 0);
        EXPECT_EQ(M_lim, 5);
        EXPECT_EQ(exceeded, 7);
    }
}
