#include "app/design_window.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "annex/nad_project.h"
#include "annex/nad_sheets.h"
#include "app/graphics_viewer.h"
#include "app/jointdesign.h"
#include "app/position.h"
#include "dialogs/image_toolbar.h"
#include "dialogs/small_dialogs.h"
#include "dialogs/tool_clients.h"
#include "foundation/wrxbase.h"
#include "joint/exchange_file.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "jointchecks/compute_joint.h"
#include "oliview/desktop.h"
#include "oliview/oli_pdf.h"
#include "oliview/spf_render.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "printlist/print_options_sheet.h"
#include "screen/joint_sketch.h"

namespace {

// Codes that end the edit of the main sheet.
enum : int { kCode_Toolbar = 1, kCode_Close = 2 };
// The main loop goes on.
constexpr int kGo_On = -1;

// Toolbar items: cells of 42 x 37 in the atlas "Buttons.bmp", one column per
// item from x 1, 43 pixels apart; the looks normal, hover, inactive and
// pressed at y 51, 89, 127 and 165.  The items stand 43 pixels apart from
// (4, 2) of the window.
constexpr int kItems = 7;
constexpr int kItem_W = 42, kItem_H = 37, kItem_Step = 43, kBar_Left = 4, kBar_Top = 2;
constexpr int kBar_Bottom = kBar_Top + kItem_H + 2;
constexpr int kRuler_Band = 17;

const char* const kHints[kItems] = {
    "Bearbeitung beenden",
    "Nationaler Anhang",
    "Ausdrucksteuerung",
    "Vorschau der Ausgabeliste",
    "Ausgabeliste drucken",
    "Plotdatei und Planbearbeitung",
    "Hilfe",
};

Image_Toolbar_Item toolbar_items[kItems];
Image_Toolbar toolbar{};

struct Window_State {
    int area = 0;
    bool close_requested = false;
    bool log_existed = false;
    bool log_backed_up = false;
    char title[sizeof Position_Number + sizeof Position_Title + 16] = "";
} window;

void Build_Toolbar() {
    for (int i = 0; i < kItems; ++i) {
        const int cell = 1 + kItem_Step * i;
        toolbar_items[i] = {kItem_W,
                            kItem_H,
                            cell,
                            51,
                            cell,
                            89,
                            cell,
                            127,
                            cell,
                            165,
                            kBar_Left + kItem_Step * i,
                            kBar_Top,
                            1,
                            i + 1,
                            kHints[i],
                            nullptr};
    }
    toolbar = {kItems,
               0,
               0,
               kBar_Left + kItem_Step * (kItems - 1) + kItem_W + 1,
               kBar_Bottom,
               "Buttons.bmp",
               toolbar_items};
}

// ---- Work area: the joint's screen sketch with rulers -------------------------

// All sides that the joint has.
constexpr int kSketch_All_Sides = 2;

void Draw_Work_Area(int, int, int, int x1, int y1, int x2, int y2, void*) {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(GetWRXColor(-21));
    pxRect(x1, y1, x2, y2);
    const Joint_Record* joint = Program_Joint();
    Sketch_Set_View(0, kSketch_All_Sides);
    // A column web plate of open length drawn as long as the list states it
    // (a bolted side's reach needs the computation).
    auto drawn = std::make_unique<Joint_Connection>(joint->connection);
    Joint_Column_Web_Plate_Reach_Set(joint, drawn.get());
    Joint_Draw_Sketch(x1 + kRuler_Band, y1 + kRuler_Band, x2, y2, 0.0, drawn.get());
    Draw_Joint_Sketch_Rulers(kRuler_Band, x1, y1, x2, y2);
    pxFgc(colour);
}

// The frame's client area is now width x height: the work area follows it
// to 4 pixels inside the frame, and the sketch is fitted into it anew.
void Resize(int width, int height) {
    const int x2 = std::max(kBar_Left + kRuler_Band, std::min(width, NPIXEL_X) - 1 - 4);
    const int y2 = std::max(kBar_Bottom + 4 + kRuler_Band, std::min(height, NPIXEL_Y) - 1 - 4);
    // Beyond the area's new edges the frame shows its panel, not what the
    // area drew there while it was wider or higher.
    int colour = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQFgc(&colour);
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(GetWRXColor(WRX_Color_Panel));
    pxRect(x2 + 1, kBar_Bottom + 4, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxRect(kBar_Left, y2 + 1, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxView(v1, v2, v3, v4);
    pxFgc(colour);
    Reshape_Scrollable_Area_PS(window.area, kBar_Left, kBar_Bottom + 4, x2, y2, 0, 0, 0, 0);
    Redraw_Scrollable_Area_PS(window.area);
}

void Show_Window() {
    Redraw_Scrollable_Area_PS(window.area);
    Draw_Image_Toolbar(&toolbar);
}

void Build_Window() {
    Build_Toolbar();
    const int x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, x2, y2, 0, 0, window.title, 8, 1);
    const int bar =
        Add_Escape_Area_to_PS(toolbar.x1, toolbar.y1, toolbar.x2, toolbar.y2, 0, kCode_Toolbar);
    Set_Escape_Area_to_MouseMoveEvent(bar, 1);
    window.area = Add_Scrollable_Area_to_PS(kBar_Left, kBar_Bottom + 4, x2 - 4, y2 - 4, 1, 0, 10,
                                            10, Draw_Work_Area, nullptr, 0);
    Set_Windows_Break_Button(kCode_Close);
    Activate_Prop_Sheet();
    Draw_Image_Toolbar(&toolbar);
}

// ---- Files of the position ----------------------------------------------------------

// Reads the input file into the program's joint.  The result of
// Read_Input_File (an unreadable file has shown its box and left the
// defaults).
int Read_Joint() {
    char path[kMaxPath + 1];
    if (Make_Base_Path(path, Input_File_Name(), sizeof path) == nullptr) {
        Joint_Defaults(Program_Joint());
        return 3;
    }
    return Read_Input_File(path, Program_Joint());
}

// The import log is backed up while the position is open, so that ending
// without saving can put it back.
void Back_Up_Import_Log(bool new_position) {
    window.log_existed = Base_File_Exists(Import_Log_Name()) == 1;
    window.log_backed_up = false;
    if (window.log_existed && !new_position)
        window.log_backed_up = Copy_Base_File(Import_Log_Name(), Import_Log_Backup_Name(), 0) == 1;
}

// The import log as it was at the start.  A backup that cannot be copied
// back is kept.
void Restore_Import_Log() {
    if (window.log_backed_up) {
        if (Copy_Base_File(Import_Log_Backup_Name(), Import_Log_Name(), 0) == 1)
            Remove_Base_File(Import_Log_Backup_Name());
        else
            PrintMessage("%s %s%s", "Das Importprotokoll kann nicht zurückgeschrieben werden:"_cp,
                         Get_Base_Dir(), Import_Log_Backup_Name());
    } else if (!window.log_existed) {
        Remove_Base_File(Import_Log_Name());
    }
}

// Writes the joint and the annex key into the input file: first into a
// file beside it, which then replaces it, so that a failed write never
// leaves a cut input file.  0 written.
int Write_Input_File(Joint_Record* joint) {
    char part_name[32];
    std::snprintf(part_name, sizeof part_name, "%s.new", Input_File_Name());
    FILE* file = Fopen_Base(part_name, "w");
    int result = 1;
    if (file != nullptr) {
        result = Joint_Write(file, joint);
        if (result == 0) NAD_Save_To_Project(file);
        if (std::ferror(file)) result = 1;
        if (std::fclose(file) != 0) result = 1;
        if (result == 0 && Rename_Base_File(part_name, Input_File_Name()) != 1) result = 1;
        if (result != 0) Remove_Base_File(part_name);
    }
    if (result != 0)
        PrintMessage("%s %s%s", "Die Eingabedatei kann nicht geschrieben werden:"_cp,
                     Get_Base_Dir(), Input_File_Name());
    return result;
}

// ---- Ends -----------------------------------------------------------------------------

int End_Without_Saving() {
    Restore_Import_Log();
    End_Graphics_Viewer();
    return kExit_Nothing;
}

// A save that fails tells the user and goes back to the window: nothing
// may be reported as saved that was not.
int Save_And_End() {
    Joint_Record* joint = Program_Joint();
    if (Write_Position_Print_List(joint) != 0 || Write_Input_File(joint) != 0) return kGo_On;
    Remove_Base_File(Import_Log_Backup_Name());
    End_Graphics_Viewer();
    return kExit_Done;
}

int End_Menu() {
    switch (Edit_End_Menu()) {
        case 1:
            return Save_And_End();
        case 0:
            return End_Without_Saving();
        default:
            return kGo_On;
    }
}

// The frame's close: asks, and ends without saving when the user agrees or
// when no answer can come any more.
int Close_Request() {
    window.close_requested = false;
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (Answer_is_Yes(0) || Wrx_Current_Window_System()->Ended()) return End_Without_Saving();
    return kGo_On;
}

// Registered with the frame: a close while a dialog runs is answered when
// the main loop has control again.
void Close_Frame() {
    window.close_requested = true;
}

// ---- Commands ----------------------------------------------------------------------

// ---- Preview, print and plot: PDFs for the desktop's viewer and printer ------------

// A file of the working folder as an absolute path (the viewer and lp may
// run elsewhere); the path as given when it cannot be made absolute.
std::string Absolute(const char* path) {
    std::error_code error;
    const std::filesystem::path p = std::filesystem::absolute(path, error);
    return error ? std::string(path) : p.string();
}

// The print list written as a PDF beside it (P001_01.OLI: P001_01.pdf).
// 0 written, its path in *pdf; else the message has been shown.
int Write_Print_List_Pdf(std::string* pdf) {
    char list[kMaxPath + 1], target[kMaxPath + 1], name[32];
    const int stem = int(std::strlen(Print_List_Name)) - 4;  // without ".OLI"
    std::snprintf(name, sizeof name, "%.*s.pdf", stem > 0 ? stem : 0, Print_List_Name);
    if (Make_Base_Path(list, Print_List_Name, sizeof list) == nullptr ||
        Make_Base_Path(target, name, sizeof target) == nullptr) {
        PrintMessage("%s", "Der Name der Ausgabeliste ist zu lang."_cp);
        return 1;
    }
    *pdf = Absolute(target);
    std::string message;
    if (Oliview_Print_List_To_Pdf(list, pdf->c_str(), window.title, &message, nullptr) !=
        kOliview_Done) {
        PrintMessage("%s %s", "Die Ausgabeliste kann nicht als PDF geschrieben werden:"_cp,
                     message.c_str());
        return 1;
    }
    return 0;
}

// Opens a PDF with the desktop's viewer, or says where it is.  what: "die
// Ausgabeliste" or "der Plan"; shown: the same at the start of a sentence.
void Show_Pdf(const std::string& pdf, const char* what, const char* shown) {
    switch (Desktop_Open(pdf.c_str())) {
        case kDesktop_Done:
            PrintMessage("%s %s %s", shown, "wird im Anzeigeprogramm geöffnet:"_cp, pdf.c_str());
            break;
        case kDesktop_No_Display:
            PrintMessage("%s %s %s %s.", "Ohne Bildschirm wird nichts angezeigt;", what,
                         "steht als PDF in", pdf.c_str());
            break;
        case kDesktop_Missing:
            PrintMessage("%s %s %s %s.", "Kein Anzeigeprogramm (xdg-open) gefunden;", what,
                         "steht als PDF in", pdf.c_str());
            break;
        default:
            PrintMessage("%s %s %s %s.",
                         "Das Anzeigeprogramm (xdg-open) kann nicht gestartet werden;", what,
                         "steht als PDF in", pdf.c_str());
            break;
    }
}

void Preview() {
    std::string pdf;
    if (Write_Position_Print_List(Program_Joint()) != 0 || Write_Print_List_Pdf(&pdf) != 0) return;
    Show_Pdf(pdf, "die Ausgabeliste", "Die Ausgabeliste");
}

void Print() {
    std::string pdf;
    if (Write_Position_Print_List(Program_Joint()) != 0 || Write_Print_List_Pdf(&pdf) != 0) return;
    int code = -1;
    switch (Desktop_Print(pdf.c_str(), &code)) {
        case kDesktop_Done:
            PrintMessage("%s %s",
                         "Die Ausgabeliste ist an den Standarddrucker gesandt:", pdf.c_str());
            break;
        case kDesktop_Missing:
            PrintMessage("%s %s.",
                         "Kein Druckdienst (CUPS, lp) gefunden; die Ausgabeliste steht als PDF in",
                         pdf.c_str());
            break;
        default:
            PrintMessage("%s %d%s %s.", "Der Druck ist fehlgeschlagen (lp endete mit", code,
                         "); die Ausgabeliste steht als PDF in", pdf.c_str());
            break;
    }
}

// The plot file is written with the drawings of the print list and shown
// as a PDF beside it (P0010001.SPF: P0010001.pdf).
void Plot() {
    if (Write_Position_Print_List(Program_Joint()) != 0) return;
    if (!Program_Joint()->print_options.graphics) {
        PrintMessage("%s",
                     "Die Zeichnungen sind in der Ausdrucksteuerung abgeschaltet; "
                     "es wurde keine Plotdatei geschrieben."_cp);
        return;
    }
    const std::string plot = Absolute(Position_Plot_File_Name);
    if (access(plot.c_str(), R_OK) != 0) {
        PrintMessage("%s %s", "Es wurde keine Plotdatei geschrieben:", plot.c_str());
        return;
    }
    const std::string pdf = plot.substr(0, plot.size() - 4) + ".pdf";
    std::string message;
    if (Spf_Render(plot.c_str(), pdf.c_str(), Spf_Format::Pdf, &message) != kOliview_Done) {
        PrintMessage("%s %s", "Der Plan kann nicht als PDF geschrieben werden:", message.c_str());
        return;
    }
    Show_Pdf(pdf, "der Plan", "Der Plan");
}

int Run_Command(int command) {
    Joint_Record* joint = Program_Joint();
    switch (command) {
        case kCommand_End:
            return End_Menu();
        case kCommand_Annex:
            NAD_Select();
            break;
        case kCommand_Print_Options:
            Edit_Print_Options(&joint->print_options);
            Update_Graphics_Viewer(joint, window.title);
            break;
        case kCommand_Preview:
            Preview();
            break;
        case kCommand_Print:
            Print();
            break;
        case kCommand_Plot:
            Plot();
            break;
        case kCommand_Help:
            PrintMessage("%s", "Die Hilfe ist in dieser Fassung nicht verfügbar."_cp);
            break;
        default:
            break;
    }
    return kGo_On;
}

int Main_Loop() {
    for (;;) {
        const int code = Edit_Prop_Sheet();
        int result = kGo_On;
        bool covered = false;  // a dialog drew over the window
        if (code == kCode_Toolbar) {
            const int command = Run_Image_Toolbar(&toolbar);
            if (command != 0) {
                result = Run_Command(command);
                covered = true;
            }
        } else if (code == kCode_Close) {
            result = Close_Request();
            covered = true;
        } else if (hitkey() >= 0) {
            getkey();  // keys of the window have no meaning here
        }
        if (result == kGo_On && window.close_requested) result = Close_Request();
        if (result != kGo_On) return result;
        if (covered) Show_Window();
    }
}

}  // namespace

Toolbar_Place Main_Toolbar_Place(int command) {
    const int i = command - 1;
    const int x = kBar_Left + kItem_Step * i;
    return {x, kBar_Top, x + kItem_W - 1, kBar_Top + kItem_H - 1};
}

void Jointdesign_Frame_Title(char* title, int size) {
    if (title == nullptr || size < 1) return;
    if (Position_Title[0] != '\0')
        std::snprintf(title, std::size_t(size), "Position %s - %s", Position_Number,
                      Position_Title);
    else
        std::snprintf(title, std::size_t(size), "Position %s", Position_Number);
}

int Jointdesign_Interactive() {
    Init_Prop_Sheets();
    Jointdesign_Frame_Title(window.title, int(sizeof window.title));
    WRXSetFrameTitle(window.title);
    WRXSetCloseFct(Close_Frame);
    window.close_requested = false;

    Joint_Position_Start();
    const int read = Read_Joint();
    Back_Up_Import_Log(read == 2);
    Update_Graphics_Viewer(Program_Joint(), window.title);

    Build_Window();
    WRXSetSizeFct(Resize);
    const int result = Main_Loop();
    WRXSetSizeFct(nullptr);
    Undefine_Prop_Sheet();
    WRXSetCloseFct(nullptr);
    return result;
}
