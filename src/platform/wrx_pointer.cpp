/*
 * Keeps mouse positions and confinements on bounded stacks and runs a popup menu on top of the
 * sheet layer's message loop. The position is the global pair M_XPOS and M_YPOS, which saving
 * reads and msStCu writes; a confinement is only recorded, and Mouse_Move_Restriction reports the
 * last one. The menu draws over a saved piece of the screen, waits for a click or a key, and puts
 * the screen back before the chosen action runs, so that the action finds the screen without the
 * menu.
 */
#include "platform/wrx_pointer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

constexpr std::size_t kMaxStack = 16;

struct Rect {
    int x1, y1, x2, y2;
};
struct Point {
    int x, y;
};

std::vector<Point> saved_positions;
std::vector<Rect> restrictions;  // the last one applies

template <typename T>
void Push_Bounded(std::vector<T>& stack, const T& value) {
    // A full stack loses its oldest entry, so the seventeenth value pushes out the first and the
    // newest one is always kept.
    if (stack.size() >= kMaxStack) stack.erase(stack.begin());
    stack.push_back(value);
}

}  // namespace

void Save_Mouse_Position(void) {
    Push_Bounded(saved_positions, Point{M_XPOS, M_YPOS});
}

void Restore_Mouse_Position(void) {
    if (saved_positions.empty()) return;
    msStCu(saved_positions.back().x, saved_positions.back().y);
    saved_positions.pop_back();
}

void msStCu(int x, int y) {
    M_XPOS = x;
    M_YPOS = y;
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Push_Bounded(restrictions,
                 Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Push_Mouse_Move_Restriction(void) {
    if (!restrictions.empty()) restrictions.pop_back();
}

int Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2) {
    if (restrictions.empty()) return 0;
    const Rect& r = restrictions.back();
    if (x1) *x1 = r.x1;
    if (y1) *y1 = r.y1;
    if (x2) *x2 = r.x2;
    if (y2) *y2 = r.y2;
    return 1;
}

void Draw_Popup_Box(int x1, int y1, int x2, int y2, int fill, int frame) {
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(frame);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

int Menue_Manager(const WRX_Menu_Entry* entries, int count) {
    if (!entries || count <= 0) return -1;
    count = std::min(count, 64);
    // The font is chosen before the widths are measured, so that the box fits the text drawn
    // below; Push_RFont ends its use.
    Pop_RFont(RFONT_STANDARD);
    int w = 0;
    for (int i = 0; i < count; ++i) w = std::max(w, pxQTxX(entries[i].text, -1));
    const int x1 = M_XPOS, y1 = M_YPOS + 2;
    const int x2 = x1 + w + 16, y2 = y1 + count * WRX_MENU_ROW_HEIGHT + 4;
    int colour = 0;
    pxQFgc(&colour);
    Draw_Popup_Box(x1, y1, x2, y2, WHITE_CI, BLACK_CI);
    for (int i = 0; i < count; ++i)
        if (entries[i].text)
            pxText(x1 + 8, y1 + 2 + (i + 1) * WRX_MENU_ROW_HEIGHT - 4, entries[i].text,
                   static_cast<int>(std::strlen(entries[i].text)));
    Push_RFont();

    int chosen = -1;
    WRX_Message m;
    InitWRXMessage(&m);
    for (;;) {
        const int kind = GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_RIGHT | WRX_MSG_KEY, &m);
        if (kind == 0) break;
        if (kind == WRX_MSG_KEY) {
            getkey();
            break;
        }
        if (!M_LEFT && !M_RIGHT) continue;  // a release of the click that opened the menu
        // A click picks its row by whole row heights: with y1 = 102 a click at y = 140 gives (140
        // - 102 - 2) / 16 = 2, the third entry.
        if (M_LEFT && M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 + 2 &&
            M_YPOS < y1 + 2 + count * WRX_MENU_ROW_HEIGHT)
            chosen = (M_YPOS - y1 - 2) / WRX_MENU_ROW_HEIGHT;
        // Waits until the buttons are up, so that the release of this click does not reach
        // whatever reads events next.
        while ((M_LEFT || M_RIGHT) && Get_Mouse_Event()) {
        }
        break;
    }
    Restore_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(colour);
    if (chosen >= 0 && entries[chosen].action) entries[chosen].action(entries[chosen].key);
    return chosen;
}

int Get_UserSelected_SpecialCharacter(void) {
    const int key = getkey();
    return key >= 32 && key <= 255 ? key : 0;
}

void Helpview(const char* topic) {
    Wrx_Current_Window_System()->Show_Help(topic ? topic : "");
}
