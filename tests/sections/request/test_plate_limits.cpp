// Width-to-thickness limits of plate parts: EN 1993-1-1 Table 5.2,
// EN 1993-1-5 Tables 4.1/4.2, EN 1999-1-1 Table 6.2 and DIN 18800.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/request/plate_limits.h"

namespace {

const double eps355 = std::sqrt(235.0 / 355.0);  // 0.8136

Plate_Limits Check(int32_t rule, int32_t flags, int32_t kind, double f_y, double E, double s_a,
                   double s_b, double f_d = 0.0) {
    Plate_Limits_Request q{};
    q.rule = rule, q.flags = flags, q.kind = kind;
    q.f_y = f_y, q.E = E, q.f_d = f_d;
    q.sigma_a = s_a, q.sigma_b = s_b;
    Plate_Limits out;
    EXPECT_EQ(Plate_Buckling_Factor_Check(&q, &out), 1);
    return out;
}

void Expect_Limits(const Plate_Limits& p, double l1, double l2, double l3, const char* what) {
    EXPECT_NEAR(p.limit[0], l1, 1e-9) << what;
    EXPECT_NEAR(p.limit[1], l2, 1e-9) << what;
    EXPECT_NEAR(p.limit[2], l3, 1e-9) << what;
}

TEST(PlateLimits, Steel_EN1993_Table52) {
    const double e = eps355;
    EXPECT_NEAR(e, 0.8136, 5e-5);
    // Internal part in uniform compression: 33, 38, 42 eps; k_sigma 8.2/2.05 = 4.
    Plate_Limits p = Check(1, 0, 2, 355, 210000, -200, -200);
    EXPECT_NEAR(p.eps, e, 1e-12);
    EXPECT_DOUBLE_EQ(p.psi, 1.0);
    EXPECT_DOUBLE_EQ(p.alpha, 1.0);
    EXPECT_NEAR(p.k_sigma, 4.0, 1e-12);
    Expect_Limits(p, 33 * e, 38 * e, 42 * e, "internal, uniform");

    // Internal part in pure bending: alpha = 0.5, 72 eps, 83 eps and, psi = -1,
    // 62 eps (1 - psi) sqrt(-psi) = 124 eps (EN 1993-1-1 Table 5.2);
    // k_sigma = 7.81 + 6.29 + 9.78 = 23.9 (EN 1993-1-5 Table 4.1).
    p = Check(1, 0, 2, 355, 210000, -200, 200);
    EXPECT_DOUBLE_EQ(p.alpha, 0.5);
    EXPECT_DOUBLE_EQ(p.psi, -1.0);
    EXPECT_NEAR(p.k_sigma, 23.88, 1e-12);
    Expect_Limits(p, 72 * e, 83 * e, 124 * e, "internal, bending");

    // More tension than compression, psi = -2: the reported psi, alpha and
    // classes 1 and 2 stay at psi = -1; class 3 follows Table 5.2 on:
    // 62 eps (1 + 2) sqrt(2) = 263.04 eps (not 42 eps/0.34 = 123.5 eps).
    p = Check(1, 0, 2, 355, 210000, -100, 200);
    EXPECT_DOUBLE_EQ(p.psi, -1.0);
    Expect_Limits(p, 72 * e, 83 * e, 62 * e * 3 * std::sqrt(2.0), "internal, psi -2");

    // Outstand in uniform compression: 9, 10 eps and 21 eps sqrt(0.43) (about 14 eps).
    p = Check(1, 0, 0, 355, 210000, -100, -100);
    EXPECT_NEAR(p.k_sigma, 0.43, 1e-12);
    Expect_Limits(p, 9 * e, 10 * e, 21 * e * std::sqrt(0.43), "outstand, uniform");

    // Outstand with its tip in tension (free edge at the end): 9 eps / alpha^1.5,
    // k_sigma = 1.7 + 5 + 17.1 = 23.8 (EN 1993-1-5 Table 4.2).
    p = Check(1, 0, 1, 355, 210000, -100, 100);
    EXPECT_NEAR(p.k_sigma, 23.8, 1e-12);
    Expect_Limits(p, 9 * e / std::pow(0.5, 1.5), 10 * e / std::pow(0.5, 1.5),
                  21 * e * std::sqrt(23.8), "outstand, tip in tension");

    // Tube wall: 50, 70, 90 eps².
    p = Check(1, 0, -1, 355, 210000, -100, -100);
    Expect_Limits(p, 50 * e * e, 70 * e * e, 90 * e * e, "tube");
}

TEST(PlateLimits, ClassThreeEpsilonSigmaAndFlags) {
    const double e = eps355;
    // EN 1993-1-1: eps_sigma only with flag 1 (compression 100 below f_d 355).
    EXPECT_DOUBLE_EQ(Check(1, 0, 2, 355, 210000, -100, -100, 355).eps_sigma, e);
    Plate_Limits p = Check(1, PLATE_FLAG_EPS_SIGMA, 2, 355, 210000, -100, -100, 355);
    EXPECT_NEAR(p.eps_sigma, e * std::sqrt(3.55), 1e-12);
    EXPECT_NEAR(p.limit[2], 42 * e * std::sqrt(3.55), 1e-9);
    // Flag 2: no relief for the stress gradient.
    p = Check(1, PLATE_FLAG_NO_GRADIENT, 2, 355, 210000, -200, 200);
    EXPECT_DOUBLE_EQ(p.alpha, 1.0);
    Expect_Limits(p, 33 * e, 38 * e, 124 * e, "no gradient relief");
    // Flag 4: the given factor multiplies epsilon.
    Plate_Limits_Request q{1, PLATE_FLAG_EPS_FACTOR, 2, 355, 210000, 0, -1, -1, 0, 0.5};
    Plate_Buckling_Factor_Check(&q, &p);
    EXPECT_NEAR(p.eps, 0.5 * e, 1e-12);
    // A modulus other than 210000 enters sqrt(E/210000).
    EXPECT_NEAR(Check(1, 0, 2, 235, 105000, -1, -1).eps, std::sqrt(0.5), 1e-12);
}

TEST(PlateLimits, Din18800) {
    // f_y = 240: eps = 1.  Internal part, uniform: 32, 37 and
    // 27.1367 sqrt(4) (1 - 0.278 - 0.025) = 37.83; eps_sigma always.
    Plate_Limits p = Check(0, 0, 2, 240, 210000, -100, -100);
    Expect_Limits(p, 32, 37, 27.1367 * 2.0 * 0.697, "DIN internal");
    p = Check(0, 0, 2, 240, 210000, -100, -100, 218);
    EXPECT_NEAR(p.eps_sigma, std::sqrt(2.18), 1e-12);
    // Outstand: 9, 11 eps, alpha reported 1 even in bending.
    p = Check(0, 0, 0, 240, 210000, -100, 100);
    EXPECT_DOUBLE_EQ(p.alpha, 1.0);
    EXPECT_NEAR(p.limit[0], 9, 1e-12);
    EXPECT_NEAR(p.limit[1], 11, 1e-12);
    // An unknown rule takes epsilon of EN 1993 and the DIN limits.
    p = Check(7, 0, 2, 235, 210000, -100, -100);
    EXPECT_DOUBLE_EQ(p.eps, 1.0);
    EXPECT_NEAR(p.limit[0], 32, 1e-12);
}

TEST(PlateLimits, Aluminium_EN1999_Table62) {
    // f_o = 250, E = 70000: eps = 1.
    struct Case {
        int32_t flags, kind;
        double s_a, s_b;
        double l1, l2, l3;
        const char* what;
    } cases[] = {
        {0, 0, -100, -100, 3, 4.5, 6, "class A unwelded outstand"},
        {0, 1, -100, -50, 3 / 0.85, 4.5 / 0.85, 6 / 0.85, "outstand, root in peak, eta 0.85"},
        {0, 0, -100, -50, 3, 4.5, 6, "outstand, toe in peak: no eta"},
        {PLATE_FLAG_WELDED, 2, -100, -100, 9, 13, 18, "class A welded internal"},
        {0, 2, -100, -100, 11, 16, 22, "class A unwelded internal"},
        {PLATE_FLAG_ALU_CLASS_B, 2, -100, -100, 13, 16.5, 18, "class B unwelded internal"},
        {PLATE_FLAG_ALU_CLASS_B | PLATE_FLAG_WELDED, 0, -100, -100, 3, 3.5, 4,
         "class B welded outstand"},
        {PLATE_FLAG_WELDED, -1, -100, -100, 81.0 / 9, 169.0 / 9, 324.0 / 9, "class A welded tube"},
    };
    for (const Case& c : cases) {
        Plate_Limits p = Check(2, c.flags, c.kind, 250, 70000, c.s_a, c.s_b, 200);
        EXPECT_DOUBLE_EQ(p.eps, 1.0) << c.what;
        EXPECT_DOUBLE_EQ(p.eps_sigma, 1.0) << c.what;  // no eps_sigma under EN 1999
        Expect_Limits(p, c.l1, c.l2, c.l3, c.what);
    }
}

TEST(PlateLimits, StressOrderAndDegenerateParts) {
    // The greater compression at the end swaps kinds 0 and 1: kind 0 with
    // (-50, -100) is the outstand free at the lesser compression, psi 0.5,
    // k_sigma = 0.578 / 0.84.
    Plate_Limits a = Check(1, 0, 0, 355, 210000, -50, -100);
    Plate_Limits b = Check(1, 0, 1, 355, 210000, -100, -50);
    EXPECT_DOUBLE_EQ(a.psi, 0.5);
    EXPECT_NEAR(a.k_sigma, 0.578 / 0.84, 1e-12);
    EXPECT_DOUBLE_EQ(a.k_sigma, b.k_sigma);

    // No compression: psi -1000, alpha 0, no limits.
    Plate_Limits p = Check(1, 0, 2, 355, 210000, 100, 50);
    EXPECT_DOUBLE_EQ(p.psi, -1000);
    EXPECT_DOUBLE_EQ(p.alpha, 0);
    Expect_Limits(p, 0, 0, 0, "tension");

    p = Check(1, 0, -2, 355, 210000, -100, -100);
    EXPECT_DOUBLE_EQ(p.k_sigma, 1.0);
    Expect_Limits(p, 0, 0, 0, "no part");

    Plate_Limits out{};
    EXPECT_EQ(Plate_Buckling_Factor_Check(nullptr, &out), 0);
    EXPECT_DOUBLE_EQ(out.eps, 1.0);
    EXPECT_DOUBLE_EQ(out.k_sigma, 0.0);
}

// A part table of an I section in uniform compression at f_y (S355).
struct Part_Table {
    std::vector<Plate_Part_Stresses> parts;
};

Plate_Part_Stresses Read(int j, const void* context) {
    return static_cast<const Part_Table*>(context)->parts[static_cast<size_t>(j)];
}

TEST(PlateLimits, GreatestRatiosOverTheParts) {
    const double e = eps355;
    Part_Table table{{
        {0, 10.0, -355, -355},   // flange outstand
        {1, 8.0, -355, -355},    // smaller outstand
        {2, 40.0, -355, -355},   // web
        {2, 60.0, 100, 100},     // part in tension: no limits, no ratio
        {-2, 99.0, -355, -355},  // no part
    }};
    Parts_Plate_Request q{1, PLATE_FLAG_EPS_SIGMA, 355, 210000, 355, 0, nullptr};
    Parts_Plate_Result r;
    ASSERT_EQ(Parts_Plate_Buckling_Collect(&q, 5, Read, &table, &r), 1);
    const double out1 = 10 / (9 * e), out2 = 10 / (10 * e), out3 = 10 / (21 * e * std::sqrt(0.43));
    const double in1 = 40 / (33 * e), in2 = 40 / (38 * e), in3 = 40 / (42 * e);
    const double expected[15] = {out1, out2, out3, in1,       in2, in3, in1, in2,
                                 in3,  0,    0,    in3 * in3, e,   e,   e};
    for (int k = 0; k < 15; ++k) EXPECT_NEAR(r.value[k], expected[k], 1e-9) << "value " << k;

    // Without flag 1 value 11 stays 0; an empty table gives zeros and 1.
    q.flags = 0;
    ASSERT_EQ(Parts_Plate_Buckling_Collect(&q, 5, Read, &table, &r), 1);
    EXPECT_DOUBLE_EQ(r.value[11], 0.0);
    ASSERT_EQ(Parts_Plate_Buckling_Collect(&q, 0, Read, &table, &r), 1);
    for (double v : r.value) EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(Parts_Plate_Buckling_Collect(nullptr, 5, Read, &table, &r), 0);
    EXPECT_EQ(Parts_Plate_Buckling_Collect(&q, 5, Read, &table, nullptr), 0);
}

}  // namespace
