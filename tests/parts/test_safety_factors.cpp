// Partial factors gamma_M from the national annex or the user.
#include <vector>

#include "annex/ec9.h"
#include "annex/nad.h"
#include "parts/safety_factors.h"
#include "parts_test.h"
#include "platform/cp850.h"

namespace {

// With standard 1 a refresh takes the factors from the annex rules: the three values changed here
// must arrive in the record, and the others keep what the rules already held, such as 1.25 for
// gamma_M2.
TEST(Safety_Factors, RefreshFollowsTheAnnexUnlessUserDefined) {
    Annex_Rules rules(0);
    rules->ec3_1.gamma_M1 = 1.1;
    rules->ec3_8.gamma_M7 = 1.15;
    rules->ec3_1.gamma_M_fi = 1.05;

    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.standard = 1;
    Safety_Factors_Refresh(&sf);
    EXPECT_DOUBLE_EQ(sf.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(sf.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(sf.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(sf.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(sf.gamma_M7, 1.15);
    EXPECT_DOUBLE_EQ(sf.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(sf.gamma_M_fi, 1.05);

    // The copy starts from refreshed values, so only standard 0 keeps the 1.5 in place; a refresh
    // from the annex would bring back 1.25.
    Safety_Factors user = sf;
    user.standard = 0;
    user.gamma_M2 = 1.5;
    Safety_Factors_Refresh(&user);
    EXPECT_DOUBLE_EQ(user.gamma_M2, 1.5);
    Print_File p;
    Safety_Factors_Print(&user, p.f, 0);
    // The heading must start right behind the two-character markup. Were both texts absent, npos
    // would be compared with npos + 2, which wraps to 1, so the check still fails.
    EXPECT_EQ(p.Text().find("Sicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes"_cpv),
              p.Text().find("╬S"_cpv) + 2);
}

// Aluminium members take gamma_M0 and gamma_M1 from the EN 1999 part of the
// annex; the seven bolt and weld factors stay; other kinds are cleared.
TEST(Safety_Factors, AluminiumTakesTheEn1999Factors) {
    EC9_Params* ec9 = NAD_Get_EC9();
    ASSERT_NE(ec9, nullptr);
    // The changes below go through the pointer into the annex record itself, so it is restored at
    // the end; otherwise 1.15 and 1.2 would carry over into later tests.
    const EC9_Params saved = *ec9;
    ec9->gamma_M0 = 1.15;
    ec9->gamma_M1 = 1.2;

    // 9 differs from both annex values and from a cleared 0, so an untouched slot can be told from
    // a written one.
    double factors[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    Safety_Factors_From_NA(2, factors);
    EXPECT_DOUBLE_EQ(factors[0], 1.15);
    EXPECT_DOUBLE_EQ(factors[1], 1.2);
    for (int i = 2; i < 9; ++i) EXPECT_DOUBLE_EQ(factors[i], 9.0) << i;

    // The array still holds 1.15, 1.2 and seven nines, so nine zeros show that this call overwrote
    // every slot.
    Safety_Factors_From_NA(1, factors);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(factors[i], 0.0) << i;
    *ec9 = saved;
}

TEST(Safety_Factors, PrintMasks) {
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.standard = 1;
    struct Case {
        int mask;
        std::vector<std::string_view> lines;
    } cases[] = {
        {0x20, {"└╬\\M2╬r"_cpv, "└╬\\M4╬r"_cpv}},
        {0x40, {"└╬\\M0╬r"_cpv, "└╬\\M2╬r"_cpv, "└╬\\M6,ser╬r"_cpv}},
        {0x100, {"└╬\\M0╬r"_cpv, "└╬\\M3╬r"_cpv}},
        {0,
         {"└╬\\M0╬r"_cpv, "└╬\\M1╬r"_cpv, "└╬\\M2╬r"_cpv, "└╬\\M3╬r"_cpv, "└╬\\M3,ser╬r"_cpv,
          "└╬\\M4╬r"_cpv, "└╬\\M6,ser╬r"_cpv, "└╬\\M7╬r"_cpv, "└╬\\M,ser╬r"_cpv, "└╬\\M,fi╬r"_cpv}},
    };
    for (const Case& c : cases) {
        Print_File p;
        Safety_Factors_Print(&sf, p.f, c.mask);
        const std::string text = p.Text();
        size_t count = 0, pos = 0;
        // Counting the lead character catches lines beyond the expected ones; ++pos moves past
        // each hit, without which the search would find the same one forever.
        for (; (pos = text.find("└"_cpv, pos)) != std::string::npos; ++pos) ++count;
        EXPECT_EQ(count, c.lines.size()) << c.mask;
        size_t last = 0;
        for (auto line : c.lines) {  // in this order
            // Searching on from the previous hit enforces the order. After a miss, last is npos
            // and the remaining lookups fail too.
            const size_t at = text.find(line, last);
            EXPECT_NE(at, std::string::npos) << c.mask;
            last = at;
        }
    }
}

TEST(Safety_Factors, FileSectionRoundTripsAndReadsOlderVersions) {
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.standard = 0;
    const double values[11] = {1.05, 1.1, 1.3, 1.25, 1, 1, 1, 1.1, 1.1, 1.02, 1.03};
    double* slots[11] = {&sf.gamma_M0,     &sf.gamma_M1,    &sf.gamma_M2,     &sf.gamma_M3,
                         &sf.gamma_M4,     &sf.gamma_M5,    &sf.gamma_M6_ser, &sf.gamma_M7,
                         &sf.gamma_M3_ser, &sf.gamma_M_ser, &sf.gamma_M_fi};
    for (int i = 0; i < 11; ++i) *slots[i] = values[i];
    Safety_Factors back;
    Safety_Factors_Init(&back);
    Round_Trip(sf, back, Safety_Factors_Write, Safety_Factors_Read, Safety_Factors_Equal);

    // Version 0: gamma_M,ser and gamma_M,fi keep their values.
    Read_Stream v0(" 0\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1\n");
    // back still holds 1.02 and 1.03 from the round trip; this text ends after nine factors.
    EXPECT_EQ(Safety_Factors_Read(v0.f, &back), 0);
    EXPECT_EQ(back.standard, 1);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(back.gamma_M_ser, 1.02);
    EXPECT_DOUBLE_EQ(back.gamma_M_fi, 1.03);
    // Version 1 adds a tenth factor, gamma_M,ser.
    Read_Stream v1(" 1\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.5\n");
    EXPECT_EQ(Safety_Factors_Read(v1.f, &back), 0);
    EXPECT_DOUBLE_EQ(back.gamma_M_ser, 1.5);
    EXPECT_DOUBLE_EQ(back.gamma_M_fi, 1.03);

    Message_Capture window;
    Read_Stream newer(" 3\n 1\n");
    EXPECT_EQ(Safety_Factors_Read(newer.f, &back), 1);
    EXPECT_TRUE(Contains(window.Text(), "Die Eingabedatei ist aktueller als die Programmversion"));
}

}  // namespace
