// Print of the annex parameters of the Eurocode parts in use, the EN 1996
// table and the operations without arguments of the EN 1993 records.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec0_views.h"
#include "annex/ec3.h"
#include "annex/ec6.h"
#include "annex/nad_print.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

using namespace annex_test;

namespace {

// Fixture for the print tests: each test starts with the built-in annexes installed and the OLI
// stream reset, and can then pose as a given application through Run_Application.
class NAD_Print_Parts_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        OLI_Reset_Stream();
    }
    // The variable belongs to the whole process, so it would reach later tests if it were not
    // removed here.
    void TearDown() override {
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
    // The number goes unpadded behind "APP0", so 94 gives APP094.DEF and 100 gives APP0100.DEF.
    // The file must be written before the scan that is to find it. Files of earlier calls in the
    // same test stay beside it.
    void Run_Application(int number) {
        const std::string n = std::to_string(number);
        ::setenv("WRX_APPLICATION_NUMBER", n.c_str(), 1);
        Write_Text(exec_ / "Mauerwerk" / ("APP0" + n + ".DEF"), "#NADS 64\n");
        Scan_Application_Registry();
    }
};

TEST_F(NAD_Print_Parts_Test, UsedPartsInOrderAndNothingWithoutParts) {
    const NAD_Part_Counts counts = NAD_Groups_Used();
    EXPECT_EQ(counts.ec2, 16);
    EXPECT_EQ(counts.ec3, 4);
    EXPECT_EQ(counts.ec5, 4);
    EXPECT_EQ(counts.ec6, 0);
    EXPECT_EQ(counts.ec9, 2);
    const std::string text = Written_By(NAD_Print_Used_Parts);
    // The positions give the order of the headings. Each is asserted as found first, since npos is
    // the largest size_t and a missing last heading would still pass the comparison.
    const std::size_t ec2 = text.find(" EN 1992-1-1"), ec3 = text.find(" EN 1993-1-1"),
                      ec5 = text.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"),
                      ec9 = text.find(" EN 1999");
    ASSERT_NE(ec2, std::string::npos);
    ASSERT_NE(ec3, std::string::npos);
    ASSERT_NE(ec5, std::string::npos);
    ASSERT_NE(ec9, std::string::npos);
    EXPECT_LT(ec2, ec3);
    EXPECT_LT(ec3, ec5);
    EXPECT_LT(ec5, ec9);
    EXPECT_EQ(text.find("EN 1996"), std::string::npos);

    const std::string ec0 = Written_By(EC0_Print);
    EXPECT_NE(ec0.find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n"), std::string::npos);
    EXPECT_EQ(Written_By(NAD_Print_EC0), ec0);
    EXPECT_EQ(Written_By([](FILE* s) { NAD_Print_EC0_Of(s, NAD_Part_Counts{}); }), "");
    EXPECT_EQ(Written_By([](FILE* s) { NAD_Print_Used_Parts_Of(s, NAD_Part_Counts{}); }), "");
    // A single count of 1 is enough for the whole EC0 text, the same as with the counts 16, 4, 4
    // and 2 above.
    EXPECT_EQ(Written_By([](FILE* s) {
                  NAD_Print_EC0_Of(s, NAD_Part_Counts{0, 0, 0, 1, 0});
              }),
              ec0);
}

TEST_F(NAD_Print_Parts_Test, MasonryRowsByApplication) {
    // EN 1996-1-1 2.4.3 and 2.4.4, recommended gamma_M 1.5 and 1.0.
    EC6_Defaults(NAD_Get_EC6());
    const char* kPersistent =
        "              └╬\\M╬r = 1.50                     - ständige und vorübergehende "
        "Bemessungssituation\n"_cp;
    // Includes the end mark, so this row must be the last one printed.
    const char* kService =
        " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der "
        "Gebrauchstauglichkeit\n#END_OF_TEXT\n"_cp;
    const char* kAccidental = "- außergewöhnliche Bemessungssituation\n"_cp;
    // Plain ASCII, so it needs no _cp.
    const char* kSeismic = "- Erdbeben-Bemessungssituation\n";
    struct Case {
        int application;
        bool accidental;
    };
    // Applications 100 and 94 get the accidental and seismic rows, 101 neither; the other two rows
    // appear for all three.
    for (const Case& c : {Case{100, true}, Case{94, true}, Case{101, false}}) {
        Run_Application(c.application);
        const std::string text = Written_By(EC6_Print);
        EXPECT_NE(text.find(" EN 1996-1-1"), std::string::npos) << text;
        EXPECT_NE(text.find(kPersistent), std::string::npos) << c.application;
        EXPECT_NE(text.find(kService), std::string::npos) << c.application;
        // Comparing with the flag checks absence as well as presence.
        EXPECT_EQ(text.find(kAccidental) != std::string::npos, c.accidental) << c.application;
        EXPECT_EQ(text.find(kSeismic) != std::string::npos, c.accidental) << c.application;
        NAD_Registry_Forget_State();
    }
    // The lambda ignores the capture stream: a null stream must be accepted and nothing written.
    EXPECT_EQ(Written_By([](FILE*) { EC6_Print(nullptr); }), "");
}

// Uses no fixture, so these calls run without the annex setup.
TEST(EC3_Records, OperationsWithoutArgumentsReturnZero) {
    EXPECT_EQ(EC3_No_Op(), 0);
    EXPECT_EQ(EC3_1_No_Op(), 0);
    EXPECT_EQ(EC3_8_No_Op(), 0);
}

}  // namespace
