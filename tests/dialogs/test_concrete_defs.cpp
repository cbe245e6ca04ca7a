// Concrete and steel definitions of the material pages, their versioned
// records and partial factors.  Expected values of DIN 1045-1 (Tables 9 and
// 10, 5.3.3) and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "dialogs/concrete_defs.h"
#include "dialogs/files/data_file.h"
#include "foundation/file_fixture.h"

namespace {

TEST(ConcreteDefs, GradesAndFormulas) {
    Concrete_Def c{};
    // Index 3 selects C25/30. The density of 1234 is ignored because the concrete is not
    // lightweight; 2200 is used instead.
    Concrete_Def_Grade(&c, 3, 0, 1234);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_DOUBLE_EQ(c.rho, 2200);
    // Stresses are in kN/m², but the formula takes the mean strength in MN/m²: 25 + 8 = 33. The
    // factor is 0.8 + 0.2 * 33 / 88 = 0.875, which gives about 26.7 million kN/m².
    EXPECT_DOUBLE_EQ(c.E, (0.8 + 33 * 0.002272727272727273) * 9500000 * std::cbrt(33.0));
    EXPECT_EQ(c.auto_modulus, 1);
    // LC80/88 has no lightweight name; eps_lc1 = -(f_ck + 8) / (9500 (f_ck + 8)^(1/3)).
    Concrete_Def_Grade(&c, 12, 1, 1800);
    EXPECT_STREQ(c.name, "");
    EXPECT_DOUBLE_EQ(c.eps_c1, -1.263157894736842e-07 * 88000 / std::cbrt(88.0));
    // For this lightweight grade the ultimate strain equals the strain at peak stress, and the
    // density passed in is kept.
    EXPECT_DOUBLE_EQ(c.eps_c1u, c.eps_c1);
    EXPECT_DOUBLE_EQ(c.rho, 1800);

    // Strengths outside the table take its end values: 5000 is treated like C12/15 and 100001 like
    // C100/115.
    struct Strains {
        double f_ck, c1, c1u;
    };
    // Between C12/15 and C16/20: halfway from -1.8 to -1.9 per mille.
    for (const Strains& s : {Strains{14000, -0.00185, -0.0035}, Strains{100000, -0.003, -0.003},
                             Strains{100001, -0.003, -0.003}, Strains{5000, -0.0018, -0.0035}}) {
        double c1 = 0, c1u = 0;
        Concrete_Def_Strains(&c1, &c1u, s.f_ck);
        EXPECT_NEAR(c1, s.c1, 1e-15) << s.f_ck;
        EXPECT_NEAR(c1u, s.c1u, 1e-15) << s.f_ck;
    }
    // f_ctm = 0.3 * 30^(2/3) = 2.896, rounded to 2.9 MN/m².
    EXPECT_DOUBLE_EQ(Concrete_Def_Tensile(30000, 2200), 2900);
    // The lower fractile is 0.7 times the mean: 0.7 * 2900.
    EXPECT_DOUBLE_EQ(Concrete_Def_Tensile_005(30000, 2200), 2030);
    EXPECT_DOUBLE_EQ(Concrete_Def_Age_Factor(28, 2), 1);
    EXPECT_DOUBLE_EQ(Concrete_Def_Age_Factor(1, 1), 1);
    // The root of 28 / 7 is 2, so the factor is exp(-0.25), about 0.78 of the strength at 28 days.
    EXPECT_DOUBLE_EQ(Concrete_Def_Age_Factor(7, 2), std::exp(0.25 * (1 - 2)));
    EXPECT_DOUBLE_EQ(Negative_Ratio(2, 3, 0.000001), 0);
    EXPECT_DOUBLE_EQ(Negative_Ratio(2, 3, 4), -1.5);

    Rebar_Def r{};
    Rebar_Def_Grade_B500(&r, 1);
    EXPECT_STREQ(r.name, "B500B");
    EXPECT_DOUBLE_EQ(r.f_tk, 525000);
    Rebar_Def_Old_Grade(&r, 0);
    EXPECT_STREQ(r.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(r.f_tk, 340000);
    // Outside indexes stay inside the tables.
    Concrete_Def_DIN1045 old{};
    Concrete_Def_DIN1045_Grade(&old, 9);
    EXPECT_STREQ(old.name, "B55");
    Concrete_Def_DIN1045_Grade(&old, -3);
    EXPECT_STREQ(old.name, "B15");
}

TEST(ConcreteDefs, RecordsRoundTripAndOlderRecords) {
    Concrete_Def c{};
    Concrete_Def_Grade(&c, 4, 1, 1800);
    std::strcpy(c.name, "LC30/33 eigener");
    // With the flag cleared the modulus is the user's own. 12345 is far from any computed value,
    // so a recalculation on reading would be noticed.
    c.auto_modulus = 0;
    c.E = 12345;
    test::File f(std::tmpfile());
    ASSERT_EQ(Begin_Data_Write(f.get(), 1.0), 0);
    ASSERT_EQ(Concrete_Def_Write(&c), 0);
    std::rewind(f.get());
    ASSERT_EQ(Begin_Data_Read(f.get(), 1.0), 0);
    Concrete_Def back{};
    // A mark that survives only if the read leaves this field alone.
    back.eps_c1 = 7;
    ASSERT_EQ(Concrete_Def_Read(&back), 0);
    EXPECT_STREQ(back.name, c.name);
    EXPECT_DOUBLE_EQ(back.f_ck, c.f_ck);
    EXPECT_DOUBLE_EQ(back.eps_cu2, c.eps_cu2);
    EXPECT_EQ(back.lightweight, 1);
    EXPECT_DOUBLE_EQ(back.rho, 1800);
    EXPECT_EQ(back.auto_modulus, 0);
    EXPECT_DOUBLE_EQ(back.E, 12345);
    EXPECT_DOUBLE_EQ(back.eps_c1, 7);  // not stored

    // Version 1.1 has no modulus flag; a record without version no modulus.
    auto v11 =
        test::File_With(" 1.0\n 1.1\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2400 0 31000000\n");
    ASSERT_EQ(Begin_Data_Read(v11.get(), 1.0), 0);
    ASSERT_EQ(Concrete_Def_Read(&back), 0);
    // The missing flag defaults to 1, yet the modulus stored in the record is kept.
    EXPECT_EQ(back.auto_modulus, 1);
    EXPECT_DOUBLE_EQ(back.E, 31000000);
    // The record says 2400, but normal concrete comes back with 2200.
    EXPECT_DOUBLE_EQ(back.rho, 2200);
    // The 1.0 is the version of the file. The record itself starts with its name where a version
    // would stand, and still has to be read from the name on.
    auto none = test::File_With(" 1.0\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0\n");
    ASSERT_EQ(Begin_Data_Read(none.get(), 1.0), 0);
    ASSERT_EQ(Concrete_Def_Read(&back), 0);
    EXPECT_STREQ(back.name, "C30/37");
    EXPECT_EQ(back.auto_modulus, 1);
    // Neither flag nor modulus is stored here, so the modulus is computed from the strength.
    EXPECT_DOUBLE_EQ(back.E, Concrete_Def_Modulus(30000));
    auto newer = test::File_With(" 1.0\n 1.3\n C30/37 30000\n");
    ASSERT_EQ(Begin_Data_Read(newer.get(), 1.0), 0);
    // A record version of 1.3 is newer than the reader knows and is refused, even though the
    // file's own version is accepted.
    EXPECT_EQ(Concrete_Def_Read(&back), 1);

    Rebar_Def r{};
    Rebar_Def_Grade(&r, 0);
    test::File g(std::tmpfile());
    Begin_Data_Write(g.get(), 1.0);
    ASSERT_EQ(Rebar_Def_Write(&r), 0);
    std::rewind(g.get());
    Begin_Data_Read(g.get(), 1.0);
    Rebar_Def rb{};
    ASSERT_EQ(Rebar_Def_Read(&rb), 0);
    EXPECT_STREQ(rb.name, "BSt 500 (A)");
    // 200000 MN/m², expressed in kN/m².
    EXPECT_DOUBLE_EQ(rb.E_s, 200000000);
}

TEST(ConcreteDefs, PartialFactors) {
    // For 80000 the divisor is 1.1 - 80 / 500 = 0.94, which raises 1.5 to about 1.596. At C50/60
    // it would be exactly 1, so the factor sets in without a jump.
    struct Case {
        double f_ck;
        int situation;
        double gamma;
    };
    // DIN 1045-1 5.3.3(9): gamma_c times 1 / (1.1 - f_ck/500) from C55/67 on.
    for (const Case& c : {Case{30000, 0, 1.5}, Case{80000, 0, 1.5 / 0.94},
                          Case{80000, 1, 1.3 / 0.94}, Case{30000, 4, 1.0}})
        EXPECT_NEAR(Concrete_Def_Gamma(c.f_ck, c.situation), c.gamma, 1e-12) << c.f_ck;
    EXPECT_DOUBLE_EQ(Rebar_Def_Gamma(1), 1.0);
    EXPECT_DOUBLE_EQ(Rebar_Def_Gamma(3), 1.15);
    // Without an active annex: the recommended values of EN 1992-1-1.
    // f_cd = alpha_cc f_ck / gamma_c = 1.0 * 30000 / 1.5.
    EXPECT_DOUBLE_EQ(NAD_Design_Value(30000, 0), 20000);
    EXPECT_DOUBLE_EQ(NAD_Steel_Factor(7), 1.0);
    // Index 1 gives 1.2 here but 1.3 in Concrete_Def_Gamma above: the two sets of factors are
    // separate and must not be mixed.
    EXPECT_DOUBLE_EQ(NAD_Concrete_Factor(1), 1.2);  // accidental
    EXPECT_DOUBLE_EQ(NAD_Steel_Factor(1), 1.0);
    // An index outside the known situations gives 0, so a caller must not divide by the result
    // unchecked.
    EXPECT_DOUBLE_EQ(NAD_Steel_Factor(9), 0);
    EXPECT_EQ(NAD_Factors_Switch(), 0);
}

}  // namespace
