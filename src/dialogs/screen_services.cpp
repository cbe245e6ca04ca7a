/*
 * Draws small screen elements directly through the px layer and paces them with a millisecond
 * clock. File-level variables carry the state between calls: one deadline, one sand clock, one
 * saved rectangle, the zoom setting, the pick tolerance and a table of progress bars. A second
 * user of the same service therefore replaces the state of the first, and framed progress bars go
 * through the one saved rectangle too. Moving outlines are drawn in exclusive-or mode, where a
 * second identical drawing removes the first, and the functions that do so leave the mode at 0.
 */
#include "dialogs/screen_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_sheets.h"

namespace {

double Now() {
    return WRX_Clock_Ms() * 0.001;
}

// In seconds on the scale of Now(). Step_Sand_Clock moves it with each frame it draws, so a
// countdown cannot run beside the sand clock.
double deadline = 0.0;

struct Sand_Clock {
    int frame = 0;
    int x = 0, y = 0, background = 0;
} sand;

struct Saved_Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} saved;

constexpr int kZoomSteps = 10;
constexpr int kZoomDelay = 15;
// Not negative: Set_Zoom_Animation turns negative steps into the defaults.
int zoom_steps = kZoomSteps;
int zoom_delay = kZoomDelay;

int pick_tolerance = 3;

constexpr int kProgressBars = 6;
struct Progress_Bar {
    bool used = false;
    int x = 0, y = 0, length = 0;
    bool framed = false;
    // Pixels now drawn as filled; Set_Progress_Bar compares against this and paints just the
    // difference.
    int filled = 0;
    double delay = 0.0;
};
// The index is the slot number handed to callers. An entry with used false is free, whatever its
// other fields still hold.
Progress_Bar bars[kProgressBars];

struct Bar_Colours {
    int outer, inner, light, middle, bottom, black, edge, empty;
};

Bar_Colours Take_Bar_Colours() {
    // The values fill Bar_Colours by position, so their order must match the order of its members.
    return {Nearest_Color_Index(32, 96, 192),   Nearest_Color_Index(0, 127, 207),
            Nearest_Color_Index(113, 175, 229), Nearest_Color_Index(166, 202, 240),
            Nearest_Color_Index(32, 64, 128),   Nearest_Color_Index(0, 0, 0),
            Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(235, 245, 225)};
}

Progress_Bar* Used_Bar(int slot) {
    // The range is tested before the table is read; null stands for a bad slot as well as for a
    // free one.
    if (slot < 0 || slot >= kProgressBars || !bars[slot].used) return nullptr;
    return &bars[slot];
}

void Save_And_Clear(int x1, int y1, int x2, int y2) {
    saved = {x1, y1, x2, y2};
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(GetWRXColor(WRX_Color_Window));
    pxRect(x1, y1, x2, y2);
}

// In exclusive-or mode a second call with the same corners takes the frame away again, which
// Drag_Rubber_Rectangle and Animate_Zoom_Box rely on.
void Frame_Rect(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

const WRX_Raster close_raster = {nullptr, 32, 21, "schließen"_cp};

}  // namespace

void Start_Countdown(double seconds) {
    deadline = Now() + seconds;
}

int Countdown_Expired(void) {
    return Now() >= deadline ? 1 : 0;
}

void Wait_Seconds(double seconds) {
    // The cut to 3600 s keeps the product at 3,600,000 ms or less, which fits an int. A NaN fails
    // the comparison and does not wait.
    if (seconds > 0.0) WRXSleep(static_cast<int>(std::lround(std::min(seconds, 3600.0) * 1000.0)));
}

void Start_Sand_Clock(int x, int y, int background) {
    sand = {0, x, y, background};
    // A deadline of now lets the first Step_Sand_Clock draw at once.
    deadline = Now();
}

void Step_Sand_Clock(void) {
    if (Now() < deadline) return;
    pxFgc(sand.background);
    // The frame is drawn with transparent parts, so the cell is filled first; otherwise the
    // previous frame would show through.
    pxRect(sand.x, sand.y, sand.x + 31, sand.y + 61);
    // The source offset picks the frame from the strip: frame 3 starts at 31 * 3 = 93 pixels.
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * sand.frame, 0, -1, -1, sand.x, sand.y,
                                sand.x + 31, sand.y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    sand.frame = sand.frame >= 11 ? 0 : sand.frame + 1;
    // Counted from the end of the drawing, so a late step shifts the following ones instead of
    // being caught up.
    deadline = Now() + 0.05;
}

int Sand_Clock_Frame(void) {
    return sand.frame;
}

void Drag_Rubber_Rectangle(int x0, int y0, int* x, int* y) {
    Get_Mouse_Event();
    int cx = M_XPOS, cy = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(PX_MODE_XOR);
    Frame_Rect(x0, y0, cx, cy);
    while (M_LEFT) {
        pxSBop(0);
        if (!Get_Mouse_Event()) break;
        pxSBop(PX_MODE_XOR);
        // The event that releases the button ends the drag before its position is stored, so *x
        // and *y keep the last position with the button down.
        if (!M_LEFT) break;
        if (x) *x = M_XPOS;
        if (y) *y = M_YPOS;
        if (M_XPOS != cx || M_YPOS != cy) {
            Frame_Rect(x0, y0, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            Frame_Rect(x0, y0, cx, cy);
        }
    }
    // The loop can end right after Get_Mouse_Event with the mode at 0, so exclusive-or is set
    // again before the last outline is erased.
    pxSBop(PX_MODE_XOR);
    Frame_Rect(x0, y0, cx, cy);
    pxSBop(0);
    msVisi(0);
}

void Set_Button_Look(int button, int highlight, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (highlight) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}

int Sign_Of(double value) {
    // Negative zero counts as positive; a NaN gives -1.
    return value >= 0.0 ? 1 : -1;
}

void Save_Background_Rect(int x1, int y1, int x2, int y2) {
    Save_And_Clear(x1, y1, x2, y2);
}

void Restore_Background_Rect(void) {
    Restore_Screen_Rectangle(saved.x1, saved.y1, saved.x2, saved.y2);
}

void Set_Zoom_Animation(int steps, int delay_ms) {
    if (steps < 0) {
        zoom_steps = kZoomSteps;
        zoom_delay = kZoomDelay;
        return;
    }
    zoom_steps = steps;
    zoom_delay = delay_ms;
}

void Get_Zoom_Animation(int* steps, int* delay_ms) {
    if (steps) *steps = zoom_steps;
    if (delay_ms) *delay_ms = zoom_delay;
}

void Animate_Zoom_Box(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1,
                      int to_x2, int to_y2) {
    int colour = 0;
    // The caller's colour is read here and put back at the end; the raster mode is not kept but
    // set to 0.
    pxQFgc(&colour);
    pxFgc(100);
    pxSBop(PX_MODE_XOR);
    const int n = zoom_steps;
    if (n >= 0) {
        // Corners interpolated in single precision and cut towards zero.
        const float start[4] = {float(from_x1), float(from_y1), float(from_x2), float(from_y2)};
        const float diff[4] = {float(to_x1 - from_x1), float(to_y1 - from_y1),
                               float(to_x2 - from_x2), float(to_y2 - from_y2)};
        for (int i = 0; i <= n; ++i) {
            // Dividing by n + 1 keeps t below 1, so the target box itself is not drawn: with 3
            // steps an edge going from 0 to 100 stops at 75.
            const float t = float(i) / float(n + 1);
            int c[4];
            for (int k = 0; k < 4; ++k) c[k] = static_cast<int>(start[k] + t * diff[k]);
            Frame_Rect(c[0], c[1], c[2], c[3]);
            pxFlsh();
            WRXSleep(zoom_delay);
            Frame_Rect(c[0], c[1], c[2], c[3]);
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

void Set_Pick_Tolerance(int pixels) {
    pick_tolerance = pixels;
}

int Get_Pick_Tolerance(void) {
    return pick_tolerance;
}

int Point_Near_Segment(int ax, int ay, int bx, int by, int px, int py) {
    const double h = pick_tolerance;
    // The distance below is measured to the infinite line, so this box test is what rejects points
    // beyond the ends. With tolerance 3 and a segment from (0, 0) to (10, 0), the point (14, 0)
    // lies on the line but fails here, as 14 > 13.
    if (px < std::min(ax, bx) - h || px > std::max(ax, bx) + h || py < std::min(ay, by) - h ||
        py > std::max(ay, by) + h)
        return 0;
    const double dx = double(bx) - ax, dy = double(by) - ay;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0) return 0;
    // The cross product is the distance times the segment length. For the segment (0, 0) to (10,
    // 0) and the point (12, 2) it is 20, and 20 / 10 = 2 lies within 3.
    return std::fabs(dx * (double(py) - ay) - dy * (double(px) - ax)) / std::sqrt(length2) <= h ? 1
                                                                                                : 0;
}

int Create_Progress_Bar(int x, int y, int length, int framed) {
    int slot = 0;
    while (slot < kProgressBars && bars[slot].used) ++slot;
    if (slot == kProgressBars) return -1;
    bars[slot] = {true, x, y, length, framed != 0, 0, 0.0};
    if (framed) {
        // The saved area reaches 10 pixels further right and down than the panel box. Nothing else
        // may save a rectangle before this bar is removed, or Remove_Progress_Bar would restore
        // the wrong one.
        Save_And_Clear(x - 10, y - 10, x + length + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + length + 10, y + 18);
    }
    const Bar_Colours c = Take_Bar_Colours();
    pxFgc(c.empty);
    pxRect(x, y, x + length, y + 7);
    pxFgc(c.black);
    pxLine(x - 1, y - 1, x + length, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(c.edge);
    pxLine(x, y + 8, x + length + 1, y + 8);
    pxLine(x + length + 1, y, x + length + 1, y + 7);
    return slot;
}

void Set_Progress_Bar(int slot, double share) {
    Progress_Bar* b = Used_Bar(slot);
    if (!b) return;
    // A share that is not a number counts as none.
    const double cut = std::isnan(share) ? 0.0 : std::clamp(share, 0.0, 1.0);
    // A length of 200 and a share of 0.256 give 51.2, cut to 51. The upper bound of at least 0
    // keeps the clamp valid for a negative length.
    const int n = std::clamp(static_cast<int>(cut * b->length), 0, std::max(b->length, 0));
    if (n == b->filled) return;
    const Bar_Colours c = Take_Bar_Colours();
    const int x = b->x, y = b->y, old = b->filled;
    if (n > old) {
        const int rows[8] = {c.outer, c.inner, c.light, c.middle,
                             c.light, c.inner, c.outer, c.bottom};
        for (int r = 0; r < 8; ++r) {
            pxFgc(rows[r]);
            // Starting at the old end column paints over the black end mark that the previous
            // growth left there.
            pxLine(x + old, y + r, x + n, y + r);
        }
        pxFgc(c.black);
        pxLine(x + n, y, x + n, y + 7);
    } else {
        pxFgc(c.empty);
        pxRect(x + n, y, x + old, y + 7);
        pxFgc(c.black);
        pxLine(x + old, y, x + old, y + 7);
    }
    b->filled = n;
    pxFlsh();
    // The wait follows the flush, so the new state is visible while it lasts.
    if (b->delay > 0.0) Wait_Seconds(b->delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
    if (Progress_Bar* b = Used_Bar(slot)) b->delay = seconds;
}

void Remove_Progress_Bar(int slot) {
    Progress_Bar* b = Used_Bar(slot);
    if (!b) return;
    if (b->framed) {
        Restore_Background_Rect();
    } else {
        pxFgc(GetWRXColor(WRX_Color_Window));
        // Nothing was saved for an unframed bar, so it and its one-pixel edges are painted over
        // with the window colour.
        pxRect(b->x - 1, b->y - 1, b->x + b->length + 1, b->y + 8);
    }
    b->used = false;
}

void Show_Picture_Box(const char* title, const char* picture, int width, int height) {
    // The sheet is 4 pixels wider and 66 higher than the picture, for the border, title and
    // button. A 100 x 50 picture on an 800 x 600 screen gives x1 = 400 - 52 = 348 and y1 = 300 -
    // 58 = 242.
    const int x1 = NPIXEL_X / 2 - (width + 4) / 2, y1 = NPIXEL_Y / 2 - (height + 66) / 2;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x1 + width + 3, y1 + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31, 0, 0);
    const int button =
        Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y1 + height + 37, 1, 1, 0, &close_raster, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    Activate_Prop_Sheet();
    // The earlier buffering value goes back before Edit_Prop_Sheet, which holds control until the
    // sheet is done.
    pxBuff(buffering);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}
