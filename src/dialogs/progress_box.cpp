// The progress box and the wait box.
#include "dialogs/progress_box.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dialogs/dialog_centre.h"
#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/tool_clients.h"
#include "dialogs/view_area.h"
#include "foundation/messages.h"
#include "foundation/screen_bars.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kFont = 4096;
constexpr int kSmallFont = 4098;

// Run-time state of one bar. A maximum above 0 makes the bar active; 0 or less draws it grey
// without text or counter.
struct Slot {
    int value = 0;
    int maximum = 0;
    char text[100] = "";
};

struct Progress_State {
    int display = 1;
    // The caller's record, not a copy: labels, width and counter style are read from it at every
    // redraw, so it must outlive the open box. The maxima are copied into the slots when the box
    // opens.
    Progress_Box* record = nullptr;
    int area = -1;
    Dialog_Centre centre;
    int dx = 0, dy = 0;  // the user's displacement of the open box
    bool sheet = false;  // the box's sheet is defined
    int bar_colour = 0, background = 0;
    Slot slots[PROGRESS_SLOTS];
} progress;

Slot* Slot_Of(int slot) {
    return slot >= 0 && slot < PROGRESS_SLOTS ? &progress.slots[slot] : nullptr;
}

// An open box does not count as showing while the display is switched off; the slots still take
// new values then, and the next change after switching on draws them.
bool Showing() {
    return progress.record && progress.display;
}

void Draw_Bar(int i, int W) {
    const Slot& s = progress.slots[i];
    const Progress_Bar_Def& def = progress.record->bars[std::size_t(i)];
    // Bars stand 47 pixels apart by slot number, so the third bar is at y = 124 whether or not the
    // ones above are active.
    const int y = 30 + 47 * i;
    const bool active = s.maximum > 0;
    Set_Form_Font(kFont);
    Set_Form_Text_Color(active ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
    Add_Form_Label(20, y, def.label, nullptr);
    if (!active) {
        Set_Form_Text_Color(Nearest_RGB_Color(80, 80, 80));
        Add_Form_Rectangle(20, y + 7, W - 40, y + 22);
        Set_Form_Background_Color(Nearest_RGB_Color(225, 225, 225));
        Add_Form_Filled_Rect(22, y + 9, W - 42, y + 20);
        // The background colour is shared form state; both ways out of this function put it back
        // for whatever is drawn next.
        Set_Form_Background_Color(progress.background);
        return;
    }
    Set_Form_Text_Color(BLACK_CI);
    if (s.text[0]) {
        Set_Form_Font(kSmallFont);
        // The text is centred on the bar: (W - 60) / 2 + 20 is the middle between the frame's ends
        // 20 and W - 40.
        Add_Form_Aligned_Label((W - 60) / 2 + 20, y, s.text, 1, 4, nullptr);
    }
    Set_Form_Font(0);
    char counter[64];
    std::snprintf(counter, sizeof counter, def.of_maximum == 1 ? "%d von maximal %d" : "%d von %d",
                  s.value, s.maximum);
    Add_Form_Aligned_Label(W - 40, y, counter, 1, 1, nullptr);
    Set_Form_Background_Color(Nearest_RGB_Color(255, 255, 225));
    Add_Form_Filled_Rect(20, y + 7, W - 40, y + 22);
    Add_Form_Rectangle(20, y + 7, W - 40, y + 22);
    // A value beyond the maximum fills the bar, never more.
    const double share = std::clamp(double(s.value) / double(s.maximum), 0.0, 1.0);
    // The division above is sound because inactive bars have already returned. A full bar is W -
    // 64 long and ends at W - 42, two pixels inside the frame; with W = 300, 3 of 10 gives 70.8
    // before rounding.
    const int length = Form_Round(share * (W - 64));
    // Paints strips over each other, each starting one pixel lower and ending one pixel higher
    // than the last, with the shade strength rising by 10. What stays visible of the earlier ones
    // forms the shaded edges.
    for (int k = 0; k < 7; ++k) {
        Set_Form_Background_Color(k == 0 ? progress.bar_colour
                                         : Shade_Color(progress.bar_colour, 10.0 * k));
        Add_Form_Filled_Rect(22, y + 9 + k, length + 22, y + 20 - k);
    }
    Set_Form_Background_Color(progress.background);
}

// Builds the whole form again for every change. It does nothing without a view area, so a failed
// Create_View_Area leaves the slots usable.
void Redraw() {
    if (!Showing() || progress.area < 0) return;
    const int area = progress.area;
    Clear_View_Area(area);
    Begin_Form(area);
    Set_Form_Background_Color(progress.background);
    Set_View_Area_Background(area, progress.background);
    // Draw_Bar indexes both the slots and the record's bars without a check, so the smallest of
    // the three counts is the limit.
    const int bars =
        std::min({progress.record->count, PROGRESS_SLOTS, int(progress.record->bars.size())});
    for (int i = 0; i < bars; ++i) Draw_Bar(i, progress.record->width);
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
}

// ---- Wait box ------------------------------------------------------------------

int wait_shown = 0;

void Show_Status_Line(const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The first call opens the window and starts the animation; later calls advance it by one
    // step. The animation therefore moves only as often as the caller reports.
    if (!wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Wait_Animation(cx - 48, cy - 62);
    } else {
        Step_Wait_Animation();
    }
    pxFgc(GetWRXColor(WRX_Color_Window));
    // Wipes the old status text first, as a shorter new one would leave its ends standing.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(kSmallFont);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, int(std::strlen(text)), 210);
    pxFlsh();
    wait_shown = 1;
}

}  // namespace

void Progress_Display_On(void) {
    progress.display = 1;
}
void Progress_Display_Off(void) {
    progress.display = 0;
}

void Progress_Box_Init(Progress_Box* record, int count) {
    if (!record) return;
    record->title[0] = '\0';
    record->note[0] = '\0';
    record->width = -1;
    record->count = count;
    record->bars.assign(std::size_t(std::max(count, 0)), Progress_Bar_Def{});
}

int Progress_Box_Is_Open(void) {
    return Showing() ? 1 : 0;
}

void Progress_Box_Open(Progress_Box* record) {
    if (!progress.display || !record) return;
    // Closing also adds the old box's displacement to the centre, so the new box appears where the
    // user had moved the old one.
    if (progress.record) Progress_Box_Close();  // one box at a time
    progress.record = record;
    progress.bar_colour = Nearest_RGB_Color(0, 88, 176);
    progress.background = Nearest_RGB_Color(233, 240, 245);
    // All slots are reset, including those beyond the record's bars, so nothing is left over from
    // an earlier box.
    for (int i = 0; i < PROGRESS_SLOTS; ++i) {
        Slot& s = progress.slots[i];
        s.text[0] = '\0';
        s.value = 0;
        s.maximum = i < record->count && i < int(record->bars.size())
                        ? record->bars[std::size_t(i)].maximum
                        : 0;
    }
    progress.centre.First_Use();
    const int buffering = pxBuff(-1);
    const int w = std::max(std::min(record->width, NPIXEL_X - 44), 200);
    const int h = std::min(48 * record->count + 31, NPIXEL_Y - 87);
    int x1 = progress.centre.x - (w + 14) / 2, y1 = progress.centre.y - (h + 42) / 2;
    int x2 = x1 + w + 13, y2 = y1 + h + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Check_Prop_Sheet_Frames can change the corners, so the centre is taken again from the
    // result; Close adds the user's displacement to this value.
    progress.centre.x = x1 + (w + 14) / 2;
    progress.centre.y = y1 + (h + 42) / 2;
    progress.sheet = Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, record->title, 40, 1) > 0;
    progress.area = Create_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    // Drawn before the sheet is activated and before the buffering mode is restored, so the bars
    // are in place by then.
    Redraw();
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&progress.dx, &progress.dy);
}

void Progress_Set_Text(int slot, const char* text) {
    Slot* s = Slot_Of(slot);
    if (!s) return;
    if (text) Str_Copy_N(s->text, text, sizeof s->text);
    Redraw();
}

void Progress_Set_Maximum(int slot, int maximum) {
    Slot* s = Slot_Of(slot);
    if (!s) return;
    s->maximum = maximum;
    s->value = 0;
    Redraw();
}

void Progress_Step(int slot) {
    // The value is not limited here: at maximum 10 an eleventh step shows 11 in the counter while
    // the bar stays full.
    Slot* s = Slot_Of(slot);
    if (!s || s->maximum <= 0) return;
    ++s->value;
    Redraw();
}

void Progress_Step_Text(int slot, const char* text) {
    Slot* s = Slot_Of(slot);
    if (!s) return;
    // An inactive bar keeps the text for later but is not redrawn. On an active bar text and step
    // share one redraw.
    if (text) Str_Copy_N(s->text, text, sizeof s->text);
    if (s->maximum <= 0) return;
    ++s->value;
    Redraw();
}

void Progress_Set_Value(int slot, int value) {
    Slot* s = Slot_Of(slot);
    if (!s || s->maximum <= 0) return;
    s->value = value;
    Redraw();
}

int Progress_Value(int slot) {
    const Slot* s = Slot_Of(slot);
    return s ? s->value : -1;
}

void Progress_Hide_Bar(int slot) {
    Slot* s = Slot_Of(slot);
    if (!s) return;
    s->value = 0;
    // Draws like a maximum of 0, and steps and values are ignored until Progress_Set_Maximum gives
    // a positive one.
    s->maximum = -1;
    Redraw();
}

void Progress_Box_Close(void) {
    // The sheet goes even when the display was switched off after the open.
    if (progress.sheet) {
        // The displacement must be added before it is cleared below, and the view area is freed
        // while its sheet still exists.
        progress.centre.x += progress.dx;
        progress.centre.y += progress.dy;
        Free_View_Area(progress.area);
        Undefine_Prop_Sheet();
    }
    progress.sheet = false;
    progress.area = -1;
    progress.dx = progress.dy = 0;
    progress.record = nullptr;
}

void Wait_Box_Printf(const char* format, ...) {
    if (!Messages_Are_On() || !format) return;
    va_list args;
    va_start(args, format);
    Show_Status_Line(format, args);
    va_end(args);
}

void Wait_Box_Update(const char* format, ...) {
    if (!Messages_Are_On() || !wait_shown || !format) return;
    va_list args;
    va_start(args, format);
    Show_Status_Line(format, args);
    va_end(args);
}

void Wait_Box_Close(void) {
    if (!Messages_Are_On() || !wait_shown) return;
    // The animation is stopped before the message window it was started over goes away.
    Stop_Wait_Animation();
    Quit_Message();
    wait_shown = 0;
}
