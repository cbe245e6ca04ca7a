/*
 * Manages a fixed table of scrollable areas, each pairing a platform area and its sliders with a
 * linked list of nodes. A slot goes from free to open either directly or through a reserved state
 * that can hold nodes and options before there is a rectangle. Setting a scroll position changes
 * the stored origin; Update_View_Area then passes it with the content size to the platform and
 * reads back the origin in effect. The platform redraws through View_Area_Draw_Callback, which
 * finds its slot by the address given at registration, so the table entries must stay where they
 * are.
 */
#include "dialogs/view_area.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "dialogs/view_nodes.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_sheets.h"

Scrollable_View_Area View_Areas[MAX_VIEW_AREAS];

int Use_Sheet_Break_Short_Key = 0;
int Use_Sheet_Ok_Short_Key = 0;
int Use_Sheet_Help_Short_Key = 0;
int Use_Sheet_Jump_Short_Key = 0;

namespace {

constexpr int kScrollSteps = 10;
constexpr int kScrollStepMs = 30;

int default_background = 0;
bool background_known = false;
bool short_keys_read = false;

void Look_Up_Background() {
    if (background_known) return;
    default_background = Nearest_Color_Index(255, 251, 240);
    background_known = true;
}

// A user setting that is exactly one decimal integer.
void Read_Short_Key(const char* name, int* setting) {
    char text[21];
    if (WRXGetUserString(name, text, sizeof text) != 0 || !text[0]) return;
    // strtol reports overflow only through errno, so it is cleared first. The end pointer rejects
    // trailing characters: "12" is taken, "12a" leaves the setting as it was.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno || *end || end == text || value < INT_MIN || value > INT_MAX) return;
    *setting = static_cast<int>(value);
}

void Read_Short_Keys() {
    if (short_keys_read) return;
    short_keys_read = true;
    Read_Short_Key("UseSheetBreakShortKey", &Use_Sheet_Break_Short_Key);
    Read_Short_Key("UseSheetOkShortKey", &Use_Sheet_Ok_Short_Key);
    Read_Short_Key("UseSheetHelpShortKey", &Use_Sheet_Help_Short_Key);
    Read_Short_Key("UseSheetJumpShortKey", &Use_Sheet_Jump_Short_Key);
}

// The slot is only found, not claimed: it stays free until the caller stores another handle.
int Lowest_Free_Slot() {
    for (int i = 0; i < MAX_VIEW_AREAS; ++i)
        if (View_Areas[i].handle == VIEW_AREA_FREE) return i;
    std::printf("%s", "maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

// The slot when it has a platform area (neither free nor reserved).
Scrollable_View_Area* Open_Slot(int slot) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    return a && a->handle != VIEW_AREA_RESERVED ? a : nullptr;
}

// Rectangle (less the sliders), empty content at origin 0, activity 1.
void Place(Scrollable_View_Area& a, int x1, int y1, int x2, int y2, int hslider, int vslider) {
    // The vertical slider takes its 17 pixels from the width and the horizontal one from the
    // height: x2 = 500 with a vertical slider is stored as 483.
    if (vslider) x2 -= VIEW_AREA_SLIDER_WIDTH;
    if (hslider) y2 -= VIEW_AREA_SLIDER_WIDTH;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.virtual_width = a.virtual_height = 0;
    a.scroll_x = a.scroll_y = 0;
    a.activity = 1;
    a.first_node = a.last_node = nullptr;
}

// The platform area and its sliders.
void Open_Platform_Area(Scrollable_View_Area& a, int hslider, int vslider) {
    a.handle = Add_Scrollable_Area_to_PS(a.x1, a.y1, a.x2, a.y2, 1, 0, 10, 10,
                                         View_Area_Draw_Callback, &a, 1);
    a.vertical_slider = a.horizontal_slider = 0;
    if (vslider) {
        a.vertical_slider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vertical_slider, 0.1, 0.0);
    }
    if (hslider) {
        a.horizontal_slider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.horizontal_slider, 0.1, 0.0);
    }
}

// Frees the nodes; the origin the user scrolled to stays in the slot.
void Free_Nodes(Scrollable_View_Area& a) {
    // The user may have scrolled since the last update, so the platform is asked for the current
    // origin before the content goes. With activity 0 the stored origin stands.
    if (a.activity != 0) Inquire_Scrollable_Area_PS(a.handle, &a.scroll_x, &a.scroll_y);
    for (View_Node* n = a.first_node; n;) {
        View_Node* next = n->next;
        Free_View_Node(n);
        n = next;
    }
    a.first_node = a.last_node = nullptr;
    a.virtual_width = a.virtual_height = 0;
}

// Largest useful origin: content of 500 in a height of 300 gives 200, content that fits gives 0.
int Scroll_Range(int virtual_size, int low, int high) {
    return std::max(0, virtual_size - (high - low));
}

}  // namespace

Scrollable_View_Area* View_Area_Slot(int slot) {
    if (slot < 0 || slot >= MAX_VIEW_AREAS || View_Areas[slot].handle == VIEW_AREA_FREE)
        return nullptr;
    return &View_Areas[slot];
}

int Create_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider) {
    Look_Up_Background();
    Read_Short_Keys();
    const int slot = Lowest_Free_Slot();
    if (slot < 0) return -1;
    Scrollable_View_Area& a = View_Areas[slot];
    // Options of the slot's former use, such as key targets and the hover rectangle, are wiped, so
    // they have to be set again after each Create.
    a = Scrollable_View_Area{};
    Place(a, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    a.background = default_background;
    a.frame_flag = 1;
    Open_Platform_Area(a, horizontal_slider, vertical_slider);
    return slot;
}

int Reserve_View_Area(void) {
    Look_Up_Background();
    const int slot = Lowest_Free_Slot();
    if (slot < 0) return -1;
    Scrollable_View_Area& a = View_Areas[slot];
    a.background = default_background;
    a.virtual_width = a.virtual_height = 0;
    a.scroll_x = a.scroll_y = 0;
    a.first_node = a.last_node = nullptr;
    a.activity = 0;
    a.handle = VIEW_AREA_RESERVED;
    return slot;
}

void Open_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider,
                             int vertical_slider) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a || a->handle != VIEW_AREA_RESERVED) return;
    Free_Nodes(*a);  // nodes added while reserved would be lost otherwise
    // Background and key options set while reserved survive, because Place resets only the
    // rectangle, content size, origin, activity and node list.
    Place(*a, x1, y1, x2, y2, horizontal_slider, vertical_slider);
    Open_Platform_Area(*a, horizontal_slider, vertical_slider);
}

void Free_View_Area(int slot) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    Free_Nodes(*a);
    a->handle = VIEW_AREA_FREE;
}

void Clear_View_Area(int slot) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) Free_Nodes(*a);
}

void Free_All_View_Areas(void) {
    for (int i = 0; i < MAX_VIEW_AREAS; ++i) Free_View_Area(i);
}

void Update_View_Area(int slot) {
    Scrollable_View_Area* a = Open_Slot(slot);
    if (!a) return;
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->virtual_width, a->virtual_height);
    Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
    // Whatever origin the platform settled on replaces the requested one, so later fractions and
    // steps start from the real position.
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    if (a->vertical_slider)
        Change_Activity_PS(a->vertical_slider, a->virtual_height > a->y2 - a->y1 ? 1 : -1);
    if (a->horizontal_slider)
        Change_Activity_PS(a->horizontal_slider, a->virtual_width > a->x2 - a->x1 ? 1 : -1);
    // Only the platform's activity is raised. The slot's own value is left, so an area switched
    // off with Set_View_Area_Activity still draws nothing when called back.
    Change_Activity_PS(a->handle, 1);
}

void Set_View_Area_Activity(int slot, int state) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a || a->activity == state) return;
    a->activity = state;
    // A reserved slot has no platform object yet. The stored state does not outlast opening, since
    // Place sets activity 1.
    if (a->handle == VIEW_AREA_RESERVED) return;
    if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, state);
    if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, state);
    Change_Activity_PS(a->handle, state);
}

// Content size and origin stay as they are, and the slider activity is compared with the new
// rectangle at the next Update_View_Area.
void Reshape_View_Area(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Open_Slot(slot);
    if (!a) return;
    Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = x2;
    a->y2 = y2;
}

// ---- Appearance and options ---------------------------------------------------

void Set_View_Area_Background(int slot, int colour) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) a->background = colour;
}

int Get_View_Area_Background(int slot) {
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    return a ? a->background : -1;
}

void Set_View_Area_Frameflag(int slot, int flag) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    a->frame_flag = flag;
    if (a->handle != VIEW_AREA_RESERVED) Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_View_Area_Key_Wake(int slot, int flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) a->key_wake = flag;
}

void Set_View_Area_Right_Button_Wake(int slot, int flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) a->right_button_wake = flag;
}

// The address is kept, not the value, so the integer must live as long as the slot may be read.
void Set_View_Area_Stop_Flag(int slot, int* flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) a->stop_flag = flag;
}

void Set_View_Area_Hover_Rect(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    a->hover_flag = 1;
    a->hover_x1 = x1;
    a->hover_y1 = y1;
    a->hover_x2 = x2;
    a->hover_y2 = y2;
}

void Set_View_Area_Escape_Key(int slot, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) {
        a->escape_value = value;
        a->escape_target = target;
    }
}

void Set_View_Area_Return_Key(int slot, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) {
        a->return_value = value;
        a->return_target = target;
    }
}

void Set_View_Area_Help_Key(int slot, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(slot)) {
        a->help_value = value;
        a->help_target = target;
    }
}

// ---- Scroll position and geometry ---------------------------------------------

void Get_View_Area_Scroll_Position(int slot, int* x, int* y) {
    if (Scrollable_View_Area* a = Open_Slot(slot)) Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Save_View_Area_Scroll_Position(int slot) {
    if (Scrollable_View_Area* a = Open_Slot(slot))
        Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

// Works from the content size, so it belongs after the nodes are added and before
// Update_View_Area: right after a clear the range is 0 and so is the result. A negative fraction
// leaves its axis alone and one above 1 counts as 1. With content 500 high in 300, fy = 0.25 gives
// 50.
void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    if (fx >= 0 && a->horizontal_slider)
        a->scroll_x =
            static_cast<int>(std::min(fx, 1.0) * Scroll_Range(a->virtual_width, a->x1, a->x2));
    if (fy >= 0 && a->vertical_slider)
        a->scroll_y =
            static_cast<int>(std::min(fy, 1.0) * Scroll_Range(a->virtual_height, a->y1, a->y2));
}

// Uses the stored origin; Save_View_Area_Scroll_Position brings it up to date first. The range
// test also keeps content that fits from dividing by zero.
void Get_View_Area_Scroll_Fraction(int slot, double* fx, double* fy) {
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    const int rx = a->virtual_width - (a->x2 - a->x1);
    const int ry = a->virtual_height - (a->y2 - a->y1);
    if (fx) *fx = a->horizontal_slider && rx > 0 ? double(a->scroll_x) / rx : 0.0;
    if (fy) *fy = a->vertical_slider && ry > 0 ? double(a->scroll_y) / ry : 0.0;
}

namespace {
// Moves one coordinate of the origin by *delta within 0..range; *delta comes
// back as applied.
void Scroll_Clamped(int* origin, int* delta, int range) {
    *origin += *delta;
    // The excess is taken from both: origin 5 with delta -20 reaches -15, so delta becomes -5 and
    // origin 0.
    if (*origin < 0) {
        *delta -= *origin;
        *origin = 0;
    }
    // Origin 190 with delta 30 and range 200 gives delta 10. A range that has shrunk below the
    // origin pulls it back even with delta 0.
    if (*origin > range) {
        *delta -= *origin - range;
        *origin = range;
    }
}
}  // namespace

void Scroll_View_Area_By(int slot, int* dx, int* dy) {
    Scrollable_View_Area* a = Open_Slot(slot);
    if (!a) return;
    // Starts from where the user really is, not from the last stored origin. An axis without a
    // slider is not moved.
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    if (dx && a->horizontal_slider)
        Scroll_Clamped(&a->scroll_x, dx, Scroll_Range(a->virtual_width, a->x1, a->x2));
    if (dy && a->vertical_slider)
        Scroll_Clamped(&a->scroll_y, dy, Scroll_Range(a->virtual_height, a->y1, a->y2));
}

void Scroll_View_Area_To(int slot, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Open_Slot(slot);
    if (!a) return;
    const int w = a->x2 - a->x1, h = a->y2 - a->y1;
    const int left = std::max(0, x1), top = std::max(0, y1);
    const int right = std::min(x2, a->virtual_width), bottom = std::min(y2, a->virtual_height);
    if (left >= a->scroll_x && right <= a->scroll_x + w && top >= a->scroll_y &&
        bottom <= a->scroll_y + h)
        return;
    // A target that begins before the view, or fills it, is aligned at its start, otherwise at its
    // end. With scroll_y = 100 and h = 300, a target from 450 to 500 gives 500 - 300 = 200.
    int nx = left < a->scroll_x || right - left >= w ? left : right - w;
    int ny = top < a->scroll_y || bottom - top >= h ? top : bottom - h;
    // right - w is negative for a target within the first w pixels, for example 200 - 300, and
    // becomes 0.
    nx = std::clamp(nx, 0, Scroll_Range(a->virtual_width, a->x1, a->x2));
    ny = std::clamp(ny, 0, Scroll_Range(a->virtual_height, a->y1, a->y2));
    // Each step is computed from the saved start, because Update_View_Area overwrites the stored
    // origin. Rounding does not add up either: step 10 gives exactly nx and ny.
    const int ox = a->scroll_x, oy = a->scroll_y;
    for (int k = 1; k <= kScrollSteps; ++k) {
        a->scroll_x = ox + k * (nx - ox) / kScrollSteps;
        a->scroll_y = oy + k * (ny - oy) / kScrollSteps;
        Update_View_Area(slot);
        WRXSleep(kScrollStepMs);
    }
}

void Get_View_Area_Extent(int slot, int* width, int* height) {
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    if (width) *width = a->x2 - a->x1;
    if (height) *height = a->y2 - a->y1;
}

void Get_View_Area_Screen_Origin(int slot, int* x, int* y) {
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    int dx = 0, dy = 0;
    // The rectangle is relative to the sheet, so the sheet's own offset is added. The scroll
    // origin plays no part.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = dx + a->x1;
    if (y) *y = dy + a->y1;
}

void Get_View_Area_Virtual_Size(int slot, int* width, int* height) {
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    if (width) *width = a->virtual_width;
    if (height) *height = a->virtual_height;
}

void View_Area_Draw_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             void* user) {
    // The user pointer is the slot address registered in Open_Platform_Area. Activity values 0 and
    // -1 both suppress drawing.
    auto* a = static_cast<Scrollable_View_Area*>(user);
    if (a && a->activity == 1) Draw_View_Area_Nodes(scroll_x, scroll_y, x1, y1, x2, y2, a);
}
