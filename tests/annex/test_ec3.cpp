// EN 1993 part of a national annex: default sets, section body, older
// layouts, comparison.
#include <gtest/gtest.h>

#include <cmath>

#include "annex/ec3.h"
#include "annex_fixture.h"

using annex_test::Stream_Of;
using annex_test::Written_By;

namespace {

EC3_Params Defaults(int set) {
    EC3_Params p;
    set == 0 ? EC3_Defaults(&p) : EC3_Defaults_Variant1(&p);
    return p;
}

// A body read with EC3_Read; `status` is the result the reader must give.
EC3_Params Read_Body(const std::string& text, int mode, int status = 0) {
    EC3_Params p;
    EC3_Defaults_Variant1(&p);  // every field is overwritten by the reader
    FILE* f = Stream_Of(text);
    EXPECT_EQ(EC3_Read(f, &p, mode), status) << text;
    std::fclose(f);
    return p;
}

}  // namespace

TEST(EC3, BodyOfDefaultSet0IsTheNineLines) {
    const EC3_Params p = Defaults(0);
    EXPECT_EQ(Written_By([&](FILE* f) { EC3_Write(f, &p); }),
              " EC3-1 Parameter\n"
              " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000 "
              "200.000000 150.000000 100.000000\n"
              " EC3-8 Parameter\n"
              " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000\n");
}

TEST(EC3, DefaultSetsFollowTheRecommendedValuesAndTheGermanAnnex) {
    const EC3_Params en = Defaults(0), de = Defaults(1);
    // EN 1993-1-1 6.1(1) note 2B: gamma_M0 = 1.00, gamma_M1 = 1.00, gamma_M2 = 1.25;
    // the German annex raises gamma_M1 to 1.10.
    EXPECT_EQ(en.variant, 0);
    EXPECT_EQ(de.variant, 1);
    EXPECT_DOUBLE_EQ(en.ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(de.ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(de.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(de.ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(de.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(de.ec3_1.chi_LT_mod, 1);
    EXPECT_DOUBLE_EQ(de.ec3_1.e0_plastic[0], 600);
    // EN 1993-1-8 2.2(2) and EN 1993-1-5 5.1(2) are the same in both sets.
    for (const EC3_Params* p : {&en, &de}) {
        EXPECT_DOUBLE_EQ(p->ec3_8.gamma_M3, 1.25);
        EXPECT_DOUBLE_EQ(p->ec3_8.gamma_M3_ser, 1.1);
        EXPECT_DOUBLE_EQ(p->ec3_8.gamma_M7, 1.1);
        EXPECT_DOUBLE_EQ(p->ec3_8.eta, 1.2);
        EXPECT_EQ(p->ec3_8.shear_lag_note, 3);
    }
}

TEST(EC3, WrittenBodyReadsBackWithoutTheVariant) {
    const EC3_Params de = Defaults(1);
    const EC3_Params back = Read_Body(Written_By([&](FILE* f) { EC3_Write(f, &de); }), 1);
    EXPECT_EQ(back.variant, 0);  // the file header carries the variant
    EXPECT_EQ(back.ec3_1.version, 5);
    EXPECT_EQ(back.ec3_8.version, 4);
    EXPECT_EQ(EC3_1_Compare(&back.ec3_1, &de.ec3_1), 0);
    EXPECT_EQ(EC3_8_Compare(&back.ec3_8, &de.ec3_8), 0);
    EXPECT_DOUBLE_EQ(back.ec3_1.gamma_M1, 1.1);
}

TEST(EC3, OlderBodyVersionsKeepDefaultSet0ForWhatTheyLack) {
    // Version 3: gamma_M0..2, the accidental factors, chi_LT mod and gamma_M,fi.
    EC3_Params p = Read_Body(" EC3-1 Parameter\n 3 1.05 1.15 1.3 1.01 1.02 1.2 1 1.1\n", 1);
    EXPECT_EQ(p.ec3_1.version, 3);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M_fi, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_1.lambda_LT0, 0.4);
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_elastic[0], 350);
    EXPECT_EQ(p.ec3_8.version, 0);  // no EN 1993-1-8 block: its defaults
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.25);

    // Version 0: gamma_M0..2 only.
    p = Read_Body(" EC3-1 Parameter\n 0 1.1 1.2 1.3 9 9 9\n", 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M0_acc, 1.0);

    // A body cut short: the reader stops and the version field tells.
    EC3_8_Params p8;
    FILE* f = Stream_Of(" 3 1.3 1.0 1.0 1.0 1.1 1.1\n 2");
    EXPECT_EQ(EC3_8_Read(f, &p8), 1);
    std::fclose(f);
    EXPECT_EQ(p8.version, 0);
    EXPECT_DOUBLE_EQ(p8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(p8.eta, 1.2);
}

TEST(EC3, OlderListLayouts) {
    // First layout: " EC3 Parameter" with the variant, then the blocks.
    EC3_Params p = Read_Body(
        " EC3 Parameter\n 1\n EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
        " EC3-8 Parameter\n 1 1.3 1.0 1.0 1.0 1.1 1.1\n#NAD\n",
        0);
    EXPECT_EQ(p.variant, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(p.ec3_8.version, 1);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.3);

    // Second layout: " EC3-8 Parameter", the variant, an EN 1993-1-1 body and
    // six EN 1993-1-8 factors; EN 1993-1-5, -1-9 and -6 keep their defaults.
    p = Read_Body(
        " EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
        " 1.3 1.05 1.02 1.03 1.15 1.12\n",
        0);
    EXPECT_EQ(p.variant, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3_ser, 1.12);
    EXPECT_DOUBLE_EQ(p.ec3_8.eta, 1.2);

    // The next block of the list ("#NAD") ends the search.
    p = Read_Body("#NAD\n EC3-8 Parameter\n 1\n", 0);
    EXPECT_EQ(p.variant, 0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.0);
}

// A block that is found but stops early is told, in either layout: its
// callers must not keep it half read.
TEST(EC3, BlocksThatStopEarlyAreTold) {
    const std::string ec3_1 = " EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n";
    struct Case {
        std::string text;
        int mode;
    } cases[] = {
        {ec3_1 + " EC3-8 Parameter\n 2 1.3 1.0 1.0 1.0 1.1 1.1\n 0 kaputt\n", 1},
        {ec3_1 + " EC3-8 Parameter\n 4 1.3 1.0 1.0 1.0 1.1 1.1\n 0 1.2\n", 1},  // cut short
        {" EC3-1 Parameter\n 2 1.0 x 1.25\n", 1},
        {" EC3 Parameter\n x\n" + ec3_1, 0},
        {" EC3 Parameter\n 1\n EC3-1 Parameter\n 4 1.0\n#NAD\n", 0},
        {" EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n 1.3 1.05 x\n", 0},
    };
    for (const Case& c : cases) Read_Body(c.text, c.mode, 1);
}

TEST(EC3, ComparisonToleranceAndVersions) {
    struct Case {
        double d_gamma_M0;
        int version;
        int differ;
    };
    // A factor that is not a number equals none.
    for (const Case c :
         {Case{0.00005, 5, 0}, Case{0.0002, 5, 1}, Case{0.5, 1, 0}, Case{std::nan(""), 5, 1}}) {
        EC3_Params a = Defaults(0), b = Defaults(0);
        b.ec3_1.gamma_M0 += c.d_gamma_M0;
        b.ec3_1.version = c.version;
        EXPECT_EQ(EC3_Compare(&a, &b), c.differ) << c.d_gamma_M0 << " v" << c.version;
    }
    EC3_Params a = Defaults(0), b = Defaults(0);
    b.variant = 1;
    EXPECT_EQ(EC3_Compare(&a, &b), 1);
    EXPECT_EQ(EC3_Compare(&a, nullptr), 1);
}

TEST(EC3, CopyKeepsVersionsAndVariant) {
    EC3_Params target = Defaults(0);
    target.ec3_1.version = 2;
    const EC3_Params source = Defaults(1);
    EC3_Copy(&target, &source);
    EXPECT_EQ(target.variant, 0);
    EXPECT_EQ(target.ec3_1.version, 2);
    EXPECT_DOUBLE_EQ(target.ec3_1.gamma_M1, 1.1);
}
