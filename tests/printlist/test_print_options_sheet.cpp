// The sheet "Ausdrucksteuerung" driven by scripted events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "platform/cp850.h"
#include "platform/sheet_recorder.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "printlist/print_options.h"
#include "printlist/print_options_sheet.h"
#include "printlist/screen_colours.h"

namespace {

struct Application {
    explicit Application(int number) {
        ::setenv("WRX_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
    }
    ~Application() { ::unsetenv("WRX_APPLICATION_NUMBER"); }
};

// On a 1280 x 1024 screen the sheet spans (455, 220)-(824, 804); its page
// starts at (465, 262).  Page point (x, y) is at (465 + x, 262 + y).
constexpr int kPageX = 465, kPageY = 262;
constexpr int kOkX = 790, kCancelX = 475, kButtonY = 780;
// The comment editor over it: its text box and its buttons.
constexpr int kCommentTextX = 400, kCommentTextY = 430;
constexpr int kCommentCancelX = 830, kCommentConfirmX = 910, kCommentButtonY = 375;

// A click on the check box or radio button at page point (x, y).
void Click_Choice(int x, int y) {
    Wrx_Script_Click(kPageX + x - 10, kPageY + y - 4);
}

class PrintOptionsSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Init_Screen_Colors();
        Print_Options_Defaults(&o);
    }
    void TearDown() override {
        Print_Options_Defaults(&o);
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
    }
    void Set_Preface(const char* text) { Print_Options_Set_Preface(&o, text); }
    Application app{157};
    Print_Options o{};
};

TEST_F(PrintOptionsSheet, LoadCombinationNumberThreeIsStoredAsMinusThreeAndShownAgain) {
    ASSERT_EQ(o.result_level, 3);
    Click_Choice(75, 9 * 22 + 40 + 5 * 18);  // "Lastkombination detailliert: Nr."
    Wrx_Script_Click(kPageX + 270, kPageY + 9 * 22 + 40 + 5 * 18 - 4);  // its number
    Wrx_Script_Keys("3\r");
    Wrx_Script_Click(kOkX, kButtonY);
    EXPECT_EQ(Edit_Print_Options(&o), 0);
    EXPECT_EQ(o.detailed_combination, -3);

    Detail_Mode = 0;
    Detail_Number = 1;
    EXPECT_EQ(Edit_Print_Options(&o), 0);  // no input: the window is closed
    EXPECT_EQ(Detail_Mode, 2);
    EXPECT_EQ(Detail_Number, 3.0);
    EXPECT_EQ(o.detailed_combination, -3);
}

// The drawing scale 1 : n typed into the sheet keeps the bound the print
// options' reader gives it, 0 (chosen by the drawing) to 1000.
TEST_F(PrintOptionsSheet, TheDrawingScaleFieldKeepsTheReadersBound) {
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"250\r", 250.0},
                 {"1000\r", 1000.0},
                 {"5000\r", 1000.0},
                 {"1e308\r", 1000.0},
                 {"-20\r", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Print_Options_Defaults(&o);
        ASSERT_EQ(o.graphics, 1);
        Wrx_Script_Click(kPageX + 200, kPageY + 2 * 22 + 25 - 4);  // "im Maßstab 1 :" field
        Wrx_Script_Keys(c.typed);
        Wrx_Script_Click(kOkX, kButtonY);
        EXPECT_EQ(Edit_Print_Options(&o), 0);
        EXPECT_EQ(o.drawing_scale, c.stored);
        Wrx_Script_Clear();
    }
}

TEST_F(PrintOptionsSheet, OkAndCancelBothKeepTheEdits) {
    for (int button_x : {kOkX, kCancelX}) {
        Print_Options_Defaults(&o);
        ASSERT_EQ(o.graphics, 1);
        Click_Choice(55, 2 * 22 + 25);  // "Grafik"
        Wrx_Script_Click(button_x, kButtonY);
        Edit_Print_Options(&o);
        EXPECT_EQ(o.graphics, 0) << button_x;
        EXPECT_LE(Wrx_Script_Pending(), 1);  // the closing click's release
    }
}

// Dragged by its title bar the sheet opens next time where it was left;
// dragged back it is where the other tests expect it.
TEST_F(PrintOptionsSheet, AMovedSheetReopensWhereItWasLeft) {
    Sheet_Recorder recorder;
    Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
    Wrx_Script_Drag_Sheet(30, -20);
    Wrx_Script_Click(kOkX + 30, kButtonY - 20);
    Edit_Print_Options(&o);
    Wrx_Script_Clear();
    Wrx_Script_Drag_Sheet(-30, 20);
    Wrx_Script_Click(kOkX, kButtonY);
    Edit_Print_Options(&o);
    Wrx_Script_Clear();
    Wrx_Script_Click(kOkX, kButtonY);
    Edit_Print_Options(&o);
    Wrx_Set_Window_System(before);
    ASSERT_EQ(recorder.sheets.size(), 3u);
    EXPECT_EQ(recorder.sheets[0].x1, 455);
    EXPECT_EQ(recorder.sheets[0].y1, 220);
    EXPECT_EQ(recorder.sheets[1].x1, 485);
    EXPECT_EQ(recorder.sheets[1].y1, 200);
    EXPECT_EQ(recorder.sheets[2].x1, 455);
    EXPECT_EQ(recorder.sheets[2].y1, 220);
}

TEST_F(PrintOptionsSheet, ThePrefaceButtonOpensTheCommentEditor) {
    struct Case {
        const char* what;
        const char* before;  // NULL: none
        const char* typed;   // after select-all and Delete; NULL: cancelled
        const char* after;   // NULL: none
        int lines;
    };
    const Case cases[] = {
        {"shortened to 4 characters", "Alte Bemerkung\n", "abc", nullptr, 0},
        {"cancelled", "Alte Bemerkung\n", nullptr, "Alte Bemerkung\n", 1},
        {"new text", nullptr, "Neu\rzweite Zeile", "Neu\nzweite Zeile\n", 2},
    };
    for (const Case& c : cases) {
        Print_Options_Defaults(&o);
        if (c.before) Set_Preface(c.before);
        Wrx_Script_Click(kPageX + 40, kPageY + 22 + 20);  // "Vorbemerkungen"
        if (c.typed) {
            Wrx_Script_Click(kCommentTextX, kCommentTextY);
            Wrx_Script_Key(WRX_KEY_CTRL_A);
            Wrx_Script_Key(WRX_KEY_DELETE);
            Wrx_Script_Keys(c.typed);
            Wrx_Script_Click(kCommentConfirmX, kCommentButtonY);  // leaves the text and confirms
        } else {
            Wrx_Script_Click(kCommentCancelX, kCommentButtonY);
        }
        Wrx_Script_Click(kOkX, kButtonY);
        Edit_Print_Options(&o);
        if (c.after) {
            ASSERT_NE(o.preface, nullptr) << c.what;
            EXPECT_STREQ(o.preface, c.after) << c.what;
        } else {
            EXPECT_EQ(o.preface, nullptr) << c.what;
        }
        EXPECT_EQ(Preface_Line_Count, c.lines) << c.what;
        EXPECT_LE(Wrx_Script_Pending(), 1) << c.what;  // the closing click's release
    }
}

// The texts and labels of the page built for an application.
std::set<std::string> Page_Texts(int application) {
    Application app(application);
    Print_Options o{};
    Print_Options_Defaults(&o);
    const int slot = Create_View_Area(0, 0, 349, 539, 0, 0);
    Build_Print_Options_Page(slot, &o);
    std::set<std::string> texts;
    for (const View_Node* n = View_Areas[slot].first_node; n; n = n->next)
        if (n->text &&
            (n->kind == VIEW_TEXT || n->kind == VIEW_CHECKBOX || n->kind == VIEW_RADIO_BUTTON))
            texts.insert(n->text);
    Free_View_Area(slot);
    return texts;
}

TEST_F(PrintOptionsSheet, ThePageShowsTheRowsOfTheApplication) {
    struct Case {
        int application;
        const char* fourth;  // the fourth check box
        bool tabular, tolerance;
        const char* extra;  // a row of this application only, or NULL
    };
    const Case cases[] = {
        {152, "Bemessungskräfte"_cp, false, false, nullptr},
        {150, "Materialsicherheitsbeiwerte", false, false, nullptr},
        {162, "Materialsicherheitsbeiwerte", false, true, "maßgebender Kerbpunkt"_cp},
        {157, "Materialsicherheitsbeiwerte", true, true, "Bemessungsgrößen"_cp},
        {164, "Materialsicherheitsbeiwerte", true, true, "optimierte Tabelle (FEM-Ergebnisse)"},
    };
    for (const Case& c : cases) {
        const std::set<std::string> texts = Page_Texts(c.application);
        EXPECT_TRUE(texts.count(c.fourth)) << c.application;
        EXPECT_EQ(texts.count("tabellarisch"), c.tabular ? 1u : 0u) << c.application;
        EXPECT_EQ(texts.count("Toleranz im Endergebnis"), c.tolerance ? 1u : 0u) << c.application;
        if (c.extra) {
            EXPECT_TRUE(texts.count(c.extra)) << c.application;
        }
        EXPECT_TRUE(texts.count("Vorbemerkungen")) << c.application;
    }
}

// The preface count in the singular for one line; the load combination's
// number stands beside its radio button whichever detail is chosen, open to
// input only with "Lastkombination detailliert: Nr." chosen.
TEST_F(PrintOptionsSheet, PrefaceCountAndTheNumberOfTheDetailedCombination) {
    ASSERT_EQ(o.result_level, 3);
    const int slot = Create_View_Area(0, 0, 349, 539, 0, 0);
    auto page = [&] {
        Build_Print_Options_Page(slot, &o);
        std::set<std::string> texts;
        const View_Node* number = nullptr;
        for (const View_Node* n = View_Areas[slot].first_node; n; n = n->next) {
            if (n->kind == VIEW_TEXT && n->text) texts.insert(n->text);
            if (n->kind == VIEW_FLOAT && n->number == &Detail_Number) number = n;
        }
        return std::make_pair(texts, number);
    };
    const struct {
        const char* preface;
        const char* count;
    } prefaces[] = {
        {"Eine Zeile\n", "(1 Zeile)"}, {"Erste\nZweite\n", "(2 Zeilen)"}, {nullptr, "(0 Zeilen)"}};
    for (const auto& c : prefaces) {
        Set_Preface(c.preface);
        Print_Options_Preface_Action(&o);  // the count, as the sheet does before its page
        EXPECT_TRUE(page().first.count(c.count)) << c.count;
    }
    for (const int mode : {0, 1, 2}) {
        Detail_Mode = mode;
        const View_Node* number = page().second;
        ASSERT_NE(number, nullptr) << mode;
        EXPECT_EQ(number->x, 265);
        ASSERT_NE(number->enable, nullptr);
        EXPECT_EQ(*number->enable != 0, mode == 2) << mode;
    }
    Free_View_Area(slot);
}

}  // namespace
