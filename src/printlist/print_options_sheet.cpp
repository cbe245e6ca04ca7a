/*
 * Shows the print options of a joint on a property sheet and edits them in place, the widgets
 * holding pointers straight into the record. Edit_Print_Options opens the sheet and loops: build
 * the page, run the preface editor if its button was pressed, wait for an event, and build again,
 * so that rows depending on other settings appear or vanish. The detailed combination takes a
 * detour: its controls work on the globals Detail_Mode and Detail_Number, which are loaded from
 * the record before the first build and written back when the loop ends.
 */
#include "printlist/print_options_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/small_dialogs.h"
#include "dialogs/user_comment.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_sheets.h"
#include "printlist/screen_colours.h"

int Print_Options_Preface_Button = 0;

namespace {

constexpr int kRow = 22;    // row spacing of the pages
constexpr int kRadio = 18;  // spacing of radio buttons
// Codes the sheet's controls are created with and Edit_Prop_Sheet is compared against; 0 is kept
// for a closed window, so no control may use it.
constexpr int kCodeOk = 8;
constexpr int kCodeCancel = 9;
constexpr int kCodeArea = 1;

// At file scope because the page's node keeps its address beyond the build; each build that shows
// the field sets it afresh from Detail_Mode.
int detail_number_open = 0;  // the number field beside "Lastkombination detailliert: Nr."

// Centre of the sheet for the next opening, kept for the run of the program; until used is set,
// the middle of the screen is taken.
struct Sheet_Memory {
    bool used = false;
    int centre_x = 0, centre_y = 0;
} sheet;

// The number fields' checks: the toolkit's clamps behind the view area's
// check signature.
void At_Least_One(int, double* value) {
    Clamp_At_Least_One(value);
}
// The drawing scale 1 : n as the print options' reader bounds it.
void Drawing_Scale(int, double* value) {
    // NaN is tested first because std::clamp would hand it through: its comparisons with NaN are
    // all false. It becomes 0, the scale chosen by the drawing; 1500 becomes 1000.
    if (!value) return;
    *value = std::isnan(*value) ? 0.0 : std::clamp(*value, 0.0, Print_Options_Max_Drawing_Scale);
}
void Percent_0_To_10(int, double* value) {
    if (value) *value = std::clamp(*value, 0.0, 10.0);
}

// The page's rows, each at its baseline.
struct Page {
    // Slot and style shared by the rows of one build. The colours and the font are read when a
    // Page is made, so each build takes the current ones; a copy with another enabled pointer
    // greys single rows.
    int slot;
    int* enabled = &Screen_Colors.Enabled_Always;
    int font = Screen_Colors.Font_Normal;
    int black = Screen_Colors.Color_Black;

    void Text(int x, int y, const char* text, int font_word) const {
        Add_Text_to_View_Area(slot, x, y, text, font_word, black, 0);
    }
    void Check(int x, int y, const char* label, int* value) const {
        Add_Checkbox_to_View_Area(slot, x, y, label, font, black, value, enabled);
    }
    // Buttons given the same value pointer form one group: own is the number that this button
    // stands for in it.
    void Radio(int x, int y, const char* label, int own, int* value) const {
        Add_Radio_Button_to_View_Area(slot, x, y, label, font, black, own, value, enabled);
    }
    // The check attaches to the last node added, so nothing may be added between the two calls.
    void Number(int x, int y, double* value, const char* format, View_Check_Function check) const {
        Add_Float_to_View_Area(slot, x, y, value, format, font, black, enabled);
        Set_Check_Function_of_Last_Node(slot, check);
    }
    void Band(int y1, int y2, const char* heading, int y) const {
        Add_Filled_Rect_to_View_Area(slot, 10, y1, 340, y2, Nearest_RGB_Color(203, 248, 235));
        Text(35, y, heading, Screen_Colors.Font_Bold);
    }
};

}  // namespace

void Build_Print_Options_Page(int slot, Print_Options* o) {
    if (!o) return;
    Clear_View_Area(slot);
    // Rows of the first block sit at fixed multiples of R, baseline n * 22 + 25; from the results
    // on, y runs along, since the number of rows there varies.
    const Page p{slot};
    const int a = CurOb_Application_Number();
    const int R = kRow, r = kRadio;

    p.Band(5, 25, "Eingabeprotokoll", 20);
    Add_Filled_Rect_to_View_Area(slot, 30, R + 11, 50, R + 30, Screen_Colors.Color_Pale_Yellow);
    // A click sets the flag in the build that follows it.
    Add_Action_Button(slot, 55, R + 25, &Print_Options_Preface_Button, "Vorbemerkungen", 0);
    char lines[32];
    std::snprintf(lines, sizeof lines, "(%d %s)", Preface_Line_Count,
                  Preface_Line_Count == 1 ? "Zeile" : "Zeilen");
    p.Text(175, R + 25, lines, p.font);
    p.Check(55, 2 * R + 25, "Grafik", &o->graphics);
    if (o->graphics) {
        p.Text(95, 2 * R + 25, "im Maßstab  1 :"_cp, p.font);
        p.Number(195, 2 * R + 25, &o->drawing_scale, "%5.1f", Drawing_Scale);
    }
    p.Check(55, 3 * R + 25, "Eingabeparameter", &o->input_parameters);
    // One row serves two fields. design_forces has its checkbox here for this application, and
    // further down under other labels for those with a FEM table or design values.
    if (a == kApp_Design_Forces_Print)
        p.Check(55, 4 * R + 25, "Bemessungskräfte"_cp, &o->design_forces);
    else
        p.Check(55, 4 * R + 25, "Materialsicherheitsbeiwerte", &o->material_factors);
    p.Check(55, 5 * R + 25, "zusätzliche Informationen"_cp, &o->extra_info);
    p.Check(55, 6 * R + 25, "Parameter des nationalen Anhangs", &o->nad_parameters);
    p.Check(55, 7 * R + 25, "Vorschriften", &o->rules);

    p.Band(8 * R + 20, 8 * R + 40, "Ergebnisse", 8 * R + 35);
    // Starts at 9 * 22 + 40 = 238; each later row advances y inside its own call, so the radio
    // buttons follow at 256 and 274.
    int y = 9 * R + 40;
    p.Radio(55, y, "ausführlich"_cp, 2, &o->result_level);
    p.Radio(55, y += r, "standard", 1, &o->result_level);
    p.Radio(55, y += r, "minimal", 0, &o->result_level);
    if (a == kApp_Notch_Fatigue)
        p.Radio(55, y += r, "maßgebender Kerbpunkt"_cp, 4, &o->result_level);
    if (!Application_In(a, kApps_Standard_Results)) {
        p.Radio(55, y += r, "tabellarisch", 3, &o->result_level);
        if (o->result_level == 3) {
            p.Radio(75, y += r, "maßgebende Lastkombination detailliert"_cp, 1, &Detail_Mode);
            p.Radio(75, y += r, "Lastkombination detailliert: Nr.", 2, &Detail_Mode);
            // The number stands beside its radio button at all times, greyed
            // and closed to input unless that button is chosen.
            detail_number_open = Detail_Mode == 2;
            // A copy, so that only this row follows detail_number_open while p keeps its rows
            // enabled.
            Page number_row = p;
            number_row.enabled = &detail_number_open;
            number_row.Number(265, y, &Detail_Number, "%4.0f", At_Least_One);
            p.Radio(75, y += r, "keine detaillierte Ausgabe", 0, &Detail_Mode);
        }
        p.Radio(55, y += r, "maßgebende Lastkombination"_cp, 4, &o->result_level);
    }
    // The first checkbox below the radio buttons gets 5 pixels more, 27 instead of 22; this
    // remembers whether an optional row has already used that gap.
    bool after_radio = true;
    if (Application_In(a, kApps_FEM_Table)) {
        p.Check(55, y += R + 5, "optimierte Tabelle (FEM-Ergebnisse)", &o->design_forces);
        after_radio = false;
    } else if (Application_In(a, kApps_Design_Values)) {
        p.Check(55, y += R + 5, "Bemessungsgrößen"_cp, &o->design_forces);
        after_radio = false;
    }
    p.Check(55, y += R + (after_radio ? 5 : 0), "Zwischenergebnisse", &o->intermediate_results);
    p.Check(55, y += R, "Erläuterungsskizzen"_cp, &o->sketches);
    p.Check(55, y += R, "Abschnittsnummerierung unterdrücken"_cp, &o->no_numbering);
    if (!Application_In(a, kApps_Without_Tolerance)) {
        y += R + 5;
        p.Text(35, y, "Toleranz im Endergebnis", p.font);
        p.Number(190, y, &o->final_tolerance, "%4.1f", Percent_0_To_10);
        p.Text(235, y, "%", p.font);
    }
    Update_View_Area(slot);
}

int Print_Options_Preface_Action(Print_Options* o) {
    if (!o) return 0;
    int pressed = 0;
    if (Print_Options_Preface_Button) {
        Print_Options_Detail_To_Record(o);
        // The editor needs its own copy, because emptying the record's preface next frees the text
        // it points to. Print_Options_Set_Preface copies what comes back, so the edited text is
        // freed here.
        char* copy = nullptr;
        if (o->preface) {
            copy = Mem_Strdup(__FILE__, __LINE__, "char", o->preface);
            if (!copy) Out_Of_Memory_Abort();
        }
        Print_Options_Set_Preface(o, nullptr);
        char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
        Print_Options_Set_Preface(o, edited);
        if (edited) Mem_Free(__FILE__, __LINE__, "char", edited);
        Print_Options_Detail_From_Record(o);
        Print_Options_Preface_Button = 0;
        pressed = 1;
    }
    // Also runs without a press: the call before the first build thereby gives the page its line
    // count.
    Preface_Line_Count = Print_Options_Break_Preface(o);
    return pressed;
}

int Edit_Print_Options(Print_Options* o) {
    if (!o) return 0;
    if (!sheet.used) {
        sheet.used = true;
        sheet.centre_x = NPIXEL_X / 2;
        sheet.centre_y = NPIXEL_Y / 2;
    }
    // 185 and 292 are the offsets from the centre to the left and top edges; the same numbers
    // restore the centre after the loop.
    int x1 = sheet.centre_x - 185, x2 = sheet.centre_x + 184;
    int y1 = sheet.centre_y - 292, y2 = sheet.centre_y + 292;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Ausdrucksteuerung", 16, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 14, y2 - 29, 1, kCodeCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 1, 0, 0, "ec301_ausdruck");
    Add_Single_Button_to_PS(x2 - 40, y2 - 29, 1, kCodeOk, 0, SYMBOLIC_OK_RASTER, 0);
    const int slot = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 0, kCodeArea);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();

    // Must come before the first build, which reads Detail_Mode and Preface_Line_Count.
    Print_Options_Detail_From_Record(o);
    Print_Options_Preface_Action(o);
    for (;;) {
        Build_Print_Options_Page(slot, o);
        // Checked after the build because the button's flag is set during it; the second build
        // then shows the new line count.
        if (Print_Options_Preface_Action(o)) Build_Print_Options_Page(slot, o);
        const int code = Edit_Prop_Sheet();
        if (code == kCodeArea) {
            Edit_View_Area(slot);
        } else if (code == kCodeOk || code == kCodeCancel || code == 0) {
            break;  // 0: the window was closed
        }
    }
    // Taken from the edges as Check_Prop_Sheet_Frames left them plus the displacement: a centre of
    // 640 gives x1 = 455, and unmoved 455 + 185 = 640 again.
    sheet.centre_x = x1 + 185 + dx;
    sheet.centre_y = y1 + 292 + dy;
    Free_View_Area(slot);
    Undefine_Prop_Sheet();
    // The radio buttons changed only the globals, so without this the choice would be lost. Mode 2
    // with number 3 is stored as -3: -3.1 cut towards zero.
    Print_Options_Detail_To_Record(o);
    return 0;
}
