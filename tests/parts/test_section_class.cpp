// Cross-section class by c/t, EN 1993-1-1 Table 5.2 and 5.5.2(9).
#include <cmath>

#include "parts/section_class.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "section_test.h"
#include "sections/request/plate_limits.h"

namespace {

struct Part_Case {
    const char* what;
    int part_type;
    double c_t, f_y, alpha;
    int expected;
};

TEST(Section_Class, PartClassByRatio) {
    const Part_Case cases[] = {
        // S235, eps = 1: outstand in compression 9 / 10 / 14.
        {"outstand at limit 1", kPart_Outstand, 9.0, 235, 1000, 1},
        {"outstand above limit 1", kPart_Outstand, 9.0005, 235, 1000, 2},
        {"outstand between 10 and 14", kPart_Outstand, 12.0, 235, 1000, 3},
        {"outstand above limit 3", kPart_Outstand, 14.5, 235, 1000, 4},
        // Internal part in pure bending 72 / 83 / 124.
        {"web in bending at limit 2", kPart_Internal, 83.0, 235, 0.5, 2},
        {"web in bending above limit 2", kPart_Internal, 84.0, 235, 0.5, 3},
        {"web in bending above limit 3", kPart_Internal, 125.0, 235, 0.5, 4},
        // S355: eps = 0.8136, internal compression 33 eps = 26.85.
        {"S355 web in compression", kPart_Internal, 27.0, 355, 1000, 2},
        // Tube d/t 50 eps² at S355: 50 * 235/355 = 33.10.
        {"S355 tube", kPart_Tube, 34.0, 355, 1000, 2},
        // Angles: class 3 or 4 only.
        {"angle condition 1", kPart_Angle_Condition_1, 15.0, 235, 1000, 3},
        {"angle condition 2", kPart_Angle_Condition_2, 11.6, 235, 1000, 4},
        // No part, no compression.
        {"c/t zero", kPart_Internal, 0.0005, 235, 1000, 0},
        {"alpha below 0.01", kPart_Internal, 50, 235, 0.005, 0},
        {"tension only", kPart_Outstand, 50, 235, 0.0, 0},
    };
    for (const auto& c : cases) {
        double u = -1;
        EXPECT_EQ(Check_Part_Class(c.part_type, 0, &u, c.c_t, c.f_y, 210000, c.alpha, 0, 0, nullptr,
                                   0, nullptr),
                  c.expected)
            << c.what;
        EXPECT_EQ(u, 0.0) << c.what;
    }
}

TEST(Section_Class, LimitsOfCompressionAndBending) {
    // alpha 0.75, psi = -1/3: l1 = 396/(13 alpha - 1) = 45.26,
    // l3 = 42/(0.67 + 0.33 psi) = 42/0.56 = 75.0 (EN 1993-1-1 Table 5.2).
    double u = 0;
    Check_Part_Class(kPart_Internal, 1, &u, 10.0, 235, 210000, 0.75, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 396.0 / 8.75, 1e-9);
    Check_Part_Class(kPart_Internal, 3, &u, 10.0, 235, 210000, 0.75, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 75.0, 1e-9);
    // alpha 0.25 (psi = -3): l3 = 62 (1 - psi) sqrt(-psi).
    Check_Part_Class(kPart_Internal, 3, &u, 10.0, 235, 210000, 0.25, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 62.0 * 4.0 * std::sqrt(3.0), 1e-9);
    // Outstand, free edge in compression, alpha 0.5 (psi = -1): k_sigma 0.85.
    Check_Part_Class(kPart_Outstand, 3, &u, 10.0, 235, 210000, 0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 21.0 * std::sqrt(0.85), 1e-9);
    // Free edge in tension (negative alpha): l1 = 9/(alpha sqrt alpha), k_sigma 23.8.
    Check_Part_Class(kPart_Outstand, 1, &u, 10.0, 235, 210000, -0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 9.0 / (0.5 * std::sqrt(0.5)), 1e-9);
    Check_Part_Class(kPart_Outstand, 3, &u, 10.0, 235, 210000, -0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 21.0 * std::sqrt(1.7 + 5 + 17.1), 1e-9);
    // A wanted class above 3 counts as 3.
    Check_Part_Class(kPart_Internal, 5, &u, 21.0, 235, 210000, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(u, 0.5, 1e-12);
    // U just above 1 counts as 1.
    Check_Part_Class(kPart_Internal, 1, &u, 33.02, 235, 210000, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_EQ(u, 1.0);
}

// Table 5.2 is read twice: by this c/t check and by the plate-part check of
// the thin-walled sections.  Classes 1 and 2 agree from psi = 0 down to -1;
// this check takes a part compressed over 99 % of its width as compressed
// throughout (psi = 0 is alpha = 1 here: 42); below psi = -1 the
// plate-part check keeps the class 1 and 2 limits of psi = -1.  Class 3 of
// an internal part is otherwise one rule in both, EN 1993-1-1 Table 5.2
// (S235, epsilon 1):
//   psi = 0:     42/0.67 = 62.6866
//   psi = -1/3:  42/(0.67 - 0.11) = 75.0
//   psi = -1:    62 (1 + 1) sqrt(1) = 124
//   psi = -2:    62 (1 + 2) sqrt(2) = 263.0437 (not 42/0.34 = 123.5 of psi = -1)
TEST(Section_Class, TwoReadingsOfTable52) {
    const struct {
        int part_type;
        double psi;
        double here[3], plate[3];
    } cases[] = {
        {kPart_Internal, 0.0, {33, 38, 42}, {33, 38, 62.6866}},
        {kPart_Internal, -1.0 / 3, {45.2571, 52.1143, 75.0}, {45.2571, 52.1143, 75.0}},
        {kPart_Internal, -1.0, {72, 83, 124}, {72, 83, 124}},
        {kPart_Internal, -2.0, {108, 124.5, 263.0437}, {72, 83, 263.0437}},
        {kPart_Outstand, -1.0, {18, 20, 19.3610}, {18, 20, 19.3610}},
        {kPart_Outstand, -2.0, {27, 30, 23.6658}, {18, 20, 19.3610}},
    };
    for (const auto& c : cases) {
        const double alpha = 1.0 / (1.0 - c.psi);
        Plate_Limits_Request q{};
        q.rule = PLATE_RULE_EN1993;
        q.kind = c.part_type == kPart_Internal ? 2 : 0;  // free edge at the greater compression
        q.f_y = 235, q.E = 210000;
        q.sigma_a = -100, q.sigma_b = -100 * c.psi;
        Plate_Limits plate;
        ASSERT_EQ(Plate_Buckling_Factor_Check(&q, &plate), 1);
        for (int k = 0; k < 3; ++k) {
            double u = 0;
            Check_Part_Class(c.part_type, k + 1, &u, 10.0, 235, 210000, alpha, 0, 0, nullptr, 0,
                             nullptr);
            EXPECT_NEAR(10.0 / u, c.here[k], 5e-5) << c.part_type << " " << c.psi << " " << k;
            EXPECT_NEAR(plate.limit[k], c.plate[k], 5e-5)
                << c.part_type << " " << c.psi << " " << k;
        }
    }
}

TEST(Section_Class, RaisedClass3Limit) {
    // 5.5.2(9): sigma_com,Ed 100 N/mm², f_y 235, gamma_M0 1.0: 42 sqrt(2.35) = 64.385.
    double u = 0;
    Print_File p;
    EXPECT_EQ(
        Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 100, 1.0, p.f, 2, "Steg"),
        3);
    EXPECT_NEAR(50.0 / u, 42.0 * std::sqrt(2.35), 1e-9);
    const std::string t = p.Text();
    EXPECT_TRUE(Contains(
        t, "Steg\n   Q-Klasse 3 für ║ = 1.000,  c/t = 50.00 (beidseitig gestützt) < 64.38"_cpv));
    EXPECT_TRUE(Contains(t, "╠╬\\com,Ed╬r = 100.00 N/mm²:  max c/t = 1.53"_cpv));
    EXPECT_TRUE(Contains(t, "42.00"_cpv));
    EXPECT_TRUE(Contains(t, "Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.777"_cpv));
    // Without gamma_M0 (no raise) the same part is class 4.
    EXPECT_EQ(Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 100, 0, nullptr, 0,
                               nullptr),
              4);
    // A stress at f_y/gamma_M0 raises nothing.
    EXPECT_EQ(Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 235, 1.0, nullptr, 0,
                               nullptr),
              4);
}

TEST(Section_Class, PrintedLines) {
    Print_File p;
    Check_Part_Class(kPart_Outstand, 2, nullptr, 9.5, 235, 210000, 1000, 0, 0, p.f, 2,
                     "Flansch oben");
    EXPECT_TRUE(Contains(
        p.Text(),
        "Flansch oben\n   Q-Klasse 2 für ║ = 1.000,  c/t = 9.50 (einseitig gestützt) < 10.00"_cpv));
    EXPECT_TRUE(Contains(
        p.Text(),
        "¥ = 10.00\n   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.950,  max c/t = 10.00"_cpv));

    Print_File q;  // detail 1: one line with the utilisation
    Check_Part_Class(kPart_Internal, 1, nullptr, 36.0, 235, 210000, 0.5, 0, 0, q.f, 1, "Steg");
    EXPECT_TRUE(Contains(q.Text(), "Steg: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.500"_cpv));

    Print_File r;  // bending text of an internal part
    Check_Part_Class(kPart_Internal, 0, nullptr, 84.0, 235, 210000, 0.5, 0, 0, r.f, 2, nullptr);
    EXPECT_TRUE(Contains(r.Text(),
                         "Q-Klasse 3 für c/t = 84.00 (beidseitig gestützt, Biegung) < 124.00"_cpv));

    // A tube's limits go with eps²: S355, d/t = 34, eps² = 235/355 = 0.662;
    // class-2 limit 70 eps² = 46.34, U = 34 / 46.34 = 0.734.
    Print_File tube;
    Check_Part_Class(kPart_Tube, 2, nullptr, 34.0, 355, 210000, 1000, 0, 0, tube.f, 2, "Rohr");
    EXPECT_TRUE(Contains(tube.Text(), "(max c/t) = 0.734,  max c/t = 70.00"_cp +
                                          std::string(Times_Sign) + "¥² = 46.34"_cp))
        << tube.Text();
}

TEST(Section_Class, GradeWithoutStrengthIsAFault) {
    // eps = 0 would divide: the part is reported unclassifiable and fails.
    double u = 0;
    Print_File p;
    EXPECT_EQ(
        Check_Part_Class(kPart_Outstand, 2, &u, 5.0, 0.0, 210000, 1000, 0, 0, p.f, 2, "Flansch"),
        4);
    EXPECT_EQ(u, kClass_Fault_Utilisation);
    EXPECT_TRUE(Contains(p.Text(), "Flansch: "_cpv));
    EXPECT_TRUE(Contains(p.Text(), "Q-Klasse nicht ermittelbar"_cpv));
    EXPECT_TRUE(Markup_Error_Shown);
    // Still nothing to classify without compression.
    EXPECT_EQ(
        Check_Part_Class(kPart_Outstand, 2, &u, 5.0, 0.0, 210000, 0.0, 0, 0, nullptr, 0, nullptr),
        0);
}

using section_test::Profile;
using section_test::Real_Solver;

// Welded I 300 x 200, t_f 15, fillet welds a 5 (legs 7.07): c_fo = 97 - 7.07,
// d_w = 300 - 30 - 14.14 = 255.86.
Steel_Profile Welded_I(double t_w) {
    return Profile(4, {300, t_w, 200, 15, 200, 15}, 0, 5.0);
}

TEST(Section_Class, ProfilePartsUnderCompressionAndBending) {
    Real_Solver solver;
    const Steel_Profile p = Welded_I(6);  // web d_w/t_w = 42.64 > 42: class 4 in compression
    ASSERT_NEAR(p.d_w, 300 - 30 - 10 * std::sqrt(2.0), 1e-9);
    struct {
        const char* what;
        double N, M_y;
        int top, bottom, web, result;
    } const cases[] = {
        {"compression", 1e6, 0, 1, 1, 4, 4},
        {"sagging moment", 0, 200e6, 1, 0, 1, 1},  // web in pure bending: 42.64 < 72
        {"hogging moment", 0, -200e6, 0, 1, 1, 1},
        {"tension only", -1e6, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int top = -9, bottom = -9, web = -9;
        EXPECT_EQ(Check_Section_Class(&p, c.N, c.M_y, 0, 1.0, 1, 0, &top, &bottom, &web, 0, nullptr,
                                      nullptr, 0, nullptr),
                  c.result)
            << c.what;
        EXPECT_EQ(top, c.top) << c.what;
        EXPECT_EQ(bottom, c.bottom) << c.what;
        EXPECT_EQ(web, c.web) << c.what;
    }
    Steel_Profile none = p;
    none.type = 0;
    EXPECT_EQ(Check_Section_Class(&none, 1e6, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0,
                                  nullptr, nullptr, 0, nullptr),
              -1);
    Steel_Profile imported = p;
    imported.source = kProfile_Imported;
    EXPECT_EQ(Check_Section_Class(&imported, 1e6, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0,
                                  nullptr, nullptr, 0, nullptr),
              0);
}

TEST(Section_Class, CompressionFactorsOfTheElasticStressPlane) {
    Real_Solver solver;
    const Steel_Profile p = Welded_I(6);
    // N and M_y: the web ends at z = +-d_w/2 carry n -+ M z / I_y, alpha =
    // sigma_c / (sigma_c - sigma_t).
    const double N = 400e3, M = 100e6;
    const double n = N / p.A, m = M * (p.d_w / 2) / p.I_y;
    double a_top, a_bottom, a_web, s_top, s_bottom, s_web;
    Print_File f;
    Part_Compression_Factors(&p, &a_top, &a_bottom, N, M, 0, &a_web, &s_top, &s_bottom, &s_web,
                             f.f);
    EXPECT_NEAR(a_web, (n + m) / (2 * m), 1e-9);
    EXPECT_NEAR(s_web, n + m, 1e-9);
    EXPECT_EQ(a_top, kAlpha_Full_Compression);
    EXPECT_NEAR(s_top, n + M * (150 - 7.5) / p.I_y, 1e-9);
    EXPECT_TRUE(Contains(f.Text(), "Der Beiwert ║ wird elastisch ermittelt.\n"_cpv));
    // Bottom flange: n - M 142.5 / I_y < 0, entirely in tension.
    ASSERT_LT(n - M * 142.5 / p.I_y, 0.0);
    EXPECT_EQ(a_bottom, 0.0);
    EXPECT_EQ(s_bottom, 0.0);

    // M_z alone: each flange has one outstand compressed from root to tip,
    // free edge in compression; alpha 1000 and the stress at the tip.
    Part_Compression_Factors(&p, &a_top, &a_bottom, 0, 0, 50e6, &a_web, &s_top, &s_bottom, &s_web,
                             nullptr);
    EXPECT_EQ(a_top, kAlpha_Full_Compression);
    EXPECT_NEAR(s_top, 50e6 * 100 / p.I_z, 1e-9);
    EXPECT_EQ(a_web, 0.0);  // web on the neutral axis

    // Compression without moments: every part 1000 and N/A, no note.
    Print_File g;
    Part_Compression_Factors(&p, &a_top, nullptr, N, 0, 0, &a_web, nullptr, nullptr, &s_web, g.f);
    EXPECT_EQ(a_top, kAlpha_Full_Compression);
    EXPECT_EQ(a_web, kAlpha_Full_Compression);
    EXPECT_NEAR(s_web, n, 1e-12);
    EXPECT_EQ(g.Text(), "");
}

TEST(Section_Class, ChannelUnderHoggingMomentClassifiesItsBottomFlange) {
    Real_Solver solver;
    // Channel 200 x 75, t_w 8, t_f 11.5: the flanges are alike; under a
    // hogging moment the bottom flange is the compressed one.
    const Steel_Profile c = Profile(12, {200, 8, 75, 11.5}, 1, 11.5);
    int top = 0, bottom = 0;
    const int sag = Check_Section_Class(&c, 0, 20e6, 0, 1.0, 1, 0, &top, &bottom, nullptr, 0,
                                        nullptr, nullptr, 0, nullptr);
    EXPECT_GE(top, 1);
    const int hog = Check_Section_Class(&c, 0, -20e6, 0, 1.0, 1, 0, &top, &bottom, nullptr, 0,
                                        nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(hog, sag);
    EXPECT_GE(bottom, 1);
}

TEST(Section_Class, ProfilePrintAndMethod) {
    Real_Solver solver;
    const Steel_Profile p = Welded_I(6);
    // Against class 3 (elastic-elastic) the web in compression is used to
    // 42.64 / 42 = 1.015.
    const double u_web = p.d_w / 6 / 42;
    Print_File f;
    EXPECT_NEAR(Section_Class_Utilisation(&p, 0, 1e6, 0, 0, 1.0, 1, 0, f.f, 2), u_web, 1e-9);
    const std::string t = f.Text();
    EXPECT_TRUE(
        Contains(t, "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: \n"_cpv));
    EXPECT_TRUE(Contains(t, "Flansch oben\n   Q-Klasse 1 für"_cpv));
    EXPECT_TRUE(Contains(t, "Steg\n   Q-Klasse 4 für"_cpv));
    EXPECT_TRUE(Contains(
        t, Fmt_Static("Gesamt: Q-Klasse 4,  c/t-Ausnutzung U╬\\c/t╬r = %.3lf  >  1  "_cp, u_web)));
    EXPECT_TRUE(Contains(t, "nicht ok !!"_cpv));

    // The method check: elastic-plastic admits class 2.
    EXPECT_EQ(Check_Section_Class_Method(&p, -1, 1e6, 0, 0, 1.0, 1, 0, f.f, 2), 0);
    Print_File m;
    EXPECT_EQ(Check_Section_Class_Method(&p, 1, 1e6, 0, 0, 1.0, 1, 0, m.f, 2), 1);
    EXPECT_TRUE(
        Contains(m.Text(), "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n"_cpv));
    EXPECT_TRUE(Contains(m.Text(), "Q-Klasse des Profils 4 "_cpv));
    EXPECT_TRUE(Contains(m.Text(), " 2  ê  genauer Nachweis erforderlich "_cpv));
    Print_File ok;
    EXPECT_EQ(Check_Section_Class_Method(&p, 1, 0, 200e6, 0, 1.0, 1, 0, ok.f, 0), 0);
    EXPECT_TRUE(Contains(ok.Text(), "Q-Klasse des Profils 1 ¾ 2  "_cpv));
}

TEST(Section_Class, HollowSectionFlangesAreInternalParts) {
    // RHS 200 x 100 x 8 without corner radius in compression, S235: the
    // flanges span between the webs, internal parts like the webs (EN
    // 1993-1-1 Table 5.2): c/t = (100 - 16)/8 = 10.5 and (200 - 16)/8 = 23,
    // both class 1 (<= 33); against class 3 (42) U = 23/42 = 0.548.
    Real_Solver solver;
    const Steel_Profile rhs = Profile(8, {200, 8, 100, 8}, 1);
    Print_File f;
    EXPECT_NEAR(Section_Class_Utilisation(&rhs, 0, 1e6, 0, 0, 1.0, 1, 0, f.f, 2), 23.0 / 42, 1e-9);
    const std::string t = f.Text();
    EXPECT_TRUE(Contains(
        t, "Flansch unten\n   Q-Klasse 1 für ║ = 1.000,  c/t = 10.50 (beidseitig gestützt)"_cpv));
    EXPECT_TRUE(
        Contains(t, "Stege\n   Q-Klasse 1 für ║ = 1.000,  c/t = 23.00 (beidseitig gestützt)"_cpv));
}

TEST(Section_Class, ProfileOfAGradeWithoutStrength) {
    Real_Solver solver;
    Steel_Profile p = Welded_I(6);
    p.material.f_y = 0.0;
    double u = 0;
    int web = 0;
    Print_File f;
    EXPECT_EQ(Check_Section_Class(&p, 1e6, 0, 0, 1.0, 1, 0, nullptr, nullptr, &web, 3, &u, f.f, 1,
                                  nullptr),
              4);
    EXPECT_EQ(web, 4);
    EXPECT_EQ(u, kClass_Fault_Utilisation);
    EXPECT_TRUE(Contains(f.Text(), "Querschnittsklasse nicht ermittelbar"_cpv));
    EXPECT_EQ(Check_Section_Class_Method(&p, 0, 1e6, 0, 0, 1.0, 1, 0, nullptr, 0), 1);
}

}  // namespace
