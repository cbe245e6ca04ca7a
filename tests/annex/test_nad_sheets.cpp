// The sheets of the national annexes driven by scripted events: the
// selection sheet and its list, the warning sheet and the display options.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_project.h"
#include "annex/nad_sheets.h"
#include "annex/registry.h"
#include "annex_fixture.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/capture.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

using namespace annex_test;

namespace {

class NadSheets : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Install_Builtin_Annexes();
    }
    void TearDown() override {
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Px_Set_Canvas(old_);
        Px_Reset_State();
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
    // A user annex file n with the name.
    void User_Annex(int n, const char* name) {
        Scan_NAD_List();  // makes the user folder
        NAD_Record record;
        NAD_Record_Defaults(&record);
        std::snprintf(record.name, sizeof record.name, "%s", name);
        ASSERT_EQ(NAD_Save(n, &record), 0);
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log_.Lines())
            if (l.rfind(line, 0) == 0) return true;
        return false;
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

// On a 1280 x 1024 screen the selection sheet spans (495, 367)-(785, 656):
// its list starts at (507, 427), row i of it 25 pixels down from y 432;
// cancel and OK at y 638.
constexpr int kRowX = 557;
int Row_Y(int i) {
    return 442 + 25 * i;
}
constexpr int kSelectOkX = 755, kSelectCancelX = 520, kSelectButtonY = 638;

TEST_F(NadSheets, TheListFramesTheCurrentAnnexAndCutsLongNames) {
    User_Annex(1, "WWWWWWWWWWWWWWWWWWWWWWWWWW");
    Scan_NAD_List();
    NAD_Set_Current_Name(kNAD_Name_Standard);
    Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Liste", 16, 1);
    const int slot = Create_View_Area(12, 60, 275, 250, 0, 1);
    Draw_NAD_List(slot);
    std::vector<const View_Node*> rects, texts, lines;
    for (const View_Node* n = View_Areas[slot].first_node; n; n = n->next) {
        if (n->kind == VIEW_FILLED_RECT) rects.push_back(n);
        if (n->kind == VIEW_TEXT) texts.push_back(n);
        if (n->kind == VIEW_LINE) lines.push_back(n);
    }
    ASSERT_EQ(rects.size(), 1u);  // the first row is current
    EXPECT_EQ(rects[0]->y, 4);
    EXPECT_EQ(rects[0]->y2, 28);
    EXPECT_EQ(lines.size(), 4u);
    ASSERT_EQ(texts.size(), 3u);
    const int blue = Nearest_RGB_Color(0, 100, 150);
    EXPECT_EQ(texts[0]->colour, blue);
    EXPECT_EQ(texts[1]->colour, blue);
    EXPECT_EQ(texts[2]->colour, BLACK_CI);
    const std::string shown = texts[2]->text;
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LT(shown.size(), 29u);
    EXPECT_EQ(texts[0]->y, 5 + 14);
    EXPECT_EQ(texts[2]->y, 5 + 50 + 14);
}

TEST_F(NadSheets, OkActivatesTheClickedRowCancelTheAnnexBefore) {
    struct Case {
        const char* what;
        int button_x;
        const char* active;
    };
    const Case cases[] = {
        {"OK", kSelectOkX, kNAD_Name_Standard},
        {"cancel", kSelectCancelX, kNAD_Name_Germany},
    };
    for (const Case& c : cases) {
        NAD_Set(kNAD_Name_Germany);
        Wrx_Script_Click(kRowX, Row_Y(0));
        Wrx_Script_Click(c.button_x, kSelectButtonY);
        EXPECT_EQ(NAD_Select(), 1) << c.what << ": the annex file was read";
        EXPECT_STREQ(NAD_Current_Name(), c.active) << c.what;
        EXPECT_STREQ(NAD_Get_Name(), c.active) << c.what;
        EXPECT_EQ(Current_Prop_Sheet(), 0) << c.what;
        EXPECT_LE(Wrx_Script_Pending(), 1) << c.what;  // the closing click's release
    }
}

// The strip "Auswahl:" holds the editor's picture button only (atlas row
// 587 of the buttons' bitmap), no button that is never enabled (row 577).
TEST_F(NadSheets, TheStripHoldsNoControlThatNeverWorks) {
    NAD_Set(kNAD_Name_Germany);
    log_.Clear();
    Wrx_Script_Click(kSelectCancelX, kSelectButtonY);
    NAD_Select();
    int editor = 0, dead = 0;
    for (const std::string& l : log_.Lines()) {
        if (l.rfind("pxDrawPartialTransparentDIB", 0) != 0) continue;
        std::istringstream in(l);
        std::string word, name;
        int sx1 = 0, sy1 = 0;
        in >> word >> name >> sx1 >> sy1;
        editor += sy1 == 587;
        dead += sy1 == 577;
    }
    EXPECT_GE(editor, 1);
    EXPECT_EQ(dead, 0);
}

// "..." and the strip's editor button start the annex editor from EXEC;
// where it is not installed the user is told so, and the sheet goes on as
// it was: the row clicked before stays current and cancel still closes it.
TEST_F(NadSheets, TheEditorButtonsSayWhenTheEditorIsMissing) {
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"...", 495 + 237 + 12, 367 + 113 + 12},
        {"the strip's editor button", 495 + 12 + 251 + 4, 367 + 35 + 7 + 3},
    };
    for (const Case& c : cases) {
        NAD_Set(kNAD_Name_Germany);
        Message_Capture messages;
        Wrx_Script_Click(kRowX, Row_Y(0));
        Wrx_Script_Move(c.x, c.y);
        Wrx_Script_Click(c.x, c.y);
        Wrx_Script_Click(kSelectOkX, kSelectButtonY);
        EXPECT_EQ(NAD_Select(), 1) << c.what;
        EXPECT_NE(messages.Text().find("Der Editor der Anwendungsdokumente ist nicht installiert"),
                  std::string::npos)
            << c.what << ": " << messages.Text();
        EXPECT_STREQ(NAD_Get_Name(), kNAD_Name_Standard) << c.what;
        EXPECT_EQ(Current_Prop_Sheet(), 0) << c.what;
        Wrx_Script_Clear();
    }
}

TEST_F(NadSheets, TheWarningNamesBothAnnexesAndItsButtonOpensTheSelection) {
    // The sheet spans (510, 400)-(770, 624); its page starts at (520, 440).
    Scan_NAD_List();
    EXPECT_EQ(NAD_Warning_Sheet("Atlantis", kNAD_Name_Germany), 0);  // closed
    EXPECT_TRUE(Logged("pxRect 530 467 750 482 c=232,232,0"));
    EXPECT_TRUE(Logged("pxText 534 478 \"Atlantis\""));
    EXPECT_TRUE(Logged("pxRect 530 542 750 557 c=232,232,0"));
    EXPECT_TRUE(Logged("pxText 534 553 \"Deutschland\""));
    EXPECT_TRUE(Logged("pxText 530 460 \"Das mit dem Programm verkn"));
    EXPECT_TRUE(Logged("pxText 530 603 \"bitte ein anderes NAD aus.\""));

    Wrx_Script_Click(700, 580);                    // "Anwendungsdokument auswählen"
    Wrx_Script_Click(kSelectOkX, kSelectButtonY);  // the selection sheet
    EXPECT_EQ(NAD_Warning_Sheet("Atlantis", kNAD_Name_Germany), 1);
    EXPECT_LE(Wrx_Script_Pending(), 1);  // the closing click's release
    EXPECT_EQ(Current_Prop_Sheet(), 0);
}

// A window system without input that remembers the sheets shown.
class Sheet_Recorder : public Wrx_Window_System {
  public:
    bool Next_Event(Wrx_Event&, int) override { return false; }
    bool Ended() const override { return true; }
    void Sheet_Shown(const Wrx_Sheet& sheet) override {
        heights.push_back(sheet.y2 - sheet.y1 + 1);
    }
    std::vector<int> heights;
};

class DisplayOptions : public NadSheets {
  protected:
    void SetUp() override {
        NadSheets::SetUp();
        ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
    }
    void Registry_Of_Two() {
        Write_Text(exec_ / "Stahl" / "APP0153.DEF", "#NADS 8\n");
        Write_Text(exec_ / "Beton" / "APP0200.DEF", "#NADS 4\n");
        Scan_Application_Registry();
        ASSERT_EQ(Find_Current_Application(), 153);
    }
};

TEST_F(DisplayOptions, TheSheetIsEighteenPixelsAnEntryHighOrTheScreen) {
    Registry_Of_Two();
    Sheet_Recorder recorder;
    Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    const int screen = NPIXEL_Y;
    NPIXEL_Y = 200;  // 166 is not 59 less than the screen
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    NPIXEL_Y = screen;
    Wrx_Set_Window_System(before);
    EXPECT_EQ(recorder.heights, (std::vector<int>{18 * 2 + 130, 200}));
}

TEST_F(DisplayOptions, OkTakesTheChoiceCancelKeepsItForTheNextOpening) {
    // The sheet spans (480, 429)-(799, 594): the radio of entry i at y
    // 522 + 18 i, "alle Regeln darstellen" at y 484; cancel and ok at y 575.
    Registry_Of_Two();
    const int cancel_x = 740, ok_x = 760, button_y = 575;
    struct Case {
        const char* what;
        int radio_y;
        int button_x;
        int result, cached, all_rules;
    };
    const Case cases[] = {
        {"entry 0, cancel", 522, cancel_x, 0, 153, 0},
        {"nothing clicked, ok: the abandoned choice", 0, ok_x, 1, 200, 0},
        {"all rules, ok", 484, ok_x, 1, 0, 1},
        {"entry 1 while all rules: disabled", 540, ok_x, 1, 0, 1},
    };
    for (const Case& c : cases) {
        if (c.radio_y) Wrx_Script_Click(530, c.radio_y);
        Wrx_Script_Click(c.button_x, button_y);
        EXPECT_EQ(NAD_Display_Options_Sheet(), c.result) << c.what;
        EXPECT_EQ(Find_Current_Application(), c.cached) << c.what;
        EXPECT_EQ(NAD_All_Rules, c.all_rules) << c.what;
        EXPECT_EQ(Wrx_Script_Pending(), 0) << c.what;
    }
}

TEST_F(DisplayOptions, AnEmptyRegistryShowsEveryRule) {
    Scan_Application_Registry();
    ASSERT_TRUE(NAD_Registry().empty());
    // The sheet is 130 high, from y 447: "Darstellung optimieren für" at y
    // 524, ok at y 558.
    Wrx_Script_Click(530, 520);
    Wrx_Script_Click(760, 558);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(Find_Current_Application(), 0);
    EXPECT_EQ(NAD_All_Rules, 1);
    EXPECT_EQ(NAD_Part_Used(3, 0), 1);
}

}  // namespace
