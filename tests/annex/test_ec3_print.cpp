// Print tables of the EN 1993 parameters: the clauses of the running
// application, the annex named in every caption.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec3_print.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

using namespace annex_test;

namespace {

// Checks the text that the EN 1993 print functions write against expected tables, once each for
// applications 153, 150 and 154 and once for an application that has no registry entry. A test
// first makes an application the running one through an environment variable and a definition
// file, then captures a print function's output with Written_By. Expected tables are put together
// from Caption, kHead and the clause rows, so a change to the common head is made in one place.
// The annex in force comes from the installed annex files and does not depend on the application.
class EC3_Print_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        OLI_Reset_Stream();
    }
    // The variable belongs to the process, not to the test object; left set, it would make the
    // next test run as this one's application.
    void TearDown() override {
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
    // The running application with a registry entry that lists no clauses.
    void Run_Application(int number) {
        const std::string n = std::to_string(number);
        ::setenv("WRX_APPLICATION_NUMBER", n.c_str(), 1);
        // For 153 the name becomes APP0153.DEF. The file has to be in place before the scan in the
        // next line.
        Write_Text(exec_ / "Stahl" / ("APP0" + n + ".DEF"), "#NADS 8\n");
        Scan_Application_Registry();
    }
};

const std::string kHead =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
    " Kapitel      Wert                          Bedeutung\n";

// The code is joined as it comes, so a caller whose title has an umlaut passes it with _cp already
// applied; the text added here is plain ASCII.
std::string Caption(const char* code) {
    // The first literal is made a std::string because two character pointers cannot be added.
    return std::string("#SHOWTABLE\n0 0 1\n ") + code +
           ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#Y_POSITION_CM 1 -0.5\n";
}

}  // namespace

// The whole text is compared, so an extra row or a changed column width fails too. The _cp after
// the last literal applies to the entire run of adjacent literals, not just to the last row.
TEST_F(EC3_Print_Test, Application153PrintsTheSteelFactorsWordedForJoints) {
    Run_Application(153);
    // German annex: EN 1993-1-1/NA 6.1(1) gamma_M0 = 1.00, gamma_M1 = 1.10, gamma_M2 = 1.25.
    EXPECT_EQ(
        Written_By(EC3_1_Print),
        Caption("EN 1993-1-1 (EC 3, Hochbau)") + kHead +
            " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
            "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"
            "              └╬\\M1╬r     = 1.10                Stabilitätsversagen                     \n"
            "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n"
            "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
            "                                            Schweißnähten, Blechen auf Lochleibung\n"
            "#END_OF_TEXT\n"_cp);
    // Neither the joint factors of EN 1993-1-8 nor EN 1993-1-5 for application 153.
    EXPECT_EQ(Written_By(EC3_8_Print), "");
    // Empty means that the caption and the head are left out as well, not just the rows.
    EXPECT_EQ(Written_By(EC3_1_5_Print), "");
}

TEST_F(EC3_Print_Test, Application150PrintsTheJointFactorsAnd154ShearLag) {
    Run_Application(150);
    EXPECT_EQ(
        Written_By(EC3_8_Print),
        Caption("EN 1993-1-8 (EC 3, Anschlüsse)"_cp) + kHead +
            " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"
            "              └╬\\M3╬r     = 1.25                Gleitfestigkeit (Kat.C, GZT)            \n"
            "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n"
            "              └╬\\M4╬r     = 1.00                Injektionsschrauben                     \n"
            "              └╬\\M6,ser╬r = 1.00                Bolzen (GZG)                            \n"
            "              └╬\\M7╬r     = 1.10                Vorspannung hochfester Schrauben        \n"
            "              └╬\\M5╬r     = 1.00                Hohlprofile in Fachwerken               \n"
            "#END_OF_TEXT\n"_cp);
    // What was scanned for application 150 is dropped first, so that the second half rests on the
    // entry of 154 alone.
    NAD_Registry_Forget_State();
    Run_Application(154);
    EXPECT_EQ(
        Written_By(EC3_1_5_Print),
        Caption("EN 1993-1-5 (EC 3, Plattenbeulen)") + kHead +
            " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
            " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"
            "#END_OF_TEXT\n"_cp);
}

// The variable is set but no definition file is written, so the scan finds nothing for 153. The
// same number with an entry prints the steel factors alone, as the first test shows.
TEST_F(EC3_Print_Test, WithoutRegistryEntryEveryTableIsPrinted) {
    ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
    Scan_Application_Registry();
    NAD_Set_Current_Name("EC-Standardparameter");
    ASSERT_EQ(NAD_Activate(), 1);
    // This points into the active record, so values set through it appear in the next print
    // without another activation.
    EC3_Params* p = NAD_Get_EC3();
    p->ec3_1.f_given = 0;
    p->ec3_1.kc_from_table = 0;
    p->ec3_1.kc = 0.94;
    const std::string text = Written_By(EC3_Print);
    // Each part is searched for on its own; neither the order of the tables nor the text between
    // the parts is checked here.
    for (const char* part :
         {" Ausgewählte Bemessungsparameter des nationalen Anhangs\n EC-Standardparameter\n"_cp,
          // EN 1993-1-1 Table 5.1, curve a0: e0/L = 1/350 elastic, 1/300 plastic.
          " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"
          "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/300    Knicklinie a0"_cp,
          "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp,
          "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp,
          " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktor"_cp,
          "EN 1993-1-2 (EC 3, Brandfall), NA EC-Standardparameter",
          "              └╬\\M,fi╬r   = 1.00                mechanisches Versagen"_cp,
          "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-5 (EC 3, Plattenbeulen)",
          "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"_cp,
          " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n"_cp})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.find(" 6.1(1)       ständige"_cp), std::string::npos);  // joint wording
    p->ec3_1.f_given = 1;
    p->ec3_1.f = 0.8;
    EXPECT_NE(Written_By(EC3_1_Print).find(" 6.3.2.3(2)   Faktor f = 0.80 "), std::string::npos);
    // The lambda ignores the stream it is handed and passes null, which has to be accepted without
    // any output.
    EXPECT_EQ(Written_By([](FILE*) { EC3_Print(nullptr); }), "");
}
