/*
 * Runs two modal sheets around one current annex name: the selection list and the warning that can
 * lead into it. Each sheet is built, activated and then driven by a loop over the codes of
 * Edit_Prop_Sheet until a closing code arrives. A click in the list only stores a row number in
 * pending_row; the next Draw_NAD_List turns it into the current name and draws the rows anew.
 * After the annex editor has run, the annexes are scanned and drawn again. Leaving the selection
 * by anything but OK restores the earlier name, and in both cases the current name is then
 * activated.
 */
#include "annex/nad_sheets.h"

#include <string>

#include "annex/nad.h"
#include "annex/nad_flags.h"
#include "annex/nad_internal.h"
#include "annex/nad_select.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kListRow = 25;
constexpr int kListFont = 0x1000;
constexpr int kNameFont = 0x11000;
constexpr int kWarningFont = 0x41003;
constexpr int kHighlightFont = 0x11003;
constexpr const char* kButtons = "NAD\\Buttons.bmp";
// The sheet's "..." button.
constexpr int kCode_More = 5;

// A sheet's remembered centre (the screen's at first use) and the sheet
// defined around it: `left` and `up` pixels to its left and top edge, `right`
// and `down` to the other two, moved onto the screen.
struct Centre {
    // The screen size is read at the first Define, not when the two static centres are
    // constructed.
    bool used = false;
    int x = 0, y = 0;
    void Define(int left, int up, int right, int down, const char* title, int* x1, int* y1, int* x2,
                int* y2) {
        if (!used) {
            used = true;
            x = NPIXEL_X / 2;
            y = NPIXEL_Y / 2;
        }
        *x1 = x - left;
        *y1 = y - up;
        *x2 = x + right;
        *y2 = y + down;
        // The check may shift the edges, so the centre is computed back from them and the next
        // opening starts from the corrected place. On a screen 800 wide with left 145, x is 400
        // and x1 255; if x1 becomes 265, x becomes 410.
        Check_Prop_Sheet_Frames(x1, y1, x2, y2);
        x = *x1 + left;
        y = *y1 + up;
        Define_Prop_Sheet(*x1, *y1, *x2, *y2, 1, 0, title, 16, 1);
    }
};
Centre selection_centre, warning_centre;

// The row clicked since the last drawing of the list, -1 none.
int pending_row = -1;

struct List_Colours {
    int white, names;
};
const List_Colours& Colours() {
    static const List_Colours colours{Nearest_RGB_Color(255, 255, 255),
                                      Nearest_RGB_Color(0, 100, 150)};
    return colours;
}

// Where the annex editor is looked for on the host: EXEC's folder; empty
// without EXEC.
std::string Editor_Native_Path() {
    const auto path = Exec_File_Path(kNAD_Editor);
    char native[4096];
    if (!path || !WRX_Native_Path(path->c_str(), native, sizeof native)) return {};
    return native;
}

// The annex editor on the host, none when it is not installed.
std::optional<std::string> Editor_Path() {
    const auto path = Exec_File_Path(kNAD_Editor);
    // Existence is tested on the converted host path, but the path returned is the unconverted
    // one, which Run_Editor hands to WRXSpawnv.
    if (!path || !Path_Exists(Editor_Native_Path().c_str())) return std::nullopt;
    return path;
}

// Starts the annex editor with the current annex name and waits for it.
// Without it the user is told so, and the sheet stays as it was.
void Run_Editor() {
    const auto path = Editor_Path();
    if (!path) {
        const std::string where = Editor_Native_Path();
        PrintMessage("%s\n%s", "Der Editor der Anwendungsdokumente ist nicht installiert:",
                     where.empty() ? "(EXEC ist nicht gesetzt)" : where.c_str());
        return;
    }
    // Without a current name the editor is started with kNAD_Name_Germany. The argument list has
    // to end with a null pointer.
    const char* name = NAD_Current_Name();
    const char* argv[] = {path->c_str(), name ? name : kNAD_Name_Germany, nullptr};
    WRXSpawnv(0, path->c_str(), argv);
}

}  // namespace

void Draw_NAD_List(int slot) {
    const std::vector<NAD_Entry>& list = NAD_List();
    // A click is applied before the drawing, so the frame lands on the new row in the same pass.
    // The number is checked against the present list and then cleared, so that a later redraw does
    // not select it again.
    if (pending_row >= 0 && pending_row < static_cast<int>(list.size()))
        NAD_Set_Current_Name(list[std::size_t(pending_row)].name.c_str());
    pending_row = -1;
    Clear_View_Area(slot);
    const char* current = NAD_Current_Name();
    // Stays 0 when no row has the current name, which asks for the top of the list. For row 4, y0
    // is 105 and target 130: the range 95 to 165 then holds the row's frame from 104 to 128.
    int target = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const NAD_Entry& e = list[i];
        const int y0 = 5 + kListRow * static_cast<int>(i);
        if (current && e.name == current) {
            Add_Filled_Rect_to_View_Area(slot, 2, y0 - 1, 240, y0 + 23, Colours().white);
            Add_Line_to_View_Area(slot, 2, y0 - 1, 240, y0 - 1, BLACK_CI);
            Add_Line_to_View_Area(slot, 240, y0 - 1, 240, y0 + 23, BLACK_CI);
            Add_Line_to_View_Area(slot, 240, y0 + 23, 2, y0 + 23, BLACK_CI);
            Add_Line_to_View_Area(slot, 2, y0 + 23, 2, y0 - 1, BLACK_CI);
            target = y0 + 25;
        }
        // The box gets the address of the entry's own flag_index, which ties the area to the
        // present list; a new scan must therefore be followed by a redraw.
        Add_Callback_Box_to_View_Area(slot, 5, y0 + 2, 220, y0 + 27,
                                      const_cast<int32_t*>(&e.flag_index), Draw_NAD_List_Flag);
        const std::string shown = NAD_List_Shown_Name(e.name.c_str());
        // The first two rows get their colour by position, not by name, so it depends on the order
        // of the list.
        Add_Text_to_View_Area(slot, 37, y0 + 14, shown.c_str(), kNameFont,
                              i < 2 ? Colours().names : BLACK_CI, 0);
        Add_Button_to_View_Area(slot, 2, y0 - 1, 220, y0 + 23, static_cast<int>(i), &pending_row);
    }
    Scroll_View_Area_To(slot, 0, target - 35, 100, target + 35);
    Update_View_Area(slot);
}

int NAD_Select_Sheet() {
    Scan_NAD_List();
    const char* before = NAD_Current_Name();
    // A copy, because clicks change the current name while the sheet is open. had_name keeps "no
    // name" apart from an empty one for the restore after a cancel.
    const std::string previous = before ? before : "";
    const bool had_name = before != nullptr;
    const int button_background = Nearest_RGB_Color(212, 208, 200);
    const int buffered = pxBuff(-1);

    int x1, y1, x2, y2;
    selection_centre.Define(145, 145, 145, 144, "Nationale Anwendungsdokumente", &x1, &y1, &x2,
                            &y2);
    // The codes of this sheet: 1 the list, 2 OK, 3 cancel, 4 the strip, 5 the "..." button.
    const int cancel =
        Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    // "...": the annex editor, as the strip's editor button.
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, kCode_More, 0, SYMBOLIC_MORE_RASTER, 0);
    Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");

    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, 1);
    const int list = Create_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    const int strip_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 4);
    Set_Escape_Area_to_MouseMoveEvent(strip_escape, 1);
    const int strip = Create_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Set_View_Area_Background(strip, GetWRXColor(-1));
    Set_View_Area_Frameflag(strip, 0);
    int result = 0;
    Add_Text_to_View_Area(strip, 3, 13, "Auswahl:", kListFont, BLACK_CI, 0);
    // Only the editor's button: a picture button that is never enabled
    // would stand in the strip as a control that does nothing.
    Add_Image_Button_to_View_Area(strip, 251, 7, 9, 7, kButtons, 587, button_background, 0,
                                  "Anwendungs-\ndokumente\nbearbeiten", 1, &result, nullptr);
    Update_View_Area(strip);

    pending_row = -1;
    Draw_NAD_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            if (Edit_View_Area(list)) Draw_NAD_List(list);
        } else if (code == 4 || code == kCode_More) {
            // An event in the strip counts only when its picture button has set result; the "..."
            // button has its own code and needs no result.
            if (code == kCode_More || (Edit_View_Area(strip) && result)) {
                Run_Editor();
                Scan_NAD_List();
                Draw_NAD_List(list);
                // Cleared so that the next event in the strip does not start the editor again.
                result = 0;
            }
        } else if (code == 2 || code == 3 || code == 0) {  // 0: the window was closed
            selection_centre.x += dx;
            selection_centre.y += dy;
            Free_View_Area(list);
            Free_View_Area(strip);
            Undefine_Prop_Sheet();
            // Clicks have already set the current name, so OK has nothing left to store. The
            // restore must come before NAD_Activate, which would otherwise run with the annex that
            // was just cancelled.
            if (code != 2) NAD_Set_Current_Name(had_name ? previous.c_str() : nullptr);
            return NAD_Activate();
        }
    }
}

int NAD_Select() {
    return NAD_Select_Sheet();
}

int NAD_Warning_Sheet(const char* requested, const char* used) {
    const int buffered = pxBuff(-1);
    int x1, y1, x2, y2;
    warning_centre.Define(130, 112, 130, 112, "Warnung", &x1, &y1, &x2, &y2);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int slot = Create_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    const int highlight = Nearest_RGB_Color(232, 232, 0);
    const auto text = [&](int x, int y, const char* t, int font) {
        Add_Text_to_View_Area(slot, x, y, t ? t : "", font, BLACK_CI, 0);
    };
    // Texts with umlauts carry _cp; plain ASCII texts do without it, as their bytes are the same
    // in code page 850.
    text(10, 20, "Das mit dem Programm verknüpfte NAD"_cp, kWarningFont);
    Add_Filled_Rect_to_View_Area(slot, 10, 27, 230, 42, highlight);
    text(14, 38, requested, kHighlightFont);
    text(10, 56, "kann nicht gefunden werden.", kWarningFont);
    text(10, 79, "Um die Stabilität des Programms zu"_cp, kWarningFont);
    text(10, 95, "gewährleisten, wird auf das NAD"_cp, kWarningFont);
    Add_Filled_Rect_to_View_Area(slot, 10, 102, 230, 117, highlight);
    text(14, 113, used, kHighlightFont);
    text(10, 131, "umgeschaltet. Wenn Sie dies", kWarningFont);
    text(10, 147, "nicht wünschen, wählen Sie"_cp, kWarningFont);
    text(10, 163, "bitte ein anderes NAD aus.", kWarningFont);
    int result = 0;
    Add_Image_Button_to_View_Area(slot, 173, 124, 40, 41, kButtons, 598,
                                  Get_View_Area_Background(slot), 0,
                                  "Anwendungs-\ndokument\nauswählen"_cp, 1, &result, nullptr);
    Update_View_Area(slot);
    Set_Windows_OK_Button(2);
    Activate_Prop_Sheet();
    pxBuff(buffered);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            // Only the picture button sets result. Other events in the area keep the sheet open,
            // and OK or a closed window leaves result at 0.
            if (Edit_View_Area(slot) && result) break;
        } else if (code == 2 || code == 0) {  // 0: the window was closed
            break;
        }
    }
    Free_View_Area(slot);
    Undefine_Prop_Sheet();
    // The selection opens only after the warning sheet has been freed and undefined.
    return result ? NAD_Select_Sheet() : 0;
}
