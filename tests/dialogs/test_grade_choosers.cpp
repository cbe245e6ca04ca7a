// Grade lists, grade choosers and the parameter rows of free concrete and
// steel definitions on a form of the headless window system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/concrete_defs.h"
#include "dialogs/grade_choosers.h"
#include "dialogs/register_dialog.h"
#include "dialogs/view_edit.h"
#include "form_fixture.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// Grade lists are checked first as plain data, then through the form rows that choose from them,
// and last through the modal dialogs that edit a free concrete or steel definition. A chooser
// looks at the selected entry and the free definition mode to decide what stands below it:
// nothing, single extra rows, all parameters inline, or a link that opens a dialog. The mode is
// global, so both fixtures set it back to 0. Record fields bound to rows hold display units while
// their dialog level is open, which is why many checks come in pairs, before and after the level
// ends.
struct List_Deleter {
    void operator()(Grade_List* list) const { Free_Grade_List(list); }
};
using List_Ptr = std::unique_ptr<Grade_List, List_Deleter>;

// The texts lie in one block of equally long slots, so entry i starts at i x item_length; with 9
// bytes a slot, entry 22 starts at byte 198. The string ends at the slot's terminator.
std::string Text_Of(const Grade_List* list, int i) {
    return list->texts + std::size_t(i) * std::size_t(list->item_length);
}

// The counts add up from groups: 5 older grades, 15 normal ones, 11 light ones and 1 free entry,
// with a separator between neighbouring groups. All together make 5 + 1 + 15 + 1 + 11 + 1 + 1 =
// 35. Without with_new the flags 2 and 4 add nothing.
TEST(Grade_Lists, ConcreteListHoldsTheGroupsTheFlagsAsk) {
    struct Case {
        int with_new, flags, count;
    };
    const Case cases[] = {
        {1, 1 + 2 + 4, 35}, {0, 1, 5},  {0, 0, 0},  {0, 2 + 4, 0},
        {1, 0, 15},         {1, 4, 17}, {1, 1, 21}, {1, 2, 27},
    };
    for (const Case& c : cases) {
        List_Ptr list(New_Concrete_Grade_List(c.with_new, c.flags));
        EXPECT_EQ(list->count, c.count) << c.with_new << " " << c.flags;
    }

    // Flag 8 adds no entry, so the count stays 35; it is only passed on as the list's alpha mark.
    // The slot length 9 fits the longest text checked here, the 8 characters of "C100/115", and
    // its terminator.
    List_Ptr full(New_Concrete_Grade_List(1, 1 + 2 + 4 + 8));
    ASSERT_EQ(full->count, 35);
    EXPECT_EQ(full->item_length, 9);
    EXPECT_EQ(full->alpha, 1);
    struct Entry {
        int index;
        const char* text;
        int colour, flag, code;
    };
    const int green = Nearest_RGB_Color(0, 164, 0), orange = Nearest_RGB_Color(234, 164, 0),
              brown = Nearest_RGB_Color(155, 126, 66), blue = Nearest_RGB_Color(0, 0, 255);
    // An index is not a code, since separators take an index but have code -1. A code alone is not
    // unique either: C12/15 and LC12/13 both have 5, and the flag 2 tells the light one apart.
    const Entry entries[] = {
        {0, "B15", green, 1, 0},
        {4, "B55", green, 1, 4},
        {5, "-------", orange, 0x1000, -1},
        {6, "C12/15", BLACK_CI, 0, 5},
        {20, "C100/115", BLACK_CI, 0, 19},
        {21, "-------", orange, 0x1000, -1},
        {22, "LC12/13", brown, 2, 5},
        {32, "LC60/66", brown, 2, 15},
        {33, "-------", orange, 0x1000, -1},
        {34, "frei", blue, 4, 20},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(Text_Of(full.get(), e.index), e.text) << e.index;
        EXPECT_EQ(full->colours[e.index], e.colour) << e.index;
        EXPECT_EQ(full->flags[e.index], e.flag) << e.index;
        EXPECT_EQ(full->codes[e.index], e.code) << e.index;
    }
    List_Ptr plain(New_Concrete_Grade_List(1, 4));
    EXPECT_EQ(plain->alpha, 0);
    EXPECT_EQ(Text_Of(plain.get(), 0), "C12/15");
}

// Mode 0 gives just the three older steels. Modes 1 and 2 have the same entries and codes and
// differ in the names of the newer steels. The free entry carries flag 0x20 here, not the 4 of the
// concrete list.
TEST(Grade_Lists, RebarListNamesTheNewerSteelsByMode) {
    List_Ptr old(New_Rebar_Grade_List(0));
    ASSERT_EQ(old->count, 3);
    EXPECT_EQ(old->item_length, 13);
    EXPECT_EQ(Text_Of(old.get(), 0), "BSt 220/340");
    EXPECT_EQ(old->flags[2], 0x10);
    for (int mode : {1, 2}) {
        List_Ptr list(New_Rebar_Grade_List(mode));
        ASSERT_EQ(list->count, 8);
        EXPECT_EQ(Text_Of(list.get(), 4), mode == 2 ? "B500A" : "BSt 500 (A)");
        EXPECT_EQ(Text_Of(list.get(), 5), mode == 2 ? "B500B" : "BSt 500 (B)");
        EXPECT_EQ(list->codes[5], 4);
        EXPECT_EQ(list->flags[6], 0x1000);
        EXPECT_EQ(Text_Of(list.get(), 7), "frei");
        EXPECT_EQ(list->codes[7], 5);
        EXPECT_EQ(list->flags[7], 0x20);
    }
}

// A search needs the group flag as well as the code, because code 5 leads to 22 with flag 2 and to
// 6 with flag 0. A failed search returns 0, which a caller cannot tell from a hit on the first
// entry.
TEST(Grade_Lists, FindAndEntryWalkTheCodesAndSeparators) {
    List_Ptr list(New_Concrete_Grade_List(1, 1 + 2 + 4));
    EXPECT_EQ(Find_Grade_List_Index(list.get(), 5, 2), 22);  // LC12/13
    EXPECT_EQ(Find_Grade_List_Index(list.get(), 5, 0), 6);   // C12/15
    EXPECT_EQ(Find_Grade_List_Index(list.get(), 20, 0), 34);
    EXPECT_EQ(Find_Grade_List_Index(list.get(), 99, 0), 0);
    EXPECT_EQ(Find_Grade_List_Index(list.get(), 0, 2), 0);

    struct Case {
        int index, code, flags;
    };
    // A separator gives the entry above it; outside the list nothing.
    const Case cases[] = {
        {21, 19, 0}, {5, 4, 1}, {33, 15, 2}, {34, 20, 4}, {35, -1, 0}, {-1, -1, 0},
    };
    for (const Case& c : cases) {
        // The preset 77 proves that both outputs are written in every case, also for an index
        // outside the list, where they become -1 and 0.
        int code = 77, flags = 77;
        Grade_List_Entry(list.get(), c.index, &code, &flags);
        EXPECT_EQ(code, c.code) << c.index;
        EXPECT_EQ(flags, c.flags) << c.index;
    }
    // A caller that needs only the code may pass null for the flags.
    int code = 77;
    Grade_List_Entry(list.get(), 22, &code, nullptr);
    EXPECT_EQ(code, 5);
}

// ---------------------------------------------------------------- rows

class Grade_Rows : public Form_Fixture {
  protected:
    // Both records start as ordinary grades in stored units, for example f_ck = 25000 kN/m², so
    // that the first build has something to convert.
    void SetUp() override {
        Form_Fixture::SetUp();
        Concrete_Def_Grade(&concrete_, 3, 0, 2200);
        Rebar_Def_Grade(&steel_, 1);
    }
    // The mode outlives a test, and a 1 left behind would turn the inline parameters of later
    // tests into links.
    void TearDown() override {
        Set_Free_Definition_Mode(0);
        Form_Fixture::TearDown();
    }
    // Only the whole text matches, and the first such node wins. Null means that the page has no
    // such label.
    const View_Node* Text(const std::string& text) const {
        for (const View_Node* n : Nodes(VIEW_TEXT))
            if (n->text && text == n->text) return n;
        return nullptr;
    }
    // The number field bound to the value.
    const View_Node* Field(const double* value) const {
        for (const View_Node* n : Nodes(VIEW_FLOAT))
            if (n->number == value) return n;
        return nullptr;
    }
    // A missing field gives "(none)", so a comparison fails with a readable text and not on a null
    // pointer.
    std::string Shown(const double* value) const {
        const View_Node* n = Field(value);
        return n ? Format_View_Float(*n) : "(none)";
    }
    Concrete_Def concrete_{};
    Rebar_Def steel_{};
};

// Stresses are shown with the factor 0.001, so 25000 reads 25.00. The strains are stored negative
// but shown positive and per mille: -0.002 reads 2.000, and the end of the level restores the
// sign.
TEST_F(Grade_Rows, ConcreteParametersShowMNAndPerMilleAndStoreBack) {
    EXPECT_EQ(Add_Concrete_Parameter_Rows(area_, 20, 0, &concrete_), 183);
    EXPECT_EQ(Shown(&concrete_.f_ck), "   25.00");
    EXPECT_EQ(Shown(&concrete_.eps_c2), "   2.000");
    EXPECT_EQ(Shown(&concrete_.eps_cu2), "   3.500");
    EXPECT_EQ(Shown(&concrete_.rho), "  2200.0");
    ASSERT_NE(Text("MN/m²"_cp), nullptr);
    EXPECT_EQ(Text("MN/m²"_cp)->y, 103);
    EXPECT_EQ(Text("\x89")->y, 126);
    // The automatic modulus: read-only, from f_ck, in MN/m².
    const double E = Concrete_Def_Modulus(25000);
    // The enable pointer leads to 0 while the modulus is automatic, so the field shows the
    // computed value but takes no input.
    EXPECT_EQ(*Field(&concrete_.E)->enable, 0);
    EXPECT_NEAR(concrete_.E, E * 0.001, 1e-9);
    const auto boxes = Nodes(VIEW_CHECKBOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->value, &concrete_.auto_modulus);

    // A rebuild converts nothing again; the level's end stores kN/m².
    concrete_.f_ck = 30.0;  // the user types 30 MN/m²
    Rebuild();
    Add_Concrete_Parameter_Rows(area_, 20, 0, &concrete_);
    EXPECT_EQ(Shown(&concrete_.f_ck), "   30.00");
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(concrete_.f_ck, 30000);
    EXPECT_DOUBLE_EQ(concrete_.eps_c2, -0.002);
    EXPECT_NEAR(concrete_.E, Concrete_Def_Modulus(30000), 1e-6);

    // Set by hand, the modulus stays as typed.
    Enter_Form_Dialog_Level();
    concrete_.auto_modulus = 0;
    Rebuild();
    Add_Concrete_Parameter_Rows(area_, 20, 0, &concrete_);
    EXPECT_EQ(*Field(&concrete_.E)->enable, 1);
    concrete_.E = 31000;
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(concrete_.E, 31000000);
}

// The rows start at y 15, and the last field checked lies 92 below that, at 107. Leaving the level
// turns 525 back into 525000 and 25 per mille into 0.025.
TEST_F(Grade_Rows, SteelParametersShowMNAndPerMille) {
    EXPECT_EQ(Add_Steel_Parameter_Rows(area_, 20, 15, &steel_), 107);
    EXPECT_EQ(Shown(&steel_.f_yk), "  500.00");
    EXPECT_EQ(Shown(&steel_.f_tk), "  525.00");
    EXPECT_EQ(Shown(&steel_.eps_uk), "  25.000");
    EXPECT_EQ(Shown(&steel_.E_s), "200000.0");
    EXPECT_EQ(Field(&steel_.E_s)->y, 15 + 92);
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(steel_.f_tk, 525000);
    EXPECT_DOUBLE_EQ(steel_.eps_uk, 0.025);
}

// The returned height is the space used below the chooser: 23 for each single row or link and 183
// for the inline parameters. An LC grade on the alpha list needs density and alpha, 2 x 23 = 46.
// The separator at 21 counts as the C100/115 above it and adds nothing.
TEST_F(Grade_Rows, ConcreteChooserAddsTheRowsOfTheSelectedGrade) {
    List_Ptr list(New_Concrete_Grade_List(1, 1 + 2 + 4));
    List_Ptr alpha(New_Concrete_Grade_List(1, 1 + 2 + 4 + 8));
    const std::string link = "-> Betonparameter definieren";
    struct Case {
        Grade_List* list;
        int selected;
        int mode;
        int height;
        bool density, alpha, link, parameters;
    };
    const Case cases[] = {
        {list.get(), 9, 0, 0, false, false, false, false},   // C25/30
        {list.get(), 21, 0, 0, false, false, false, false},  // separator under C100/115
        {list.get(), 25, 0, 23, true, false, false, false},  // LC25/28
        {alpha.get(), 25, 0, 46, true, true, false, false},  // and the alpha_c row
        {alpha.get(), 2, 0, 23, false, true, false, false},  // B35
        {list.get(), 34, 0, 183, true, true, false, true},   // "frei" inline
        {list.get(), 34, 1, 23, false, false, true, false},  // "frei" by the dialog
        {alpha.get(), 34, 1, 46, false, true, true, false},
    };
    for (const Case& c : cases) {
        // The mode has to be set before the build, because the chooser decides between inline rows
        // and link while it adds them.
        Set_Free_Definition_Mode(c.mode);
        Rebuild();
        // The chooser gets a copy, since it may move a selection off a separator and the table is
        // constant.
        int selected = c.selected;
        const int height =
            Add_Concrete_Grade_Chooser(area_, 100, 40, &concrete_, c.list, &selected);
        const std::string what = std::to_string(c.selected) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(height, c.height) << what;
        EXPECT_EQ(Field(&concrete_.rho) != nullptr, c.density) << what;
        EXPECT_EQ(Field(&concrete_.alpha) != nullptr, c.alpha) << what;
        EXPECT_EQ(Field(&concrete_.f_ck) != nullptr, c.parameters) << what;
        const View_Node* l = Text(link);
        EXPECT_EQ(l != nullptr, c.link) << what;
        // With inline parameters the density belongs to their block and lies elsewhere, so the
        // position 40 + 23 = 63 holds only for the single row.
        if (c.density && !c.parameters) {
            EXPECT_EQ(Field(&concrete_.rho)->y, 63) << what;
            EXPECT_EQ(Text("Rohdichte")->x, 25) << what;
        }
        if (l) {
            EXPECT_EQ(l->x, 25);
            EXPECT_EQ(l->y, 63);
            EXPECT_EQ(l->colour, Nearest_RGB_Color(0, 0, 255));
            EXPECT_EQ(Nodes(VIEW_BUTTON).size(), 1u);
        }
        if (c.parameters) {
            // The inline block is placed 34 above the chooser's y. Its f_ck row lies 103 below the
            // block's origin, which gives 40 - 34 + 103 = 109.
            EXPECT_EQ(Field(&concrete_.f_ck)->y, 40 - 34 + 103) << what;
        }
    }
}

// Index 5 is the separator after the five older grades, and the row itself corrects the caller's
// variable to 4. The label column takes 75, and the choice field begins 7 after it.
TEST_F(Grade_Rows, GradeRowsAndTheSteelChooserLabelTheirChoice) {
    List_Ptr concrete(New_Concrete_Grade_List(1, 1));
    List_Ptr steel(New_Rebar_Grade_List(1));
    int selected = 5;  // a separator moves up
    EXPECT_EQ(Add_Concrete_Grade_Row(10, 30, concrete.get(), &selected), 0);
    EXPECT_EQ(selected, 4);
    ASSERT_NE(Text("Betongüte"_cp), nullptr);
    EXPECT_EQ(Text("Betongüte"_cp)->x, 10);
    const auto choices = Nodes(VIEW_CHOICE_FIELD);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]->x, 10 + 75 + 7);

    Rebuild();
    selected = 7;  // "frei"
    EXPECT_EQ(Add_Steel_Grade_Chooser(area_, 10, 30, &steel_, steel.get(), &selected), 107);
    EXPECT_NE(Field(&steel_.f_yk), nullptr);
    EXPECT_NE(Text("Stahlgüte"_cp), nullptr);
    Set_Free_Definition_Mode(1);
    Rebuild();
    EXPECT_EQ(Add_Steel_Grade_Chooser(area_, 10, 30, &steel_, steel.get(), &selected), 23);
    EXPECT_NE(Text("-> Stahlparameter definieren"), nullptr);
    Rebuild();
    // The mode is still 1 here. An ordinary steel adds neither link nor rows, whatever the mode.
    selected = 4;
    EXPECT_EQ(Add_Steel_Grade_Chooser(area_, 10, 30, &steel_, steel.get(), &selected), 0);
    EXPECT_EQ(Field(&steel_.f_yk), nullptr);
}

// ---------------------------------------------------------------- dialogs

// The parameter dialogs on a scripted window system: when the dialog
// stands, the test looks at the page, types into the bound record and
// clicks one of the dialog's buttons.
class Parameter_Dialogs : public Dialog_Fixture {
  protected:
    // The scripted system feeds the modal edit loops with the events that a test's callback
    // queues; the callback runs when the dialog already stands.
    void SetUp() override {
        Dialog_Fixture::SetUp();
        Wrx_Set_Window_System(&system_);
    }
    void TearDown() override {
        Set_Free_Definition_Mode(0);
        Dialog_Fixture::TearDown();
    }
    // What a number field bound to the value shows on any view area.
    static std::string Shown(const double* value) {
        for (const Scrollable_View_Area& area : View_Areas)
            for (const View_Node* n = area.first_node; n; n = n->next)
                if (n->kind == VIEW_FLOAT && n->number == value) return Format_View_Float(*n);
        return "(none)";
    }
    // Clicks the button of the current sheet that ends the edit with code.
    static void Click_Button(std::deque<Wrx_Event>& events, int code) {
        const Wrx_Sheet* sheet = Wrx_Sheet_Of(Current_Prop_Sheet());
        ASSERT_NE(sheet, nullptr);
        for (const Wrx_Member& m : sheet->members)
            if (m.kind == Wrx_Member_Kind::Button && m.code == code) {
                Push_Click(events, (m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2);
                return;
            }
        ADD_FAILURE() << "no button " << code;
    }
    Scripted_System system_;
};

// The dialog ignores the strength of 33000 that it is given and opens with 25.00. Cancel must
// therefore restore the name, the modulus and its automatic mark along with f_ck, since the start
// grade has overwritten them.
TEST_F(Parameter_Dialogs, ConcreteStartsFromC25AndACancelGivesTheRecordBack) {
    // A free definition made before.
    Concrete_Def before{};
    Concrete_Def_Grade(&before, 5, 0, 2200);
    std::strcpy(before.name, "frei");
    before.f_ck = 33000;
    before.auto_modulus = 0;
    before.E = 31000000;

    struct Case {
        int button;
        double typed_f_ck;  // MN/m², typed while the dialog stands
        int result;
        double f_ck;
    };
    // The third case shows that a confirmed edit is kept: 30 becomes 30000 and the modulus follows
    // it, while the name stays that of the start grade, C25/30.
    for (const Case c : {Case{DIALOG_CANCEL, 40, 0, 33000}, Case{DIALOG_CONFIRM, 25, 1, 25000},
                         Case{DIALOG_CONFIRM, 30, 1, 30000}}) {
        Concrete_Def record = before;
        std::string shown, title;
        system_.on_first_event = [&](std::deque<Wrx_Event>& events) {
            shown = Shown(&record.f_ck);
            title = Wrx_Sheet_Of(Current_Prop_Sheet())->title;
            // Writing to the record stands for typing into the field. The dialog's level is open
            // at this point, so the number is in MN/m².
            record.f_ck = c.typed_f_ck;
            Click_Button(events, c.button);
        };
        EXPECT_EQ(Edit_Concrete_Parameters(&record), c.result);
        EXPECT_EQ(shown, "   25.00");
        EXPECT_EQ(title, "Freie Definition des Betons");
        EXPECT_DOUBLE_EQ(record.f_ck, c.f_ck);
        if (c.result == 0) {
            EXPECT_STREQ(record.name, "frei");
            EXPECT_EQ(record.auto_modulus, 0);
            EXPECT_DOUBLE_EQ(record.E, 31000000);
        } else {
            EXPECT_STREQ(record.name, "C25/30");
            EXPECT_NEAR(record.E, Concrete_Def_Modulus(c.f_ck), 1e-6);
        }
        // Cancel and confirm alike must close the dialog's level, or later rows would register one
        // level too deep.
        EXPECT_EQ(Form_Dialog_Level(), 0);
    }
}

// All start values differ from the first newer steel, so the shown 25.000 cannot come from the
// record, whose 0.05 would read 50.000.
TEST_F(Parameter_Dialogs, SteelStartsFromTheFirstNewerSteel) {
    Rebar_Def before{};
    std::strcpy(before.name, "frei");
    before.f_yk = 450000;
    before.f_tk = 480000;
    before.eps_uk = 0.05;
    before.E_s = 205000000;
    for (int button : {DIALOG_CANCEL, DIALOG_CONFIRM}) {
        Rebar_Def record = before;
        std::string shown;
        system_.on_first_event = [&](std::deque<Wrx_Event>& events) {
            shown = Shown(&record.eps_uk);
            Click_Button(events, button);
        };
        EXPECT_EQ(Edit_Steel_Parameters(&record), button == DIALOG_CONFIRM ? 1 : 0);
        EXPECT_EQ(shown, "  25.000");
        if (button == DIALOG_CANCEL) {
            // Comparing the bytes covers the whole record, including fields that no other check
            // names, so a cancel may not leave a single one changed.
            EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
        } else {
            EXPECT_STREQ(record.name, "BSt 500 (A)");
            EXPECT_DOUBLE_EQ(record.f_yk, 500000);
            EXPECT_DOUBLE_EQ(record.eps_uk, 0.025);
        }
    }
}

// Opening takes two builds. The first puts the link on the page, the click ends the page's edit,
// and the next build finds the click and runs the dialog inside the chooser's own call.
TEST_F(Parameter_Dialogs, TheLinkOpensTheDialogAtTheNextBuildOfThePage) {
    Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 10, 1);
    const int area = Create_View_Area(20, 30, 420, 330, 0, 0);
    // The page needs a level of its own, because the dialog opened during its build nests another
    // one in it.
    Enter_Form_Dialog_Level();
    List_Ptr list(New_Rebar_Grade_List(1));
    Rebar_Def record{};
    Rebar_Def_Grade(&record, 1);
    int selected = 7;  // "frei"
    Set_Free_Definition_Mode(1);
    auto build = [&] {
        Clear_View_Area(area);
        Begin_Form(area);
        return Add_Steel_Grade_Chooser(area, 10, 30, &record, list.get(), &selected);
    };
    EXPECT_EQ(build(), 23);
    Update_View_Area(area);
    // The link stands at (10, 53) of the area.
    system_.on_first_event = [](std::deque<Wrx_Event>& events) {
        // The area begins at (20, 30) and the link lies 23 below the chooser's y of 30, at 53. The
        // click lands 5 to the right and 4 above that point, on the screen at (35, 79).
        Push_Click(events, 20 + 10 + 5, 30 + 53 - 4);
    };
    Edit_View_Area(area);

    bool opened = false;
    // This callback must be in place before the build, since the dialog runs to its end within
    // that call. The build still returns the link's 23 afterwards.
    system_.on_first_event = [&](std::deque<Wrx_Event>& events) {
        opened = true;
        Click_Button(events, DIALOG_CONFIRM);
    };
    EXPECT_EQ(build(), 23);
    EXPECT_TRUE(opened);
    EXPECT_STREQ(record.name, "BSt 500 (A)");
    // The page goes on on its own area, and the link fires once.
    EXPECT_EQ(Get_Form_Area(), area);
    // The dialog had its own form and area in between. The link's button as the last node shows
    // that the page's remaining nodes went to the page again.
    EXPECT_EQ(View_Areas[area].last_node->kind, VIEW_BUTTON);
    opened = false;
    // If the click were still pending, this build would open the dialog again and set the mark.
    system_.on_first_event = [&](std::deque<Wrx_Event>&) { opened = true; };
    build();
    EXPECT_FALSE(opened);
    // The callback refers to the local variable opened, so it is removed before that goes out of
    // scope.
    system_.on_first_event = nullptr;
}

}  // namespace
