// Clause selection and print tables of the EN 1992 parameters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "annex/ec2.h"
#include "annex/ec2_print.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

using namespace annex_test;

namespace {

// Prints the EN 1992 parameters of the active annex into a string and checks its rows. Each test
// resets the active record with Recommended and may then change single fields. EC2_Print or
// EC2_Print_All takes its values from that record, and Written_By returns what was printed.
// Line_With and Clauses then pick out single rows or the order of the clauses. The annexes must be
// installed before the record is used, and an application must be registered before printing if
// its selection of clauses is to apply.
class EC2_Print_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        OLI_Reset_Stream();
    }
    // The application number is an environment variable of the whole process, so it is removed
    // here lest later tests run as that application.
    void TearDown() override {
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
    // The recommended values of EN 1992 in the active record.
    EC2_Params& Recommended(int variant) {
        EC2_Params& p = *NAD_Get_EC2();
        EC2_Defaults(&p);
        p.variant = variant;
        return p;
    }
    void Run_Application(int number) {
        const std::string n = std::to_string(number);
        ::setenv("WRX_APPLICATION_NUMBER", n.c_str(), 1);
        // For 114 the entry is APP0114.DEF. It has to be written before the scan, which reads the
        // registry files.
        Write_Text(exec_ / "Beton" / ("APP0" + n + ".DEF"), "#NADS 4\n");
        Scan_Application_Registry();
    }
};

// The clause numbers that begin the rows, in order.
std::vector<std::string> Clauses(const std::string& text) {
    std::vector<std::string> clauses;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < 3 || line[0] != ' ' || line[1] < '1' || line[1] > '9') continue;
        // In " 5.10.9(1)P" the bracket is at index 7, so six characters from index 1 give
        // "5.10.9". Without a blank or bracket the rest of the line is taken.
        std::string clause = line.substr(1, line.find_first_of(" (", 1) - 1);
        if (clause.find('.') == std::string::npos) continue;  // head and column lines
        // Neighbouring rows of one clause count once, but a clause that returns later is listed
        // again, so a wrong order shows up.
        if (clauses.empty() || clauses.back() != clause) clauses.push_back(clause);
    }
    return clauses;
}

TEST_F(EC2_Print_Test, EveryClauseInOrderWithTheRecommendedValues) {
    Recommended(0);
    const std::string text = Written_By(EC2_Print);
    // Searching backwards from position 0 can only match at the very start. The head names
    // Deutschland although the variant is 0, since Recommended replaces the values, not the annex
    // name.
    EXPECT_EQ(text.rfind("#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n", 0),
              0u)
        << text;
    // This is the order of the printout, not of the numbers: 5.10.9 comes second, and 6.3.2 stands
    // before 6.2.3.
    const std::vector<std::string> expected = {
        "2.4.2.4", "5.10.9", "3.1.6",  "4.4.1.2", "4.4.1.3", "5.2",     "5.5",   "5.8.3.1",
        "5.8.6",   "6.2.2",  "6.3.2",  "6.2.3",   "6.2.4",   "6.2.5",   "6.8.4", "6.8.7",
        "7.3.4",   "7.4.2",  "8.2",    "9.2.1.1", "9.2.1.2", "9.2.1.4", "9.2.2", "9.5.2",
        "9.6.2",   "11.3.5", "11.6.1", "11.6.2",  "12.3.1",  "12.6.3"};
    EXPECT_EQ(Clauses(text), expected);
    EXPECT_EQ(
        Line_With(text, "Expositionsklasse C"),
        "                ---      0.00      0.00     Expositionsklasse C╬\\min,dur╬r [cm]"_cp);
    // The cover is printed in cm, so 4.50 is the recommended 45 mm.
    EXPECT_NE(text.find("XS3      4.50      0.00     \n"), std::string::npos);
    EXPECT_NE(Line_With(text, " 5.2(6)").find("= 1/200  "), std::string::npos);
    // The factor is 20 A B C with the default values A = 0.7, B = 1.1 and C = 0.7: 20 * 0.539 =
    // 10.78.
    EXPECT_EQ(Line_With(text, " 5.8.3.1(1)"),
              " 5.8.3.1(1)   ┼╬\\lim╬r = 10.78 / n╬/1/2╬r           Grenzwert der Schlankheit für "
              "Einzeldruckglieder"_cp);
    // EN 1992-1-1 9.2.1.2(1) beta_1 = 0.15, 9.2.1.4(1) beta_2 = 0.25.
    EXPECT_NE(Line_With(text, " 9.2.1.2(1)").find("= 0.15 "), std::string::npos);
    EXPECT_NE(Line_With(text, " 9.2.1.4(1)").find("= 0.25 "), std::string::npos);
    // 9.5.2(2): A_s,min = 0.10 N_Ed/f_yd >= 0.002 A_c.
    EXPECT_NE(
        text.find(
            " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n"
            "                     ‗ 0.002 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"_cp),
        std::string::npos);
    // The end mark has 12 characters and a line end, so nothing may follow it.
    EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(EC2_Print_Test, NoFloorGivesNoContinuationLine) {
    // With a floor of 0 the description moves up to the end of the first line; otherwise it stands
    // on the continuation line with the floor.
    Recommended(0).as_min_column_floor = 0;
    EXPECT_EQ(
        Line_With(Written_By(EC2_Print), " 9.5.2(2)"),
        " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen [cm²]"_cp);
}

TEST_F(EC2_Print_Test, GermanVariantRefersToTheAnnex) {
    struct Case {
        const char* clause;
        int sel;
        bool refers;
    };
    for (const Case& c :
         {Case{" 5.8.3.1(1)", 2, true}, Case{" 9.2.1.1(1)", 2, true}, Case{" 9.2.2(5)", 2, true},
          Case{" 9.6.2(1)", 2, true}, Case{" 5.8.3.1(1)", 1, false}, Case{" 9.2.1.1(1)", 1, false},
          Case{" 9.2.2(5)", 1, false}, Case{" 9.6.2(1)", 1, false}}) {
        EC2_Params& p = Recommended(1);
        // All four selections get the same value, though each case looks only at the row of its
        // own clause. Choice 2 refers to the annex, while choice 1 prints without the reference.
        p.sel_lambda_lim = p.sel_as_min_beam = p.sel_rho_w_min = p.sel_as_vmin_wall = c.sel;
        const std::string text = Written_By(EC2_Print);
        EXPECT_EQ(Line_With(text, c.clause).find("s. NA-DE") != std::string::npos, c.refers)
            << c.clause << " " << c.sel;
        // The reference for k_p is expected with either selection, as none of the four governs
        // this row.
        EXPECT_NE(Line_With(text, " 12.6.3(2)").find("k╬\\p╬r s. NA-DE"_cp), std::string::npos);
        EXPECT_EQ(Line_With(text, " 9.5.2(2)").find("NA-DE"), std::string::npos);
    }
}

TEST_F(EC2_Print_Test, BridgeApplicationLeavesOutTheBuildingTwins) {
    Run_Application(114);
    Recommended(0);
    const std::string text = Written_By(EC2_Print_All);
    EXPECT_EQ(text.find(" 3.1.6(1)P"), std::string::npos);
    EXPECT_EQ(text.find(" 6.2.2(1) "), std::string::npos);
    EXPECT_EQ(text.find(" 6.8.7(1)"), std::string::npos);
    EXPECT_EQ(text.find(" 9.5.2(2)"), std::string::npos);
    EXPECT_NE(text.find(" 5.10.9(1)P"), std::string::npos);
    const std::size_t bridges = text.find(" EN 1992-2 (EC 2, Betonbrücken)\n"_cp);
    ASSERT_NE(bridges, std::string::npos);
    // 6.2.3 only among the bridge rows.
    EXPECT_GT(text.find(" 6.2.3(2)"), text.find(" 6.2.2(101)"));
    EXPECT_GT(text.find(" 6.2.2(101)"), bridges);
    EXPECT_EQ(text.find("Brandfall"), std::string::npos);
    // EC2_Print_All puts layout commands and a common title in front, whereas EC2_Print starts
    // directly with its table.
    EXPECT_EQ(text.find("#FLAGS 0x380\n#RESERVE_SPACE_CM 6\n#SHOWTABLE\n1 1 0\n"
                        " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp),
              0u)
        << text;
}

}  // namespace
