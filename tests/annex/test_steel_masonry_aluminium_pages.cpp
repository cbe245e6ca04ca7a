// Editor pages of the EN 1993, EN 1996 and EN 1999 partial factors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/ec3.h"
#include "annex/ec3_page.h"
#include "annex/ec6.h"
#include "annex/ec9.h"
#include "page_fixture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

// Builds the editor pages of the steel, masonry and aluminium partial factors and checks which
// fields appear, where they stand and whether they can be edited. Each test takes the parameter
// record from its getter, sets the defaults, builds the page into area_ and then looks up nodes by
// the address of the parameter they edit. The steel and masonry tests run an application first,
// because the rows shown depend on it.
class Factor_Pages_Test : public Page_Test {
  protected:
    // The gamma glyph on the line of the field and the index beside it.
    void Expect_Gamma_Label(const double* value, int glyph_x, const char* index) {
        const View_Node* field = Field_Of(value);
        // A fatal assertion in this helper ends only the helper, so the calling test goes on to
        // its next label; the index in the message tells which one failed.
        ASSERT_NE(field, nullptr) << index;
        const View_Node* glyph = nullptr;
        const View_Node* sub = nullptr;
        for (const View_Node* n : Nodes(VIEW_TEXT)) {
            // Matching on the field's own y keeps the glyphs of other rows out; the index text is
            // sought two units lower.
            if (n->y == field->y && std::string(n->text) == "└"_cp) glyph = n;
            if (n->y == field->y + 2 && std::string(n->text) == index) sub = n;
        }
        ASSERT_NE(glyph, nullptr) << index;
        ASSERT_NE(sub, nullptr) << index;
        EXPECT_EQ(glyph->x, glyph_x) << index;
        EXPECT_EQ(sub->x, glyph_x + 8) << index;
        EXPECT_EQ(sub->font, 0x1002) << index;
    }
};

TEST_F(Factor_Pages_Test, SteelPageOpensWithTheBasicAndJointSections) {
    EC3_Params& p = *NAD_Get_EC3();
    EC3_Defaults(&p);
    Run_Application(150, "#NADS 8\n");  // 6.1, M2 rows, joint wording, EN 1993-1-8
    EC3_Edit_Page(area_, &p, 1);
    const std::vector<std::string> titles = {"EN 1993-1-1 (Eurocode 3, Grundnorm)",
                                             "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp};
    EXPECT_EQ(Check_Box_Labels(), titles);
    // Both open: the factors of both are fields.  EN 1993-1-1 6.1(1):
    // gamma_M0 1.00, gamma_M1 1.00, gamma_M2 1.25; EN 1993-1-8 2.2(2).
    Expect_Gamma_Label(&p.ec3_1.gamma_M0, 67, "M0");
    Expect_Gamma_Label(&p.ec3_1.gamma_M2, 67, "M2");
    Expect_Gamma_Label(&p.ec3_8.gamma_M3_ser, 67, "M3,ser");
    // A parameter without a field gives null: application 150 has no accidental factor here, while
    // 151 in the next test shows gamma_M2_acc.
    EXPECT_EQ(Field_Of(&p.ec3_1.gamma_M0_acc), nullptr);
    EXPECT_NE(Labelled("Schweißnaht, Blech auf Lochleibung"_cp), nullptr);
    EXPECT_EQ(*Field_Of(&p.ec3_8.gamma_M7)->enable, 1);
}

TEST_F(Factor_Pages_Test, SteelBucklingFieldsFollowTheirSwitches) {
    EC3_Params& p = *NAD_Get_EC3();
    EC3_Defaults(&p);
    Run_Application(151, "#NADS 8\n");  // 6.1, M2 rows, accidental, buckling
    struct Case {
        int f_given, kc_from_table;
        int f, table, kc;  // enable of f, of the kc radio buttons and of kc
    };
    // A given f wins: in the first row kc stays disabled although kc_from_table is 0. Only with
    // both switches off, as in the last row, can kc be typed in.
    const Case cases[] = {{1, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 1, 1}};
    for (const Case& c : cases) {
        p.ec3_1.f_given = c.f_given;
        p.ec3_1.kc_from_table = c.kc_from_table;
        EC3_Edit_Page(area_, &p, 1);
        EXPECT_EQ(*Field_Of(&p.ec3_1.f)->enable, c.f) << c.f_given << c.kc_from_table;
        EXPECT_EQ(*Switch_Of(&p.ec3_1.kc_from_table)->enable, c.table);
        EXPECT_EQ(*Field_Of(&p.ec3_1.kc)->enable, c.kc);
        EXPECT_NE(Field_Of(&p.ec3_1.gamma_M2_acc), nullptr);
    }
    EC3_Edit_Page(area_, &p, 0);
    // The switches still hold the last case, 0 and 0, which enabled kc above, so the 0 here comes
    // from the page's last argument alone.
    EXPECT_EQ(*Field_Of(&p.ec3_1.kc)->enable, 0);
}

TEST_F(Factor_Pages_Test, MasonryPageRowsByApplication) {
    EC6_Params& p = *NAD_Get_EC6();
    EC6_Defaults(&p);
    struct Case {
        int application;
        std::size_t fields;
    };
    for (const Case& c : {Case{100, 4}, Case{101, 2}}) {
        NAD_Registry_Forget_State();
        Run_Application(c.application, "#NADS 64\n");
        EC6_Edit_Sheet(area_, &p, 1);
        EXPECT_EQ(Nodes(VIEW_FLOAT).size(), c.fields) << c.application;
        EXPECT_EQ(Field_Of(&p.gamma_M_acc) != nullptr, c.fields == 4) << c.application;
        EXPECT_NE(Field_Of(&p.gamma_M_ser), nullptr);
    }
    // 2.4.3(1): gamma with the index M at (127, 103) and (135, 105).
    const View_Node* glyph = Labelled("└"_cp);
    // The page left by the loop is that of application 101, so these positions hold for the sheet
    // with two fields.
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->x, 127);
    EXPECT_EQ(glyph->y, 103);
    EXPECT_EQ(Field_Of(&p.gamma_M)->y, 127);
    EXPECT_EQ(Field_Of(&p.gamma_M_ser)->y, 152);  // below the rows of 2.4.3
}

TEST_F(Factor_Pages_Test, AluminiumPageShowsEveryFactorWithoutDetail) {
    EC9_Params& p = *NAD_Get_EC9();
    EC9_Defaults(&p);
    EC9_Edit_Sheet(area_, &p, 0);
    EXPECT_EQ(Nodes(VIEW_FLOAT).size(), 10u);
    // With 0 as the last argument all ten factors are still listed, but each is locked.
    for (const View_Node* n : Nodes(VIEW_FLOAT)) EXPECT_EQ(*n->enable, 0);
    Expect_Gamma_Label(&p.gamma_M0, 67, "M0");
    Expect_Gamma_Label(&p.gamma_M2, 67, "M2");
    Expect_Gamma_Label(&p.gamma_Mp_ser, 67, "Mp,ser");
    EXPECT_EQ(Field_Of(&p.gamma_M0)->y, 112);
    EXPECT_EQ(Field_Of(&p.C)->y, 184 + 23);
}

}  // namespace
