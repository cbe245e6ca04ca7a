/*
 * Builds view-area buttons that report clicks through int flags, runs two small modal sheets, and
 * supplies value corrections, a utilisation bar and a fixed text. The buttons work across two page
 * builds: a click leaves the address of a flag in a cell, and the next build that passes this flag
 * turns it into a value. Edit_End_Menu and Show_Query_Box place a sheet around a remembered
 * centre, open its areas and leave the loop and the clean-up to Run_Small_Dialog, which rebuilds
 * the page after each event. Cells and centres are file-level state and outlast a call.
 */
#include "dialogs/small_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "dialogs/dialog_centre.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kFont = 4096;
constexpr int kSmallFont = 4098;
constexpr int kHeadingFont = 4096 | 0x10000;
constexpr int kHandCursor = 18;

// The sheet buttons and the escape area are created with these codes, and Run_Small_Dialog
// compares the result of Edit_Prop_Sheet with them.
constexpr int kCancelCode = 1;
constexpr int kConfirmCode = 2;
constexpr int kAreaCode = 20;

// The click cells of a button kind: the flag of the last build and the cell
// into which a click writes the clicked button's flag.
struct Click_Cells {
    // The flag passed to the latest button call, whether clicked or not.
    int* current = nullptr;
    void* target = nullptr;
    void* second_target = nullptr;  // the lower of the up/down buttons
};
// One set per button kind, shared by the buttons of that kind. The flag address alone tells them
// apart, so two buttons of one kind on a page need different flags.
Click_Cells action_cells, work_cells, updown_cells, caption_cells;

// The report of the build after a click: the flag whose button was clicked
// gets `value`.
void Report_Click(Click_Cells& cells, void*& cell, int* flag, int value) {
    // The null test on the flag is needed: with a null flag and no click pending, both cells would
    // be null and compare equal.
    if (flag && cells.current == cell) {
        *flag = value;
        cells.current = nullptr;
        // Emptying the cell makes a click count once; otherwise each later build would set the
        // flag again.
        cell = nullptr;
    }
}

int* Bitmap_Button(Click_Cells& cells, const char* bitmap, int area, int x, int y, int* flag,
                   const char* label, int no_label) {
    cells.current = flag;
    const bool labelled = label && *label;
    if (labelled && no_label == 0) Add_Text_to_View_Area(area, x, y, label, kFont, BLACK_CI, 0);
    Add_Bitmap_to_View_Area(area, bitmap, x - 20, y - 9, x - 7, y + 4, WHITE_CI);
    // The clickable width of the label is estimated at 6 pixels a character: 10 characters at x =
    // 100 give 93 + 60 = 153.
    const int right =
        labelled && no_label == 0 ? x - 7 + 6 * static_cast<int>(std::strlen(label)) : x - 7;
    Add_Pointer_Button_to_View_Area(area, x - 20, y - 9, right, y + 4, flag, &cells.target);
    Set_Button_State(area, kHandCursor);
    // Independent of no_label: a button whose label is not drawn still gets it as its button text.
    if (labelled) Set_Button_Text(area, label, kFont, BLACK_CI, 0);
    // This picks up a click made on the page as built before, not one on the button just added.
    Report_Click(cells, cells.target, flag, 1);
    return flag;
}

Dialog_Centre end_menu_centre, query_box_centre;
// The radio buttons get the address of this variable. Edit_End_Menu sets it to 1 at each opening,
// so an earlier choice is not carried over.
int end_menu_choice = 1;

void Add_End_Menu_Choices(int slot, bool three_states) {
    // Line pitch in pixels. With three states, the small note under a choice pushes the following
    // rows down by 12 more: the choices stand at 38, 68 and 98, the notes at 50 and 80.
    constexpr int p = 18;
    Add_Text_to_View_Area(slot, 20, 20, "Bearbeitungszustand", kHeadingFont, BLACK_CI, 0);
    auto radio = [slot](int y, const char* text, int value) {
        Add_Radio_Button_to_View_Area(slot, 40, y, text, kFont, BLACK_CI, value, &end_menu_choice,
                                      nullptr);
    };
    if (!three_states) {
        radio(p + 20, "speichern und beenden", 1);
        radio(2 * p + 20, "beenden ohne zu speichern", 0);
        return;
    }
    radio(p + 20, "berechnen und speichern", 1);
    Add_Text_to_View_Area(slot, 40, p + 32, "(Aktualisierung der Druckliste)", kSmallFont, BLACK_CI,
                          0);
    radio(2 * p + 32, "speichern ohne zu rechnen", 2);
    Add_Text_to_View_Area(slot, 40, 2 * p + 44, "(Druckliste wird nicht neu erstellt)", kSmallFont,
                          BLACK_CI, 0);
    radio(3 * p + 44, "nicht speichern", 0);
}

// The escape area and the view area of a small dialog over (x1 + 10,
// y1 + 40) with the given size; the slider widens the view area.
int Open_Dialog_Area(int x1, int y1, int width, int height, bool slider) {
    // The escape area covers the page, so that mouse events there come back from Edit_Prop_Sheet
    // as kAreaCode and can be passed to the view area.
    const int escape =
        Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x1 + 10 + width, y1 + 40 + height, 0, kAreaCode);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    return Create_View_Area(x1 + 10, y1 + 40,
                            x1 + 10 + width + (slider ? VIEW_AREA_SLIDER_WIDTH : 0),
                            y1 + 40 + height, 0, slider ? 1 : 0);
}

// The edit loop of a small dialog: builds the page, runs the sheet and
// hands clicks in the area to the view area; true when confirmed, false when
// cancelled.  Then the dialog's centre follows the user's dragging and the
// sheet goes.
template <class Build>
bool Run_Small_Dialog(int slot, Dialog_Centre& centre, const int& dx, const int& dy, Build build) {
    bool confirmed = false;
    for (;;) {
        // Emptying and rebuilding on each pass is what lets the button functions see the click of
        // the previous pass and set their flags.
        Clear_View_Area(slot);
        build();
        Update_View_Area(slot);
        const int code = Edit_Prop_Sheet();
        if (code == kConfirmCode || code == kCancelCode) {
            confirmed = code == kConfirmCode;
            break;
        }
        // Any other code just leads to another rebuild, which shows values changed in the
        // meantime.
        if (code == kAreaCode) Edit_View_Area(slot);
    }
    // dx and dy refer to the variables registered with Prop_Sheet_Displacement. They have to be
    // references read after the loop; copies taken at the call would still be 0.
    centre.x += dx;
    centre.y += dy;
    Free_View_Area(slot);
    Undefine_Prop_Sheet();
    return confirmed;
}

// The sources of imported internal forces; the buffer holds the whole text
// with its end byte.
constexpr std::string_view kImportSources =
    "Schnittgrößenimport aus\nX7-ZABEL² (2D-Rahmen)\nX7-ORVIK² (3D-Stabtragwerk)\n"
    "X7-TUMPA (Durchlaufträger)"_cpv;
char import_sources[kImportSources.size() + 1];

}  // namespace

// A null pointer passes through, and a NaN stays as it is because the comparison is false. The
// pointer passed in is also the result.
double* Clamp_Nonnegative(double* value) {
    if (value && *value < 0.0) *value = 0.0;
    return value;
}

double* Clamp_At_Least_One(double* value) {
    if (value && *value < 1.0) *value = 1.0;
    return value;
}

double* Clamp_To_Unit_Range(double* value) {
    if (value) *value = std::clamp(*value, 0.0, 1.0);
    return value;
}

double* Make_Positive(double* value) {
    // Mirrors instead of cutting: -2.5 becomes 2.5.
    if (value && *value < 0.0) *value = -*value;
    return value;
}

int* Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label) {
    return Bitmap_Button(action_cells, "act_but.bmp", area, x, y, flag, label, no_label);
}

int* Add_Work_Button(int area, int x, int y, int* flag, const char* label) {
    return Bitmap_Button(work_cells, "work_but.bmp", area, x, y, flag, label, 0);
}

int* Add_Up_Down_Buttons(int area, int x, int y, int* flag) {
    Click_Cells& cells = updown_cells;
    cells.current = flag;
    Add_Bitmap_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    // Both halves pass the same flag but write to different cells, so the cell that holds the flag
    // tells which half was clicked.
    Add_Pointer_Button_to_View_Area(area, x, y - 12, x + 15, y - 3, flag, &cells.target);
    Add_Pointer_Button_to_View_Area(area, x, y - 3, x + 15, y + 5, flag, &cells.second_target);
    if (flag && cells.current == cells.target) {
        Report_Click(cells, cells.target, flag, 1);
        // Drops a click on the lower half too, so one click report cannot be followed by a second
        // from the other cell.
        cells.second_target = nullptr;
    } else {
        Report_Click(cells, cells.second_target, flag, 2);
    }
    return flag;
}

int* Add_Caption_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* caption) {
    Click_Cells& cells = caption_cells;
    cells.current = flag;
    Add_Pointer_Button_to_View_Area(area, x1, y1, x2, y2, flag, &cells.target);
    // The hand cursor is set only together with a caption; without one the button keeps its
    // default state.
    if (caption && *caption) {
        Set_Button_State(area, kHandCursor);
        Set_Button_Text(area, caption, kFont, BLACK_CI, 0);
    }
    Report_Click(cells, cells.target, flag, 1);
    return flag;
}

int Edit_End_Menu(void) {
    end_menu_centre.First_Use();
    const bool three_states = CurOb_Application_Number() == kApp_Three_State_End;
    int h = three_states ? 110 : 70;
    int l = std::min(NPIXEL_X, 280);
    // The slider appears when the rows do not fit the screen: the 110 rows of the three-state menu
    // need it at a screen height of 214 or less.
    const bool slider = h >= NPIXEL_Y - 104;
    int sheet_height = 0, above_centre = 0;
    if (!slider) {
        l -= 40;
        sheet_height = three_states ? 195 : 155;
        above_centre = three_states ? 97 : 77;
    } else {
        l -= 57;
        sheet_height = NPIXEL_Y - 20;
        above_centre = sheet_height / 2;
        h = NPIXEL_Y - 105;
    }
    // A margin of 10 pixels on both sides of the area. On a screen at least 280 wide and without a
    // slider, l is 240 and the sheet 260 wide.
    const int width = l + 20 + (slider ? VIEW_AREA_SLIDER_WIDTH : 0);
    int x1 = end_menu_centre.x - width / 2, y1 = end_menu_centre.y - above_centre;
    int x2 = x1 + width - 1, y2 = y1 + sheet_height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Check_Prop_Sheet_Frames gets the corners by address and can shift them, so the centre is
    // computed back with the same offsets. Otherwise the drag distance would be added to a
    // position the sheet never had.
    end_menu_centre.x = x1 + width / 2;
    end_menu_centre.y = y1 + above_centre;

    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int confirm =
        Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, kConfirmCode, 0, SYMBOLIC_OK_RASTER, 0);
    // Closing the window cancels, so that no way out loops for ever.
    Set_Windows_Break_Button(kCancelCode);
    Move_Mouse_Cursor_to_Button_of_PS(confirm, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int slot = Open_Dialog_Area(x1, y1, l, h, slider);
    end_menu_choice = 1;
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    const bool confirmed = Run_Small_Dialog(slot, end_menu_centre, dx, dy,
                                            [&] { Add_End_Menu_Choices(slot, three_states); });
    // The choices are 0, 1 and 2, so -1 stays free for a cancelled menu.
    return confirmed ? end_menu_choice : -1;
}

void Forget_Dialog_Positions(void) {
    // The reset value leaves it to First_Use to set the centre at the next opening.
    end_menu_centre = Dialog_Centre{};
    query_box_centre = Dialog_Centre{};
}

int Show_Query_Box(int mode, int width, int height, const char* help_key, void* user,
                   Query_Box_Draw draw) {
    query_box_centre.First_Use();
    int w = std::min(width, NPIXEL_X - 40);
    int h = height;
    int g = 0;
    if (h >= NPIXEL_Y - 104) {
        // The slider width moves from w to g, so the sheet stays as wide as without a slider. On a
        // screen 600 high, a requested height of 700 becomes 495 and the sheet is 580 high.
        w -= VIEW_AREA_SLIDER_WIDTH;
        h = NPIXEL_Y - 105;
        g = VIEW_AREA_SLIDER_WIDTH;
    }
    const int sheet_width = w + g + 20, sheet_height = h + 85;
    int x1 = query_box_centre.x - sheet_width / 2, y1 = query_box_centre.y - sheet_height / 2;
    int x2 = x1 + sheet_width - 1, y2 = y1 + sheet_height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    query_box_centre.x = x1 + sheet_width / 2;
    query_box_centre.y = y1 + sheet_height / 2;

    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, mode < 0 ? "Info" : "Nachfrage", 10, 1);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    // Stays 0 in modes without a confirm button; it is read for mode 1 alone, which has one.
    int confirm = 0;
    if (mode == 0 || mode == 1)
        confirm =
            Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, kConfirmCode, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(kCancelCode);
    if (help_key)
        Add_Help_to_PS(static_cast<int>((x1 + x2) * 0.5) - 10, y2 - 28, 1, 0, 0, help_key);
    Move_Mouse_Cursor_to_Button_of_PS(mode == 1 ? confirm : cancel, 0, 0);
    const int slot = Open_Dialog_Area(x1, y1, w, h, g > 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    const bool confirmed = Run_Small_Dialog(slot, query_box_centre, dx, dy, [&] {
        // Local to each build, so a rebuilt page starts at the top again even though the callback
        // advances y.
        int y = 20;
        if (draw) draw(slot, 20, &y, user);
    });
    return confirmed ? 1 : 0;
}

void Draw_Utilisation_Bar(int area, int x, int y, double share) {
    // The static colours are looked up at the first call and kept for later ones.
    static const int background = Nearest_RGB_Color(220, 220, 220);
    static const int frame = Nearest_RGB_Color(120, 120, 120);
    static const int red = Nearest_RGB_Color(255, 0, 0);
    // One green for each pixel row from y - 9 down to y, brightest at index 5, that is row y - 4.
    static const int shades[10] = {Nearest_RGB_Color(0, 89, 0),  Nearest_RGB_Color(0, 108, 0),
                                   Nearest_RGB_Color(0, 128, 0), Nearest_RGB_Color(0, 164, 0),
                                   Nearest_RGB_Color(0, 187, 0), Nearest_RGB_Color(0, 230, 0),
                                   Nearest_RGB_Color(0, 187, 0), Nearest_RGB_Color(0, 164, 0),
                                   Nearest_RGB_Color(0, 128, 0), Nearest_RGB_Color(0, 108, 0)};
    Add_Filled_Rect_to_View_Area(area, x, y - 9, x + 100, y, background);
    Add_Line_to_View_Area(area, x, y - 9, x + 100, y - 9, frame);
    Add_Line_to_View_Area(area, x, y, x + 100, y, frame);
    Add_Line_to_View_Area(area, x + 101, y - 9, x + 101, y, frame);
    Add_Line_to_View_Area(area, x - 1, y - 9, x - 1, y, frame);
    // A share that is not a number is no share either.
    if (!(share >= 0.0 && share <= 1.0)) {
        Add_Filled_Rect_to_View_Area(area, x, y - 8, x + 100, y - 1, red);
        Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", 0, WHITE_CI, 0);
        return;
    }
    // Pixels from the share as every screen length: half a pixel and a bit
    // rounds up.
    const int n = static_cast<int>(share * 100.0 + 5.0 / 9.0);
    // n lies in 0..100 here: a share of 0.5 gives 50.56 and is cut to 50, while 0.6545 gives 66.01
    // and so 66. The ten rows also cover the upper and lower frame lines as far as the bar
    // reaches.
    for (int i = 0; i < 10; ++i)
        Add_Line_to_View_Area(area, x, y - 9 + i, x + n, y - 9 + i, shades[i]);
}

const char* Get_Force_Import_Sources_Text(void) {
    // The view is copied and closed with an end byte so that C string functions can read it. The
    // buffer is static: the caller must not free it, and each call writes the same text again.
    std::memcpy(import_sources, kImportSources.data(), kImportSources.size());
    import_sources[kImportSources.size()] = '\0';
    return import_sources;
}
