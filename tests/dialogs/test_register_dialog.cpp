// The register dialog drivers: results, buttons by kind, checks that keep a
// dialog open, the page shown first and last, nested dialogs and the commit
// of values shown in other units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/form_values.h"
#include "dialogs/register_dialog.h"
#include "platform/cp850.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// What the callbacks saw; reset by every test.
struct Seen {
    std::vector<int> built_pages;       // Current_Page at every build
    std::vector<double> shown_kn;       // the force as the page showed it
    std::vector<int> levels;            // Dialog_Level at every build
    std::vector<std::string> comments;  // button comments of the sheet
    int checks = 0;
    int cycles = 0;
};
Seen seen;
Dialog_Layout* running = nullptr;  // the layout of the outer dialog
double force = 0;                  // N, shown in kN

void Build_Force_Page(int, int) {
    seen.built_pages.push_back(Current_Page());
    seen.levels.push_back(Dialog_Level());
    Add_Form_Number(20, 20, &force, 0.001, 8, 2, nullptr);
    seen.shown_kn.push_back(force);
}

void Collect_Comments(int, int, int, int) {
    const Wrx_Sheet* sheet = Wrx_Sheet_Of(Current_Prop_Sheet());
    for (const Wrx_Member& m : sheet->members)
        if (!m.comment.empty()) seen.comments.push_back(m.comment);
}

class RegisterDialog : public Dialog_Fixture {
  protected:
    void SetUp() override {
        Dialog_Fixture::SetUp();
        seen = Seen{};
        force = 25000;
        Init_Dialog_Layout(&layout);
        Init_Dialog_Pages(3, pages);
        for (Dialog_Page& p : pages) p.build = Build_Force_Page;
        running = &layout;
    }
    Dialog_Layout layout;
    Dialog_Page pages[3];
};

TEST_F(RegisterDialog, ForcedResultsConfirmOrCancelAndValuesGoBackToTheirUnits) {
    struct Case {
        int forced;
        int result;
    };
    for (const Case c : {Case{DIALOG_CONFIRM, 1}, Case{DIALOG_CANCEL, 0}}) {
        seen = Seen{};
        layout.forced_result = c.forced;
        EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), c.result) << c.forced;
        EXPECT_EQ(layout.forced_result, -1) << "taken once";
        EXPECT_EQ(seen.shown_kn, std::vector<double>{25.0}) << "the page shows kN";
        EXPECT_EQ(force, 25000) << "back in N after the close, edits are not undone";
        EXPECT_EQ(Dialog_Level(), 0);
        EXPECT_EQ(Form_Dialog_Level(), 0);
        EXPECT_EQ(Current_Prop_Sheet(), 0) << "the sheet is gone";
    }
    EXPECT_EQ(Run_Register_Dialog(&layout, 0, pages), 0) << "no pages: nothing opens";
    EXPECT_TRUE(seen.built_pages.size() == 1u);
}

// The code of the button under the mouse when the first edit begins.
int mouse_on_code = 0;
void Note_Button_Under_Mouse(int) {
    if (seen.cycles++ > 0) return;
    for (const Wrx_Member& m : Wrx_Sheet_Of(Current_Prop_Sheet())->members)
        if (m.kind == Wrx_Member_Kind::Button && M_XPOS >= m.x1 && M_XPOS <= m.x2 &&
            M_YPOS >= m.y1 && M_YPOS <= m.y2)
            mouse_on_code = m.code;
}

TEST_F(RegisterDialog, TheKindDecidesTheButtonsAndTheDefaultButton) {
    struct Case {
        int kind;
        std::vector<std::string> comments;
        int default_code;  // 0: the mouse is not moved
    };
    const Case cases[] = {
        {0, {"abbrechen", "bestätigen"_cp}, DIALOG_CANCEL},
        {5, {"abbrechen", "bestätigen"_cp}, DIALOG_CONFIRM},
        {7, {"abbrechen"}, DIALOG_CANCEL},
        {2, {}, 0},
        {6, {}, DIALOG_CONFIRM},  // the OK button without a comment
        {9, {"bestätigen"_cp}, DIALOG_CONFIRM},
        {1, {}, DIALOG_CANCEL},   // "Weiter" cancels
        {3, {}, DIALOG_CONFIRM},  // "Weiter" confirms
    };
    for (const Case& c : cases) {
        seen = Seen{};
        mouse_on_code = 0;
        M_XPOS = M_YPOS = -1;
        layout.kind = c.kind;
        layout.decorate = Collect_Comments;
        layout.before_edit = Note_Button_Under_Mouse;
        layout.forced_result = DIALOG_CONFIRM;
        EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 1) << c.kind;
        EXPECT_EQ(seen.comments, c.comments) << c.kind;
        EXPECT_EQ(mouse_on_code, c.default_code) << c.kind;
    }
    // Without the cursor flag the mouse stays where it is.
    Cursor_To_Default_Button_Off();
    seen = Seen{};
    mouse_on_code = 0;
    M_XPOS = M_YPOS = -1;
    layout.kind = 0;
    layout.forced_result = DIALOG_CONFIRM;
    EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 1);
    Cursor_To_Default_Button_On();
    EXPECT_EQ(mouse_on_code, 0);
}

TEST_F(RegisterDialog, TheCancelAndOkButtonsEndTheDialog) {
    // Kind 0 on the scripted window: a click on a button ends the edit with
    // the button's code.
    struct Case {
        const char* comment;
        int result;
    };
    for (const Case c : {Case{"abbrechen", 0}, Case{"bestätigen"_cp, 1}}) {
        Scripted_System system;
        system.on_first_event = [&](std::deque<Wrx_Event>& events) {
            for (const Wrx_Member& m : Wrx_Sheet_Of(Current_Prop_Sheet())->members)
                if (m.comment == c.comment) Push_Click(events, m.x1 + 2, m.y1 + 2);
        };
        Wrx_Set_Window_System(&system);
        EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), c.result) << c.comment;
        Wrx_Set_Window_System(nullptr);
    }
}

int Refuse_First_Check(int) {
    return ++seen.checks == 1 ? 1 : 0;
}
void Confirm_In_Second_Cycle(int) {
    if (++seen.cycles == 2) running->forced_result = DIALOG_CONFIRM;
}

TEST_F(RegisterDialog, ACheckThatRefusesKeepsTheDialogOpenAndTheValuesShownAgain) {
    pages[0].check = Refuse_First_Check;
    layout.before_edit = Confirm_In_Second_Cycle;
    layout.forced_result = DIALOG_CONFIRM;
    EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 1);
    EXPECT_EQ(seen.checks, 2);
    EXPECT_EQ(seen.cycles, 2);
    // The refused confirm converted the force back; the rebuild shows kN again.
    EXPECT_EQ(seen.shown_kn, (std::vector<double>{25.0, 25.0}));
    EXPECT_EQ(force, 25000);
}

void Tab_Then_Cancel(int) {
    ++seen.cycles;
    if (seen.cycles == 1) running->forced_result = 1000 + 1;  // a click on the second tab
    if (seen.cycles == 2) running->forced_result = DIALOG_CANCEL;
}

TEST_F(RegisterDialog, PageBeyondTheLastOpensTheLastAndTheLastShownIsKept) {
    layout.page = 7;
    layout.before_edit = Tab_Then_Cancel;
    EXPECT_EQ(Run_Register_Dialog(&layout, 3, pages), 0);
    EXPECT_EQ(seen.built_pages, (std::vector<int>{2, 1}));
    EXPECT_EQ(layout.page, 1);
}

int Disable_Current(int result) {
    if (result != 555) return 0;
    Set_Page_State(Current_Page(), PAGE_DISABLED);
    return 1;
}
void Command_Then_Cancel(int) {
    ++seen.cycles;
    if (seen.cycles == 1) running->forced_result = 1000 + 2;
    if (seen.cycles == 2) running->forced_result = 555;  // on_command disables page 2
    if (seen.cycles == 3) running->forced_result = DIALOG_CANCEL;
}

TEST_F(RegisterDialog, ADisabledCurrentPageIsLeftForThePageShownBefore) {
    layout.page = 1;
    layout.before_edit = Command_Then_Cancel;
    layout.on_command = Disable_Current;
    EXPECT_EQ(Run_Register_Dialog(&layout, 3, pages), 0);
    EXPECT_EQ(seen.built_pages, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(pages[2].state, PAGE_DISABLED);
}

// The inner dialog of the nesting test, opened by the outer's command.
double inner_force = 7000;
void Build_Inner(int, int) {
    seen.levels.push_back(Dialog_Level());
    seen.built_pages.push_back(Current_Page());
    Add_Form_Number(20, 20, &inner_force, 0.001, 8, 2, nullptr);
}
// A single page dialog with the build, confirmed at once.
int Run_Confirmed(void (*build)(int, int)) {
    Dialog_Layout layout;
    Init_Dialog_Layout(&layout);
    layout.forced_result = DIALOG_CONFIRM;
    Dialog_Page page;
    Init_Dialog_Pages(1, &page);
    page.build = build;
    return Run_Single_Page_Dialog(&layout, &page);
}
int Open_Inner(int) {
    EXPECT_EQ(Run_Confirmed(Build_Inner), 1);
    // Back on the outer level: its page and its value in kN.
    seen.levels.push_back(Dialog_Level());
    seen.built_pages.push_back(Current_Page());
    seen.shown_kn.push_back(force);
    running->forced_result = DIALOG_CONFIRM;
    return 1;
}

TEST_F(RegisterDialog, ADialogOpenedFromACallbackIsTheNextLevel) {
    layout.page = 1;
    layout.forced_result = 555;
    layout.on_command = Open_Inner;
    EXPECT_EQ(Run_Register_Dialog(&layout, 2, pages), 1);
    // Outer build, inner build, back in the outer command, outer rebuild.
    EXPECT_EQ(seen.levels, (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(seen.built_pages, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(seen.shown_kn, (std::vector<double>{25.0, 25.0, 25.0}))
        << "the inner dialog leaves the outer value in its display unit";
    EXPECT_EQ(inner_force, 7000);
    EXPECT_EQ(force, 25000);
    EXPECT_EQ(Dialog_Level(), 0);
}

// Every level opens the next one from its page until the drivers refuse.
std::vector<int> nested_results;
void Build_Nested(int, int) {
    const int level = Dialog_Level();
    if (int(nested_results.size()) >= level) return;  // rebuilt: already opened
    nested_results.push_back(-1);
    nested_results[std::size_t(level - 1)] = Run_Confirmed(Build_Nested);
}

TEST_F(RegisterDialog, ASixthNestedDialogIsRefusedWithAMessage) {
    nested_results.clear();
    layout.forced_result = DIALOG_CONFIRM;
    pages[0].build = Build_Nested;
    EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 1);
    // Levels 1..4 opened the next one (confirmed); level 5 was refused the sixth.
    EXPECT_EQ(nested_results, (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_NE(Messages().find("FEHLER"), std::string::npos);
    EXPECT_EQ(Dialog_Level(), 0);
    EXPECT_EQ(Form_Dialog_Level(), 0);
}

// The status line: the callback's text in a framed area between the help
// and the OK button, every edit cycle.
struct Painted {
    int x1, y1, x2, y2;
    std::string text;
};
std::vector<Painted> painted;
void Paint(int x1, int y1, int x2, int y2, const char* text, int, int, int, int, int) {
    painted.push_back({x1, y1, x2, y2, text});
}
void Status(char* text) {
    std::snprintf(text, DIALOG_STATUS_TEXT, "Zyklus %d", ++seen.cycles);
    if (seen.cycles == 2) running->forced_result = DIALOG_CANCEL;
}

TEST_F(RegisterDialog, TheStatusLineIsFilledAndDrawnEveryCycle) {
    painted.clear();
    Set_Framed_Area_Painter(Paint);
    layout.status_line = Status;
    layout.forced_result = 300;  // not handled: the next cycle
    EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 0);
    Set_Framed_Area_Painter(nullptr);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1].text, "Zyklus 2");
    // Sheet 216 x 226 (150 + 33 title + 2 x 8 margins + 27 buttons) centred
    // on (512, 384): x 404..619, y 271..496.
    EXPECT_EQ(painted[0].x1, 404 + 8 + 32 + 30);
    EXPECT_EQ(painted[0].x2, 619 - 8 - 23 - 20);
    EXPECT_EQ(painted[0].y1, 496 - 26);
    EXPECT_EQ(painted[0].y2, 496 - 9);
}

int Outer_Check(int) {
    return 3;
}
int check_answer = -1;
double inner_seen_base = 0, outer_seen = 0;
void Build_Checking_Inner(int, int) {
    Add_Form_Number(20, 20, &inner_force, 0.001, 8, 2, nullptr);
    if (check_answer >= 0) return;
    check_answer = Check_All_Dialog_Levels();
    inner_seen_base = inner_force;
    outer_seen = force;
}
int Open_Checking_Inner(int) {
    EXPECT_EQ(Run_Confirmed(Build_Checking_Inner), 1);
    running->forced_result = DIALOG_CANCEL;
    return 1;
}

TEST_F(RegisterDialog, CheckingAllLevelsCommitsTheInnermostAndAsksEveryPage) {
    check_answer = -1;
    inner_force = 7000;
    pages[0].check = Outer_Check;
    layout.forced_result = 555;
    layout.on_command = Open_Checking_Inner;
    EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 0);
    EXPECT_EQ(check_answer, 3) << "the outer page refuses";
    EXPECT_EQ(inner_seen_base, 7000) << "the innermost level is back in N";
    EXPECT_EQ(outer_seen, 25.0) << "the outer level still shows kN";
    EXPECT_EQ(inner_force, 7000);
    EXPECT_EQ(force, 25000);
}

TEST_F(RegisterDialog, TheNextDialogOpensWhereTheUserLeftTheLast) {
    auto run_dragged = [&](int dx, int dy, std::vector<Wrx_Sheet>* shown) {
        Scripted_System system;
        system.on_first_event = [&](std::deque<Wrx_Event>& events) {
            Wrx_Event drag;
            drag.kind = Wrx_Event_Kind::Drag;
            drag.x = dx;
            drag.y = dy;
            events.push_back(drag);
        };
        Wrx_Set_Window_System(&system);
        EXPECT_EQ(Run_Single_Page_Dialog(&layout, pages), 0);  // the window closes
        Wrx_Set_Window_System(nullptr);
        *shown = system.shown;
    };
    std::vector<Wrx_Sheet> first, second;
    run_dragged(30, 20, &first);
    ASSERT_EQ(first.size(), 1u);
    int x = 0, y = 0;
    Get_Dialog_Position(&x, &y);
    EXPECT_EQ(x, first[0].x1 + 30);
    EXPECT_EQ(y, first[0].y1 + 20);
    run_dragged(-30, -20, &second);  // and back, for the tests after this one
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].x1, first[0].x1 + 30);
    EXPECT_EQ(second[0].y1, first[0].y1 + 20);
}

}  // namespace

namespace {

// The simple driver: page 0 disables page 1 while it is built.
void Build_Disabling_Page(int, int) {
    seen.built_pages.push_back(Current_Page());
    Set_Page_State(1, PAGE_DISABLED);
    Add_Form_Number(20, 20, &force, 0.001, 8, 2, nullptr);
    seen.shown_kn.push_back(force);
}

TEST_F(RegisterDialog, TheSimpleDriverFollowsPageStatesAndEndsByItsButtons) {
    pages[0].build = Build_Disabling_Page;
    struct Case {
        const char* button;  // comment of the button clicked, NULL none
        int result;
    };
    for (const Case c : {Case{"bestätigen"_cp, 1}, Case{"abbrechen", 0}, Case{nullptr, 0}}) {
        seen = Seen{};
        pages[1].state = PAGE_NORMAL;
        std::vector<int> tab_activity;
        Scripted_System system;
        system.on_first_event = [&](std::deque<Wrx_Event>& events) {
            for (const Wrx_Member& m : Wrx_Sheet_Of(Current_Prop_Sheet())->members) {
                if (m.kind == Wrx_Member_Kind::Register_Tab) tab_activity.push_back(m.activity);
                if (c.button && m.comment == c.button) Push_Click(events, m.x1 + 2, m.y1 + 2);
            }
        };
        Wrx_Set_Window_System(&system);
        EXPECT_EQ(Run_Simple_Register_Dialog(150, 300, "Anschluss", 2, pages, nullptr, ""),
                  c.result);
        Wrx_Set_Window_System(nullptr);
        EXPECT_EQ(tab_activity, (std::vector<int>{1, -1})) << "the disabled page's tab";
        EXPECT_EQ(seen.built_pages, (std::vector<int>{0, 0})) << "built again after the change";
        EXPECT_EQ(seen.shown_kn, (std::vector<double>{25.0, 25.0}));
        EXPECT_EQ(force, 25000);
        EXPECT_EQ(Dialog_Level(), 0);
    }
}

}  // namespace
