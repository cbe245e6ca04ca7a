/*
 * Turns the pending mouse and key input of one scrollable area into changes of the caller's
 * variables: a hover phase that blocks until something ends it, then one click or one short key.
 * Nodes lie in virtual coordinates, so the work goes through a Screen snapshot of the scroll
 * position, which must be taken anew once the area may have scrolled. A click walks the node list
 * in order, and the first node that reports a hit ends the walk. A hit on a field can lead on
 * through the later fields of the list. The hover text's rectangle and the saved viewport are
 * shared by all areas.
 */
#include "dialogs/view_edit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/drop_lists.h"
#include "dialogs/multiline_editor.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kBitmapMode = 201;
constexpr int kStopWaitMs = 100;
constexpr int kHoverFont = RFONT_STANDARD;

// Columns of an image button's atlas.
enum : int { PICTURE_DISABLED, PICTURE_NORMAL, PICTURE_HOVER, PICTURE_PRESSED };

// The hover text on the screen: at most one.
struct Hover_Text {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool shown = false;
} hover_text;

// The viewport while a hover or pressed picture is drawn.
int saved_view[4];

void Hide_Hover_Text() {
    if (!hover_text.shown) return;
    Restore_Screen_Rectangle(hover_text.x1, hover_text.y1, hover_text.x2, hover_text.y2);
    hover_text.shown = false;
}

bool Enabled(const View_Node& n) {
    return !n.enable || *n.enable != 0;
}

// The area on the screen as the platform has it scrolled now.
struct Screen {
    Scrollable_View_Area* area;
    int sx, sy;
    int left, top, right, bottom;
    // With left 100 and sx 30, virtual x 50 lies at screen x 120.
    int X(int x) const { return left + x - sx; }
    int Y(int y) const { return top + y - sy; }
    bool Inside(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The area's corners are relative to the sheet, so the sheet's displacement is added. The result
// is a copy: it goes stale as soon as the area scrolls or the sheet moves.
Screen Screen_Of(Scrollable_View_Area& a) {
    Screen s{&a, 0, 0, 0, 0, 0, 0};
    Inquire_Scrollable_Area_PS(a.handle, &s.sx, &s.sy);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s.left = dx + a.x1;
    s.top = dy + a.y1;
    s.right = dx + a.x2;
    s.bottom = dy + a.y2;
    return s;
}

void Redraw(const Screen& s) {
    if (s.area->activity == 1)
        Draw_View_Area_Nodes(s.sx, s.sy, s.left, s.top, s.right, s.bottom, s.area);
}

// Keeps one press from being handled twice: a button still down would count as a new click in the
// next call. A zero from Get_Mouse_Event also ends the wait.
void Wait_For_Release() {
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

// An image button's picture of one atlas column, clipped to the area.
void Button_Picture(const Screen& s, const View_Node& n, int column) {
    // For this kind x2 and y2 are one past the last pixel. A button 24 wide reads columns 48 to 71
    // of the atlas for PICTURE_HOVER, from row aux on. The former viewport is put back at the end.
    pxQVwp(&saved_view[0], &saved_view[1], &saved_view[2], &saved_view[3]);
    pxView(s.left, s.top, s.right, s.bottom);
    const int w = n.x2 - n.x, h = n.y2 - n.y;
    int r, g, b;
    pxQCR(n.aux2, &r, &g, &b);
    pxDrawPartialTransparentDIB(n.text, column * w, n.aux, column * w + w - 1, n.aux + h - 1,
                                s.X(n.x), s.Y(n.y), s.X(n.x2) - 1, s.Y(n.y2) - 1, kBitmapMode, -1,
                                r, g, b);
    pxView(saved_view[0], saved_view[1], saved_view[2], saved_view[3]);
}

// ---- Hover wait --------------------------------------------------------------------

bool Any_Short_Key() {
    return Use_Sheet_Break_Short_Key || Use_Sheet_Ok_Short_Key || Use_Sheet_Help_Short_Key ||
           Use_Sheet_Jump_Short_Key;
}

// A pending Escape, Return or F1 whose short key is switched on.
bool Short_Key_Pending() {
    const int key = hitkey();
    return (key == WRX_KEY_ESCAPE && Use_Sheet_Break_Short_Key) ||
           (key == WRX_KEY_RETURN && Use_Sheet_Ok_Short_Key) ||
           (key == WRX_KEY_F1 && Use_Sheet_Help_Short_Key);
}

bool Stopped(const Scrollable_View_Area& a) {
    return a.stop_flag && *a.stop_flag;
}

// What ends a hover wait besides leaving its rectangle.
bool Wakes(const Scrollable_View_Area& a, int kind) {
    return M_LEFT || kind == WRX_MSG_WHEEL || getkeymask() == 1 || (a.key_wake && hitkey() >= 0) ||
           (a.right_button_wake && M_RIGHT) || Short_Key_Pending();
}

int Message_Mask(const Scrollable_View_Area& a) {
    int mask = WRX_MSG_WHEEL | WRX_MSG_MOVE | WRX_MSG_LEFT | WRX_MSG_FRAME;
    if (a.key_wake || Any_Short_Key()) mask |= WRX_MSG_KEY;
    if (a.right_button_wake) mask |= WRX_MSG_RIGHT;
    if (a.stop_flag) mask |= WRX_MSG_TIMEOUT;
    return mask;
}

int Wait_Message(const Scrollable_View_Area& a) {
    WRX_Message m;
    InitWRXMessage(&m);
    // A stop flag is a plain variable that sends no message, so the wait is limited and the caller
    // looks at the flag about every 100 ms.
    if (a.stop_flag) m.wait_ms = kStopWaitMs;
    return GetWRXMessage(Message_Mask(a), &m);
}

bool Hover_Node(const View_Node& n) {
    // A disabled image button keeps its picture, and a plain button with neither cursor nor text
    // has nothing to show, so both are passed over.
    if (n.kind == VIEW_IMAGE_BUTTON) return Enabled(n);
    return n.kind == VIEW_BUTTON && (n.aux || n.text);
}

void Enter_Hover_Node(const Screen& s, const View_Node& n) {
    // The cursor and text sit in different fields by kind: colour and second_text for an image
    // button, aux and text for a plain one.
    if (n.kind == VIEW_IMAGE_BUTTON) {
        Button_Picture(s, n, PICTURE_HOVER);
        if (n.colour) setMouseCursor(n.colour);
        if (n.second_text) Show_Hover_Text(n.second_text, 1);
        return;
    }
    if (n.aux) setMouseCursor(n.aux);
    if (n.text) Show_Hover_Text(n.text, 1);
}

void Leave_Hover_Node(const Screen& s, const View_Node& n) {
    // The text box may cover the button, so it is taken down before the normal picture is drawn.
    Hide_Hover_Text();
    if (n.kind == VIEW_IMAGE_BUTTON) {
        Button_Picture(s, n, PICTURE_NORMAL);
        if (n.colour) setMouseCursor(0);
        return;
    }
    if (n.aux) setMouseCursor(0);
}

// Blocks until the stop flag is set, a wait returns 0, the mouse leaves the limit rectangle or
// Wakes says so. The outer loop handles messages with the pointer over no hover node; the inner
// one lasts as long as the pointer stays on one.
void Hover_Wait(Scrollable_View_Area& a) {
    for (;;) {
        if (Stopped(a)) return;
        const int kind = Wait_Message(a);
        if (!kind) return;
        Screen s = Screen_Of(a);
        // The caller's rectangle is in virtual coordinates and scrolls with the contents; without
        // hover_flag the visible area is the limit.
        const bool in_limit = a.hover_flag
                                  ? M_XPOS >= s.X(a.hover_x1) && M_XPOS <= s.X(a.hover_x2) &&
                                        M_YPOS >= s.Y(a.hover_y1) && M_YPOS <= s.Y(a.hover_y2)
                                  : s.Inside(M_XPOS, M_YPOS);
        if (!in_limit || Wakes(a, kind)) return;
        for (const View_Node* n = a.first_node; n; n = n->next) {
            const auto on_node = [&] {
                return M_XPOS >= s.X(n->x) && M_XPOS <= s.X(n->x2) && M_YPOS >= s.Y(n->y) &&
                       M_YPOS <= s.Y(n->y2);
            };
            if (!Hover_Node(*n) || !on_node()) continue;
            Enter_Hover_Node(s, *n);
            int last = kind;
            bool woken = false;
            while (on_node() && s.Inside(M_XPOS, M_YPOS)) {
                if (Stopped(a) || !(last = Wait_Message(a)) || Wakes(a, last)) {
                    woken = true;
                    break;
                }
            }
            // Runs before woken is looked at, so picture, cursor and text are undone on both ways
            // out of the loop.
            Leave_Hover_Node(s, *n);
            if (woken) return;
        }
    }
}

// ---- Fields --------------------------------------------------------------------------

bool Is_Field(const View_Node& n) {
    return n.kind == VIEW_FLOAT || n.kind == VIEW_TEXT_FIELD || n.kind == VIEW_CHOICE_FIELD ||
           n.kind == VIEW_LIST_BOX;
}

// The value of a number field as it is shown: formatted, cut to its length.
std::string Shown_Float(const View_Node& n) {
    // With the format "%5.2f" a zero takes 5 characters, so aux is 5 and 1234.567, formatted as
    // 1234.57, is shown as "1234.".
    return Format_View_Float(n).substr(0, std::size_t(std::max(n.aux, 0)));
}

int Text_Field_Width(const View_Node& n) {
    return n.y2 * (Text_Width_In_Font("X", n.font) + 1);
}

// Width of a field as its hit test measures it.
int Hit_Width(const View_Node& n) {
    switch (n.kind) {
        case VIEW_FLOAT:
            return Text_Width_In_Font(Shown_Float(n).c_str(), n.font);
        case VIEW_TEXT_FIELD:
            return Text_Field_Width(n);
        default:
            return n.aux + 18;
    }
}

// Width of a field as scrolling it into view measures it.
int Scroll_Width(const View_Node& n) {
    switch (n.kind) {
        case VIEW_FLOAT: {
            const int w = Text_Width_In_Font(Shown_Float(n).c_str(), n.font);
            return w + (w & 1) + 2;
        }
        case VIEW_LIST_BOX:
            return n.x2 + 20;
        default:
            return Hit_Width(n);
    }
}

// Works out the scroll position that shows the field with a margin, and changes nothing if the
// field is already in view. The right and bottom rules come second, so they win when the field
// does not fit; negative results become 0.
void Scroll_Into_View(Scrollable_View_Area& a, const View_Node& n) {
    const Screen s = Screen_Of(a);
    const int w = Scroll_Width(n);
    int nx = n.x - s.sx < 9 ? n.x - 9 : s.sx;
    // With left 0, right 300, n.x 400 and w 60 at scroll 0 this gives 166, which puts the field's
    // end plus margin at 299, just inside.
    if (s.left + n.x - nx + w + 5 >= s.right) nx = s.left + n.x + w + 6 - s.right;
    int ny = n.y - s.sy < 13 ? n.y - 13 : s.sy;
    if (s.top + n.y - ny + 4 >= s.bottom) ny = s.top + n.y + 5 - s.bottom;
    nx = std::max(nx, 0);
    ny = std::max(ny, 0);
    if (nx == s.sx && ny == s.sy) return;
    a.scroll_x = nx;
    a.scroll_y = ny;
    Set_Scrollable_Area_PS(a.handle, nx, ny);
    if (a.vertical_slider)
        Change_Activity_PS(a.vertical_slider, a.virtual_height > a.y2 - a.y1 ? 1 : -1);
    if (a.horizontal_slider)
        Change_Activity_PS(a.horizontal_slider, a.virtual_width > a.x2 - a.x1 ? 1 : -1);
}

// A text field's line edit on a bounded copy; the edited copy goes back
// into the caller's buffer, never beyond its capacity.
int Edit_Text_Field(int x, int y, View_Node& n) {
    // aux is the length the buffer's text had when the field was added, so a buffer that held 20
    // characters takes back at most 20 and the end. 511 is the ceiling, leaving room for the end
    // in the copy.
    const int capacity = std::clamp(n.aux, 0, VIEW_EDIT_BUFFER - 1);
    char copy[VIEW_EDIT_BUFFER] = {};
    std::memcpy(copy, n.text, strnlen(n.text, std::size_t(capacity)));
    const int visible = std::clamp(n.y2, 0, capacity);
    if (visible < capacity) Set_Short_Edit_Text_Scrollmode(capacity + 1);
    const int result = Short_Edit_Text(x, y, copy, visible, 0);
    // Measured within the capacity, so the end is written at most at index capacity of the
    // caller's buffer.
    const std::size_t length = strnlen(copy, std::size_t(capacity));
    std::memcpy(n.text, copy, length);
    n.text[length] = '\0';
    return result;
}

// Runs the editor of one field; non-zero when the user asked for the next.
int Run_Field_Editor(const Screen& s, View_Node& n) {
    const int x = s.X(n.x), y = s.Y(n.y);
    int result = 0;
    switch (n.kind) {
        case VIEW_FLOAT:
            // The line editor shows what is typed in the field's font.
            Pop_RFont(n.font);
            if (n.number) result = Short_Edit_Float(x - 8, y - 14, n.text, n.number);
            Push_RFont();
            if (n.check_function) n.check_function(0, n.number);
            break;
        case VIEW_TEXT_FIELD:
            Pop_RFont(n.font);
            if (n.text) result = Edit_Text_Field(x - 8, y - 14, n);
            Push_RFont();
            break;
        case VIEW_CHOICE_FIELD:
        case VIEW_LIST_BOX:
            result = n.kind == VIEW_CHOICE_FIELD ? Show_Text_List(x, y, &n)
                                                 : Show_Image_List(s.top, s.bottom, x, y, &n);
            if (n.check_function) n.check_function(n.value ? *n.value : 0, nullptr);
            break;
        default:
            break;
    }
    M_XPOS = x;
    M_YPOS = y - 8;
    return result;
}

// A field was clicked: its editor, and while the editors ask for it the
// following fields, each scrolled into view first.
int Edit_Fields(Scrollable_View_Area& a, View_Node& field) {
    // The click's own button press and keys typed earlier must be gone first, or the editor could
    // take them as its input.
    Wait_For_Release();
    while (hitkey() >= 0) getkey();
    int going_on = Run_Field_Editor(Screen_Of(a), field);
    if (going_on) {
        Redraw(Screen_Of(a));
        // Goes down the list from the clicked field to the end without wrapping round, skipping
        // disabled fields. Screen_Of is asked anew each time because Scroll_Into_View may have
        // moved the contents.
        for (View_Node* n = field.next; n && going_on; n = n->next) {
            if (!Is_Field(*n) || !Enabled(*n)) continue;
            Scroll_Into_View(a, *n);
            Redraw(Screen_Of(a));
            going_on = Run_Field_Editor(Screen_Of(a), *n);
        }
    }
    Redraw(Screen_Of(a));
    return 1;
}

// ---- Clicks ---------------------------------------------------------------------------

bool Field_Hit(const Screen& s, const View_Node& n) {
    // The field reaches from 13 pixels above y to 5 below it. The last two tests refuse a field
    // that is partly scrolled out at the top or bottom.
    const int x = s.X(n.x), y = s.Y(n.y), w = Hit_Width(n);
    return M_XPOS >= x - 6 && M_XPOS <= x + w + 6 && M_YPOS >= y - 13 && M_YPOS <= y + 5 &&
           n.y - s.sy >= 12 && y + 2 < s.bottom;
}

bool Rect_Hit(const Screen& s, const View_Node& n) {
    return M_XPOS >= s.X(n.x) && M_XPOS <= s.X(n.x2) && M_YPOS >= s.Y(n.y) && M_YPOS <= s.Y(n.y2);
}

bool Check_Hit(const Screen& s, const View_Node& n) {
    const int x = s.X(n.x), y = s.Y(n.y);
    // The hit area starts left of x, at x - 20, to take in the box; without a label it ends at x -
    // 9.
    const int right = n.text ? x + Text_Width_In_Font(n.text, n.font) : x - 9;
    return M_XPOS >= x - 20 && M_XPOS <= right && M_YPOS >= y - 10 && M_YPOS <= y + 2;
}

bool Selectable_Hit(const Screen& s, const View_Node& n) {
    const int x = s.X(n.x), y = s.Y(n.y);
    return M_XPOS >= x - 2 && M_XPOS <= x + Text_Width_In_Font(n.text, n.font) + 2 &&
           M_YPOS >= y - 9 && M_YPOS <= y + 2;
}

// The action of a click on a node; -1 when the node was not hit.
int Click_Node(Scrollable_View_Area& a, const Screen& s, View_Node& n) {
    switch (n.kind) {
        case VIEW_CHECKBOX:
        case VIEW_RADIO_BUTTON: {
            if (!Enabled(n) || !Check_Hit(s, n)) return -1;
            // A radio button stores its own value. A check box turns 0 into 1 and anything else,
            // or a missing variable, into 0.
            int value = n.kind == VIEW_RADIO_BUTTON ? n.aux : (n.value && *n.value == 0 ? 1 : 0);
            if (n.value) *n.value = value;
            if (n.check_function) n.check_function(value, nullptr);
            break;
        }
        case VIEW_SELECTABLE_TEXT:
            if (!Selectable_Hit(s, n)) return -1;
            if (n.target.target) *n.target.target = n.data.own_value;
            break;
        case VIEW_BUTTON:
            if (!Rect_Hit(s, n)) return -1;
            // A non-NULL user pointer marks a pointer button and decides which member of target is
            // the valid one.
            if (n.object.user) {
                if (n.target.pointer_target) *n.target.pointer_target = n.object.user;
            } else if (n.target.target) {
                *n.target.target = n.data.own_value;
            }
            break;
        case VIEW_IMAGE_BUTTON:
            if (!Enabled(n) || !Rect_Hit(s, n)) return -1;
            Button_Picture(s, n, PICTURE_PRESSED);
            Wait_For_Release();
            Button_Picture(s, n, PICTURE_NORMAL);
            if (n.value) *n.value = n.font;
            break;
        case VIEW_FLOAT:
        case VIEW_TEXT_FIELD:
        case VIEW_CHOICE_FIELD:
            if (!Enabled(n) || !Field_Hit(s, n)) return -1;
            return Edit_Fields(a, n);
        case VIEW_LIST_BOX: {
            const int x = s.X(n.x), y = s.Y(n.y);
            if (!Enabled(n) || M_XPOS < x || M_XPOS > x + n.x2 + 20 || M_YPOS < y ||
                M_YPOS > y + n.y2 + 5)
                return -1;
            return Edit_Fields(a, n);
        }
        case VIEW_MULTILINE_TEXT:
            if (!Enabled(n) || !Rect_Hit(s, n)) return -1;
            Edit_Multiline_Text(&n, s.sx, s.sy, s.left, s.top, s.right, s.bottom);
            return 0;
        default:
            return -1;
    }
    Redraw(s);
    Wait_For_Release();
    return 1;
}

int Click(Scrollable_View_Area& a) {
    if (!a.first_node) {
        Wait_For_Release();
        return 0;
    }
    bool cleared = false;
    // Selections are cleared before the hit test, so a click on empty ground deselects, and a
    // click on another text replaces the selection.
    for (View_Node* n = a.first_node; n; n = n->next)
        if (n->kind == VIEW_SELECTABLE_TEXT && n->target.target && *n->target.target) {
            *n->target.target = 0;
            cleared = true;
        }
    const Screen s = Screen_Of(a);
    for (View_Node* n = a.first_node; n; n = n->next) {
        const int result = Click_Node(a, s, *n);
        if (result >= 0) return result;
    }
    Wait_For_Release();
    // Nothing was hit: the click counts just when it removed a selection, which then has to be
    // redrawn.
    if (!cleared) return 0;
    Redraw(s);
    return 1;
}

// A short key bound to a target: the target takes its value, the key is taken.
bool Take_Short_Key(int key, int code, int setting, int value, int* target) {
    // The key is fetched after all tests have passed; a key that is switched off or unbound stays
    // pending.
    if (key != code || !setting || !target) return false;
    *target = value;
    getkey();
    return true;
}

// The area of a slot with a platform area behind it.
Scrollable_View_Area* Edited_Area(int slot) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    return a && a->handle != VIEW_AREA_RESERVED ? a : nullptr;
}

}  // namespace

void Show_Hover_Text(const char* text, int first_line) {
    if (!text) return;
    if (!first_line) {
        Hide_Hover_Text();
        return;
    }
    static const int white = Nearest_Color_Index(255, 255, 255);
    static const int black = Nearest_Color_Index(0, 0, 0);
    std::vector<std::string> lines;
    for (const char* p = text;;) {
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end ? end : p + std::strlen(p));
        if (!end) break;
        p = end + 1;
    }
    // The font must be set before measuring, because the widths and RFONT_HEIGHT come from the
    // current font, and it stays set until the lines are drawn.
    Pop_RFont(kHoverFont);
    int w = 0;
    for (const std::string& l : lines) w = std::max(w, pxQTxX(l.c_str(), -1));
    const int h = RFONT_HEIGHT, n = static_cast<int>(lines.size());
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + w + 10, bottom = top + n * h + 5;
    // On a screen 800 wide, left 760 and w 90 would end at 860, so the box moves to 691 to 791.
    if (right >= NPIXEL_X - 8) {
        right = NPIXEL_X - 9;
        left = right - (w + 10);
    }
    if (bottom >= NPIXEL_Y - 8) {
        bottom = NPIXEL_Y - 9;
        top = bottom - (n * h + 5);
    }
    int v1, v2, v3, v4, colour;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxQFgc(&colour);
    // The box may reach beyond the area, so drawing is opened to the whole screen; viewport and
    // colour go back afterwards.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Popup_Box(left, top, right, bottom, white, black);
    for (int k = 0; k < n; ++k)
        pxText(left + 5, top + (first_line + k) * h, lines[std::size_t(k)].c_str(),
               static_cast<int>(lines[std::size_t(k)].size()));
    Push_RFont();
    pxView(v1, v2, v3, v4);
    pxFgc(colour);
    hover_text = {left, top, right, bottom, true};
}

void Wait_In_View_Area(int slot) {
    if (Scrollable_View_Area* a = Edited_Area(slot)) Hover_Wait(*a);
}

int Edit_View_Area(int slot) {
    Scrollable_View_Area* a = Edited_Area(slot);
    if (!a) return 0;
    // A button already down skips the hover phase. After it the mouse is looked at again, since a
    // click may be what ended it.
    if (!M_LEFT) Hover_Wait(*a);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) return Click(*a);
    if (!Any_Short_Key()) return 0;
    const int key = hitkey();
    if (key < 0) return 0;
    return Take_Short_Key(key, WRX_KEY_ESCAPE, Use_Sheet_Break_Short_Key, a->escape_value,
                          a->escape_target) ||
                   Take_Short_Key(key, WRX_KEY_RETURN, Use_Sheet_Ok_Short_Key, a->return_value,
                                  a->return_target) ||
                   Take_Short_Key(key, WRX_KEY_F1, Use_Sheet_Help_Short_Key, a->help_value,
                                  a->help_target)
               ? 1
               : 0;
}
