// The window of the design program run in-process on the scripted window
// system: the end paths with their files, the toolbar's commands and the
// separate graphics window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "annex/annex_fixture.h"
#include "annex/nad.h"
#include "annex/nad_project.h"
#include "app/design_window.h"
#include "app/graphics_viewer.h"
#include "app/jointdesign.h"
#include "app/position.h"
#include "app/shell_services.h"
#include "dialogs/small_dialogs.h"
#include "dialogs/view_area.h"
#include "foundation/wrxbase.h"
#include "jd_test_paths.h"
#include "joint/exchange_file.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "parts/material.h"
#include "platform/capture.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

using annex_test::Read_Text;
using annex_test::Write_Text;
using annex_test::Written_By;
namespace fs = std::filesystem;

const fs::path kExample = fs::path(JD_SOURCE_DIR) / "examples" / "153-end-plate" / "P001_01.INP";

// Where the scripted clicks go on a 1280 x 1024 screen: the end menu
// (centred: its second choice, confirm and cancel) and the annex selection
// sheet (its first row and OK).
constexpr int kEndSecondX = 555, kEndSecondY = 528;
constexpr int kEndConfirmX = 725, kEndCancelX = 545, kEndButtonY = 570;
constexpr int kAnnexRowX = 557, kAnnexRowY = 442, kAnnexOkX = 755, kAnnexOkY = 638;

// What the idle work of a test does (the scripted idle tick runs it).
std::function<void()> idle_work;
void Run_Idle_Work() {
    if (idle_work) idle_work();
}

class Design_Window : public annex_test::Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        pos_ = root_ / "pos";
        fs::create_directories(pos_);
        fs::create_directories(root_ / "temp");
        ::setenv("TEMP", (root_ / "temp").c_str(), 1);
        ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        Reset_Window_System();
        char message[160];
        ASSERT_EQ(Position_Set_Identity("P001", 1, 12, 0, message, sizeof message), 0);
        Set_Base_Dir((pos_ / "P001").c_str());
        Shell_Register_Services();
        std::snprintf(Position_Number, sizeof Position_Number, "%s", "1.01");
        std::snprintf(Position_Title, sizeof Position_Title, "%s", "Traeger an Stuetze");
        fs::copy_file(kExample, Input());
        Write_Text(Log(), "Schnittgrößen aus Position 4\n");
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        idle_work = nullptr;
        Reset_Window_System();
        Set_Base_Dir(nullptr);
        Position_Number[0] = Position_Title[0] = '\0';
        ::unsetenv("TEMP");
        ::unsetenv("WRX_APPLICATION_NUMBER");
        NPIXEL_X = screen_w_;
        NPIXEL_Y = screen_h_;
        Annex_Test::TearDown();
    }
    static void Reset_Window_System() {
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Forget_Dialog_Positions();
        Clear_Message_Answers();
        Graphics_Viewer_Reset();
        Define_Call_Allways_Function(Run_Idle_Work);
        Activate_Call_Allways_Function(1);
    }
    fs::path Input() const { return pos_ / "P001_01.INP"; }
    fs::path Log() const { return pos_ / "P001_01.EXP"; }
    fs::path Log_Backup() const { return pos_ / "P001_01_TMP.EXP"; }
    fs::path Print_List() const { return pos_ / "P001_01.OLI"; }
    fs::path Viewer_File() const { return pos_ / "P001_01.tmp"; }

    // The user chooses a toolbar command.
    static void Toolbar(int command) {
        const Toolbar_Place p = Main_Toolbar_Place(command);
        const int x = (p.x1 + p.x2) / 2, y = (p.y1 + p.y2) / 2;
        Wrx_Script_Move(x, y);  // onto the bar: the window hands over to it
        Wrx_Script_Move(x, y);  // the bar shows the item under the pointer
        Wrx_Script_Press(x, y);
        Wrx_Script_Release(x, y);
        Wrx_Script_Move(x, 300);  // off the bar again
    }
    // The end menu with its first choice (save and end) confirmed.
    static void End_Saving() {
        Toolbar(kCommand_End);
        Wrx_Script_Click(kEndConfirmX, kEndButtonY);
    }
    static void End_Without_Saving() {
        Toolbar(kCommand_End);
        Wrx_Script_Click(kEndSecondX, kEndSecondY);
        Wrx_Script_Click(kEndConfirmX, kEndButtonY);
    }
    static void End_Cancelled() {
        Toolbar(kCommand_End);
        Wrx_Script_Click(kEndSecondX, kEndSecondY);
        Wrx_Script_Click(kEndCancelX, kEndButtonY);
    }
    // An import during the session adds to the log.
    void Import_During_Session() {
        idle_work = [this] { Write_Text(Log(), "Schnittgrößen aus Position 7\n"); };
        Wrx_Script_Idle();
    }
    static std::string Bytes(Joint_Record* joint) {
        return Written_By([&](FILE* f) { EXPECT_EQ(Joint_Write(f, joint), 0); });
    }

    fs::path pos_;
    const int screen_w_ = NPIXEL_X, screen_h_ = NPIXEL_Y;
};

TEST_F(Design_Window, EndPathsSaveOrRestoreTheirFiles) {
    struct Case {
        const char* what;
        std::function<void()> script;
        int exit_code;
        bool saved;
    };
    const Case cases[] = {
        {"save and end", [] { End_Saving(); }, 1, true},
        {"end without saving", [] { End_Without_Saving(); }, 0, false},
        {"end menu cancelled, then saved", [] { End_Cancelled(), End_Saving(); }, 1, true},
        {"close answered yes",
         [] {
             Queue_Message_Answer(1);
             Wrx_Script_Close();
         },
         0, false},
        {"close answered no, then saved",
         [] {
             Queue_Message_Answer(0);
             Wrx_Script_Close();
             End_Saving();
         },
         1, true},
    };
    const std::string input_before = Read_Text(kExample);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Print_List());
        fs::remove(Input());
        fs::copy_file(kExample, Input());
        Write_Text(Log(), "Schnittgrößen aus Position 4\n");
        Reset_Window_System();
        Import_During_Session();
        c.script();

        EXPECT_EQ(Jointdesign_Interactive(), c.exit_code);
        EXPECT_FALSE(fs::exists(Log_Backup())) << "the backup lives only while the window is open";
        if (c.saved) {
            EXPECT_NE(Read_Text(Print_List()).find("#END_OF_TEXT"), std::string::npos);
            Joint_Record read_back{};
            ASSERT_EQ(Read_Input_File(Input().c_str(), &read_back), 0);
            EXPECT_EQ(Bytes(&read_back), Bytes(Program_Joint()));
            EXPECT_NE(Read_Text(Input()).find("ACTIV_NADNAME"), std::string::npos);
            Joint_Release(&read_back);
            EXPECT_EQ(Read_Text(Log()), "Schnittgrößen aus Position 7\n") << "the import is kept";
        } else {
            EXPECT_FALSE(fs::exists(Print_List()));
            EXPECT_EQ(Read_Text(Input()), input_before);
            EXPECT_EQ(Read_Text(Log()), "Schnittgrößen aus Position 4\n") << "the import undone";
        }
    }
}

TEST_F(Design_Window, TheAnnexButtonOpensTheSelectionWhoseChoiceIsSaved) {
    ASSERT_NE(Read_Text(Input()).find("Deutschland"), std::string::npos);
    Toolbar(kCommand_Annex);
    Wrx_Script_Click(kAnnexRowX, kAnnexRowY);  // the first row: the standard parameters
    Wrx_Script_Click(kAnnexOkX, kAnnexOkY);
    End_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 1);
    EXPECT_STREQ(NAD_Current_Name(), kNAD_Name_Standard);
    FILE* saved = std::fopen(Input().c_str(), "r");
    ASSERT_NE(saved, nullptr);
    NAD_Set(kNAD_Name_Germany);
    NAD_Read_Project(saved);
    std::fclose(saved);
    EXPECT_STREQ(NAD_Current_Name(), kNAD_Name_Standard);
}

// A program of the desktop that notes its arguments, one a line.
void Install_Noting_Program(const fs::path& dir, const char* name, const fs::path& note,
                            int exit_code) {
    const fs::path program = dir / name;
    Write_Text(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + note.string() + ".part'\nmv '" +
                            note.string() + ".part' '" + note.string() + "'\nexit " +
                            std::to_string(exit_code) + "\n");
    ::chmod(program.c_str(), 0755);
}

std::string Wait_For(const fs::path& file);

// Preview and print write the print list and its PDF beside it and hand the
// PDF to the desktop's viewer (xdg-open) or printer (lp) as one argument;
// plot shows the plot file as a PDF; without them the PDF is named.
TEST_F(Design_Window, PreviewPrintAndPlotHandThePdfToTheDesktop) {
    const fs::path bin = root_ / "bin", opened = root_ / "opened.txt", printed = root_ / "lp.txt";
    fs::create_directories(bin);
    Install_Noting_Program(bin, "xdg-open", opened, 0);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    const char* old_display = std::getenv("DISPLAY");
    const std::string saved_display = old_display ? old_display : "";
    const fs::path old_cwd = fs::current_path();
    fs::current_path(pos_);  // the plot file is written into the working folder
    const std::string list_pdf = (pos_ / "P001_01.pdf").string();
    const std::string plot_pdf = (pos_ / "P0010012.pdf").string();
    struct Case {
        const char* name;
        int command;
        bool display;
        int lp;  // lp's exit code; -1: no lp
        std::string said;
        const fs::path* note;
        std::string noted;
    };
    const Case cases[] = {
        {"preview", kCommand_Preview, true, 0,
         "Die Ausgabeliste wird im Anzeigeprogramm geöffnet: " + list_pdf, &opened,
         list_pdf + "\n"},
        {"preview without display", kCommand_Preview, false, 0,
         "Ohne Bildschirm wird nichts angezeigt; die Ausgabeliste steht als PDF in " + list_pdf +
             ".",
         nullptr, ""},
        {"print", kCommand_Print, false, 0,
         "Die Ausgabeliste ist an den Standarddrucker gesandt: " + list_pdf, &printed,
         "--\n" + list_pdf + "\n"},
        {"print without printer", kCommand_Print, false, 1,
         "Der Druck ist fehlgeschlagen (lp endete mit 1); die Ausgabeliste steht als PDF in " +
             list_pdf + ".",
         &printed, "--\n" + list_pdf + "\n"},
        {"print without CUPS", kCommand_Print, true, -1,
         "Kein Druckdienst (CUPS, lp) gefunden; die Ausgabeliste steht als PDF in " + list_pdf +
             ".",
         nullptr, ""},
        {"plot", kCommand_Plot, true, 0, "Der Plan wird im Anzeigeprogramm geöffnet: " + plot_pdf,
         &opened, plot_pdf + "\n"},
    };
    ::setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& p :
             {Print_List(), fs::path(list_pdf), fs::path(plot_pdf), opened, printed})
            fs::remove(p);
        fs::remove(bin / "lp");
        if (c.lp >= 0) Install_Noting_Program(bin, "lp", printed, c.lp);
        if (c.display)
            ::setenv("DISPLAY", ":99", 1);
        else
            ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        Reset_Window_System();
        Message_Capture messages;
        Toolbar(c.command);
        End_Without_Saving();
        EXPECT_EQ(Jointdesign_Interactive(), 0);
        const std::string said = messages.Text();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(fs::exists(Print_List()));
        const std::string pdf = c.command == kCommand_Plot ? plot_pdf : list_pdf;
        EXPECT_EQ(Read_Text(pdf).rfind("%PDF-", 0), 0u);
        if (c.note) {
            EXPECT_EQ(Wait_For(*c.note), c.noted);
        }
    }
    ::setenv("PATH", old_path.c_str(), 1);
    if (old_display)
        ::setenv("DISPLAY", saved_display.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
    fs::current_path(old_cwd);

    Reset_Window_System();
    Message_Capture messages;
    Toolbar(kCommand_Help);
    End_Without_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 0);
    EXPECT_NE(messages.Text().find("Die Hilfe ist in dieser Fassung nicht verfügbar"),
              std::string::npos);
}

// A viewer that notes its arguments, one a line.
void Install_Noting_Viewer(const fs::path& exec, const fs::path& note) {
    const fs::path viewer = exec / kViewer_Program;
    Write_Text(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + note.string() + "'\n");
    ::chmod(viewer.c_str(), 0755);
}

std::string Wait_For(const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Read_Text(file);
}

TEST_F(Design_Window, TheViewerGetsTheJointFileAndTheTitleAsArgumentsAndIsEndedAtTheEnd) {
    // A position with the separate window, whose title a shell would read,
    // and a column web plate of open length on its bolted side: only the
    // computation knows its reach, from 45 + 206.72/2 = 148.36 mm above the
    // beam's top edge to 393.25 + 304.82/2 = 545.66 mm below it (the row's
    // T-stub and the compression zone, worked in the jointchecks test).
    Joint_Record joint{};
    ASSERT_EQ(Read_Input_File(Input().c_str(), &joint), 0);
    joint.separate_window = 1;
    Column_Member& column = joint.connection.column;
    column.web_plate_count = 1;
    column.web_plate.t = 11.0;
    column.web_plate.l = 0.0;
    Material_Copy(&column.profile.material, &column.web_plate.material);
    column.web_plate_weld = 8.0;
    FILE* f = std::fopen(Input().c_str(), "w");
    ASSERT_EQ(Joint_Write(f, &joint), 0);
    std::fclose(f);
    std::snprintf(Position_Title, sizeof Position_Title, "%s", "Stoss $(touch x); a'b");
    const fs::path note = root_ / "viewer-args.txt";
    Install_Noting_Viewer(exec_, note);

    std::string shown;
    idle_work = [&] { shown = Read_Text(Viewer_File()); };
    Wrx_Script_Idle();
    End_Without_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 0);

    // The joint, then the reach the design program computed (the viewer
    // does not compute).
    const std::string bytes = Bytes(&joint);
    ASSERT_EQ(shown.substr(0, bytes.size()), bytes);
    double top = 0.0, bottom = 0.0;
    ASSERT_EQ(std::sscanf(shown.c_str() + bytes.size(), " web_plate_reach %lf %lf", &top, &bottom),
              2);
    EXPECT_NEAR(top, -148.36, 0.01);
    EXPECT_NEAR(bottom, 545.66, 0.01);
    EXPECT_EQ(Wait_For(note), Viewer_File().string() + "\nPosition~1.01~-~Stoss~$(touch~x);~a'b\n");
    EXPECT_FALSE(fs::exists(pos_ / "x"));
    EXPECT_EQ(Read_Text(Viewer_File()), kJoint_Viewer_End_Line);
    Joint_Release(&joint);
}

// A frame made smaller or larger is filled again: the work area follows the
// client area to 4 pixels inside it, and the sketch is fitted into it anew
// rather than cropped.
TEST_F(Design_Window, ResizedWindowRefitsItsWorkArea) {
    std::vector<std::pair<int, int>> corners;
    idle_work = [&] {
        const Wrx_Sheet* s = Wrx_Sheet_Of(1);
        if (!s) return;
        for (const Wrx_Member& m : s->members)
            if (m.kind == Wrx_Member_Kind::Area) {
                corners.emplace_back(m.x2, m.y2);
                break;
            }
    };
    Wrx_Script_Idle();
    Wrx_Script_Resize(900, 700);
    Wrx_Script_Idle();
    Wrx_Script_Resize(10, 10);  // smaller than the toolbar: the area keeps a ruler's room
    Wrx_Script_Idle();
    End_Without_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 0);
    idle_work = nullptr;
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[0], std::make_pair(1280 - 5, 1024 - 5));
    EXPECT_EQ(corners[1], std::make_pair(900 - 5, 700 - 5));
    EXPECT_EQ(corners[2], std::make_pair(4 + 17, 45 + 17));
}

// A frame made narrower or lower shows its panel beyond the area's new
// edges: nothing of the sketch drawn while it was larger stays in the
// 4-pixel strips along the right and the bottom edge, nor beyond them.
TEST_F(Design_Window, AResizedWindowShowsItsPanelBeyondTheAreasNewEdges) {
    Px_Recording_Canvas log;
    Px_Canvas* old = Px_Set_Canvas(&log);
    Wrx_Script_Idle();
    Wrx_Script_Resize(900, 700);
    Wrx_Script_Idle();
    End_Without_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 0);
    Px_Set_Canvas(old);
    int r = 0, g = 0, b = 0;
    pxQCR(GetWRXColor(WRX_Color_Panel), &r, &g, &b);
    const std::string panel =
        " c=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    const auto painted = [&](const std::string& rect) {
        for (const std::string& line : log.Lines())
            if (line.rfind(rect, 0) == 0 && line.find(panel) != std::string::npos) return true;
        return false;
    };
    // The area now ends at (895, 695); the toolbar band above y 45 is left
    // to the toolbar.
    EXPECT_TRUE(painted("pxRect 896 45 1279 1023")) << "the right edge";
    EXPECT_TRUE(painted("pxRect 4 696 1279 1023")) << "the bottom edge";
}

TEST_F(Design_Window, WithoutTheSeparateWindowNoViewerIsStartedAndNoFileLeft) {
    Joint_Record joint{};
    ASSERT_EQ(Read_Input_File(Input().c_str(), &joint), 0);
    ASSERT_EQ(joint.separate_window, 0);
    const fs::path note = root_ / "viewer-args.txt";
    Install_Noting_Viewer(exec_, note);
    End_Without_Saving();
    EXPECT_EQ(Jointdesign_Interactive(), 0);
    EXPECT_EQ(Graphics_Viewer_Process(), -1);
    EXPECT_FALSE(fs::exists(Viewer_File()));
    EXPECT_FALSE(fs::exists(note));
    Joint_Release(&joint);
}

}  // namespace
