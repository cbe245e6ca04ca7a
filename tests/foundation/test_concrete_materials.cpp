// Concrete and reinforcing-steel grades, the concrete laws of the design
// codes, the material set and its print-list tables.  Expected values from
// EN 1992-1-1 Table 3.1 and 11.3, DIN 1045-1 and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/concrete_grades.h"
#include "foundation/concrete_laws.h"
#include "foundation/file_fixture.h"
#include "foundation/rc_material_set.h"
#include "platform/cp850.h"

namespace {

TEST(ConcreteGrades, StrengthSearchAndCatalogueValues) {
    struct Case {
        // A strength between two grades moves up to the next position: 46 gives 8, one past the 7
        // of 45, while 44.95 still counts as 45.
        double f_ck;
        int position;
    };
    // 30 matches C30/37 before Ö-B40; 44.95 lies within 0.1 of C45/55.
    for (const Case& c :
         {Case{45, 7}, Case{30, 4}, Case{11.3, 15}, Case{44.95, 7}, Case{46, 8}, Case{101, 24}})
        EXPECT_EQ(Concrete_Grade_Position(c.f_ck), c.position) << c.f_ck;
    // Position 30 still has a name. Both 31 and -1 must give an empty string, not null, which
    // EXPECT_STREQ would tell apart.
    EXPECT_STREQ(Concrete_Grade_Name(30), "frei");
    EXPECT_STREQ(Concrete_Grade_Name(31), "");
    EXPECT_STREQ(Concrete_Grade_Name(-1), "");
    EXPECT_STREQ(Concrete_Grade_Name(20), " Ö-B15"_cp);
    EXPECT_STREQ(Rebar_Grade_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Rebar_Grade_Name(13, 0), "frei");
    // The old grades also tolerate a small excess: 45.05 stays at position 3, and 50 reaches 4.
    EXPECT_EQ(Old_Concrete_Grade_By_Strength(45.05), 3);
    EXPECT_EQ(Old_Concrete_Grade_By_Strength(50), 4);
    EXPECT_DOUBLE_EQ(Concrete_Shear_Stress(9, 27), 0.27);  // 0.09 * 27^(1/3)

    // DIN 488 B500B: f_tk = 1.08 * 500, eps_uk = 50 per mille.
    double eps_uk = 0;
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(4, 500, &eps_uk), 540);
    EXPECT_DOUBLE_EQ(eps_uk, 50);
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(1, 420, &eps_uk), 420);
    EXPECT_DOUBLE_EQ(eps_uk, 5);
    // The preset -7 shows that grade 13 returns the given 333 as tensile strength and leaves
    // eps_uk unwritten, so a caller must set it beforehand.
    eps_uk = -7;
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(13, 333, &eps_uk), 333);
    EXPECT_DOUBLE_EQ(eps_uk, -7);

    // All three results are six characters wide, which keeps the table columns aligned; 100 stands
    // for the stress block and -1 for no value.
    EXPECT_STREQ(Format_Exponent(100), " Block");
    EXPECT_STREQ(Format_Exponent(-1), "  --- ");
    EXPECT_STREQ(Format_Exponent(1.55), "  1.55");
}

TEST(ConcreteLaws, PartialFactors) {
    // Both factors start at 9, a value that is never expected, so an output left unwritten shows
    // up.
    double gc = 9, gs = 9;
    // DIN 1045-1 5.3.3(9): gamma_c = 1.5 / (1.1 - f_ck/500) from C55/67 on.
    Concrete_Partial_Factors(1, 70, 0, &gc, &gs, nullptr);
    // 1.1 - 70/500 = 0.96, and 1.5 / 0.96 = 1.5625.
    EXPECT_DOUBLE_EQ(gc, 1.5625);
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Concrete_Partial_Factors(1, 50, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5);
    Concrete_Partial_Factors(1, 600, 0, &gc, &gs, nullptr);
    // For 600 the bracket becomes 1.1 - 1.2 = -0.1 and the quotient would be negative; the result
    // has to be 1.0 instead.
    EXPECT_DOUBLE_EQ(gc, 1.0);
    // EN 1992-1-1 Table 2.1N without an annex record.
    struct Case {
        int situation;
        double gc, gs;
    };
    for (const Case& c : {Case{0, 1.5, 1.15}, Case{1, 1.2, 1.0}, Case{5, 1.0, 1.0}}) {
        Concrete_Partial_Factors(4, 30, c.situation, &gc, &gs, nullptr);
        EXPECT_DOUBLE_EQ(gc, c.gc) << c.situation;
        EXPECT_DOUBLE_EQ(gs, c.gs) << c.situation;
    }
    // Situation 2 without an annex must leave both factors as the caller set them, hence start
    // values that differ from the table's.
    gc = 1.7;
    gs = 1.3;
    Concrete_Partial_Factors(4, 30, 2, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.7);
    EXPECT_DOUBLE_EQ(gs, 1.3);
    EC2_Params annex{};
    // Situation 1 reads slot 3 of the annex arrays. The other slots stay zero, so a lookup in a
    // wrong slot would return 0 and fail.
    annex.gamma_c[3] = 1.3;
    annex.gamma_s[3] = 1.05;
    Concrete_Partial_Factors(4, 30, 1, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 1.3);
    EXPECT_DOUBLE_EQ(gs, 1.05);
}

TEST(ConcreteLaws, StrengthsModuliAndStrainsOfEN1992) {
    // Lightweight concrete, EN 1992-1-1 Table 11.3.1: f_lcm from f_ck + 5 to f_ck + 8.
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 12, 1800), 17);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 16, 1800), 22);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 20, 1800), 28);
    // The same f_ck of 16 gains 8 at density 2400 but only 6 at 1800, so the density selects the
    // rule.
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 16, 2400), 24);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(0, 25, 2200), 30);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(1, 10, 2200), 10);

    // Table 3.1: E_cm = 22000 (f_cm/10)^0.3, C30/37.
    double initial = 0;
    // f_cm = 30 + 8 = 38, so the base is 38/10 = 3.8 and E_cm about 32 837.
    const double e_cm = 22000 * std::pow(3.8, 0.3);
    EXPECT_DOUBLE_EQ(Concrete_Modulus_Pair(4, 9, 30, 2200, &initial), e_cm);
    EXPECT_DOUBLE_EQ(initial, 1.05 * e_cm);
    // 23100 is 1.05 * 22000: this function returns the initial modulus, which
    // Concrete_Modulus_Pair delivers through its pointer, not E_cm.
    EXPECT_DOUBLE_EQ(Concrete_Modulus(4, 9, 30, 2200), 23100 * std::pow(3.8, 0.3));
    // Above the normal grades the logarithmic law applies: 1 + f_cm/10 = 1 + 68/10 = 7.8. The free
    // grade of 54.8 below still follows the power law, although it exceeds 50.
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength(4, 15, 60, 2400, 0), 2.12 * std::log(7.8));
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength(4, 30, 54.8, 2400, 0),
                     0.3 * std::pow(54.8, 2.0 / 3));

    struct Strains {
        double f_ck, rho, eps_c2, eps_cu2;
    };
    // eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53, eps_cu2 = 2.6 + 35 ((90 - f_ck)/100)^4;
    // lightweight eps_lcu2 = eta_1 eps_cu2 with eta_1 = 0.4 + 0.6 * 1600/2200.
    for (const Strains& c : {Strains{80, 2200, -2.5156, -2.6035}, Strains{90, 2200, -2.6, -2.6},
                             Strains{30, 1600, -2.0, -2.9273}}) {
        double cu2 = 0;
        // This call also fills cu2, so it must run before the check of cu2. For 90 the formula
        // would give 2.6005, outside the tolerance; the expected value is exactly 2.6. For density
        // 1600 only the ultimate strain is reduced, 3.5 * 0.8364 = 2.9273, while eps_c2 stays at
        // -2.0.
        EXPECT_NEAR(Concrete_Strains_Parabola(4, 30, c.f_ck, c.rho, &cu2), c.eps_c2, 5e-5)
            << c.f_ck;
        EXPECT_NEAR(cu2, c.eps_cu2, 5e-5) << c.f_ck;
    }
    // Bilinear law above C50/60: eps_cu3 = eps_cu2 of Table 3.1, not 2.6.
    double cu3 = 0;
    // eps_c3 = 1.75 + 0.55 * (60 - 50)/40 = 1.8875, and eps_cu3 = 2.6 + 35 * 0.3^4 = 2.8835, both
    // negative as compression.
    EXPECT_NEAR(Concrete_Strains_Bilinear(4, 15, 60, 2200, &cu3), -1.8875, 1e-9);
    EXPECT_NEAR(cu3, -2.8835, 1e-9);
    // (90 - 100)/100 = -0.1 has the fourth power 0.0001, so 100 ends at the same 2.6035 as 80.
    Concrete_Strains_Bilinear(4, 19, 100, 2200, &cu3);
    EXPECT_NEAR(cu3, -2.6035, 5e-5);

    // Nonlinear law, C30/37: eps_c1 = 0.7 f_cm^0.31 = 0.7 * 38^0.31.
    double c1u = 0;
    EXPECT_NEAR(Concrete_Strains_Nonlinear(4, 9, 30, 2200, &c1u), -0.7 * std::pow(38, 0.31), 1e-12);
    EXPECT_DOUBLE_EQ(c1u, -3.5);
    // Exponent by the strength table: 62 falls into C70/85 under DIN 1045-1.
    EXPECT_DOUBLE_EQ(Concrete_Exponent(1, 30, 62), 1.8);
    EXPECT_DOUBLE_EQ(Concrete_Exponent(1, 30, 200), 2.0);
    // ((90 - 70)/100)^4 = 0.0016, which makes the exponent 1.43744.
    EXPECT_NEAR(Concrete_Exponent(4, 30, 70), 1.4 + 23.4 * 0.0016, 1e-12);
}

// A set of one concrete and the given rebars, allocated and released.
struct Set_Fixture {
    RC_Material_Set set{};
    // A plain struct rather than a gtest fixture class, so one test can hold several independent
    // sets. The allocation is checked with EXPECT because ASSERT cannot be used in a constructor.
    explicit Set_Fixture(int rebars = 1) {
        RC_Set_Init(&set);
        EXPECT_EQ(RC_Set_Alloc(&set, 1, rebars), 0);
    }
    ~Set_Fixture() { RC_Set_Free(&set); }
    RC_Concrete& concrete() { return set.concretes[0]; }
    // k is not checked and must stay below the number of rebars given to the constructor.
    RC_Rebar& rebar(int k = 0) { return set.rebars[k]; }
    // DIN 1045-1 with the factors of 5.3.3: gamma_c 1.5, gamma_s 1.15.
    void Din1045_1(int concrete_index, int rebar_index) {
        // Fills inputs only, for the first concrete and the first rebar; strengths and strains
        // appear once RC_Set_Derive has run. It overwrites density and factors, so a test sets its
        // own values afterwards.
        set.new_codes = 1;
        set.gamma_c = 1.5;
        set.gamma_s = 1.15;
        concrete().index = concrete_index;
        concrete().rho = 2200;
        rebar().index = rebar_index;
    }
};

// Density and lightweight flag correct each other: 1900 sets the flag, a flagged 2100 is cut to
// 2000, and 700 is raised to 800.
TEST(RCMaterialSet, NormalisationByDesignCode) {
    struct Case {
        int oenorm, index;
        double rho;
        int lightweight;
        int index_after, lightweight_after;
        double rho_after;
    };
    // An unknown grade becomes C20/25 (DIN 1045-1) or Ö-B25 (ÖNORM B 4700).
    for (const Case& c : {Case{0, 40, 2200, 0, 7, 0, 2200}, Case{1, 40, 2200, 0, 22, 0, 2200},
                          Case{0, 9, 1900, 0, 9, 1, 1900}, Case{0, 9, 2100, 1, 9, 1, 2000},
                          Case{0, 9, 700, 0, 9, 1, 800}}) {
        Set_Fixture f;
        f.Din1045_1(c.index, 4);
        f.set.oenorm = c.oenorm;
        f.concrete().rho = c.rho;
        f.concrete().lightweight = c.lightweight;
        RC_Set_Normalise(&f.set);
        EXPECT_EQ(f.concrete().index, c.index_after);
        EXPECT_EQ(f.concrete().lightweight, c.lightweight_after);
        EXPECT_DOUBLE_EQ(f.concrete().rho, c.rho_after);
    }
    Set_Fixture bridge;
    bridge.Din1045_1(9, 4);
    // With this switch on, the density 1900 that made the concrete lightweight above is reset to
    // 2200 and the flag stays 0.
    bridge.set.en1992_2 = 1;
    bridge.concrete().rho = 1900;
    RC_Set_Normalise(&bridge.set);
    EXPECT_EQ(bridge.concrete().lightweight, 0);
    EXPECT_DOUBLE_EQ(bridge.concrete().rho, 2200);
}

TEST(RCMaterialSet, DeriveServiceSwitchAndRestore) {
    Set_Fixture f;
    f.Din1045_1(9, 4);
    EXPECT_EQ(RC_Set_Derive(&f.set, 1), 0);
    // C30/37 under DIN 1045-1: f_cd = 0.85 * 30 / 1.5.
    EXPECT_STREQ(f.concrete().name, " C30/37");
    EXPECT_DOUBLE_EQ(f.concrete().f_cd, 17);
    EXPECT_DOUBLE_EQ(f.concrete().eps_cu2, -3.5);
    // B500B is derived with f_tk = 1.05 f_yk and eps_uk = 25 per mille.
    EXPECT_DOUBLE_EQ(f.rebar().f_tk, 525);
    EXPECT_DOUBLE_EQ(f.rebar().eps_uk, 25);
    // Strains are in per mille, so the modulus enters as 200: 500 / 1.15 / 200 = 2.174.
    EXPECT_NEAR(f.rebar().eps_lim, 500 / 1.15 / 200, 1e-12);
    // xi = eps_cu2 / (eps_cu2 - eps_yd)
    EXPECT_NEAR(f.set.xi, 3.5 / (3.5 + 500 / 1.15 / 200), 1e-12);

    // ASSERT, because the checks that follow mean nothing unless the switch took place.
    ASSERT_EQ(RC_Set_To_Service(&f.set, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(f.rebar().f_tk, 540);
    EXPECT_DOUBLE_EQ(f.rebar().eps_uk, 50);
    EXPECT_DOUBLE_EQ(f.concrete().f_cd, 30);  // alpha_cc 1.0, gamma_c 1.0
    // The service state turns the concrete into the free grade 30, so the original index 9 has to
    // come back with the restore.
    EXPECT_EQ(f.concrete().index, 30);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.0);
    EXPECT_EQ(RC_Set_Restore(&f.set), 1);
    EXPECT_EQ(f.concrete().index, 9);
    EXPECT_DOUBLE_EQ(f.concrete().f_cd, 17);
    EXPECT_DOUBLE_EQ(f.rebar().f_tk, 525);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.5);
    // A second restore finds nothing left to bring back and reports 0.
    EXPECT_EQ(RC_Set_Restore(&f.set), 0);
}

// Here xi is an input and the steel strain follows from it, whereas the preceding test computes xi
// from the yield strain.
TEST(RCMaterialSet, GivenRelativeDepthLimitsTheRebarStrain) {
    // xi = 0.45, eps_cu2 = -3.5: eps_lim = (1 - 1/0.45) * -3.5 = 4.278 per mille.
    Set_Fixture f;
    f.Din1045_1(9, 4);
    f.set.xi = 0.45;
    EXPECT_EQ(RC_Set_Derive(&f.set, 0), 0);
    EXPECT_NEAR(f.rebar().eps_lim, 4.2778, 5e-5);
    // A free grade raises its eps_uk to the limit.
    Set_Fixture old;
    old.Din1045_1(9, 13);
    old.set.xi = 0.2;  // eps_lim = 14 per mille
    old.rebar().f_yk = 500;
    old.rebar().eps_uk = 5;
    // Raising 5 to 14 is not reported: the result is 0, unlike the cut below, which returns 1.
    EXPECT_EQ(RC_Set_Derive(&old.set, 0), 0);
    EXPECT_DOUBLE_EQ(old.rebar().eps_uk, 14);
    // BSt 420 (eps_uk 5 per mille) cuts it back and reports so.
    Set_Fixture cut;
    cut.Din1045_1(9, 1);
    cut.set.xi = 0.2;
    EXPECT_EQ(RC_Set_Derive(&cut.set, 0), 1);
    EXPECT_DOUBLE_EQ(cut.rebar().eps_lim, 5);
}

TEST(RCMaterialSet, NonlinearAnalysisTakesOneFactorForBothMaterials) {
    Set_Fixture f;
    f.Din1045_1(9, 4);
    f.set.nonlinear = 1;
    RC_Set_Derive(&f.set, 0);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.3);
    EXPECT_DOUBLE_EQ(f.set.gamma_s, 1.3);
    EXPECT_DOUBLE_EQ(f.concrete().f_ck, 30 * 1.3 / 1.5);
    EXPECT_DOUBLE_EQ(f.rebar().f_yk, 500 * 1.3 / 1.15);
    // The characteristic values are scaled by 1.3/1.5 and 1.3/1.15, so dividing by the common 1.3
    // restores the usual design value: 565.2 / 1.3 = 434.8.
    EXPECT_DOUBLE_EQ(f.rebar().f_yd, 500 / 1.15);
}

TEST(RCMaterialSet, PutValuesAndRelativeDepthLimit) {
    Set_Fixture f;
    f.Din1045_1(30, 4);
    // w1 = 0 must not divide: alpha_cc 0 takes the default at normalisation.
    RC_Set_Put_Values(&f.set, 0, 0, 0, 0.85 * 30, -2, -3.5, 2, 30000, 2.9);
    EXPECT_DOUBLE_EQ(f.concrete().alpha_cc, 0);
    RC_Set_Normalise(&f.set);
    EXPECT_DOUBLE_EQ(f.concrete().alpha_cc, 0.85);
    // alpha_cc comes from the quotient of the two strengths, 25.5 / 30 = 0.85.
    RC_Set_Put_Values(&f.set, 0, 0, 30, 0.85 * 30, -2, -3.5, 2, 30000, 2.9);
    EXPECT_DOUBLE_EQ(f.concrete().alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(f.concrete().E, 30000);
    // A rebar outside the set is not written.
    RC_Set_Put_Values(&f.set, 1, 1, 500, 540, 0, 50, 200000, 0, 0);
    RC_Set_Put_Values(&f.set, 1, 0, 550, 580, 0, 50, 200000, 0, 0);
    EXPECT_DOUBLE_EQ(f.rebar().f_yk, 550);

    f.concrete().f_ck = 30;
    // EN 1992-1-1 5.5(4) / DIN 1045-1 8.2(3): x/d <= 0.45 below C55/67.
    for (double x : {0.3, 0.5, 0.0})
        EXPECT_DOUBLE_EQ(RC_Limit_Relative_Depth(&f.set, x), x == 0.3 ? 0.3 : 0.45) << x;
    f.concrete().f_ck = 60;
    EXPECT_DOUBLE_EQ(RC_Limit_Relative_Depth(&f.set, 0.4), 0.35);
}

std::string Print(const RC_Material_Set& set, int legend) {
    test::File f(std::tmpfile());
    RC_Set_Print(f.get(), &set, -1, 0, nullptr, legend, 1.0, 0);
    // The text is copied into the returned string before the temporary file closes at the end of
    // the scope.
    return test::Content_Of(f.get());
}

TEST(RCSetPrint, LightweightConcreteShowsItsNameAndDensity) {
    Set_Fixture f;
    f.Din1045_1(9, 4);
    f.concrete().lightweight = 1;
    f.concrete().rho = 1800;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    RC_Set_Derive(&f.set, 0);
    const std::string text = Print(f.set, 1);
    // alpha_cc 0.85; eps_lcu2 = -3.5 * (0.4 + 0.6 * 1800/2200) = -3.12.
    EXPECT_NE(text.find(" LC30/33  30.0 0.850 -2.00 -3.12  2.00 1800"), std::string::npos) << text;
    EXPECT_NE(text.find(", Rohdichte ╦╬\\c╬r\n"_cp), std::string::npos);
    EXPECT_NE(text.find("#STORE_Y_POSITION 8"), std::string::npos);
    EXPECT_NE(text.find("#MARGINS_CHAR 0x80001 1.5 7 0 7"), std::string::npos);
    EXPECT_NE(text.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos) << text;

    // Changed after the derivation and printed without a new one, so the table must show the
    // stored exponent.
    f.concrete().n = 100;
    EXPECT_NE(Print(f.set, 0).find(" Block 1800"), std::string::npos);
}

TEST(RCSetPrint, WithoutConcreteOnlyTheRebarTable) {
    Set_Fixture f;
    f.Din1045_1(9, 4);
    RC_Set_Derive(&f.set, 0);
    // Cleared only after the derivation, so the rebar row still carries its derived 525 and 25.
    f.concrete().index = -1;
    const std::string text = Print(f.set, 0);
    // The whole output is compared, so any change to a directive or a space fails here. The suffix
    // on the last piece applies to the entire joined literal.
    EXPECT_EQ(text,
              "#MARGINS_CHAR 0x1 1 0 0 0\n#RESET_MAX_MARGIN\n#RESERVE_SPACE_CM 3.5\n"
              "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"
              " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   ¥╬\\su╬r     E╬\\s╬r\n"
              "              MN/m╬/2╬r  MN/m╬/2╬r   ë     MN/m╬/2╬r\n"
              " B500B        500.0  525.0 25.00 200000.0\n"
              "#END_OF_TEXT\n"_cp);
}

}  // namespace
