// Split of the beam forces at a cover-plate splice into flange and web
// parts, in the profile model and in the plate model.
#include <gtest/gtest.h>

#include "jointchecks/cover_plate_splice.h"
#include "parts/material.h"

namespace {

// Welded double-T without fillets: h 300, b 200, t_f 20, t_w 10.  Centre-line
// section of the profile model: flanges 4000 mm² at +-140 mm, web 10 x 260;
// I = 2 (4000 140² + 200 20³/12) + 10 260³/12 = 171.7133e6 mm⁴,
// I_web = 14.6467e6 mm⁴.
Steel_Profile Welded_I() {
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = 300, p.d2 = 10, p.d3 = 200, p.d4 = 20, p.d5 = 200, p.d6 = 20;
    p.d_w = 260;
    p.c_fo = p.c_fu = 95;
    p.A = 2 * 200 * 20 + 260 * 10;
    p.z_s = 150;
    p.y_s = -100;
    Material_Init_Default(&p.material);
    return p;
}

constexpr double kI = 2 * (4000.0 * 140 * 140 + 200.0 * 8000 / 12) + 10.0 * 260 * 260 * 260 / 12;
constexpr double kI_Web = 10.0 * 260 * 260 * 260 / 12;

// Flange sets: outer plate 200 x 15, inner plates 80 x 10; web plates 200 x 8.
Splice_Plate_Set Set(double t, double b, bool inner) {
    Splice_Plate_Set s{};
    s.outer_present = 1;
    s.outer.t = t, s.outer.b = b;
    if (inner) s.inner_present = 1, s.inner.t = 10, s.inner.b = 80;
    return s;
}

TEST(Splice_Load_Split, Profile_Model_Pure_Bending_Keeps_Web_Free_Of_Normal_Force) {
    const Steel_Profile p = Welded_I();
    for (double M : {100e6, -100e6}) {
        Splice_Split_Forces f{};
        ASSERT_EQ(Splice_Load_Split_Profile(&p, 1, 1, 1, 0, M, 0, &f, nullptr, 0, 0), 0);
        SCOPED_TRACE(M);
        EXPECT_NEAR(f.N_w, 0, 1);
        EXPECT_NEAR(f.N_fo, -f.N_fu, 1);
        // Top flange in compression under a positive moment.
        EXPECT_NEAR(f.N_fo, -M * 140 / kI * 4000, 50);
        // The web carries its own share of the moment, with the moment's sign.
        EXPECT_NEAR(f.M_w, M * kI_Web / kI, 1e3);
    }
}

TEST(Splice_Load_Split, Profile_Model_Normal_And_Shear_Force_By_Areas) {
    const Steel_Profile p = Welded_I();
    Splice_Split_Forces f{};
    ASSERT_EQ(Splice_Load_Split_Profile(&p, 1, 1, 1, 1060e3, 0, 200e3, &f, nullptr, 0, 0), 0);
    EXPECT_NEAR(f.N_fo, 400e3, 10);
    EXPECT_NEAR(f.N_fu, 400e3, 10);
    EXPECT_NEAR(f.N_w, 260e3, 10);
    EXPECT_NEAR(f.M_w, 0, 1);
    EXPECT_NEAR(f.V_w, 200e3, 10);  // the shear force stays in the web
}

struct Plate_Case {
    const char* what;
    int contact;             // both flanges
    double N_fo, N_w, N_fu;  // shares of N = 1000 kN
};

// Areas: flange plates 3000 + 2 x 800 = 4600 (under contact the beam flange,
// 4000), web plates 2 x 1600.
TEST(Splice_Load_Split, Plate_Model_Shares_Normal_Force_By_Plate_Areas) {
    const Plate_Case cases[] = {
        {"plates only", 0, 4600 / 12400.0, 3200 / 12400.0, 4600 / 12400.0},
        {"flanges by contact", 1, 4000 / 11200.0, 3200 / 11200.0, 4000 / 11200.0},
    };
    const Steel_Profile p = Welded_I();
    const Splice_Plate_Set top = Set(15, 200, true), web = Set(8, 200, false),
                           bottom = Set(15, 200, true);
    for (const Plate_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Splice_Split_Forces f{};
        ASSERT_EQ(Splice_Load_Split_Plates(&p, &top, &web, &bottom, c.contact, c.contact, 1e6, 0, 0,
                                           &f, nullptr, 0, 0),
                  0);
        EXPECT_NEAR(f.N_fo, 1e6 * c.N_fo, 10);
        EXPECT_NEAR(f.N_w, 1e6 * c.N_w, 10);
        EXPECT_NEAR(f.N_fu, 1e6 * c.N_fu, 10);
        EXPECT_NEAR(f.M_w, 0, 1);
    }
}

TEST(Splice_Load_Split, Plate_Model_Bending_And_Shear) {
    const Steel_Profile p = Welded_I();
    const Splice_Plate_Set top = Set(15, 200, true), web = Set(8, 200, false),
                           bottom = Set(15, 200, true);
    Splice_Split_Forces f{};
    ASSERT_EQ(
        Splice_Load_Split_Plates(&p, &top, &web, &bottom, 0, 0, 0, -80e6, 150e3, &f, nullptr, 0, 0),
        0);
    EXPECT_NEAR(f.N_w, 0, 1);
    EXPECT_NEAR(f.N_fo, -f.N_fu, 1);
    EXPECT_GT(f.N_fo, 0);  // hogging: top plates in tension
    EXPECT_LT(f.M_w, 0);
    EXPECT_NEAR(f.V_w, 150e3, 10);  // both web plates together
}

TEST(Splice_Load_Split, No_Part_Gives_Zero_Forces_And_Failure) {
    const Steel_Profile p = Welded_I();
    Splice_Split_Forces f{1, 2, 3, 4, 5};
    EXPECT_NE(Splice_Load_Split_Profile(&p, 0, 0, 0, 1e5, 1e7, 1e4, &f, nullptr, 0, 0), 0);
    EXPECT_EQ(f.N_fo, 0);
    EXPECT_EQ(f.N_w, 0);
    EXPECT_EQ(f.M_w, 0);
    EXPECT_EQ(f.V_w, 0);
    EXPECT_EQ(f.N_fu, 0);
}

}  // namespace
