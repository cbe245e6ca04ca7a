// Clause selection and editor page of the EN 1992 parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "annex/ec2.h"
#include "annex/ec2_page.h"
#include "annex/ec2_print.h"
#include "page_fixture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

// Builds the EN 1992 editor page from the active annex record and checks which clauses and
// controls it shows. A page test first resets the record with Recommended, then has EC2_Edit_Sheet
// fill the view area, and looks up the resulting nodes by label, by height or by the address of
// the field they edit. The clause tests need no page: they register an application, call
// EC2_Select_Clauses and read EC2_Clause_Flags. Those flags and the registry state are shared
// between cases, so the registry is made to forget one application before the next one runs.
class EC2_Page_Test : public Page_Test {
  protected:
    EC2_Params& Recommended(int variant) {
        EC2_Params& p = *NAD_Get_EC2();
        EC2_Defaults(&p);
        // Set after the defaults, so the requested variant holds whatever EC2_Defaults puts there.
        // The reference returned is the active record itself, not a copy.
        p.variant = variant;
        return p;
    }
    bool Text_On(const std::string& text, int y) const {
        for (const View_Node* n : Nodes(VIEW_TEXT))
            if (n->y == y && text == n->text) return true;
        return false;
    }
    // The radio button of the choice with the value.
    const View_Node* Radio(const int* choice, int value) const {
        // The buttons of one choice share the address of the selection variable and differ only in
        // aux, so both are needed to tell them apart.
        for (const View_Node* n : Nodes(VIEW_RADIO_BUTTON))
            if (n->value == choice && n->aux == value) return n;
        return nullptr;
    }
    std::set<int> Flags_Set() const {
        std::set<int> set;
        for (int p = 0; p < kEC2_Clause_Count; ++p)
            if (EC2_Clause_Flags[p]) set.insert(p);
        return set;
    }
};

TEST_F(EC2_Page_Test, ClausesFromTheRegistry) {
    std::set<int> all;
    for (int p = 0; p < kEC2_Clause_Count; ++p) all.insert(p);
    // Without an entry for the running application every clause is shown.
    EC2_Select_Clauses();
    EXPECT_EQ(Flags_Set(), all);
    // A part word without positions 30 and 31 still shows the building rows.
    Run_With_Part_Word(40, 2, "1101");
    EC2_Select_Clauses();
    // Each digit stands for the flag of its position, counted from 0 at the left: "1101" gives 0,
    // 1 and 3. Flag 30 is added because the word is too short to reach it.
    EXPECT_EQ(Flags_Set(), (std::set<int>{0, 1, 3, 30}));
    NAD_Registry_Forget_State();
    Run_With_Part_Word(41, 2, std::string(31, '0') + "1");
    EC2_Select_Clauses();
    // Here the word has 32 digits and the single 1 stands at position 31. The 0 at position 30
    // counts, so the building rows stay off.
    EXPECT_EQ(Flags_Set(), (std::set<int>{31}));
}

TEST_F(EC2_Page_Test, ClausesByApplicationNumber) {
    struct Case {
        int application;
        std::set<int> flags;
    };
    const Case cases[] = {
        {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
        {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
        {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
        {999, {0, 2, 30}},
    };
    for (const Case& c : cases) {
        NAD_Registry_Forget_State();
        // The registry entry is the same text for each case, so only the application number can
        // make the difference between the expected sets.
        Run_Application(c.application, "#NADS 4\n");
        EC2_Select_Clauses();
        EXPECT_EQ(Flags_Set(), c.flags) << c.application;
    }
}

TEST_F(EC2_Page_Test, ClosedSectionsLeaveOnlyTheirCheckBoxes) {
    EC2_Params& p = Recommended(0);
    EC2_Edit_Sheet(area_, &p, 1);
    const std::vector<const View_Node*> boxes = Nodes(VIEW_CHECKBOX);
    ASSERT_EQ(boxes.size(), 3u);
    // Keeps the addresses of the open flags, not the nodes, because the flags are still needed
    // after the page has been built again.
    std::vector<int*> open;
    for (const View_Node* box : boxes) open.push_back(box->value);
    for (int* flag : open) *flag = 0;
    EC2_Edit_Sheet(area_, &p, 1);
    int nodes = 0;
    for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next) ++nodes;
    const std::vector<const View_Node*> closed = Nodes(VIEW_CHECKBOX);
    ASSERT_EQ(closed.size(), 3u);
    // A closed section takes up 30 units of height, so the three bars follow each other at 20, 50
    // and 80.
    EXPECT_EQ(closed[0]->y, 20);
    EXPECT_EQ(closed[1]->y, 50);
    EXPECT_EQ(closed[2]->y, 80);
    EXPECT_STREQ(closed[2]->text, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp);
    EXPECT_EQ(nodes, 6);      // three bars, three check boxes
    *open[0] = *open[2] = 1;  // the sections open at start
}

TEST_F(EC2_Page_Test, BridgeApplicationShowsNoBuildingTwins) {
    EC2_Params& p = Recommended(0);
    // Must come before the page is built, since the running application decides which clauses
    // appear.
    Run_Application(114, "#NADS 4\n");
    EC2_Edit_Sheet(area_, &p, 1);
    for (const double* twin :
         {&p.alpha_cc, &p.c_rd_c, &p.cot_theta_min, &p.k1_fatigue, &p.as_min_column_floor})
        EXPECT_EQ(Field_Of(twin), nullptr);
    for (const double* bridge : {&p.alpha_cc_bridge, &p.c_rd_c_bridge, &p.cot_theta_min_bridge,
                                 &p.k1_fatigue_bridge, &p.gamma_c_bridge[3], &p.r_inf[1]})
        EXPECT_NE(Field_Of(bridge), nullptr);
    EXPECT_NE(Labelled("EN 1992-2 (Eurocode 2, Betonbrücken)"_cp), nullptr);
    EXPECT_EQ(Labelled("EN 1992-1-2 (Eurocode 2, Brandfall)"), nullptr);
}

TEST_F(EC2_Page_Test, GermanAnnexRefersToItsRulesAndFixesHighStrengthFactors) {
    EC2_Params& p = Recommended(1);
    p.sel_as_min_beam = p.sel_rho_w_min = p.sel_as_vmin_wall = 2;
    p.k_hsc = p.k_m = 0.85;
    // Taken after the selections and the two factors of 0.85 are set. Once its own factors are put
    // to 1.0, a byte comparison shows that building the page touched no other field.
    EC2_Params before = p;
    EC2_Edit_Sheet(area_, &p, 1);
    EXPECT_EQ(p.k_hsc, 1.0);
    EXPECT_EQ(p.k_m, 1.0);
    before.k_hsc = before.k_m = 1.0;
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << "nothing else changes";
    // 5.8.3.1 and 12.6.3: label and reference only; 9.2.1.1 with the function.
    EXPECT_EQ(Field_Of(&p.lambda_lim), nullptr);
    EXPECT_EQ(Switch_Of(&p.sel_lambda_lim), nullptr);
    EXPECT_EQ(Field_Of(&p.k_p), nullptr);
    // With the function chosen, the reference to the annex replaces the value field, but the
    // switch stays on the page.
    EXPECT_EQ(Field_Of(&p.as_min_beam), nullptr);
    EXPECT_NE(Switch_Of(&p.sel_as_min_beam), nullptr);
    int references = 0, ignored = 0;
    for (const View_Node* n : Nodes(VIEW_TEXT)) {
        references += std::string(n->text) == "s. NA-DE";
        ignored += std::string(n->text) == "(Fkt. wird ignoriert)";
    }
    EXPECT_EQ(references, 2 + 3);  // 5.8.3.1, 12.6.3; 9.2.1.1, 9.2.2, 9.6.2
    EXPECT_EQ(ignored, 3);
}

TEST_F(EC2_Page_Test, ChoiceLinesShowTheValueOrTheFactorOfTheFunction) {
    EC2_Params& p = Recommended(0);
    for (int choice : {1, 2}) {
        // The page has to be built again after each change, because the choice decides on which
        // line the field is placed.
        p.sel_v_min = choice;
        EC2_Edit_Sheet(area_, &p, 1);
        const View_Node* first = Radio(&p.sel_v_min, 1);
        const View_Node* second = Radio(&p.sel_v_min, 2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->y, first->y + 18);
        EXPECT_EQ(*first->enable, 1);
        const View_Node* field = Field_Of(&p.v_min);
        ASSERT_NE(field, nullptr);
        // One field serves both choices. With 1 it stands on the first line as the value itself,
        // with three decimals; with 2 it moves 18 units down to the second line as the factor of
        // the function, with four.
        if (choice == 1) {
            EXPECT_EQ(field->y, first->y);
            EXPECT_STREQ(field->text, "%5.3f");
            EXPECT_TRUE(Text_On("(Funktion wird ignoriert)", second->y));
        } else {
            EXPECT_EQ(field->y, second->y);
            EXPECT_STREQ(field->text, "%6.4f");
            EXPECT_TRUE(Text_On("= Funktion von x", first->y));
        }
    }
}

TEST_F(EC2_Page_Test, ReadOnlyPageShowsTheNotes) {
    EC2_Params& p = Recommended(0);
    EC2_Edit_Sheet(area_, &p, 0);
    for (const char* note :
         {"für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
        EXPECT_NE(Labelled(note), nullptr) << note;
    for (const View_Node* n : Nodes(VIEW_FLOAT)) EXPECT_EQ(*n->enable, 0);
    for (const View_Node* n : Nodes(VIEW_RADIO_BUTTON)) EXPECT_EQ(*n->enable, 0);
    // Built again as an editable page to show that the note belongs to the read-only form.
    EC2_Edit_Sheet(area_, &p, 1);
    EXPECT_EQ(Labelled("(vgl. Tabelle 7.4N)"), nullptr);
}

}  // namespace
