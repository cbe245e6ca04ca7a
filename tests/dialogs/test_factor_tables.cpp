// Factor tables, their headers and legends, and the hint reactivation page on
// a form of the headless window system.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/factor_tables.h"
#include "dialogs/view_edit.h"
#include "form_fixture.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// Builds factor tables, headers, legends and the hint page on a form and checks the nodes they
// leave in the view area. Columns are collected in a table first, each placed behind the one
// before; the headers and the legend then turn them into text and line nodes. Those nodes are
// found again by their text or their y, so the tests depend on exact pixel positions. The hint
// page works over two builds: a click during editing is remembered and takes effect when the page
// is built again. The fixture's table is freed before the form is torn down.
class Factor_Tables : public Form_Fixture {
  protected:
    void TearDown() override {
        Free_Factor_Table(&table_);
        Form_Fixture::TearDown();
    }
    // The text nodes, optionally only those at the baseline y.
    std::vector<const View_Node*> Texts_At(int y) const {
        std::vector<const View_Node*> out;
        for (const View_Node* n : Nodes(VIEW_TEXT))
            if (n->y == y) out.push_back(n);
        return out;
    }
    // Returns the first node with this text, or null, so callers assert the result before they
    // read a position from it.
    const View_Node* Text(const std::string& text) const {
        for (const View_Node* n : Nodes(VIEW_TEXT))
            if (n->text && text == n->text) return n;
        return nullptr;
    }
    Factor_Table table_;
};

TEST_F(Factor_Tables, ColumnsFollowEachOtherAndNoneIsAddedPastTheRoom) {
    Init_Factor_Table_Columns(&table_, 2);
    table_.left_margin = 10;
    // No column has been added yet: the width is the left margin 10 plus 8, and the room for two
    // columns does not count.
    EXPECT_EQ(Factor_Table_Width(&table_), 18);
    const std::string long_name(150, 'x');
    // The result 0 means added. The name of 150 characters is not refused but cut to 100.
    EXPECT_EQ(Add_Factor_Column(&table_, long_name.c_str(), "g", "M0", "", 2, 63, 5), 0);
    EXPECT_EQ(Add_Factor_Column(&table_, "Teilsicherheitsbeiwert", "g", "M2", "", 2, 63, 5), 0);
    EXPECT_EQ(Factor_Table_Width(&table_), 154);  // 10 + 8 + 2 x 68
    // The first column starts at 10 + 8 = 18, the next one 63 + 5 = 68 further right at 86.
    EXPECT_EQ(table_.columns[0].x, 18);
    EXPECT_EQ(table_.columns[1].x, 86);
    EXPECT_EQ(std::strlen(table_.columns[0].name), 100u);

    // The array holds the two columns of the initialisation only.
    EXPECT_EQ(Add_Factor_Column(&table_, "dritte", "c", "", "", 2, 63, 5), 1);
    EXPECT_EQ(table_.count, 2);
    EXPECT_EQ(Factor_Table_Width(&table_), 154);

    // A table whose columns live in the caller's array has none of its own.
    Factor_Column* own = nullptr;
    Factor_Table outside;
    outside.left_margin = 7;
    // The array is handed out through own and filled with default texts. Its x values are
    // multiples of 68 without the margin, so the third column stands at 136, while the margin set
    // beforehand is kept.
    Init_Factor_Table(&outside, 3, &own);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own[2].name, "Welcher Faktor ?");
    EXPECT_STREQ(own[2].unit, "???");
    EXPECT_EQ(own[2].x, 136);
    EXPECT_EQ(own[2].width + own[2].gap, 68);
    EXPECT_EQ(outside.left_margin, 7);
    EXPECT_EQ(outside.min_right, -1);
    // The table itself has no room because its columns belong to own, so even the first column is
    // refused.
    EXPECT_EQ(Add_Factor_Column(&outside, "a", "b", "", "", 2, 63, 5), 1);
    // The caller owns the array; lending it to a table lets Free_Factor_Table release it and reset
    // the pointer.
    Factor_Table holder;
    holder.columns = own;
    holder.capacity = 3;
    Free_Factor_Table(&holder);
    EXPECT_EQ(holder.columns, nullptr);
}

TEST_F(Factor_Tables, HeaderCentresSymbolsAndUnitsOverTheColumns) {
    const Factor_Column columns[2] = {
        {"", "g", "M0", "-", 8, 2, 63, 5},
        {"", "k", "", "kN", 76, 2, 60, 6},
    };
    // Blue is set so that the black found at the end shows that this header resets the colour,
    // unlike Add_Factor_Table_Header_2, which leaves it alone.
    Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 255));
    Add_Factor_Table_Header(10, 100, 0, 2, columns);

    // Column 1: centre 10 + 76 + 30; its symbol at y - 31, its unit grey at y - 15.
    const View_Node* k = Text("k");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->y, 69);
    // The symbol is measured in bold, since half its bold width has to lie on each side of the
    // centre 116.
    EXPECT_EQ(k->x + Form_Text_Width("k", 4096 | FORM_BOLD) / 2, 116);
    const View_Node* unit = Text("kN");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->y, 85);
    EXPECT_EQ(unit->colour, Nearest_RGB_Color(160, 160, 164));
    // Both units, \"-\" and \"kN\", share one row.
    EXPECT_EQ(Texts_At(85).size(), 2u);
    // Column 0 has symbol and index at y - 31.
    ASSERT_NE(Text("M0"), nullptr);
    EXPECT_EQ(Text("g")->y, 69);
    // The line ends behind the last column's gap.
    const auto lines = Nodes(VIEW_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 10);
    EXPECT_EQ(lines[0]->y, 91);
    EXPECT_EQ(lines[0]->x2, 10 + 76 + 60 + 6);
    EXPECT_EQ(Get_Form_Font(), 4096);
    EXPECT_EQ(Get_Form_Text_Color(), BLACK_CI);
}

TEST_F(Factor_Tables, HeaderFromATableDropsTheUnitRowAndKeepsTheForm) {
    Init_Factor_Table_Columns(&table_, 2);
    Add_Factor_Column(&table_, "a", "g", "M0", "", 2, 63, 5);
    Add_Factor_Column(&table_, "b", "k", "", "", 2, 63, 5);
    Set_Form_Font(4098);
    Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 255));
    struct Case {
        int min_right;
        int line_end;
    };
    // Width 8 + 2 x 68 = 144; a right end further right is taken.
    for (const Case c : {Case{-1, 20 + 144}, Case{100, 20 + 144}, Case{300, 20 + 300}}) {
        table_.min_right = c.min_right;
        Rebuild();
        // Set again in each pass, so that the header meets a font and a colour other than the
        // defaults and has something to preserve.
        Set_Form_Font(4098);
        Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 255));
        Add_Factor_Table_Header_2(20, 100, &table_);
        // Centre of column 1: 20 + 76 - 4 + 32.
        const View_Node* k = Text("k");
        ASSERT_NE(k, nullptr);
        // Without units the symbols move down, from 31 to 16 pixels above y.
        EXPECT_EQ(k->y, 84);
        EXPECT_EQ(k->x + Form_Text_Width("k", 4096 | FORM_BOLD) / 2, 124);
        EXPECT_EQ(Nodes(VIEW_TEXT).size(), 3u);  // no unit row
        ASSERT_EQ(Nodes(VIEW_LINE).size(), 1u);
        EXPECT_EQ(Nodes(VIEW_LINE)[0]->x2, c.line_end) << c.min_right;
        EXPECT_EQ(Get_Form_Font(), 4098);
        EXPECT_EQ(Get_Form_Text_Color(), Nearest_RGB_Color(0, 0, 255));
    }
}

TEST_F(Factor_Tables, LegendSkipsNamelessColumnsWithoutAGap) {
    Factor_Column columns[3] = {
        {"Teilsicherheitsbeiwert", "gamma", "M0", "", 0, 2, 63, 5},
        {"", "k", "", "", 68, 2, 63, 5},
        {"Abminderung", "k", "", "", 136, 2, 63, 5},
    };
    Add_Factor_Legend(30, 200, 3, columns);
    // The symbol column: 8 x 5 + 6 x 2 + 5 = 57 pixels.
    const View_Node* first = Text("Teilsicherheitsbeiwert");
    const View_Node* second = Text("Abminderung");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The names start behind the symbol column, at 30 + 57 = 87.
    EXPECT_EQ(first->x, 87);
    EXPECT_EQ(first->y, 200);
    // Rows are 18 pixels apart. The nameless column uses up no row, otherwise this name would
    // stand at 236.
    EXPECT_EQ(second->y, 218);
    EXPECT_EQ(second->colour, Nearest_RGB_Color(128, 128, 128));
    EXPECT_EQ(Texts_At(218).size(), 2u);  // "k" and its name
    // Symbol, index and name of the first column and symbol and name of the third; the symbol of
    // the nameless one is left out too.
    EXPECT_EQ(Nodes(VIEW_TEXT).size(), 5u);
}

TEST_F(Factor_Tables, HintPageCountsTheHintsSwitchedOff) {
    struct Case {
        int flags[4];
        const char* line1_end;
        const char* count;
        const char* caption;
        int enabled;
    };
    // A flag of 0 is a hint switched off, and the zeros are counted: {0, 0, 1, 0} gives three.
    // Wording and button follow that number: none and one take the singular, and with none the
    // button is disabled.
    const Case cases[] = {
        {{1, 1, 1, 1}, " ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, " ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 0, 1, 0}, " sind", "drei", "3 Hinweise wieder aktivieren", 1},
    };
    for (const Case& c : cases) {
        // The page needs flags it can write to, so each case gets a copy.
        int flags[4] = {c.flags[0], c.flags[1], c.flags[2], c.flags[3]};
        Clear_View_Area(area_);
        Add_Hint_Reactivation_Page(area_, flags, 400);
        const auto line1 = Texts_At(50);
        ASSERT_EQ(line1.size(), 1u);
        const std::string text = line1[0]->text;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(text.rfind("Von insgesamt vier m"_cp, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.line1_end)), c.line1_end);
        // Centred in 400 pixels.
        EXPECT_EQ(line1[0]->x, Form_Round((400 - Form_Text_Width(text.c_str(), 4096)) / 2.0));
        const auto line2 = Texts_At(75);
        ASSERT_EQ(line2.size(), 1u);
        EXPECT_STREQ(line2[0]->text, c.count);
        EXPECT_EQ(line2[0]->colour, Nearest_Color_Index(0, 95, 0));
        const auto buttons = Nodes(VIEW_IMAGE_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0]->second_text, c.caption);
        EXPECT_EQ(buttons[0]->x, 94);
        EXPECT_EQ(*buttons[0]->enable, c.enabled);
    }
}

TEST_F(Factor_Tables, HintButtonSwitchesAllHintsOnAtTheNextBuild) {
    int flags[4] = {0, 1, 0, 0};
    Add_Hint_Reactivation_Page(area_, flags, 400);
    // The click is queued in window coordinates: area origin plus button origin plus a point (50,
    // 10) inside the button.
    Update_View_Area(area_);
    // The button from (94, 130) in the area at (20, 30).
    Wrx_Script_Click(20 + 94 + 50, 30 + 130 + 10);
    Edit_View_Area(area_);
    EXPECT_EQ(flags[0], 0);  // not before the next build

    Clear_View_Area(area_);
    // This build carries out the remembered click before it counts, so all flags are 1 and the
    // text already says that no hint is off.
    Add_Hint_Reactivation_Page(area_, flags, 400);
    for (int f : flags) EXPECT_EQ(f, 1);
    EXPECT_STREQ(Texts_At(75)[0]->text, "keiner");

    // A build without a click leaves switched-off hints alone.
    flags[2] = 0;
    Clear_View_Area(area_);
    Add_Hint_Reactivation_Page(area_, flags, 400);
    EXPECT_EQ(flags[2], 0);
}

}  // namespace
