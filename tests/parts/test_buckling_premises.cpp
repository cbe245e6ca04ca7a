// Plate, stiffener and shear-buckling premises of EN 1993-1-5.
#include "parts/buckling_premises.h"
#include "parts/section_class.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "section_test.h"

namespace {

TEST(Buckling_Premises, PlateRatio) {
    Print_File p;
    EXPECT_EQ(Check_Plate_Ratio(kPart_Outstand, 100, 0, 235, 1e5, 1.0, p.f, 2), 0);
    EXPECT_EQ(p.Text(), "");
    // Outstand 120 x 10 (c/t 12) S235 in compression: class 3; at a quarter
    // of f_y the class-3 limit 14 rises to 28 and the class stays 3.
    EXPECT_EQ(Check_Plate_Ratio(kPart_Outstand, 120, 10, 235, 120 * 10 * 235.0, 1.0, nullptr, 0),
              3);
    EXPECT_EQ(Check_Plate_Ratio(kPart_Outstand, 200, 10, 235, 200 * 10 * 235.0, 1.0, nullptr, 0),
              4);
    EXPECT_EQ(
        Check_Plate_Ratio(kPart_Outstand, 200, 10, 235, 200 * 10 * 235.0 / 4, 1.0, nullptr, 0), 3);
}

TEST(Buckling_Premises, StiffenerPremise) {
    // c/t 14 under F = f_y c t / gamma_M0: no raise, class 3, the premise holds.
    Print_File p;
    EXPECT_EQ(Check_Stiffener_Buckling_Premise(140, 10, 235, 140 * 10 * 235.0, 1.0, p.f, 1), 0);
    EXPECT_TRUE(
        Contains(p.Text(), "Voraussetzung: Steifen nicht beulgefährdet:   Q-Klasse 3 ¾ 3  "_cpv));
    EXPECT_TRUE(Contains(p.Text(), "Hok"_cpv));
    // c/t 14.5: class 4, the premise fails.
    Print_File q;
    EXPECT_EQ(Check_Stiffener_Buckling_Premise(145, 10, 235, 145 * 10 * 235.0, 1.0, q.f, 0), 1);
    EXPECT_TRUE(Contains(q.Text(), "Q-Klasse der Steifen 4 "_cpv));
    EXPECT_TRUE(Contains(q.Text(), "╬H>╬r"_cpv));
    EXPECT_TRUE(Contains(q.Text(), "nicht ok !!"_cpv));
    // A stiffener of a grade without strength cannot be judged: it fails.
    EXPECT_EQ(Check_Stiffener_Buckling_Premise(50, 10, 0.0, 1e5, 1.0, nullptr, 0), 1);
}

TEST(Buckling_Premises, ShearBucklingLimit) {
    Annex_Rules rules(0);
    rules->ec3_8.eta = 1.2;  // 72 eps / eta = 60 for S235
    EXPECT_EQ(Check_Shear_Buckling(600.009, 10, 235, 210000, nullptr, 0), 0);
    Print_File p;
    EXPECT_EQ(Check_Shear_Buckling(600.02, 10, 235, 210000, p.f, 2), 1);
    EXPECT_TRUE(Contains(p.Text(), "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 60.00 "_cpv));
    EXPECT_TRUE(Contains(
        p.Text(),
        "72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 600.0 mm,  t╬\\p╬r = 10.0 mm  ê  genauer Nachweis erforderlich"_cpv));
    rules->ec3_8.eta = 1.0;
    EXPECT_EQ(Check_Shear_Buckling(719, 10, 235, 210000, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling(721, 10, 235, 210000, nullptr, 0), 1);
    // No eta in the annex counts as 1.0, not as an infinite limit.
    rules->ec3_8.eta = 0.0;
    EXPECT_EQ(Check_Shear_Buckling(721, 10, 235, 210000, nullptr, 0), 1);
    // A grade without yield strength: reported, the premise fails.
    Print_File q;
    EXPECT_EQ(Check_Shear_Buckling(100, 10, 0.0, 210000, q.f, 1), 1);
    EXPECT_TRUE(Contains(q.Text(), "Nachweis nicht möglich"_cpv));
}

TEST(Buckling_Premises, PlateBucklingClassAgainstTheMethod) {
    section_test::Real_Solver solver;
    // Welded I 300 x 200 x 15 with a 6.5 mm web: d_w/t_w = 255.86/6.5 = 39.4,
    // class 3 in compression.
    const Steel_Profile p = section_test::Profile(4, {300, 6.5, 200, 15, 200, 15}, 0, 5.0);
    Print_File f;
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, 1, 1e6, 0, 0, 1.0, f.f, 2), 1);
    EXPECT_TRUE(
        Contains(f.Text(), "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n"_cpv));
    EXPECT_TRUE(Contains(f.Text(), "Plattenbeulen: Q-Klasse des Profils 3 "_cpv));
    EXPECT_TRUE(Contains(f.Text(), "genauer Nachweis erforderlich "_cpv));
    Print_File g;
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, 0, 1e6, 0, 0, 1.0, g.f, 1), 0);
    EXPECT_TRUE(Contains(g.Text(), "Plattenbeulen: Q-Klasse des Profils 3 ¾ 3  "_cpv));
    Print_File w;
    EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 1, 1e6, 0, 0, 1.0, w.f, 0), 1);
    EXPECT_TRUE(Contains(w.Text(), "Plattenbeulen: Q-Klasse des Stegblechs 3 "_cpv));
    EXPECT_EQ(Check_Plate_Buckling_Class(&p, -1, 1e6, 0, 0, 1.0, nullptr, 0), 0);
}

TEST(Buckling_Premises, TwoPronouncedFlanges) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = 4;
    p.d1 = 300, p.d2 = 10, p.d4 = p.d6 = 15;
    p.a_o = p.a_u = 5;  // web with weld legs 10 + 2 sqrt(2) 5 = 24.14
    struct {
        double b_fo, b_fu;
        int rolled, full_penetration, source, expected;
    } const cases[] = {
        {50, 50, 0, 0, kProfile_Parametrised, 0},  // 24.14 + 20 < 50
        {40, 50, 0, 0, kProfile_Parametrised, 1}, {50, 40, 0, 0, kProfile_Parametrised, 1},
        {40, 40, 0, 1, kProfile_Parametrised, 0},  // full penetration: 10 + 20 < 40
        {50, 50, 1, 0, kProfile_Parametrised, 1},  // rolled r 12: 34 + 20 > 50
        {40, 40, 0, 0, kProfile_Catalogue, 0},
    };
    for (const auto& c : cases) {
        p.d3 = c.b_fo, p.d5 = c.b_fu;
        p.rolled = c.rolled, p.r = 12;
        p.full_penetration_upper = p.full_penetration_lower = c.full_penetration;
        p.source = c.source;
        EXPECT_EQ(Profile_Lacks_Two_Flanges(&p), c.expected) << c.b_fo << " " << c.b_fu;
    }
    p.source = kProfile_Parametrised;
    p.type = 8;
    EXPECT_EQ(Profile_Lacks_Two_Flanges(&p), 0);
}

}  // namespace
