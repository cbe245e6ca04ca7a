#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad.h"
#include "components/plate_buckling.h"
#include "foundation/cp850.h"
#include "print_capture.h"

namespace {

Plate Panel(double t, double b, double a) {
    Plate p;
    Plate_Init(&p);
    p.material.E = 210000.0;
    p.material.nu = 0.3;
    p.material.f_y = 235.0;
    p.t = t, p.b = b, p.l = a;
    return p;
}

}  // namespace

TEST(Plate_Buckling, K_Sigma_Of_Internal_And_Outstand_Panels) {
    const Plate p = Panel(10.0, 500.0, 1000.0);
    const double sigma_e = Buckling_Sigma_E(&p);
    EXPECT_NEAR(sigma_e, M_PI * M_PI * 210000.0 * 100.0 / (12.0 * 0.91 * 250000.0), 1e-9);
    double psi = 0;
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 1, &psi, 100.0, 100.0, nullptr, 0) / sigma_e, 4.0,
                1e-12);
    EXPECT_DOUBLE_EQ(psi, 1.0);
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 1, &psi, 100.0, -100.0, nullptr, 0) / sigma_e, 23.92,
                1e-12);
    EXPECT_DOUBLE_EQ(psi, -1.0);
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 0, &psi, 100.0, 100.0, nullptr, 0) / sigma_e,
                0.578 / 1.34, 1e-12);
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 0, &psi, 99.9999, 100.0, nullptr, 0) / sigma_e, 0.43,
                1e-5);
}

TEST(Plate_Buckling, Rho_Limits) {
    EXPECT_DOUBLE_EQ(Buckling_Rho(1, nullptr, 0, 0.673, 1.0), 1.0);
    EXPECT_NEAR(Buckling_Rho(1, nullptr, 0, 0.8, 1.0), (0.8 - 0.22) / 0.64, 1e-12);
    EXPECT_DOUBLE_EQ(Buckling_Rho(0, nullptr, 0, 0.748, 1.0), 1.0);
    EXPECT_NEAR(Buckling_Rho(0, nullptr, 0, 1.0, 1.0), 0.812, 1e-12);
    Print_Capture out;
    Buckling_Rho(1, out.file(), 1, 0.8, 1.0);
    EXPECT_NE(out.Text().find("(┼╬\\p╬r-0.055╬/.╬r(3+©))/┼╬\\p╬r² = 0.906 ¾ 1"_cp),
              std::string::npos);
}

TEST(Plate_Buckling, Shear_Buckling) {
    const Plate square = Panel(10.0, 500.0, 500.0);
    EXPECT_NEAR(Buckling_K_Tau(&square, nullptr, 0) / Buckling_Sigma_E(&square), 9.34, 1e-12);
    const Plate longer = Panel(10.0, 500.0, 1000.0);
    EXPECT_NEAR(Buckling_K_Tau(&longer, nullptr, 0) / Buckling_Sigma_E(&longer), 6.34, 1e-12);
    EXPECT_EQ(Buckling_Lambda_W(&square, 0, nullptr, 0, 0.0005), 0.0);

    EC3_Params* ec3 = NAD_Get_EC3();
    const double kept = ec3->ec3_8.eta;
    ec3->ec3_8.eta = 1.2;
    EXPECT_DOUBLE_EQ(Buckling_Chi_W(0, nullptr, 0, 0.69), 1.2);
    EXPECT_NEAR(Buckling_Chi_W(0, nullptr, 0, 0.9), 0.83 / 0.9, 1e-12);
    EXPECT_NEAR(Buckling_Chi_W(1, nullptr, 0, 1.3), 1.37 / 2.0, 1e-12);
    EXPECT_NEAR(Buckling_Chi_W(0, nullptr, 0, 1.3), 0.83 / 1.3, 1e-12);
    ec3->ec3_8.eta = kept;
}

TEST(Plate_Buckling, Shear_Lag_Factors_Of_EN_1993_1_5_Table_3_1) {
    double kappa = 0;
    EXPECT_DOUBLE_EQ(Buckling_Panel_Factor(1, &kappa, 0.0, 10.0, 10.0, 1000.0), 1.0);
    EXPECT_DOUBLE_EQ(kappa, 0.01);
    EXPECT_NEAR(Buckling_Panel_Factor(1, &kappa, 0.0, 500.0, 10.0, 1000.0), 1.0 / 2.6, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(2, nullptr, 0.0, 500.0, 10.0, 1000.0),
                1.0 / (1.0 + 6.0 * (0.5 - 1.0 / 1250.0) + 1.6 * 0.25), 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(0, nullptr, 0.0, 500.0, 10.0, 1000.0), 0.6 / 2.6, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(1, nullptr, 0.0, 1000.0, 10.0, 1000.0), 1.0 / 5.9, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(2, nullptr, 0.0, 1000.0, 10.0, 1000.0), 1.0 / 8.6, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(1, nullptr, 2.0, 250.0, 10.0, 1000.0), 1.0 / 2.6, 1e-12);
    EXPECT_EQ(Buckling_Panel_Factor(1, nullptr, 0.0, 500.0, 10.0, 0.0), 0.0);
    EXPECT_EQ(Buckling_Panel_Factor(3, nullptr, 0.0, 500.0, 10.0, 1000.0), 0.0);
}
