// Stresses and utilisations at a point of a plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checks/plate_stresses.h"

namespace {

// The largest von Mises stress through the thickness by dense sampling.
double Sampled_Von_Mises(const Plate_Stress_Result& r) {
    double best = 0;
    for (int i = 0; i <= 200000; ++i) {
        const double z = -1 + i * 1e-5;
        const double sx = r.sigma_x_m + z * r.sigma_x_b, sy = r.sigma_y_m + z * r.sigma_y_b;
        const double t = r.tau_m + z * r.tau_b, q = r.tau_q * (1 - z * z);
        best = std::max(best, sx * sx + sy * sy - sx * sy + 3 * t * t + 3 * q * q);
    }
    return std::sqrt(best);
}

TEST(PlateStresses, FacesPrincipalStressesAndVonMisesThroughTheThickness) {
    struct Case {
        const char* what;
        Plate_Forces f;
        double t, sigma_v, zeta;
    } cases[] = {
        // n_x / t: 0.001 (100/10) 100 = 1.
        {"membrane", {100, 0, 0, 0, 0, 0, 0, 0}, 10, 1.0, -1},
        // tau_q = 1.5 q / t = 1.5 at mid-plane, sigma_v = sqrt3 tau_q.
        {"transverse shear", {0, 0, 0, 0, 0, 0, 100, 0}, 10, std::sqrt(3.0) * 1.5, 0},
        // Bending, membrane and shear: the maximum inside the plate.
        {"combined", {30, -20, 10, 0.5, 0.2, 0.1, 40, 30}, 10, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plate_Stress_Result r;
        ASSERT_EQ(Plate_Point_Stresses(&c.f, &r, c.t), 1);
        EXPECT_NEAR(r.sigma_v_max, Sampled_Von_Mises(r), 1e-6);
        if (c.sigma_v >= 0) {
            EXPECT_NEAR(r.sigma_v_max, c.sigma_v, 1e-9);
        }
        if (c.zeta <= 1) {
            EXPECT_NEAR(r.zeta, c.zeta, 1e-6);
        }
    }
    // Principal stresses of a face under pure shear: +-tau at 45 degrees
    // (the angle is half of atan2(4 tau, sigma_x - sigma_y) in degrees: 45).
    Plate_Forces shear{0, 0, 100, 0, 0, 0, 0, 0};
    Plate_Stress_Result r;
    Plate_Point_Stresses(&shear, &r, 10);
    EXPECT_NEAR(r.face[0].sigma_1, 1.0, 1e-12);
    EXPECT_NEAR(r.face[0].sigma_2, -1.0, 1e-12);
    EXPECT_NEAR(r.face[0].angle, 45.0, 1e-9);
    EXPECT_NEAR(r.tau_max, 1.0, 1e-12);

    // t = 0: every stress 0.
    Plate_Forces any{10, 20, 30, 1, 2, 3, 4, 5};
    ASSERT_EQ(Plate_Point_Stresses(&any, &r, 0), 1);
    EXPECT_EQ(r.sigma_v_max, 0);
    EXPECT_EQ(r.face[1].sigma_1, 0);
    EXPECT_EQ(r.tau_max, 0);
    EXPECT_EQ(Plate_Point_Stresses(nullptr, &r, 10), 0);
}

TEST(PlateStresses, Utilisation) {
    // sigma_x = -2 on both faces (compression), limits 20, 20, 11.5, 20.
    Plate_Forces f{-200, 0, 0, 0, 0, 0, 0, 0};
    Plate_Stress_Result r;
    Plate_Point_Stresses(&f, &r, 10);
    const double limits[4] = {20, 20, 11.5, 20};
    Plate_Utilisation u;
    ASSERT_EQ(Plate_Stress_Utilisation(0x31c, limits, &r, &u), 1);
    EXPECT_NEAR(u.U_compression, 0.1, 1e-12);
    EXPECT_EQ(u.U_tension, 0);
    EXPECT_NEAR(u.U_shear, 1.0 / 11.5, 1e-12);  // half the principal difference
    EXPECT_NEAR(u.U_max, 0.1, 1e-12);
    EXPECT_NEAR(u.stress, -2, 1e-12);
    // Without the compression bit only the other checks count.
    ASSERT_EQ(Plate_Stress_Utilisation(0x8, limits, &r, &u), 1);
    EXPECT_EQ(u.U_compression, 0);
    EXPECT_NEAR(u.U_max, 1.0 / 11.5, 1e-12);
    EXPECT_EQ(Plate_Stress_Utilisation(0x8, nullptr, &r, &u), 0);
}

}  // namespace
