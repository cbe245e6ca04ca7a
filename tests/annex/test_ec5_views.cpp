// Editor page and print of the EN 1995-1-1 (timber) parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/ec5.h"
#include "annex/ec5_views.h"
#include "page_fixture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

// Checks the editor page and the printed tables of the EN 1995-1-1 parameters. Recommended puts
// the active record into a known state and hands it out; a test changes it, then builds the page
// from it with EC5_Edit_Sheet or captures EC5_Print. The print is given no record and takes the
// active one, so values must be set in that record to show up on paper. Page and print are checked
// together where the running application decides which sections appear.
class EC5_Views_Test : public Page_Test {
  protected:
    // The variant is set after the defaults, so that they cannot replace it. The result is a
    // reference to the active record, not a copy.
    EC5_Params& Recommended(int variant) {
        EC5_Params& p = *NAD_Get_EC5();
        EC5_Defaults(&p);
        p.variant = variant;
        return p;
    }
    // The section titles of the page (check boxes with a label).
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        // Boxes with an empty label or one that begins with a blank are not section titles. The
        // order of the page is kept, since the tests compare whole lists.
        for (const std::string& label : Check_Box_Labels())
            if (!label.empty() && label[0] != ' ') titles.push_back(label);
        return titles;
    }
};

// These titles are compared byte for byte with the labels of the page, so those with umlauts are
// converted by _cp.
const char* const kMaterial = "Materialsicherheitsbeiwerte";
const char* const kKmod = "Modifikationsbeiwerte";
const char* const kKdef = "Verformungsbeiwerte";
const char* const kLimits = "Verformungsgrenzwerte";
const char* const kCrack = "Tragfähigkeit: Rissfaktor"_cp;
const char* const kTorsion = "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp;
const char* const kNet = "Gebrauchstauglichkeit: 3. Teilnachweis"_cp;
const char* const kBuckling = "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit";
const char* const kClauses = "EN 1995-1-1 (Eurocode 5, Grundnorm)";

TEST_F(EC5_Views_Test, SectionsByApplication) {
    EC5_Params& p = Recommended(0);
    struct Case {
        int application;
        std::vector<std::string> titles;
        bool clause_table, torsion, material;
    };
    // Application 74 gets the clause table alone, 242 all eight sections, and 220 the same without
    // torsion, on the page and in print.
    const Case cases[] = {
        {74, {kClauses}, true, false, false},
        {242,
         {kMaterial, kKmod, kKdef, kLimits, kCrack, kTorsion, kNet, kBuckling},
         false,
         true,
         true},
        {220, {kMaterial, kKmod, kKdef, kLimits, kCrack, kNet, kBuckling}, false, false, true},
    };
    for (const Case& c : cases) {
        // Each round starts without the registry state of the application before it.
        NAD_Registry_Forget_State();
        Run_Application(c.application, "#NADS 32\n");
        EC5_Edit_Sheet(area_, &p, 1);
        EXPECT_EQ(Titles(), c.titles) << c.application;
        const std::string text = Written_By(EC5_Print);
        EXPECT_EQ(text.find(" Kapitel      Wert") != std::string::npos, c.clause_table)
            << c.application;
        EXPECT_EQ(text.find("Torsionsspannungen") != std::string::npos, c.torsion) << c.application;
        // The leading blank and the line end tie the match to the title line, so the word inside a
        // longer line does not count.
        EXPECT_EQ(text.find(" Materialsicherheitsbeiwerte\n") != std::string::npos, c.material)
            << c.application;
    }
}

TEST_F(EC5_Views_Test, KcrFieldsFollowTheChoice) {
    EC5_Params& p = Recommended(0);
    for (int choice : {1, 2}) {
        p.kcr_choice = choice;
        EC5_Edit_Sheet(area_, &p, 1);
        int fields = 0;
        for (const View_Node* n : Nodes(VIEW_FLOAT)) {
            // Fields are recognised by the address of the value they edit. The two k_cr values
            // each appear in two places, which gives the four fields counted below.
            if (n->number != &p.kcr_solid && n->number != &p.kcr_other) continue;
            ++fields;
            EXPECT_EQ(*n->enable, choice == 1 ? 1 : 0) << choice;
        }
        EXPECT_EQ(fields, 4) << "crack section and clause 6.1.7";
        // A field that does not depend on the k_cr choice serves as a control: it stays enabled
        // for both choices.
        const View_Node* gamma = Field_Of(&p.gamma_M_solid);
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(*gamma->enable, 1);
    }
    // The 6.1.7 box of the German annex switches the choice of the record.
    p.variant = 1;
    EC5_Edit_Sheet(area_, &p, 1);
    // The callback is told no record, yet p changes. A ticked box gives choice 2, a cleared one
    // choice 1.
    EC5_Kcr_Check(1, nullptr);
    EXPECT_EQ(p.kcr_choice, 2);
    EC5_Kcr_Check(0, nullptr);
    EXPECT_EQ(p.kcr_choice, 1);
}

TEST_F(EC5_Views_Test, PrintOfTheRecommendedValues) {
    Recommended(0);
    const std::string text = Written_By(EC5_Print);
    // The caption still names Deutschland: the values and the variant of the timber part were
    // replaced, not the annex in force.
    EXPECT_NE(text.find("#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen "
                        "Anhangs\n Deutschland\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"
                        "0 0 0 0 0\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
                        " Bemessungssituation         Holzart            Wert\n"
                        " ständig und vorübergehend   Vollholz           1.30\n"
                        "                             Brettschichtholz   1.30\n"
                        " außergewöhnlich             alle Arten         1.00\n"
                        " Brandschutz                 alle Arten         1.00\n#END_OF_TEXT\n"_cp),
              std::string::npos);
    // EN 1995-1-1 Table 3.1, solid timber, permanent action: 0.60 0.60 0.50.
    EXPECT_NE(text.find(" KLED        1     2     3\n ständig    0.60  0.60  0.50\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find(" w╬\\inst╬r         l/300    l/150\n"_cp), std::string::npos);
    // Recommended values: k_cr 0.67 (the values), no rules of the German annex.
    EXPECT_NE(text.find("0 0 -1 -1 0\nk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp),
              std::string::npos);
    EXPECT_EQ(text.find("NA.20"), std::string::npos);
    // The end mark with its two line ends is 14 characters long, so nothing may follow it.
    EXPECT_EQ(text.substr(text.size() - 14), "\n#END_OF_TEXT\n");
}

// The two switches are set to opposite values, so both wordings appear: 1 prints the NAD method, 0
// the EC 5 method. The NA.20 row needs no switch set here, and variant 0 does not print it.
TEST_F(EC5_Views_Test, GermanAnnexSwitchesPrintTheirRule) {
    EC5_Params& p = Recommended(1);
    p.ltb_na = 1;
    p.simplified_fasteners_na = 0;
    const std::string text = Written_By(EC5_Print);
    EXPECT_NE(text.find(" 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 9.2.4.2      Keine Abminderung der Tragf.\n (NA.20)  \n"),
              std::string::npos);
}

}  // namespace
