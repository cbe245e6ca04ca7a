/*
 * Places a drop-down list near its field, draws it over the saved screen and runs a message loop
 * of its own until the user accepts or cancels. Show_Text_List and Show_Image_List fill a List
 * record, take its rectangle from the matching geometry function and hand it to Run. Input changes
 * first and index in that record, and Draw then repaints the whole list from it. The node's value
 * is read at the start and written at the end, on acceptance only.
 */
#include "dialogs/drop_lists.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr unsigned short kUpArrow[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88,
                                         0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8};
constexpr unsigned short kDownArrow[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                           0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
// The disc is 10 rows high; the boxes it is drawn into are 11 (text list)
// and 12 (image list) rows, so the rows below it are blank, not read past
// the end of the mask.
constexpr unsigned short kMarker[12] = {0x0000, 0x1F00, 0x3F80, 0x7FC0, 0x7FC0, 0x7FC0,
                                        0x7FC0, 0x7FC0, 0x3F80, 0x1F00, 0x0000, 0x0000};
constexpr int kMaskMode = 2;
constexpr int kRepeatMs = 100;
constexpr int kBitmapMode = 201;
constexpr unsigned int kDotted = 0xAAAAAAAA;

struct List_Colours {
    int light, dark, track, black, white;
};

const List_Colours& Colours() {
    static const List_Colours colours{Nearest_RGB_Color(235, 255, 255),
                                      Nearest_RGB_Color(0, 80, 150),
                                      Nearest_RGB_Color(201, 237, 237), Nearest_RGB_Color(0, 0, 0),
                                      Nearest_RGB_Color(255, 255, 255)};
    return colours;
}

int Round_Up_Even(int v) {
    return v + (v & 1);
}

// State of one open list. While Run is at work, count is at least 1, first stays within 0 to
// Window_End() and first <= index < first + g.rows, so the current entry is in view.
struct List {
    View_Node* node = nullptr;
    bool image = false;
    int x = 0, y = 0;  // the field on the screen
    Drop_List_Geometry g{};
    int count = 0;
    int row_height = TEXT_LIST_ROW;
    int first = 0;  // first row shown
    int index = 0;  // current index
    bool slider = false;
    int track = 0, thumb = 0;
    double scale = 0;

    int Window_End() const { return std::max(0, count - g.rows); }
    bool Inside(int mx, int my) const {
        return mx >= g.left && mx <= g.right && my >= g.top && my <= g.bottom;
    }
    bool On_Slider(int mx) const { return slider && mx >= g.right - LIST_SLIDER_WIDTH; }
    // The first 16 pixels belong to the up arrow. At first = Window_End() the offset is track -
    // thumb, which puts the thumb's lower end at g.bottom - 16, where the down arrow's part
    // begins.
    int Thumb_Top() const { return g.top + 16 + static_cast<int>(std::lround(scale * first)); }
    // The row under the mouse, -1 none.
    int Row_At(int my) const {
        const int offset = image ? my - g.top : my - g.top - 2;
        // Must come before the division, which truncates towards zero and would turn -1 into the
        // first row.
        if (offset < 0) return -1;
        const int row = first + offset / row_height;
        return row < std::min(count, first + g.rows) ? row : -1;
    }
    // The index moved within the entries, the window following it.
    void Move_Index(int step) {
        // Needs count >= 1, as std::clamp requires an ordered range. With 10 rows, first 0 and
        // index 9, a step of 1 gives index 10 and first 1.
        index = std::clamp(index + step, 0, count - 1);
        if (index < first) first = index;
        if (index >= first + g.rows) first = index - g.rows + 1;
        first = std::clamp(first, 0, Window_End());
    }
    // The window moved to `to`, the current index staying the same row of it.
    void Move_Window(int to) {
        to = std::clamp(to, 0, Window_End());
        // Uses the old first, so first is assigned last. From first 3 and index 5, a move to 4
        // gives index 6; a move clamped back to 3 leaves index 5.
        index = std::clamp(index + to - first, 0, count - 1);
        first = to;
    }
};

void Dotted_Rectangle(int x1, int y1, int x2, int y2) {
    const int lines[4][4] = {
        {x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto& l : lines) {
        pxSULn(kDotted);
        pxLine(l[0], l[1], l[2], l[3]);
    }
    pxSLn(0);
}

void Frame(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

void Draw_Text_Row(const List& l, int row, int i) {
    const List_Colours& k = Colours();
    const View_Node& n = *l.node;
    const int baseline = l.g.top + TEXT_LIST_ROW + TEXT_LIST_ROW * row;
    int colour = n.colour;
    const char* text = nullptr;
    if (n.target.entries) {
        colour = n.target.entries[i].colour;
        text = n.target.entries[i].text;
    }
    if (i == l.index) {
        pxFgc(k.dark);
        pxRect(l.g.left + 2, baseline - 11, l.g.right - 2, baseline + 3);
        colour = k.light;
    }
    if (!text) return;
    Pop_RFont(n.font);
    pxFgc(colour);
    pxText(l.x, baseline, text, static_cast<int>(std::strlen(text)));
    if (n.x2 == 1) pxText(l.x + 1, baseline, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Draw_Image_Row(const List& l, int row, int i) {
    const List_Colours& k = Colours();
    const View_Node& n = *l.node;
    const int w = n.x2, h = n.y2;
    // The step of h + 4 must equal row_height, or Row_At would pick another image than the one
    // drawn. The frames of the selected image lie in the spare pixels around it.
    const int top = l.g.top + (h + 4) * row;
    const int x1 = l.x + 3, y1 = top + 3, x2 = l.x + w + 2, y2 = top + h + 2;
    if (i == l.index) {
        pxFgc(k.white);
        pxRect(x1, y1, x2, y2);
        pxFgc(k.dark);
        Frame(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
        Frame(x1 - 2, y1 - 2, x2 + 2, y2 + 2);
    }
    pxDrawPartialTransparentDIB(n.text, 0, h * i, w, h * i + h, x1, y1, x2, y2, kBitmapMode, -1,
                                255, 255, 255);
}

void Draw(const List& l) {
    const List_Colours& k = Colours();
    const Drop_List_Geometry& g = l.g;
    const int buffered = pxBuff(-1);
    pxFgc(k.light);
    pxRect(g.left, g.top, g.right, g.bottom);
    pxFgc(k.black);
    Dotted_Rectangle(g.left, g.top, g.right, g.bottom);
    for (int row = 0; row < g.rows && l.first + row < l.count; ++row) {
        if (l.image)
            Draw_Image_Row(l, row, l.first + row);
        else
            Draw_Text_Row(l, row, l.first + row);
    }
    if (l.slider) {
        const int x1 = g.right - LIST_SLIDER_WIDTH, x2 = g.right - 1;
        pxFgc(k.track);
        pxRect(x1, g.top + 16, x2, g.bottom - 16);
        pxFgc(k.black);
        pxMask(x1 + 1, g.top + 2, x1 + 13, g.top + 14, kUpArrow, kMaskMode);
        pxMask(x1 + 1, g.bottom - 14, x1 + 13, g.bottom - 2, kDownArrow, kMaskMode);
        const int t = l.Thumb_Top();
        pxFgc(k.light);
        pxRect(x1, t, x2, t + l.thumb);
        pxFgc(k.black);
        Frame(x1, t, x2, t + l.thumb);
    }
    pxBuff(buffered);
    pxFlsh();
}

// Holding the button on an arrow moves a row now and one more every 100 ms.
void Repeat_While_Held(List& l, int step) {
    l.Move_Window(l.first + step);
    Draw(l);
    while (M_LEFT) {
        WRX_Message m;
        InitWRXMessage(&m);
        m.wait_ms = kRepeatMs;
        const int kind = GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_TIMEOUT, &m);
        if (!kind || !M_LEFT) break;
        if (kind == WRX_MSG_TIMEOUT) {
            l.Move_Window(l.first + step);
            Draw(l);
        }
    }
}

// Consumes mouse events until the left button is up or Get_Mouse_Event returns 0. Without it the
// loop in Run could act on the same press a second time.
void Wait_For_Release() {
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

// Decides by height alone: the outer 16 pixels scroll row by row, a press beside the thumb jumps
// to the start or end of the list, and a press on the thumb drags it until release.
void Slider_Press(List& l) {
    const int my = M_YPOS;
    if (my < l.g.top + 16) return Repeat_While_Held(l, -1);
    if (my > l.g.bottom - 16) return Repeat_While_Held(l, 1);
    const int top = l.Thumb_Top();
    if (my < top || my > top + l.thumb) {
        l.Move_Window(my < top ? 0 : l.Window_End());
        Draw(l);
        return Wait_For_Release();
    }
    const int start_y = my, start_first = l.first;
    while (M_LEFT) {
        WRX_Message m;
        InitWRXMessage(&m);
        if (!GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_MOVE, &m) || !M_LEFT) break;
        // One or two text rows leave no room for a thumb (one row: 19 - 32 = -13 pixels of track),
        // so scale is negative and dragging does nothing.
        if (l.scale <= 0) continue;
        // Measured from where the press began, not from the last message, so rounding errors do
        // not add up: at 2.6 pixels a row, 13 pixels down are 5 rows.
        const int rows = static_cast<int>(std::lround((M_YPOS - start_y) / l.scale));
        l.Move_Window(start_first + rows);
        Draw(l);
    }
}

// Opens the list, runs it and closes it; 1 when accepted with Return.
int Run(List& l) {
    const Drop_List_Geometry& g = l.g;
    if (l.count <= 0) return 0;
    l.index = std::clamp(l.node->value ? *l.node->value : 0, 0, l.count - 1);

    pxFgc(Nearest_RGB_Color(255, 0, 0));
    if (l.image) {
        const int wb = Round_Up_Even(l.node->x2) + 20;
        pxMask(l.x + wb - 14, l.y + 4, l.x + wb - 4, l.y + 15, kMarker, kMaskMode);
    } else {
        pxMask(g.right - 14, l.y - 9, g.right - 4, l.y + 1, kMarker, kMaskMode);
    }
    // For 40 text entries in 10 rows the track is 136 - 32 = 104 pixels, the thumb 10 * 104 / 40 =
    // 26 and scale 78 / 30 = 2.6 pixels a row. Index 20 opens with first = 15, in the middle of
    // the window.
    if (g.rows < l.count) {
        l.slider = true;
        l.track = g.bottom - g.top - 32;
        l.thumb = std::max(LIST_THUMB_MIN, g.rows * l.track / l.count);
        l.scale = double(l.track - l.thumb) / (l.count - g.rows);
        l.first = std::min(l.count - g.rows, std::max(0, l.index - g.rows / 2));
    }
    int v1, v2, v3, v4, colour;
    // What is saved from here on is put back after the loop, which is therefore left by break and
    // not by return. The screen has to be saved before the first Draw.
    pxQVwp(&v1, &v2, &v3, &v4);
    pxQFgc(&colour);
    pxView(g.left, g.top, g.right, g.bottom);
    Save_Screen_Rectangle(g.left, g.top, g.right, g.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(g.left, g.top, g.right, g.bottom);
    const int row = l.index - l.first;
    // The cursor starts on the current row, so a first small movement does not select another one.
    // Text row 0 gives g.top + 8, which Row_At maps back to row 0.
    msStCu((g.left + g.right) / 2, l.image ? g.top + (l.row_height * (2 * row + 1)) / 2
                                           : g.top + TEXT_LIST_ROW * (row + 1) - 5);
    Draw(l);

    int result = 0;
    bool take = false;
    for (;;) {
        WRX_Message m;
        InitWRXMessage(&m);
        const int kind =
            GetWRXMessage(WRX_MSG_KEY | WRX_MSG_WHEEL | WRX_MSG_MOVE | WRX_MSG_LEFT, &m);
        if (!kind) break;
        if (kind == WRX_MSG_KEY) {
            const int key = getkey();
            if (key == WRX_KEY_UP || key == WRX_KEY_DOWN) {
                l.Move_Index(key == WRX_KEY_UP ? -1 : 1);
                Draw(l);
                continue;
            }
            take = key == WRX_KEY_RETURN;
            result = take ? 1 : 0;
            break;
        }
        const bool inside = l.Inside(M_XPOS, M_YPOS);
        if (kind == WRX_MSG_WHEEL) {
            const int steps = M_SCROLL;
            M_SCROLL = 0;
            if (inside && l.slider && steps) {
                // One row a message, however many steps came in. Window and index are clamped
                // separately: at the end of the window the index still moves on, which Move_Window
                // would not do.
                const int step = steps < 0 ? 1 : -1;
                l.first = std::clamp(l.first + step, 0, l.Window_End());
                l.index = std::clamp(l.index + step, 0, l.count - 1);
                Draw(l);
            }
            continue;
        }
        if (M_LEFT) {
            if (inside && l.On_Slider(M_XPOS)) {
                Slider_Press(l);
                continue;
            }
            if (inside) {
                const int at = l.Row_At(M_YPOS);
                if (at >= 0) l.index = at;
                // A click on the margin, where Row_At gives -1, accepts the current index. The
                // result stays 0 because only Return reports 1.
                take = true;
            }
            Wait_For_Release();
            break;
        }
        if (inside && !l.On_Slider(M_XPOS)) {
            const int at = l.Row_At(M_YPOS);
            if (at >= 0 && at != l.index) {
                l.index = at;
                Draw(l);
            }
        }
    }
    if (take && l.node->value) *l.node->value = l.index;

    Restore_Screen_Rectangle(g.left, g.top, g.right, g.bottom);
    pxView(v1, v2, v3, v4);
    pxFgc(colour);
    // The cursor returns to its old place only after the restriction is lifted, since that place
    // may lie outside the list.
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

}  // namespace

// Tries below the field, then above it, and otherwise shows fewer rows on the side with more
// space. With NPIXEL_Y = 768, y = 400 and 40 entries, full is 526 and fits neither side; above has
// 400 pixels, giving 352 / 13 = 27 rows and top 30. A list above the field ends at y - 13 in both
// cases.
Drop_List_Geometry Text_List_Geometry(int x, int y, const View_Node& node) {
    const int w = Round_Up_Even(node.aux);
    const int count = std::max(node.aux2, 0);
    const int full = count * TEXT_LIST_ROW + 6;
    Drop_List_Geometry g{x - 7, 0, x + w + 25, 0, count};
    if (full < NPIXEL_Y - y - 30) {
        g.top = y + 5;
    } else if (full < y - 30) {
        g.top = y - full - 13;
    } else {
        const bool above = NPIXEL_Y - y < y;
        const int space = above ? y : NPIXEL_Y - y;
        g.rows = std::max(1, (space - 48) / TEXT_LIST_ROW);
        g.top = above ? y - TEXT_LIST_ROW * g.rows - 19 : y + 5;
    }
    g.bottom = g.top + g.rows * TEXT_LIST_ROW + 6;
    return g;
}

// Same order of attempts as for the text list, but measured within the area first. A list above
// the box ends at y, one below starts at y + hb.
Drop_List_Geometry Image_List_Geometry(int area_top, int area_bottom, int x, int y,
                                       const View_Node& node) {
    const int h = node.y2, row = h + 4;
    const int wb = Round_Up_Even(node.x2) + 20, hb = (h | 1) + 5;
    const int count = std::max(node.aux2, 0);
    const int full = count * row + 6;
    const int below = area_bottom - (y + hb), above = y - area_top;
    Drop_List_Geometry g{x, 0, x + wb, 0, count};
    bool under = true;
    if (full < below - 7) {
        g.top = y + hb;
    } else if (full < above - 15) {
        g.top = y - full;
        under = false;
    } else if (below < above - 8) {
        g.rows = std::max(1, (above - 33) / row);
        g.top = y - row * g.rows - 6;
        under = false;
    } else {
        g.rows = std::max(1, (below - 25) / row);
        g.top = y + hb;
    }
    if (g.rows < count) {
        // A list that shows less than a third may use the screen below the box.
        const int more = (NPIXEL_Y - y - row - 10) / row;
        if (3 * g.rows < count && more > g.rows) {
            // Half the entries at most: with 30 entries and 5 rows so far, room for 20 gives 15
            // rows and room for 12 gives 12. The list then opens below even if it had been placed
            // above.
            g.rows = std::max(1, std::min(more, count / 2));
            under = true;
        }
        if (under) g.top = y + hb;
    }
    g.bottom = g.top + g.rows * row + 6;
    return g;
}

int Show_Text_List(int x, int y, View_Node* node) {
    if (!node || node->kind != VIEW_CHOICE_FIELD) return 0;
    List l;
    l.node = node;
    l.x = x;
    l.y = y;
    l.g = Text_List_Geometry(x, y, *node);
    l.count = node->aux2;
    return Run(l);
}

int Show_Image_List(int area_top, int area_bottom, int x, int y, View_Node* node) {
    if (!node || node->kind != VIEW_LIST_BOX) return 0;
    List l;
    l.node = node;
    l.image = true;
    l.x = x;
    l.y = y;
    l.g = Image_List_Geometry(area_top, area_bottom, x, y, *node);
    l.count = node->aux2;
    l.row_height = node->y2 + 4;
    return Run(l);
}
