/*
 * Checks how shear forces and a torsion moment spread over a bolt group, the group's section
 * properties, and the epsilon factor. Forces go in as N and moments as N mm, while the printed
 * text shows kN and kNm. Where the text is compared, a new Print_File resets the output stream
 * first, so the expected string starts with kParaHead. Passing a null file exercises the
 * calculation alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "print_file.h"
#include "printlist/bolt_group.h"

namespace {

// Corners of a 100 mm square around the origin, numbered from 0: (-50, -50), (50, -50), (-50, 50),
// (50, 50). The centroid is therefore (0, 0) when all weights are equal.
const double kY4[] = {-50, 50, -50, 50};
const double kZ4[] = {-50, -50, 50, 50};

TEST(BoltGroup, ShearShareOfFourBolts) {
    Print_File p;
    double t_max = -1;
    const double t = Print_Bolt_Group_Max_Force(4, kY4, kZ4, nullptr, 0, 40000, 0, 0, 0, 0, 0,
                                                nullptr, nullptr, &t_max, p.f, 0);
    // Without a moment each bolt carries 40000 / 4 = 10000 N. All are equal, and the text names
    // bolt 1 as the maximum.
    EXPECT_DOUBLE_EQ(t, 10000);
    EXPECT_DOUBLE_EQ(t_max, 10000);
    EXPECT_EQ(p.Text(),
              kParaHead +
                  " Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\1\xCEr = 10.00 kN  bei 4 "
                  "Schrauben\n");
}

TEST(BoltGroup, TorsionOnARequestedBolt) {
    // M = 10 kNm on four bolts at ±50 mm: Ip = 4·2·50² = 20000 mm²,
    // bolt 4 at (50, 50): Ty = -M·z/Ip = -25 kN, Tz = M·y/Ip = 25 kN.
    Print_File p;
    double ty = 0, tz = 0;
    // The bolt index counts from 0 but the text from 1, so index 3 is printed as "Punkt 4".
    const double t = Print_Bolt_Group_Max_Force(4, kY4, kZ4, nullptr, 0, 0, 10e6, 0, 0, 3, 0, &ty,
                                                &tz, nullptr, p.f, 1);
    EXPECT_NEAR(ty, -25000, 1e-9);
    EXPECT_NEAR(tz, 25000, 1e-9);
    EXPECT_NEAR(t, 25000 * std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(Bolt_Group_Result.ip, 20000);
    const std::string text = p.Text();
    EXPECT_NE(
        text.find(" Schwerpunktskoordinaten  y\xCE\\s\xCEr' = 0.0 mm,  z\xCE\\s\xCEr' = 0.0 mm\n"),
        std::string::npos);
    // The printed moment is in cm²: 20000 mm² / 100 = 200.00.
    EXPECT_NE(
        text.find("= 4,  polares Tr\x84gheitsmoment I\xCE\\p\xCEr' = \xB2y\xCE\\i\xCEr'\xFD + "
                  "\xB2z\xCE\\i\xCEr'\xFD = 200.00 cm\xFD\n"),
        std::string::npos);
    EXPECT_NE(text.find(" Punkt 4: \xCEty\xCE\\4\xCEr' = 50.0 mm \xCEtz\xCE\\4\xCEr' = 50.0 mm "
                        "\xCEtT\xCE\\y,4\xCEr = -25.00 kN \xCEtT\xCE\\z,4\xCEr = 25.00 kN "
                        "\xCEtT\xCE\\4\xCEr = 35.36 kN\n"),
              std::string::npos);
}

TEST(BoltGroup, MomentWithoutLeverArmIsNotTaken) {
    // All bolts at one point: Ip = 0, the torsion moment cannot be taken.
    const double y[] = {0, 0}, z[] = {0, 0};
    Print_File p;
    EXPECT_EQ(Print_Bolt_Group_Max_Force(2, y, z, nullptr, 0, 0, 5e6, 0, 0, 0, 0, nullptr, nullptr,
                                         nullptr, p.f, 0),
              0.0);
    // The message takes the place of the force line, and the 5e6 N mm passed in appear as 5.00
    // kNm.
    EXPECT_EQ(p.Text(), kParaHead +
                            " Maximale Beanspruchung nicht ermittelbar \xCE{C 1 230 0 0}\xCEH!!"
                            "\xCE{C 768}\n \xCE{C 1 165 75 165}I\xCE\\p\xCEr' = 0: Das "
                            "Exzentrizit\x84tsmoment M' = 5.00 kNm kann nicht aufgenommen werden "
                            "(n\xCE\\x\xCEr\xCE/.\xCErn\xCE\\z\xCEr < 2) !\xCE{C 768}\n");
}

TEST(BoltGroup, SingleLineTakesTheMomentBySumY2) {
    const double y[] = {-60, 0, 60}, z[] = {0, 0, 0};
    double ty = 0, tz = 0;
    // Ip = Σy² = 7200 mm²; end bolt: Tz = M·y/Ip = 3.6e6·60/7200 = 30 kN.
    Print_Bolt_Group_Max_Force(3, y, z, nullptr, 0, 0, 3.6e6, 0, 0, 2, 0, &ty, &tz, nullptr,
                               nullptr, 0);
    EXPECT_NEAR(tz, 30000, 1e-9);
    EXPECT_NEAR(ty, 0, 1e-9);
}

TEST(BoltGroup, ForceThatRoundsToZeroIsPrintedWithoutSign) {
    // Bolts in a line along y at -60, 0, 60 mm (kind 1, Ip = Σy² = 7200 mm²),
    // Vy = -2 N, Vz = 30 kN, M = 3.6 kNm; bolt 1: Ty = -2/3 N = -0.0007 kN,
    // printed 0.00 kN; Tz = 30/3 + 3.6e6·(-60)/7200 /1000 = 10 - 30 = -20 kN.
    const double y[] = {-60, 0, 60}, z[] = {0, 0, 0};
    Print_File p;
    double ty = 0, tz = 0;
    Print_Bolt_Group_Max_Force(3, y, z, nullptr, -2, 30000, 3.6e6, 0, 0, 0, 1, &ty, &tz, nullptr,
                               p.f, 0);
    // Only the print is rounded; the caller still receives the unrounded -2/3 N. Plain printf
    // formatting would show -0.0007 kN as "-0.00".
    EXPECT_NEAR(ty, -2.0 / 3, 1e-12);
    EXPECT_EQ(p.Text(), kParaHead +
                            " Punkt 1: \xCEty\xCE\\1\xCEr' = -60.0 mm \xCEtz\xCE\\1\xCEr' = 0.0 mm "
                            "\xCEtT\xCE\\y,1\xCEr = 0.00 kN \xCEtT\xCE\\z,1\xCEr = -20.00 kN "
                            "\xCEtT\xCE\\1\xCEr = 20.00 kN\n");
}

TEST(BoltGroup, RequestedBoltOutsideTheGroupIsIgnored) {
    // Starting at 1 proves that the call itself writes the zeros. Index 4 is one past the last
    // bolt, yet the group maximum is still returned.
    double ty = 1, tz = 1;
    const double t = Print_Bolt_Group_Max_Force(4, kY4, kZ4, nullptr, 0, 40000, 0, 0, 0, 4, 0, &ty,
                                                &tz, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(t, 10000);
    EXPECT_EQ(ty, 0.0);
    EXPECT_EQ(tz, 0.0);
}

TEST(BoltGroup, Properties) {
    const double w[] = {1, 1, 2, 2};
    double ys, zs, g, szz, syy, ip;
    Bolt_Group_Properties(4, kY4, kZ4, w, &ys, &zs, &g, &szz, &syy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(g, 6);
    EXPECT_DOUBLE_EQ(ys, 0);
    // The double weights pull the centroid up: (-50 - 50 + 2·50 + 2·50) / 6 = 16.67.
    EXPECT_NEAR(zs, 50.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(syy, 6 * 2500);
    // Null weights count as 1 each, and null results are skipped. Measured from (50, 50), two
    // bolts lie 100 mm away in each direction, giving 2·100² per axis and 4·100² in total.
    Bolt_Group_Properties(4, kY4, kZ4, nullptr, nullptr, nullptr, nullptr, &szz, nullptr, &ip, 2,
                          50, 50);
    EXPECT_DOUBLE_EQ(szz, 2 * 10000);
    EXPECT_DOUBLE_EQ(ip, 4 * 10000);
}

TEST(Epsilon, Formula) {
    struct Case {
        double fy, e;
        double want;
        std::string text;
    };
    // With e = 0 the modulus ratio drops out, leaving sqrt(235/355) = 0.814; fy = 0 yields 0 and
    // prints nothing.
    const Case cases[] = {
        {355, 0, std::sqrt(235.0 / 355), "\xBE = (235/355)\xCE/0.5\xCEr = 0.814"},
        {235, 200000, std::sqrt(200000.0 / 210000),
         "\xBE = (235/235\xCE/.\xCEr"
         "200000/210000)\xCE/0.5\xCEr = 0.976"},
        {5000, 70000, std::sqrt(235.0 / 5000 * 70000 / 210000),
         "\xBE = (70000/210000)\xCE/0.5\xCEr = 0.125"},
        {0, 210000, 0, ""},
    };
    for (const auto& c : cases) {
        Print_File p;
        EXPECT_NEAR(Compute_Epsilon(c.fy, c.e, p.f), c.want, 1e-15);
        EXPECT_EQ(p.Text(), c.text.empty() ? "" : kParaHead + " " + c.text) << c.fy;
    }
    EXPECT_NEAR(Compute_Epsilon(355, 0, nullptr), 0.8136, 1e-4);
}

}  // namespace
