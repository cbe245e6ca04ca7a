// Print block of a steel profile.
#include <cmath>

#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "profile_fixture.h"
#include "section_test.h"

namespace {

// Prints a profile into a Print_File and compares the text with expected lines, in the short and
// the long form. Plain fills in dimensions only, which is enough where no section values are
// printed; the tests that need areas and moments set up Real_Solver first and build their record
// with section_test::Profile. Most checks look for a piece of the text, so the lines around it may
// change, while the catalogue test compares the whole output. The principal moments are checked as
// numbers first and then used to build the line expected in print.
std::string Printed(const Steel_Profile& p, int long_form, int with_values, int flags) {
    Print_File f;
    Print_Profile_Parameters(&p, f.f, long_form, with_values, flags);
    return f.Text();
}

// A parametrised profile with its fields as given, section values not computed.
Steel_Profile Plain(int type, std::initializer_list<double> d, int rolled = 0) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = type;
    // The values fill d1 to d6 in order, so Plain(1, {100, 10}) sets d1 = 100 and d2 = 10 and
    // leaves the rest as Init_Profile set it. The loop does not check the length: a list may hold
    // at most six values, and d7 and d8 have to be set by the caller.
    double* dims[] = {&p.d1, &p.d2, &p.d3, &p.d4, &p.d5, &p.d6};
    int i = 0;
    for (double v : d) *dims[i++] = v;
    p.rolled = rolled;
    Material_Init_Default(&p.material);
    return p;
}

TEST(Profile_Print, CatalogueProfileHE280A) {
    profile_test::Services_Scope services;
    Steel_Profile he;
    Set_Default_Profile_HE280A(&he);
    // Without values, with the material: name and grade on one line.
    EXPECT_EQ(Printed(he, 0, 0, kProfile_Print_Material),
              kParaHead + " Profil  HE280A,  Stahlgüte S235\n"_cp);
    // Without the material flag the line ends after the name, in the long form too.
    EXPECT_EQ(Printed(he, 1, 0, 0), kParaHead + " Profil  HE280A\n");
}

TEST(Profile_Print, RolledIWithSectionValues) {
    section_test::Real_Solver solver;
    // The dimensions are h, web thickness, then width and thickness of the upper and of the lower
    // flange. Both flanges are equal here, so the print names b_f and t_f once.
    const Steel_Profile p = section_test::Profile(4, {270, 8, 280, 13, 280, 13}, 1, 24);
    Steel_Profile unchanged = p;
    // 1.0 is far from the true area of 9726 mm², so a print that wrote its results into the
    // caller's record would show up in the check below. It also proves that the printed A is
    // computed and not taken from the record.
    unchanged.A = 1.0;  // the print computes on a copy
    const std::string s = Printed(unchanged, 0, 1, 0);
    EXPECT_EQ(unchanged.A, 1.0);
    EXPECT_TRUE(Contains(s, " Profilparameter (I-Profil):\n"_cpv));
    EXPECT_TRUE(Contains(
        s,
        " h = 270.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 280.0 mm,  t╬\\f╬r = 13.0 mm,  gewalzt mit r = 24.0 mm\n"_cpv));
    // A = 244 * 8 + 2 * 280 * 13 + 4 * (1 - pi/4) 24² mm².
    EXPECT_TRUE(Contains(s, " A = 97.26 cm²,  I╬\\y╬r = "_cpv));
    // The centroid lies at half the width and half the height: -280 / 2 = -140 and 270 / 2 = 135.
    EXPECT_TRUE(Contains(s, "y╬\\s╬r = -140.0 mm\n z╬\\s╬r = 135.0 mm\n"_cpv));

    const std::string l = Printed(p, 1, 1, 0);
    EXPECT_TRUE(Contains(
        l,
        " Gesamthöhe h = 270.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n Flanschbreite b╬\\f╬r = 280.0 mm,  Flanschdicke t╬\\f╬r = 13.0 mm\n gewalztes Profil, Ausrundungsradius r = 24.0 mm\n"_cpv));
    // The clear web height takes off both flanges and both fillets: 270 - 2 * 13 - 2 * 24 = 196.
    // The flange side below is (280 - 8 - 2 * 24) / 2 = 112.
    EXPECT_TRUE(Contains(l, " Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 196.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(
        l, " Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 112.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(l, " Querschnittsfläche A = 97.26 cm²,  Umfang U = "_cpv));
    EXPECT_FALSE(Contains(l, "Hauptträgheitsmomente"_cpv));
}

TEST(Profile_Print, AnglesAndPrincipalAxes) {
    // Long form: equal thicknesses on one line, unequal on two.
    EXPECT_TRUE(Contains(
        Printed(Plain(3, {100, 10, 100, 10}, 1), 1, 0, 0),
        " Schenkellängen l╬\\1╬r = 100.0 mm,  l╬\\2╬r = 100.0 mm,  Schenkeldicke t = 10.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(
        Printed(Plain(3, {100, 10, 80, 8}, 1), 1, 0, 0),
        " Schenkellänge 1 l╬\\1╬r = 100.0 mm,  Schenkeldicke 1 t╬\\1╬r = 10.0 mm\n Schenkellänge 2 l╬\\2╬r = 80.0 mm,  Schenkeldicke 2 t╬\\2╬r = 8.0 mm\n"_cpv));

    // Principal moments: I_1 is the major one whatever the sign of I_y - I_z.
    struct {
        double I_y, I_z, I_yz, I_1, I_2;
    } const cases[] = {
        {100, 100, -50, 150, 50},  // equal-leg angle: I_y - I_z = 0
        {100, 100, 50, 150, 50},
        {50, 100, -10, 75 + std::hypot(25, 10), 75 - std::hypot(25, 10)},
        {100, 50, 10, 75 + std::hypot(25, 10), 75 - std::hypot(25, 10)},
    };
    // Expected is the mean of I_y and I_z plus and minus hypot((I_y - I_z) / 2, I_yz). For 50,
    // 100, -10 that is 75 ± 26.93, so 101.93 and 48.07. The last row swaps I_y and I_z and must
    // give the same pair: a formula that lets the sign of the difference through would exchange
    // I_1 and I_2.
    for (const auto& c : cases) {
        double I_1, I_2;
        Principal_Second_Moments(c.I_y, c.I_z, c.I_yz, &I_1, &I_2);
        EXPECT_NEAR(I_1, c.I_1, 1e-9) << c.I_y << " " << c.I_z << " " << c.I_yz;
        EXPECT_NEAR(I_2, c.I_2, 1e-9);
    }

    // L 100 x 10: I_y = I_z; the principal moments of the angle.
    section_test::Real_Solver solver;
    const Steel_Profile a = section_test::Profile(3, {100, 10, 100, 10}, 1, 12);
    double I_1, I_2;
    Principal_Second_Moments(a.I_y, a.I_z, a.I_yz, &I_1, &I_2);
    // With equal legs the half difference is zero and the root shrinks to |I_yz|.
    EXPECT_NEAR(I_1, a.I_y + std::fabs(a.I_yz), 1e-6);
    // The expected line is formatted from the computed moments, so it checks the label and the
    // step from mm⁴ to cm⁴ (1e-4), not the solver's figures.
    EXPECT_TRUE(Contains(
        Printed(a, 1, 1, 0),
        Fmt_Static("Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp,
                   I_1 * 1e-4, I_2 * 1e-4)));
}

TEST(Profile_Print, WeldedConstruction) {
    // Plain leaves rolled at 0, which makes this a welded profile. The steps below keep changing
    // the same record, so each expectation rests on the changes made before it and their order
    // matters.
    Steel_Profile p = Plain(4, {300, 10, 200, 15, 200, 15});
    p.a_o = 4, p.a_u = 5;
    EXPECT_TRUE(Contains(
        Printed(p, 0, 0, 0),
        "t╬\\f╬r = 15.0 mm\n oben Kehlnaht a╬\\o╬r = 4.0 mm,  unten Kehlnaht a╬\\u╬r = 5.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(
        Printed(p, 1, 0, 0),
        " geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 4.0 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm\n"_cpv));
    // Equal throats on both sides shrink to a single "a" without upper or lower label.
    p.a_u = 4;
    EXPECT_TRUE(Contains(Printed(p, 0, 0, 0), "t╬\\f╬r = 15.0 mm\n Kehlnaht a = 4.0 mm\n"_cpv));
    EXPECT_TRUE(
        Contains(Printed(p, 1, 0, 0), " geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n"_cpv));
    // Both throats are still 4, yet the sides must stay apart in print because only the lower one
    // is a fillet weld now.
    p.full_penetration_upper = 1;  // kinds differ
    EXPECT_TRUE(Contains(
        Printed(p, 1, 0, 0),
        " geschweißtes Profil: oben durchgeschweißt (DHV-Naht), unten Kehlnaht a╬\\u╬r = 4.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(Printed(p, 0, 0, 0),
                         " oben durchgeschweißt,  unten Kehlnaht a╬\\u╬r = 4.0 mm\n"_cpv));
    // With both sides fully penetrated the stored throats no longer appear.
    p.full_penetration_lower = 1;
    EXPECT_TRUE(
        Contains(Printed(p, 1, 0, 0), " geschweißtes Profil, durchgeschweißt (DHV-Naht)\n"_cpv));
    // Unequal flanges: the throats follow on the dimension line.
    p.d5 = 250;
    EXPECT_TRUE(Contains(Printed(p, 0, 0, 0), "t╬\\fu╬r = 15.0 mm,  durchgeschweißt\n"_cpv));
}

TEST(Profile_Print, ShapesWithoutDimensionsAndFlatBars) {
    // Values and material are both asked for, but type 0 has no shape to print them for: the
    // warning appears, and neither a dimension nor the steel grade may follow.
    const std::string none = Printed(Plain(0, {}), 0, 1, kProfile_Print_Material);
    EXPECT_TRUE(Contains(none, " Profilparameter (Default):\n"_cpv));
    EXPECT_TRUE(Contains(none, "╬HProfil nicht möglich "_cpv));
    EXPECT_TRUE(Contains(none, "╬H!!"_cpv));
    EXPECT_FALSE(Contains(none, " mm"));
    EXPECT_FALSE(Contains(none, "Stahlgüte"_cpv));

    // Flat bar, short form without values: the material on the same line.
    EXPECT_TRUE(Contains(Printed(Plain(1, {100, 10}), 0, 0, kProfile_Print_Material),
                         " h = 100.0 mm,  t = 10.0 mm,  Stahlgüte S235\n"_cpv));
    EXPECT_TRUE(Contains(Printed(Plain(1, {100, 10}), 1, 0, 0),
                         " Höhe h = 100.0 mm,  Dicke t = 10.0 mm\n"_cpv));
    // Hollow sections name how they were finished.
    Steel_Profile rhs = Plain(8, {200, 8, 100, 8}, 1);
    // The flag decides between warmgefertigt and kaltgefertigt. The round tube below keeps the
    // flag and the rolled value it was built with, so it is expected as kaltgefertigt and without
    // "gewalzt".
    rhs.hot_finished = 1;
    EXPECT_TRUE(
        Contains(Printed(rhs, 0, 0, 0), "t╬\\f╬r = 8.0 mm,  gewalzt,  warmgefertigt\n"_cpv));
    EXPECT_TRUE(Contains(Printed(Plain(9, {88.9, 5}), 0, 0, 0),
                         " d = 88.9 mm,  t = 5.0 mm,  kaltgefertigt\n"_cpv));
}

}  // namespace
