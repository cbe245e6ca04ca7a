/*
 * Runs bars of picture buttons straight on the screen. Run_Image_Toolbar looks for the item under
 * the pointer and hands control to Run_Plain_Item or Run_Sub_Bar_Item, which keep it until the
 * pointer leaves or a click decides. A sub-bar is run by calling Run_Image_Toolbar again from
 * inside the outer bar's loop, so bars nest on the call stack. All of them share one hint box and
 * one panel, whose screen rectangles must be put back before control leaves the item.
 */
#include "dialogs/image_toolbar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/screen_services.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

// The timeout belongs to the set because a resting pointer sends no moves: without it neither the
// hint nor the countdown of a sub-bar would be looked at.
constexpr int kMessages = WRX_MSG_TIMEOUT | WRX_MSG_MOVE | WRX_MSG_LEFT;
constexpr int kHintFont = 0x1000;

int background_fill = 1;

// A screen rectangle saved under a hint box or a panel; an older one is put
// back before a new one is marked.
struct Saved {
    bool saved = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Notes the corners only; Unfold_Panel saves the pixels itself right after the call.
    void Mark(int a, int b, int c, int d) {
        Restore();
        *this = {true, a, b, c, d};
    }
    void Restore() {
        // Without a marked rectangle nothing happens, so a second call on the way out does no
        // harm.
        if (!saved) return;
        Restore_Screen_Rectangle(x1, y1, x2, y2);
        saved = false;
    }
};
Saved hint_box, panel;

int Hint_White() {
    // The colour is looked up at the first call and kept for the rest of the run.
    static const int white = Nearest_RGB_Color(255, 255, 255);
    return white;
}

int Panel_Grey() {
    static const int grey = Nearest_RGB_Color(158, 158, 158);
    return grey;
}

int Item_X(const Image_Toolbar& bar, const Image_Toolbar_Item& item) {
    return bar.x1 + item.offset_x;
}

int Item_Y(const Image_Toolbar& bar, const Image_Toolbar_Item& item) {
    return bar.y1 + item.offset_y;
}

bool In_Bar(const Image_Toolbar& bar) {
    return M_XPOS >= bar.x1 && M_XPOS <= bar.x2 && M_YPOS >= bar.y1 && M_YPOS <= bar.y2;
}

// Leaves out the border pixels, so a pointer on the very edge of a sub-bar does not start its loop
// yet.
bool Strictly_In_Bar(const Image_Toolbar& bar) {
    return M_XPOS > bar.x1 && M_XPOS < bar.x2 && M_YPOS > bar.y1 && M_YPOS < bar.y2;
}

// The pointer on the item, bounds included.
bool On_Item(const Image_Toolbar& bar, const Image_Toolbar_Item& item) {
    const int x = Item_X(bar, item), y = Item_Y(bar, item);
    return M_XPOS >= x && M_XPOS <= x + item.width - 1 && M_YPOS >= y &&
           M_YPOS <= y + item.height - 1;
}

// The first active item whose rectangle holds the pointer strictly inside.
Image_Toolbar_Item* Item_Under_Pointer(Image_Toolbar& bar) {
    // An item 20 wide at x 100 is found from 101 to 118, while On_Item holds it from 100 to 119.
    // An item just found therefore passes On_Item too, and the pointer does not flicker between
    // the two tests at the edge.
    for (int i = 0; i < bar.count; ++i) {
        Image_Toolbar_Item& item = bar.items[i];
        const int x = Item_X(bar, item), y = Item_Y(bar, item);
        if (item.state > 0 && M_XPOS > x && M_XPOS < x + item.width - 1 && M_YPOS > y &&
            M_YPOS < y + item.height - 1)
            return &item;
    }
    return nullptr;
}

// The wait also ends when Get_Mouse_Event returns 0, even if the button still counts as pressed.
void Wait_For_Release() {
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

void Show_Hint(const char* hint) {
    std::vector<std::string> lines;
    // Splits at line feeds: "A\nB" gives two lines, and an empty hint still gives one empty line.
    for (const char* p = hint;;) {
        const char* end = p;
        while (*end && *end != '\n') ++end;
        lines.emplace_back(p, end);
        if (!*end) break;
        p = end + 1;
    }
    // The font has to be set before the widths and RFONT_HEIGHT are read; Push_RFont at the end
    // closes the pair.
    Pop_RFont(kHintFont);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, pxQTxX(l.c_str(), -1));
    const int line_height = RFONT_HEIGHT;
    const int w = widest + 10, h = static_cast<int>(lines.size()) * line_height + 5;
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    // Keeps the box on the screen: with NPIXEL_X 1000, w 100 and the pointer at 950, x1 becomes
    // 895 and the right edge 995.
    if (x1 + w >= NPIXEL_X - 4) x1 = NPIXEL_X - 5 - w;
    if (y1 + h >= NPIXEL_Y - 4) y1 = NPIXEL_Y - 5 - h;
    const int x2 = x1 + w, y2 = y1 + h;
    hint_box.Mark(x1, y1, x2, y2);
    int colour = 0;
    pxQFgc(&colour);
    Draw_Popup_Box(x1, y1, x2, y2, Hint_White(), BLACK_CI);
    for (std::size_t k = 0; k < lines.size(); ++k)
        pxText(x1 + 5, y1 + static_cast<int>(k + 1) * line_height, lines[k].c_str(),
               static_cast<int>(lines[k].size()));
    pxFgc(colour);
    Push_RFont();
}

// The panel behind a sub-bar, unfolded downwards in four steps.
void Unfold_Panel(const Image_Toolbar& sub) {
    // Run_Sub_Bar_Item uses the same 7 pixels at the sides to tell whether the pointer has left
    // the panel, so both must change together.
    const int x1 = sub.x1 - 7, y1 = sub.y1 - 2, x2 = sub.x2 + 7, y2 = sub.y2 + 2;
    panel.Mark(x1, y1, x2, y2);
    // The pixels must be saved before the first step paints over them.
    Save_Screen_Rectangle(x1, y1, x2, y2);
    for (int k = 1; k <= 4; ++k) {
        // Multiplying before dividing makes the last step end exactly at y2: from 100 to 140 the
        // bottoms are 110, 120, 130 and 140.
        const int bottom = y1 + (y2 - y1) * k / 4;
        pxFgc(GetWRXColor(WRX_Color_Window));
        pxRect(x1, y1, x2, bottom);
        pxFgc(-15);
        pxLine(x1, y1, x1, bottom);
        pxFgc(-3);
        pxLine(x2, y1, x2, bottom);
        pxLine(x1, bottom, x2, bottom);
        pxFgc(-2);
        pxLine(x2 - 1, y1 + 1, x2 - 1, bottom - 1);
        pxFgc(Panel_Grey());
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y1 + 1, x2, y1 + 1);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    Draw_Image_Toolbar(&sub);
}

struct Item_Run {
    int result = 0;
    bool ended = false;  // no more messages can come
};

Item_Run Run_Plain_Item(const Image_Toolbar& bar, const Image_Toolbar_Item& item,
                        WRX_Message& message) {
    // The hint appears at the first message that finds the pointer where the one before left it.
    // As rests then stays 1, it appears once per visit to the item.
    int rests = 0, last_x = M_XPOS, last_y = M_YPOS;
    for (;;) {
        if (!GetWRXMessage(kMessages, &message)) return {0, true};
        // Tested before the button, so a press beside the item cannot choose it.
        if (!On_Item(bar, item)) return {};
        if (M_LEFT) return {item.command, false};
        if (M_XPOS == last_x && M_YPOS == last_y && rests == 0) {
            if (item.hint) Show_Hint(item.hint);
            rests = 1;
        } else {
            last_x = M_XPOS;
            last_y = M_YPOS;
        }
    }
}

Item_Run Run_Sub_Bar_Item(const Image_Toolbar& bar, const Image_Toolbar_Item& item,
                          WRX_Message& message) {
    // The panel stays open in one of two ways. Unpinned, it follows the pointer and closes by
    // itself; pinned by a click on the item, it stays until a command is chosen or a click lands
    // elsewhere.
    Image_Toolbar& sub = *item.sub_bar;
    Unfold_Panel(sub);
    Start_Countdown(1.0);
    bool pinned = false;
    if (M_LEFT) {
        Wait_For_Release();
        pinned = true;
    }
    int previous_y = M_YPOS;
    for (;;) {
        if (Strictly_In_Bar(sub)) {
            if (const int result = Run_Image_Toolbar(&sub)) {
                panel.Restore();
                return {result, false};
            }
        }
        if (!GetWRXMessage(kMessages, &message)) {
            panel.Restore();
            return {0, true};
        }
        const bool on_item = On_Item(bar, item);
        if (!on_item && !pinned) {
            // A pointer going down or level within the panel's width is on its way to the sub-bar
            // and keeps the panel open. The second is counted from the unfolding, not from leaving
            // the item.
            if (M_YPOS < previous_y || M_XPOS < sub.x1 - 7 || M_XPOS > sub.x2 + 7 ||
                Countdown_Expired()) {
                panel.Restore();
                return {};
            }
        } else if (M_LEFT) {
            if (pinned && !on_item) {
                // The button is still down here, so Run_Image_Toolbar ends the whole bar after
                // this return.
                panel.Restore();
                return {};
            }
            Wait_For_Release();
            pinned = true;
        }
        previous_y = M_YPOS;
    }
}

}  // namespace

void Set_Toolbar_Background_Fill(int on) {
    background_fill = on ? 1 : 0;
}

void Draw_Toolbar_Item(const Image_Toolbar* bar, const Image_Toolbar_Item* item, int look) {
    if (!bar || !item) return;
    int cx = item->normal_x, cy = item->normal_y;
    if (item->state <= 0 || look == TOOLBAR_LOOK_INACTIVE) {
        cx = item->inactive_x;
        cy = item->inactive_y;
    } else if (look == TOOLBAR_LOOK_HOVER) {
        cx = item->hover_x;
        cy = item->hover_y;
    } else if (look == TOOLBAR_LOOK_PRESSED) {
        cx = item->pressed_x;
        cy = item->pressed_y;
    }
    const int x = Item_X(*bar, *item), y = Item_Y(*bar, *item);
    const int w = item->width, h = item->height;
    if (background_fill) {
        pxFgc(GetWRXColor(WRX_Color_Window));
        pxRect(x, y, x + w - 1, y + h - 1);
    }
    pxDrawPartialTransparentDIB(bar->atlas, cx, cy, cx + w - 1, cy + h - 1, x, y, x + w - 1,
                                y + h - 1, 201, -1, 192, 192, 192);
}

void Draw_Toolbar_Item_Normal(const Image_Toolbar* bar, const Image_Toolbar_Item* item) {
    Draw_Toolbar_Item(bar, item, TOOLBAR_LOOK_NORMAL);
}

void Draw_Image_Toolbar(const Image_Toolbar* bar) {
    if (!bar || !bar->items) return;
    for (int i = 0; i < bar->count; ++i) Draw_Toolbar_Item_Normal(bar, &bar->items[i]);
}

int Run_Image_Toolbar(Image_Toolbar* bar) {
    if (!bar || !bar->items) return 0;
    // The former timer setting is put back at the end, so the loop below must be left by break and
    // not by return.
    const int timer = WRXSetTimer(1);
    WRX_Message message;
    InitWRXMessage(&message);
    int result = 0;
    const Image_Toolbar_Item* chosen = nullptr;
    for (;;) {
        if (!In_Bar(*bar)) {
            Wait_For_Release();
            break;
        }
        if (!GetWRXMessage(kMessages, &message)) break;
        Image_Toolbar_Item* item = Item_Under_Pointer(*bar);
        if (!item) {
            if (M_LEFT) {
                Wait_For_Release();
                break;
            }
            continue;
        }
        Draw_Toolbar_Item(bar, item, TOOLBAR_LOOK_HOVER);
        const Item_Run run = item->sub_bar ? Run_Sub_Bar_Item(*bar, *item, message)
                                           : Run_Plain_Item(*bar, *item, message);
        if (panel.saved)
            panel.Restore();
        else
            hint_box.Restore();
        Draw_Toolbar_Item(bar, item, run.result ? TOOLBAR_LOOK_PRESSED : TOOLBAR_LOOK_NORMAL);
        if (run.result) {
            result = run.result;
            chosen = item;
        }
        // A chosen command ends the bar; so does the end of all messages.
        if (M_LEFT || result || run.ended) {
            Wait_For_Release();
            break;
        }
    }
    // The pressed look stays until the button is released, then the item goes back to normal.
    if (chosen) Draw_Toolbar_Item_Normal(bar, chosen);
    WRXSetTimer(timer);
    return result;
}
