// Triangular rib: von Mises at its two edge sections, the weld limit and
// the stiffener check, against the square rib worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "method/rib_weld_hook.h"
#include "method/triangular_rib.h"
#include "platform/cp850.h"
#include "print_capture.h"
#include "printlist/oli_stream.h"

namespace {

// The stiffener check as the joint checks would answer: U given by the test.
double check_U = 0.5;
int check_calls = 0;
int Fake_Check(const Steel_Profile*, int kind, int, int, double, int, const Plate*, double, double,
               double, double, double, double, double* U, double*, FILE*, int) {
    ++check_calls;
    EXPECT_EQ(kind, 3);
    *U = check_U;
    return 0;
}

struct Rib : ::testing::Test {
    Plate rib{};
    void SetUp() override {
        Register_Rib_Weld_Check(&Fake_Check);
        check_U = 0.5;
        check_calls = 0;
        rib.t = 10.0;
        rib.b = rib.l = 100.0;  // square rib, l = 100 mm
        rib.material.f_y = 235.0;
        rib.material.f_u = rib.material.f_u40 = 360.0;
        rib.material.beta_w = 0.8;
    }
    void TearDown() override { Register_Rib_Weld_Check(nullptr); }
    double Run(double r, double a_w, FILE* file = nullptr, int level = 2) {
        return Triangular_Rib_Resistance(&rib, file, level, r, a_w, 1.0, 1.25);
    }
    std::string Printed(double r, double a_w, int level, double* F) {
        return Print_Capture([&](FILE* f) { *F = Run(r, a_w, f, level); });
    }
};

// Square rib, r = 0: e_1 = l/2, e_2 = 2l/3.  Column edge F_1 = f l t /
// sqrt(1 + 3·0.5625) = 0.6100 f l t, H_1 = 0.75 F_1, S_1 = 0.7625 f l t;
// beam edge H_2 = f l t / sqrt(1 + 3·1.7778) = 0.3974 f l t, F_2 = 0.5298,
// S_2 = 0.6623 f l t.  With f l t = 235 kN the beam edge governs.
TEST_F(Rib, SquareRibBeamEdgeGoverns) {
    double F = 0.0;
    const std::string text = Printed(0.0, 0.0, 2, &F);
    const double flt = 235.0 * 100.0 * 10.0;
    EXPECT_NEAR(F / flt, 0.5298, 5e-5);
    EXPECT_TRUE(Has(text, "F╬\\1╬r = 143.35 kN,  H╬\\1╬r = 107.51 kN  ê  S╬\\1╬r = 179.19 kN"_cp));
    EXPECT_TRUE(Has(text, "F╬\\2╬r = 124.51 kN,  H╬\\2╬r = 93.38 kN  ê  S╬\\2╬r = 155.63 kN"_cp));
    EXPECT_TRUE(Has(text, "úF╬\\c,f,Rd╬r = F = 124.51 kN"_cp));
    EXPECT_FALSE(Has(text, "S╬\\w╬r"_cp));  // no weld, no weld limit
    EXPECT_EQ(check_calls, 1);
    EXPECT_EQ(OLI_Get_Left_Indent(), 0.0);
}

// Fillet welds a = 3 mm over L = 100 mm: S_w = 2 · 3 · 100 · 207.85 N =
// 124.71 kN, below S_2 = 155.63 kN: F and H shrink by S_w/S_2.
TEST_F(Rib, WeldsLimitTheForce) {
    const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    const double S_w = 2.0 * 3.0 * 100.0 * f_vw;
    const double F = Run(0.0, 3.0);
    const double S_2 = 0.662266 * 235000.0;
    EXPECT_NEAR(F, 0.529813 * 235000.0 * S_w / S_2, 5.0);
}

TEST_F(Rib, IneffectiveRibs) {
    struct Case {
        const char* what;
        double r;
        double U;
        bool effective;
        bool silent;
    };
    const Case cases[] = {
        {"leg exceeds the cut-out by 0.0009 mm", 99.9991, 0.5, false, true},
        {"leg exceeds the cut-out by 0.001 mm", 99.999, 0.5, true, false},
        {"stiffener check at the limit", 0.0, 1.001, true, false},
        {"stiffener check above it", 0.0, 1.0011, false, false},
    };
    for (const Case& k : cases) {
        check_U = k.U;
        double F = 0.0;
        const std::string text = Printed(k.r, 0.0, 0, &F);
        EXPECT_EQ(F > 0.0, k.effective) << k.what;
        EXPECT_EQ(text.empty(), k.silent) << k.what;
        EXPECT_EQ(Has(text, "Dreieckrippe unwirksam"), !k.effective && !k.silent) << k.what;
        EXPECT_EQ(OLI_Get_Left_Indent(), 0.0) << k.what;
    }
}

// Unregistered, the stiffener check is not determinable: never effective.
TEST_F(Rib, WithoutTheStiffenerCheckTheRibDoesNotCount) {
    Register_Rib_Weld_Check(nullptr);
    EXPECT_EQ(Run(0.0, 0.0), 0.0);
}

}  // namespace
