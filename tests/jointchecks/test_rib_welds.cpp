#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "foundation/memo_scope.h"
#include "jointchecks/rib_welds.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// A welded I section: h 300, t_w 10, flanges 200 x 15, fillet welds a 5.
Steel_Profile Welded_I(double b_top = 200.0, double b_bottom = 200.0) {
    Steel_Profile p{};
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = 300.0, p.d2 = 10.0, p.d3 = b_top, p.d4 = 15.0, p.d5 = b_bottom, p.d6 = 15.0;
    p.a_o = p.a_u = 5.0;
    p.d_w = 300.0 - 30.0 - 2.0 * 5.0 * std::sqrt(2.0);
    Material_Init_Default(&p.material);
    return p;
}

Plate Rib_Plate(double t, double b, double l = 0.0) {
    Plate r;
    Plate_Init(&r);
    Material_Init_Default(&r.material);
    r.t = t, r.b = b, r.l = l;
    return r;
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

struct Rib_Run {
    int error;
    double U;
    std::string text;
};

Rib_Run Rib(const Steel_Profile& p, int kind, int method, double F, int m, const Plate& rib,
            double r_st, double a_f, double a_w, double share, int level) {
    Print_Capture pc;
    Rib_Run r{};
    r.error = Check_Rib_Welds(&p, kind, 1, method, F, m, &rib, r_st, a_f, a_w, share, 1.0, 1.25,
                              &r.U, nullptr, pc.file(), level);
    r.text = pc.Text();
    // The same without a print list.
    double U = -5.0;
    EXPECT_EQ(Check_Rib_Welds(&p, kind, 1, method, F, m, &rib, r_st, a_f, a_w, share, 1.0, 1.25, &U,
                              nullptr, nullptr, level),
              r.error);
    EXPECT_DOUBLE_EQ(U, r.U);
    return r;
}

}  // namespace

// Tension ribs 80 x 10, corner cut 20, three-sided on the welded section,
// F = 200 kN on two ribs: F_rib = 100 kN, b_1 = 60, e_F = 50, l_R = 270,
// l_1 = 230, H = 100 . 50/270 = 18.52 kN.  Flange section: F_Ed =
// (F² + 3H²)^1/2 = 105.02 kN against 60 . 10 . 235 = 141.0 kN, U = 0.745;
// web section in shear: 100 kN against 230 . 10 . 235/3^1/2 = 312.06 kN.
TEST(Rib_Welds, Tension_Rib_Sections_By_Hand) {
    const Rib_Run r =
        Rib(Welded_I(), kRib_Tension, 0, 200e3, 2, Rib_Plate(10.0, 80.0), 20.0, 0.1, 0.1, 0.0, 2);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.U, std::sqrt(1e10 + 3.0 * std::pow(100e3 * 50.0 / 270.0, 2)) / 141e3, 1e-9);
    EXPECT_TRUE(Has(r.text, "F╬\\Ed╬r = 105.02 kN  <  F╬\\Rd╬r = 141.00 kN  ê  U = 0.745"_cp));
    EXPECT_TRUE(Has(r.text, "F╬\\Ed╬r = 100.00 kN  <  F╬\\Rd╬r = 312.06 kN  ê  U = 0.320"_cp))
        << r.text;
    EXPECT_TRUE(Has(r.text, "dreiseitiger Rippenanschluss"));
    EXPECT_TRUE(Has(r.text, "l╬\\R╬r = h-2"_cp));
    EXPECT_TRUE(Has(r.text, "Kräfte je Rippe"_cp));
    EXPECT_TRUE(Has(r.text, "F = 0.5"));
    // No weld above 0.1 mm: no sentence on the method.
    EXPECT_FALSE(Has(r.text, "Verfahren"));
}

// Within one computation of a joint the section resistances are kept per
// plate, width and load: the ribs of the example above, 10 and 12 mm thick
// (flange section 60 . 12 . 235 = 169.2 kN), under 200 and 100 kN (F_rib
// 50 kN, H = 9.26 kN: F_Ed = 52.51 kN), and a plate below 0.01 mm that the
// section check refuses; each as a silent check alone gives it.
TEST(Rib_Welds, Kept_Section_Resistances_Follow_Plate_And_Force) {
    const Steel_Profile p = Welded_I();
    const auto H = [](double F_rib) { return F_rib * 50.0 / 270.0; };
    const struct {
        double t, F, U;  // U < 0: as the check alone
    } cases[] = {
        {10.0, 200e3, std::sqrt(1e10 + 3.0 * H(100e3) * H(100e3)) / 141e3},
        {12.0, 200e3, std::sqrt(1e10 + 3.0 * H(100e3) * H(100e3)) / 169.2e3},
        {10.0, 100e3, std::sqrt(2.5e9 + 3.0 * H(50e3) * H(50e3)) / 141e3},
        {0.005, 200e3, -1.0},
        {10.0, 200e3, std::sqrt(1e10 + 3.0 * H(100e3) * H(100e3)) / 141e3},
        {12.0, 100e3, std::sqrt(2.5e9 + 3.0 * H(50e3) * H(50e3)) / 169.2e3},
    };
    auto check = [&](double t, double F, double* U) {
        const Plate rib = Rib_Plate(t, 80.0);
        return Check_Rib_Welds(&p, kRib_Tension, 1, 0, F, 2, &rib, 20.0, 0.1, 0.1, 0.0, 1.0, 1.25,
                               U, nullptr, nullptr, 0);
    };
    // Alone: no computation open, nothing kept.
    double U_alone[std::size(cases)];
    int error_alone[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        error_alone[i] = check(cases[i].t, cases[i].F, &U_alone[i]);
        if (cases[i].U < 0.0) continue;
        EXPECT_EQ(error_alone[i], 0) << i;
        EXPECT_NEAR(U_alone[i], cases[i].U, 1e-9) << i;
    }
    EXPECT_EQ(error_alone[3], 1);
    // Within one computation, every case twice.
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            double U = -5.0;
            EXPECT_EQ(check(cases[i].t, cases[i].F, &U), error_alone[i]) << i << ", " << round;
            EXPECT_EQ(U, U_alone[i]) << i << ", " << round;
        }
    }
    Memo_Scope_End();
}

// Derived rib geometry in the dimension line of the detailed level.
TEST(Rib_Welds, Width_And_Corner_Cut_Defaults) {
    const struct {
        Steel_Profile profile;
        double b_st, r_st;
        const char* expected;
    } cases[] = {
        // (min(300, 200) - 10)/2 = 95 mm.
        {Welded_I(300.0, 200.0), 0.0, 5.0, "b╬\\R╬r = 95.0 mm (maximale Breite)"_cp},
        // No cut: b_1 = b_R.
        {Welded_I(), 80.0, -1.0, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 80.0 mm"_cp},
        // Welded: 1.5 . 2^1/2 . 5 = 10.6 mm.
        {Welded_I(), 80.0, 0.0, "  mit  r╬\\R╬r = 10.6 mm"_cp},
        {Welded_I(), 80.0, 12.0, "  mit  r╬\\R╬r = r╬\\st╬r = 12.0 mm"_cp},
    };
    for (const auto& c : cases) {
        const Rib_Run r = Rib(c.profile, kRib_Tension, 0, 100e3, 2, Rib_Plate(10.0, c.b_st), c.r_st,
                              0.0, 0.0, 0.0, 2);
        EXPECT_TRUE(Has(r.text, c.expected)) << c.expected;
    }
    // Rolled: 1.5 r = 40.5 mm for r = 27.
    Steel_Profile rolled = Welded_I();
    rolled.rolled = 1;
    rolled.r = 27.0;
    const Rib_Run r =
        Rib(rolled, kRib_Tension, 0, 100e3, 2, Rib_Plate(10.0, 80.0), 0.0, 0.0, 0.0, 0.0, 2);
    EXPECT_TRUE(Has(r.text, "  mit  r╬\\R╬r = 40.5 mm"_cp));
    // The rolled section's fillets carry their share: F_rib = 50 kN .
    // (200 - 54 - 10)/200.
    EXPECT_TRUE(Has(r.text, " = 34.00 kN"));
}

// A rib shorter than the clear height is welded on two sides; the length
// of the section at the web is then l_R - r_R.
TEST(Rib_Welds, Two_Sided_Rib) {
    const Rib_Run r = Rib(Welded_I(), kRib_Tension, 0, 100e3, 1, Rib_Plate(10.0, 80.0, 150.0), 20.0,
                          0.0, 0.0, 0.0, 2);
    EXPECT_TRUE(Has(r.text, "zweiseitiger Rippenanschluss"));
    EXPECT_TRUE(Has(r.text, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = 130.0 mm"_cp));
    // e_H = 150 - 130/3 = 106.7 mm.
    EXPECT_TRUE(Has(r.text, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 106.7 mm"_cp));
    EXPECT_FALSE(Has(r.text, "je Rippe"));
}

// The contact share relieves only the welds of a compression rib.
TEST(Rib_Welds, Contact_Share_Of_A_Compression_Rib) {
    const Steel_Profile p = Welded_I();
    const Plate rib = Rib_Plate(12.0, 80.0);
    auto weld_U = [&](int kind, double share, std::string* text = nullptr) {
        Print_Capture pc;
        double U = 0.0;
        Check_Rib_Welds(&p, kind, 0, 0, 200e3, 2, &rib, 20.0, 3.0, 0.0, share, 1.0, 1.25, &U,
                        nullptr, pc.file(), 1);
        if (text) *text = pc.Text();
        return U;
    };
    std::string text;
    const double U0 = weld_U(kRib_Compression, 0.0);
    ASSERT_GT(U0, 0.01);
    EXPECT_NEAR(weld_U(kRib_Compression, 0.4, &text), 0.6 * U0, 1e-9);
    EXPECT_TRUE(Has(text, "40% Spannungsabtrag über Druckkontakt"_cp));
    EXPECT_DOUBLE_EQ(weld_U(kRib_Compression, 1.0), U0);
    EXPECT_DOUBLE_EQ(weld_U(kRib_Diagonal, 0.4), weld_U(kRib_Diagonal, 0.0));
}

// Geometry that leaves no contact width, contact length or lever arm is an
// input error with a message, not a division by zero.
TEST(Rib_Welds, Refuses_Undefined_Geometry) {
    const struct {
        double b_st, l_st, r_st;
        const char* message;
    } cases[] = {
        {30.0, 0.0, 30.0, "b╬\\1╬r = 0.0 mm nicht positiv"_cp},
        {80.0, 20.0, 20.0, "l╬\\1╬r = 0.0 mm nicht positiv"_cp},
    };
    for (const auto& c : cases) {
        const Rib_Run r = Rib(Welded_I(), kRib_Compression, 0, 100e3, 2,
                              Rib_Plate(10.0, c.b_st, c.l_st), c.r_st, 4.0, 4.0, 0.0, 1);
        EXPECT_EQ(r.error, 1) << c.message;
        EXPECT_EQ(r.U, 0.0);
        EXPECT_TRUE(Has(r.text, c.message)) << r.text;
    }
}

// A slender compressed rib fails the buckling premise: error, U = 0, no
// further checks.
TEST(Rib_Welds, Buckling_Premise_Ends_The_Check) {
    // c/t = 90/3 = 30 under 50 kN per rib: class 4.
    const Rib_Run r = Rib(Welded_I(), kRib_Compression, 0, 100e3, 2, Rib_Plate(3.0, 90.0), 20.0,
                          4.0, 4.0, 0.0, 1);
    EXPECT_EQ(r.error, 1);
    EXPECT_EQ(r.U, 0.0);
    EXPECT_FALSE(Has(r.text, "Querschnitt am Flansch")) << r.text;
    // A tension rib of the same plate has no such premise.
    EXPECT_EQ(
        Rib(Welded_I(), kRib_Tension, 0, 100e3, 2, Rib_Plate(3.0, 90.0), 20.0, 0.0, 0.0, 0.0, 1)
            .error,
        0);
}

// The simplified and the directional method both judge the welds; a
// triangular rib names the welds at column and beam.
TEST(Rib_Welds, Weld_Methods_And_Places) {
    for (int method : {0, 1}) {
        const Rib_Run r = Rib(Welded_I(), kRib_Column_Beam, method, 100e3, 1, Rib_Plate(10.0, 80.0),
                              20.0, 4.0, 4.0, 0.0, 2);
        EXPECT_EQ(r.error, 0) << method;
        EXPECT_GT(r.U, 0.0);
        EXPECT_TRUE(Has(r.text, method ? "richtungsbezogenen" : "vereinfachten"));
        EXPECT_TRUE(Has(r.text, "Schweißnähte an der Stütze"_cp));
        EXPECT_TRUE(Has(r.text, "Schweißnähte am Träger"_cp));
        EXPECT_TRUE(Has(r.text, "Kehlnaht mit a = 4.0 mm"));
        // The welds are a part of the rib's check: no verdict of their own.
        EXPECT_FALSE(Has(r.text, "Nachweis erbracht")) << method;
    }
}

// Stiffener across the welded section: 10 mm thick, 95 mm wide, S235.
TEST(Stiffener_Welds, Cross_Section_And_Flange_Weld_Forms) {
    const Steel_Profile p = Welded_I();
    const Plate st = Rib_Plate(10.0, 95.0, 270.0);
    Print_Capture pc;
    double U = 0.0;
    // Tension: N_t,Rd = 95 . 10 . 235 = 223.25 kN; 100 kN gives U = 0.448.
    EXPECT_EQ(Check_Stiffener_Welds(&p, kStiffener_Tension, 0, 100e3, &st, 0, 0.0, 0.0, 1.0, 1.25,
                                    &U, pc.file(), 1),
              0);
    EXPECT_NEAR(U, 100.0 / 223.25, 1e-9);
    EXPECT_TRUE(Has(pc.Text(), "F╬\\Ed╬r = 100.00 kN  <  F╬\\Rd╬r = 223.25 kN"_cp));

    // Fillet welds on both sides take half of F/b_z each; a butt weld the whole.
    for (int form : {0, 1}) {
        Print_Capture w;
        Check_Stiffener_Welds(&p, kStiffener_Tension, 0, 100e3, &st, form, 5.0, 0.0, 1.0, 1.25, &U,
                              w.file(), 2);
        const std::string text = w.Text();
        if (form == 0) {
            EXPECT_TRUE(Has(text, "beidseitige Kehlnaht mit a = 5.0 mm"));
            EXPECT_TRUE(Has(text, "F / b╬\\z╬r = 526.32 kN/m"_cp));
        } else {
            EXPECT_TRUE(Has(text, "durchgeschweißte Stumpfnaht"_cp));
            EXPECT_TRUE(Has(text, "F / b╬\\z╬r = 1052.63 kN/m"_cp));
        }
    }
}

// The directional method on both welds of a stiffener: each condition
// line carries its "ok"; the block goes on from the flange welds to the
// web welds with no "Nachweis erbracht" between them (one would read as
// the stiffener's verdict).
TEST(Stiffener_Welds, Directional_Welds_Give_No_Verdict_Inside_The_Block) {
    const Steel_Profile p = Welded_I();
    const Plate st = Rib_Plate(10.0, 95.0, 270.0);
    for (int level : {1, 2}) {
        Print_Capture pc;
        double U = 0.0;
        EXPECT_EQ(Check_Stiffener_Welds(&p, kStiffener_Tension, 1, 100e3, &st, 0, 5.0, 4.0, 1.0,
                                        1.25, &U, pc.file(), level),
                  0);
        const std::string text = pc.Text();
        const std::size_t web = text.find("Schweißnähte am Steg"_cp);
        ASSERT_NE(web, std::string::npos) << text;
        EXPECT_LT(text.find("Schweißnähte Flansch"_cp), web) << text;
        EXPECT_FALSE(Has(text, "Nachweis erbracht")) << level << text;
        EXPECT_FALSE(Has(text, "nicht gewährleistet"_cp)) << level << text;
    }
}

// A compression stiffener without width takes the flange width; it is
// classified with that width and checked (N_c,Rd = 200 . 12 . 235).
TEST(Stiffener_Welds, Default_Width_Is_Classified_And_Checked) {
    const Steel_Profile p = Welded_I();
    const Plate st = Rib_Plate(12.0, 0.0, 270.0);
    double U = -5.0;
    EXPECT_EQ(Check_Stiffener_Welds(&p, kStiffener_Compression, 0, 300e3, &st, 0, 0.0, 0.0, 1.0,
                                    1.25, &U, nullptr, 1),
              0);
    EXPECT_NEAR(U, 300.0 / 564.0, 1e-9);
}

// Without a web depth or a width across the flange the welds have no
// length: an input error with its message.
TEST(Stiffener_Welds, Refuses_Welds_Without_Length) {
    Steel_Profile p = Welded_I();
    p.d_w = 0.0;
    const Plate st = Rib_Plate(10.0, 95.0, 270.0);
    Print_Capture pc;
    double U = 0.0;
    EXPECT_EQ(Check_Stiffener_Welds(&p, kStiffener_Tension, 0, 100e3, &st, 0, 0.0, 4.0, 1.0, 1.25,
                                    &U, pc.file(), 1),
              1);
    EXPECT_TRUE(Has(pc.Text(), "d╬\\w╬r = 0.0 mm nicht positiv"_cp));
    // The cross-section was still checked.
    EXPECT_NEAR(U, 100.0 / 223.25, 1e-9);

    Steel_Profile narrow = Welded_I(0.0, 200.0);
    const Plate none = Rib_Plate(10.0, 0.0, 270.0);
    Print_Capture pz;
    EXPECT_EQ(Check_Stiffener_Welds(&narrow, kStiffener_Tension, 0, 100e3, &none, 0, 4.0, 0.0, 1.0,
                                    1.25, &U, pz.file(), 1),
              1);
    EXPECT_EQ(U, 0.0);
    EXPECT_TRUE(Has(pz.Text(), "b╬\\z╬r = 0.0 mm nicht positiv"_cp));
}
